#pragma once
// The common part of Open Project and Delete Project: the list of saved
// projects, one entry per index row, the name box and the two buttons.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "store/project_store.hpp"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace quarvel::store {

// The texts of the list's entries: the project name, and where the same
// name stands more than once, the caption of the window that saved each
// entry beside it ("Line 1 (Pump Horsepower)"), so that every entry says
// what it opens or deletes.
QStringList entryTexts(const QList<IndexEntry>& entries);

class ProjectListWindow : public QWidget {
 public:
  // The list, as the user sees it: one entry per index row.
  QListWidget* list() const { return list1_; }
  // The index rows of the list's entries, in the list's order.
  const QList<IndexEntry>& entries() const { return entries_; }

 protected:
  ProjectListWindow(const QString& caption, const QString& command1Caption);

  // Empties the list and fills it afresh from the store of the unit system.
  void buildList();
  // The checks of the button: a choice made and the name box not edited.
  // False after telling the user.
  bool choiceIsValid(const QString& noChoiceMessage);
  // The entry of the index row chosen last.
  const std::optional<IndexEntry>& chosenEntry() const { return chosen_; }
  const QString& chosenName() const { return chosenName_; }
  QLineEdit* nameBox() const { return text1_; }
  void closeSelf();

  // Runs after an entry became the choice.
  virtual void entryChosen() {}
  virtual void command1Clicked() = 0;

 private:
  void listClicked(int row);

  QListWidget* list1_;
  QLineEdit* text1_;
  QPushButton* command1_;
  QPushButton* command2_;
  QList<IndexEntry> entries_;
  std::optional<IndexEntry> chosen_;
  QString chosenName_;
};

}  // namespace quarvel::store
