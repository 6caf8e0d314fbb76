#pragma once
// A step of a window as its description gives it (StepDef), what its
// formula is given (Inputs) and what it hands back (Outputs), and how a
// formula stops (CalcMessage, CalcStop).  No widget header: the step engine
// (frame/step_engine.hpp) works from these alone.

#include <QHash>
#include <QList>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "common/services.hpp"
#include "frame/unit_text.hpp"

namespace quarvel {

class CalcWindow;
class Window;

// Calculate's inputs: the value of each box read, by box index (boxes of
// the window's own box array), by box name ("Text12(2)", "Text8") and by
// the box's key ("outside_pipe_diameter", BoxDef::key).
class Inputs {
 public:
  // The boxes a formula looked up, by index and by name.
  struct Taken {
    QSet<int> indices;
    QSet<QString> names;
  };
  // The frame gives the inputs a record of what the formula looks up in
  // them, so that a formula that never takes one of its boxes shows.
  explicit Inputs(Taken* taken = nullptr) : taken_(taken) {}
  double operator[](int index) const {
    if (taken_) taken_->indices.insert(index);
    return values_.at(static_cast<std::size_t>(index));
  }
  // A box (by name or key) the step did not read is a fault of the
  // description: std::out_of_range.
  double operator[](const QString& boxOrKey) const;
  void set(int index, double v);
  void set(const QString& box, double v, const QString& key = {});

 private:
  std::vector<double> values_;
  QHash<QString, double> named_;
  QHash<QString, QString> keys_;  // key -> box name
  Taken* taken_;
};

// Calculate's results: a number for a box is shown through the box's mask,
// a text as it stands.  A box is named by its control name or its key.
class Outputs {
 public:
  void set(int index, double value) { numbers_.push_back({index, value}); }
  // A box by name, or a cell of a grid ("F1Book1(3,2)"), shown through its
  // mask (the box's, or the grid column's).
  void set(const QString& box, double value) { named_.push_back({box, value}); }
  // A result as set() writes it, where Save takes a value its mask shows as
  // nothing ("###,###" for 0) as the number it stands for, until the box's
  // text changes.
  void setResult(const QString& box, double value) { counted_.push_back({box, value}); }
  void setText(const QString& control, const QString& text) { texts_.push_back({control, text}); }
  // The points of a series of a chart, in order.
  void setSeries(const QString& chart, const QString& series, const QList<QPointF>& points) {
    series_.push_back({chart, series, points});
  }
  struct Series {
    QString chart, series;
    QList<QPointF> points;
  };
  const std::vector<std::pair<int, double>>& numbers() const { return numbers_; }
  const std::vector<std::pair<QString, double>>& namedNumbers() const { return named_; }
  const std::vector<std::pair<QString, double>>& results() const { return counted_; }
  const std::vector<std::pair<QString, QString>>& texts() const { return texts_; }
  const std::vector<Series>& series() const { return series_; }
  // Keeps the texts alone: no number and no series is written.
  void dropFigures() {
    numbers_.clear();
    named_.clear();
    counted_.clear();
    series_.clear();
  }

 private:
  std::vector<std::pair<int, double>> numbers_;
  std::vector<std::pair<QString, double>> named_;
  std::vector<std::pair<QString, double>> counted_;
  std::vector<std::pair<QString, QString>> texts_;
  std::vector<Series> series_;
};

// Thrown by a window's calculation to stop with a message of its own
// (a range message), instead of the out-of-range message.  Under "Metric"
// the message shows metricTitle and metricText where they are given (a
// limit in the unit of that system), under any other unit system its title
// and text.
struct CalcMessage {
  QString title;
  QString text;
  bool emptyResults = true;
  Icon icon = Icon::Exclamation;
  QString metricTitle = {};
  QString metricText = {};
};

// Thrown by readNumber when a box is not numeric: Calculate stops quietly
// (the box was emptied and focused with a beep).
struct CalcStop {};

// A Calculate step of its own (a button on a page): it reads its boxes in
// order, as the window's Calculate does, and runs its formula.
struct StepDef {
  QString button = {};  // "Command2"
  QString caption = QStringLiteral("Calculate");
  // Boxes read before the formula, in order (Inputs by name and key); here
  // as in `results` and `dependsOn` a box may be named by its key.
  QStringList reads = {};
  std::function<void(Window&, const Inputs&, Outputs&)> calculate = {};
  // Emptied when the formula throws DomainError (with the out-of-range
  // message) or a CalcMessage that empties the results.
  QStringList results = {};
  int opensPage = -1;  // the page enabled and brought to the front when the step passes
  // Controls beyond its reads and the inputs of its page and the pages
  // before it whose change empties its results (a list of a later page that
  // its formula consults).
  QStringList dependsOn = {};
  // What the step writes before it reads its boxes (a caption naming the
  // case); it counts among the step's results.
  std::function<void(Window&)> first = {};
  // A step that checks its boxes as it reads them (a range as soon as its
  // box is read, a date before the first number): runs before each box of
  // `reads` is read and once after the last (`next` empty), with the boxes
  // read so far, and stops the step with CalcStop or CalcMessage before a
  // later box is looked at.
  std::function<void(Window&, const Inputs& read, const QString& next)> checkReads = {};
  // Texts per unit system that the step writes once its formula returns
  // without stopping (a chart's title naming the case), before its results;
  // "{key}" in a text stands for what that box shows.
  std::vector<UnitText> unitTexts = {};
};

}  // namespace quarvel
