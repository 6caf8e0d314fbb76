// frmUnits: the engineering units converter.  Ten categories of quantity,
// one shown at a time by its option button, and the gas standard volume and
// oil volume groups, always shown; each group converts the number typed into
// its input box from the unit of its "To convert" list into the unit of its
// "Into" list, in single precision, and shows it as general number text.
// US customary and metric units stand side by side whatever the unit system;
// nothing is saved.  The factors and formulas are in units_conversion_math.

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "common/numtext_math.hpp"
#include "common/services.hpp"
#include "common/text_routines.hpp"
#include "common/window_registry.hpp"
#include "units/units_conversion_math.hpp"

namespace quarvel::units {

namespace {

constexpr int kTwips = 15;  // twips per pixel

struct GroupDef {
  const char* option;   // its option button; nullptr for the two groups always shown
  const char* caption;  // the option's caption
  const char* frame;
  int labelIndex;  // element of the "To convert" (Label1) and "Into" (Label2) arrays
  const char* input;
  const char* result;
  const char* from;
  const char* to;
  const char* button;
  Quantity quantity;
  bool temperature;
  int fromDefault;
  int toDefault;
};

const GroupDef kGroups[] = {
    {"Option1", "Length", "fraLength", 7, "Text3", "Text4", "cbo3", "cbo4", "cmdLength", Quantity::Length, false, 0,
     1},
    {"Option2", "Area", "fraArea", 9, "Text5", "Text6", "cbo5", "cbo6", "cmdArea", Quantity::Area, false, 1, 0},
    {"Option3", "Volume", "fraVolume", 3, "Text7", "Text8", "cbo7", "cbo8", "cmdVolume", Quantity::Volume, false, 0,
     0},
    {"Option4", "Mass and Weight", "fraMass", 2, "Text9", "Text10", "cbo9", "cbo10", "cmdMass", Quantity::Mass, false,
     1, 0},
    {"Option5", "Density", "fraDensity", 8, "Text11", "Text12", "cbo11", "cbo12", "cmdDensity", Quantity::Density,
     false, 1, 0},
    {"Option6", "Force", "fraForce", 6, "Text13", "Text14", "cbo13", "cbo14", "cmdForce", Quantity::Force, false, 1,
     0},
    {"Option7", "Pressure", "fraPressure", 0, "Text1", "Text2", "cbo1", "cbo2", "cmdPressure", Quantity::Pressure,
     false, 0, 1},
    {"Option8", "Energy", "fraEnergy", 5, "Text15", "Text16", "cbo15", "cbo16", "cmdEnergy", Quantity::Energy, false,
     0, 7},
    {"Option9", "Power", "fraPower", 4, "Text17", "Text18", "cbo17", "cbo18", "cmdPower", Quantity::Power, false, 0,
     4},
    {"Option10", "Temperature", "fraTemperature", 1, "Text19", "Text20", "cbo19", "cbo20", "cmdTemperature",
     Quantity::Length, true, 0, 1},
    {nullptr, nullptr, "Frame1", 10, "Text21", "Text22", "Combo1", "Combo2", "Command1", Quantity::GasStandardVolume,
     false, 0, 1},
    {nullptr, nullptr, "Frame2", 11, "Text23", "Text24", "Combo3", "Combo4", "Command2", Quantity::OilVolume, false,
     0, 1},
};
constexpr std::size_t kCategories = 10;
constexpr std::size_t kGroupCount = std::size(kGroups);
// Widths in twips of the lists and of the option buttons (each column up to
// the next one).
constexpr int kFromWidth = 2535;
constexpr int kToWidth = 2655;
constexpr int kOptionWidth[] = {1300, 1540, 1300, 1300, 1400};

// The two labels of the gas group, set at load, and their widths in twips.
const char* const kUsaConditions = "Standard U.S.A. Conditions   t = 60\u00b0F,  P = 14.73 psia";
const char* const kMetricConditions = "Standard Metric Conditions   t = 15\u00b0C,  P = 1.013 bar";
constexpr int kUsaConditionsWidth = 5415;
constexpr int kMetricConditionsWidth = 4815;

QString latin(const char* s) { return QString::fromLatin1(s); }


QStringList toList(const std::vector<std::string>& units) {
  QStringList l;
  for (const std::string& u : units) l << QString::fromStdString(u);
  return l;
}

// The units of a list in the order the list shows them: the table's order,
// except that the volume from-list starts with cubic feet and the mass
// to-list has pounds before slugs.
QStringList itemsOf(const GroupDef& g, bool fromList) {
  QStringList l = g.temperature ? toList(temperatureScales()) : toList(unitsOf(g.quantity));
  if (g.quantity == Quantity::Volume && fromList) l.swapItemsAt(0, 1);
  if (g.quantity == Quantity::Mass && !fromList) l.swapItemsAt(1, 2);
  return l;
}

// The frame of a group whose caption lies under the opaque title label at
// its top: drawn as a frame with its caption, less the caption's text, so
// that no end of the caption shows beside the label, whatever the type.
class CaptionUnderLabel : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.subControls &= ~QStyle::SC_GroupBoxLabel;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
  }
};

struct Group {
  QGroupBox* frame = nullptr;
  QRadioButton* option = nullptr;
  QLineEdit* input = nullptr;
  QLineEdit* result = nullptr;
  QComboBox* from = nullptr;
  QComboBox* to = nullptr;
};

class FrmUnits : public QWidget {
 public:
  FrmUnits() {
    setObjectName(QStringLiteral("frmUnits"));
    setWindowTitle(QStringLiteral("Engineering Units Conversion"));
    build();
    load();
    // The window opens on the Length category, as if the user chose it.
    groups_[0].option->setChecked(true);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return false;
    if (event->type() == QEvent::KeyPress) return !keyAdmitted(box, static_cast<QKeyEvent*>(event));
    return false;
  }

 private:
  // The key filter: a typed character the box does not admit is discarded
  // with a beep.  Keys that type no character pass.
  bool keyAdmitted(QLineEdit* box, const QKeyEvent* k) {
    char16_t c = 0;
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return true;
    if (k->key() == Qt::Key_Backspace) {
      c = 8;
    } else if ((k->modifiers() & Qt::ControlModifier) && k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) {
      c = static_cast<char16_t>(k->key() - Qt::Key_A + 1);
    } else if (!k->text().isEmpty()) {
      c = k->text().at(0).unicode();
    } else {
      return true;
    }
    const std::u16string text = box->text().toStdU16String();
    const bool selected = box->hasSelectedText();
    const auto start = static_cast<std::size_t>(selected ? box->selectionStart() : box->cursorPosition());
    const auto length = static_cast<std::size_t>(selected ? box->selectedText().size() : 0);
    const Entry entry = box == groups_[9].input ? Entry::Temperature : Entry::Ordinary;
    if (admitsKey(text, start, length, c, entry)) return true;
    beep();
    return false;
  }

  // The design's positions in twips, its widths stretched by the window's
  // horizontal scale.
  void place(QWidget* w, int left, int top, int width, int height) const {
    w->setGeometry(across(left), top / kTwips, across(width), height / kTwips);
    // A list that fits itself to its items keeps at least its designed width.
    if (qobject_cast<QComboBox*>(w)) w->setMinimumWidth(w->width());
  }
  int across(int twips) const { return static_cast<int>(std::lround(twips * scale_ / kTwips)); }

  // The design was drawn for a narrower type than this desktop's: where an
  // option's caption or a list's longest unit would be cut off, the window
  // and everything in it are widened by one factor, so that the design's
  // arrangement stays and every text shows whole.  Heights stay as designed.
  double scaleFor(const QFont& font) const {
    double scale = 1.0;
    auto need = [&scale](int wanted, int twips) { scale = std::max(scale, wanted * double(kTwips) / twips); };
    for (std::size_t i = 0; i < kGroupCount; ++i) {
      const GroupDef& d = kGroups[i];
      for (const bool from : {true, false}) {
        QComboBox probe;
        probe.setFont(font);
        probe.addItems(itemsOf(d, from));
        need(probe.sizeHint().width(), from ? kFromWidth : kToWidth);
      }
      if (d.option) {
        QRadioButton probe(latin(d.caption));
        probe.setFont(font);
        need(probe.sizeHint().width(), kOptionWidth[i / 2]);
      }
    }
    for (const auto& [text, twips] :
         {std::pair{kUsaConditions, kUsaConditionsWidth}, std::pair{kMetricConditions, kMetricConditionsWidth}}) {
      QLabel probe(QString::fromUtf8(text));
      probe.setFont(font);
      need(probe.sizeHint().width(), twips);
    }
    return scale;
  }

  QLabel* titleLabel(QWidget* parent, const char* name, const QString& text, int width) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(latin(name));
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 255));
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9);
    l->setFont(f);
    place(l, 120, 0, width, 255);
    return l;
  }

  QLabel* headingLabel(QWidget* parent, const char* array, int index, const QString& text, int left, int top,
                       int width) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("%1(%2)").arg(latin(array)).arg(index));
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    place(l, left, top, width, 255);
    return l;
  }

  void build() {
    // The window's type is the program's, as in the calculation windows.
    scale_ = scaleFor(font());
    setFixedSize(across(7335), 5880 / kTwips);

    auto* selector = new QGroupBox(this);
    selector->setObjectName(QStringLiteral("Frame3"));
    place(selector, 120, 120, 7095, 1095);
    titleLabel(selector, "Label7", QStringLiteral("English/Metric Units Conversion"), 3975);

    // The two groups' own captions lie under their title labels, which
    // hide them.
    auto* oil = new CaptionUnderLabel(QStringLiteral("Natural Gas Conversion"), this);
    oil->setObjectName(QStringLiteral("Frame2"));
    place(oil, 120, 2400, 7095, 1335);
    titleLabel(oil, "Label5", QStringLiteral(" Units  Conversion - Oil Volume"), 4095);
    auto* gas = new CaptionUnderLabel(QStringLiteral("Gas Standard Volume Units Conversion"), this);
    gas->setObjectName(QStringLiteral("Frame1"));
    place(gas, 120, 3840, 7095, 1935);
    titleLabel(gas, "Label6", QStringLiteral("Gas Standard Volume Units Conversion"), 4095);
    label3_ = new QLabel(gas);
    label3_->setObjectName(QStringLiteral("Label3"));
    place(label3_, 120, 1320, kUsaConditionsWidth, 255);
    label4_ = new QLabel(gas);
    label4_->setObjectName(QStringLiteral("Label4"));
    place(label4_, 120, 1560, kMetricConditionsWidth, 255);

    static const int optionLeft[] = {120, 1440, 3000, 4320, 5640};
    for (std::size_t i = 0; i < kGroupCount; ++i) {
      const GroupDef& d = kGroups[i];
      Group& g = groups_[i];
      int down = 0;
      if (d.option) {
        g.frame = new QGroupBox(this);
        place(g.frame, 120, 1320, 7095, 975);
        auto* o = new QRadioButton(latin(d.caption), selector);
        o->setObjectName(latin(d.option));
        o->setAutoFillBackground(true);
        place(o, optionLeft[i / 2], i % 2 == 0 ? 360 : 720, kOptionWidth[i / 2], 255);
        g.option = o;
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
          if (on) chooseCategory(i);
        });
      } else {
        g.frame = d.frame == QLatin1String("Frame1") ? gas : oil;
        down = 360;
      }
      g.frame->setObjectName(latin(d.frame));
      headingLabel(g.frame, "Label1", d.labelIndex, QStringLiteral("To convert"), 120, down, kFromWidth);
      headingLabel(g.frame, "Label2", d.labelIndex, QStringLiteral("Into"), 2880, down, kToWidth);
      g.from = new QComboBox(g.frame);
      g.to = new QComboBox(g.frame);
      g.from->setObjectName(latin(d.from));
      g.to->setObjectName(latin(d.to));
      place(g.from, 120, 240 + down, kFromWidth, 315);
      place(g.to, 2880, 240 + down, kToWidth, 315);
      g.input = new QLineEdit(g.frame);
      g.result = new QLineEdit(g.frame);
      g.input->setObjectName(latin(d.input));
      g.result->setObjectName(latin(d.result));
      place(g.input, 120, 600 + down, kFromWidth, 285);
      place(g.result, 2880, 600 + down, kToWidth, 285);
      auto* button = new QPushButton(QStringLiteral("Click here !"), g.frame);
      button->setObjectName(latin(d.button));
      place(button, 5760, 240 + down, 1095, 375);
      for (QLineEdit* e : {g.input, g.result}) {
        e->installEventFilter(this);
        selectAllOnFocus(e);
      }
      QLineEdit* result = g.result;
      connect(g.input, &QLineEdit::textChanged, this, [result] { result->clear(); });
      for (QComboBox* c : {g.from, g.to})
        connect(c, &QComboBox::currentIndexChanged, this, [result] { result->clear(); });
      connect(button, &QPushButton::clicked, this, [this, i] { convertGroup(i); });
    }
    gas->raise();
    oil->raise();
    // The option buttons first, then the groups, in the order they stand.
    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < kCategories; ++i) {
      if (previous) setTabOrder(previous, groups_[i].option);
      previous = groups_[i].option;
    }
  }

  void load() {
    label3_->setText(QString::fromUtf8(kUsaConditions));
    label4_->setText(QString::fromUtf8(kMetricConditions));
    // The oil lists, the gas lists, then the categories' from pressure on.
    static const std::size_t order[] = {11, 10, 6, 0, 1, 2, 3, 4, 5, 7, 8, 9};
    for (std::size_t i : order) {
      const GroupDef& d = kGroups[i];
      Group& g = groups_[i];
      g.from->clear();
      g.from->addItems(itemsOf(d, true));
      g.from->setCurrentIndex(d.fromDefault);
      g.to->clear();
      g.to->addItems(itemsOf(d, false));
      g.to->setCurrentIndex(d.toDefault);
    }
    for (int n = 1; n <= 24; ++n)
      if (auto* e = findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n))) e->clear();
  }

  // The category switch: the chosen option highlighted, its frame alone
  // shown, its boxes emptied and its input focused.
  void chooseCategory(std::size_t k) {
    for (std::size_t i = 0; i < kCategories; ++i) {
      QRadioButton* o = groups_[i].option;
      QPalette p = o->palette();
      const QColor back = i == k ? QColor(0, 0, 255) : palette().color(QPalette::Button);
      const QColor text = i == k ? palette().color(QPalette::HighlightedText) : QColor(Qt::black);
      for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base}) p.setColor(role, back);
      for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) p.setColor(role, text);
      o->setPalette(p);
      groups_[i].frame->setVisible(i == k);
    }
    groups_[k].input->clear();
    groups_[k].result->clear();
    setFocusProxy(groups_[k].input);
    groups_[k].input->setFocus();
  }

  void outOfRange(QLineEdit* result) {
    result->clear();
    showMessage(kAppTitle, QStringLiteral("Input value(s) out of range !"), Icon::Critical);
  }

  // A group's "Click here !": the input as a single-precision number (0 when
  // it is not a number) converted into the result box.
  void convertGroup(std::size_t i) {
    const GroupDef& d = kGroups[i];
    const Group& g = groups_[i];
    const std::optional<double> typed = parseNumber(g.input->text().toStdString());
    if (typed && std::fabs(*typed) > std::numeric_limits<float>::max()) return outOfRange(g.result);
    const float x = typed ? static_cast<float>(*typed) : 0.0f;
    const std::string from = g.from->currentText().toStdString();
    const std::string to = g.to->currentText().toStdString();
    float value = 0;
    if (d.temperature) {
      const TemperatureConversion t = convertTemperature(from, to, x);
      if (t.belowAbsoluteZero) {
        showMessage(QStringLiteral("Error - Temperature"), QString::fromStdString(t.message), Icon::Critical);
        g.input->clear();
        g.input->setFocus();
        return;
      }
      value = t.value;
    } else {
      const Conversion c = convert(d.quantity, from, to, x);
      if (c.outcome == Outcome::NotApplicable) return g.result->setText(QStringLiteral("     N/A"));
      if (c.outcome == Outcome::NotConvertible) return g.result->setText(QStringLiteral("Not convertbile !"));
      value = c.value;
    }
    if (!std::isfinite(value)) return outOfRange(g.result);
    g.result->setText(QString::fromStdString(formatGeneral(value, 7)));
  }

  std::array<Group, kGroupCount> groups_{};
  double scale_ = 1.0;
  QLabel* label3_ = nullptr;
  QLabel* label4_ = nullptr;
};

const WindowRegistration reg("frmUnits", [] { return new FrmUnits; }, Placement{true, 400});

}  // namespace

}  // namespace quarvel::units
