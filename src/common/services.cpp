#include "common/services.hpp"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QTextDocumentFragment>
#include <climits>
#include <utility>
#include <string>

#include "common/numtext_math.hpp"
#include "common/window_registry.hpp"

namespace quarvel {

namespace {

// How long the status-bar line of a refusal stays.
constexpr int kRefusalShownMs = 6000;

// A caption as a refusal names it: on one line, without the colon after it.
QString captionText(QString t) {
  t = t.simplified();
  while (t.endsWith(QLatin1Char(':'))) t = t.chopped(1).trimmed();
  return t;
}

QString shownText(const QLabel* l) {
  QString t = l->text();
  if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(t)))
    t = QTextDocumentFragment::fromHtml(t).toPlainText();
  return captionText(t);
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

// A box's caption: its label's text, or else, for the one box of a titled
// frame (a list's frame with the box that the list's pick fills), the
// frame's title.
QString captionOf(QWidget* box) {
  if (const QLabel* l = captionLabel(box)) return shownText(l);
  for (QWidget* scope = box->parentWidget(); scope; scope = scope->parentWidget()) {
    if (const auto* frame = qobject_cast<const QGroupBox*>(scope); frame && !captionText(frame->title()).isEmpty()) {
      for (const QLineEdit* other : frame->findChildren<QLineEdit*>())
        if (other != box && !qobject_cast<const QComboBox*>(other->parentWidget())) return {};
      return captionText(frame->title());
    }
    if (scope->isWindow() || qobject_cast<QMdiSubWindow*>(scope->parentWidget())) break;
  }
  return {};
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

// Why a text is refused, read before the caller empties its box: an empty
// text is empty, a text that is no number is not a number (told how numbers
// are written where it is one written otherwise), and a number was refused
// for its value; `why` replaces the reason.
struct Refusal {
  QString reason;
  bool otherNotation = false;
};

Refusal refusalOf(const QString& typed, const QString& why) {
  if (!why.isEmpty()) return {why};
  // The same reading that found no value, or the value refused.
  const NumberReading r = readNumberText(typed.toStdString());
  if (r.value) return {QStringLiteral("Out of range")};
  if (r.empty) return {QStringLiteral("Empty")};
  return {QStringLiteral("Not a number"), r.otherNotation};
}

// A box that holds no text of its own (a list) is refused as no number.
Refusal refusalOf(QWidget* box, const QString& why) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(box)) return refusalOf(edit->text(), why);
  return {why.isEmpty() ? QStringLiteral("Not a number") : why};
}

// The refusal the status bar shows: its text and the box or sheet it names
// (and the sheet's cell).
struct RefusalLine {
  QPointer<QStatusBar> bar;
  QPointer<QWidget> control;
  const QTableWidgetItem* cell = nullptr;
  QString text;
};

RefusalLine& refusalLine() {
  static RefusalLine line;
  return line;
}

void showRefusalLine(QWidget* control, const QString& text, const QTableWidgetItem* cell = nullptr) {
  QMainWindow* main = mainWindowOf(control);
  if (!main) return;
  main->statusBar()->showMessage(text, kRefusalShownMs);
  refusalLine() = {main->statusBar(), control, cell, text};
}

// The status bar's line goes where it still shows the refusal of `control`
// (of its cell `cell`), or of any control in `scope`.
void takeBack(RefusalLine& line) {
  if (line.bar && line.bar->currentMessage() == line.text) line.bar->clearMessage();
  line = {};
}

void takeBackLine(const QWidget* control, const QTableWidgetItem* cell) {
  RefusalLine& line = refusalLine();
  if (line.control && line.control == control && line.cell == cell) takeBack(line);
}

// The reason, what it names ("Not a number: Operating Pressure [psig]") and
// the decimal point's tip where it applies.
QString refusalText(const Refusal& r, const QString& named) {
  const QString text = named.isEmpty() ? r.reason : r.reason + QStringLiteral(": ") + named;
  return r.otherNotation ? text + kDecimalPointTip : text;
}

// The refused box itself shows it, where the eye is: a red frame and the
// reason as its tip, until its text next changes, by the user's edit or by
// the program's write (a text written as it stands is no change), or a
// calculation of its window succeeds.  The frame is drawn over the box's own
// edge by a child that follows the box's size, so that the cue changes
// neither the box's size nor the place of anything around it.
class RefusalMark : public QWidget {
 public:
  static void put(QLineEdit* box, const QString& text) {
    if (auto* mark = dynamic_cast<RefusalMark*>(box->findChild<QWidget*>(kName, Qt::FindDirectChildrenOnly))) {
      box->setToolTip(text);
      mark->shown_ = box->text();
      return;
    }
    new RefusalMark(box, text);
  }
  // The cues of the boxes in `scope` go.
  static void takeAll(const QWidget* scope) {
    for (QWidget* child : scope->findChildren<QWidget*>(kName))
      if (auto* mark = dynamic_cast<RefusalMark*>(child)) mark->takeBack();
  }
  static inline const QString kName = QStringLiteral("quarvelRefusalMark");

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xd3, 0x2f, 0x2f), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 2, 2);
  }

 private:
  RefusalMark(QLineEdit* box, const QString& text)
      : QWidget(box), box_(box), toolTip_(box->toolTip()), shown_(box->text()) {
    setObjectName(kName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(box->rect());
    box->installEventFilter(this);
    box->setToolTip(text);
    show();
    connect(box, &QLineEdit::textChanged, this, [this](const QString& now) {
      if (now != shown_) takeBack();
    });
  }
  void takeBack() {
    if (objectName().isEmpty()) return;  // already gone
    disconnect(box_, nullptr, this, nullptr);
    takeBackLine(box_, nullptr);
    box_->setToolTip(toolTip_);
    setObjectName(QString());
    hide();
    deleteLater();
  }
  QLineEdit* box_;
  QString toolTip_;
  QString shown_;  // the box's text while it shows the cue
};

// A refused cell keeps the reason as its tip until its text next changes;
// the tip itself is no edit of the sheet.  A cell refused again while its
// change is being answered (the window checks the sheet at every change)
// keeps the new refusal: the watch of the one before goes first.
class CellRefusal : public QObject {
 public:
  static void put(QTableWidget* grid, QTableWidgetItem* item, const QString& text) {
    QString before = item->toolTip();
    for (QObject* child : grid->children())
      if (auto* old = dynamic_cast<CellRefusal*>(child); old && old->item_ == item) {
        before = old->before_;
        delete old;
      }
    new CellRefusal(grid, item, std::move(before), text);
  }

 private:
  CellRefusal(QTableWidget* grid, QTableWidgetItem* item, QString before, const QString& text)
      : QObject(grid), item_(item), before_(std::move(before)) {
    {
      const QSignalBlocker quiet(grid);
      item->setToolTip(text);
    }
    connect(grid, &QTableWidget::itemChanged, this, [this, grid](QTableWidgetItem* changed) {
      if (changed != item_) return;
      disconnect(grid, nullptr, this, nullptr);
      takeBackLine(grid, item_);
      const QSignalBlocker quiet(grid);
      item_->setToolTip(before_);
      deleteLater();
    });
  }
  QTableWidgetItem* item_;
  QString before_;
};

}  // namespace

bool showsRefusal(const QWidget* box) {
  return box && box->findChild<QObject*>(RefusalMark::kName, Qt::FindDirectChildrenOnly);
}

void refused(QWidget* box, const QString& why) {
  Services::get().beep();
  if (!box) return;
  const Refusal refusal = refusalOf(box, why);
  // Named once the caller has brought the box's page to the front.
  QTimer::singleShot(0, box, [box = QPointer<QWidget>(box), refusal] {
    if (!box) return;
    const QString text = refusalText(refusal, captionOf(box));
    if (auto* edit = qobject_cast<QLineEdit*>(box.data())) RefusalMark::put(edit, text);
    showRefusalLine(box, text);
  });
}

void refusalAnswered(const QWidget* scope) {
  if (!scope) return;
  RefusalLine& line = refusalLine();
  if (line.control && (line.control == scope || scope->isAncestorOf(line.control))) takeBack(line);
  RefusalMark::takeAll(scope);
}

void refusedCell(QTableWidget* grid, int row, int column, const QString& why) {
  QTableWidgetItem* item = grid ? grid->item(row, column) : nullptr;
  if (!item) return;
  // The cell is named by its column's caption and its row's.
  QStringList names;
  for (const QTableWidgetItem* h : {grid->horizontalHeaderItem(column), grid->verticalHeaderItem(row)})
    if (h && !h->text().simplified().isEmpty()) names << h->text().simplified();
  if (names.isEmpty()) names << QStringLiteral("row %1, column %2").arg(row + 1).arg(column + 1);
  const QString text = refusalText(refusalOf(item->text(), why), names.join(QStringLiteral(", ")));
  CellRefusal::put(grid, item, text);
  showRefusalLine(grid, text, item);
}

void setHelpTopic(QWidget* window, int contextId) {
  window->installEventFilter(new HelpKeyFilter(window, contextId));
}

void setHelpViewer(HelpViewer viewer) { helpViewer() = std::move(viewer); }

}  // namespace quarvel
