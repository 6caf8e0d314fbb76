#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QSet>

#include "app/category_menu.hpp"
#include "app/main_window.hpp"
#include "app/tool_dispatch.hpp"
#include "app/toolbar_layout.hpp"
#include "common/window_registry.hpp"
#include "support/every_window.hpp"
#include "support/main_window_fixture.hpp"

using namespace quarvel;

namespace {

// The windows that no tool or menu lists, each opened by a button of a
// window that is reached (its opener).
struct OpenedFrom {
  const char* window;
  const char* opener;
  const char* button;
};
const OpenedFrom kOpenedFromWindows[] = {
    {"frmApplication", "frmAppDatabase", "Command2"},
    {"frmDocument", "frmDocumentDatabase", "Command2"},
    {"frmLiquidDB", "frmLiquidDatabase", "Command2"},
    {"frmHDDSchematics", "frmHDD", "Command8"},
    {"frmKHe_Factor", "frmLiquid_Highway", "Command7(0)"},
    {"frmBe_Factor", "frmLiquid_Highway", "Command7(1)"},
    {"frmEe_Factor", "frmLiquid_Highway", "Command7(2)"},
    {"frmFih_Factor", "frmLiquid_Highway", "Command7(3)"},
    {"frmKHh_Factor", "frmLiquid_Highway", "Command7(4)"},
    {"frmGHh_Factor", "frmLiquid_Highway", "Command7(5)"},
    {"frmKLh_Factor", "frmLiquid_Highway", "Command7(6)"},
    {"frmGLh_Factor", "frmLiquid_Highway", "Command7(7)"},
    {"frmFir_Factor", "frmLiquid_Railroad", "Command7(3)"},
    {"frmNH_Factor", "frmLiquid_Railroad", "Command7(4)"},
    {"frmKHr_Factor", "frmLiquid_Railroad", "Command7(5)"},
    {"frmGHr_Factor", "frmLiquid_Railroad", "Command7(6)"},
    {"frmNL_Factor", "frmLiquid_Railroad", "Command7(7)"},
    {"frmKLr_Factor", "frmLiquid_Railroad", "Command7(8)"},
    {"frmGLr_Factor", "frmLiquid_Railroad", "Command7(9)"},
};

// Registered windows that nothing the user clicks opens: the splashes, which
// start-up shows, and the stand-in savers of the project-window tests.
const QSet<QString> kShownOtherwise{QStringLiteral("frmSplash"), QStringLiteral("frmSplashLiquid"),
                                    QStringLiteral("frmTestSaverA"), QStringLiteral("frmTestSaverB")};

bool showsWindow(const ToolEntry& e) {
  return e.target && (e.action == ToolAction::ShowWindow || e.action == ToolAction::NoteThenWindow ||
                      e.action == ToolAction::Settings);
}

// The windows the layout's tools reach under a unit system: from each tool
// that stands on a toolbar or in a menu, shown and enabled, through the
// category menus, the flow-equation menu's pairs and the openers' buttons.
QSet<QString> reachedWindows(Quarvel16Liquid& main, const QString& units) {
  QStringList next;
  for (const QString& id : toolIds(&main)) {
    const QAction* a = findTool(&main, id);
    const ToolEntry* e = findToolEntry(id);
    if (a->isVisible() && a->isEnabled() && !a->associatedObjects().isEmpty() && e && showsWindow(*e))
      next << QString::fromLatin1(e->target);
  }
  QSet<QString> reached;
  while (!next.isEmpty()) {
    const QString w = next.takeFirst();
    if (reached.contains(w)) continue;
    reached.insert(w);
    if (const MenuDef* menu = findCategoryMenu(w))
      for (const MenuItem& item : menuItemsFor(*menu, units))
        if (item.kind == MenuTarget::Window) next << item.target;
    if (w == kFlowEquationMenu)
      for (const QString& quantity : flowQuantities())
        for (const QString& equation : flowEquations(units)) next << flowEquationWindow(quantity, equation);
    for (const OpenedFrom& o : kOpenedFromWindows)
      if (w == QLatin1String(o.opener)) next << QString::fromLatin1(o.window);
  }
  return reached;
}

struct WindowReach : test::MainWindowTest {};

}  // namespace

// A window that is registered but that no tool, menu item or button
// reaches cannot be used; a tool or menu item that names no registered
// window shows nothing.
TEST_F(WindowReach, EveryRegisteredWindowIsReachedFromAToolOrAMenuOfOneUnitSystem) {
  QSet<QString> reached;
  for (const char* units : {"English", "Metric"}) {
    SCOPED_TRACE(units);
    QString error;
    ASSERT_TRUE(main.applyLayoutFor(QString::fromLatin1(units), &error)) << error.toStdString();
    const QSet<QString> inUnits = reachedWindows(main, QString::fromLatin1(units));
    for (const QString& w : inUnits) EXPECT_TRUE(isWindowRegistered(w)) << w.toStdString() << " is not registered";
    reached += inUnits;
  }
  for (const QString& w : registeredWindows())
    EXPECT_TRUE(reached.contains(w) || kShownOtherwise.contains(w)) << w.toStdString() << " is reached from nowhere";
}

TEST_F(WindowReach, EachOpenersButtonOpensItsWindow) {
  for (const OpenedFrom& o : kOpenedFromWindows) {
    SCOPED_TRACE(o.window);
    closeAll();
    QWidget* opener = showWindow(QString::fromLatin1(o.opener));
    ASSERT_NE(opener, nullptr);
    // A button that shows a result's chart is there once the results are.
    test::enterValidInputs(opener, QStringLiteral("English"));
    test::pressCalculate(opener);
    auto* button = opener->findChild<QPushButton*>(QString::fromLatin1(o.button));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    button->click();
    EXPECT_NE(findWindow(QString::fromLatin1(o.window)), nullptr);
  }
}
