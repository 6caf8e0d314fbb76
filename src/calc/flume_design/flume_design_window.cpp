// frmFlumeDesign: an open drainage channel sized for the storm runoff of a
// small watershed, in three tabs: the channel's geometry and its Manning
// roughness (Cowan's method), the peak runoff of the 2- and 10-year storms by
// the rational method from a sheet of land conditions, and a lined channel
// found by stepping its depth until Manning's equation gives the assumed
// velocity, with the tractive shear stress of FHWA HEC-15.  US customary
// units whatever the unit system; projects always go to the English project
// file.  Each tab's step has its own Calculate; results reach the third tab
// by copies of the boxes' texts.  The formulas are in flume_design_math.

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "calc/flume_design/flume_design_math.hpp"
#include "frame/calc_window.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "frame/report_builder.hpp"
#include "common/services.hpp"
#include "common/shared_routines_math.hpp"
#include "common/text_routines.hpp"
#include "common/window_registry.hpp"
#include "store/loader_registry.hpp"
#include "store/project_store.hpp"

namespace quarvel::flume_design {

namespace {

const QString kFormId = QStringLiteral("frmFlumeDesign");
const QString kOutOfRange = QStringLiteral("Input value(s) out of range !");
const QString kIncomplete = QStringLiteral("Please first complete calculation procedure. ");

QString indexed(const char* array, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i); }

std::optional<double> numberIn(const QString& text) { return parseNumber(text.toStdString()); }

QString shown(double v, const char* mask) { return QString::fromStdString(formatMask(v, mask)); }

// The fixed lists of the roughness estimate: an item and the value it writes
// (an empty value: the user types one from the range the item names).
struct Pick {
  const char* item;
  const char* value;
};

const std::vector<Pick> kMaterials = {{"Channels in earth", "0.02"},
                                      {"Channels in fine gravel", "0.024"},
                                      {"Channels cut into rock", "0.025"},
                                      {"Channels in coarse gravel", "0.028"}};
const std::vector<Pick> kIrregularity = {{"Smooth - The best obtainable for the materials", "0.000"},
                                         {"Minor - Well dredged channels; slightly eroded", "0.005"},
                                         {"Moderate - Fair to poorly dredged channels", "0.010"},
                                         {"Severe - Badly sloughed banks of natural channels", "0.020"}};
const std::vector<Pick> kVariations = {{"Changes in size or shape occuring gradually", "0.000"},
                                       {"Large or small sections alternating ocassionally", "0.005"},
                                       {"Large or small sections alternating frequently", ""}};
const QStringList kVegetation = {QStringLiteral("Low Effect - Select and enter value from 0.005 - 0.010"),
                                 QStringLiteral("Medium Effect - Select and enter value from 0.010 - 0.025"),
                                 QStringLiteral("High Effect - Select and enter value from 0.025 - 0.050"),
                                 QStringLiteral("Very high Effect - Select and enter value from 0.050 - 0.100")};
// The severe degree of obstruction after Cowan's table: 0.040 to 0.060.
const QStringList kObstructions = {QStringLiteral("Negligible"),
                                   QStringLiteral("Minor - Select and enter value from 0.010 - 0.015"),
                                   QStringLiteral("Appreciable - Select and enter value from 0.020 - 0.030"),
                                   QStringLiteral("Severe - Select and enter value from 0.040 - 0.060")};
const std::vector<Pick> kLinings = {{"Asphaltic concrete, machine placed", "0.014"},
                                    {"Asphalt, exposed prefabricated", "0.015"},
                                    {"Concrete", "0.015"},
                                    {"Metal, corrugated", "0.024"},
                                    {"Plastic", "0.013"},
                                    {"Shotcrete", "0.017"},
                                    {"Gabion", "0.030"},
                                    {"Earth", "0.020"},
                                    {"Erosion Control Blankets", "0.30"}};

QStringList itemsOf(const std::vector<Pick>& picks) {
  QStringList items;
  for (const Pick& p : picks) items << QString::fromUtf8(p.item);
  return items;
}

// Typical runoff coefficients of the rational formula by land use.
struct ReferenceRow {
  int row;
  const char* conditions;
  const char* c;
};
const ReferenceRow kReference[] = {
    {1, "BUSINESS:", ""},
    {2, "Downtown areas", "0.70 - 0.95"},
    {3, "Neighborhood areas", "0.50 - 0.70"},
    {5, "RESIDENTIAL:", ""},
    {6, "Single-family areas", "0.30 - 0.50"},
    {7, "Multi units, detached", "0.40 - 0.60"},
    {8, "Multi units, attached", "0.60 - 0.75"},
    {9, "Suburban", "0.25 - 0.40"},
    {11, "INDUSTRIAL:", ""},
    {12, "Light areas", "0.50 - 0.80"},
    {13, "Heavy areas", "0.60 - 0.90"},
    {15, "Park, cemeteries", "0.10 - 0.25"},
    {17, "Playgrounds", "0.20 - 0.35"},
    {19, "Railroads yard areas", "0.20 - 0.40"},
    {21, "Unimproved Areas", "0.10 - 0.30"},
    {23, "STREETS:", ""},
    {24, "Asphalt", "0.70 - 0.95"},
    {25, "Concrete", "0.80 -0.95"},
    {26, "Brick", "0.70 - 0.85"},
    {28, "Drives and walks", "0.75 - 0.85"},
    {30, "Roofs", "0.75 - 0.85"},
    {32, "LAWNS:", ""},
    {33, "Sandy soil, flat, 2%", "0.05 - 0.10"},
    {34, "Sandy soil, ave.,  2 - 7%", "0.10 - 0.15"},
    {35, "Sandy soil, steep, 7%", "0.15 - 0.20"},
    {36, "Heavy soil, flat, 2%", "0.13 - 0.17"},
    {37, "Heavy soil, ave., 2 - 7%", "0.18 - 0.22"},
    {38, "Heavy soil, steep, 7%", "0.25 - 0.35"},
    {40, "AGRICULTURAL LAND:", ""},
    {41, "Bare packed soil:", ""},
    {42, "Smooth", "0.30 - 0.60"},
    {43, "Rough", "0.20 - 0.50"},
    {44, "Cultivated rows:", ""},
    {45, "Heavy soil no crop", "0.30 - 0.60"},
    {46, "Heavy soil with crop", "0.20 - 0.50"},
    {47, "Sandy soil no crop", "0.20 - 0.40"},
    {48, "Sandy soil with crop", "0.10 - 0.25"},
    {49, "Pasture:", ""},
    {50, "Heavy soil", "0.15 - 0.45"},
    {51, "Sandy soil", "0.05 - 0.25"},
    {52, "Woodlands", ""},
};

constexpr int kAreaRows = 10;  // sheet rows 1 to 10 are the sub-areas
constexpr int kSheetRows = 13;  // rows 11 to 13 hold the sums

// The cross-section of the channel: a trapezoid cut into the ground and
// filled with water to below its top, with the dimension lines of the
// bottom width and of the depth of flow.
QPixmap channelDrawing() {
  QPixmap p(300, 110);
  p.fill(Qt::white);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const QPointF topLeft(20, 15), bottomLeft(95, 80), bottomRight(185, 80), topRight(280, 15);
  g.fillRect(QRectF(0, 15, 300, 95), QColor(205, 170, 125));
  QPainterPath cut;
  cut.moveTo(topLeft);
  cut.lineTo(bottomLeft);
  cut.lineTo(bottomRight);
  cut.lineTo(topRight);
  cut.closeSubpath();
  g.fillPath(cut, Qt::white);
  const double water = 30;  // the water surface, below the top of the cut
  QPainterPath flow;
  flow.moveTo(topLeft.x() + (bottomLeft.x() - topLeft.x()) * (water - 15) / 65, water);
  flow.lineTo(bottomLeft);
  flow.lineTo(bottomRight);
  flow.lineTo(topRight.x() - (topRight.x() - bottomRight.x()) * (water - 15) / 65, water);
  flow.closeSubpath();
  g.fillPath(flow, QColor(120, 170, 230));
  g.setPen(QPen(Qt::black, 1.5));
  g.drawPolyline(QPolygonF({topLeft, bottomLeft, bottomRight, topRight}));
  // The water-surface marker.
  g.drawLine(QPointF(135, water - 8), QPointF(145, water - 8));
  g.drawPolygon(QPolygonF({QPointF(136, water - 8), QPointF(144, water - 8), QPointF(140, water - 1)}));
  g.setPen(QPen(Qt::black, 1));
  // Bottom width, under the bottom; depth, at the right from the surface down.
  g.drawLine(QPointF(95, 92), QPointF(185, 92));
  g.drawLine(QPointF(95, 86), QPointF(95, 98));
  g.drawLine(QPointF(185, 86), QPointF(185, 98));
  g.drawLine(QPointF(292, water), QPointF(292, 80));
  g.drawLine(QPointF(286, water), QPointF(298, water));
  g.drawLine(QPointF(286, 80), QPointF(298, 80));
  return p;
}

class FrmFlumeDesign : public QWidget {
 public:
  FrmFlumeDesign() {
    setObjectName(kFormId);
    setWindowTitle(QStringLiteral("Flume Design"));
    build();
    load();
  }

  void restore(const QSqlRecord& row);

 private:
  // What Save writes and the loader reads back, in table order.
  enum class Kind { Text, Number, ListIndex, Option };
  struct Field {
    QString column;
    Kind kind;
    QWidget* control;     // a box, list, label, the notes, Option1, or the sheet
    int row = 0;  // a sheet cell: its row and column from 1
    int col = 0;
    const char* loadMask = "";
  };

  // --- building -----------------------------------------------------------
  QLineEdit* makeBox(QWidget* parent, const QString& name, bool grey = false) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMinimumWidth(90);
    if (grey) {
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
      QPalette p = e->palette();
      p.setColor(QPalette::Base, p.color(QPalette::Button));
      e->setPalette(p);
    }
    return e;
  }
  QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption = {}) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
  }
  QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption) {
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(QLatin1String(name));
    return f;
  }
  QComboBox* makeList(QWidget* parent, const char* name, bool editable = false) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(editable);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(30);
    return c;
  }
  QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
  }
  // A list with its value box in a frame of its own.
  QComboBox* listFrame(QVBoxLayout* into, QWidget* parent, const char* frame, const QString& caption,
                       const char* list, QLineEdit* value, bool editable = false) {
    QGroupBox* f = makeFrame(parent, frame, caption);
    auto* h = new QHBoxLayout(f);
    QComboBox* c = makeList(f, list, editable);
    value->setParent(f);
    value->setMaximumWidth(90);
    h->addWidget(c, 1);
    h->addWidget(value);
    into->addWidget(f);
    return c;
  }

  void build() {
    auto* top = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->setUsesScrollButtons(false);
    tabs_->setElideMode(Qt::ElideNone);
    top->addWidget(tabs_);
    for (int i = 0; i < 3; ++i) {
      auto* page = new QWidget;
      page->setObjectName(indexed("SSTab1", i));
      pages_[static_cast<std::size_t>(i)] = page;
    }
    tabs_->addTab(pages_[0], QStringLiteral("1. Estimation of Roughness Coefficient - n        "));
    tabs_->addTab(pages_[1], QStringLiteral("2. Rational Method for Runoff Calculation "));
    tabs_->addTab(pages_[2], QStringLiteral("3. Channel, Stabilization Design and Stream Crossing Design  "));
    buildTab0();
    buildTab1();
    buildTab2();
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) { tabClicked(tab); });
  }

  void buildTab0() {
    QWidget* page = pages_[0];
    auto* columns = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    // The project block: name, location with the date beside it, notes.
    auto* project = new QGridLayout;
    for (int i = 0; i < 4; ++i) text5_[static_cast<std::size_t>(i)] = makeBox(page, indexed("Text5", i));
    project->addWidget(makeLabel(page, indexed("Label5", 2)), 0, 0);
    project->addWidget(text5_[1], 0, 1, 1, 2);
    project->addWidget(makeLabel(page, indexed("Label5", 3)), 1, 0);
    project->addWidget(text5_[2], 1, 1);
    project->addWidget(text5_[3], 1, 2);
    project->addWidget(makeLabel(page, indexed("Label5", 4)), 2, 0);
    notes_ = new QTextEdit(page);
    notes_->setObjectName(QStringLiteral("RichTextBox1"));
    notes_->setAcceptRichText(false);
    notes_->setFixedHeight(50);
    project->addWidget(notes_, 2, 1, 1, 2);
    left->addLayout(project);

    // Channel geometry.
    QGroupBox* frame1 = makeFrame(page, "Frame1", QStringLiteral("Channel Geometry && Calculations:"));
    auto* g1 = new QGridLayout(frame1);
    auto* image = new QLabel(frame1);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(channelDrawing());
    label17_ = makeLabel(frame1, QStringLiteral("Label17"));
    label17_->setAlignment(Qt::AlignHCenter);
    label18_ = makeLabel(frame1, QStringLiteral("Label18"));
    g1->addWidget(image, 0, 0, 1, 2, Qt::AlignHCenter);
    g1->addWidget(label18_, 0, 2, Qt::AlignVCenter);
    g1->addWidget(label17_, 1, 0, 1, 2);
    QGroupBox* results = makeFrame(frame1, "Frame3(0)", QString());
    auto* gr = new QGridLayout(results);
    for (int i = 0; i < 6; ++i) {
      QWidget* parent = i < 4 ? static_cast<QWidget*>(frame1) : results;
      label3_[static_cast<std::size_t>(i)] = makeLabel(parent, indexed("Label3", i));
      text1_[static_cast<std::size_t>(i)] = makeBox(parent, indexed("Text1", i));
      if (i < 4) {
        g1->addWidget(label3_[static_cast<std::size_t>(i)], 2 + i, 0);
        g1->addWidget(text1_[static_cast<std::size_t>(i)], 2 + i, 1);
      } else {
        gr->addWidget(label3_[static_cast<std::size_t>(i)], i - 4, 0);
        gr->addWidget(text1_[static_cast<std::size_t>(i)], i - 4, 1);
      }
      connect(text1_[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this, [this] { dimensionsChanged(); });
    }
    g1->addWidget(results, 6, 0, 1, 2);
    QPushButton* command2 = makeButton(frame1, "Command2", QStringLiteral("Calculate"));
    g1->addWidget(command2, 7, 1);
    connect(command2, &QPushButton::clicked, this, [this] { calculateGeometry(); });
    left->addWidget(frame1);
    left->addStretch();

    // Manning's n.
    QGroupBox* frame2 =
        makeFrame(page, "Frame2", QStringLiteral("Estimation of Manning's n Value - Roughness Coefficient: "));
    auto* v2 = new QVBoxLayout(frame2);
    text2_ = makeBox(frame2, QStringLiteral("Text2"));
    text3_ = makeBox(frame2, QStringLiteral("Text3"));
    text4_ = makeBox(frame2, QStringLiteral("Text4"));
    text6_ = makeBox(frame2, QStringLiteral("Text6"));
    combo1_ = listFrame(v2, frame2, "Frame4",
                        QStringLiteral("Basic Value of Roughness Coefficient for Channel Materials -   n "), "Combo1",
                        text2_);
    combo2_ = listFrame(v2, frame2, "Frame5", QStringLiteral("Modifier  Due to Surface Irregularity of Channel:"),
                        "Combo2", text3_);
    combo3_ = listFrame(v2, frame2, "Frame6",
                        QStringLiteral("Modifier  Due to Variations of Channel Cross Section:"), "Combo3", text4_);
    combo5_ = listFrame(v2, frame2, "Frame8", QStringLiteral("Modifier  Due to Obstructions in the Channel:"),
                        "Combo5", text5_[0]);
    combo4_ = listFrame(v2, frame2, "Frame7", QStringLiteral("Modifier  Due to Vegetation in the Channel:"),
                        "Combo4", text6_, true);
    auto* gn = new QGridLayout;
    text7_ = makeBox(frame2, QStringLiteral("Text7"), true);
    gn->addWidget(makeLabel(frame2, indexed("Label4", 0), QStringLiteral("Straight Channel Subtotal - ns")), 0, 0);
    gn->addWidget(text7_, 0, 1);
    v2->addLayout(gn);
    QGroupBox* frame9 =
        makeFrame(frame2, "Frame9",
                  QStringLiteral("Modifier for Roughness Coefficient Due to Meander of the Channel:"));
    auto* g9 = new QGridLayout(frame9);
    text8_ = makeBox(frame9, QStringLiteral("Text8"));
    text9_ = makeBox(frame9, QStringLiteral("Text9"));
    g9->addWidget(makeLabel(frame9, indexed("Label5", 0), QStringLiteral("Straight Line Distance [ft.]")), 0, 0);
    g9->addWidget(text8_, 0, 1);
    g9->addWidget(makeLabel(frame9, QStringLiteral("Label6"), QStringLiteral("Meandering Distance [ft.]")), 1, 0);
    g9->addWidget(text9_, 1, 1);
    label7_ = makeLabel(frame9, QStringLiteral("Label7"));
    g9->addWidget(label7_, 2, 0, 1, 2);
    v2->addWidget(frame9);
    auto* gt = new QGridLayout;
    text10_ = makeBox(frame2, QStringLiteral("Text10"));
    gt->addWidget(makeLabel(frame2, QStringLiteral("Label8"), QStringLiteral("Total Roughness Coefficient - n")), 0, 0);
    gt->addWidget(text10_, 0, 1);
    QPushButton* command1 = makeButton(frame2, "Command1", QStringLiteral("Calculate"));
    gt->addWidget(command1, 0, 2);
    v2->addLayout(gt);
    right->addWidget(frame2);
    right->addStretch();

    connect(combo1_, &QComboBox::activated, this, [this] { pickValue(combo1_, kMaterials, text2_); });
    connect(combo2_, &QComboBox::activated, this, [this] { pickValue(combo2_, kIrregularity, text3_); });
    connect(combo3_, &QComboBox::activated, this, [this] { pickVariation(); });
    connect(combo4_, &QComboBox::activated, this, [this] { pickVegetation(); });
    connect(combo5_, &QComboBox::activated, this, [this] { pickObstruction(); });
    connect(command1, &QPushButton::clicked, this, [this] { calculateRoughness(); });
  }

  void buildTab1() {
    QWidget* page = pages_[1];
    auto* columns = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);

    auto* titles = new QHBoxLayout;
    titles->addWidget(makeLabel(page, indexed("Label3", 6), QStringLiteral(" Area ID")));
    titles->addWidget(makeLabel(page, indexed("Label1", 1), QStringLiteral("Land Conditions")), 3);
    titles->addWidget(makeLabel(page, indexed("Label2", 1), QStringLiteral("C - Runoff Coefficient ")), 2);
    titles->addWidget(makeLabel(page, indexed("Label4", 1), QStringLiteral("A - Area [acres]")), 2);
    titles->addWidget(makeLabel(page, indexed("Label5", 1), QStringLiteral("C*A")), 2);
    left->addLayout(titles);

    sheet_ = new QTableWidget(kSheetRows, 4, page);
    sheet_->setObjectName(QStringLiteral("F1Book1"));
    const int ch = sheet_->fontMetrics().averageCharWidth();
    const int widths[] = {31, 20, 18, 16};
    for (int c = 0; c < 4; ++c) sheet_->setColumnWidth(c, widths[c] * ch);
    for (int r = 0; r < kSheetRows; ++r)
      for (int c = 0; c < 4; ++c) {
        auto* item = new QTableWidgetItem;
        if (r >= kAreaRows && c == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        sheet_->setItem(r, c, item);
      }
    sheet_->setMinimumHeight(sheet_->verticalHeader()->defaultSectionSize() * (kSheetRows + 1) + 4);
    sheet_->setMinimumWidth((31 + 20 + 18 + 16) * ch + sheet_->verticalHeader()->sizeHint().width() + 8);
    sheet_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    left->addWidget(sheet_);
    connect(sheet_, &QTableWidget::itemChanged, this, [this] {
      if (!sheetByCode_) RecalcLandConditions();
    });

    auto* totals = new QHBoxLayout;
    totals->addWidget(makeLabel(page, QStringLiteral("Label9"), QStringLiteral("Totals:")), 3);
    totals->addStretch(2);
    txt2_ = makeBox(page, QStringLiteral("Txt2"), true);
    txt3_ = makeBox(page, QStringLiteral("Txt3"), true);
    totals->addWidget(txt2_, 2);
    totals->addWidget(txt3_, 2);
    left->addLayout(totals);

    auto* g = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
      label10_[static_cast<std::size_t>(i)] = makeLabel(page, indexed("Label10", i));
      text11_[static_cast<std::size_t>(i)] = makeBox(page, indexed("Text11", i), i == 0);
      g->addWidget(label10_[static_cast<std::size_t>(i)], i, 0);
      g->addWidget(text11_[static_cast<std::size_t>(i)], i, 1);
    }
    left->addLayout(g);
    QGroupBox* frame10 = makeFrame(page, "Frame10", QStringLiteral("Peak Runoff Q = CIA:"));
    auto* g10 = new QGridLayout(frame10);
    for (int i = 6; i < 8; ++i) {
      label10_[static_cast<std::size_t>(i)] = makeLabel(frame10, indexed("Label10", i));
      text11_[static_cast<std::size_t>(i)] = makeBox(frame10, indexed("Text11", i));
      g10->addWidget(label10_[static_cast<std::size_t>(i)], i - 6, 0);
      g10->addWidget(text11_[static_cast<std::size_t>(i)], i - 6, 1);
    }
    QPushButton* command3 = makeButton(frame10, "Command3", QStringLiteral("Calculate"));
    g10->addWidget(command3, 0, 2, 2, 1);
    left->addWidget(frame10);
    connect(command3, &QPushButton::clicked, this, [this] { calculateRunoff(); });

    QGroupBox* frame11 =
        makeFrame(page, "Frame11", QStringLiteral("Reference for C- Runoff Coefficient for Rational Formula:"));
    auto* v11 = new QVBoxLayout(frame11);
    reference_ = new QTableWidget(52, 2, frame11);
    reference_->setObjectName(QStringLiteral("F1Book2"));
    reference_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    reference_->setWordWrap(false);
    reference_->setColumnWidth(0, 26 * ch);
    reference_->setColumnWidth(1, 14 * ch);
    for (const ReferenceRow& r : kReference) {
      reference_->setItem(r.row - 1, 0, new QTableWidgetItem(QString::fromUtf8(r.conditions)));
      reference_->setItem(r.row - 1, 1, new QTableWidgetItem(QString::fromUtf8(r.c)));
    }
    v11->addWidget(reference_);
    right->addWidget(frame11);
  }

  void buildTab2() {
    QWidget* page = pages_[2];
    auto* columns = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    auto* buttons = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(buttons);

    QGroupBox* frame12 = makeFrame(page, "Frame12", QStringLiteral("Flow Conditions:"));
    auto* g12 = new QGridLayout(frame12);
    for (int i = 0; i < 5; ++i) {
      label14_[static_cast<std::size_t>(i)] = makeLabel(frame12, indexed("Label14", i));
      text12_[static_cast<std::size_t>(i)] = makeBox(frame12, indexed("Text12", i), i == 4);
      g12->addWidget(label14_[static_cast<std::size_t>(i)], i, 0);
      g12->addWidget(text12_[static_cast<std::size_t>(i)], i, 1);
    }
    QGroupBox* frame14 = makeFrame(frame12, "Frame14", QStringLiteral("Select the Storm Flow from Rational Method:"));
    auto* v14 = new QVBoxLayout(frame14);
    option1_ = new QRadioButton(QStringLiteral("10 Year Storm Flow"), frame14);
    option1_->setObjectName(QStringLiteral("Option1"));
    option2_ = new QRadioButton(QStringLiteral("2 Year Storm Flow"), frame14);
    option2_->setObjectName(QStringLiteral("Option2"));
    option1_->setChecked(true);
    v14->addWidget(option1_);
    v14->addWidget(option2_);
    g12->addWidget(frame14, 5, 0, 1, 2);
    label14_[5] = makeLabel(frame12, indexed("Label14", 5));
    text12_[5] = makeBox(frame12, indexed("Text12", 5), true);
    g12->addWidget(label14_[5], 6, 0);
    g12->addWidget(text12_[5], 6, 1);
    label14_[6] = makeLabel(frame12, indexed("Label14", 6));
    g12->addWidget(label14_[6], 7, 0, 1, 2);
    left->addWidget(frame12);
    connect(option1_, &QRadioButton::clicked, this, [this] { stormChosen(); });
    connect(option2_, &QRadioButton::clicked, this, [this] { stormChosen(); });

    QGroupBox* frame15 = makeFrame(page, "Frame15", QStringLiteral("Tractive Force - HEC 15 Method:"));
    auto* g15 = new QGridLayout(frame15);
    label21_ = makeLabel(frame15, QStringLiteral("Label21"), QStringLiteral("Design Depth of Flow [ft.]"));
    label22_ = makeLabel(frame15, QStringLiteral("Label22"));
    text14_ = makeBox(frame15, QStringLiteral("Text14"));
    text15_ = makeBox(frame15, QStringLiteral("Text15"));
    g15->addWidget(label21_, 0, 0);
    g15->addWidget(text14_, 0, 1);
    g15->addWidget(label22_, 1, 0);
    g15->addWidget(text15_, 1, 1);
    left->addWidget(frame15);
    left->addStretch();
    connect(text14_, &QLineEdit::textChanged, this, [this] { depthChanged(); });

    QGroupBox* frame13 =
        makeFrame(page, "Frame13", QStringLiteral("Iterative Procedure for Channel Lining Design Velocity:"));
    auto* g13 = new QGridLayout(frame13);
    const std::array<bool, 11> grey = {false, true, false, false, false, false, true, true, true, true, false};
    for (int i = 0; i <= 10; ++i) {
      label16_[static_cast<std::size_t>(i)] = makeLabel(frame13, indexed("Label16", i));
      text13_[static_cast<std::size_t>(i)] =
          makeBox(frame13, indexed("Text13", i), grey[static_cast<std::size_t>(i)]);
      g13->addWidget(label16_[static_cast<std::size_t>(i)], i, 0);
      if (i == 10) {
        combo6_ = makeList(frame13, "Combo6");
        combo6_->setMinimumContentsLength(22);
        g13->addWidget(combo6_, 11, 0);
        g13->addWidget(text13_[10], 11, 1);
      } else {
        g13->addWidget(text13_[static_cast<std::size_t>(i)], i, 1);
      }
    }
    middle->addWidget(frame13);
    connect(combo6_, &QComboBox::activated, this, [this] { pickValue(combo6_, kLinings, text13_[10]); });

    QGroupBox* frame16 = makeFrame(page, "Frame16", QStringLiteral("Results:"));
    auto* g16 = new QGridLayout(frame16);
    for (int i = 11; i <= 12; ++i) {
      label16_[static_cast<std::size_t>(i)] = makeLabel(frame16, indexed("Label16", i));
      text13_[static_cast<std::size_t>(i)] = makeBox(frame16, indexed("Text13", i));
      g16->addWidget(label16_[static_cast<std::size_t>(i)], i - 11, 0);
      g16->addWidget(text13_[static_cast<std::size_t>(i)], i - 11, 1);
    }
    label16_[11]->setText(QStringLiteral("Design Velocity from Manning's Equation [ft./sec]"));
    middle->addWidget(frame16);
    middle->addStretch();

    QPushButton* command4 = makeButton(page, "Command4", QStringLiteral("Calculate"));
    QPushButton* report = makeButton(page, "cmdReport", QStringLiteral("Report"));
    QPushButton* command5 = makeButton(page, "Command5", QStringLiteral("Save"));
    buttons->addWidget(command4);
    buttons->addWidget(report);
    buttons->addWidget(command5);
    buttons->addStretch();
    connect(command4, &QPushButton::clicked, this, [this] { designChannelLining(); });
    connect(report, &QPushButton::clicked, this, [this] { cmdReport_Click(); });
    connect(command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  }

  // --- the load step --------------------------------------------------------
  void load() {
    setWindowTitle(windowTitle() + QStringLiteral(" (Revision: 10.0.0)"));
    findChild<QLabel*>(indexed("Label5", 2))->setText(QStringLiteral("Project:"));
    findChild<QLabel*>(indexed("Label5", 3))->setText(QStringLiteral("Location:"));
    findChild<QLabel*>(indexed("Label5", 4))->setText(QStringLiteral("Notes:"));
    for (int i = 1; i <= 3; ++i) text5_[static_cast<std::size_t>(i)]->clear();
    notes_->clear();
    if (SelectedProject.isEmpty()) text5_[3]->setText(todayText());
    for (QLineEdit* e : text1_) e->clear();
    dimensionsChanged();
    const char* geometry[] = {"Bottom Width [ft.]", "South - Left Side Slope [ft.-rise/ft.-run]",
                              "North - Right Side Slope [ft.-rise/ft.-run]", "Full Channel Depth of Flow [ft.]",
                              "Area [ft\u00b2]", "Wetted Perimeter [ft.]"};
    for (std::size_t i = 0; i < 6; ++i) label3_[i]->setText(QString::fromUtf8(geometry[i]));
    fill(combo1_, itemsOf(kMaterials));
    text2_->setText(QStringLiteral("0.02"));
    fill(combo2_, itemsOf(kIrregularity));
    text3_->setText(QStringLiteral("0.000"));
    fill(combo3_, itemsOf(kVariations));
    text4_->setText(QStringLiteral("0.000"));
    fill(combo4_, kVegetation);
    combo4_->lineEdit()->setCursorPosition(0);
    text6_->setText(QStringLiteral("0.000"));
    fill(combo5_, kObstructions);
    text5_[0]->setText(QStringLiteral("0.000"));
    for (QLineEdit* e : {text7_, text8_, text9_, text10_, txt2_, txt3_}) e->clear();
    label7_->clear();
    sheet_->setHorizontalHeaderLabels({QStringLiteral("Conditions"), QStringLiteral("C-Runoff Coefficient"),
                                       QStringLiteral("A-Area [acres]"), QStringLiteral("C*A")});
    sheetByCode_ = true;
    for (int r = 1; r <= kAreaRows; ++r)
      for (int c = 2; c <= 4; ++c) setCell(r, c, QStringLiteral("0.00"));
    sheetByCode_ = false;
    const char* runoff[] = {"Composite Runoff Coefficient for the Watershed", "Maximum Length of Travel [ft.]",
                            "Height of Most Remote Point in Watershed [ft.]", "Time of Concentration Tc [minutes]",
                            "Rainfall Intensity - 2 Year [in./hr]", "Rainfall Intensity - 10 Year [in./hr]",
                            "Peak Runoff - 2 Year [ft\u00b3/sec]", "Peak Runoff - 10 Year [ft\u00b3/sec]"};
    for (std::size_t i = 0; i < 8; ++i) label10_[i]->setText(QString::fromUtf8(runoff[i]));
    for (QLineEdit* e : text11_) e->clear();
    reference_->setHorizontalHeaderLabels({QStringLiteral("Land Conditions"), QStringLiteral("C")});
    const char* flow[] = {"Flow Area [ft\u00b2]", "Wetted Perimeter [ft.]", "Channel Slope [ft/ft]",
                          "Manning's Roughness Coefficient", "Full Bank Flow [ft\u00b3/sec]",
                          "10 Year Storm Flow [ft\u00b3/sec]"};
    for (std::size_t i = 0; i < 6; ++i) label14_[i]->setText(QString::fromUtf8(flow[i]));
    for (QLineEdit* e : text12_) e->clear();
    const char* lining[] = {"Assumed Velocity [ft./sec]",
                            "Flow Area Based on Continuity Equation [ft\u00b2]",
                            "Bottom Width - Proposed [ft.]",
                            "South (Left) Side Slope - Proposed [ft.-rise/ft.-run]",
                            "North (Right) Side Slope - Proposed [ft.-rise/ft.-run]",
                            "Depth of Flow [ft.]",
                            "Area Based on Calculated Depth of Flow [ft\u00b2]",
                            "Wetted Perimeter [ft.]",
                            "Hydraulic Radius [ft.]",
                            "Channel Slope [ft./ft.]",
                            "Select Manning's Coefficient n for Proposed Lining",
                            "",
                            "Required Area for Flume Pipe [ft\u00b2]"};
    for (std::size_t i = 0; i < 13; ++i)
      if (i != 11) label16_[i]->setText(QString::fromUtf8(lining[i]));
    fill(combo6_, itemsOf(kLinings));
    for (QLineEdit* e : text13_) e->clear();
    label14_[6]->clear();
    label22_->setText(QString::fromUtf8("Tractive Shear Stress [lb/ft\u00b2]"));
    setFocusProxy(text1_[0]);
  }

  // A list filled from code shows its first item; no pick handler runs.
  static void fill(QComboBox* c, const QStringList& items) {
    c->clear();
    c->addItems(items);
    c->setCurrentIndex(0);
  }

  // --- small helpers --------------------------------------------------------
  // The numeric test of the steps: the first box that is not a number is
  // emptied and focused with a beep, and the step stops.
  bool read(std::initializer_list<QLineEdit*> boxes, double* values) {
    for (QLineEdit* box : boxes) {
      const std::optional<double> v = numberIn(box->text());
      if (!v) {
        refuse(box);
        return false;
      }
      *values++ = *v;
    }
    return true;
  }
  static void refuse(QLineEdit* box) {
    beep();
    box->clear();
    box->setFocus();
  }
  static void outOfRange(std::initializer_list<QLineEdit*> results) {
    for (QLineEdit* e : results) e->clear();
    showMessage(kAppTitle, kOutOfRange, Icon::Critical);
  }

  QString cell(int row, int column) const {
    const QTableWidgetItem* item = sheet_->item(row - 1, column - 1);
    return item ? item->text() : QString();
  }
  void setCell(int row, int column, const QString& text) {
    if (QTableWidgetItem* item = sheet_->item(row - 1, column - 1)) item->setText(text);
  }

  void showTabOf(QWidget* w) {
    for (int i = 0; i < 3; ++i)
      if (pages_[static_cast<std::size_t>(i)]->isAncestorOf(w)) tabs_->setCurrentIndex(i);
  }

  // --- handlers of this window -----------------------------------------------
  void tabClicked(int tab) {
    if (tab == 0) text1_[0]->setFocus();
    if (tab == 1) sheet_->setFocus();
    if (tab == 2) text12_[0]->setFocus();
  }

  void dimensionsChanged() {
    label17_->setText(text1_[0]->text() + QStringLiteral(" ft."));
    label18_->setText(text1_[3]->text() + QStringLiteral(" ft."));
  }

  void stormChosen() {
    const bool tenYear = option1_->isChecked();
    label14_[5]->setText(
        QString::fromUtf8(tenYear ? "10 Year Storm Flow [ft\u00b3/sec]" : "2 Year Storm Flow [ft\u00b3/sec]"));
    text12_[5]->setText(text11_[tenYear ? 7 : 6]->text());
  }

  // --- channel geometry --------------------------------------------------------
  void calculateGeometry() {
    double v[4];
    if (!read({text1_[0], text1_[1], text1_[2], text1_[3]}, v)) return;
    // A side slope of 0 (a flat side) has no section.
    for (int i = 1; i <= 2; ++i)
      if (v[i] == 0) return refuse(text1_[static_cast<std::size_t>(i)]);
    try {
      const ChannelSection s = trapezoidSection(v[0], v[1], v[2], v[3]);
      text1_[4]->setText(shown(s.area_ft2, "###,###.#"));
      text1_[5]->setText(shown(s.perimeter_ft, "###,###.#"));
    } catch (const DomainError&) {
      return outOfRange({text1_[4], text1_[5]});
    }
    text12_[0]->setText(text1_[4]->text());
    text12_[1]->setText(text1_[5]->text());
  }

  // --- Manning's n -----------------------------------------------------------
  void pickValue(QComboBox* list, const std::vector<Pick>& picks, QLineEdit* value) {
    for (const Pick& p : picks)
      if (list->currentText() == QString::fromUtf8(p.item)) value->setText(QString::fromUtf8(p.value));
  }

  void pickVariation() {
    if (combo3_->currentIndex() < 2) return pickValue(combo3_, kVariations, text4_);
    showMessage(kAppTitle,
                QStringLiteral("Enter the value between 0.010 - 0.015 in accordance with selected conditions."),
                Icon::Information);
    text4_->clear();
    text4_->setFocus();
    text4_->setToolTip(QStringLiteral("0.010 - 0.015"));
  }

  void pickVegetation() {
    text6_->clear();
    text6_->setFocus();
  }

  void pickObstruction() { text5_[0]->clear(); }

  void calculateRoughness() {
    double m[5];
    if (!read({text2_, text3_, text4_, text5_[0], text6_}, m)) return;
    double ns = 0;
    try {
      ns = straightChannelSubtotal(m[0], m[1], m[2], m[3], m[4]);
    } catch (const DomainError&) {
      label7_->clear();
      return outOfRange({text7_, text10_});
    }
    text7_->setText(shown(ns, "0.000"));
    double reach[2];
    if (!read({text8_, text9_}, reach)) return;
    // A straight length of 0 leaves the meander ratio undefined.
    if (reach[0] == 0) return refuse(text8_);
    Roughness r;
    try {
      r = meanderedRoughness(ns, reach[0], reach[1]);
    } catch (const DomainError&) {
      label7_->clear();
      return outOfRange({text10_});
    }
    const char* degree = r.degree == Meander::Minor ? " ; Degree of Meandering: Minor; Modifying Value = 0.000"
                         : r.degree == Meander::Appreciable
                             ? " ; Degree of Meandering: Appreciable; Modifying Value = 1.15ns"
                             : " ; Degree of Meandering: Severe; Modifying Value = 0.30ns";
    label7_->setText(QStringLiteral("Meander Ratio ") + shown(r.ratio, "0.000") + QLatin1String(degree));
    text10_->setText(shown(r.n, "0.000"));
    text12_[3]->setText(text10_->text());
  }

  // --- rational method ---------------------------------------------------------
  // The numeric value of a cell as a sum reads it: text counts as 0.
  double cellValue(int row, int column) const { return numberIn(cell(row, column)).value_or(0); }

  // The sum cells of the sheet, whose formulas are computed here.
  void writeSums() {
    static const char* const formulas[] = {"SUM(B1:B10)", "SUM(C1:C10)", "SUM(D1:D10)"};
    sheetByCode_ = true;
    for (int k = 0; k < 3; ++k) {
      double sum = 0;
      for (int r = 1; r <= kAreaRows; ++r) sum += cellValue(r, 2 + k);
      QTableWidgetItem* item = sheet_->item(kAreaRows + k, 0);
      item->setData(Qt::UserRole, QString::fromLatin1(formulas[k]));
      item->setText(QString::fromStdString(formatGeneral(sum, 15)));
    }
    sheetByCode_ = false;
  }
  double sumCell(int k) const { return numberIn(sheet_->item(kAreaRows + k, 0)->text()).value_or(0); }

  // After every change of a cell: the products C x A and the totals.
  void RecalcLandConditions() {
    auto pointAt = [this](int r, int c, const QString& message) {
      showMessage(kAppTitle, message, Icon::Critical);
      sheet_->setFocus();
      sheet_->setCurrentCell(r - 1, c - 1);
      sheet_->scrollToItem(sheet_->item(r - 1, c - 1));
    };
    for (int r = 1; r <= kAreaRows; ++r)
      for (int c = 2; c <= 3; ++c)
        if (!numberIn(cell(r, c))) return pointAt(r, c, QStringLiteral("Invalid entry values. - Must be numeric!"));
    // The products are single precision: an entry or a product beyond its
    // range has no value.
    std::array<float, kAreaRows> products{};
    for (int r = 1; r <= kAreaRows; ++r) {
      const double c = *numberIn(cell(r, 2));
      const double a = *numberIn(cell(r, 3));
      constexpr double single = std::numeric_limits<float>::max();
      const float product = std::fabs(c) > single || std::fabs(a) > single
                                ? std::numeric_limits<float>::infinity()
                                : runoffProduct(static_cast<float>(c), static_cast<float>(a));
      if (!std::isfinite(product)) return pointAt(r, 2, kOutOfRange);
      products[static_cast<std::size_t>(r - 1)] = product;
    }
    sheetByCode_ = true;
    for (int r = 1; r <= kAreaRows; ++r)
      setCell(r, 4, QString::fromStdString(formatGeneral(products[static_cast<std::size_t>(r - 1)], 7)));
    sheetByCode_ = false;
    writeSums();
    txt2_->setText(QString::fromStdString(formatGeneral(sumCell(1), 15)));
    txt3_->setText(QString::fromStdString(formatGeneral(sumCell(2), 15)));
  }

  void calculateRunoff() {
    auto missing = [](const QLineEdit* e) { return e->text().isEmpty() || e->text() == QLatin1String("0"); };
    if (missing(txt2_) || missing(txt3_)) {
      beep();
      showMessage(kAppTitle,
                  missing(txt2_)
                      ? QStringLiteral("Data for Area are missing! Enter the data to proceed with calculation!")
                      : QStringLiteral(
                            "Data for Runoff Coefficient are missing! Enter the data to proceed with calculation!"),
                  Icon::Exclamation);
      sheet_->setFocus();
      return;
    }
    double in[5];
    if (!read({text11_[1], text11_[2], text11_[3], text11_[4], text11_[5]}, in)) return;
    double totals[2];
    if (!read({txt2_, txt3_}, totals)) return;
    try {
      const PeakRunoff q = rationalRunoff(totals[0], totals[1], in[3], in[4]);
      text11_[0]->setText(shown(q.c, "##0.###"));
      text11_[6]->setText(shown(q.q2_ft3_s, "#,##0.#"));
      text11_[7]->setText(shown(q.q10_ft3_s, "#,##0.#"));
    } catch (const DomainError&) {
      return outOfRange({text11_[0], text11_[6], text11_[7]});
    }
    text12_[5]->setText(text11_[option1_->isChecked() ? 7 : 6]->text());
  }

  // --- lining design ------------------------------------------------------------
  void designChannelLining() {
    label14_[6]->clear();
    double flow[4];  // A, P, S, n
    if (!read({text12_[0], text12_[1], text12_[2], text12_[3]}, flow)) return;
    double fullBank = 0;
    try {
      fullBank = fullBankFlow(flow[0], flow[1], flow[2], flow[3]);
    } catch (const DomainError&) {
      return outOfRange({text12_[4]});
    }
    text12_[4]->setText(shown(fullBank, "#,##0.##"));
    const bool tenYear = option1_->isChecked();
    text12_[5]->setText(text11_[tenYear ? 7 : 6]->text());
    const std::optional<double> storm = numberIn(text12_[5]->text());
    if (!storm) {
      beep();
      showMessage(kAppTitle,
                  QStringLiteral("To proceed Storm Flows must be determined!") + QChar(13) +
                      QStringLiteral("Select Tab 2. - Rational Method to determine Storm Flows."),
                  Icon::Exclamation);
      return;
    }
    double q = 0;
    if (designBasis(fullBank, *storm) == DesignBasis::StormFlow) {
      q = *storm;
      label14_[6]->setText(tenYear ? QStringLiteral("Channel Lining Design Will Be Based on 10 Year Flow.")
                                   : QStringLiteral("Channel Lining Design Will Be Based on 2 Year Flow."));
    } else {
      q = fullBank;
      label14_[6]->setText(QStringLiteral("Channel Lining Design Will Be Based Full Bank Flow."));
    }
    double in[6];  // Va, b, zL, zR, y, nL
    if (!read({text13_[0], text13_[2], text13_[3], text13_[4], text13_[5], text13_[10]}, in)) return;
    try {
      text13_[1]->setText(shown(continuityArea(q, in[0]), "#,##0.##"));
      const LiningDesign d = designLining(q, in[0], in[1], in[2], in[3], in[4], in[5], flow[2]);
      text13_[5]->setText(shown(d.depth_ft, "#,##0.##"));
      text13_[6]->setText(shown(d.area_ft2, "#,##0.##"));
      text13_[7]->setText(shown(d.perimeter_ft, "#,##0.##"));
      text13_[8]->setText(shown(d.radius_ft, "#,##0.##"));
      text13_[9]->setText(shown(flow[2], "#,##0.##"));
      text13_[11]->setText(shown(d.velocity_ft_s, "#,##0.##"));
      text13_[12]->setText(shown(d.pipeArea_ft2, "#,##0.##"));
    } catch (const DomainError&) {
      // No velocity, or no depth within the search's bound, meets the
      // assumed velocity: the lining results are emptied.
      outOfRange({text13_[1], text13_[6], text13_[7], text13_[8], text13_[9], text13_[11], text13_[12]});
    }
  }

  void depthChanged() {
    text15_->clear();
    if (!numberIn(text12_[2]->text())) {
      beep();
      text12_[2]->clear();
      showMessage(kAppTitle, QStringLiteral("Data for Channel Slope is missing!"), Icon::Exclamation);
      text12_[2]->setFocus();
      return;
    }
    const double slope = *numberIn(text12_[2]->text());
    const std::optional<double> depth = numberIn(text14_->text());
    if (!depth) return refuse(text14_);
    try {
      text15_->setText(shown(tractiveShearStress(*depth, slope), "#,###.##"));
    } catch (const DomainError&) {
      outOfRange({text15_});
    }
  }

  // --- record, loader and report ---------------------------------------------
  std::vector<Field> fields() {
    std::vector<Field> f;
    auto text = [&f](const char* column, QWidget* c) { f.push_back({QLatin1String(column), Kind::Text, c}); };
    auto number = [&f](const char* column, QWidget* c, const char* mask) {
      f.push_back({QLatin1String(column), Kind::Number, c, 0, 0, mask});
    };
    auto list = [&f](const char* column, QWidget* c) { f.push_back({QLatin1String(column), Kind::ListIndex, c}); };
    text("project_location", text5_[2]);
    text("project_date", text5_[3]);
    text("project_notes", notes_);
    number("bottom_width", text1_[0], "#,##0.0");
    number("south_slope", text1_[1], "#,##0.0");
    number("north_slope", text1_[2], "0.0");
    number("channel_depth", text1_[3], "#,##0.0");
    number("Area", text1_[4], "#,##0.0");
    number("wetted_perimeter", text1_[5], "#,##0.0");
    list("cbo1_index", combo1_);
    number("basic_roughness_coefficient", text2_, "#,##0.000");
    list("cbo2_index", combo2_);
    number("modifier_irregularity", text3_, "#,##0.000");
    list("cbo3_index", combo3_);
    number("modifier_variations", text4_, "#,##0.000");
    list("cbo5_index", combo5_);
    number("modifier_obstructions", text5_[0], "#,##0.000");
    list("cbo4_index", combo4_);
    number("modifier_vegetation", text6_, "#,##0.000");
    number("straight_channel_subtotal", text7_, "#,##0.000");
    number("straight_line_distance", text8_, "#,##0.0");
    number("meandering_distance", text9_, "#,##0.0");
    text("meander_ratio", label7_);
    number("total_roughness_coefficient", text10_, "#,##0.000");
    static const char* const sheetColumns[] = {"land_conditions_%1", "c_%1", "a_%1", "ca_%1"};
    for (int r = 1; r <= kAreaRows; ++r)
      for (int c = (r == kAreaRows ? 2 : 1); c <= 4; ++c)
        f.push_back({QString::fromLatin1(sheetColumns[c - 1]).arg(r), c == 1 ? Kind::Text : Kind::Number, sheet_, r,
                     c, "#,##0.00"});
    number("totals_1", txt2_, "#,##0.00");
    number("totals_2", txt3_, "#,##0.00");
    const char* const runoff[] = {"composite_runoff_coefficient", "max_length_of_travel", "height_of_remote_point",
                                  "time_of_concentration",        "rainfall_2",           "rainfall_10",
                                  "peak_runoff_2",                "peak_runoff_10"};
    for (std::size_t i = 0; i < 8; ++i) number(runoff[i], text11_[i], "#,##0.00");
    number("flow_area", text12_[0], "#,##0.0");
    number("wetted_perimeter_2", text12_[1], "#,##0.0");
    number("channel_slope", text12_[2], "#,##0.0");
    number("mannings_coefficient", text12_[3], "#,##0.000");
    number("full_bank_flow", text12_[4], "#,##0.0");
    f.push_back({QStringLiteral("option_storm"), Kind::Option, option1_});
    number("storm_flow", text12_[5], "#,##0.00");
    number("design_depth_of_flow", text14_, "#,##0.0");
    number("tractive_shear_stress", text15_, "#,##0.0");
    const char* const lining[] = {"assumed_velocity",   "flow_area_equation",       "bottom_width_proposed",
                                  "left_side_slope",    "right_side_slope",         "depth_of_flow",
                                  "calculated_depth_of_flow", "wetted_perimeter_3", "hydraulic_radius",
                                  "channel_slope_2",    "n_coefficient"};
    for (std::size_t i = 0; i <= 10; ++i) number(lining[i], text13_[i], "#,##0.0");
    list("cbo6_index", combo6_);
    number("design_velocity", text13_[11], "#,##0.0");
    number("flume_pipe_area", text13_[12], "#,##0.00");
    return f;
  }

  QString textOf(const Field& f) const {
    if (f.control == sheet_) return cell(f.row, f.col);
    if (auto* e = qobject_cast<QLineEdit*>(f.control)) return e->text();
    if (auto* l = qobject_cast<QLabel*>(f.control)) return l->text();
    if (auto* t = qobject_cast<QTextEdit*>(f.control)) return t->toPlainText();
    return {};
  }

  void setTextOf(const Field& f, const QString& text) {
    if (f.control == sheet_) {
      sheetByCode_ = true;
      setCell(f.row, f.col, text);
      sheetByCode_ = false;
    } else if (auto* e = qobject_cast<QLineEdit*>(f.control)) {
      e->setText(text);
    } else if (auto* l = qobject_cast<QLabel*>(f.control)) {
      l->setText(text);
    } else if (auto* t = qobject_cast<QTextEdit*>(f.control)) {
      t->setPlainText(text);
    }
  }

  // Points out a value Save cannot store as a number: its tab in front, the
  // box (or the sheet's cell) focused, with a beep.
  void pointOut(const Field& f) {
    beep();
    showTabOf(f.control);
    if (f.control == sheet_) sheet_->setCurrentCell(f.row - 1, f.col - 1);
    f.control->setFocus();
  }

  // Save: the required boxes of all three tabs, then one row of
  // flume_design and its index row in the English project file.
  void Command5_Click() {
    auto incomplete = [](const QString& text) {
      beep();
      showMessage(kAppTitle, text, Icon::Exclamation);
    };
    for (QLineEdit* e : {text5_[1], text5_[2]}) {
      if (e->text().isEmpty()) {
        incomplete(
            QStringLiteral("Please first complete project details. Project name and location are required.    "));
        tabs_->setCurrentIndex(0);
        e->setFocus();
        return;
      }
    }
    for (QLineEdit* e : text1_) {
      if (e->text().isEmpty()) {
        incomplete(kIncomplete);
        tabs_->setCurrentIndex(0);
        e->setFocus();
        return;
      }
    }
    if (text10_->text().isEmpty()) {
      incomplete(kIncomplete);
      tabs_->setCurrentIndex(0);
      return;
    }
    if (text11_[6]->text().isEmpty()) {
      incomplete(kIncomplete);
      tabs_->setCurrentIndex(1);
      return;
    }
    if (text11_[7]->text().isEmpty() || text13_[11]->text().isEmpty() || text13_[12]->text().isEmpty())
      return incomplete(kIncomplete);

    QList<store::Column> columns;
    for (const Field& f : fields()) {
      switch (f.kind) {
        case Kind::Text: columns << store::Column{f.column, textOf(f)}; break;
        case Kind::Number: {
          const QString t = textOf(f);
          if (t.isEmpty()) {
            columns << store::Column{f.column, QVariant()};
            break;
          }
          const std::optional<double> v = numberIn(t);
          if (!v) return pointOut(f);
          columns << store::Column{f.column, *v};
          break;
        }
        case Kind::ListIndex:
          columns << store::Column{f.column, qobject_cast<QComboBox*>(f.control)->currentIndex()};
          break;
        case Kind::Option: columns << store::Column{f.column, option1_->isChecked() ? 1 : 0}; break;
      }
    }
    QString error;
    const store::SaveOutcome outcome = store::saveProject(
        kFormId, text5_[1]->text(), columns,
        [] {
          return showMessage(kAppTitle,
                             QStringLiteral("Project with same name already exists in the database. Would you like "
                                            "to save changes? "),
                             Icon::Question, Buttons::YesNo) == Answer::Yes;
        },
        &error);
    if (outcome == store::SaveOutcome::Failed)
      showMessage(kAppTitle, QStringLiteral("The project could not be saved: ") + error, Icon::Critical);
  }

  void cmdReport_Click() {
    ReportContent c;
    c.previewCaption = QStringLiteral("Rezizuzi Quarvel - ") + windowTitle();
    c.title = QStringLiteral("Flume Design - Rational Method");
    c.projectName = text5_[1]->text();
    c.location = text5_[2]->text();
    c.date = text5_[3]->text();
    c.notes = notes_->toPlainText();
    c.reference = QStringLiteral("Reference: FHWA-HEC 15");
    c.revisionLabel = QStringLiteral("Revision: 10.0.0");
    auto pair = [](const QString& label, const QLineEdit* e) { return ReportPair{label, e->text()}; };
    auto caption = [this](const char* frame) { return findChild<QGroupBox*>(QLatin1String(frame))->title(); };
    auto labelText = [this](const QString& name) { return findChild<QLabel*>(name)->text(); };

    ReportBlock geometry{QStringLiteral("CHANNEL GEOMETRY CALCULATION:"), {}};
    for (std::size_t i = 0; i < 6; ++i) geometry.pairs << pair(label3_[i]->text(), text1_[i]);
    ReportBlock roughness{QStringLiteral("ROUGHNESS COEFFICIENT CALCULATION:"), {}};
    roughness.pairs << pair(caption("Frame4"), text2_) << pair(caption("Frame5"), text3_)
                    << pair(caption("Frame6"), text4_) << pair(caption("Frame8"), text5_[0])
                    << pair(caption("Frame7"), text6_) << pair(labelText(indexed("Label4", 0)), text7_)
                    << pair(labelText(indexed("Label5", 0)), text8_)
                    << pair(labelText(QStringLiteral("Label6")), text9_)
                    << ReportPair{label7_->text(), {}, true} << pair(labelText(QStringLiteral("Label8")), text10_);
    ReportBlock runoff{QStringLiteral("RUNOFF CALCULATION:"), {}};
    for (std::size_t i = 0; i < 8; ++i) runoff.pairs << pair(label10_[i]->text(), text11_[i]);
    ReportBlock flow{QStringLiteral("FLOW CONDITIONS:"), {}};
    for (std::size_t i = 0; i < 5; ++i) flow.pairs << pair(label14_[i]->text(), text12_[i]);
    QString method;
    if (option1_->isChecked()) method = QStringLiteral("Method: ") + option1_->text();
    if (option2_->isChecked()) method = QStringLiteral("Method: ") + option2_->text();
    flow.pairs << ReportPair{method, {}, true} << pair(label14_[5]->text(), text12_[5])
               << ReportPair{label14_[6]->text(), {}, true};
    ReportBlock tractive{QStringLiteral("TRACTIVE FORCE - HEC 15 METHOD:"), {}};
    tractive.pairs << pair(label21_->text(), text14_) << pair(label22_->text(), text15_);
    ReportBlock design{QStringLiteral("DESIGN CALCULATION:"), {}};
    for (std::size_t i = 0; i <= 12; ++i)
      design.pairs << pair(i == 10 ? QStringLiteral("Manning's Coefficient for Proposed Lining") : label16_[i]->text(),
                           text13_[i]);
    c.blocks = {geometry, roughness, runoff, flow, tractive, design};
    showReport(c);
  }

  // The pick handler of a list, as the user's pick runs it.
  void runPick(QComboBox* c) {
    if (c == combo1_) pickValue(combo1_, kMaterials, text2_);
    if (c == combo2_) pickValue(combo2_, kIrregularity, text3_);
    if (c == combo3_) pickVariation();
    if (c == combo4_) pickVegetation();
    if (c == combo5_) pickObstruction();
    if (c == combo6_) pickValue(combo6_, kLinings, text13_[10]);
  }

  QTabWidget* tabs_ = nullptr;
  std::array<QWidget*, 3> pages_{};
  std::array<QLineEdit*, 6> text1_{};
  std::array<QLabel*, 6> label3_{};
  QLabel* label17_ = nullptr;
  QLabel* label18_ = nullptr;
  std::array<QLineEdit*, 4> text5_{};  // 0 the obstruction modifier; 1 to 3 name, location, date
  QTextEdit* notes_ = nullptr;
  QComboBox* combo1_ = nullptr;
  QComboBox* combo2_ = nullptr;
  QComboBox* combo3_ = nullptr;
  QComboBox* combo4_ = nullptr;
  QComboBox* combo5_ = nullptr;
  QComboBox* combo6_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QLineEdit* text4_ = nullptr;
  QLineEdit* text6_ = nullptr;
  QLineEdit* text7_ = nullptr;
  QLineEdit* text8_ = nullptr;
  QLineEdit* text9_ = nullptr;
  QLineEdit* text10_ = nullptr;
  QLabel* label7_ = nullptr;
  QTableWidget* sheet_ = nullptr;
  QTableWidget* reference_ = nullptr;
  bool sheetByCode_ = false;  // the window writes the sheet: no recalculation
  QLineEdit* txt2_ = nullptr;
  QLineEdit* txt3_ = nullptr;
  std::array<QLineEdit*, 8> text11_{};
  std::array<QLabel*, 8> label10_{};
  std::array<QLineEdit*, 6> text12_{};
  std::array<QLabel*, 7> label14_{};
  QRadioButton* option1_ = nullptr;
  QRadioButton* option2_ = nullptr;
  std::array<QLineEdit*, 13> text13_{};
  std::array<QLabel*, 13> label16_{};
  QLineEdit* text14_ = nullptr;
  QLineEdit* text15_ = nullptr;
  QLabel* label21_ = nullptr;
  QLabel* label22_ = nullptr;
};

// One saved row back into the window, in table order.  A list index runs the
// list's pick as the user's pick does, so the saved value of the box the
// pick writes follows it; a saved number is shown in its format with the
// decimals it needs.
void FrmFlumeDesign::restore(const QSqlRecord& row) {
  text5_[1]->setText(row.value(QStringLiteral("project_name_form")).toString());
  QVariant lining;
  for (const Field& f : fields()) {
    const QVariant v = row.value(f.column);
    switch (f.kind) {
      case Kind::Text: setTextOf(f, v.toString()); break;
      case Kind::Number:
        setTextOf(f, v.isNull() ? QString() : formatWithoutLoss(v.toDouble(), QLatin1String(f.loadMask)));
        if (f.control == text13_[10]) lining = v;
        break;
      case Kind::ListIndex: {
        auto* c = qobject_cast<QComboBox*>(f.control);
        bool ok = false;
        const int i = v.toInt(&ok);
        if (!ok || v.isNull() || i < -1 || i >= c->count()) break;
        c->setCurrentIndex(i);
        if (i >= 0) runPick(c);
        break;
      }
      case Kind::Option: {
        bool ok = false;
        const int flag = v.toInt(&ok);
        if (!ok || v.isNull() || (flag != 0 && flag != 1)) break;
        (flag == 1 ? option1_ : option2_)->setChecked(true);
        stormChosen();
        break;
      }
    }
  }
  // The lining's n as saved, also where it was typed over the list's value.
  if (!lining.isNull()) text13_[10]->setText(formatWithoutLoss(lining.toDouble(), QStringLiteral("#,##0.0")));
  writeSums();
}

QWidget* flumeDesignWindow() { return new FrmFlumeDesign; }

// Open Project's loader: every saved row of the chosen name, in table
// order, from the English project file the window saves into.
void LoadFlumeDesign() {
  QString error;
  const QList<QSqlRecord> rows = store::calculationRows(kFormId, SelectedProject, &error);
  if (!error.isEmpty())
    showMessage(kAppTitle, QStringLiteral("The project could not be opened: ") + error, Icon::Critical);
  for (const QSqlRecord& row : rows)
    if (auto* w = dynamic_cast<FrmFlumeDesign*>(showWindow(kFormId))) w->restore(row);
  SelectedProject.clear();
}

const WindowRegistration reg("frmFlumeDesign", flumeDesignWindow, Placement{true, 0});
const bool loader =
    (store::registerLoader(kFormId, LoadFlumeDesign, [] { return QStringLiteral("Flume Design"); }), true);

}  // namespace

}  // namespace quarvel::flume_design
