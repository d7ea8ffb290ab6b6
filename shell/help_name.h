// The help file that F1 and the dialogs' Help buttons open. The name is relative: it is
// looked up in the current directory, then in the program's data directory.
#pragma once

inline constexpr const char* HelpFileName = ".\\lumivane.hlp";
