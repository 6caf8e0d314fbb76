#include "app/program_style.hpp"

#include <QApplication>
#include <QComboBox>
#include <QProxyStyle>
#include <QStyleFactory>

namespace quarvel {

namespace {

constexpr char kStyleName[] = "quarvelProgramStyle";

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
  }
  using QProxyStyle::polish;
};

}  // namespace

void useProgramStyle() {
  if (QApplication::style()->objectName() == QLatin1String(kStyleName)) return;
  QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace quarvel
