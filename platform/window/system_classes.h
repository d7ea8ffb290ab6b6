// The window classes the layer brings itself: menus, dialogs and their controls, the
// message box and the help viewer. Private to platform/window.
#pragma once

namespace plat::detail {

inline constexpr const char* MenuClassName = "#menu";

void RegisterMenuClass();

}  // namespace plat::detail
