// Three small converters of liquid properties (frmLiquidConversion):
// specific gravity to and from degrees API and degrees Baumé, and kinematic
// viscosity in centistokes to Saybolt Universal Seconds after ASTM D 2161.
// US customary units in both unit systems; no project, no report.  The
// formulas are in liquid_conversion_math.

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <optional>

#include "calc/liquid_properties/liquid_conversion_math.hpp"
#include "common/numtext_math.hpp"
#include "common/services.hpp"
#include "common/shared_routines_math.hpp"
#include "common/text_routines.hpp"
#include "common/window_registry.hpp"
#include "frame/window_text.hpp"

namespace quarvel::liquid_properties {

namespace {

// Serves both as the list entry and as the text convertGravity compares against to recognise the
// scale, so both uses must keep sharing this constant.
const QString kSpecificGravity = QStringLiteral("Specific Gravity");
const QString kOutOfRange = QStringLiteral("Input value(s) out of range !");

std::optional<double> numberIn(const QLineEdit* box) { return parseNumber(box->text().toStdString()); }

// The window with its three converters. build creates the widgets and connections, load fills in
// texts and start values, and after that each button runs convertGravity or convertViscosity,
// which read the boxes, call the math and write the result boxes. Editing an input empties its
// results at once, so a shown result belongs to the input beside it.
class FrmLiquidConversion : public QWidget {
 public:
  FrmLiquidConversion() {
    setObjectName(QStringLiteral("frmLiquidConversion"));
    // build must come first: load writes through the pointers build stores and finds the captions
    // by the object names build gives them.
    build();
    load();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The cast gives null for the caption label, the other object watched here. That label gets
    // its filter only after text_[5] is set, so null never matches the temperature box.
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Leaving the second temperature shows it in the caption, as typed.
    if (box == text_[5] && event->type() == QEvent::FocusOut) showTemperature(box->text());
    if (watched == temperatureCaption_ && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
      placeTemperature();
    // False lets the event go on to its widget; the filter only observes.
    return false;
  }

 private:
  QLineEdit* makeBox(QWidget* parent, int i) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(indexed("Text1", i));
    e->installEventFilter(this);
    selectAllOnFocus(e);
    // The index ties the box to its role everywhere else in the class, so it must stay below 8 and
    // be used once.
    text_[static_cast<std::size_t>(i)] = e;
    return e;
  }
  QLabel* makeLabel(QWidget* parent, const char* array, int i, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    // load looks captions up by this name, for example Label1(0), and uses the pointer found
    // without a test; name and look-up must change together.
    l->setObjectName(indexed(array, i));
    return l;
  }
  QComboBox* makeList(QWidget* parent, const char* array, int i) {
    auto* c = new QComboBox(parent);
    c->setObjectName(indexed(array, i));
    c->setEditable(false);
    return c;
  }
  QPushButton* makeButton(QWidget* parent, const char* name) {
    auto* b = new QPushButton(QStringLiteral("Convert"), parent);
    b->setObjectName(QLatin1String(name));
    return b;
  }

  // One gravity converter: From and To columns, the boxes, its button.
  QGroupBox* gravityFrame(const char* lists, int fromHeading, int toHeading, int box, const char* button,
                          std::array<QComboBox*, 2>& scales, QPushButton*& convert) {
    auto* frame = new QGroupBox(this);
    auto* g = new QGridLayout(frame);
    g->addWidget(makeLabel(frame, "Label2", fromHeading, QStringLiteral("From")), 0, 0);
    g->addWidget(makeLabel(frame, "Label2", toHeading, QStringLiteral("To")), 0, 1);
    // Index 0 is the From side and index 1 the To side, the order in which convertGravity reads
    // them.
    scales[0] = makeList(frame, lists, 0);
    scales[1] = makeList(frame, lists, 1);
    g->addWidget(scales[0], 1, 0);
    g->addWidget(scales[1], 1, 1);
    // The input goes to index box and the result to box + 1: 0 and 1 for °API, 2 and 3 for °Baumé.
    // The textChanged connections and convertGravity use these same pairs.
    g->addWidget(makeBox(frame, box), 2, 0);
    g->addWidget(makeBox(frame, box + 1), 2, 1);
    convert = makeButton(frame, button);
    g->addWidget(convert, 1, 2, 2, 1);
    return frame;
  }

  void build() {
    auto* v = new QVBoxLayout(this);
    QPushButton* convertApi = nullptr;
    QPushButton* convertBaume = nullptr;
    v->addWidget(gravityFrame("Combo1", 1, 0, 0, "Command1", apiScales_, convertApi));
    v->addWidget(gravityFrame("Combo2", 2, 3, 2, "Command2", baumeScales_, convertBaume));

    auto* viscosity = new QGroupBox(QStringLiteral("ASTM 2161 cSt to Saybolt Conversion"), this);
    auto* vg = new QGridLayout(viscosity);
    auto* from = new QGroupBox(viscosity);
    auto* fg = new QGridLayout(from);
    fg->addWidget(makeLabel(from, "Label2", 4, QStringLiteral("From cSt")), 0, 0, 1, 2);
    fg->addWidget(makeLabel(from, "Label1", 0, QString()), 1, 0);
    fg->addWidget(makeBox(from, 4), 1, 1);
    fg->addWidget(makeLabel(from, "Label1", 1, QString()), 2, 0);
    fg->addWidget(makeBox(from, 5), 2, 1);
    auto* to = new QGroupBox(viscosity);
    auto* tg = new QGridLayout(to);
    tg->addWidget(makeLabel(to, "Label2", 5, QStringLiteral("To Saybolt")), 0, 0, 1, 2);
    tg->addWidget(makeLabel(to, "Label1", 2, QString()), 1, 0);
    tg->addWidget(makeBox(to, 6), 1, 1);
    // The second temperature stands in the blank run of the caption beside
    // it, so that the two read as one caption.
    temperatureCaption_ = makeLabel(to, "Label1", 3, QString());
    tg->addWidget(temperatureCaption_, 2, 0);
    // As a child of the caption, Label3 is placed in the caption's own coordinates and moves along
    // with it.
    label3_ = new QLabel(temperatureCaption_);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setAlignment(Qt::AlignCenter);
    // The layout sizes the caption after build has run, so the position of Label3 has to be worked
    // out again on each resize or font change.
    temperatureCaption_->installEventFilter(this);
    tg->addWidget(makeBox(to, 7), 2, 1);
    QPushButton* convertSaybolt = makeButton(viscosity, "Command3");
    vg->addWidget(from, 0, 0);
    vg->addWidget(to, 0, 1);
    vg->addWidget(convertSaybolt, 1, 1, Qt::AlignRight);
    v->addWidget(viscosity);

    // All the widgets must exist by now, since the array copies their pointers. It holds 15
    // entries, which the loop links as 14 neighbouring pairs; the bound i + 1 keeps it from
    // reading past the end.
    QWidget* order[] = {text_[0], text_[1], text_[2], text_[3], apiScales_[0], apiScales_[1], convertApi,
                        baumeScales_[0], baumeScales_[1], convertBaume, convertSaybolt, text_[4], text_[5],
                        text_[6], text_[7]};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    setFocusProxy(text_[0]);

    connect(convertApi, &QPushButton::clicked, this, [this] { convertGravity(DegreeScale::Api); });
    connect(convertBaume, &QPushButton::clicked, this, [this] { convertGravity(DegreeScale::Baume); });
    connect(convertSaybolt, &QPushButton::clicked, this, [this] { convertViscosity(); });
    // Editing an input empties the results that no longer hold.
    connect(text_[0], &QLineEdit::textChanged, this, [this] { text_[1]->clear(); });
    connect(text_[2], &QLineEdit::textChanged, this, [this] { text_[3]->clear(); });
    connect(text_[4], &QLineEdit::textChanged, this, [this] {
      text_[6]->clear();
      text_[7]->clear();
    });
    // The caption loses its temperature as well while the box is being edited; eventFilter puts
    // the new text there when the focus leaves the box.
    connect(text_[5], &QLineEdit::textChanged, this, [this] {
      text_[6]->clear();
      text_[7]->clear();
      showTemperature(QString());
    });
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so filling
    // the lists in load does not trigger it.
    for (QComboBox* c : apiScales_) connect(c, &QComboBox::activated, this, [this] { text_[1]->clear(); });
    for (QComboBox* c : baumeScales_) connect(c, &QComboBox::activated, this, [this] { text_[3]->clear(); });
  }

  void load() {
    setWindowTitle(QStringLiteral("ASTM 2161 cSt/Saybolt Viscosity and °API/°Baume/Specific Gravity Conversion"));
    // The From and To lists hold the same two entries in opposite order, so index 0 on both sides
    // starts each converter from specific gravity to degrees.
    auto fill = [](QComboBox* c, const QStringList& items) {
      c->clear();
      c->addItems(items);
      c->setCurrentIndex(0);
    };
    fill(apiScales_[0], {kSpecificGravity, QStringLiteral("°API")});
    fill(apiScales_[1], {QStringLiteral("°API"), kSpecificGravity});
    fill(baumeScales_[0], {kSpecificGravity, QStringLiteral("°Baume")});
    fill(baumeScales_[1], {QStringLiteral("°Baume"), kSpecificGravity});
    findChild<QLabel*>(QStringLiteral("Label1(0)"))->setText(QStringLiteral("Kinematic Viscosity [cSt]"));
    findChild<QLabel*>(QStringLiteral("Label1(1)"))->setText(QStringLiteral("At Temperature [°F]"));
    findChild<QLabel*>(QStringLiteral("Label1(2)"))->setText(QStringLiteral("Kinematic Viscosity [SUS] at 100 [°F]"));
    // placeTemperature searches this text for two or more blanks in a row to find the place of
    // Label3. The single blanks elsewhere do not match, so the wide gap must stay the first such
    // run.
    findChild<QLabel*>(QStringLiteral("Label1(3)"))->setText(QStringLiteral("Kinematic Viscosity [SUS] at           [°F]"));
    for (QLineEdit* e : text_) e->clear();
    text_[5]->setText(fmt(60.0, "##0.0"));
    // Has to follow the setText above, whose textChanged signal empties Label3 through the
    // connection made in build.
    showTemperature(text_[5]->text());
  }

  void showTemperature(const QString& text) {
    label3_->setText(text);
    // The width of Label3 depends on its text, so each new text needs a new placement.
    placeTemperature();
  }

  // Label3 over the run of blanks in its caption's text, centred on it (a
  // longer text reaching out of it evenly on both sides), as the caption's
  // font lays the text out.
  void placeTemperature() {
    const QString caption = temperatureCaption_->text();
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    const QRegularExpressionMatch run = blanks.match(caption);
    if (!run.hasMatch()) return;
    const QFontMetrics fm(temperatureCaption_->font());
    const QRect room = temperatureCaption_->contentsRect();
    // The ends of the gap are measured as the widths of the caption text up to its first blank and
    // up to its last, counted from the left edge.
    const int from = room.left() + fm.horizontalAdvance(caption.left(run.capturedStart()));
    const int to = room.left() + fm.horizontalAdvance(caption.left(run.capturedEnd()));
    // Takes the wider of gap and text. With a gap from 200 to 240, a text 30 wide gets the full 40
    // at x = 200, while one 60 wide starts at (440 - 60) / 2 = 190 and reaches out by 10 on either
    // side.
    const int width = std::max(to - from, label3_->sizeHint().width());
    label3_->setGeometry((from + to - width) / 2, room.top(), width, room.height());
  }

  // Beep and focus, with the cue that names the box; the box keeps its text.
  void refuse(QLineEdit* box) {
    box->setFocus();
    refused(box);
  }

  void convertGravity(DegreeScale scale) {
    const bool api = scale == DegreeScale::Api;
    QLineEdit* input = api ? text_[0] : text_[2];
    QLineEdit* result = api ? text_[1] : text_[3];
    const std::array<QComboBox*, 2>& scales = api ? apiScales_ : baumeScales_;
    const std::optional<double> value = numberIn(input);
    if (!value) return refuse(input);
    // The scale is told by the entry's text, not by its index, because index 0 means specific
    // gravity in the From list but degrees in the To list.
    const auto scaleOf = [](const QComboBox* c) {
      return c->currentText() == kSpecificGravity ? GravityScale::SpecificGravity : GravityScale::Degrees;
    };
    const GravityScale from = scaleOf(scales[0]);
    const GravityScale to = scaleOf(scales[1]);
    try {
      // The namespace has to be written out, as the member function of the same name hides the
      // free one.
      const GravityConversion r = liquid_properties::convertGravity(scale, *value, from, to);
      if (r.outcome == GravityOutcome::Refused) return refuse(input);
      // A conversion that succeeds answers a refusal of its input, also
      // where the input kept its text (a value out of range on one scale).
      refusalAnswered(input);
      // Refused has already returned above, so only the other two outcomes write a result.
      switch (r.outcome) {
        case GravityOutcome::Refused: return;
        case GravityOutcome::CopyInput: result->setText(input->text()); return;
        case GravityOutcome::Converted:
          // The target scale picks the format. On the Baumé converter 0.7 gives 140 / 0.7 - 130,
          // shown as 70.0, and 70 gives 140 / 200, shown as 0.7000.
          result->setText(fmt(r.value, to == GravityScale::Degrees ? "#,##0.0" : "0.0000"));
          return;
      }
    } catch (const DomainError&) {
      // A specific gravity of 0, °API −131.5 or °Bé −130 has no conversion.
      result->clear();
      showMessage(kAppTitle, kOutOfRange, Icon::Critical);
    }
  }

  void convertViscosity() {
    try {
      // Both boxes are read before either is judged; if both are bad, the viscosity is the one
      // refused, since the math tests it first.
      const SayboltOutcome r = convertToSaybolt(numberIn(text_[4]), numberIn(text_[5]));
      switch (r.stop) {
        case SayboltStop::Viscosity: return refuse(text_[4]);
        case SayboltStop::Temperature: return refuse(text_[5]);
        case SayboltStop::None: break;
      }
      // Reached only when both inputs were accepted and the formulas gave finite values, so both
      // boxes are answered together.
      refusalAnswered(text_[4]);
      refusalAnswered(text_[5]);
      text_[6]->setText(fmt(r.result.sus_100F, "#,##0.00"));
      text_[7]->setText(fmt(r.result.sus_t, "#,##0.00"));
    } catch (const DomainError&) {
      text_[6]->clear();
      text_[7]->clear();
      showMessage(kAppTitle, kOutOfRange, Icon::Critical);
    }
  }

  // By index: 0 and 1 °API input and result, 2 and 3 the same for °Baumé, 4 viscosity, 5 its
  // second temperature, 6 and 7 the Saybolt results at 100 °F and at that temperature. Qt's parent
  // widgets own them.
  std::array<QLineEdit*, 8> text_{};
  std::array<QComboBox*, 2> apiScales_{};
  std::array<QComboBox*, 2> baumeScales_{};
  QLabel* temperatureCaption_ = nullptr;  // Label1(3)
  QLabel* label3_ = nullptr;
};

// Constructed during static initialisation; the window itself is built only when the lambda is
// called.
const WindowRegistration reg("frmLiquidConversion", [] { return new FrmLiquidConversion; }, Placement{true, 100});

}  // namespace

}  // namespace quarvel::liquid_properties
