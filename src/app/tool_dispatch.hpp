#pragma once
// What each toolbar tool does, by its id: one table from tool id to action
// and target.  A tool that shows a window names it; the window opens as soon
// as it is registered in the window registry, and until then the tool does
// nothing visible.

#include <QString>
#include <vector>

#include "common/services.hpp"

namespace quarvel {

class Quarvel16Liquid;

enum class ToolAction {
  ShowWindow,      // show the target window
  Settings,        // close a showing splash; refuse while any window is open; else show the target
  NoteThenWindow,  // beep, ask the note (Yes/No); Yes shows the target window
  Launch,          // the shell opens the target file of the program folder
  LaunchAddress,   // the shell opens the web address of the setting named by target
  LaunchMail,      // the shell opens a new mail to the address of the setting named by target
  Run,             // start the target program of the program folder directly
  DrawingBoard,    // open the board document; if that fails, start the board program
  OpenFaq,         // the FAQ document
  HelpPdf,         // the help document
  HelpContext,     // the help topic of contextId
  TileHorizontally,
  TileVertically,
  Cascade,
  Exit,            // close the main window as its close box does
  Visio,           // a drawing from the Visio template; not available here
  Nothing,
};

// The message a tool shows when its launch fails, or the note it asks first.
struct ToolMessage {
  Icon icon = Icon::None;
  bool titled = false;     // titled "Rezizuzi Quarvel", else no title of its own
  const char* text = nullptr;
  bool errorNumber = false;  // the shell's result follows the text
};

struct ToolEntry {
  const char* id;
  ToolAction action;
  const char* target = nullptr;  // window name, file name, setting name or fallback program
  ToolMessage message = {};      // failure message, or the note of NoteThenWindow
  int contextId = 0;
  const char* fallback = nullptr;  // DrawingBoard: the program started when the document fails; a
                                   // setting used when target's setting is empty (LaunchAddress)
};

// The dispatch table, every tool id that has an action or is known to have none.
const std::vector<ToolEntry>& toolTable();
// The entry of a tool id (exact, case-sensitive), or nullptr.
const ToolEntry* findToolEntry(const QString& id);

// Runs the action of a tool id; an id without an action does nothing.
void dispatchTool(Quarvel16Liquid* window, const QString& id);
// The combo-change event: the edition selector's switch.
void editionSelectorChanged(Quarvel16Liquid* window, const QString& id, int index);

// Opens "\FAQ.pdf" of the program folder through the shell.
void OpenFAQ();

}  // namespace quarvel
