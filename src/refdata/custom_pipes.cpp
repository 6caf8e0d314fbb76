// frmCustom_Pipes: the record editor of the user's own pipe table
// Custom_Pipes: one row at a time in labelled fields, a grid showing the
// current row, a record navigator and five buttons.  Nothing asks before a
// deletion.

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/fit_to_contents.hpp"
#include "common/services.hpp"
#include "common/text_width.hpp"
#include "common/window_registry.hpp"
#include "refdata/bound_table.hpp"

namespace quarvel::refdata {

namespace {

// The detail source: the eight columns of the current row of the row source.
class CurrentRowDetail : public QSortFilterProxyModel {
 public:
  CurrentRowDetail(QObject* parent, BoundTable* rows, const QList<int>& columns)
      : QSortFilterProxyModel(parent), columns_(columns) {
    setSourceModel(rows);
  }
  void setRow(int row) {
    row_ = row;
    invalidateFilter();
  }

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex&) const override { return sourceRow == row_; }
  bool filterAcceptsColumn(int sourceColumn, const QModelIndex&) const override {
    return columns_.contains(sourceColumn);
  }

 private:
  QList<int> columns_;
  int row_ = -1;
};

// The width at which a box shows a figure as wide as `widest` whole, in the
// box's font, margins and frame.
int widthForFigure(const QLineEdit* box, const QString& widest) {
  QStyleOptionFrame opt;
  opt.initFrom(box);
  opt.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  const QMargins text = box->textMargins(), contents = box->contentsMargins();
  // The line edit keeps two pixels each side of its text.
  const int w = textWidth(box->font(), widest) + 2 * 2 + text.left() + text.right() + contents.left() + contents.right();
  return box->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(w, box->sizeHint().height()), box).width();
}

class FrmCustomPipes : public BoundWindow {
 public:
  FrmCustomPipes() : BoundWindow(false) {
    setWindowTitle(QStringLiteral("Custom Pipe Database"));
    setClientSize(6915, 6525);

    rows_ = addSource(QStringLiteral("Custom_Pipes"), QStringLiteral("datPrimaryRS"));
    static const char* const columns[] = {
        "Nominal_Pipe_Size", "Outside_Diameter", "Inside_Diameter", "Wall_Thickness", "SMYS", "Weight",
        "Manufacturer",      "Additional_Info"};
    static const char* const labels[] = {"Nominal Pipe Size [in.]",
                                         "Outside Diameter [in.]",
                                         "Inside Diameter [in.]",
                                         "Wall Thickness [in.]",
                                         "Specified Minimum Yield Strength [psi]",
                                         "Weight [lbs/ft.]",
                                         "Manufacturer:",
                                         "Additional Information:"};
    QWidget* fields[8];
    QLabel* lblLabels[8];
    for (int i = 0; i < 8; ++i) {
      lblLabels[i] = new QLabel(QString::fromLatin1(labels[i]), this);
      lblLabels[i]->setObjectName(QStringLiteral("lblLabels(%1)").arg(i));
      if (i == 7) {
        auto* notes = new QTextEdit(this);
        notes->setAcceptRichText(false);
        notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        notes->setTabChangesFocus(true);
        fields[i] = notes;
        rows_->bind(notes, QString::fromLatin1(columns[i]), "plainText");
      } else {
        auto* box = new QLineEdit(this);
        if (i <= 2 || i == 6) box->setMaxLength(50);
        // A size, a diameter, a thickness, a strength or a weight typed into
        // a one-line box shows whole.
        box->setMinimumWidth(widthForFigure(box, QStringLiteral("00,000.000")));
        fields[i] = box;
        rows_->bind(box, QString::fromLatin1(columns[i]));
      }
      fields[i]->setObjectName(QStringLiteral("txtFields(%1)").arg(i));
      lblLabels[i]->setBuddy(fields[i]);
    }

    QList<int> detailColumns;
    for (const char* c : columns) detailColumns << rows_->column(QString::fromLatin1(c));
    detail_ = new CurrentRowDetail(this, rows_->model(), detailColumns);
    detail_->setObjectName(QStringLiteral("datSecondaryRS"));
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("grdDataGrid"));
    grid_->setModel(detail_);
    grid_->setItemDelegate(new StoredValueDelegate(grid_));
    static const char* const headers[] = {"Nominal Pipe Size [in.]",
                                          "Outside Diameter [in.]",
                                          "Inside Diameter [in.]",
                                          "Wall  Thickness [in]",
                                          "SMYS [psi]",
                                          "Weight [lbs/ft.]",
                                          "Manufacturer",
                                          "Additional Information"};
    for (int i = 0; i < 8; ++i)
      rows_->model()->setHeaderData(detailColumns[i], Qt::Horizontal, QString::fromLatin1(headers[i]));
    // The eight columns stand whole in the grid, their captions wrapped at
    // their blanks; a long text of a cell is scrolled to.
    ColumnFit fit;
    fit.wrapAt = 1;
    fit.wholeCaptions = true;
    fitColumns(grid_, fit);
    // A cell changed in the grid is written to its row at once.
    connect(
        grid_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { rows_->writePending(); },
        Qt::QueuedConnection);

    auto button = [this](const char* name, const char* caption) {
      auto* b = new QPushButton(QString::fromLatin1(caption), this);
      b->setObjectName(QString::fromLatin1(name));
      b->setFixedSize(975 / kTwipsPerPixel, 300 / kTwipsPerPixel);
      return b;
    };
    QPushButton* cmdAdd = button("cmdAdd", "&Add");
    QPushButton* cmdDelete = button("cmdDelete", "&Delete");
    QPushButton* cmdRefresh = button("cmdRefresh", "&Refresh");
    QPushButton* cmdUpdate = button("cmdUpdate", "&Update");
    QPushButton* cmdClose = button("cmdClose", "&Close");
    navigator_ = new RecordNavigator(this, rows_, QStringLiteral("datPrimaryRS"), QString());

    auto* fieldsGrid = new QGridLayout;
    const int left[] = {0, 1, 2, 3, 6};
    for (int r = 0; r < 5; ++r) {
      fieldsGrid->addWidget(lblLabels[left[r]], r, 0);
      // The manufacturer's name, under the right column's rows, takes the
      // rest of its row.
      fieldsGrid->addWidget(fields[left[r]], r, 1, 1, left[r] == 6 ? 3 : 1);
    }
    for (int r = 0; r < 2; ++r) {
      fieldsGrid->addWidget(lblLabels[4 + r], r, 2);
      fieldsGrid->addWidget(fields[4 + r], r, 3);
    }
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdDelete, cmdRefresh, cmdUpdate, cmdClose}) buttons->addWidget(b);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fieldsGrid);
    layout->addWidget(lblLabels[7]);
    layout->addWidget(fields[7], 1);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    layout->addWidget(navigator_);

    for (int i = 0; i < 7; ++i) setTabOrder(fields[i], fields[i + 1]);
    setTabOrder(fields[7], grid_);
    setTabOrder(grid_, cmdAdd);
    setTabOrder(cmdAdd, cmdDelete);
    setTabOrder(cmdDelete, cmdRefresh);
    setTabOrder(cmdRefresh, cmdUpdate);
    setTabOrder(cmdUpdate, cmdClose);

    connect(rows_, &DataSource::repositioned, this, [this](int row) { reposition(row); });
    connect(rows_, &DataSource::dataError, this, [](const QString& description) {
      showMessage(QString(), QStringLiteral("Data error event hit err:") + description, Icon::None, Buttons::Ok);
    });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { act([this] { rows_->addNew(); }); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { act([this] { rows_->removeCurrent(); }); });
    connect(cmdRefresh, &QPushButton::clicked, this, [this] { act([this] { rows_->refresh(); }); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { act([this] { rows_->writePending(); }); });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
      setBusy(false);
      if (auto* frame = parentWidget()) frame->close();
    });

    rows_->refresh();
  }

  ~FrmCustomPipes() override { setBusy(false); }

 protected:
  void closeEvent(QCloseEvent* event) override {
    // Closing the data source writes what the fields hold, as any move does.
    rows_->writePending();
    setBusy(false);
    BoundWindow::closeEvent(event);
  }

 private:
  // An action of the data source shows the hourglass until the next row
  // becomes current.
  template <typename F>
  void act(F f) {
    setBusy(true);
    f();
    setBusy(false);
  }
  void setBusy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    if (busy)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
  }

  void reposition(int row) {
    setBusy(false);
    detail_->setRow(row);
    navigator_->setCaption(QStringLiteral("Record: %1").arg(row + 1));
  }

  DataSource* rows_;
  CurrentRowDetail* detail_;
  QTableView* grid_;
  RecordNavigator* navigator_;
  bool busy_ = false;
};

const WindowRegistration reg(
    "frmCustom_Pipes", [] { return new FrmCustomPipes; }, Placement{true, 400});

}  // namespace

}  // namespace quarvel::refdata
