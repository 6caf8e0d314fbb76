/*
 * Builds list descriptions whose pick handlers turn the chosen text into a factor and write it,
 * masked, into a box of the window they are given. The handlers hold their box names and items by
 * value, since they run after the building function has returned. The refill works on the live
 * combo box instead of a description.
 */
#include "frame/factor_lists.hpp"

#include <QComboBox>

#include "common/numtext_math.hpp"
#include "common/weld_joint_factor_math.hpp"

namespace quarvel {

namespace {
QStringList toList(const std::vector<std::string>& items) {
  QStringList l;
  for (const std::string& s : items) l << QString::fromStdString(s);
  return l;
}
}  // namespace

ListDef weldJointFactorList(const QString& frameCaption, const QString& eBox, const QString& title, int selector,
                             const QString& name) {
  ListDef l;
  l.name = name;
  l.frameCaption = frameCaption;
  l.items = toList(apiWeldTypes());
  l.onPick = [eBox, title, selector](Window& w, int, const QString& text) {
    // The selector is asked at each pick, so the check sees the grades chosen at that moment.
    // Without one it runs as API pipe with empty grades.
    const SteelPipeSelector* s = w.selector(selector);
    const WeldJointResult r =
        WeldJointFactor(text.toStdString(), s ? s->apiChosen() : true, s ? s->apiGrade().toStdString() : "",
                        s ? s->astmGrade().toStdString() : "");
    // A rejected pick returns before the write, so the E box keeps its earlier text.
    if (!r.accepted) {
      showMessage(title, QString::fromStdString(r.message), Icon::Exclamation);
      return;
    }
    w.setText(eBox, QString::fromStdString(formatMask(r.e, "0.00")));
  };
  return l;
}

void refillWeldTypes(Window& window, bool apiPipe, const QString& name) {
  if (QComboBox* c = window.combo(name)) {
    c->clear();
    c->addItems(toList(apiPipe ? apiWeldTypes() : astmWeldTypes()));
    c->setCurrentIndex(0);
  }
}

ListDef designFactorList(const QString& frameCaption, const std::vector<std::string>& items, const QString& fBox,
                          const QString& name) {
  ListDef l;
  l.name = name;
  l.frameCaption = frameCaption;
  l.items = toList(items);
  l.onPick = [items, fBox](Window& w, int, const QString& text) {
    w.setText(fBox, QString::fromStdString(formatMask(designFactorOf(text.toStdString(), items), "0.00")));
  };
  return l;
}

}  // namespace quarvel
