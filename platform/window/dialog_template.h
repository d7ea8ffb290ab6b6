// Dialog templates in a text format of our own, one statement a line ('#' starts a comment
// line, texts are in double quotes with \" and \\ as escapes):
//
//   dialog "Caption" X Y WIDTH HEIGHT     position and client size in dialog units
//   style popup caption modalframe        any of: popup caption modalframe sysmenu
//   font 8 "Face"                         the point size; the face is always the dialog font
//   control KIND ID "Text" X Y WIDTH HEIGHT [FLAG ...]
//
// KIND: pushbutton, defpushbutton, checkbox (automatic), ltext, ctext, blackframe,
// icon (the text is the icon's resource id, or "information"), edit, combolist (drop-down
// list). FLAG: tabstop group border readonly autohscroll vscroll nowrap disabled.
// An ID of -1 means none.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/user.h"

namespace plat {

struct DialogControl {
  std::string className;
  DWORD style = 0;  // child and visible included
  int id = -1;
  std::string text;
  int x = 0, y = 0, width = 0, height = 0;  // dialog units
};

struct DialogTemplate {
  std::string caption;
  DWORD style = 0;
  int x = 0, y = 0, width = 0, height = 0;  // dialog units; the size is the client area's
  int pointSize = 8;
  std::vector<DialogControl> controls;
};

std::optional<DialogTemplate> ParseDialogTemplate(std::string_view text);

}  // namespace plat

namespace plat {

// DialogBox from a parsed template: modal, returns EndDialog's value, -1 when the dialog
// cannot be made.
int DialogBoxIndirect(HINSTANCE instance, const DialogTemplate& dialog, HWND owner, DialogProc procedure);

// The dialog units' base: the dialog font's average character width and its height.
SIZE DialogBaseUnits();

}  // namespace plat
