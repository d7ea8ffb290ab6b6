// Menus as the window layer keeps them. Private to platform/window.
#pragma once

#include <string>
#include <vector>

#include "platform/window/user.h"

namespace plat::detail {

struct MenuItem {
  UINT flags = 0;  // MF_... bits: checked, grayed, disabled, popup, separator
  std::uintptr_t id = 0;
  HMENU popup;
  std::string text;  // may hold "\t" before a right-aligned shortcut text
};

struct Menu {
  std::vector<MenuItem> items;
};

Menu* FindMenu(HMENU menu);
// Runs a popup menu for `owner` at a screen point until it closes; returns the chosen
// command id, or 0.
std::uintptr_t TrackMenu(HWND owner, HMENU menu, POINT at, bool fromKeyboard);

}  // namespace plat::detail
