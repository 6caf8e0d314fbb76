/*
 * Turns the boxes of a window description into control names, caption names and saved columns, and
 * holds the by-name store of values that a formula reads. A full name such as "Text12(2)" is split
 * into array and index when a box is described, and boxNameOf joins the two again, so both must
 * agree that index -1 means a name without an index. The saved columns take their control names
 * from boxNameOf too.
 */
#include "frame/window_def.hpp"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "frame/control_names.hpp"

namespace quarvel {

QStringList boxNames(int from, int to, const QString& array) {
  QStringList names;
  for (int i = from; i <= to; ++i) names << indexed(array, i);
  return names;
}

QStringList boxNamesDown(int from, int to, const QString& array) {
  QStringList names;
  for (int i = from; i >= to; --i) names << indexed(array, i);
  return names;
}

QStringList controlNames(std::initializer_list<const char*> names) {
  QStringList out;
  for (const char* n : names) out << QString::fromLatin1(n);
  return out;
}

QStringList projectNameLocationNotes() { return controlNames({"Text5(0)", "Text5(1)", "RichTextBox1"}); }

QString boxNameOf(const WindowDef& def, const BoxDef& b) {
  if (b.array.isEmpty()) return indexed(def.layout.boxArray, b.index);
  return b.index < 0 ? b.array : indexed(b.array, b.index);
}

bool underOtherUnitSystem(const StepsDef& steps, OtherUnitSystem rule) {
  return steps.otherUnitSystem == rule && !isEnglish() && !isMetric();
}

QString captionNameOf(const WindowDef& def, const BoxDef& b) {
  // This test comes before the next one, which would otherwise return "-" as a label's name.
  if (b.label == QLatin1String("-")) return {};
  if (!b.label.isEmpty()) return b.label;
  if (!b.array.isEmpty()) return {};
  // With index 3 and labelIndex 7 the caption is label 7; with labelIndex left at -1 it is label
  // 3.
  return indexed(def.layout.labelArray, b.labelIndex >= 0 ? b.labelIndex : b.index);
}

QString projectBoxNameOf(const WindowDef& def, int i) {
  return indexed(QStringLiteral("Text5"), def.layout.projectBoxIndex[static_cast<std::size_t>(i)]);
}

std::vector<SaveColumn> saveColumnsOf(const WindowDef& def) {
  std::vector<SaveColumn> columns = def.save.columns;
  for (const BoxDef& b : def.boxes)
    if (b.savedAs) columns.push_back(SaveColumn{b.key, boxNameOf(def, b), *b.savedAs, b.loadMask, {}});
  columns.insert(columns.end(), def.save.columnsAfter.begin(), def.save.columnsAfter.end());
  return columns;
}

void Inputs::set(const QString& box, double v, const QString& key) {
  named_.insert(box, v);
  if (!key.isEmpty()) keys_.insert(key, box);
}

// A string that is no known key is taken as the box name itself. The name is noted in taken_
// before the lookup, so a read that throws is recorded as well.
double Inputs::operator[](const QString& boxOrKey) const {
  const QString box = keys_.value(boxOrKey, boxOrKey);
  if (taken_) taken_->names.insert(box);
  const auto it = named_.constFind(box);
  if (it == named_.constEnd()) throw std::out_of_range("a box the step does not read: " + box.toStdString());
  return *it;
}

namespace {
BoxDef namedBox(const QString& name, const QString& english, const QString& metric) {
  static const QRegularExpression re(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
  BoxDef b;
  if (const QRegularExpressionMatch m = re.match(name); m.hasMatch()) {
    b.array = m.captured(1);
    b.index = m.captured(2).toInt();
  } else {
    b.array = name;
    // "Text8" does not match the pattern and gets -1, which keeps boxNameOf from adding an index.
    b.index = -1;
  }
  b.english = english;
  b.metric = metric;
  return b;
}
}  // namespace

BoxDef inputBox(const QString& name, const QString& english, const QString& metric, const QString& defaultText) {
  BoxDef b = namedBox(name, english, metric);
  b.defaultText = defaultText;
  return b;
}

BoxDef resultBox(const QString& name, const QString& english, const QString& metric, const QString& mask) {
  BoxDef b = namedBox(name, english, metric);
  b.result = true;
  b.mask = mask;
  return b;
}

// Slots skipped on the way to a higher index hold NaN: setting index 3 first leaves 0 to 2 as NaN,
// not as zero.
void Inputs::set(int index, double v) {
  if (static_cast<std::size_t>(index) >= values_.size())
    values_.resize(static_cast<std::size_t>(index) + 1, std::nan(""));
  values_[static_cast<std::size_t>(index)] = v;
}

QString formatWithoutLoss(double value, const QString& mask) {
  std::string m = mask.toStdString();
  std::string s = formatMask(value, m);
  // Relative for values above 1 in size, absolute below that, so a value near zero can still
  // match.
  const double tolerance = 1e-12 * std::max(1.0, std::fabs(value));
  if (m.find('.') == std::string::npos) m.push_back('.');
  // Each pass adds one optional decimal until the text reads back as the value: 323.85 under "0.0"
  // is off by 0.05, and "0.0#" then gives 323.85. Text that does not parse ends the loop, and 15
  // passes bound it.
  for (int extra = 0; extra < 15; ++extra) {
    const std::optional<double> back = parseNumber(s);
    if (!back || std::fabs(*back - value) <= tolerance) break;
    m.push_back('#');
    s = formatMask(value, m);
  }
  // A mask that ends in its point shows no stray point after a whole number.
  if (!mask.contains(QLatin1Char('.')) && !s.empty() && s.back() == '.') s.pop_back();
  return QString::fromStdString(s);
}

}  // namespace quarvel
