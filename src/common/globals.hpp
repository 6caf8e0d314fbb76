#pragma once
// The process-wide values, loaded at start-up; afterwards only the settings
// window changes the unit system and the user name.

#include <QString>

#include "common/units_math.hpp"

class QWidget;

namespace quarvel {

inline bool EditionFlag = false;
inline QString UnitSystem;     // "English" or "Metric" as stored (any other text is kept as read)
inline QString UserFirstName;
inline QString UserLastName;
inline QString LogoPath;
inline QString SelectedProject;  // the project Open Project is loading, empty otherwise
inline QWidget* HelpOwnerHwnd = nullptr;

inline bool isEnglish() { return UnitSystem == QLatin1String("English"); }
inline bool isMetric() { return UnitSystem == QLatin1String("Metric"); }
// The current unit system as the formulas take it: Metric under "Metric",
// English under any other text.
inline Units currentUnits() { return isMetric() ? Units::Metric : Units::English; }

// The program folder: the folder of the executable unless set otherwise
// (the test driver runs the program on a copy).  No trailing separator.
QString programFolder();
void setProgramFolder(const QString& folder);

// The program folder joined with a file name such as "\\Projects.db" or
// "Quarvel17L.exe"; the leading backslash of the stored names is a
// separator.
QString programFile(const QString& name);

}  // namespace quarvel
