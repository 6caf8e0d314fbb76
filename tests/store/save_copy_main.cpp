// A copy of the program that saves projects, for the tests of two copies
// saving into one program folder at the same moment:
//   quarvel-save-copy FOLDER COUNT
// prints "ready", waits for a line on standard input, then saves "Name 0"
// to "Name COUNT-1" as frmDWD into FOLDER, answering the overwrite question
// No, and prints one line per name: "Name i added", "Name i asked" or
// "Name i failed <why>".  A Save that the other copy kept waiting past the
// program's wait (on a loaded machine), and that was refused as busy, is
// tried again, as a user told that the file is in use would, so that what
// each copy did never depends on how long the other held the file.
//   quarvel-save-copy FOLDER COUNT over
// saves over three names in turn instead, answering Yes, each Save i with
// d = i and the shown texts "d=i", and deletes every fifth name it saved,
// for the tests that kill a copy while it writes.

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

#include "common/database.hpp"
#include "common/globals.hpp"
#include "store/project_store.hpp"
#include "support/lock_waits.hpp"

using namespace quarvel;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3 && argc != 4) return 2;
  test::countLockWaits();
  setProgramFolder(QString::fromLocal8Bit(argv[1]));
  UnitSystem = QStringLiteral("English");
  const int count = std::atoi(argv[2]);
  const bool over = argc == 4 && std::string(argv[3]) == "over";
  std::puts("ready");
  std::fflush(stdout);
  std::string go;
  std::getline(std::cin, go);
  for (int i = 0; i < count; ++i) {
    const QString name = QStringLiteral("Name %1").arg(over ? i % 3 : i);
    const QList<store::Column> columns{{QStringLiteral("project_location"), QStringLiteral("Here")},
                                       {QStringLiteral("d"), double(i)}};
    QString error;
    store::SaveOutcome o;
    for (;;) {
      // A Save refused as busy waited the whole of its wait, and wrote nothing.
      const std::int64_t waitedBefore = test::lockWaitMs();
      o = store::saveProject(
          QStringLiteral("frmDWD"), name, columns, [over] { return over; }, &error,
          over ? QStringLiteral("d=%1").arg(i) : QString());
      if (o != store::SaveOutcome::Failed || test::lockWaitMs() - waitedBefore < kBusyTimeoutMs) break;
    }
    if (over && i % 5 == 4)
      for (const store::IndexEntry& e : store::listProjects())
        if (e.projectName == name) store::deleteProject(e, &error);
    QString line = name;
    switch (o) {
      case store::SaveOutcome::Added: line += QStringLiteral(" added"); break;
      case store::SaveOutcome::Declined: line += QStringLiteral(" asked"); break;
      case store::SaveOutcome::Overwritten: line += QStringLiteral(" overwritten"); break;
      case store::SaveOutcome::Failed: line += QStringLiteral(" failed ") + error; break;
    }
    std::puts(line.toUtf8().constData());
  }
  std::fflush(stdout);
  return 0;
}
