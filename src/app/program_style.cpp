#include "app/program_style.hpp"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QWheelEvent>

namespace quarvel {

namespace {

constexpr char kStyleName[] = "quarvelProgramStyle";

// A wheel turn over a control that has not the focus: handed to the
// scrolled areas around it, the nearest first, until one scrolls by it; the
// control itself never sees it.
class WheelWithFocusOnly : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return false;
    auto* control = static_cast<QWidget*>(watched);
    if (control->hasFocus()) return false;
    const auto* turn = static_cast<QWheelEvent*>(event);
    for (QWidget* p = control->parentWidget(); p; p = p->parentWidget()) {
      if (auto* area = qobject_cast<QAbstractScrollArea*>(p)) {
        QWidget* view = area->viewport();
        QWheelEvent passed(view->mapFromGlobal(turn->globalPosition()), turn->globalPosition(), turn->pixelDelta(),
                           turn->angleDelta(), turn->buttons(), turn->modifiers(), turn->phase(), turn->inverted(),
                           turn->source());
        passed.setAccepted(false);
        QCoreApplication::sendEvent(view, &passed);
        if (passed.isAccepted()) break;
      }
      if (p->isWindow()) break;
    }
    event->accept();
    return true;
  }
};

QObject* wheelRule() {
  static QObject* rule = new WheelWithFocusOnly(qApp);
  return rule;
}

class ProgramStyle : public QProxyStyle {
 public:
  explicit ProgramStyle(QStyle* base) : QProxyStyle(base) { setObjectName(QLatin1String(kStyleName)); }

  // The platform's style opens a list the user cannot type into as a menu
  // over its field, as tall as all its items (up to the whole screen), and
  // an editable one as a short drop-down list: here both drop the list.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  void polish(QWidget* widget) override {
    QProxyStyle::polish(widget);
    if (auto* list = qobject_cast<QComboBox*>(widget)) list->setMaxVisibleItems(kListRows);
    if (wheelChangesChoice(widget)) {
      // A turn over it gives it no focus (a policy a window set stays).
      if (widget->focusPolicy() == Qt::WheelFocus) widget->setFocusPolicy(Qt::StrongFocus);
      widget->installEventFilter(wheelRule());
    }
  }
  using QProxyStyle::polish;
};

}  // namespace

bool wheelChangesChoice(const QWidget* control) {
  if (qobject_cast<const QScrollBar*>(control)) return false;
  return qobject_cast<const QComboBox*>(control) || qobject_cast<const QAbstractSpinBox*>(control) ||
         qobject_cast<const QTabBar*>(control) || qobject_cast<const QAbstractSlider*>(control);
}

void useProgramStyle() {
  if (QApplication::style()->objectName() == QLatin1String(kStyleName)) return;
  QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace quarvel
