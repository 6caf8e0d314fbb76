#pragma once
// Text and path routines shared by many windows.

#include <QString>
#include <QStringView>
#include <QTextOption>

class QLineEdit;
class QTextEdit;

namespace quarvel {

// Selects the whole text of a box, so that typing replaces it.
void SelectAllText(QLineEdit* box);
void SelectAllText(QTextEdit* box);

// Makes a box select its whole text each time the focus comes to it: by a
// click, by Tab or a shortcut, or from the program (as its window opens, as
// a refusal names the box).  A menu that takes the focus for a moment (the
// menu bar's, the box's own) leaves the box its caret and selection as it
// gives the focus back, so that the next key goes where it would have gone
// before the menu opened.
void selectAllOnFocus(QLineEdit* box);
void selectAllOnFocus(QTextEdit* box);

// How a text of several lines wraps: at word boundaries, a word wider than
// a line broken where the line ends; anywhere when the text holds a word of
// more than a thousand characters.  Breaking at word boundaries looks for
// each line's last boundary through the whole rest of such a word, which
// takes seconds for a word of 100,000 characters and minutes for one of a
// million; broken anywhere it takes a blink.
QTextOption::WrapMode wrapModeFor(QStringView text);
// Keeps a text box wrapping as wrapModeFor says of its text, as it changes.
void wrapLongWordsAnywhere(QTextEdit* box);

// The program folder with a trailing separator.
QString AppFolderPath();

// False, after telling the user, when the project name holds a character
// that cannot be saved: " & ' * ? or %.
bool ValidProjectName(const QString& name);

// Today's date as text, "m/d/yyyy".
QString todayText();

}  // namespace quarvel
