// The window layer: classes and windows, the message queue, painting, timers, input,
// menus, dialogs and controls, message box and help. Classic names and meanings; all
// coordinates are logical pixels.
#pragma once

#include <string>

#include "platform/types.h"
#include "platform/window/messages.h"
#include "platform/window/profile.h"
#include "platform/window/program.h"

namespace plat {

using WindowProc = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DialogProc = BOOL (*)(HWND, UINT, WPARAM, LPARAM);
using TimerProc = void (*)(HWND, UINT, UINT, DWORD);
using ATOM = WORD;

struct WNDCLASS {
  UINT style = 0;
  WindowProc lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  int cbWndExtra = 0;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  const char* lpszMenuName = nullptr;
  const char* lpszClassName = nullptr;
};

struct MSG {
  HWND hwnd;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  POINT pt;
};

struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase = FALSE;
  RECT rcPaint;
};

struct MINMAXINFO {
  POINT ptReserved;
  POINT ptMaxSize;
  POINT ptMaxPosition;
  POINT ptMinTrackSize;
  POINT ptMaxTrackSize;
};

// GetWindowPlacement fills this; rcNormalPosition is in screen coordinates for a top-level
// window, in its parent's client coordinates for a child.
struct WINDOWPLACEMENT {
  UINT length = sizeof(WINDOWPLACEMENT);
  UINT flags = 0;
  UINT showCmd = 0;  // SW_SHOWNORMAL, SW_SHOWMINIMIZED or SW_SHOWMAXIMIZED
  POINT ptMinPosition{};
  POINT ptMaxPosition{};
  RECT rcNormalPosition{};  // where the window is, or goes back to when minimized or maximized
};

// WM_CREATE's second parameter points to this.
struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy = 0, cx = 0, y = 0, x = 0;
  LONG style = 0;
  const char* lpszName = nullptr;
  const char* lpszClass = nullptr;
};

// WM_ACTIVATE's first parameter.
constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;
constexpr WPARAM WA_CLICKACTIVE = 2;

constexpr int CW_USEDEFAULT = -32768;

// A child window's id travels where a top-level window's menu would.
inline HMENU ChildId(int id) { return HMENU(static_cast<std::uintptr_t>(id)); }

// Classes and windows.
ATOM RegisterClass(const WNDCLASS* windowClass);
BOOL UnregisterClass(const char* className, HINSTANCE instance);
HWND CreateWindow(const char* className, const char* windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* param);
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
BOOL ShowWindow(HWND window, int showCommand);
BOOL UpdateWindow(HWND window);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL GetClientRect(HWND window, RECT* rect);
BOOL GetWindowRect(HWND window, RECT* rect);
LONG GetWindowLong(HWND window, int index);
LONG SetWindowLong(HWND window, int index, LONG value);
int GetSystemMetrics(int index);
// SPI_GETWORKAREA: the part of the screen that windows may cover (a desktop's panels left
// out), into the RECT that `value` points to. Other actions fail.
BOOL SystemParametersInfo(UINT action, UINT param, void* value, UINT winIni);
BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement);
BOOL IsWindowVisible(HWND window);
BOOL IsIconic(HWND window);
BOOL IsZoomed(HWND window);
HWND GetParent(HWND window);
int GetDlgCtrlID(HWND window);
BOOL SetWindowText(HWND window, const char* text);
int GetWindowText(HWND window, char* buffer, int size);
std::string GetWindowText(HWND window);
BOOL ClientToScreen(HWND window, POINT* point);
BOOL ScreenToClient(HWND window, POINT* point);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
HWND GetActiveWindow();
HWND SetActiveWindow(HWND window);
HWND FindWindow(const char* className, const char* windowName);

// Messages.
BOOL GetMessage(MSG* message, HWND window, UINT filterMin, UINT filterMax);
constexpr UINT PM_NOREMOVE = 0;
constexpr UINT PM_REMOVE = 1;
BOOL PeekMessage(MSG* message, HWND window, UINT filterMin, UINT filterMax, UINT removeFlag);
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessage(const MSG* message);
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Accelerator tables: resources of kind "accelerator" (format in accelerators.h).
HACCEL LoadAccelerators(HINSTANCE instance, int id);
int TranslateAccelerator(HWND window, HACCEL table, MSG* message);

// Painting.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND window, const RECT* rect);
BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase);
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);

// Timers.
UINT SetTimer(HWND window, UINT id, UINT milliseconds, TimerProc callback);
BOOL KillTimer(HWND window, UINT id);

// Keyboard and mouse.
HWND SetFocus(HWND window);
HWND GetFocus();
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();
// Where the mouse was last seen (moved, pressed, turned); FALSE before it ever was.
BOOL GetCursorPos(POINT* point);
// Bit 15 set while the key is down.
short GetKeyState(int virtualKey);

// Menus.
HMENU GetSystemMenu(HWND window, BOOL revert);
HMENU CreatePopupMenu();
BOOL AppendMenu(HMENU menu, UINT flags, std::uintptr_t idOrPopup, const char* text);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, std::uintptr_t idOrPopup, const char* text);
DWORD CheckMenuItem(HMENU menu, UINT idOrPosition, UINT flags);
BOOL DestroyMenu(HMENU menu);
int GetMenuItemCount(HMENU menu);
UINT GetMenuState(HMENU menu, UINT idOrPosition, UINT flags);
int GetMenuString(HMENU menu, UINT idOrPosition, char* buffer, int size, UINT flags);

// Dialogs and their controls.
int DialogBox(HINSTANCE instance, int templateId, HWND owner, DialogProc procedure);
BOOL EndDialog(HWND dialog, int result);
DialogProc MakeProcInstance(DialogProc procedure, HINSTANCE instance);
void FreeProcInstance(DialogProc procedure);
HWND GetDlgItem(HWND dialog, int id);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL SetDlgItemText(HWND dialog, int id, const char* text);
UINT GetDlgItemText(HWND dialog, int id, char* buffer, int size);
BOOL IsDialogMessage(HWND dialog, MSG* message);
HWND ChildWindowFromPoint(HWND parent, POINT clientPoint);

int MessageBox(HWND owner, const char* text, const char* caption, UINT type);
// The desktop's warning sound (the type is not told apart).
BOOL MessageBeep(UINT type);

// Help, from a plain-text help file of our own; non-zero on success.
BOOL WinHelp(HWND window, const char* helpFile, UINT command, std::uintptr_t data);

// Resources of the program.
constexpr int IDI_APPLICATION = 32512;
constexpr int IDC_ARROW = 32512;
HICON LoadIcon(HINSTANCE instance, int id);
HCURSOR LoadCursor(HINSTANCE instance, int id);
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);

// Live windows, menus and timers, so a test can prove that nothing is left behind.
// A drop-down list's parts in its client coordinates: the room its selected entry's text is
// drawn in (the dropped list's rows give at least as much) and the button.
struct COMBOBOXINFO {
  RECT rcItem;
  RECT rcButton;
};

struct UserObjectCounts {
  int windows = 0;
  int menus = 0;
  int timers = 0;
  friend bool operator==(const UserObjectCounts&, const UserObjectCounts&) = default;
};
UserObjectCounts GetUserObjectCounts();

}  // namespace plat
