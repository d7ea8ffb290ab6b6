// What the dialog manager needs to know of the controls. Private to platform/window.
#pragma once

#include "platform/window/user.h"

namespace plat::detail {

bool IsButtonWindow(HWND window);
// A control took the focus: the dialog's default push button follows it.
void NoteDialogFocus(HWND control);
// Asks the control's parent for its colours (WM_CTLCOLOR) and fills the client with the
// brush it gives.
void FillWithControlColour(HWND control, HDC dc, int kind);
// The small "i" picture of the information message box, 32 x 32.
void DrawInformationIcon(HDC dc, int x, int y);

}  // namespace plat::detail
