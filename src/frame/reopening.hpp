#pragma once
// A saved row as it is reopened into a calculation window: the row's
// columns, the texts the window showed at Save (ShownTexts) and, for a row
// without them, the account of what the program writes into the boxes
// meanwhile (BoxValues::Account).  CalcWindow makes one for each row that
// Open Project brings, as it makes the window for the row (calc_window.cpp)
// or in the window already open (calc_window_store.cpp), and nothing else
// sees it.

#include <QString>
#include <memory>
#include <optional>

#include "frame/box_values.hpp"
#include "frame/shown_texts.hpp"

class QSqlRecord;

namespace quarvel {

class CalcWindow;

// One saved row reopened into one window: its columns and its shown texts,
// read from it once.  The window takes it as the reopening is made, and only
// then: a window made for the row before its load step, one already open
// as the row comes to be written.  A row without shown texts keeps the
// account of what the program writes into that window's boxes from then to
// the reopening's end, when the row is in.  Only CalcWindow makes one.
class Reopening {
 public:
  Reopening(const Reopening&) = delete;
  Reopening& operator=(const Reopening&) = delete;

  const QSqlRecord& row() const { return row_; }
  // The texts of then, or nullptr for a row without them.
  const ShownTexts* shown() const { return shown_ ? &*shown_ : nullptr; }

 private:
  friend class CalcWindow;
  // Taken by the window whose numbers are `takenBy`.
  Reopening(const QSqlRecord& row, const QString& shownTexts, BoxValues& takenBy)
      : row_(row), shown_(ShownTexts::read(shownTexts)) {
    if (!shown_) account_.emplace(takenBy);
  }
  static std::unique_ptr<Reopening> make(const QSqlRecord& row, const QString& shownTexts, BoxValues& takenBy) {
    return std::unique_ptr<Reopening>(new Reopening(row, shownTexts, takenBy));
  }

  const QSqlRecord& row_;
  const std::optional<ShownTexts> shown_;
  std::optional<BoxValues::Account> account_;
};

}  // namespace quarvel
