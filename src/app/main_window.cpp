#include "app/main_window.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QMdiArea>
#include <QPalette>
#include <QPointer>
#include <QSqlQuery>
#include <QStatusBar>

#include "app/help.hpp"
#include "app/program_style.hpp"
#include "app/tool_dispatch.hpp"
#include "app/toolbar_layout.hpp"
#include "common/database.hpp"
#include "common/globals.hpp"
#include "common/services.hpp"
#include "common/window_registry.hpp"

namespace quarvel {

namespace {
QPointer<Quarvel16Liquid>& current() {
  static QPointer<Quarvel16Liquid> w;
  return w;
}

ToolHandlers handlersFor(Quarvel16Liquid* w) {
  return ToolHandlers{[w](const QString& id) { w->toolClicked(id); },
                      [w](const QString& id, int index) { w->comboChanged(id, index); }};
}
}  // namespace

Quarvel16Liquid* mainWindow() { return current(); }

QIcon programIcon() { return QIcon(QStringLiteral(":/icons/quarvel.svg")); }

Quarvel16Liquid::Quarvel16Liquid() : area_(new QMdiArea(this)) {
  setObjectName(QStringLiteral("Quarvel16Liquid"));
  // The look of every window the program shows inside this one.
  useProgramStyle();
  setWindowTitle(kMainCaption);
  // The program's picture for this window and, through the application,
  // for every child window and message box.
  QApplication::setWindowIcon(programIcon());
  setWindowIcon(programIcon());
  area_->setObjectName(QStringLiteral("MDIClient"));
  area_->setBackground(QApplication::palette().brush(QPalette::Dark));
  // A child window the user moves or sizes past the client area can be
  // scrolled into view (one larger than the area opens within it).
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(area_);
  // The status bar carries the passing lines of the services (a refused box
  // named by its caption), in a colour that stands out.
  statusBar()->setObjectName(QStringLiteral("StatusBar"));
  statusBar()->setStyleSheet(QStringLiteral("QStatusBar { color: #b00020; font-weight: bold; }"));
  setWindowArea(area_);
  current() = this;
  // The stored layout stays only where the load step finds no layout file
  // for the unit system; it is applied there rather than built here and
  // replaced at once.
}

Quarvel16Liquid::~Quarvel16Liquid() {
  if (current() == this) current() = nullptr;
}

bool Quarvel16Liquid::applyStoredLayout() {
  QFile f(QStringLiteral(":/layout/stored.json"));
  QString error;
  if (!f.open(QIODevice::ReadOnly) || !applyToolbarLayout(this, f.readAll(), handlersFor(this), &error))
    return false;
  layoutName_ = QStringLiteral("stored");
  return true;
}

bool Quarvel16Liquid::load(Failure* error) {
  // 1. Caption and revision.
  setWindowTitle(windowTitle() + QStringLiteral(" (Revision: 18.1.0)"));
  // 2. Help.
  InitHelp(this);
  // 3. The user's name; the last row read wins.
  {
    Database db(databasePath(QStringLiteral("Projects")), Database::ReadOnly);
    QSqlQuery q = db.exec(QStringLiteral("SELECT first_name, last_name FROM user_info"));
    if (!db.ok() || !q.isActive()) {
      *error = {db.trouble(), db.failure()};
      return false;
    }
    while (q.next()) {
      UserFirstName = q.value(0).toString();
      UserLastName = q.value(1).toString();
    }
  }
  // 4. The unit system; the last row read wins.
  {
    Database db(databasePath(QStringLiteral("Units")), Database::ReadOnly);
    QSqlQuery q = db.exec(QStringLiteral("SELECT units FROM Units"));
    if (!db.ok() || !q.isActive()) {
      *error = {db.trouble(), db.failure()};
      return false;
    }
    while (q.next()) UnitSystem = q.value(0).toString();
  }
  // 5. The layout of the unit system; 7 and 8: edition selector and Visio.
  if (QString why; !applyLayoutFor(UnitSystem, &why)) {
    *error = {Trouble::Unreadable, why};
    return false;
  }
  // 6. The report logo.
  LogoPath = programFile(QStringLiteral("\\logo.bmp"));
  return true;
}

bool Quarvel16Liquid::applyLayoutFor(const QString& unitSystem, QString* error) {
  QString file;
  if (unitSystem == QLatin1String("English")) file = QStringLiteral("SolvaneLiquidEnglish.json");
  if (unitSystem == QLatin1String("Metric")) file = QStringLiteral("SolvaneLiquidMetric.json");
  if (!file.isEmpty()) {
    QString why;
    if (!loadToolbarLayoutFile(this, programFile(file), handlersFor(this), &why)) {
      *error = file + QStringLiteral(": ") + why;
      return false;
    }
    layoutName_ = file;
  } else if (layoutName_.isEmpty()) {
    applyStoredLayout();
  }
  afterLayoutLoad();
  return true;
}

void Quarvel16Liquid::afterLayoutLoad() {
  if (!EditionFlag)
    if (QAction* a = findTool(this, QStringLiteral("ID_EditionSelector"))) a->setEnabled(false);
  if (QAction* a = findTool(this, QStringLiteral("ID_Visio"))) a->setVisible(false);
}

void Quarvel16Liquid::toolClicked(const QString& id) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  dispatchTool(this, id);
  QApplication::restoreOverrideCursor();
}

void Quarvel16Liquid::comboChanged(const QString& id, int index) { editionSelectorChanged(this, id, index); }

void Quarvel16Liquid::closeEvent(QCloseEvent* event) {
  area_->closeAllSubWindows();
  QuitHelp();
  event->accept();
  Services::get().programClosed();
}

}  // namespace quarvel
