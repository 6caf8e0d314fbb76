#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRectF>

#include "app/main_window.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// The key filter of the converter's boxes, on real key presses.

namespace {

struct UnitsWindowTest : test::MainWindowTest {
  QWidget* window = nullptr;
  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    window = showWindow(QStringLiteral("frmUnits"));
    ASSERT_NE(window, nullptr);
    test::services().log.clear();  // what opening the window logged
  }
  QLineEdit* box(const char* name) { return window->findChild<QLineEdit*>(QString::fromLatin1(name)); }
};

void press(QLineEdit* box, Qt::Key key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent down(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(box, &down);
}

}  // namespace

TEST_F(UnitsWindowTest, TheKeyFilterAdmitsWhatFormsANumberInRange) {
  struct Key {
    const char* box;
    const char* before;
    Qt::Key key;
    const char* text;
    Qt::KeyboardModifiers mods;
    const char* after;
    bool beep;
  } keys[] = {
      {"Text3", "", Qt::Key_1, "1", Qt::NoModifier, "1", false},
      {"Text3", "", Qt::Key_Minus, "-", Qt::NoModifier, "", true},
      {"Text3", "12", Qt::Key_A, "a", Qt::NoModifier, "12", true},
      {"Text3", "1.5", Qt::Key_Period, ".", Qt::NoModifier, "1.5", true},
      {"Text3", "1", Qt::Key_Period, ".", Qt::NoModifier, "1.", false},
      {"Text3", "9999999999", Qt::Key_9, "9", Qt::NoModifier, "9999999999", true},
      {"Text3", "12", Qt::Key_Backspace, "\b", Qt::NoModifier, "1", false},
      {"Text3", "12", Qt::Key_Return, "\r", Qt::NoModifier, "12", true},
      {"Text3", "12", Qt::Key_V, "\x16", Qt::ControlModifier, "12", true},
      // A result box takes the same filter; the temperature input a minus sign.
      {"Text4", "", Qt::Key_Minus, "-", Qt::NoModifier, "", true},
      {"Text19", "", Qt::Key_Minus, "-", Qt::NoModifier, "-", false},
      {"Text19", "-999999", Qt::Key_9, "9", Qt::NoModifier, "-999999", true},
      {"Text19", "5", Qt::Key_Minus, "-", Qt::NoModifier, "5-", false},
  };
  for (const Key& k : keys) {
    QLineEdit* b = box(k.box);
    b->setText(QString::fromLatin1(k.before));
    b->deselect();
    b->setCursorPosition(static_cast<int>(b->text().size()));
    test::services().log.clear();
    press(b, k.key, QString::fromLatin1(k.text), k.mods);
    EXPECT_EQ(b->text(), QString::fromLatin1(k.after)) << k.box << " [" << k.before << "] " << k.text;
    EXPECT_EQ(test::services().log.contains(QStringLiteral("beep")), k.beep)
        << k.box << " [" << k.before << "] " << k.text;
  }
}

TEST_F(UnitsWindowTest, TypingOverTheSelectionAfterFocus) {
  QLineEdit* b = box("Text3");
  b->setText(QStringLiteral("12.5"));
  b->selectAll();
  press(b, Qt::Key_Period, QStringLiteral("."));
  EXPECT_EQ(b->text(), QStringLiteral("12.5"));
  press(b, Qt::Key_7, QStringLiteral("7"));
  EXPECT_EQ(b->text(), QStringLiteral("7"));
}

// Every option caption, label and unit of the lists shows whole: where the
// type is wider than the design's, the window is widened, not its texts cut.
TEST_F(UnitsWindowTest, EveryCaptionAndUnitShowsWhole) {
  QStringList cut;
  for (auto* o : window->findChildren<QRadioButton*>())
    if (o->sizeHint().width() > o->width()) cut << o->text();
  for (auto* l : window->findChildren<QLabel*>())
    if (!l->text().isEmpty() && l->sizeHint().width() > l->width()) cut << l->text();
  for (auto* c : window->findChildren<QComboBox*>()) {
    QComboBox whole;
    whole.setFont(c->font());
    for (int i = 0; i < c->count(); ++i) whole.addItem(c->itemText(i));
    if (whole.sizeHint().width() > c->width()) cut << c->objectName();
  }
  EXPECT_EQ(cut.join(QStringLiteral(", ")).toStdString(), "");
}

// The twelve groups are drawn alike: each control of a group as large as its
// fellows in the other groups, in the window's type (the two groups always
// shown included), and the lists at their designed widths whatever their units.
TEST_F(UnitsWindowTest, EveryGroupIsDrawnAlike) {
  const struct Role {
    const char* what;
    QStringList names;
    int leastWidthTwips;
  } roles[] = {
      {"button",
       {"cmdLength", "cmdArea", "cmdVolume", "cmdMass", "cmdDensity", "cmdForce", "cmdPressure", "cmdEnergy",
        "cmdPower", "cmdTemperature", "Command1", "Command2"},
       1095},
      {"from-list",
       {"cbo3", "cbo5", "cbo7", "cbo9", "cbo11", "cbo13", "cbo1", "cbo15", "cbo17", "cbo19", "Combo1", "Combo3"},
       2535},
      {"to-list",
       {"cbo4", "cbo6", "cbo8", "cbo10", "cbo12", "cbo14", "cbo2", "cbo16", "cbo18", "cbo20", "Combo2", "Combo4"},
       2655},
  };
  // The lists fit themselves to their items a moment after they show: once
  // the events of their showing and of their fitting are delivered.
  for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
  for (const Role& role : roles) {
    const QWidget* first = window->findChild<QWidget*>(role.names.first());
    ASSERT_NE(first, nullptr) << role.what;
    EXPECT_GE(first->width(), role.leastWidthTwips / 15) << role.what;
    for (const QString& name : role.names) {
      const QWidget* w = window->findChild<QWidget*>(name);
      ASSERT_NE(w, nullptr) << name.toStdString();
      EXPECT_EQ(w->width(), first->width()) << name.toStdString();
      EXPECT_EQ(w->height(), first->height()) << name.toStdString();
      EXPECT_EQ(w->font().toString().toStdString(), window->font().toString().toStdString()) << name.toStdString();
    }
  }
  EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("cmdLength"))->height(), 375 / 15);
}

// The gas and oil frames' own captions lie under their title labels: no
// stroke of them shows beside a label ("Natural Gas Conversion" never shows).
// The grab holds device pixels, so each is taken back to the frame's own
// coordinates (on a scaled screen a pixel is a fraction of one), and only
// those wholly beside the label, within its rows, are looked at.
TEST_F(UnitsWindowTest, NoFrameCaptionShowsBesideItsTitle) {
  for (const auto& [frame, title] : {std::pair{"Frame1", "Label6"}, std::pair{"Frame2", "Label5"}}) {
    auto* f = window->findChild<QGroupBox*>(QString::fromLatin1(frame));
    ASSERT_NE(f, nullptr) << frame;
    auto* label = f->findChild<QLabel*>(QString::fromLatin1(title));
    ASSERT_NE(label, nullptr) << title;
    ASSERT_FALSE(f->title().isEmpty()) << frame;
    const QImage drawn = f->grab().toImage();
    const qreal ratio = drawn.devicePixelRatio();
    const QRectF labelRect(label->geometry());
    const QRectF rows(0, labelRect.top(), f->width(), labelRect.height());
    int strokes = 0;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x) {
        const QRectF pixel(x / ratio, y / ratio, 1 / ratio, 1 / ratio);
        if (rows.contains(pixel) && !labelRect.intersects(pixel) && qGray(drawn.pixel(x, y)) < 80) ++strokes;
      }
    EXPECT_EQ(strokes, 0) << frame << " at a device pixel ratio of " << ratio;
  }
}
