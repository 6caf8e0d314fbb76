#include "support/test_support.hpp"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <stdexcept>

#include "common/database.hpp"
#include "common/globals.hpp"

namespace quarvel::test {

Answer RecordingServices::message(const QString& title, const QString& text, Icon, Buttons buttons) {
  log << QStringLiteral("message %1 | %2").arg(title.isEmpty() ? kAppTitle : title, text);
  if (!answers.empty()) {
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  return buttons == Buttons::Ok ? Answer::Ok : buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

void RecordingServices::beep() { log << QStringLiteral("beep"); }

int RecordingServices::shellOpen(const QString& target) {
  log << QStringLiteral("launch ") + target;
  return launchOk ? 42 : 2;
}

bool RecordingServices::runProgram(const QString& program, const QStringList&) {
  log << QStringLiteral("launch ") + program;
  return launchOk;
}

void RecordingServices::showReport(const ReportView& report) {
  log << QStringLiteral("report ") + report.title;
  reportLines = report.lines;
}

void RecordingServices::endProcess(int exitCode) {
  throw std::runtime_error("the process would end with code " + std::to_string(exitCode));
}

QStringList rowsOf(const QString& stem, const QString& sql) {
  Database db(databasePath(stem), Database::ReadOnly);
  QStringList out;
  QSqlQuery q = db.exec(sql);
  while (q.next()) {
    QStringList cols;
    for (int i = 0; i < q.record().count(); ++i) cols << q.value(i).toString();
    out << cols.join(QLatin1Char('|'));
  }
  return out;
}

void execIn(const QString& stem, const QString& sql) {
  Database db(databasePath(stem));
  db.exec(sql);
}

void pick(QWidget* window, const QString& list, const QString& item) {
  auto* c = window->findChild<QComboBox*>(list);
  ASSERT_NE(c, nullptr) << "no list " << list.toStdString();
  const int i = c->findText(item);
  ASSERT_GE(i, 0) << list.toStdString() << " has no " << item.toStdString();
  c->setCurrentIndex(i);
  Q_EMIT c->activated(i);
}

RecordingServices& services() {
  static RecordingServices s;
  return s;
}

namespace {
void copyTree(const QString& from, const QString& to) {
  QDir().mkpath(to);
  for (const QFileInfo& fi : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString dst = to + QLatin1Char('/') + fi.fileName();
    if (fi.isDir()) copyTree(fi.filePath(), dst);
    else QFile::copy(fi.filePath(), dst);
  }
}
}  // namespace

ProgramFolder::ProgramFolder() {
  copyTree(QStringLiteral(QUARVEL_PRISTINE_FOLDER), dir_.path());
  setProgramFolder(dir_.path());
}

ProgramFolder::~ProgramFolder() { setProgramFolder(QString()); }

QString ProgramFolder::file(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }

}  // namespace quarvel::test
