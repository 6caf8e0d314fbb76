// The registers of external applications (table Applications) and of
// documents (table Documents): a register window that lists the entries,
// opens the chosen one through the desktop shell and deletes an entry after
// a question, and a Find window that picks a file with the file dialog,
// names it, previews it and stores it as a new entry.

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "common/services.hpp"
#include "common/text_routines.hpp"
#include "common/window_registry.hpp"
#include "refdata/bound_table.hpp"

namespace quarvel::refdata {

namespace {

// Everything in which the two registers differ.
struct Register {
  // Name under which the register window is registered; save() in the Find window uses it to find
  // the open register and refresh it.
  const char* window;
  const char* caption;
  // Both windows open their own data source on this table.
  const char* table;
  const char* nameColumn;
  const char* pathColumn;
  const char* gridCaption;
  const char* deleteCaption;
  // The name goes between this text and deleteAfter in double quotes, so the blank at the end here
  // and the one at the start of deleteAfter keep the words apart.
  const char* deleteBefore;
  const char* deleteAfter;
  const char* addCaption;
  const char* launchCaption;
  const char* launchFailure;
  // Read by launch() once the shell call is done: true closes the register, false leaves it open
  // for another entry.
  bool closesAfterLaunch;
  const char* findWindow;
  const char* findCaption;
  // In twips, 1440 to the inch: 2190 is about 1.5 inches.
  int findHeightTwips;
  const char* findNameLabel;
  const char* findButton;
  const char* filter;  // description|pattern pairs, as the file dialog control takes them
};

// The values are matched to the members by position. Nearly all are plain strings, so two swapped
// neighbours would compile and show up only as a wrong caption, column or window name. The windows
// keep a reference to this object, which lives as long as the program.
const Register kApplications{
    "frmAppDatabase",
    "External Applications Integration",
    "Applications",
    "App_Name",
    "App_Path",
    "APPLICATION NAME",
    "Delete ",
    "Are you sure you want to delete link ",
    " from My Application? ",
    "Add Application",
    "Run",
    "Error Loading Application. Application link could be changed. Please, retrieve application again! ",
    true,
    "frmApplication",
    "Find Application",
    2190,
    "Application Name:",
    "Find Application",
    "Executables Files(*.exe)|*.exe|Excel(*.xls)|*.xls|"};

// Unlike the applications, this register stays open after a launch, and its first filter entry
// holds two patterns.
const Register kDocuments{"frmDocumentDatabase",
                          "Document Management System",
                          "Documents",
                          "Document_Name",
                          "Document_Path",
                          "DOCUMENT NAME",
                          "Delete Document",
                          "Are you sure you want to delete ",
                          " from the Document Managament Database? ",
                          "Add Document",
                          "Open Document",
                          "Error Loading Document. Document link is altered!",
                          false,
                          "frmDocument",
                          "Find Document",
                          2385,
                          "Document Name:",
                          "Find Document",
                          "Word Files(*.doc,*.docx)|*.doc;*.docx|Adobe(*.pdf)|*.pdf|HTML Files(*.htm)|*.htm|"};

// The tables are read as Latin-1, one byte to a character, so a UTF-8 character outside ASCII
// placed in them would come out as several wrong ones.
QString text(const char* s) { return QString::fromLatin1(s); }

// "Word(*.doc)|*.doc;*.docx|" as the file dialog of this platform takes it:
// "Word(*.doc) (*.doc *.docx)", pairs separated by ";;".
QString dialogFilter(const QString& pairs) {
  // The lists end in a bar, which leaves an empty last part: the applications' filter splits into
  // five parts, two pairs and the empty one.
  const QStringList parts = pairs.split(QLatin1Char('|'));
  QStringList filters;
  // The test on i + 1 keeps the loop to whole pairs. With five parts it runs for 0 and 2 and stops
  // at 4, so the empty tail is not read as a description.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) continue;
    // The pattern is copied first, because replace() changes its string in place and the list is
    // const.
    filters << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                   QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

// Closes the frame around a window, not the window itself; a window without a parent is left
// alone.
void closeFrame(QWidget* w) {
  if (auto* f = w->parentWidget()) f->close();
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(text(name));
  return b;
}

// Lists one register, chosen by the Register passed in. The grid, the name box and the path label
// follow the current row of data1_; launch() and remove() act on that row, and add() hands over to
// the Find window. That window writes through a source of its own and then calls reread() here.
class RegisterWindow : public BoundWindow {
 public:
  explicit RegisterWindow(const Register& r) : BoundWindow(false), r_(r) {
    setWindowTitle(text(r.caption));
    setClientSize(7380, 6480);
    data1_ = addSource(text(r.table), QStringLiteral("Data1"));
    connect(data1_, &DataSource::dataError, this, &reportDataError);

    auto* caption = new QLabel(text(r.gridCaption), this);
    caption->setObjectName(QStringLiteral("DBGrid1Caption"));
    caption->setAlignment(Qt::AlignCenter);
    QTableView* grid = makeGrid(this, QStringLiteral("DBGrid1"), data1_,
                                {QStringLiteral("ID"), text(r.nameColumn), text(r.pathColumn)}, {}, false);
    // The path is the last column, so it takes the width that the ID and the name leave over.
    grid->horizontalHeader()->setStretchLastSection(true);

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* label1 = new QLabel(QStringLiteral("Selected Document: "), frame1);
    label1->setObjectName(QStringLiteral("Label1"));
    text1_ = new QLineEdit(frame1);
    text1_->setObjectName(QStringLiteral("Text1"));
    auto* frameRow = new QHBoxLayout(frame1);
    frameRow->addWidget(label1);
    frameRow->addWidget(text1_, 1);
    // Emptied before it is bound, while there is no column the empty text could reach.
    text1_->clear();
    data1_->bind(text1_, text(r.nameColumn));

    auto* navigator = new RecordNavigator(this, data1_, QStringLiteral("Data1"), QStringLiteral("Data1"));
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    // This label is also the source of the path that launch() hands to the shell, so its text must
    // remain the bare path.
    data1_->show(label2_, text(r.pathColumn));

    QPushButton* command1 = button(this, "Command1", QStringLiteral("Cancel"));
    QPushButton* command4 = button(this, "Command4", text(r.deleteCaption));
    QPushButton* command2 = button(this, "Command2", text(r.addCaption));
    QPushButton* command3 = button(this, "Command3", text(r.launchCaption));
    QFont bold = command3->font();
    bold.setBold(true);
    command3->setFont(bold);

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(navigator);
    pathRow->addWidget(label2_, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {command1, command4, command2, command3}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(grid, 1);
    layout->addWidget(frame1);
    layout->addLayout(pathRow);
    layout->addLayout(buttons);

    connect(command1, &QPushButton::clicked, this, [this] { closeFrame(this); });
    connect(command3, &QPushButton::clicked, this, [this] { launch(); });
    connect(command4, &QPushButton::clicked, this, [this] { remove(); });
    connect(command2, &QPushButton::clicked, this, [this] { add(); });
  }

  // Reads the entries afresh, after the Find window added one.
  void reread() { data1_->refresh(); }

 private:
  void launch() {
    if (!shellSucceeded(Services::get().shellOpen(label2_->text())))
      showMessage(QString(), text(r_.launchFailure), Icon::Critical);
    // Reached after a failed launch as well, once the message has been answered.
    if (r_.closesAfterLaunch) closeFrame(this);
  }

  void remove() {
    // Without a current row there is nothing to name in the question, so this returns before the
    // beep.
    if (data1_->currentRow() < 0) return;
    beep();
    const QString question =
        text(r_.deleteBefore) + QLatin1Char('"') + text1_->text() + QLatin1Char('"') + text(r_.deleteAfter);
    if (showMessage(kAppTitle, question, Icon::Exclamation, Buttons::YesNo) != Answer::Yes) return;
    data1_->removeCurrent();
    data1_->refresh();
  }

  // Defined after FindWindow, because the cast and the calls in it need that class complete.
  void add();

  const Register& r_;
  DataSource* data1_;
  QLineEdit* text1_;
  QLabel* label2_;
};

// Collects one new entry. A pending row is started at once; find() fills in its path and name,
// preview() opens the file without storing anything, and save() writes the row, refreshes the
// register and closes. Leaving by Cancel or by closing the window drops the row.
class FindWindow : public BoundWindow {
 public:
  explicit FindWindow(const Register& r) : BoundWindow(false), r_(r) {
    setWindowTitle(text(r.findCaption));
    setClientSize(7200, r.findHeightTwips);
    data1_ = addSource(text(r.table), QStringLiteral("Data1"));
    connect(data1_, &DataSource::dataError, this, &reportDataError);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* nameLabel = new QLabel(text(r.findNameLabel), frame);
    nameLabel->setObjectName(QStringLiteral("Label2"));
    text1_ = new QLineEdit(frame);
    text1_->setObjectName(QStringLiteral("Text1"));
    selectAllOnFocus(text1_);
    auto* row = new QHBoxLayout(frame);
    row->addWidget(nameLabel);
    row->addWidget(text1_, 1);
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    // The label stays hidden and serves as the carrier of the path: find() sets it, save() and
    // preview() read it, and an empty text means that no file has been picked.
    label1_->hide();
    data1_->bind(text1_, text(r.nameColumn));
    // Bound, where the register merely shows its path label, so that the path set by find()
    // becomes part of the pending row.
    data1_->bind(label1_, text(r.pathColumn), "text");

    command3_ = button(this, "Command3", QStringLiteral("Cancel"));
    command2_ = button(this, "Command2", QStringLiteral("Save"));
    command4_ = button(this, "Command4", QStringLiteral("Preview"));
    command1_ = button(this, "Command1", text(r.findButton));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {command3_, command2_, command4_, command1_}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(label1_);
    layout->addLayout(buttons);
    // Each call places its second widget after its first, so the calls must keep this order to
    // form the chain Find, Save, Cancel, name, Preview.
    setTabOrder(command1_, command2_);
    setTabOrder(command2_, command3_);
    setTabOrder(command3_, text1_);
    setTabOrder(text1_, command4_);

    connect(command1_, &QPushButton::clicked, this, [this] { find(); });
    connect(command2_, &QPushButton::clicked, this, [this] { save(); });
    connect(command3_, &QPushButton::clicked, this, [this] {
      data1_->abandon();
      // Tells closeEvent() that the row is already dropped.
      abandoned_ = true;
      closeFrame(this);
    });
    connect(command4_, &QPushButton::clicked, this, [this] { preview(); });
    startNewRow();
  }

  // A new, empty entry pending in this window's data source.
  void startNewRow() {
    // Dropping the old row first keeps at most one entry pending, however often this is called.
    data1_->abandon();
    data1_->addNew();
    text1_->clear();
    label1_->clear();
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    // A half-filled entry is never stored: closing drops it.
    if (!abandoned_) data1_->abandon();
    BoundWindow::closeEvent(event);
  }

 private:
  // A cancelled dialog returns an empty path and leaves the earlier choice in place, which is then
  // filled in again. With no earlier choice the boxes are not touched.
  void find() {
    const QString path = Services::get().openFileName(this, windowTitle(), QString(), dialogFilter(text(r_.filter)));
    if (!path.isEmpty()) {
      fullPath_ = path;
      // The last part of the path, extension included, such as report.pdf; it is the suggested
      // name and also appears in the window title and in save()'s message.
      fileName_ = QFileInfo(path).fileName();
      QApplication::setOverrideCursor(Qt::WaitCursor);
      setWindowTitle(kAppTitle + QStringLiteral(" - ") + fileName_);
      QApplication::restoreOverrideCursor();
    }
    if (!fullPath_.isEmpty()) {
      label1_->setText(fullPath_);
      text1_->setText(fileName_);
      text1_->setFocus();
    }
    // The focus ends on Preview whether or not a file was picked.
    command4_->setFocus();
  }

  void save() {
    // The path is tested before the name because the message about a missing name quotes
    // fileName_, which find() sets.
    if (label1_->text().isEmpty()) {
      beep();
      showMessage(kAppTitle,
                  QStringLiteral("Please first retrieve/select document you would like to add to Rezizuzi Quarvel "
                                 "Document Managament System! "),
                  Icon::Critical);
      return;
    }
    if (text1_->text().isEmpty()) {
      beep();
      showMessage(kAppTitle,
                  QStringLiteral("You must give the name for selected document ") + fileName_ + QStringLiteral(" !"),
                  Icon::Critical);
      return;
    }
    // A failed write keeps the window open with its contents. The flag is still false then, so
    // closing afterwards drops the entry.
    if (!data1_->writePending()) return;
    data1_->refresh();
    // Set after a save too: the row is stored, and closeEvent() has nothing left to drop.
    abandoned_ = true;
    // The register may have been closed in the meantime; the cast then gives null and the refresh
    // is skipped.
    if (auto* reg = dynamic_cast<RegisterWindow*>(findWindow(text(r_.window)))) reg->reread();
    closeFrame(this);
  }

  // Reads the path from the label, so a file can be looked at before it is saved.
  void preview() {
    if (label1_->text().isEmpty()) {
      beep();
      showMessage(kAppTitle, QStringLiteral("Please, first retrieve/find document for preview !"), Icon::Critical);
      return;
    }
    if (!shellSucceeded(Services::get().shellOpen(label1_->text())))
      showMessage(QString(), QStringLiteral("Error Loading Document. Document link clould be altered !"),
                  Icon::Critical);
  }

  const Register& r_;
  DataSource* data1_;
  QLineEdit* text1_;
  QLabel* label1_;
  QPushButton* command1_;
  QPushButton* command2_;
  QPushButton* command3_;
  QPushButton* command4_;
  // Kept between calls of find(), which is how a cancelled dialog falls back on the previous file.
  QString fullPath_;
  QString fileName_;
  bool abandoned_ = false;
};

// A newly built Find window has already started a row in its constructor; starting again replaces
// it. For one that was already open, the call discards the half-filled entry.
void RegisterWindow::add() {
  if (auto* find = dynamic_cast<FindWindow*>(showWindow(text(r_.findWindow)))) {
    find->startNewRow();
    find->setFocus();
  }
}

// The names come from the same Register objects that add() and save() use for their look-ups, so
// they cannot drift apart. The factories capture nothing, since those objects have namespace
// scope.
const WindowRegistration apps(
    kApplications.window, [] { return new RegisterWindow(kApplications); }, Placement{true, 100});
const WindowRegistration docs(
    kDocuments.window, [] { return new RegisterWindow(kDocuments); }, Placement{true, 100});
const WindowRegistration findApp(
    kApplications.findWindow, [] { return new FindWindow(kApplications); }, Placement{true, 1000});
const WindowRegistration findDoc(
    kDocuments.findWindow, [] { return new FindWindow(kDocuments); }, Placement{true, 1000});

}  // namespace

}  // namespace quarvel::refdata
