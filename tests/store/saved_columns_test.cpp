#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include "common/database.hpp"
#include "common/window_registry.hpp"
#include "frame/calc_window.hpp"
#include "store/project_store.hpp"
#include "support/every_window.hpp"
#include "support/main_window_fixture.hpp"

using namespace quarvel;

// The saved columns stand twice: in each window's description and in the
// SQL text of its table.  Every column a window saves lies in its table,
// with the type its kind stores, and every column of a calculation table is
// written by a window that saves into it, so that neither list can drift
// from the other without a failing test.

namespace {

struct SavedColumnsTest : test::MainWindowTest {};

// The columns of a table of a built file, by name, with their declared types.
QHash<QString, QString> columnsOf(const QString& file, const QString& table) {
  QHash<QString, QString> out;
  Database db(file, Database::ReadOnly);
  QSqlQuery q = db.exec(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table});
  while (q.next()) out.insert(q.value(0).toString(), q.value(1).toString().toUpper());
  return out;
}

QString typeOf(SaveKind kind) {
  switch (kind) {
    case SaveKind::Double: return QStringLiteral("REAL");
    case SaveKind::Text: return QStringLiteral("TEXT");
    case SaveKind::ListIndex:
    case SaveKind::OptionFlag: return QStringLiteral("INTEGER");
  }
  return {};
}

TEST_F(SavedColumnsTest, EverySavedColumnIsInItsTableAndEveryColumnIsSaved) {
  // The columns every calculation table has, which the frame writes itself.
  const QSet<QString> common{QStringLiteral("id"), QStringLiteral("project_name_form"),
                             QStringLiteral("project_location"), QStringLiteral("project_date"),
                             QStringLiteral("project_notes")};
  for (const char* units : {"English", "Metric"}) {
    UnitSystem = QLatin1String(units);
    QHash<const store::CalculationTable*, QSet<QString>> written;
    QSet<const store::CalculationTable*> described;
    for (const QString& name : test::windowNames()) {
      const store::CalculationTable* table = store::tableOfWindow(name);
      if (!table) continue;
      auto* w = dynamic_cast<CalcWindow*>(showWindow(name));
      if (!w || !w->def().save.enabled) {
        closeAll();
        continue;
      }
      SCOPED_TRACE((name + QLatin1Char(' ') + QLatin1String(units)).toStdString());
      described.insert(table);
      const QHash<QString, QString> columns = columnsOf(store::storeFile(table->store), table->table);
      ASSERT_FALSE(columns.isEmpty()) << table->table.toStdString() << " is in no file";
      for (const SaveColumn& c : saveColumnsOf(w->def())) {
        written[table].insert(c.name);
        if (!columns.contains(c.name)) {
          ADD_FAILURE() << c.name.toStdString() << " is no column of " << table->table.toStdString();
          continue;
        }
        // A column the window works out itself may store another kind.
        if (!c.saveValue) {
          EXPECT_EQ(columns.value(c.name).toStdString(), typeOf(c.kind).toStdString()) << c.name.toStdString();
        }
      }
      closeAll();
    }
    EXPECT_FALSE(described.isEmpty());
    for (const store::CalculationTable* table : std::as_const(described)) {
      SCOPED_TRACE((table->table + QLatin1Char(' ') + QLatin1String(units)).toStdString());
      // A table shared with a window that is not described saves the rest.
      bool allDescribed = true;
      for (const QString& w : table->windows) allDescribed = allDescribed && test::windowNames().contains(w);
      if (!allDescribed) continue;
      const QHash<QString, QString> columns = columnsOf(store::storeFile(table->store), table->table);
      for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
        if (!common.contains(it.key())) {
          EXPECT_TRUE(written.value(table).contains(it.key())) << it.key().toStdString() << " is saved by no window";
        }
    }
  }
}

}  // namespace
