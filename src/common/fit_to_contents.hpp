#pragma once
// Controls that fit what they show, so that no text of a grid or a list is
// cut or elided, whatever the font; each follows every later change of its
// items.
//
// The columns of a table: each column at least as wide as its widest cell
// and its caption need (and at least its designed width), a caption longer
// than a wide column wrapping at its blanks onto further lines of a header
// that grows to hold them; room the view has beyond its columns goes to
// them in equal parts.
//
// A list (combo box): at least as wide as its longest item needs to show
// whole in its field, and at least as wide as it was made.

#include <vector>

class QComboBox;
class QTableView;

namespace quarvel {

struct ColumnFit {
  std::vector<int> least = {};  // per column, its designed width in pixels
  // A caption wraps where it is wider than this many pixels and than its
  // column's cells; 0: a column is as wide as its caption.
  int wrapAt = 0;
  // The view is at least as wide as all its columns (it has no horizontal
  // scroll bar to reach them otherwise).
  bool wholeWidth = false;
  // The view is at least as wide as its columns' captions need (and their
  // designed widths): its cells may ask for more, which it scrolls to.
  bool wholeCaptions = false;
};

void fitColumns(QTableView* view, ColumnFit fit = {});
void fitListWidth(QComboBox* list);

}  // namespace quarvel
