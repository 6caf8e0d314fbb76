#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolBar>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/report_viewer.hpp"
#include "frame/page_printer.hpp"
#include "frame/report_builder.hpp"
#include "frame/sheet_printer.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

namespace {

// The system's own words for an error, in the desktop's language as the
// system gives them.
QString systemWords(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QAction* tool(ReportViewer& viewer, const char* caption) {
  for (QAction* a : viewer.findChild<QToolBar*>()->actions())
    if (a->text() == QLatin1String(caption)) return a;
  return nullptr;
}

// While it lives, no file of the process grows beyond `bytes`: a write past
// them fails as on a full disk, after the file took what fitted.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) : ignored_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, ignored_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  void (*ignored_)(int);
  rlimit before_{};
};

QByteArray contents(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ReportView sheetView(int rows) {
  PrintedSheet s;
  s.heading = QStringLiteral("Table");
  s.columnHeadings = {QStringLiteral("Station"), QStringLiteral("Value")};
  s.rows = rows;
  s.cell = [](int row, int column) { return QString::number(row * 10 + column); };
  ReportView v;
  v.title = QStringLiteral("Rezizuzi Quarvel - Table");
  v.fileName = QStringLiteral("Line 5 - Table");
  v.document = sheetDocument(s);
  return v;
}

// Sets environment variables for as long as it lives, then puts each back
// as it was, unset where it was unset.
class Environment {
 public:
  Environment() = default;
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;
  ~Environment() {
    for (const auto& [name, value] : before_) {
      if (value) qputenv(name, *value);
      else qunsetenv(name);
    }
  }
  void set(const char* name, const QByteArray& value) {
    keep(name);
    qputenv(name, value);
  }
  void unset(const char* name) {
    keep(name);
    qunsetenv(name);
  }

 private:
  void keep(const char* name) {
    for (const auto& kept : before_)
      if (std::strcmp(kept.first, name) == 0) return;
    before_.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
  }
  std::vector<std::pair<const char*, std::optional<QByteArray>>> before_;
};

// Whether this user may write into the folder, as the system answers it (a
// read-only folder is still writable to the superuser).
bool mayWrite(const QString& folder) {
  return QFileInfo(folder).isDir() && access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

// Where a user whose HOME gives no folder to write into can save: the home
// folder the account names, else the folder of temporary files.
QString accountsFolderOrTemp() {
  const passwd* account = getpwuid(getuid());
  const QString home = account && account->pw_dir ? QFile::decodeName(account->pw_dir) : QString();
  return !home.isEmpty() && mayWrite(home) ? home : QDir::tempPath();
}

// The folder Save as PDF offers the report's name in (cancelled, to read it).
QString offeredFolder(ReportViewer& viewer) {
  test::RecordingServices& services = test::services();
  services.log.clear();
  tool(viewer, "Save as PDF")->trigger();
  if (services.log.size() != 1) return QStringLiteral("(%1 lines logged)").arg(services.log.size());
  const QString offered = services.log[0].mid(QStringLiteral("save dialog ").size());
  EXPECT_EQ(QFileInfo(offered).fileName(), QStringLiteral("Line 5 - Table.pdf"));
  return QFileInfo(offered).path();
}

// Save as PDF proposes the report's name in the user's documents folder, or
// else in the first folder of HOME and the user's account that the user may
// write, and writes every page into the file named, adding the suffix where
// it lacks one.
TEST(ReportViewer, SaveAsPdfProposesTheReportsNameInTheDocumentsFolder) {
  ReportViewer viewer(sheetView(500), nullptr);
  ASSERT_GT(viewer.pageCount(), 5);
  enum HomeIs { AFolder, Missing, Unset };
  enum Offered { Documents, Home, AccountsOrTemp };
  const struct Case {
    const char* what;
    HomeIs home;      // what HOME names: a fresh folder, a path where nothing is, or nothing (unset)
    bool documents;   // a Documents folder below HOME
    bool readOnly;    // HOME and its documents folder may only be read
    Offered offered;  // where the user may write it (the superuser may write a read-only folder)
  } cases[] = {
      {"a home with a documents folder", AFolder, true, false, Documents},
      {"a home without a documents folder", AFolder, false, false, Home},
      {"a read-only home", AFolder, true, true, Documents},
      {"a home that does not exist", Missing, false, false, AccountsOrTemp},
      {"no home", Unset, false, false, AccountsOrTemp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QTemporaryDir desktop;
    ASSERT_TRUE(desktop.isValid());
    const QString home = desktop.filePath(QStringLiteral("home"));
    const QString documents = QDir(home).filePath(QStringLiteral("Documents"));
    Environment environment;
    environment.unset("XDG_CONFIG_HOME");  // the desktop's own folder names lie below HOME
    if (c.home == Unset) {
      environment.unset("HOME");
    } else {
      environment.set("HOME", QFile::encodeName(home));
    }
    if (c.home == AFolder) {
      ASSERT_TRUE(QDir().mkpath(c.documents ? documents : home));
    }
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
    if (c.readOnly) {
      for (const QString& folder : {documents, home}) ASSERT_TRUE(QFile::setPermissions(folder, readOnly));
    }
    QString expected = c.offered == Documents ? documents : c.offered == Home ? home : accountsFolderOrTemp();
    if (c.readOnly && !mayWrite(expected)) expected = accountsFolderOrTemp();
    EXPECT_EQ(offeredFolder(viewer).toStdString(), expected.toStdString());
    if (c.readOnly) {
      for (const QString& folder : {home, documents}) QFile::setPermissions(folder, readOnly | QFile::WriteOwner);
    }
  }

  QTemporaryDir folder;
  test::RecordingServices& services = test::services();
  services.log.clear();
  services.saveAnswer = folder.filePath(QStringLiteral("copy"));
  tool(viewer, "Save as PDF")->trigger();
  const QStringList pages = test::pdfPages(folder.filePath(QStringLiteral("copy.pdf")));
  ASSERT_EQ(pages.size(), viewer.pageCount());
  EXPECT_TRUE(pages.back().contains(QStringLiteral("4991")));  // the last row
  // Cancelled, nothing is written.
  services.log.clear();
  tool(viewer, "Save as PDF")->trigger();
  EXPECT_EQ(services.log.size(), 1);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("copy.pdf")});
}

// Without HOME (a desktop that gives none), Save as PDF still proposes a
// folder that may be written, not the root folder that Qt takes for home.
TEST(ReportViewer, SaveAsPdfWithoutAHomeProposesAFolderThatMayBeWritten) {
  ReportViewer viewer(sheetView(5), nullptr);
  test::RecordingServices& services = test::services();
  {
    Environment environment;
    environment.unset("HOME");
    services.log.clear();
    tool(viewer, "Save as PDF")->trigger();  // cancelled, to read the name offered
  }
  ASSERT_EQ(services.log.size(), 1);
  const QString offered = services.log[0].mid(QStringLiteral("save dialog ").size());
  const QFileInfo folder(QFileInfo(offered).absolutePath());
  EXPECT_EQ(QFileInfo(offered).fileName(), QStringLiteral("Line 5 - Table.pdf"));
  EXPECT_NE(folder.absoluteFilePath(), QDir::rootPath());
  EXPECT_TRUE(folder.isDir()) << offered.toStdString();
  EXPECT_TRUE(folder.isWritable()) << offered.toStdString();
}

// A report of a long project name is offered under a name the file system
// takes, and is saved under it; a file that cannot be written is named in a
// short message (its name with the middle left out), not by its whole path.
TEST(ReportViewer, SaveAsPdfOffersANameTheFileSystemTakesAndNamesAFailureShortly) {
  ReportView report = sheetView(5);
  report.fileName = proposedFileName(QString(105, QChar(0x0416)),
                                     QStringLiteral("Allowable Length of Corrosion - ASME B31G (Revision: 10.0.0)"));
  ReportViewer viewer(report, nullptr);
  test::RecordingServices& services = test::services();
  services.log.clear();
  tool(viewer, "Save as PDF")->trigger();  // cancelled, to read the name offered
  ASSERT_EQ(services.log.size(), 1);
  const QString offered = QFileInfo(services.log[0].mid(QStringLiteral("save dialog ").size())).fileName();
  EXPECT_TRUE(offered.endsWith(QLatin1String(".pdf")));
  EXPECT_TRUE(offered.startsWith(QString(105, QChar(0x0416))));
  QTemporaryDir folder;
  services.log.clear();
  services.saveAnswer = folder.filePath(offered);
  tool(viewer, "Save as PDF")->trigger();
  EXPECT_EQ(services.log.size(), 1) << services.log.join(QLatin1Char('\n')).left(500).toStdString();
  EXPECT_EQ(test::pdfPages(folder.filePath(offered)).size(), viewer.pageCount());

  const QString tooLong = QString(30000, QLatin1Char('x')) + QStringLiteral(".pdf");
  services.log.clear();
  services.saveAnswer = folder.filePath(tooLong);
  tool(viewer, "Save as PDF")->trigger();
  ASSERT_EQ(services.log.size(), 2);
  const QString message = services.log[1];
  EXPECT_LT(message.size(), 250) << message.left(500).toStdString();
  EXPECT_TRUE(message.startsWith(QStringLiteral("message Rezizuzi Quarvel - Table | The report could not be saved as ") +
                                 QString(40, QLatin1Char('x')) + QChar(0x2026)))
      << message.left(500).toStdString();
  EXPECT_TRUE(message.endsWith(QStringLiteral("x.pdf: the file could not be made (") + systemWords(ENAMETOOLONG) +
                               QStringLiteral(").")))
      << message.right(100).toStdString();
  EXPECT_FALSE(message.contains(folder.path()));
}

// A disk that fills up on the way leaves no half-written file, whatever
// room it has left, below the size the file writes in one go or above it:
// a new file is not there at all, an earlier file of the name keeps every
// byte, and the message says why and that the earlier file was kept.  A
// report that fits is there whole.
TEST(ReportViewer, SaveAsPdfOntoAFullDiskKeepsWhatWasThereAndSaysSo) {
  test::RecordingServices& services = test::services();
  ReportViewer earlier(sheetView(2), nullptr);
  ReportViewer onePage(sheetView(5), nullptr);
  ReportViewer twentyPages(sheetView(1200), nullptr);
  ASSERT_EQ(onePage.pageCount(), 1);
  ASSERT_GE(twentyPages.pageCount(), 20);
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("Line 5 - Table.pdf"));
  auto save = [&](ReportViewer& viewer, rlim_t room) {
    services.log.clear();
    services.saveAnswer = file;
    const FullDisk full(room);
    tool(viewer, "Save as PDF")->trigger();
  };
  constexpr rlim_t kUnlimited = RLIM_INFINITY;
  for (ReportViewer* report : {&onePage, &twentyPages}) {
    save(*report, kUnlimited);
    const qint64 size = QFileInfo(file).size();
    QFile::remove(file);
    for (const bool replacing : {false, true}) {
      for (rlim_t room = 0; room <= 64 * 1024; room += 4096) {
        SCOPED_TRACE(testing::Message() << report->pageCount() << " pages of " << size << " bytes, room for " << room
                                        << ", " << (replacing ? "replacing a report" : "a new file"));
        QByteArray before;
        if (replacing) {
          save(earlier, kUnlimited);
          before = contents(file);
          ASSERT_EQ(test::pdfPages(file).size(), 1);
        }
        save(*report, room);
        const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        if (qint64(room) >= size) {
          EXPECT_EQ(services.log.size(), 1) << services.log.join(QLatin1Char('\n')).toStdString();
          EXPECT_EQ(test::pdfPages(file).size(), report->pageCount());
          EXPECT_EQ(left, QStringList{QFileInfo(file).fileName()});
        } else {
          ASSERT_EQ(services.log.size(), 2);
          EXPECT_EQ(services.log[1].toStdString(),
                    "message Rezizuzi Quarvel - Table | The report could not be saved as Line 5 - Table.pdf: the file "
                    "could not be written whole (" +
                        systemWords(EFBIG).toStdString() + ")." +
                        std::string(replacing ? " The earlier file of that name was kept." : ""));
          if (replacing) {
            EXPECT_EQ(left, QStringList{QFileInfo(file).fileName()});
            EXPECT_EQ(contents(file), before);
          } else {
            EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
          }
        }
        QFile::remove(file);
      }
    }
  }
}

// The pages follow the paper: a landscape page holds fewer rows.
TEST(ReportViewer, LandscapeLaysTheDocumentOutAgain) {
  ReportViewer viewer(sheetView(500), nullptr);
  const int portrait = viewer.pageCount();
  tool(viewer, "Landscape")->trigger();
  EXPECT_GT(viewer.pageCount(), portrait);
  tool(viewer, "Portrait")->trigger();
  EXPECT_EQ(viewer.pageCount(), portrait);
}

}  // namespace
