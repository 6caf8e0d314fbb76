#pragma once
// The program's help: a help file of topics by context number, shown in the
// program's own help viewer, and the help document opened through the shell.

#include <QString>

class QWidget;

namespace quarvel {

// Remembers the owner of help windows, sets the help file and installs the
// viewer of the windows' help topics (setHelpTopic of the services).
void InitHelp(QWidget* owner);
// Closes the help viewer and its file.
void QuitHelp();
// Shows the topic of a context number.
void ShowHelpContext(int contextId);
// Opens "\QRVL_Liquid_Help.pdf" of the program folder through the shell.
void OpenHelpPdf();

// The help file set by InitHelp.
QString helpFile();

// Joins a folder and the help file's name without doubling the separator.
QString helpFileFor(const QString& folder);

}  // namespace quarvel
