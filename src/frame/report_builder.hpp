#pragma once
// Reports: a form with the common header (project, location, date, logo),
// the title, blocks of label/field pairs under their headings (among the
// pairs, rows of one text: a label alone, a heading, a note), the notes,
// the reference line and the footer (prepared by, approved by, revision).
// A report is filled from a window's texts as they stand and shown in the
// print preview.  A report longer than a page goes on over further pages,
// each with the header and the footer; a heading never stands alone at the
// foot of a page, and notes longer than a page flow on from page to page.

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "common/print_document.hpp"

class QWidget;

namespace quarvel {

// What a row of a block is.
enum class ReportRow {
  Pair,     // a label and its field
  Label,    // a label alone, in the labels' print (a choice said in words)
  Heading,  // a caption over the rows that follow it in its block
  Note,     // a remark across the whole row, set apart from the pairs
};

struct ReportPair {
  QString label;
  QString field;
  ReportRow kind = ReportRow::Pair;
  QString note = {};  // a text beside the field (a verdict)

  static ReportPair labelAlone(const QString& text) { return {text, {}, ReportRow::Label}; }
  static ReportPair heading(const QString& text) { return {text, {}, ReportRow::Heading}; }
  static ReportPair remark(const QString& text) { return {text, {}, ReportRow::Note}; }
};

struct ReportBlock {
  QString heading;  // e.g. "PIPE AND OPERATIONAL DATA:"
  QList<ReportPair> pairs;
  // A grid printed as a table after the pairs, row by row (the column
  // captions first, where the grid has them).
  QList<QStringList> table = {};
};

struct ReportContent {
  QString previewCaption;  // "Rezizuzi Quarvel - " and the window's caption, as a rule
  QString title;
  QString projectName, location, date;
  QString notes;  // the notes' plain text, without the "Notes: " prefix
  QString reference;
  QString revisionLabel;  // "Revision: 10.0.0"
  QString preparedByLabel = QStringLiteral("Prepared By");  // the footer's label of the preparer
  QList<ReportBlock> blocks;
  // A drawing on a page of its own after the form, and its title.
  QImage picture = {};
  QString pictureTitle = {};
};

// The report as a document, with the logo and the preparer's name.
std::shared_ptr<PrintDocument> reportDocument(const ReportContent& content);
// Shows the report in the preview at three quarters of the screen; the name
// proposed for a PDF copy is the project's and the window's.
void showReport(const ReportContent& content);

// The report's text lines, as the preview's text reads: header pairs, the
// title, each block's heading and its pairs as "label = field" (and the note
// after the field), a row without a field as its text alone, and its table's
// rows as "cell | cell | ...", the notes, the reference and the footer; then
// the title of the picture page, where there is one.
QStringList reportLines(const ReportContent& content);

}  // namespace quarvel
