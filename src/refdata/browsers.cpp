// The five read-only browsers of the reference database: the API 5L line
// pipe tables, the API 15LE polyethylene pipe table, the ASME B36.10
// standard pipe table, the fluid property table and the fibreglass pipe
// tables, each in grids that refuse every change.

#include <QHeaderView>
#include <QMdiArea>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "common/services.hpp"
#include "common/window_registry.hpp"
#include "common/window_scroller.hpp"
#include "refdata/bound_table.hpp"

namespace quarvel::refdata {

namespace {

// Each browser window is described as data: a caption, a design size in twips and a list of
// BrowserGrid entries, from which the one Browser class builds its contents. The constructor turns
// each entry into a data source on the window's own connection and a grid over that source, under
// tabs or directly in the window. The functions further down fill in the entries and return a new
// Browser, and the registrations at the end tie each function to a window name. Columns and
// headers pair up by position, so a change to one list needs the same change in the other.
struct BrowserGrid {
  QString table;
  QString tab;  // empty: the window holds one grid and no tabs
  // Spelled as the table spells them, blanks and hyphens included ("Long Name", "W-fact").
  QStringList columns;
  QStringList headers;
};

const QString kInch = QStringLiteral("\"");
// Starts with a blank, so it is appended straight to a window caption.
const QString kRevision = QStringLiteral(" (Revision: 10.0.0)");

class Browser : public BoundWindow {
 public:
  // The order of the entries fixes the order of the tabs and the numbers in the object names, so
  // moving an entry renames its source and grid.
  Browser(const QString& caption, int widthTwips, int heightTwips, const QList<BrowserGrid>& grids)
      : BoundWindow(true) {
    setWindowTitle(caption);
    setClientSize(widthTwips, heightTwips);
    auto* layout = new QVBoxLayout(this);
    QTabWidget* tabs = nullptr;
    // The first entry alone decides between tabs and a plain layout, so the entries of one window
    // should either all name a tab or all leave it empty. The emptiness test comes first because
    // first() needs an element.
    if (!grids.isEmpty() && !grids.first().tab.isEmpty()) {
      tabs = new QTabWidget(this);
      tabs->setObjectName(QStringLiteral("SSTab1"));
      layout->addWidget(tabs);
    }
    for (int i = 0; i < grids.size(); ++i) {
      const BrowserGrid& g = grids[i];
      // Sources and grids count from 1, tab pages from 0: the second entry gives Data2, DBGrid2
      // and SSTab1(1).
      DataSource* source = addSource(g.table, QStringLiteral("Data%1").arg(i + 1));
      QWidget* holder = this;
      if (tabs) {
        // Made without a parent, since addTab() below hands the page to the tab widget, which then
        // owns it.
        holder = new QWidget;
        holder->setObjectName(QStringLiteral("SSTab1(%1)").arg(i));
        tabs->addTab(holder, g.tab);
      }
      QTableView* grid = makeGrid(holder, QStringLiteral("DBGrid%1").arg(i + 1), source, g.columns, g.headers, false);
      if (tabs)
        (new QVBoxLayout(holder))->addWidget(grid);
      else
        layout->addWidget(grid);
      // Matched by table name, so the longer headings of this one grid wrap; renaming the table in
      // its entry means renaming it here too.
      if (g.table == QLatin1String("FiberGlass_D")) {
        // Two lines of column headers.
        grid->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
        // Room for two lines and 8 pixels of padding: a line spacing of 16 gives at least 2 * 16 +
        // 8 = 40 pixels.
        grid->horizontalHeader()->setMinimumHeight(2 * grid->fontMetrics().lineSpacing() + 8);
      }
    }
  }

  // As designed, wider where the columns of a grid need more room than
  // its place, so that every column with its header shows whole, as far as
  // the main window's child area holds the window centred on the screen.
  QSize sizeHint() const override {
    QSize hint = BoundWindow::sizeHint();
    const QWidget* content = windowContent(const_cast<Browser*>(this));
    // Stays 0 when every grid already has the room it needs, so the content is widened and never
    // narrowed by it.
    int more = 0;
    // The search goes down through all descendants, so grids on tab pages not in front count as
    // well and the neediest one sets the width.
    for (const QTableView* grid : findChildren<QTableView*>()) {
      const QHeaderView* rows = grid->verticalHeader();
      // Row selectors, all column widths together, a vertical scroll bar (counted whether or not
      // it shows) and the frame on both sides.
      const int need = (rows->isHidden() ? 0 : rows->sizeHint().width()) + grid->horizontalHeader()->length() +
                       grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid) +
                       2 * grid->frameWidth();
      // Only the shortfall counts, since the content's own hint already includes the grid's: a
      // need of 700 against a hint of 256 asks for 444 more.
      more = std::max(more, need - grid->sizeHint().width());
    }
    int width = content->sizeHint().width() + more;
    // Without a visible child area there is nothing to measure against, and the width stays
    // uncapped.
    if (const QMdiArea* area = windowArea(); area && area->isVisible()) {
      const int room = area->viewport()->width();
      const int screen = Services::get().screenSize().width();
      const int frame = 2 * style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
      // A window of width w centred on the screen ends at (screen + w) / 2, which stays within the
      // area when w is at most 2 * room - screen. With room 1600 and screen 1920 that is 1280:
      // left edge 320, right edge 1600. The frame comes off because the hint is for the inside of
      // the window.
      width = std::min(width, std::min({room, screen, 2 * room - screen}) - frame);
    }
    // The base hint is the floor, even where the cap came out smaller or negative; the height is
    // left as it was.
    hint.setWidth(std::max(hint.width(), width));
    return hint;
  }
};

// Gives six captions for the seven columns of kApiLeadingColumns. Each caller must add the Inside
// Diameter caption first, as its spacing differs between tables, like that of the plain end weight
// passed in.
QStringList apiLeading(const QString& plainEndWeight) {
  return {QStringLiteral("Nominal Size"),
          QStringLiteral("Wall"),
          QStringLiteral("Weight"),
          QStringLiteral("Outside Diameter [in.]"),
          QStringLiteral("Wall Thickness [in.]"),
          plainEndWeight};
}

const QStringList kApiLeadingColumns{QStringLiteral("Nominal_Size"),   QStringLiteral("Wall"),
                                     QStringLiteral("Weight"),         QStringLiteral("Outside_Diameter"),
                                     QStringLiteral("Wall_Thickness"), QStringLiteral("Plain_End_Weight"),
                                     QStringLiteral("Inside_Diameter")};
// Serves as both column names and captions, so it is appended to both lists.
const QStringList kGrades{QStringLiteral("X42"), QStringLiteral("X46"), QStringLiteral("X52"), QStringLiteral("X56"),
                          QStringLiteral("X60"), QStringLiteral("X65"), QStringLiteral("X70"), QStringLiteral("X80")};

QWidget* apiDatabase() {
  const BrowserGrid api6a{QStringLiteral("API6a"),
                          QStringLiteral("Steel Pipe - API 5L   Dimensions 1/8 - 1 1/2") + kInch,
                          kApiLeadingColumns + QStringList{QStringLiteral("Grade_A25"), QStringLiteral("Grade_A_Std"),
                                                           QStringLiteral("Grade_B_Std")},
                          apiLeading(QStringLiteral("Plain End Weight  [lb/ft.]")) +
                              QStringList{QStringLiteral("Inside Diameter [in.]"), QStringLiteral("Grade A25"),
                                          QStringLiteral("Grade A Std"), QStringLiteral("Grade B Std")}};
  const BrowserGrid api6b{
      QStringLiteral("API6b"), QStringLiteral("Steel Pipe - API 5L Dimensions 2 3/8 - 5 9/16") + kInch,
      kApiLeadingColumns +
          QStringList{QStringLiteral("Type"), QStringLiteral("Grade_A25"), QStringLiteral("Grade_A"),
                      QStringLiteral("Grade_B")} +
          kGrades,
      apiLeading(QStringLiteral("Plain End Weight [lb/ft.]")) +
          QStringList{QStringLiteral("Inside  Diameter [in.]"), QStringLiteral("Type"), QStringLiteral("Grade A25"),
                      QStringLiteral("Grade A"), QStringLiteral("Grade B")} +
          kGrades};
  // Both lists come to 19: 7 + 4 + 8 columns against 6 + 5 + 8 captions.
  const BrowserGrid api{
      QStringLiteral("API"),
      QStringLiteral("Steel Pipe - API 5L Dimensions 6 5/8 - 80") + kInch + QStringLiteral("   "),
      kApiLeadingColumns +
          QStringList{QStringLiteral("Grade_A_Std"), QStringLiteral("Grade_A_Alt"), QStringLiteral("Grade_B_Std"),
                      QStringLiteral("Grade_B_Alt")} +
          kGrades,
      apiLeading(QStringLiteral("Plain End Weight [lb/ft.]")) +
          QStringList{QStringLiteral("Inside Diameter [in.]"), QStringLiteral("Grade A Std"),
                      QStringLiteral("Grade A Alt"), QStringLiteral("Grade B Std"), QStringLiteral("Grade B Alt")} +
          kGrades};
  // At 15 twips to the pixel, 10875 by 6525 is 725 by 435 pixels.
  return new Browser(QStringLiteral("Specification for Line Pipe - API 5L") + kRevision, 10875, 6525,
                     {api6a, api6b, api});
}

QWidget* apiPeDatabase() {
  // The empty tab text puts the single grid straight into the window. Two captions occur twice,
  // for the diameter and the wall tolerances, so only their position tells them apart.
  const BrowserGrid pe{
      QStringLiteral("API5LE"),
      QString(),
      {QStringLiteral("Nominal_Size"), QStringLiteral("OD_in"), QStringLiteral("Tol_in"), QStringLiteral("OD_mm"),
       QStringLiteral("Tol_mm"), QStringLiteral("SDR"), QStringLiteral("WT_in"), QStringLiteral("TolWT_in"),
       QStringLiteral("WT_mm"), QStringLiteral("TolWT_mm")},
      {QStringLiteral("Nominal Size"), QStringLiteral("Outside Diameter [in.]"), QStringLiteral("Tolerance [in.]"),
       QStringLiteral("Outside Diameter [mm]"), QStringLiteral("Tolerance [mm]"), QStringLiteral("SDR"),
       QStringLiteral("Wall Thickness [in.]"), QStringLiteral("Tolerance [in.]"), QStringLiteral("Wall Thickness [mm]"),
       QStringLiteral("Tolerance [mm]")}};
  return new Browser(QStringLiteral("Polyethylene Line Pipe - API 15LE Specifications") + kRevision, 10770, 4965, {pe});
}

QWidget* astmDatabase() {
  const BrowserGrid astm{
      QStringLiteral("ASTM"),
      QString(),
      {QStringLiteral("NPS"), QStringLiteral("Schedule"), QStringLiteral("Outside_Diameter"),
       QStringLiteral("Inside_Diameter"), QStringLiteral("Wall_Thickness"), QStringLiteral("Weight")},
      {QStringLiteral("NPS"), QStringLiteral("Schedule"), QStringLiteral("Outside Diameter [in.]"),
       QStringLiteral("Inside Diameter [in.]"), QStringLiteral("Wall Thickness [in.]"),
       QStringLiteral("Weight [lb/ft.]")}};
  return new Browser(QStringLiteral("Standard Steel Pipe ASTM - ANSI B36.10") + kRevision, 9705, 4830, {astm});
}

QWidget* fluidDatabase() {
  // Passed as columns and as headers alike, so a name changed here for looks would also change the
  // column asked for.
  const QStringList columns{
      QStringLiteral("Type"),    QStringLiteral("Long Name"), QStringLiteral("Name 1"), QStringLiteral("Name 2"),
      QStringLiteral("Formula"), QStringLiteral("MW"),        QStringLiteral("Tc"),     QStringLiteral("Pc"),
      QStringLiteral("Dc"),      QStringLiteral("W-fact"),    QStringLiteral("X-LRS"),  QStringLiteral("Y-LRS"),
      QStringLiteral("Vap1"),    QStringLiteral("Vap2"),      QStringLiteral("Vap3"),   QStringLiteral("Vap4"),
      QStringLiteral("Den1"),    QStringLiteral("Den2"),      QStringLiteral("Den3"),   QStringLiteral("Den4"),
      QStringLiteral("AN"),      QStringLiteral("BB"),        QStringLiteral("A0"),     QStringLiteral("A1"),
      QStringLiteral("A2"),      QStringLiteral("A3"),        QStringLiteral("CV"),     QStringLiteral("Bi"),
      QStringLiteral("Fi"),      QStringLiteral("ParaC"),     QStringLiteral("LFL"),    QStringLiteral("UFL"),
      QStringLiteral("DipM"),    QStringLiteral("Pola"),      QStringLiteral("dHform"), QStringLiteral("dGform"),
      QStringLiteral("W-NBS")};
  return new Browser(QStringLiteral("Physical Properties of Fluids"), 11340, 5535,
                     {BrowserGrid{QStringLiteral("Fluid_Properties"), QString(), columns, columns}});
}

QWidget* fiberGlassDatabase() {
  // Shared by the first three tables; FiberGlass_D has an inner and an outer diameter instead and
  // brings lists of its own.
  const QStringList columns{QStringLiteral("Nominal_Size"), QStringLiteral("Outside_Diameter"),
                            QStringLiteral("Wall_Thickness"), QStringLiteral("Pipe_Weight"), QStringLiteral("Series")};
  const QStringList headers{QStringLiteral("NPS (in.)"), QStringLiteral("Outside Diameter (in.)"),
                            QStringLiteral("Wall Thickness (in.)"), QStringLiteral("Pipe Weight (lbs/ft)"),
                            QStringLiteral("Series")};
  const BrowserGrid spoolable{
      QStringLiteral("FiberGlass_D"),
      QStringLiteral("Spoolable Line Pipe"),
      {QStringLiteral("Nominal_Size"), QStringLiteral("Inner_Diameter"), QStringLiteral("Outer_Diameter"),
       QStringLiteral("Wall_Thickness"), QStringLiteral("Pipe_Weight"), QStringLiteral("Series")},
      {QStringLiteral("NPS (in.)"), QStringLiteral("Inner Diameter (in.)"), QStringLiteral("Outer Diameter (in.)"),
       QStringLiteral("Reinforced Wall Thickness (in.)"), QStringLiteral("Pipe Weight (lbs/ft)"),
       QStringLiteral("Series")}};
  return new Browser(
      QStringLiteral("Specification for FiberGlas") + kRevision, 10965, 7920,
      {BrowserGrid{QStringLiteral("FiberGlass_A"), QStringLiteral("Anhydride"), columns, headers},
       BrowserGrid{QStringLiteral("FiberGlass_B"), QStringLiteral("Aliphatic Amine"), columns, headers},
       BrowserGrid{QStringLiteral("FiberGlass_C"), QStringLiteral("Aromatic Amine"), columns, headers}, spoolable});
}

// These objects do their work by being constructed during static initialization; no other code
// here refers to them. Each passes its function uncalled, so no Browser is built at this point.
const WindowRegistration api("frmAPIDatabase", apiDatabase, Placement{true, 800});
const WindowRegistration pe("frmAPIPEDatabase", apiPeDatabase, Placement{true, 800});
const WindowRegistration astm("frmASTMDatabase", astmDatabase, Placement{true, 800});
const WindowRegistration fluid("frmFluidDatabase", fluidDatabase, Placement{true, 800});
const WindowRegistration fiberGlass("frmFiberGlassDatabase", fiberGlassDatabase, Placement{true, 800});

}  // namespace

}  // namespace quarvel::refdata
