#pragma once
// The main window: the frame inside which every other window lives, with
// the toolbar and menu bar of the unit system's layout.

#include <QMainWindow>
#include <QString>

class QIcon;
class QMdiArea;

namespace quarvel {

struct Failure;

class Quarvel16Liquid : public QMainWindow {
  Q_OBJECT
 public:
  Quarvel16Liquid();
  ~Quarvel16Liquid() override;

  // The load step; false (with the failure) when a file that start-up needs
  // is missing or unreadable.
  bool load(Failure* error);

  // Loads the layout of a unit system ("English" or "Metric"; any other text
  // keeps the layout in force), then greys the edition selector unless both
  // editions are installed and hides the Visio tool.
  bool applyLayoutFor(const QString& unitSystem, QString* error);

  // "SolvaneLiquidEnglish.json", "SolvaneLiquidMetric.json", or "stored"
  // for the layout kept with the window.
  const QString& layoutName() const { return layoutName_; }

  QMdiArea* area() const { return area_; }

  // The tool-click and combo-change events of the toolbar.
  void toolClicked(const QString& id);
  void comboChanged(const QString& id, int index);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool applyStoredLayout();
  void afterLayoutLoad();

  QMdiArea* area_;
  QString layoutName_;
};

// The main window of the running program, or nullptr.
Quarvel16Liquid* mainWindow();

// The program's own picture, shown by the main window and every child window.
QIcon programIcon();

// The caption of the main window as stored with it.
inline const QString kMainCaption = QStringLiteral("Rezizuzi Quarvel - Edition for Liquid Service 2017");

}  // namespace quarvel
