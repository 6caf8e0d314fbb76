#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QPixmap>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <string>

#include "app/main_window.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/services.hpp"
#include "common/window_registry.hpp"
#include "frame/calc_window.hpp"
#include "support/every_window.hpp"
#include "support/number_texts.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

namespace {

// A fresh program folder and the main window shown at 1600 x 1000 under
// English units; afterwards every window closed and English units again.
struct RefusalCue : ::testing::Test {
  test::ProgramFolder folder;
  Quarvel16Liquid main;
  RefusalCue() {
    UnitSystem = QStringLiteral("English");
    main.resize(1600, 1000);
    main.show();
  }
  ~RefusalCue() override {
    main.area()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    UnitSystem = QStringLiteral("English");
  }
};

}  // namespace

// A box that Calculate refuses is emptied and focused with a beep, and the
// main window's status bar names it by its caption, also where the box
// stands on another page than the one in front.
TEST_F(RefusalCue, TheStatusBarNamesTheRefusedBoxByItsCaption) {
  struct Case {
    const char* window;
    const char* units;
    const char* box;
    const char* typed;
    const char* button;
    const char* shown;
  } cases[] = {
      {"frmDesignPressureLiquid", "English", "Text1(0)", "twelve", "cmdCalculate",
       "Not a number: Outside Pipe Diameter [in.]"},
      {"frmDesignPressureLiquid", "Metric", "Text1(0)", "", "cmdCalculate", "Empty: Outside Pipe Diameter [mm]"},
      {"frmLiquid_Highway", "English", "Text1(0)", "1e999", "Command2", "Not a number: Operating Pressure [psi]"},
      // On the second page while the first is in front.
      {"frmLiquid_Highway", "English", "Text2(4)", "ten", "Command2", "Not a number: Er - Resilient Modulus [ksi]"},
      // A decimal comma is no number, and the cue says how numbers are written.
      {"frmDesignPressureLiquid", "English", "Text1(0)", "12,75", "cmdCalculate",
       "Not a number: Outside Pipe Diameter [in.] (numbers are written with the digits 0 to 9 and a point for "
       "decimals, as in 12.75; only a comma groups thousands, as in 35,000)"},
      {"frmDesignPressureLiquid", "Metric", "Text1(0)", "323,9", "cmdCalculate",
       "Not a number: Outside Pipe Diameter [mm] (numbers are written with the digits 0 to 9 and a point for "
       "decimals, as in 12.75; only a comma groups thousands, as in 35,000)"},
      {"frmLiquid_Highway", "English", "Text2(4)", "1,5", "Command2",
       "Not a number: Er - Resilient Modulus [ksi] (numbers are written with the digits 0 to 9 and a point for "
       "decimals, as in 12.75; only a comma groups thousands, as in 35,000)"},
      // A box that shares a titled frame with the list that fills it is
      // named by the frame's title.
      {"frmBuoyancyAndConcreteCoating", "English", "Text4", "ten", "",
       "Not a number: Corrosion Coating Density [lbs/ft\u00B3]"},
      {"frmBuoyancyAndConcreteCoating", "Metric", "Text4", "ten", "",
       "Not a number: Corrosion Coating Specific Weight [kN/m\u00B3]"},
      {"frmBuoyancyAndConcreteWeights", "English", "Text4", "ten", "",
       "Not a number: Unit Weight of Corrosion Coating [lbs/ft\u00B3]"},
      {"frmBuoyancyAndConcreteWeights", "Metric", "Text4", "ten", "",
       "Not a number: Corrosion Coating Specific Weight [kN/m\u00B3]"},
      {"frmSurfaceImpactLoad", "English", "Text1(6)", "ten", "Command1",
       "Not a number: Empirical Coefficient of Penetration"},
      {"frmSurfaceImpactLoad", "Metric", "Text1(6)", "ten", "Command1",
       "Not a number: Empirical Coefficient of Penetration"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.units + " " + c.box);
    UnitSystem = QString::fromLatin1(c.units);
    QWidget* w = showWindow(QString::fromLatin1(c.window));
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    // The boxes read before it hold valid inputs.
    test::enterValidInputs(w, UnitSystem);
    auto* box = w->findChild<QLineEdit*>(QString::fromLatin1(c.box));
    QAbstractButton* button = test::calculateButtons(w).value(0);
    if (*c.button) button = w->findChild<QAbstractButton*>(QString::fromLatin1(c.button));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(button, nullptr);
    main.statusBar()->clearMessage();
    test::services().log.clear();
    box->setText(QString::fromLatin1(c.typed));
    button->click();
    QApplication::processEvents();
    EXPECT_EQ(test::services().log, QStringList{QStringLiteral("beep")});
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(main.statusBar()->currentMessage().toStdString(), c.shown);
    // The box itself shows the cue, with the same words, until its text
    // changes: a write of the text it shows leaves it, an edit takes it.
    EXPECT_TRUE(showsRefusal(box));
    EXPECT_EQ(box->toolTip().toStdString(), c.shown);
    box->setText(box->text());
    EXPECT_TRUE(showsRefusal(box));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QApplication::sendEvent(box, &key);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(showsRefusal(box));
    EXPECT_TRUE(box->toolTip().isEmpty());
    main.area()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The windows that check a box themselves name it too: for its text where
// the box was emptied, for its value where it keeps a number.
TEST_F(RefusalCue, AWindowsOwnRefusalNamesTheBoxAndWhy) {
  struct Case {
    const char* window;
    const char* box;
    const char* typed;
    const char* pick[2];  // a list item chosen first, if any
    const char* button;   // empty: the box is checked as it is typed
    const char* kept;
    const char* shown;
  } cases[] = {
      {"frmLocalPressure", "Text1", "ten", {}, "", "", "Not a number: Enter Elevation [ft.]"},
      // A specific gravity above 1.0, converted from the specific-gravity scale.
      {"frmLiquidConversion", "Text1(0)", "1.5", {"Combo1(0)", "Specific Gravity"}, "Command1", "1.5", "Out of range"},
      {"frmMaxPipeSpan", "Text5(2)", "someday", {}, "Command1", "", "Not a date: Date"},
      {"frmLiquid_Railroad", "Text5(2)", "someday", {}, "Command2", "", "Not a date: Date"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    QWidget* w = showWindow(QString::fromLatin1(c.window));
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    auto* box = w->findChild<QLineEdit*>(QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr);
    if (c.pick[0]) {
      auto* list = w->findChild<QComboBox*>(QString::fromLatin1(c.pick[0]));
      ASSERT_NE(list, nullptr);
      list->setCurrentIndex(list->findText(QString::fromUtf8(c.pick[1])));
    }
    main.statusBar()->clearMessage();
    test::services().log.clear();
    box->setText(QString::fromLatin1(c.typed));
    if (*c.button) {
      auto* button = w->findChild<QAbstractButton*>(QString::fromLatin1(c.button));
      ASSERT_NE(button, nullptr);
      button->click();
    }
    QApplication::processEvents();
    EXPECT_EQ(test::services().log, QStringList{QStringLiteral("beep")});
    EXPECT_EQ(box->text().toStdString(), c.kept);
    EXPECT_EQ(main.statusBar()->currentMessage().toStdString(), c.shown);
    // The box itself shows the cue, with the same words, until its text
    // changes: a write of the text it shows leaves it, an edit takes it.
    EXPECT_TRUE(showsRefusal(box));
    EXPECT_EQ(box->toolTip().toStdString(), c.shown);
    box->setText(box->text());
    EXPECT_TRUE(showsRefusal(box));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QApplication::sendEvent(box, &key);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(showsRefusal(box));
    EXPECT_TRUE(box->toolTip().isEmpty());
    main.area()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The red frame of a refused box is drawn over the box's own edge: the box
// keeps its size, nothing of its window moves while the frame shows or when
// it goes, and the frame is there to see on the box.
TEST_F(RefusalCue, TheRedFrameChangesNoGeometry) {
  struct Case {
    const char* window;
    const char* box;
    const char* button;
  } cases[] = {
      {"frmDesignPressureLiquid", "Text1(0)", "cmdCalculate"},
      {"frmLiquidConversion", "Text1(4)", "Command3"},
  };
  // Where every control of the window stands, in the window's coordinates.
  auto places = [](QWidget* w) {
    QStringList out;
    for (QWidget* c : w->findChildren<QWidget*>()) {
      if (!c->isVisible() || c->objectName().isEmpty() || c->objectName() == QLatin1String("quarvelRefusalMark"))
        continue;
      const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
      out << QStringLiteral("%1 %2,%3 %4x%5").arg(c->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    QWidget* w = showWindow(QString::fromLatin1(c.window));
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    auto* box = w->findChild<QLineEdit*>(QString::fromLatin1(c.box));
    auto* button = w->findChild<QAbstractButton*>(QString::fromLatin1(c.button));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(button, nullptr);
    const QStringList before = places(w);
    box->setText(QStringLiteral("ten"));
    button->click();
    // The cue comes after the refusal, and its layout after the cue.
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_TRUE(showsRefusal(box));
    EXPECT_EQ(places(w).join(QLatin1Char('\n')).toStdString(), before.join(QLatin1Char('\n')).toStdString());
    // The frame's red on the middle of the box's left edge.
    const QColor edge = box->grab().toImage().pixelColor(1, box->height() / 2);
    EXPECT_GT(edge.red(), 150);
    EXPECT_LT(edge.green(), 120);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QApplication::sendEvent(box, &key);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    ASSERT_FALSE(showsRefusal(box));
    EXPECT_EQ(places(w).join(QLatin1Char('\n')).toStdString(), before.join(QLatin1Char('\n')).toStdString());
    main.area()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

namespace {

// What a window shows after a Calculate, but for one box: every other box
// and what the services showed.
QStringList shownBesides(QWidget* w, const QLineEdit* box) {
  QStringList out = test::services().log;
  for (const QLineEdit* e : w->findChildren<QLineEdit*>())
    if (e != box && !e->objectName().isEmpty()) out << e->objectName() + QLatin1Char('=') + e->text();
  return out;
}

// The reason of a refusal of a text of the table, naming `named`.
std::string refusalOf(const test::NumberText& c, const char* named) {
  return std::string(c.reason) + ": " + named + (c.tip ? kDecimalPointTip.toStdString() : std::string());
}

}  // namespace

// A number pasted with Unicode spaces around it calculates as the number
// typed plainly; a text that is no number is refused with its reason and,
// where it is a number written otherwise, how numbers are written, in a box
// of either window and in a cell of a sheet.
TEST_F(RefusalCue, PastedNumbersReadAsTypedOnesOrAreRefusedWithTheirReason) {
  struct Box {
    const char* window;
    const char* box;
    const char* caption;
  } boxes[] = {
      {"frmDesignPressureLiquid", "Text1(0)", "Outside Pipe Diameter [in.]"},
      {"frmLiquid_Highway", "Text2(4)", "Er - Resilient Modulus [ksi]"},
  };
  for (const Box& b : boxes) {
    QWidget* w = showWindow(QString::fromLatin1(b.window));
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    auto* box = w->findChild<QLineEdit*>(QString::fromLatin1(b.box));
    ASSERT_NE(box, nullptr);
    // The window's state after a Calculate of the box's text.
    auto calculate = [&](const QString& text) {
      test::enterValidInputs(w, UnitSystem);
      box->setText(text);
      main.statusBar()->clearMessage();
      test::services().log.clear();
      test::pressCalculate(w);
      QApplication::processEvents();
      return shownBesides(w, box);
    };
    for (const test::NumberText& c : test::kNumberTexts) {
      SCOPED_TRACE(std::string(b.window) + " \"" + c.text + '"');
      const QString pasted = QString::fromUtf8(c.text);
      const QStringList seen = calculate(pasted);
      if (!c.reason) {
        EXPECT_EQ(box->text(), pasted);
        EXPECT_FALSE(showsRefusal(box));
        EXPECT_EQ(seen, calculate(QString::fromStdString(formatGeneral(c.value, 15))));
        continue;
      }
      EXPECT_EQ(test::services().log.value(0), QStringLiteral("beep"));
      EXPECT_EQ(box->text(), QString());
      EXPECT_EQ(main.statusBar()->currentMessage().toStdString(), refusalOf(c, b.caption));
      EXPECT_EQ(box->toolTip().toStdString(), refusalOf(c, b.caption));
    }
    main.area()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The runoff coefficient of the first row of the land-conditions sheet,
  // of an area of 1,000 acres.
  QWidget* w = showWindow(QStringLiteral("frmFlumeDesign"));
  ASSERT_NE(w, nullptr);
  auto* sheet = w->findChild<QTableWidget*>(QStringLiteral("F1Book1"));
  ASSERT_NE(sheet, nullptr);
  sheet->item(0, 2)->setText(QStringLiteral("1,000"));
  for (const test::NumberText& c : test::kNumberTexts) {
    SCOPED_TRACE(std::string("sheet \"") + c.text + '"');
    main.statusBar()->clearMessage();
    test::services().log.clear();
    sheet->item(0, 1)->setText(QString::fromUtf8(c.text));
    if (!c.reason) {
      EXPECT_EQ(test::services().log, QStringList());
      const QString product = sheet->item(0, 3)->text();
      sheet->item(0, 1)->setText(QString::fromStdString(formatGeneral(c.value, 15)));
      EXPECT_EQ(sheet->item(0, 3)->text(), product);
      continue;
    }
    EXPECT_EQ(test::services().log,
              QStringList{QStringLiteral("message Rezizuzi Quarvel | Invalid entry values. - Must be numeric!")});
    EXPECT_EQ(main.statusBar()->currentMessage().toStdString(), refusalOf(c, "C-Runoff Coefficient, 1"));
    EXPECT_EQ(sheet->item(0, 1)->toolTip().toStdString(), refusalOf(c, "C-Runoff Coefficient, 1"));
  }
  // Put right, the cell's refusal leaves the status bar.
  sheet->item(0, 1)->setText(QStringLiteral("0.35"));
  EXPECT_EQ(main.statusBar()->currentMessage(), QString());
}

// A refused box's cue (its red frame, its tip and the status bar's line)
// goes when its text next changes, by the program's write as by the user's
// edit: frmDWPressureDrop refuses the inside diameter of a size picked
// without its wall, and the wall's pick then writes it.  A calculation of the
// window that succeeds takes the cues of its boxes back too, also of a box
// whose text it left (a window's own check keeps a number it refuses).
TEST_F(RefusalCue, TheCueGoesWithAChangeOfTheBoxsTextOrASuccessfulCalculate) {
  struct Case {
    const char* units;
    const char* wall;
    const char* refusal;
    const char* written;  // the inside diameter the wall's pick writes
  } cases[] = {
      {"English", "0.375", "Empty: Internal Pipe Diameter [in]", "12.000"},
      {"Metric", "9.5", "Empty: Internal Pipe Diameter [mm]", "304.8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    UnitSystem = QString::fromLatin1(c.units);
    QWidget* w = showWindow(QStringLiteral("frmDWPressureDrop"));
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    test::enterValidInputs(w, UnitSystem);
    auto* diameter = w->findChild<QLineEdit*>(QStringLiteral("Text1(4)"));
    auto* roughness = w->findChild<QLineEdit*>(QStringLiteral("Text1(5)"));
    auto* drop = w->findChild<QLineEdit*>(QStringLiteral("Text1(12)"));
    auto* calculate = w->findChild<QAbstractButton*>(QStringLiteral("Command1"));
    ASSERT_TRUE(diameter && roughness && drop && calculate);
    diameter->clear();
    test::pick(w, QStringLiteral("APICombo1"), QStringLiteral(" 12 3/4"));
    main.statusBar()->clearMessage();
    calculate->click();
    QApplication::processEvents();
    ASSERT_TRUE(showsRefusal(diameter));
    EXPECT_EQ(diameter->toolTip().toStdString(), c.refusal);
    EXPECT_EQ(main.statusBar()->currentMessage().toStdString(), c.refusal);
    EXPECT_EQ(drop->text(), QString());

    test::pick(w, QStringLiteral("APICombo2"), QString::fromLatin1(c.wall));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(diameter->text().toStdString(), c.written);
    EXPECT_FALSE(showsRefusal(diameter));
    EXPECT_TRUE(diameter->toolTip().isEmpty());
    EXPECT_EQ(main.statusBar()->currentMessage(), QString());
    calculate->click();
    QApplication::processEvents();
    EXPECT_NE(drop->text(), QString());

    // A box refused for its number, as a window's own check refuses it,
    // keeps its text; the next Calculate that succeeds answers it.
    const QString typed = roughness->text();
    refused(roughness);
    QApplication::processEvents();
    ASSERT_TRUE(showsRefusal(roughness));
    EXPECT_EQ(main.statusBar()->currentMessage().left(14), QStringLiteral("Out of range: "));
    calculate->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(roughness->text(), typed);
    EXPECT_FALSE(showsRefusal(roughness));
    EXPECT_TRUE(roughness->toolTip().isEmpty());
    EXPECT_EQ(main.statusBar()->currentMessage(), QString());

    // Another window's message stays.
    refused(roughness);
    QApplication::processEvents();
    main.statusBar()->showMessage(QStringLiteral("Ready"));
    calculate->click();
    EXPECT_FALSE(showsRefusal(roughness));
    EXPECT_EQ(main.statusBar()->currentMessage(), QStringLiteral("Ready"));
    main.area()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The unit converter of liquids refuses a specific gravity above 1.0 and
// keeps it; converted as °API, the same text answers the refusal.
TEST_F(RefusalCue, AConversionThatSucceedsAnswersTheRefusalOfItsInput) {
  QWidget* w = showWindow(QStringLiteral("frmLiquidConversion"));
  ASSERT_NE(w, nullptr);
  QApplication::processEvents();
  auto* box = w->findChild<QLineEdit*>(QStringLiteral("Text1(0)"));
  auto* convert = w->findChild<QAbstractButton*>(QStringLiteral("Command1"));
  ASSERT_TRUE(box && convert);
  box->setText(QStringLiteral("1.5"));
  test::pick(w, QStringLiteral("Combo1(0)"), QStringLiteral("Specific Gravity"));
  convert->click();
  QApplication::processEvents();
  ASSERT_TRUE(showsRefusal(box));
  test::pick(w, QStringLiteral("Combo1(0)"), QStringLiteral("\u00B0API"));
  convert->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(box->text(), QStringLiteral("1.5"));
  EXPECT_FALSE(showsRefusal(box));
  EXPECT_TRUE(box->toolTip().isEmpty());
  EXPECT_EQ(main.statusBar()->currentMessage(), QString());
}

namespace {

// Services whose messages run the event loop while they show, as a modal
// message box does.
struct ModalServices : test::RecordingServices {
  Answer message(const QString& title, const QString& text, Icon icon, Buttons buttons) override {
    QApplication::processEvents();
    return RecordingServices::message(title, text, icon, buttons);
  }
};

}  // namespace

// A window that refuses a box with a message of its own empties the box
// before the message shows: the cue that comes while the message is up
// stays on the emptied box.
TEST_F(RefusalCue, ARefusalWithAMessageKeepsItsCueOnTheEmptiedBox) {
  ModalServices modal;
  Services::install(&modal);
  QWidget* w = showWindow(QStringLiteral("frmLiquidDB"));
  ASSERT_NE(w, nullptr);
  QApplication::processEvents();
  auto* box = w->findChild<QLineEdit*>(QStringLiteral("txtFields(4)"));
  auto* update = w->findChild<QAbstractButton*>(QStringLiteral("Command1"));
  ASSERT_TRUE(box && update);
  box->setText(QStringLiteral("abc"));
  update->click();
  QApplication::processEvents();
  EXPECT_EQ(modal.log, (QStringList{QStringLiteral("beep"), QStringLiteral("message Rezizuzi Quarvel | For this field "
                                                                           "in database value must be numeric!   ")}));
  EXPECT_EQ(box->text(), QString());
  EXPECT_TRUE(showsRefusal(box));
  Services::install(&test::services());
}

// Every box a user types into is named by its refusal, in every window the
// frame builds, under either unit system.
TEST_F(RefusalCue, EveryInputBoxIsNamedByItsRefusal) {
  for (const char* units : {"English", "Metric"}) {
    UnitSystem = QString::fromLatin1(units);
    for (const QString& name : test::windowNames()) {
      QWidget* w = showWindow(name);
      if (!dynamic_cast<CalcWindow*>(w)) {
        main.area()->closeAllSubWindows();
        continue;
      }
      QApplication::processEvents();
      QStringList unnamed;
      for (QLineEdit* box : test::inputBoxes(w)) {
        // Its page in front, as a refusal brings it.
        for (QWidget* p = box; p->parentWidget(); p = p->parentWidget())
          if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget());
              tabs && qobject_cast<QStackedWidget*>(p->parentWidget()))
            tabs->setCurrentWidget(p);
        QApplication::processEvents();
        main.statusBar()->clearMessage();
        refused(box, QStringLiteral("Why"));
        QApplication::processEvents();
        const QString said = main.statusBar()->currentMessage();
        if (!said.startsWith(QLatin1String("Why: ")) || said.size() <= 5) unnamed << box->objectName();
      }
      EXPECT_EQ(unnamed.join(QLatin1Char(' ')).toStdString(), "") << name.toStdString() << ' ' << units;
      main.area()->closeAllSubWindows();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}
