// The two splash windows: the picture of the installation, with the logo at
// its top-left corner, centred in the main window's client area and closing
// themselves 12000 ms after they load.  Both are painted at the screen's
// pixel ratio, so that they are as sharp as the text on a scaled screen.

#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPolygonF>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "common/globals.hpp"
#include "common/window_registry.hpp"

namespace quarvel {

namespace {

// The picture stored with the window, 649 x 433: the program's name, its
// edition and what it does on a blue ground that lightens downwards,
// crossed by a golden band; drawn, not scaled from pixels.
class SplashPicture : public QWidget {
 public:
  static constexpr QSize kSize{649, 433};
  explicit SplashPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
    resize(kSize);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient ground(0, 0, 0, kSize.height());
    ground.setColorAt(0, QColor(16, 52, 96));
    ground.setColorAt(1, QColor(40, 110, 160));
    p.fillRect(rect(), ground);
    const double w = kSize.width();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 180, 60));
    p.drawPolygon(QPolygonF{QPointF(0, 325), QPointF(w, 295), QPointF(w, 305), QPointF(0, 335)});
    p.setPen(Qt::white);
    text(p, QStringLiteral("Rezizuzi Quarvel"), 45, true, 167);
    text(p, QStringLiteral("Edition for Liquid Service 2017"), 21, false, 217);
    text(p, QStringLiteral("Engineering calculations for rezizuzis in liquid service"), 15, false, 400);
  }

 private:
  // A line centred across the picture on the baseline `y`.
  void text(QPainter& p, const QString& line, int pixels, bool bold, double y) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    p.setFont(f);
    const double width = QFontMetricsF(f).horizontalAdvance(line);
    p.drawText(QPointF((kSize.width() - width) / 2, y), line);
  }
};

// The logo file at its own size: its pixels at the resolution it gives
// (the program's logo is drawn four times as fine as its 96 dpi design), a
// file without one at 96 dpi; painted smoothly at the screen's pixel ratio.
class SplashLogo : public QWidget {
 public:
  explicit SplashLogo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image2"));
    if (!logo_.load(programFile(QStringLiteral("\\logo.bmp")))) return;
    constexpr double kDotsPerMeterAt96Dpi = 3780;
    const double fine = logo_.dotsPerMeterX() > kDotsPerMeterAt96Dpi ? logo_.dotsPerMeterX() / kDotsPerMeterAt96Dpi : 1;
    resize(QSizeF(logo_.size() / fine).toSize());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (logo_.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), logo_);
  }

 private:
  QImage logo_;
};

class SplashWindow : public QWidget {
 public:
  SplashWindow() {
    new SplashPicture(this);
    new SplashLogo(this);
    setFixedSize(SplashPicture::kSize);
    auto* timer1 = new QTimer(this);
    timer1->setObjectName(QStringLiteral("Timer1"));
    timer1->setInterval(12000);
    timer1->setSingleShot(true);
    connect(timer1, &QTimer::timeout, this, [this] {
      if (auto* s = qobject_cast<QMdiSubWindow*>(parentWidget())) s->close();
    });
    timer1->start();
  }

 protected:
  void showEvent(QShowEvent*) override {
    centre();
    // The main window may reach its full size only after the splash shows
    // (the window system maximises it): the splash follows the client area.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()); frame && frame->mdiArea())
      frame->mdiArea()->viewport()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) centre();
    return QWidget::eventFilter(watched, event);
  }

 private:
  // Centred in the main window's client area, whole where it fits, else
  // from the area's top-left corner.
  void centre() {
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!frame || !frame->mdiArea()) return;
    const QSize client = frame->mdiArea()->viewport()->size();
    frame->move(std::max(0, (client.width() - frame->width()) / 2),
                std::max(0, (client.height() - frame->height()) / 2));
  }
};

const WindowRegistration splash("frmSplash", [] { return new SplashWindow; },
                                Placement{true, 0, false, true});
const WindowRegistration splashLiquid("frmSplashLiquid", [] { return new SplashWindow; },
                                      Placement{true, 0, true, false});

}  // namespace

}  // namespace quarvel
