/*
 * Keeps a copy of the last text sent to the bar and draws it at each repaint. The message only
 * stores the text and invalidates the window, so the sender may reuse its buffer once the call
 * returns.
 */
#include "status_bar/status_bar.h"

#include <cstring>

#include "platform/draw/gdi.h"
#include "state/private_messages.h"

using namespace plat;

namespace {

constexpr COLORREF BarColour = RGB(128, 128, 128);

void Paint(HWND bar) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(bar, &paint);
  SetBkColor(dc, BarColour);
  if (Status.StatusText[0] != '\0') TextOut(dc, 5, 1, Status.StatusText, int(std::strlen(Status.StatusText)));
  ValidateRect(bar, nullptr);
  EndPaint(bar, &paint);
}

}  // namespace

LRESULT BARPROC(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return 0;
    case WM_PAINT:
      Paint(bar);
      return 0;
    case StatusTextMessage:
      if (wParam != 0) {
        // strncpy writes no terminator when the text has 255 characters or more, so the last byte
        // is set separately.
        std::strncpy(Status.StatusText, reinterpret_cast<const char*>(wParam), sizeof Status.StatusText - 1);
        Status.StatusText[sizeof Status.StatusText - 1] = '\0';
        // TRUE erases the background, or the end of a longer old text would stay visible.
        InvalidateRect(bar, nullptr, TRUE);
      }
      return 0;
    default:
      return DefWindowProc(bar, message, wParam, lParam);
  }
}
