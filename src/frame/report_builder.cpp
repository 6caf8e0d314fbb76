#include "frame/report_builder.hpp"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>
#include <algorithm>

#include "common/globals.hpp"
#include "common/services.hpp"

namespace quarvel {

namespace {

QString preparer() { return UserFirstName + QLatin1Char(' ') + UserLastName; }

QString esc(const QString& s) { return s.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")); }

QString html(const ReportContent& c, bool withLogo) {
  QString h;
  h += QStringLiteral("<html><body style=\"font-family: sans-serif; font-size: 10pt;\">");
  h += QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\">");
  h += QStringLiteral("<tr><td width=\"15%\"><b>Project</b></td><td colspan=\"3\">%1</td>").arg(esc(c.projectName));
  h += QStringLiteral("<td rowspan=\"2\" align=\"center\">%1</td></tr>")
           .arg(withLogo ? QStringLiteral("<img src=\"quarvel://logo\" height=\"48\">") : QString());
  h += QStringLiteral("<tr><td><b>Location</b></td><td>%1</td><td width=\"10%\"><b>Date</b></td><td>%2</td></tr>")
           .arg(esc(c.location), esc(c.date));
  h += QStringLiteral("</table>");
  h += QStringLiteral("<h2 align=\"center\">%1</h2>").arg(esc(c.title));
  for (const ReportBlock& b : c.blocks) {
    if (!b.heading.isEmpty()) h += QStringLiteral("<p><b><u>%1</u></b></p>").arg(esc(b.heading));
    h += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">");
    for (const ReportPair& p : b.pairs)
      h += p.labelOnly ? QStringLiteral("<tr><td colspan=\"2\">%1</td></tr>").arg(esc(p.label))
           : p.note.isEmpty()
               ? QStringLiteral("<tr><td width=\"65%\">%1</td><td>%2</td></tr>").arg(esc(p.label), esc(p.field))
               : QStringLiteral("<tr><td width=\"65%\">%1</td><td>%2 &nbsp; <b>%3</b></td></tr>")
                     .arg(esc(p.label), esc(p.field), esc(p.note));
    h += QStringLiteral("</table>");
    if (!b.table.isEmpty()) {
      h += QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\">");
      for (const QStringList& row : b.table) {
        h += QStringLiteral("<tr>");
        for (const QString& cell : row) h += QStringLiteral("<td>%1</td>").arg(esc(cell));
        h += QStringLiteral("</tr>");
      }
      h += QStringLiteral("</table>");
    }
  }
  h += QStringLiteral("<p>%1</p>").arg(esc(QStringLiteral("Notes: ") + c.notes));
  h += QStringLiteral("<p><i>%1</i></p>").arg(esc(c.reference));
  h += QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr>");
  h += QStringLiteral("<td><b>%1</b></td><td>%2</td>").arg(esc(c.preparedByLabel), esc(preparer()));
  h += QStringLiteral("<td><b>Approved By</b></td><td>&nbsp;</td>");
  h += QStringLiteral("<td align=\"right\">%1</td></tr></table>").arg(esc(c.revisionLabel));
  if (!c.picture.isNull())
    h += QStringLiteral("<div style=\"page-break-before: always\"><p align=\"center\"><b>%1</b></p>"
                        "<p align=\"center\"><img src=\"quarvel://picture\" width=\"%2\"></p></div>")
             .arg(esc(c.pictureTitle))
             .arg(std::min(640, c.picture.width()));
  h += QStringLiteral("</body></html>");
  return h;
}

}  // namespace

QStringList reportLines(const ReportContent& c) {
  QStringList lines;
  lines << QStringLiteral("Project = ") + c.projectName << QStringLiteral("Location = ") + c.location
        << QStringLiteral("Date = ") + c.date << c.title;
  for (const ReportBlock& b : c.blocks) {
    if (!b.heading.isEmpty()) lines << b.heading;
    for (const ReportPair& p : b.pairs)
      lines << (p.labelOnly        ? p.label
                : p.note.isEmpty() ? p.label + QStringLiteral(" = ") + p.field
                                   : p.label + QStringLiteral(" = ") + p.field + QLatin1Char(' ') + p.note);
    for (const QStringList& row : b.table) lines << row.join(QStringLiteral(" | "));
  }
  lines << QStringLiteral("Notes: ") + c.notes << c.reference << c.preparedByLabel + QStringLiteral(" = ") + preparer()
        << QStringLiteral("Approved By = ") << c.revisionLabel;
  if (!c.picture.isNull()) lines << c.pictureTitle;
  return lines;
}

void showReport(const ReportContent& content) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QTextDocument document;
  // A missing or unreadable logo leaves its place empty; the report is
  // produced all the same.
  const QImage logo(LogoPath);
  if (!logo.isNull()) document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("quarvel://logo")), logo);
  if (!content.picture.isNull())
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("quarvel://picture")), content.picture);
  document.setHtml(html(content, !logo.isNull()));
  ReportView view;
  view.title = content.previewCaption;
  view.document = &document;
  view.lines = reportLines(content);
  QApplication::restoreOverrideCursor();
  Services::get().showReport(view);
}

void printWidget(const QString& previewCaption, QWidget* widget, const QStringList& lines) {
  QTextDocument document;
  const QImage picture = widget ? widget->grab().toImage() : QImage();
  if (!picture.isNull())
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("quarvel://picture")), picture);
  document.setHtml(picture.isNull() ? QString()
                                    : QStringLiteral("<html><body><p align=\"center\"><img src=\"quarvel://picture\" "
                                                     "width=\"640\"></p></body></html>"));
  ReportView view;
  view.title = previewCaption;
  view.document = &document;
  view.lines = lines;
  Services::get().showReport(view);
}

}  // namespace quarvel
