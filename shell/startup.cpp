/*
 * Brings the windowed clock up and then pumps its messages. The steps of StartClock hand values on
 * through the global Shell: the caption height, instance and accelerators are stored before the
 * code that uses them, and each child window is created under the main window stored there.
 * RunMessageLoop reads the same Shell, so it may run only after StartClock has returned nothing.
 */
#include "shell/startup.h"

#include <iostream>

#include "map/map_view.h"
#include "platform/draw/gdi.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "shell/system_menu.h"
#include "state/shell_state.h"
#include "status_bar/status_bar.h"

using namespace plat;

namespace {

constexpr int ProgramIconId = 100;
constexpr DWORD ChildStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER;

// Each class gets a background brush of its own. RegisterClass returns 0 on failure, which becomes
// false here.
bool Register(HINSTANCE instance, const char* name, UINT style, WindowProc procedure, HICON icon, COLORREF background) {
  WNDCLASS c;
  c.style = style;
  c.lpfnWndProc = procedure;
  c.hInstance = instance;
  c.hIcon = icon;
  c.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
  c.hbrBackground = CreateSolidBrush(background);
  c.lpszClassName = name;
  return RegisterClass(&c) != 0;
}

// True means failure: the reason has been printed and the caller only has to return its exit code.
bool CannotCreate(HWND window, const char* what) {
  if (window) return false;
  std::cerr << "lumivane: cannot create the " << what << "\n";
  return true;
}

}  // namespace

bool RegisterClasses(HINSTANCE instance) {
  // Only "Client" has CS_DBLCLKS, without which Windows sends a window no double-click messages.
  return Register(instance, "Lumivane", CS_VREDRAW | CS_HREDRAW, WNDPROC, LoadIcon(instance, ProgramIconId),
                  RGB(0, 0, 0)) &&
         Register(instance, "Client", CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, CLIPROC, HICON(), RGB(192, 192, 192)) &&
         Register(instance, "Status", CS_VREDRAW | CS_HREDRAW, BARPROC, HICON(), RGB(128, 128, 128));
}

std::optional<int> StartClock(const ProgramStart& start) {
  if (start.previousInstance) {
    // The clock comes forward first, and the box over it; a title of its own tells the box
    // from the clock in window lists.
    ActivatePreviousInstance(start.previousInstance);
    MessageBox(HWND(), "Lumivane is already running", "Already running", MB_ICONINFORMATION);
    return 0;
  }
  if (!RegisterClasses(start.instance)) return 0;
  // Looks for the bare word anywhere in the command line, so "-noclip" and "/noclip" work too, but
  // "NOCLIP" does not.
  Shell.ClipSouth = start.commandLine.find("noclip") == std::string::npos ? 1 : 0;
  Shell.CaptionHeight = std::int16_t(GetSystemMetrics(SM_CYCAPTION));
  Shell.Accelerators = LoadAccelerators(start.instance, AccTableId);
  RECT rect;
  LoadSettings(rect);
  Shell.Instance = start.instance;  // the main window's creation loads the DigitStrip with it

  // The size given here is provisional: ApplyFrameForm puts the window into its loaded form before
  // it is first shown.
  Shell.MainWindow = CreateWindow("Lumivane", "Lumivane", TitledStyle, MaximizedPosition.x, MaximizedPosition.y,
                                  LargestFrame.cx, LargestFrame.cy, HWND(), HMENU(), start.instance, nullptr);
  if (CannotCreate(Shell.MainWindow, "main window")) return 1;
  ExtendSystemMenu(Shell.MainWindow);
  ApplyFrameForm(Shell.MainWindow, rect);
  ShowWindow(Shell.MainWindow, start.showCommand);
  UpdateWindow(Shell.MainWindow);

  // Measured only now, after ApplyFrameForm, so that the children fit the final frame.
  RECT client;
  GetClientRect(Shell.MainWindow, &client);
  const int w = client.right;
  int h = client.bottom;
  // The children are shown plainly: a minimized start minimizes the main window alone.
  Shell.StatusBar = CreateWindow("Status", " ", ChildStyle, 0, h - Shell.CaptionHeight, w, Shell.CaptionHeight,
                                 Shell.MainWindow, ChildId(StatusBarId), start.instance, nullptr);
  if (CannotCreate(Shell.StatusBar, "status bar")) return 1;
  // The bar exists in either case, but takes room from the map only when shown. With a client
  // height of 600 and a caption height of 20 it lies at 580 and the map is 580 high; hidden, it
  // leaves the map all 600.
  if (Shell.ShowTitle == 1) {
    ShowWindow(Shell.StatusBar, SW_SHOW);
    UpdateWindow(Shell.StatusBar);
    h -= Shell.CaptionHeight;
  }
  // Its first paint draws the first frame and sends the first status line.
  Shell.MapViewWindow =
      CreateWindow("Client", nullptr, ChildStyle, 0, 0, w, h, Shell.MainWindow, ChildId(0), start.instance, nullptr);
  if (CannotCreate(Shell.MapViewWindow, "map view")) return 1;
  ShowWindow(Shell.MapViewWindow, SW_SHOW);
  UpdateWindow(Shell.MapViewWindow);
  return std::nullopt;
}

int RunMessageLoop() {
  MSG message;
  while (GetMessage(&message, HWND(), 0, 0)) {
    // A keystroke that was turned into a command must not be dispatched as well, or it would act
    // twice.
    if (TranslateAccelerator(Shell.MainWindow, Shell.Accelerators, &message)) continue;
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return int(message.wParam);
}
