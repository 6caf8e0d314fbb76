/*
 * Shows the saved projects as a list, keeps the user's choice, and lets a derived window act on
 * it. A derived class calls buildList, which fills entries_ and the list widget row for row, so a
 * row number serves as the index into both. A click or a selection change passes through
 * listClicked, which records the choice and then calls entryChosen. The first button calls
 * command1Clicked, where choiceIsValid can compare the name box with that record.
 */
#include "store/project_list_window.hpp"

#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/services.hpp"
#include "store/loader_registry.hpp"

namespace quarvel::store {

namespace {
constexpr int kTwipsPerPixel = 15;
}

// Counts the names in a first pass, since an entry cannot know that its name comes again further
// down. For the names A, B, A both A entries get a caption and B stays bare.
QStringList entryTexts(const QList<IndexEntry>& entries) {
  QHash<QString, int> times;
  for (const IndexEntry& e : entries) ++times[e.projectName];
  QStringList texts;
  for (const IndexEntry& e : entries)
    texts << (times.value(e.projectName) > 1
                  ? e.projectName + QStringLiteral(" (") + windowCaptionOf(e.formId) + QLatin1Char(')')
                  : e.projectName);
  return texts;
}

ProjectListWindow::ProjectListWindow(const QString& caption, const QString& command1Caption) {
  setWindowTitle(caption);

  auto* frame1 = new QGroupBox(this);
  frame1->setObjectName(QStringLiteral("Frame1"));
  list1_ = new QListWidget(frame1);
  list1_->setObjectName(QStringLiteral("List1"));
  // Sorting would move the rows away from the order of entries_, and a row would then pick the
  // wrong entry.
  list1_->setSortingEnabled(false);
  (new QVBoxLayout(frame1))->addWidget(list1_);

  auto* frame2 = new QGroupBox(this);
  frame2->setObjectName(QStringLiteral("Frame2"));
  auto* label1 = new QLabel(QStringLiteral("Project:"), frame2);
  label1->setObjectName(QStringLiteral("Label1"));
  text1_ = new QLineEdit(frame2);
  text1_->setObjectName(QStringLiteral("Text1"));
  auto* row = new QHBoxLayout(frame2);
  row->addWidget(label1);
  row->addWidget(text1_, 1);

  command1_ = new QPushButton(command1Caption, this);
  command1_->setObjectName(QStringLiteral("Command1"));
  command2_ = new QPushButton(QStringLiteral("Cancel"), this);
  command2_->setObjectName(QStringLiteral("Command2"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(command1_);
  buttons->addWidget(command2_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame1, 1);
  layout->addWidget(frame2);
  layout->addLayout(buttons);
  // 5100 / 15 by 4800 / 15 gives 340 by 320 pixels.
  setFixedSize(5100 / kTwipsPerPixel, 4800 / kTwipsPerPixel);

  // Only the user's choice of an entry, by mouse or keyboard, selects it.  The
  // current row alone is no choice: the list makes its first row current
  // when it takes the focus, and that must not put a name into the box.
  connect(list1_, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> picked = list1_->selectedItems();
    if (!picked.isEmpty()) listClicked(list1_->row(picked.first()));
  });
  // A click on the row already selected changes no selection, so this signal is what puts its name
  // back into an edited box. When one click raises both signals, listClicked merely stores the
  // same entry twice.
  connect(list1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { listClicked(list1_->row(item)); });
  connect(command1_, &QPushButton::clicked, this, [this] { command1Clicked(); });
  connect(command2_, &QPushButton::clicked, this, [this] { closeSelf(); });
}

void ProjectListWindow::buildList() {
  // Blocked until the function returns, so that no selection signal reaches listClicked while the
  // list and entries_ are out of step.
  const QSignalBlocker block(list1_);
  list1_->clear();
  QString error;
  entries_ = listProjects(&error);
  for (const QString& text : entryTexts(entries_)) list1_->addItem(text);
  // The entries that could be read are already listed at this point; the message only reports the
  // rest.
  if (!error.isEmpty())
    showMessage(kAppTitle, QStringLiteral("The saved projects could not all be read: ") + error, Icon::Critical);
}

void ProjectListWindow::listClicked(int row) {
  if (row < 0 || row >= entries_.size()) return;
  text1_->setText(entries_[row].projectName);
  // Read back from the box, so that choiceIsValid compares like with like even if the box altered
  // the text.
  chosenName_ = text1_->text();
  chosen_ = entries_[row];
  entryChosen();
}

bool ProjectListWindow::choiceIsValid(const QString& noChoiceMessage) {
  if (text1_->text().isEmpty()) {
    beep();
    showMessage(kAppTitle, noChoiceMessage, Icon::Information, Buttons::Ok);
    return false;
  }
  if (text1_->text() != chosenName_) {
    beep();
    showMessage(kAppTitle, QStringLiteral("Selected project name can not be changed at this stage!     "),
                Icon::Information, Buttons::Ok);
    text1_->setText(chosenName_);
    return false;
  }
  // A nonempty name equal to chosenName_ comes from listClicked, which sets chosen_ as well, so
  // after true the caller may dereference chosenEntry().
  return chosen_.has_value();
}

void ProjectListWindow::closeSelf() {
  // Inside an MDI area the surrounding subwindow is closed, and it closes this widget in turn, so
  // closeEvent still runs.
  if (auto* s = qobject_cast<QMdiSubWindow*>(parentWidget()))
    s->close();
  else
    close();
}

}  // namespace quarvel::store
