// Help from the Location and Settings dialogs, and the closing they share: the help they
// opened goes with them, and so does the SpinArrows image.
#pragma once

#include <cstdint>

#include "platform/window/user.h"

// Looked up in the current directory, then in the program's data directory.
inline constexpr const char* HelpFileName = ".\\lumivane.hlp";

// The Help button's command in both dialogs.
constexpr int HelpButtonId = 120;

// Opens help at the topic of `keyword`; 1 when it opened.
std::int16_t OpenDialogHelp(plat::HWND dialog, const char* keyword);

// Closes the help the dialog opened, releases the SpinArrows image, ends the dialog with
// `result` and clears `helpOpened`. Returns TRUE, the dialog procedure's answer.
plat::BOOL CloseDialogWithHelp(plat::HWND dialog, int result, std::int16_t& helpOpened);
