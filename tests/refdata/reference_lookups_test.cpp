/*
 * Checks the look-ups behind the pipe and liquid windows against the reference database itself:
 * that every size on offer has data, that keys match only in their stored format, that the stored
 * figures agree with one another and that a damaged file is reported. Each test gets its own
 * program folder from the fixture, so rows inserted or files spoiled in one do not reach the next.
 * Some tests go through the look-ups alone, others also read the tables directly and compare the
 * two.
 */
#include "refdata/reference_lookups.hpp"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>
#include <cmath>

#include "common/database.hpp"
#include "common/numtext_math.hpp"
#include "support/test_support.hpp"

using namespace quarvel;
using namespace quarvel::refdata;

namespace {

// The size lists of the steel pipe selector and of the PE windows.
const char* const kApiSizes[] = {
    " 1/8", " 1/4",   " 3/8",    " 1/2",   " 3/4",   " 1",      " 1 1/4",  " 1 1/2", " 2 3/8", " 2 7/8", " 3 1/2",
    " 4",   " 4 1/2", " 5 9/16", " 6 5/8", " 8 5/8", " 10 3/4", " 12 3/4", " 14",    " 16",    " 18",    " 20",
    " 22",  " 24",    " 26",     " 28",    " 30",    " 32",     " 34",     " 36",    " 38",    " 40",    " 42",
    " 44",  " 46",    " 48",     " 52",    " 56",    " 60",     " 64",     " 68",    " 72",    " 76",    " 80"};
const char* const kAstmSizes[] = {"1/8",   "1/4", "3/8", "1/2", "3/4", "1",  "1 1/4", "1 1/2", "2",  "2 1/2", "3",
                                  "3 1/2", "4",   "5",   "6",   "8",   "10", "12",    "14",    "16", "18",    "20",
                                  "22",    "24",  "26",  "28",  "30",  "34", "36",    "42",    "48"};
const char* const kPeSizes[] = {"1/2", "3/4", "1",  "1 1/4", "1 1/2", "2",  "3",  "4",    "5",  "6",
                                "8",   "10",  "12", "14",    "16",    "18", "20", "21.5", "22", "24",
                                "26",  "28",  "30", "32",    "34",    "36", "42", "48",   "54"};

QString s(const char* text) { return QString::fromUtf8(text); }

// GoogleTest makes a new fixture object for each test, so the folder is set up before the test
// body and goes after it.
struct ReferenceData : ::testing::Test {
  test::ProgramFolder folder;
};

}  // namespace

// A size without rows would leave a window offering a choice with no thickness to go with it. For
// polyethylene, each of the four materials needs a design basis at each of the four temperatures,
// sixteen values in all.
TEST_F(ReferenceData, EverySizeTheWindowsOfferHasItsWallThicknesses) {
  for (const char* size : kApiSizes) EXPECT_FALSE(apiWallThicknesses(s(size)).isEmpty()) << '"' << size << '"';
  for (const char* size : kAstmSizes) EXPECT_FALSE(astmWallThicknesses(s(size)).isEmpty()) << size;
  for (const char* size : kPeSizes) EXPECT_FALSE(peWallThicknesses(s(size)).isEmpty()) << size;
  for (const char* material : {"PE 2306", "PE 2406", "PE 3406", "PE 3408"})
    for (int t : {73, 100, 120, 140}) EXPECT_TRUE(peHydrostaticDesignBasis(s(material), t)) << material << " " << t;
}

TEST_F(ReferenceData, KeysMatchOnlyInTheirOwnFormat) {
  // API sizes carry one leading blank, ASTM and PE sizes none.
  EXPECT_TRUE(apiWallThicknesses(QStringLiteral("6 5/8")).isEmpty());
  EXPECT_TRUE(apiWallThicknesses(QStringLiteral("  6 5/8")).isEmpty());
  EXPECT_TRUE(astmWallThicknesses(QStringLiteral(" 6")).isEmpty());
  EXPECT_TRUE(peWallThicknesses(QStringLiteral(" 2")).isEmpty());
  // Here the format is right and the size simply does not exist: the list is empty and the
  // diameter has no value.
  EXPECT_TRUE(apiWallThicknesses(QStringLiteral(" 7")).isEmpty());
  EXPECT_FALSE(apiInsideDiameter(QStringLiteral(" 7"), 0.25));

  // Every stored key is in the format of the lists.
  Database db(databasePath(QStringLiteral("Quarvel")), Database::ReadOnly);
  for (const char* sql :
       {"SELECT Nominal_Size FROM API", "SELECT Nominal_Size FROM API6a", "SELECT Nominal_Size FROM API6b"}) {
    QSqlQuery q = db.exec(s(sql));
    while (q.next()) {
      const QString key = q.value(0).toString();
      // One blank in front, not two, and none at the end: for " 6 5/8" both trimmed() and mid(1)
      // give "6 5/8", while a blank at the end would survive mid(1) and make them differ.
      EXPECT_TRUE(key.startsWith(QLatin1Char(' ')) && !key.startsWith(QStringLiteral("  ")) &&
                  key.trimmed() == key.mid(1))
          << sql << " '" << key.toStdString() << "'";
    }
  }
  for (const char* sql : {"SELECT NPS FROM ASTM", "SELECT Nominal_Size FROM API5LE"}) {
    QSqlQuery q = db.exec(s(sql));
    while (q.next()) EXPECT_EQ(q.value(0).toString(), q.value(0).toString().trimmed()) << sql;
  }
}

TEST_F(ReferenceData, OutsideDiametersAreThoseOfTheStandards) {
  // ASME B36.10M and API 5L specified outside diameters, inches.
  struct Case {
    bool api;
    const char* size;
    double od_in;
  } cases[] = {
      {true, " 1/8", 0.405},     {true, " 1/2", 0.840},    {true, " 1", 1.315},     {true, " 2 3/8", 2.375},
      {true, " 3 1/2", 3.500},   {true, " 5 9/16", 5.563}, {true, " 6 5/8", 6.625}, {true, " 10 3/4", 10.750},
      {true, " 12 3/4", 12.750}, {true, " 16", 16.0},      {true, " 36", 36.0},     {true, " 80", 80.0},
      {false, "1/8", 0.405},     {false, "1", 1.315},      {false, "2 1/2", 2.875}, {false, "6", 6.625},
      {false, "10", 10.750},     {false, "14", 14.0},      {false, "48", 48.0},
  };
  // The flag picks the look-up, and with it the key format. A size has one row for each wall
  // thickness, and all of them must carry the same outside diameter.
  for (const Case& c : cases) {
    const QList<WallRow> rows = c.api ? apiWallThicknesses(s(c.size)) : astmWallThicknesses(s(c.size));
    ASSERT_FALSE(rows.isEmpty()) << c.size;
    for (const WallRow& r : rows) EXPECT_DOUBLE_EQ(r.od_in, c.od_in) << c.size;
  }
}

TEST_F(ReferenceData, EveryApiInsideDiameterIsTheOutsideDiameterLessTwoWalls) {
  Database db(databasePath(QStringLiteral("Quarvel")), Database::ReadOnly);
  for (const char* table : {"API", "API6a", "API6b"}) {
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT Nominal_Size, Outside_Diameter, Wall_Thickness, Inside_Diameter FROM ") + s(table));
    while (q.next()) {
      const double od_in = q.value(1).toDouble();
      const double t_in = q.value(2).toDouble();
      // The tolerance is half a unit in the sixth decimal, enough for rounding but not for a wrong
      // digit. An outside diameter of 6.625 with a wall of 0.280, for example, must have 6.065
      // stored.
      EXPECT_NEAR(q.value(3).toDouble(), od_in - 2 * t_in, 5e-7)
          << table << " '" << q.value(0).toString().toStdString() << "' t=" << t_in;
      // The selector looks the row up by the thickness it shows ("0.000"):
      // the stored thickness must be that value exactly.
      const std::optional<double> shown_in = parseNumber(formatMask(t_in, "0.000"));
      ASSERT_TRUE(shown_in);
      // This repeats the way of the selector, from number to text and back. A stored 0.2805 would
      // be shown with three decimals and then no longer be found.
      const auto id = apiInsideDiameter(q.value(0).toString(), *shown_in);
      ASSERT_TRUE(id) << table << " '" << q.value(0).toString().toStdString() << "' t=" << t_in;
      EXPECT_DOUBLE_EQ(*id, q.value(3).toDouble());
    }
  }
}

TEST_F(ReferenceData, PolyethyleneRatioAndDesignBasis) {
  // The thickness must be that of a row: 0.076 has a ratio, 0.077 has none, and the nearest row is
  // not taken instead.
  EXPECT_EQ(peDimensionRatio(QStringLiteral("1/2"), 0.076), std::optional<double>(11.0));
  EXPECT_FALSE(peDimensionRatio(QStringLiteral("1/2"), 0.077));
  EXPECT_EQ(peHydrostaticDesignBasis(QStringLiteral("PE 3408"), 73), std::optional<double>(1600.0));
  // The material is matched without regard to case. The temperature must be one of those stored,
  // so 23 below gives no value and not an estimate.
  EXPECT_EQ(peHydrostaticDesignBasis(QStringLiteral("pe 3408"), 140), std::optional<double>(800.0));
  EXPECT_FALSE(peHydrostaticDesignBasis(QStringLiteral("PE 3408"), 23));
}

TEST_F(ReferenceData, LiquidsByNameWithTheLastRowWinning) {
  const QStringList names = liquidNames();
  // The names come in table order: sorted by name, "Crude Oil 32.6 API" would stand before this
  // one.
  EXPECT_EQ(names.value(0), QStringLiteral("Crude Oil 48 API"));
  EXPECT_TRUE(names.contains(QStringLiteral("Water (Fresh)")));

  const auto gasoline = liquidGravityViscosity(QStringLiteral("gasoline"));
  ASSERT_TRUE(gasoline);
  EXPECT_EQ(gasoline->sg, 0.72);
  EXPECT_EQ(gasoline->cst1, 0.64);
  const auto kerosene = liquidViscosityPairs(QStringLiteral("Kerosene"));
  ASSERT_TRUE(kerosene);
  EXPECT_EQ(kerosene->t1_F, 68.0);
  EXPECT_EQ(kerosene->cst1, 2.4);
  EXPECT_EQ(kerosene->t2_F, 100.0);
  EXPECT_EQ(kerosene->cst2, 1.8);
  // An unknown liquid gives no value, which a caller can tell from a gravity of zero.
  EXPECT_FALSE(liquidGravity(QStringLiteral("Mercury")));

  {
    Database db(databasePath(QStringLiteral("Quarvel")));
    // A second Gasoline row, later in the table, with another gravity and no viscosity, so that
    // each look-up shows which of the two rows it reads.
    db.exec(QStringLiteral(
        "INSERT INTO Liquid_Properties (Liquid_Name, SG_Avg, cSt1_Avg) VALUES ('Gasoline', 0.75, NULL)"));
  }
  // Both rows stay in the list of names; the look-up by name decides for the later one, 0.75 over
  // the 0.72 read before.
  EXPECT_EQ(liquidNames().count(QStringLiteral("Gasoline")), 2);
  EXPECT_EQ(liquidGravity(QStringLiteral("Gasoline")), std::optional<double>(0.75));
  // The last row holds no viscosity: no value, rather than an older row's.
  EXPECT_FALSE(liquidGravityViscosity(QStringLiteral("Gasoline")));
}

namespace {

enum class Damage { Missing, Empty, Truncated, TruncatedWithoutLength, Garbage };

// Returns void because the ASSERT macros need it; a failing one ends only this function and the
// caller goes on. Bytes still buffered are written when f is closed on leaving.
void damage(const QString& path, Damage how) {
  QFile f(path);
  switch (how) {
    case Damage::Missing: QFile::remove(path); break;
    // Opening with Truncate already leaves zero bytes. SQLite takes such a file for a database
    // without tables, which is why the reason expected below is a missing table.
    case Damage::Empty: ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)); break;
    case Damage::Truncated: ASSERT_TRUE(f.resize(f.size() / 2)); break;
    case Damage::TruncatedWithoutLength:
      // As an old writer leaves the header: its page count not kept.
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      // SQLite relies on the page count in its header only while the four bytes at offset 92 match
      // the file's change counter. With them zeroed it goes by the file size, so the cut no longer
      // contradicts the header.
      ASSERT_TRUE(f.seek(92));
      f.write(QByteArray(4, '\0'));
      ASSERT_TRUE(f.resize(f.size() / 2));
      break;
    case Damage::Garbage:
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      // Writes 500 times 15 bytes, 7500 in all, so the file is long enough for a header but does
      // not begin with SQLite's signature.
      f.write(QByteArray("not a database\n").repeated(500));
      break;
  }
}

}  // namespace

// A file that is missing, empty, cut short or overwritten is refused at
// start-up with its reason; a look-up on it says so once, naming the file,
// and reports the failure so that a window keeps its boxes.
TEST_F(ReferenceData, AnUnreadableFileIsRefusedAtStartUpAndEveryLookUpSaysSo) {
  Failure failure;
  EXPECT_TRUE(referenceDatabaseReadable(&failure)) << failure.text.toStdString();
  test::services().log.clear();
  // Finding nothing in a readable file is not a failure: the list is empty, but the flag stays
  // false and no message appears. This is the difference the damaged files below are held against.
  EXPECT_TRUE(apiWallThicknesses(QStringLiteral(" 7")).isEmpty());
  EXPECT_FALSE(lastLookupFailed());
  EXPECT_TRUE(test::services().log.isEmpty());

  struct Case {
    Damage how;
    const char* reason;
  } cases[] = {
      {Damage::Missing, "the file is missing"},
      {Damage::Empty, "the table API6a is missing"},
      {Damage::Truncated, "database disk image is malformed"},
      {Damage::Garbage, "file is not a database"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    // Each case needs an intact file to damage, and the look-ups must then read that one, so a new
    // folder is made in every round.
    test::ProgramFolder fresh;
    damage(fresh.file(QStringLiteral("Quarvel.db")), c.how);
    failure = {};
    EXPECT_FALSE(referenceDatabaseReadable(&failure));
    EXPECT_EQ(failure.text, QStringLiteral("Quarvel.db: ") + QString::fromLatin1(c.reason));

    test::services().log.clear();
    EXPECT_TRUE(apiWallThicknesses(QStringLiteral(" 12 3/4")).isEmpty());
    EXPECT_TRUE(lastLookupFailed());
    EXPECT_FALSE(liquidGravityViscosity(QStringLiteral("Diesel Fuel No. 2-D")));
    EXPECT_TRUE(lastLookupFailed());
    // Two look-ups were made and each reported once, so there are exactly two entries. Only the
    // start of the message is compared, as the reason in brackets depends on the damage.
    ASSERT_EQ(test::services().log.size(), 2);
    EXPECT_TRUE(test::services().log[0].startsWith(
        QStringLiteral("message Rezizuzi Quarvel | Quarvel.db: the reference database cannot be read (")));
  }
}

// A file cut short whose header does not keep its page count, as an old
// writer leaves it, is found by reading its pages.
TEST_F(ReferenceData, AFileCutShortWithoutItsLengthIsRefusedAtStartUp) {
  test::ProgramFolder fresh;
  damage(fresh.file(QStringLiteral("Quarvel.db")), Damage::TruncatedWithoutLength);
  Failure failure;
  EXPECT_FALSE(referenceDatabaseReadable(&failure));
  // Only the verdict and the kind of trouble are checked here, not the wording: a file cut short
  // must not count as something that can be set right.
  EXPECT_FALSE(canBeSetRight(failure.trouble));
}
