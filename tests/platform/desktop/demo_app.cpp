// A small program of the platform's own, for the desktop backend's end-to-end tests and
// measurements: a titled window whose counter a one-second timer moves on once a minute, a
// system menu with a submenu, a modal dialog (edit field, check box, drop-down list) and a
// message box.
//
//   lumivane_demo [--zoom N] [--still 1] [--sleep-after N]
//       runs on the desktop; prints "lumivane_demo: ready" once its window is on screen and
//       "lumivane_demo: end session" when asked to end the session. With --still 1 the timer
//       runs but the counter stays at 0, so that a screen compared with a replay does not
//       depend on how long the test took. With --sleep-after N the timer's Nth tick sets it
//       to ten minutes and prints "lumivane_demo: asleep".
//   lumivane_demo --replay STEPS --until CHECK --screen WxH -o FILE.png
//       runs on the headless backend, feeds the input of the steps file up to the line
//       "check CHECK" and writes the screen (black between windows) as a PNG: what the
//       desktop must show at that point.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/desktop/desktop.h"
#include "platform/draw/gdi.h"
#include "platform/headless/headless.h"
#include "platform/window/dialog_template.h"
#include "platform/window/user.h"
#include "tests/e2e/input_steps.h"

using namespace plat;

namespace {

constexpr int IconId = 100;
constexpr UINT TickTimer = 1, ReadyTimer = 2;
constexpr WPARAM CmdDialog = 0x100, CmdMessage = 0x110, CmdWhite = 0x120, CmdYellow = 0x130;
constexpr int EditId = 101, CheckId = 102, ListId = 103;
const char* const Choices[] = {"Red", "Green", "Blue"};

const char* const DialogText = R"(dialog "Demo Dialog" 30 40 150 86
style popup caption modalframe
font 8 "Sans"
control ltext -1 "Name" 6 8 30 8
control edit 101 "" 40 6 80 12 border tabstop autohscroll
control checkbox 102 "&Check" 6 24 60 10 tabstop
control combolist 103 "" 6 40 100 50 vscroll tabstop
control defpushbutton 1 "OK" 6 66 41 14 tabstop
control pushbutton 2 "Cancel" 55 66 41 14 tabstop
)";

struct DemoState {
  bool still = false;
  int sleepAfter = 0;
  int ticks = 0;
  int seconds = 0;
  std::string typed;
  int clicks = 0, doubleClicks = 0;
  POINT mark{-10, -10};
  COLORREF background = RGB(255, 255, 255);
  std::string dialog = "-";
  std::string message = "-";
} State;

void Say(const char* line) {
  std::printf("lumivane_demo: %s\n", line);
  std::fflush(stdout);
}

BOOL DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    for (const char* c : Choices)
      SendDlgItemMessage(dialog, ListId, CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(c));
    SendDlgItemMessage(dialog, ListId, CB_SETCURSEL, 0, 0);
    return TRUE;
  }
  if (message != WM_COMMAND || (wParam != IDOK && wParam != IDCANCEL)) return FALSE;
  if (wParam == IDOK) {
    char name[32] = {};
    GetDlgItemText(dialog, EditId, name, sizeof name);
    auto choice = SendDlgItemMessage(dialog, ListId, CB_GETCURSEL, 0, 0);
    State.dialog = std::string(name) + (IsDlgButtonChecked(dialog, CheckId) ? " checked " : " unchecked ") +
                   (choice >= 0 && choice < 3 ? Choices[choice] : "?");
  }
  return EndDialog(dialog, static_cast<int>(wParam));
}

void Paint(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT client;
  GetClientRect(window, &client);
  HBRUSH brush = CreateSolidBrush(State.background);
  FillRect(dc, &client, brush);
  DeleteObject(brush);
  SetBkMode(dc, TRANSPARENT);
  std::string lines[] = {
      "Minutes: " + std::to_string(State.seconds / 60),
      "Keys: " + State.typed,
      "Clicks: " + std::to_string(State.clicks) + "  Double clicks: " + std::to_string(State.doubleClicks),
      "Dialog: " + State.dialog,
      "Message box: " + State.message,
  };
  int y = 8;
  for (const std::string& l : lines) {
    TextOut(dc, 8, y, l.c_str(), static_cast<int>(l.size()));
    y += 20;
  }
  RECT mark{State.mark.x - 2, State.mark.y - 2, State.mark.x + 2, State.mark.y + 2};
  FillRect(dc, &mark, GetStockBrush(BLACK_BRUSH));
  EndPaint(window, &ps);
}

void SystemCommand(HWND window, WPARAM command) {
  switch (command) {
    case CmdDialog: {
      auto t = ParseDialogTemplate(DialogText);
      if (t) DialogBoxIndirect(ProgramInstance(), *t, window, DialogProcedure);
      break;
    }
    case CmdMessage:
      State.message = std::to_string(MessageBox(window, "A message from the demonstration", "Demo Message", MB_OK));
      break;
    case CmdWhite: State.background = RGB(255, 255, 255); break;
    case CmdYellow: State.background = RGB(255, 255, 128); break;
    default: return;
  }
  InvalidateRect(window, nullptr, TRUE);
}

LRESULT MainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: Paint(window); return 0;
    case WM_TIMER:
      if (wParam == ReadyTimer) {
        KillTimer(window, ReadyTimer);
        Say("ready");
      } else {
        if (++State.ticks == State.sleepAfter) {
          SetTimer(window, TickTimer, 10 * 60 * 1000, nullptr);
          Say("asleep");
        }
        if (!State.still && ++State.seconds % 60 == 0) InvalidateRect(window, nullptr, FALSE);
      }
      return 0;
    case WM_CHAR:
      if (std::isalnum(static_cast<int>(wParam)) || wParam == ' ') {
        State.typed += static_cast<char>(wParam);
        InvalidateRect(window, nullptr, FALSE);
      }
      return 0;
    case WM_LBUTTONDOWN:
      ++State.clicks;
      State.mark = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_LBUTTONDBLCLK:
      ++State.doubleClicks;
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xF000) != 0xF000) {
        SystemCommand(window, wParam);
        return 0;
      }
      break;
    case WM_QUERYENDSESSION: Say("end session"); return TRUE;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

HWND CreateMainWindow() {
  WNDCLASS wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = MainProcedure;
  wc.hInstance = ProgramInstance();
  wc.hIcon = LoadIcon(ProgramInstance(), IconId);
  wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
  wc.lpszClassName = "LumivaneDemo";
  RegisterClass(&wc);
  constexpr DWORD Titled = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
  HWND main = CreateWindow("LumivaneDemo", "Lumivane Demo", Titled, 40, 30, 360, 220, HWND(), HMENU(),
                           ProgramInstance(), nullptr);
  HMENU colour = CreatePopupMenu();
  AppendMenu(colour, MF_STRING, CmdWhite, "&White");
  AppendMenu(colour, MF_STRING, CmdYellow, "&Yellow");
  HMENU system = GetSystemMenu(main, FALSE);
  AppendMenu(system, MF_SEPARATOR, 0, nullptr);
  AppendMenu(system, MF_STRING, CmdDialog, "&Dialog ...");
  AppendMenu(system, MF_STRING, CmdMessage, "Message &box ...");
  AppendMenu(system, MF_POPUP, colour.value, "Co&lour");
  ShowWindow(main, SW_SHOWNORMAL);
  UpdateWindow(main);
  SetTimer(main, TickTimer, 1000, nullptr);
  // Its first tick comes once the loop has shown the window: then the demo is ready.
  SetTimer(main, ReadyTimer, 1, nullptr);
  return main;
}

int RunLoop() {
  MSG m;
  while (GetMessage(&m, HWND(), 0, 0)) {
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  return static_cast<int>(m.wParam);
}

int Usage() {
  std::fputs("usage: lumivane_demo [--zoom N] [--still 1] [--sleep-after N]\n"
             "       lumivane_demo --replay STEPS --until CHECK --screen WxH -o FILE.png\n",
             stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<desktop::Zoom> zoom;
  std::string replay, until, output;
  int width = 1024, height = 768;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string name = argv[i], value = argv[i + 1];
    if (name == "--zoom" && (zoom = desktop::Zoom::Of(std::atoi(value.c_str())))) {}
    else if (name == "--still") State.still = value == "1";
    else if (name == "--sleep-after") State.sleepAfter = std::atoi(value.c_str());
    else if (name == "--replay") replay = value;
    else if (name == "--until") until = value;
    else if (name == "-o") output = value;
    else if (name == "--screen" && std::sscanf(value.c_str(), "%dx%d", &width, &height) == 2) {}
    else return Usage();
  }
  if (argc % 2 == 0) return Usage();
  if (!replay.empty()) {
    headless::Reset();
    headless::SetScreenSize(width, height);
    headless::SetDesktopColor(RGB(0, 0, 0));
    auto steps = e2e::ReadSteps(replay, until);
    if (!steps) {
      std::fprintf(stderr, "lumivane_demo: no check '%s' in %s\n", until.c_str(), replay.c_str());
      return 2;
    }
    e2e::Replay(*steps, output);
    CreateMainWindow();
    return RunLoop();
  }
  if (!desktop::Install(zoom, {360, 220})) return 1;
  CreateMainWindow();
  int code = RunLoop();
  desktop::Uninstall();
  return code;
}
