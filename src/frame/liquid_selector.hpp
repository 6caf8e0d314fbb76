#pragma once
// The liquid selector: the pick list of the liquids of the reference
// database (table Liquid_Properties, names in stored order, duplicates kept)
// and, where the window reads its gravity on two bases, the gravity-basis
// list beside the gravity box.  Picking a liquid looks it up by name and
// writes its average specific gravity (SG_Avg) into the gravity box, as
// specific gravity or as API gravity by the basis list, and its average
// kinematic viscosity (cSt1_Avg) into the viscosity box, in the unit that
// the window's viscosity unit list shows.  Choosing a basis empties the
// gravity box, so that a gravity shown on one basis is never read on the
// other.  Every Calculate reads the gravity box through specificGravity().
//
// Use, in a window's description (the defaults of the binding are those of
// the Darcy-Weisbach windows):
//
//   LiquidSelectorBinding liquid;
//   liquid.chosenAtLoad = 1;                      // the second liquid
//   w.layout.liquid = liquid;
//   w.steps.calculate = [](Window& win, const Inputs& in, Outputs& out) {
//     const double sg = LiquidSelector::of(*win.widget())->specificGravity(in["Text1(1)"]);
//     ...
//   };
//
// The frame attaches the selector: the liquid list in a frame of its own
// under the project block of the window's left column (a page's columns
// place it by its frameName), the basis list in the row of the gravity box.
// Its load step calls load(), which fills both lists and chooses the liquid
// of chosenAtLoad, whose pick runs; the load step then empties the boxes,
// so a window opens with a liquid shown and its boxes empty.  The
// pick is connected to the list's activated signal: the user's choice and a
// loader setting the list index (a ListIndex column of the list's name) run
// it alike, so a save puts the gravity and viscosity columns after the
// columns of the two lists.
//
// A window without a gravity basis leaves basisList empty (the box takes the
// specific gravity); one without a viscosity box leaves viscosityBox empty.
// The viscosity box shows cSt under "#,##0.00", ft²/s (cSt × 1.076e-5) under
// "#,##0.00000", and m²/s (cSt × 1e-6) under "0.000000##".  A liquid that has
// no row, or a Null gravity or viscosity, counts as gravity 0 and viscosity
// 0; a gravity that cannot be shown as API gravity (0) leaves the box empty.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QComboBox;

namespace quarvel {

class Window;

struct LiquidSelectorBinding {
  QString list = QStringLiteral("cboProducts");  // the liquid list
  QString frameCaption = QStringLiteral("Select Specific Gravity and Viscosity from Database: ");
  QString frameName = QStringLiteral("fraProducts");
  // The list position chosen when the window loads (its pick runs); -1, or a
  // position the list does not have: no liquid is chosen.
  int chosenAtLoad = 0;

  QString gravityBox = QStringLiteral("Text1(1)");
  QString gravityMask = QStringLiteral("0.00");  // the gravity shown as specific gravity
  QString apiMask = QStringLiteral("#,###0.00");  // and as API gravity
  // The gravity-basis list ("Rel. to H2O 60/60°F", "°API"), placed beside the
  // gravity box; empty: the window has none and shows specific gravity.
  QString basisList = QStringLiteral("cboSG");

  QString viscosityBox = QStringLiteral("Text1(7)");  // empty: the window takes no viscosity
  // The window's own viscosity unit list ("cSt", "ft2/sec", "m2/sec"); empty:
  // the viscosity box is in cSt.
  QString viscosityUnitList = QStringLiteral("cboViscosity");

  // Boxes a pick empties before it writes (results that no longer hold).
  QStringList emptiedOnPick = {};
  // The window's own steps of a pick: before the look-up (false stops the
  // pick, nothing written), and after the boxes are written, with the
  // looked-up specific gravity and viscosity in cSt at full precision.
  std::function<bool(Window&)> beforePick = {};
  std::function<void(Window&, double sg, double cst)> afterPick = {};
};

class LiquidSelector : public QObject {
 public:
  // The items of the gravity-basis list, in list order.
  static QString specificGravityBasis();  // "Rel. to H2O 60/60°F"
  static QString apiBasis();              // "°API"

  // Builds the selector's lists into the window (the frame does, from
  // LayoutDef::liquid): the liquid list's frame under the project block; the
  // basis list, made unplaced, goes beside the gravity box once it stands.
  static LiquidSelector* attach(Window& window, const LiquidSelectorBinding& binding);
  // The selector attached to a window; nullptr if it has none.
  static LiquidSelector* of(const QWidget& window);

  // Fills the lists and chooses the liquid of chosenAtLoad (the frame's load
  // step does).
  void load();
  // The pick of the liquid the list shows, as the user's choice runs it.
  void pick();

  // The specific gravity of a value read from the gravity box: the value
  // itself on the specific-gravity basis (or without a basis list),
  // 141.5 / (value + 131.5) on any other basis.  An API gravity of −131.5
  // raises DomainError.
  double specificGravity(double value) const;

  // The text a liquid pick writes into the gravity or the viscosity box for
  // `value`, where the value is a liquid's figure there (on the basis and in
  // the viscosity unit the lists show now).  A reopened box shows a saved
  // figure so, as the pick showed it.
  std::optional<QString> shownFigure(const QString& box, double value) const;

  const LiquidSelectorBinding& binding() const { return binding_; }
  QComboBox* list() const { return list_; }
  QComboBox* basisList() const { return basis_; }

 private:
  LiquidSelector(Window& window, const LiquidSelectorBinding& binding);
  // A liquid's figures as its pick writes them: the value and its text; no
  // gravity where it cannot be shown on the basis.
  struct Figure {
    double value;
    QString text;
  };
  std::optional<Figure> gravityFigure(double sg) const;
  Figure viscosityFigure(double cst) const;

  Window& window_;
  LiquidSelectorBinding binding_;
  QComboBox* list_ = nullptr;
  QComboBox* basis_ = nullptr;
};

}  // namespace quarvel
