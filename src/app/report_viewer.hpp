#pragma once
// The report viewer: a print preview of a document with printing and saving
// as PDF.  The preview lays the document out for its paper and paints only
// the pages that come into view, so that a report of hundreds of pages
// shows at once.

#include <QDialog>
#include <QPageLayout>
#include <memory>

#include "common/services.hpp"

class QLabel;
class QSpinBox;

namespace quarvel {

class PageView;

class ReportViewer : public QDialog {
 public:
  ReportViewer(const ReportView& report, QWidget* parent);

  // The pages of the document on the viewer's paper.
  int pageCount() const;

 private:
  void print();
  void saveAsPdf();
  void setOrientation(QPageLayout::Orientation orientation);
  void showPageNumber(int page);

  std::shared_ptr<PrintDocument> document_;
  QString fileName_;
  QPageLayout layout_;
  PageView* view_;
  QSpinBox* page_;
  QLabel* pages_;
};

}  // namespace quarvel
