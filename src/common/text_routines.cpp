#include "common/text_routines.hpp"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include "common/globals.hpp"
#include "common/services.hpp"

namespace quarvel {

void SelectAllText(QLineEdit* box) {
  box->setSelection(0, static_cast<int>(box->text().size()));
}

void SelectAllText(QTextEdit* box) {
  QTextCursor c = box->textCursor();
  c.select(QTextCursor::Document);
  box->setTextCursor(c);
}

namespace {

// The box's text is selected once the focus has come to it and what brought
// it there is done: a click's press places the caret first.  One filter
// serves every such box of the program.
class SelectAllOnFocus : public QObject {
 public:
  using QObject::QObject;

  static SelectAllOnFocus* instance() {
    static SelectAllOnFocus* filter = new SelectAllOnFocus(QCoreApplication::instance());
    return filter;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusIn) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason) return false;
    if (auto* line = qobject_cast<QLineEdit*>(watched))
      QTimer::singleShot(0, line, [line] { SelectAllText(line); });
    else if (auto* text = qobject_cast<QTextEdit*>(watched))
      QTimer::singleShot(0, text, [text] { SelectAllText(text); });
    return false;
  }
};

}  // namespace

void selectAllOnFocus(QLineEdit* box) { box->installEventFilter(SelectAllOnFocus::instance()); }
void selectAllOnFocus(QTextEdit* box) { box->installEventFilter(SelectAllOnFocus::instance()); }

QTextOption::WrapMode wrapModeFor(QStringView text) {
  constexpr qsizetype kLongWord = 1000;
  qsizetype run = 0;
  for (const QChar c : text) {
    run = c.isSpace() ? 0 : run + 1;
    if (run > kLongWord) return QTextOption::WrapAnywhere;
  }
  return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

void wrapLongWordsAnywhere(QTextEdit* box) {
  QTextDocument* document = box->document();
  auto follow = [box, document] {
    QTextOption::WrapMode mode = QTextOption::WrapAtWordBoundaryOrAnywhere;
    for (QTextBlock b = document->begin(); b.isValid() && mode != QTextOption::WrapAnywhere; b = b.next())
      mode = wrapModeFor(b.text());
    if (box->wordWrapMode() != mode) box->setWordWrapMode(mode);
  };
  // The document tells of a change before it lays the changed text out, so
  // that the new text is laid out once, in the mode that suits it.
  QObject::connect(document, &QTextDocument::contentsChange, box, follow);
  follow();
}

QString AppFolderPath() {
  QString f = programFolder();
  if (!f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
  return f;
}

bool ValidProjectName(const QString& name) {
  static const QString rejected = QStringLiteral("\"&'*?%");
  for (const QChar c : name) {
    if (rejected.contains(c)) {
      showMessage(QStringLiteral("HDD Quarvel"),
                  QStringLiteral("Project name invalid. It can not contain these characters: ', ") +
                      QLatin1Char('"') + QStringLiteral(",% , *, ?, ") + QLatin1Char('&') +
                      QStringLiteral(". Please correct project name!       "),
                  Icon::Exclamation);
      return false;
    }
  }
  return true;
}

QString todayText() {
  const QDate d = Services::get().today();
  return QStringLiteral("%1/%2/%3").arg(d.month()).arg(d.day()).arg(d.year());
}

}  // namespace quarvel
