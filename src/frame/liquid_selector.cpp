/*
 * Writes the gravity and viscosity of a liquid picked by name into a window's boxes. A pick starts
 * from the list's signal or from load(), looks the name up, and converts both figures by the basis
 * and unit lists as they stand. The pick and shownFigure() share the same conversions, so a stored
 * number can be traced back to the text a pick gave it. attach() has to come before load(), which
 * fills the lists made there.
 */
#include "frame/liquid_selector.hpp"

#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>
#include <optional>
#include <utility>

#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"
#include "common/api_gravity_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "refdata/reference_lookups.hpp"

namespace quarvel {

namespace {

// The viscosity box in the unit of the window's viscosity list.  The ft²/s
// display factor is 1.076e-5 (the Calculate factor of "cSt" is 0.0000107639);
// 1 cSt is 1e-6 m²/s, shown to two significant digits below 1 cSt.
constexpr double kFt2PerSecPerCstShown = 1.076 / 100000.0;
constexpr double kM2PerSecPerCst = 0.000001;

}  // namespace

QString LiquidSelector::specificGravityBasis() { return QStringLiteral("Rel. to H2O 60/60°F"); }
QString LiquidSelector::apiBasis() { return QStringLiteral("°API"); }

// The window's widget is the parent: it deletes the selector, and of() searches its children. The
// binding is copied, so the caller's own need not outlive the call.
LiquidSelector::LiquidSelector(Window& window, const LiquidSelectorBinding& binding)
    : QObject(window.widget()), window_(window), binding_(binding) {
  setObjectName(QStringLiteral("LiquidSelector"));
}

LiquidSelector* LiquidSelector::attach(Window& window, const LiquidSelectorBinding& binding) {
  auto* s = new LiquidSelector(window, binding);
  auto* frame = new QGroupBox(binding.frameCaption, window.widget());
  frame->setObjectName(binding.frameName);
  auto* v = new QVBoxLayout(frame);
  s->list_ = new QComboBox(frame);
  s->list_->setObjectName(binding.list);
  s->list_->setEditable(false);
  s->list_->setMinimumContentsLength(20);
  v->addWidget(s->list_);
  // Under the project block, above the pipe selector and the other lists.
  window.leftColumn()->insertWidget(window.def().layout.projectBlock ? 1 : 0, frame);
  // Qt emits activated for a user's choice but not for setCurrentIndex(), which is why load()
  // calls pick() itself.
  QObject::connect(s->list_, &QComboBox::activated, s, [s] { s->pick(); });

  if (!binding.basisList.isEmpty()) {
    s->basis_ = new QComboBox(window.widget());
    s->basis_->setObjectName(binding.basisList);
    s->basis_->setEditable(false);
    QObject::connect(s->basis_, &QComboBox::activated, s,
                     [s] { s->window_.setText(s->binding_.gravityBox, QString()); });
  }
  return s;
}

LiquidSelector* LiquidSelector::of(const QWidget& window) {
  // Only direct children are searched. The class declares no Q_OBJECT, so dynamic_cast tells it
  // apart where qobject_cast could not.
  for (QObject* o : window.children())
    if (auto* s = dynamic_cast<LiquidSelector*>(o)) return s;
  return nullptr;
}

void LiquidSelector::load() {
  list_->clear();
  list_->addItems(refdata::liquidNames());
  // The basis is set before the pick below, because gravityFigure() reads its current text.
  if (basis_) {
    basis_->clear();
    basis_->addItems({specificGravityBasis(), apiBasis()});
    basis_->setCurrentIndex(0);
  }
  const int chosen = binding_.chosenAtLoad;
  if (chosen >= 0 && chosen < list_->count()) {
    list_->setCurrentIndex(chosen);
    pick();
  } else {
    // Qt selects the first item by itself when an empty list is filled, so having no choice must
    // be set explicitly.
    list_->setCurrentIndex(-1);
  }
}

void LiquidSelector::pick() {
  if (binding_.beforePick && !binding_.beforePick(window_)) return;
  const std::optional<refdata::LiquidSgViscosity> found = refdata::liquidGravityViscosity(list_->currentText());
  // The file could not be read (the look-up said so): every box keeps its
  // text rather than a 0.00 that would pass for the liquid's data.
  if (refdata::lastLookupFailed()) return;
  // Emptying waits for a look-up that worked, and precedes the writes so that a box named in both
  // places ends up filled.
  for (const QString& box : binding_.emptiedOnPick) window_.setText(box, QString());
  const double sg = found ? found->sg : 0.0;
  const double cst = found ? found->cst1 : 0.0;

  // Each figure is shown through its mask and counts in full.
  if (const std::optional<Figure> g = gravityFigure(sg)) window_.setValue(binding_.gravityBox, g->value, g->text);
  else window_.setText(binding_.gravityBox, QString());
  if (!binding_.viscosityBox.isEmpty()) {
    const Figure v = viscosityFigure(cst);
    window_.setValue(binding_.viscosityBox, v.value, v.text);
  }
  if (binding_.afterPick) binding_.afterPick(window_, sg, cst);
}

std::optional<LiquidSelector::Figure> LiquidSelector::gravityFigure(double sg) const {
  if (!basis_ || basis_->currentText() == specificGravityBasis()) return Figure{sg, fmt(sg, binding_.gravityMask)};
  try {
    // A specific gravity of 0.85 gives 141.5 / 0.85 − 131.5, shown as 34.97.
    const double api = apiFromSpecificGravity(sg);
    return Figure{api, fmt(api, binding_.apiMask)};
  } catch (const DomainError&) {
    return std::nullopt;
  }
}

LiquidSelector::Figure LiquidSelector::viscosityFigure(double cst) const {
  const QString unit =
      binding_.viscosityUnitList.isEmpty() ? QString() : std::as_const(window_).text(binding_.viscosityUnitList);
  auto figure = [](double value, const char* mask) { return Figure{value, fmt(value, mask)}; };
  // 10 cSt becomes 0.0001076, shown as 0.00011; the value keeps the digits that the mask drops.
  if (unit == QLatin1String("ft2/sec")) return figure(cst * kFt2PerSecPerCstShown, "#,##0.00000");
  if (unit == QLatin1String("m2/sec")) return figure(cst * kM2PerSecPerCst, "0.000000##");
  return figure(cst, "#,##0.00");
}

std::optional<QString> LiquidSelector::shownFigure(const QString& box, double value) const {
  const bool gravity = box == binding_.gravityBox;
  // An unset viscosityBox would equal an empty box name, so the empty name is refused first.
  if (!gravity && (box.isEmpty() || box != binding_.viscosityBox)) return std::nullopt;
  for (const refdata::LiquidSgViscosity& l : refdata::liquidGravitiesAndViscosities()) {
    const std::optional<Figure> f = gravity ? gravityFigure(l.sg) : viscosityFigure(l.cst1);
    // Exact equality works because the figure is recomputed just as the pick computed it. A typed
    // 34.97 does not match a stored 34.9705....
    if (f && f->value == value) return f->text;
  }
  return std::nullopt;
}

double LiquidSelector::specificGravity(double value) const {
  // This is the same test as in gravityFigure(), so a number is read on the basis it was written
  // on. On the API basis, 10 gives 141.5 / 141.5 = 1.
  if (!basis_ || basis_->currentText() == specificGravityBasis()) return value;
  return specificGravityFromApi(value);
}

}  // namespace quarvel
