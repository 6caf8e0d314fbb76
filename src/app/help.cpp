#include "app/help.hpp"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextStream>

#include "common/globals.hpp"
#include "common/services.hpp"

namespace quarvel {

namespace {

QString& helpPath() {
  static QString p;
  return p;
}

QPointer<QTextBrowser>& viewer() {
  static QPointer<QTextBrowser> v;
  return v;
}

// The help file holds topics, each opened by a line "@topic <number> <title>"
// and followed by its text in HTML up to the next such line.
QString topicText(const QString& file, int contextId, QString* title) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
    *title = QStringLiteral("Help");
    return QStringLiteral("<p>The help file %1 cannot be opened.</p>").arg(file.toHtmlEscaped());
  }
  QTextStream in(&f);
  static const QRegularExpression head(QStringLiteral("^@topic\\s+(\\d+)\\s*(.*)$"));
  bool inTopic = false;
  QString body;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    const QRegularExpressionMatch m = head.match(line);
    if (m.hasMatch()) {
      if (inTopic) break;
      if (m.captured(1).toInt() == contextId) {
        inTopic = true;
        *title = m.captured(2).trimmed();
      }
      continue;
    }
    if (inTopic) body += line + QLatin1Char('\n');
  }
  if (!inTopic) {
    *title = QStringLiteral("Help");
    return QStringLiteral("<p>The help file holds no topic %1.</p>").arg(contextId);
  }
  return body;
}

}  // namespace

QString helpFileFor(const QString& folder) {
  const QString trimmed = folder.trimmed();
  if (trimmed.endsWith(QLatin1Char('/')) || trimmed.endsWith(QLatin1Char('\\')))
    return folder + QStringLiteral("QuarvelLiquid.HLP");
  return folder + QStringLiteral("/QuarvelLiquid.HLP");
}

void InitHelp(QWidget* owner) {
  HelpOwnerHwnd = owner;
  helpPath() = helpFileFor(programFolder());
  setHelpViewer(ShowHelpContext);
}

QString helpFile() { return helpPath(); }

void QuitHelp() {
  if (viewer()) viewer()->close();
  delete viewer();
}

void ShowHelpContext(int contextId) {
  if (!viewer()) {
    viewer() = new QTextBrowser(HelpOwnerHwnd);
    viewer()->setObjectName(QStringLiteral("HelpViewer"));
    viewer()->setWindowFlag(Qt::Window);
    viewer()->setAttribute(Qt::WA_DeleteOnClose);
    viewer()->setOpenExternalLinks(false);
    viewer()->resize(640, 480);
  }
  QString title;
  viewer()->setHtml(topicText(helpPath(), contextId, &title));
  viewer()->setWindowTitle(title);
  viewer()->show();
  viewer()->raise();
}

void OpenHelpPdf() {
  const QString path = programFile(QStringLiteral("\\QRVL_Liquid_Help.pdf"));
  if (!QFileInfo(path).isFile()) {
    showMessage(kAppTitle, QStringLiteral("Help file not found."), Icon::Exclamation);
    return;
  }
  if (!shellSucceeded(Services::get().shellOpen(path)))
    showMessage(kAppTitle, QStringLiteral("Cannot open Pdf file. Please install Acrobat Reader."),
                Icon::Exclamation);
}

}  // namespace quarvel
