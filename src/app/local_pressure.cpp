// frmLocalPressure: the local atmospheric pressure at an elevation, shown as
// the elevation is typed.

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/fixed_frame.hpp"
#include "app/local_pressure_math.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/services.hpp"
#include "common/shared_routines_math.hpp"
#include "common/window_registry.hpp"

namespace quarvel {

namespace {

class FrmLocalPressure : public QWidget {
 public:
  FrmLocalPressure() {
    setWindowTitle(QStringLiteral("Local Atmospheric Pressure"));
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    label1_ = new QLabel(frame);
    label1_->setObjectName(QStringLiteral("Label1"));
    label2_ = new QLabel(frame);
    label2_->setObjectName(QStringLiteral("Label2"));
    text1_ = new QLineEdit(frame);
    text1_->setObjectName(QStringLiteral("Text1"));
    text2_ = new QLineEdit(frame);
    text2_->setObjectName(QStringLiteral("Text2"));
    for (QLineEdit* box : {text1_, text2_}) {
      box->setFixedWidth(1092 / 15);
      box->setAlignment(Qt::AlignRight);
    }
    auto* grid = new QGridLayout(frame);
    grid->addWidget(label1_, 0, 0);
    grid->addWidget(text1_, 0, 1);
    grid->addWidget(label2_, 1, 0);
    grid->addWidget(text2_, 1, 1);
    auto* label3 = new QLabel(
        QStringLiteral("Reference: American Gas Association, Report No.3, A.G.A. Catalog No. XQ9210"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setWordWrap(true);
    QPalette p = label3->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 192));
    label3->setPalette(p);
    auto* column = new QVBoxLayout(this);
    column->addWidget(frame);
    column->addWidget(label3);

    // Captions: English unless the system is Metric.
    label1_->setText(QStringLiteral("Enter Elevation [ft.]"));
    label2_->setText(QStringLiteral("Local Atmospheric Pressure [psia]"));
    if (isMetric()) {
      label1_->setText(QStringLiteral("Enter Elevation [m]"));
      label2_->setText(QStringLiteral("Local Absolute Atmospheric Pressure [kPa]"));
    }
    setTabOrder(text1_, text2_);
    setFocusProxy(text1_);
    connect(text1_, &QLineEdit::textChanged, this, [this] { recompute(); });
    setHelpTopic(this, 1420);

    setFixedWidth(5775 / 15);
    setFixedHeight(heightForWidth(width()) > 0 ? heightForWidth(width()) : sizeHint().height());
  }

 protected:
  void showEvent(QShowEvent*) override { fitToFrame(this); }

 private:
  void recompute() {
    const bool english = isEnglish();
    const bool metric = isMetric();
    if (!english && !metric) return;
    const std::optional<double> value = parseNumber(text1_->text().toStdString());
    if (!value) {
      refused(text1_);  // the reason is read from the box before it is emptied
      if (!text1_->text().isEmpty()) {
        const QSignalBlocker quiet(text1_);
        text1_->clear();
      }
      text1_->setFocus();
      return;
    }
    const double elevation_ft = english ? *value : feetFromMetres(*value);
    try {
      const double p_psia = localAtmosphericPressure_psia(elevation_ft);
      text2_->setText(QString::fromStdString(formatMask(english ? p_psia : kPaFromPsi(p_psia), "###.000")));
    } catch (const DomainError&) {
      text2_->clear();
      showMessage(kAppTitle, QStringLiteral("Input value(s) out of range !"), Icon::Critical);
    }
    text2_->repaint();
  }

  QLabel* label1_;
  QLabel* label2_;
  QLineEdit* text1_;
  QLineEdit* text2_;
};

const WindowRegistration reg("frmLocalPressure", [] { return new FrmLocalPressure; }, Placement{true, 800});

}  // namespace

}  // namespace quarvel
