#pragma once
// The numbers behind the texts of a window's boxes, by box name.  A box
// shows a text; where the program wrote that text for a number (a rounded
// default, a selector's SMYS, a result through its mask) the box holds the
// full number while it shows that text, and Calculate, Save and a copy take
// it.  A result whose mask shows its computed 0 as nothing holds that 0
// for Save until its text changes.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace quarvel {

class BoxValues {
 public:
  // The program wrote `shown` into the box for `value`.
  void hold(const QString& box, double value, const QString& shown);
  // A text written alone, or typed by the user: the box holds what it shows.
  void forget(const QString& box);
  // The box shows nothing for a computed 0; a change of its text ends that.
  void holdShownEmpty(const QString& box) { shownEmpty_.insert(box); }
  void forgetShownEmpty(const QString& box) { shownEmpty_.remove(box); }

  // The number the box holds while it shows `text`: the number written with
  // that text, else the text read as a number.
  std::optional<double> number(const QString& box, const QString& text) const;
  // The number the program wrote with `text`, while the box shows it.
  std::optional<double> held(const QString& box, const QString& text) const;

  // While a saved row without remembered texts is reopened, every number
  // the program writes into a box with its text is kept (and the number a
  // box held as the row came to be written, given by noteWritten), so that
  // the loader tells a saved value the program itself wrote into the box
  // from one typed.  The account stands as long as its Account does: it
  // begins empty as the Account is made and is gone once it ends.
  class Account {
   public:
    explicit Account(BoxValues& values);
    ~Account();
    Account(const Account&) = delete;
    Account& operator=(const Account&) = delete;

   private:
    BoxValues& values_;
  };
  bool reopening() const { return reopening_; }
  void noteWritten(const QString& box, double value, const QString& shown);
  // The text written for `value` into the box since the account began (the
  // latest), and the number written with `shown`.
  std::optional<QString> writtenFor(const QString& box, double value) const;
  std::optional<double> writtenWith(const QString& box, const QString& shown) const;
  // Whether an empty box stands for a computed 0.
  bool shownEmpty(const QString& box) const { return shownEmpty_.contains(box); }

 private:
  struct Held {
    double value = 0;
    QString text;
  };
  QHash<QString, Held> held_;
  QSet<QString> shownEmpty_;
  bool reopening_ = false;
  QHash<QString, QList<Held>> written_;
};

}  // namespace quarvel
