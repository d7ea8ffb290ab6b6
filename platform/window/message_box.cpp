// The message box: a small modal dialog with the information icon, the text and an OK
// button, centred in the work area; built as a dialog template of its own.
#include <sstream>

#include "platform/window/backend.h"
#include "platform/window/dialog_template.h"
#include "platform/window/frame_layout.h"
#include "platform/window/look.h"

namespace plat {
namespace {

// MessageBox works out a layout in dialog units, one static control per line of text, and hands it
// to DialogBoxIndirect, which runs until MessageBoxProc calls EndDialog. Pixel measures are turned
// into units for the template, and units back into pixels to centre the box. OK and Cancel both
// end it with IDOK.
BOOL MessageBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
    EndDialog(box, IDOK);
    return TRUE;
  }
  return FALSE;
}

// There is at least one line even for null or empty text; blank lines between others are kept.
std::vector<std::string> Lines(const char* text) {
  std::vector<std::string> lines;
  std::istringstream in(text ? text : "");
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace

BOOL MessageBeep(UINT) {
  CurrentBackend().Beep();
  return TRUE;
}

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  SIZE base = DialogBaseUnits();
  // Rounds up so nothing is cut short: 32 pixels at 6 per 4 units is (128 + 5) / 6 = 22 units.
  auto du = [&](int pixels, int unit, int divisor) { return (pixels * divisor + unit - 1) / unit; };
  std::vector<std::string> lines = Lines(text);
  int textWidth = 0;
  for (const std::string& l : lines) textWidth = std::max<int>(textWidth, detail::MeasureDialogText(l).cx);

  DialogTemplate t;
  t.caption = caption ? caption : "";
  t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
  bool icon = type & MB_ICONINFORMATION;
  int textX = icon ? 12 + du(32, base.cx, 4) + 8 : 12;
  int lineHeight = 9;
  int textHeight = static_cast<int>(lines.size()) * lineHeight;
  // Short text is centred on the icon; taller text starts level with it at 10.
  int textY = icon ? std::max(10, 10 + (du(32, base.cy, 8) - textHeight) / 2) : 10;
  if (icon) t.controls.push_back({"static", WS_CHILD | WS_VISIBLE | SS_ICON, -1, "information", 12, 10, 20, 20});
  for (std::size_t i = 0; i < lines.size(); ++i)
    t.controls.push_back({"static", WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP, -1, lines[i], textX,
                          textY + static_cast<int>(i) * lineHeight, du(textWidth, base.cx, 4) + 2, 8});
  int contentBottom = std::max(textY + textHeight, icon ? 10 + du(32, base.cy, 8) : 0);
  t.width = std::max(textX + du(textWidth, base.cx, 4) + 14, 100);
  t.height = contentBottom + 8 + 14 + 8;
  t.controls.push_back(
      {"button", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, "OK", (t.width - 40) / 2, contentBottom + 8, 40, 14});
  // Centred in the work area, frame and all (a box with an owner is placed within the
  // owner's client area).
  const RECT area = CurrentBackend().WorkArea();
  // A trial size of 1000 shows what the frame takes on each side; this is added to the client size
  // to give the outer size.
  const RECT client = detail::ClientAreaFor(t.style, 1000, 1000);
  const int width = t.width * base.cx / 4 + client.left + 1000 - client.right;
  const int height = t.height * base.cy / 8 + client.top + 1000 - client.bottom;
  // max keeps the left and top edges in view when the box is larger than the work area.
  t.x = std::max(area.left, area.left + (area.right - area.left - width) / 2) * 4 / base.cx;
  t.y = std::max(area.top, area.top + (area.bottom - area.top - height) / 2) * 8 / base.cy;
  return DialogBoxIndirect(ProgramInstance(), t, owner, MessageBoxProc);
}

}  // namespace plat
