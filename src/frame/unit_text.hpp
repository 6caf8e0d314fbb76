#pragma once
// A text of the window per unit system (UnitText): of a control the window
// makes itself, of a box's caption, a chart's titles.  No widget header:
// steps name their texts too (StepDef::unitTexts).

#include <QString>

namespace quarvel {

// A text per unit system of a control the window makes itself (a part's
// label or chart), written by the load step with the captions: `english`
// under "English", `metric` under "Metric" (LayoutDef::englishCaptions: the
// English one under both); any other unit system keeps what the control
// shows.  Of a chart: its title or an axis's title; of a box (by key or
// name): its caption label.  The texts of an option (OptionDef::unitTexts)
// and of a step (StepDef::unitTexts) are written so at their own time.
struct UnitText {
  enum class Of { Text, ChartTitle, HorizontalAxis, VerticalAxis, Caption };
  QString control = {};
  QString english = {};
  QString metric = {};
  Of of = Of::Text;
};

}  // namespace quarvel
