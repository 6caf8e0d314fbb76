// frmUserInfo: the unit system and the user name printed on reports.  Save
// asks whether to store them; either answer makes them take effect until the
// program ends, and only Yes writes them to the databases.

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "app/fixed_frame.hpp"
#include "app/main_window.hpp"
#include "common/database.hpp"
#include "common/globals.hpp"
#include "common/services.hpp"
#include "common/text_routines.hpp"
#include "common/window_registry.hpp"

namespace quarvel {

namespace {

// Writes the values into the first row of a table, or adds the row when the
// table has none.
bool storeFirstRow(Database& db, const QString& table, const QString& set, const QString& columns,
                   const QString& marks, std::initializer_list<QVariant> values) {
  int changed = 0;
  {
    QSqlQuery q = db.exec(
        QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT MIN(rowid) FROM %1)").arg(table, set), values);
    if (!q.isActive()) return false;
    changed = q.numRowsAffected();
  }
  if (changed > 0) return true;
  QSqlQuery q = db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns, marks), values);
  return q.isActive();
}

// The user name goes into Projects.db and Reports.db and the unit system into
// Units.db, in one transaction across the three files: when one of them
// cannot be written, none of them changes, so that the next start never pairs
// the new name with the old unit system.
bool storeSettings(const QString& first, const QString& last, const QString& system, QString* error) {
  const QString projects = QStringLiteral("Projects"), reports = QStringLiteral("Reports"), units = QStringLiteral("Units");
  Database db(databasePath(projects));
  auto failed = [&db, error](const QString& stem) {
    // The connection names no attached file: the file at hand is named here.
    *error = db.failure(databasePath(stem));
    return false;
  };
  // Projects.db is read before the others are attached to it, so that a
  // damage of its own is not told as one of the file being attached.
  if (!db.ok() || !db.exec(QStringLiteral("SELECT 1 FROM main.sqlite_master LIMIT 1")).isActive())
    return failed(projects);
  if (!db.attach(databasePath(reports), QStringLiteral("reports"))) return failed(reports);
  if (!db.attach(databasePath(units), QStringLiteral("units"))) return failed(units);
  const QString user = QStringLiteral("first_name = ?, last_name = ?");
  const QString userColumns = QStringLiteral("first_name, last_name");
  const QString twoMarks = QStringLiteral("?, ?");
  QString stem = projects;
  bool ok = db.transaction() &&
            storeFirstRow(db, QStringLiteral("main.user_info"), user, userColumns, twoMarks, {first, last});
  if (ok) {
    stem = reports;
    ok = storeFirstRow(db, QStringLiteral("reports.user_info"), user, userColumns, twoMarks, {first, last});
  }
  if (ok) {
    stem = units;
    ok = storeFirstRow(db, QStringLiteral("units.Units"), QStringLiteral("Units = ?"), QStringLiteral("Units"),
                       QStringLiteral("?"), {system});
  }
  if (ok && !db.commit()) {
    stem = projects;
    ok = false;
  }
  if (ok) return true;
  if (!db.busy()) {
    failed(stem);
    db.rollback();
    return false;
  }
  // The locks of the transaction and of its commit are taken on the three
  // files at once, and a wait that ran out does not tell for which of them:
  // once this connection has let go of its own, the file that another
  // program still holds is the one named.
  db.rollback();
  for (const QString& held : {projects, reports, units}) {
    if (heldByAnother(databasePath(held))) {
      stem = held;
      break;
    }
  }
  *error = inUseFailure(databaseFileName(stem));
  return false;
}

class FrmUserInfo : public QWidget {
 public:
  FrmUserInfo() {
    setWindowTitle(QStringLiteral("Set System of Units and User Name"));

    auto* units = new QGroupBox(QStringLiteral("Select System of Units: "), this);
    units->setObjectName(QStringLiteral("Frame1"));
    english_ = new QRadioButton(QStringLiteral("English/USCS"), units);
    english_->setObjectName(QStringLiteral("Option1"));
    metric_ = new QRadioButton(QStringLiteral("Metric/SI"), units);
    metric_->setObjectName(QStringLiteral("Option2"));
    auto* note = new QLabel(QStringLiteral("NOTE: For Metric/SI system of units, pressure and calculations involving "
                                           "pressure are based on gauge pressures, except for base or reference "
                                           "conditions."),
                            units);
    note->setObjectName(QStringLiteral("Label1"));
    note->setWordWrap(true);
    auto* unitsLayout = new QGridLayout(units);
    unitsLayout->addWidget(english_, 0, 0);
    unitsLayout->addWidget(metric_, 0, 1);
    unitsLayout->addWidget(note, 1, 0, 1, 2);

    auto* user = new QGroupBox(QStringLiteral("User Name: "), this);
    user->setObjectName(QStringLiteral("Frame2"));
    auto* userLayout = new QGridLayout(user);
    for (int i = 0; i < 2; ++i) {
      label_[i] = new QLabel(user);
      label_[i]->setObjectName(QStringLiteral("Label2(%1)").arg(i));
      name_[i] = new QLineEdit(user);
      name_[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
      selectAllOnFocus(name_[i]);
      userLayout->addWidget(label_[i], i, 0);
      userLayout->addWidget(name_[i], i, 1);
    }

    auto* save = new QPushButton(QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("Command1"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* b : {save, cancel}) b->setAutoDefault(true);
    connect(save, &QPushButton::clicked, this, [this] { saveClicked(); });
    connect(cancel, &QPushButton::clicked, this, [] { closeWindow(QStringLiteral("frmUserInfo")); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);

    auto* column = new QVBoxLayout(this);
    column->addWidget(units);
    column->addWidget(user);
    column->addLayout(buttons);

    // Load step.
    name_[0]->clear();
    name_[1]->clear();
    label_[0]->setText(QStringLiteral("First Name"));
    label_[1]->setText(QStringLiteral("Last Name"));
    if (UnitSystem == QLatin1String("English")) english_->setChecked(true);
    if (UnitSystem == QLatin1String("Metric")) metric_->setChecked(true);
    name_[0]->setText(UserFirstName);
    name_[1]->setText(UserLastName);

    setFixedWidth(6600 / 15);
    setFixedHeight(heightForWidth(width()) > 0 ? heightForWidth(width()) : sizeHint().height());
  }

 protected:
  void showEvent(QShowEvent*) override { fitToFrame(this); }

 private:
  void saveClicked() {
    if (english_->isChecked()) chosen_ = QStringLiteral("English");
    if (metric_->isChecked()) chosen_ = QStringLiteral("Metric");
    const Answer answer = showMessage(kAppTitle, QStringLiteral("Would you like to save changes? "), Icon::Question,
                                      Buttons::YesNo);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString first = name_[0]->text();
    const QString last = name_[1]->text();
    if (answer == Answer::Yes) {
      QString error;
      if (!storeSettings(first, last, chosen_, &error))
        showMessage(kAppTitle,
                    QStringLiteral("The changes could not be saved (%1). They apply until the program ends.")
                        .arg(error),
                    Icon::Critical);
    }
    UserFirstName = first;
    UserLastName = last;
    UnitSystem = chosen_;
    if (Quarvel16Liquid* main = mainWindow()) {
      QString error;
      if (!main->applyLayoutFor(UnitSystem, &error))
        showMessage(kAppTitle,
                    QStringLiteral("The toolbar of the chosen system of units cannot be loaded (%1).").arg(error),
                    Icon::Critical);
    }
    QApplication::restoreOverrideCursor();
    closeWindow(QStringLiteral("frmUserInfo"));
  }

  QRadioButton* english_;
  QRadioButton* metric_;
  QLabel* label_[2];
  QLineEdit* name_[2];
  QString chosen_;  // "English", "Metric" or empty
};

const WindowRegistration reg("frmUserInfo", [] { return new FrmUserInfo; }, Placement{true, 200});

}  // namespace

}  // namespace quarvel
