/*
 * Routes the view's messages into two drawing paths that share the map record and the shell's
 * settings. A size change rebuilds the base map and arms the timer; ticks then draw straight to
 * the window when a step is due, while paints draw whatever the step returns. Both compose the
 * status line after the frame, because composing the frame runs the solar tick on the same record.
 */
#include "map/map_view.h"

#include "map/base_map.h"
#include "map/clock_step.h"
#include "map/frame.h"
#include "state/map_extras.h"
#include "state/private_messages.h"
#include "state/shell_state.h"
#include "status_bar/status_line.h"

using namespace plat;

namespace {

void ArmTimer(HWND view) {
  SetTimer(view, MapTimerId, MapTimerPeriodMs, nullptr);
  MapView.TimerArmed = 1;
}

void DisarmTimer(HWND view) {
  if (MapView.TimerArmed == 1) KillTimer(view, MapTimerId);
}

void DrawFrame(HWND view, HDC target) {
  RECT client;
  GetClientRect(view, &client);
  ComposeFrame(client, target, MapView.Solar, Shell.PanelMode, MapExtras);
}

void Paint(HWND view) {
  StepClock();  // a paint draws whatever the step decided
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(view, &paint);
  DrawFrame(view, dc);
  EndPaint(view, &paint);
  ComposeStatusLine(MapView.Solar);
}

void Tick(HWND view) {
  if (!StepClock()) return;
  const HDC dc = GetDC(view);
  DrawFrame(view, dc);
  ReleaseDC(view, dc);
  ComposeStatusLine(MapView.Solar);
}

}  // namespace

LRESULT CLIPROC(HWND view, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE: {
      DisarmTimer(view);
      RECT client;
      GetClientRect(view, &client);
      const HDC dc = GetDC(view);
      RebuildMapBitmaps(dc, client);
      ReleaseDC(view, dc);
      ArmTimer(view);
      return 0;
    }
    case WM_PAINT:
      Paint(view);
      return 0;
    case WM_TIMER:
      if (wParam == MapTimerId) Tick(view);
      return 0;
    case WM_LBUTTONDBLCLK:
      Shell.ShowTitle = Shell.ShowTitle == 0 ? 1 : 0;
      // SendMessage returns only after the main window has handled the message, so the flag must
      // be flipped first.
      SendMessage(Shell.MainWindow, RelayoutForTitleMessage, 0, 0);
      return 0;
    case WM_RBUTTONUP:
      if (Shell.ShowTitle == 0) DestroyWindow(Shell.MainWindow);
      return 0;
    case RedrawMapViewMessage:
      DisarmTimer(view);
      // Marks the whole view for a later WM_PAINT, which draws even within the same minute; FALSE
      // keeps the old frame from being erased first.
      InvalidateRect(view, nullptr, FALSE);
      ArmTimer(view);
      return 0;
    case WM_DESTROY:
      KillTimer(view, MapTimerId);
      MapView.TimerArmed = 0;
      FreeMapBitmaps();
      return 0;
    default:
      return DefWindowProc(view, message, wParam, lParam);
  }
}
