// The two splash windows: the picture of the installation, with the logo at
// its top-left corner, centred in the main window's client area and closing
// themselves 12000 ms after they load.

#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QTimer>
#include <algorithm>

#include "common/globals.hpp"
#include "common/window_registry.hpp"

namespace quarvel {

namespace {

class SplashWindow : public QWidget {
 public:
  SplashWindow() {
    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    QPixmap picture(programFile(QStringLiteral("splash.png")));
    if (picture.isNull()) {
      picture = QPixmap(649, 433);
      picture.fill(Qt::white);
    }
    image1->setPixmap(picture);
    image1->resize(picture.size());
    auto* image2 = new QLabel(this);
    image2->setObjectName(QStringLiteral("Image2"));
    image2->move(0, 0);
    QPixmap logo;
    if (logo.load(programFile(QStringLiteral("\\logo.bmp")))) {
      image2->setPixmap(logo);
      image2->resize(logo.size());
    }
    setFixedSize(picture.size());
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
