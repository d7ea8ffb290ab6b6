// The window classes the layer brings itself: menus, dialogs and their controls, the
// message box and the help viewer. Private to platform/window.
#pragma once

#include <functional>

#include "platform/window/user.h"

namespace plat::detail {

inline constexpr const char* MenuClassName = "#menu";
inline constexpr const char* DialogClassName = "#dialog";
inline constexpr const char* ComboListClassName = "#combolist";
inline constexpr const char* HelpClassName = "#help";

void RegisterSystemClass(const char* name, WindowProc procedure, UINT style = 0);
// A paint message of a built-in class: BeginPaint, draw, EndPaint.
void PaintWith(HWND window, const std::function<void(HDC)>& draw);

void RegisterMenuClass();
void RegisterDialogClass();
void RegisterButtonClass();
void RegisterStaticClass();
void RegisterEditClass();
void RegisterComboBoxClass();
void RegisterHelpClass();

}  // namespace plat::detail
