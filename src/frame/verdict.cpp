/*
 * Turns a label or a table cell bold red while its text is a failing verdict, and gives it back
 * its former look once the text is another. Both styleVerdict overloads judge the text the control
 * holds at that moment, so the text must be written first. The former look is stored on the
 * control itself; no state is kept here between calls.
 */
#include "frame/verdict.hpp"

#include <QLabel>
#include <QPalette>
#include <QTableWidgetItem>

namespace quarvel {

namespace {
// A styled label keeps its own font and palette here, to go back to them.
const char* const kPlainFont = "quarvelPlainFont";
const char* const kPlainPalette = "quarvelPlainPalette";
// A styled cell keeps its own font and colour (either may be unset) in
// these roles.
constexpr int kPlainFontRole = Qt::UserRole + 71;
constexpr int kPlainForegroundRole = Qt::UserRole + 72;
// Needed as a mark of its own: a saved font or colour that was unset reads the same as none saved.
constexpr int kStyledRole = Qt::UserRole + 73;
}  // namespace

bool isFailingVerdict(const QString& text) {
  // The whole trimmed text must match, case included: " FAIL " counts, "FAILED" and "fail" do not.
  const QString t = text.trimmed();
  return t == QLatin1String("FAIL") || t == QLatin1String("Fail") || t == QLatin1String("NOT ACCEPTABLE");
}

QColor failingVerdictColour() { return QColor(0xC0, 0x00, 0x00); }

void styleVerdict(QLabel* label) {
  if (!label) return;
  const bool styled = label->property(kPlainFont).isValid();
  if (isFailingVerdict(label->text())) {
    // Saved only on the change from plain to styled; saving again at a second failing text would
    // store the bold red as the plain look.
    if (!styled) {
      label->setProperty(kPlainFont, label->font());
      label->setProperty(kPlainPalette, label->palette());
    }
    QFont f = label->property(kPlainFont).value<QFont>();
    f.setBold(true);
    label->setFont(f);
    QPalette p = label->property(kPlainPalette).value<QPalette>();
    p.setColor(QPalette::WindowText, failingVerdictColour());
    label->setPalette(p);
  } else if (styled) {
    label->setFont(label->property(kPlainFont).value<QFont>());
    label->setPalette(label->property(kPlainPalette).value<QPalette>());
    // An invalid QVariant removes the dynamic property, so the next failing text saves the look
    // afresh.
    label->setProperty(kPlainFont, QVariant());
    label->setProperty(kPlainPalette, QVariant());
  }
}

void styleVerdict(QTableWidgetItem* item) {
  if (!item) return;
  const bool styled = item->data(kStyledRole).toBool();
  if (isFailingVerdict(item->text())) {
    if (!styled) {
      item->setData(kPlainFontRole, item->data(Qt::FontRole));
      item->setData(kPlainForegroundRole, item->data(Qt::ForegroundRole));
      item->setData(kStyledRole, true);
    }
    const QVariant plain = item->data(kPlainFontRole);
    // A cell without a font of its own is drawn in its table's, so the bold one starts from that;
    // a cell in no table yet starts from the default font.
    QFont f = plain.isValid()        ? plain.value<QFont>()
              : item->tableWidget() ? item->tableWidget()->font()
                                    : QFont();
    f.setBold(true);
    item->setFont(f);
    item->setForeground(failingVerdictColour());
  } else if (styled) {
    // If the cell had no font of its own, this writes the unset value back, and the cell follows
    // its table's font again.
    item->setData(Qt::FontRole, item->data(kPlainFontRole));
    item->setData(Qt::ForegroundRole, item->data(kPlainForegroundRole));
    item->setData(kPlainFontRole, QVariant());
    item->setData(kPlainForegroundRole, QVariant());
    item->setData(kStyledRole, QVariant());
  }
}

}  // namespace quarvel
