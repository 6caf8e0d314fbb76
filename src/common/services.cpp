#include "common/services.hpp"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QTextDocumentFragment>
#include <climits>

#include "common/numtext_math.hpp"
#include "common/window_registry.hpp"

namespace quarvel {

namespace {

// How long the status-bar line of a refusal stays.
constexpr int kRefusalShownMs = 6000;

QString shownText(const QLabel* l) {
  QString t = l->text();
  if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(t)))
    t = QTextDocumentFragment::fromHtml(t).toPlainText();
  t = t.simplified();
  while (t.endsWith(QLatin1Char(':'))) t = t.chopped(1).trimmed();
  return t;
}

QRect placeIn(const QWidget* w, const QWidget* top) { return QRect(w->mapTo(top, QPoint(0, 0)), w->size()); }

// The label that captions a box, looked for in the box's frame first, then
// in the frames around it, up to its window.
const QLabel* captionLabel(QWidget* box) {
  QWidget* top = box->window();
  const QRect b = placeIn(box, top);
  for (QWidget* scope = box->parentWidget(); scope; scope = scope->parentWidget()) {
    const QLabel* left = nullptr;
    const QLabel* above = nullptr;
    int leftGap = INT_MAX, aboveGap = INT_MAX;
    for (const QLabel* l : scope->findChildren<QLabel*>()) {
      if (!l->isVisibleTo(scope) || shownText(l).isEmpty()) continue;
      if (l->buddy() == box) return l;
      const QRect r = placeIn(l, top);
      const bool onRow = r.top() <= b.center().y() && b.center().y() <= r.bottom();
      if (onRow && r.right() <= b.left() + 2 && b.left() - r.right() < leftGap) {
        left = l;
        leftGap = b.left() - r.right();
      }
      const bool overIt = r.left() < b.right() && b.left() < r.right();
      if (overIt && r.bottom() <= b.top() + 2 && b.top() - r.bottom() < aboveGap) {
        above = l;
        aboveGap = b.top() - r.bottom();
      }
    }
    if (left) return left;
    if (above && aboveGap <= b.height()) return above;
    if (scope->isWindow() || qobject_cast<QMdiSubWindow*>(scope->parentWidget())) break;
  }
  return nullptr;
}

QMainWindow* mainWindowOf(QWidget* box) {
  if (auto* w = qobject_cast<QMainWindow*>(box->window())) return w;
  return windowArea() ? qobject_cast<QMainWindow*>(windowArea()->window()) : nullptr;
}

HelpViewer& helpViewer() {
  static HelpViewer v;
  return v;
}

// Catches F1 in a window and shows its topic.
class HelpKeyFilter : public QObject {
 public:
  HelpKeyFilter(QObject* parent, int contextId) : QObject(parent), contextId_(contextId) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
      if (helpViewer()) helpViewer()(contextId_);
      return true;
    }
    return false;
  }

 private:
  int contextId_;
};

// A box that still holds a number was refused for its value, else for its text.
QString refusalText(QWidget* box, QString why) {
  if (why.isEmpty()) {
    const auto* edit = qobject_cast<const QLineEdit*>(box);
    const bool number = edit && parseNumber(edit->text().toStdString()).has_value();
    why = number ? QStringLiteral("Out of range") : QStringLiteral("Not a number");
  }
  const QLabel* caption = captionLabel(box);
  return caption ? why + QStringLiteral(": ") + shownText(caption) : why;
}

}  // namespace

void refused(QWidget* box, const QString& why) {
  Services::get().beep();
  if (!box) return;
  // Named once the caller has brought the box's page to the front.
  QTimer::singleShot(0, box, [box = QPointer<QWidget>(box), why] {
    if (QMainWindow* main = box ? mainWindowOf(box) : nullptr)
      main->statusBar()->showMessage(refusalText(box, why), kRefusalShownMs);
  });
}

void setHelpTopic(QWidget* window, int contextId) {
  window->installEventFilter(new HelpKeyFilter(window, contextId));
}

void setHelpViewer(HelpViewer viewer) { helpViewer() = std::move(viewer); }

}  // namespace quarvel
