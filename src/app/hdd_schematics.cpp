// frmHDDSchematics: the profile of a crossing installed by horizontal
// directional drilling, with the points and angles of the pull-force
// calculation of the steel HDD window.

#include <QLabel>
#include <QMdiSubWindow>
#include <QPixmap>

#include "app/fixed_frame.hpp"
#include "common/services.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"

namespace quarvel {

namespace {

class FrmHDDSchematics : public QWidget {
 public:
  FrmHDDSchematics() {
    setWindowTitle(QStringLiteral("HDD Schematics"));
    setFixedSize(10890 / 15, 4950 / 15);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::HighlightedText));
    setPalette(p);
    image_ = new QLabel(this);
    image_->setObjectName(QStringLiteral("Image1"));
    QPixmap drawing(programFile(QStringLiteral("hdd_schematics.png")));
    if (!drawing.isNull()) {
      image_->setPixmap(drawing);
      image_->resize(drawing.size());
    }
    setHelpTopic(this, 1370);
  }

 protected:
  // The picture sits at the centre of the window's outer size (borders and
  // title bar included), thus slightly right of and below the client centre.
  void showEvent(QShowEvent*) override {
    fitToFrame(this);
    const QWidget* outer = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    image_->move((outer->width() - image_->width()) / 2, (outer->height() - image_->height()) / 2);
  }

 private:
  QLabel* image_;
};

const WindowRegistration reg("frmHDDSchematics", [] { return new FrmHDDSchematics; }, Placement{false, 0});

}  // namespace

}  // namespace quarvel
