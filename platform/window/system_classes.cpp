/*
 * Registers the built-in window classes once, on the first call to EnsureSystemClasses, and wraps
 * a drawing callback in the BeginPaint and EndPaint pair that their paint handlers need.
 */
#include "platform/window/system_classes.h"

#include "platform/window/window_system.h"

namespace plat::detail {

void RegisterSystemClass(const char* name, WindowProc procedure, UINT style) {
  WNDCLASS wc;
  wc.style = style;
  wc.lpfnWndProc = procedure;
  wc.lpszClassName = name;
  RegisterClass(&wc);
}

void PaintWith(HWND window, const std::function<void(HDC)>& draw) {
  PAINTSTRUCT ps;
  BeginPaint(window, &ps);
  draw(ps.hdc);
  EndPaint(window, &ps);
}

void EnsureSystemClasses() {
  static bool registered = false;
  if (registered) return;
  // Set before the registrations, so a nested call returns at once.
  registered = true;
  RegisterMenuClass();
  RegisterDialogClass();
  RegisterButtonClass();
  RegisterStaticClass();
  RegisterEditClass();
  RegisterComboBoxClass();
  RegisterHelpClass();
}

}  // namespace plat::detail
