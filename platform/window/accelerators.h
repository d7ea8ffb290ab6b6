// Accelerator tables in a text format of our own: one entry a line, "KEY COMMAND", where KEY
// is a key name (F1..F12, A..Z, 0..9, Tab, Enter, Escape, Space, Left, Right, Up, Down,
// Home, End, Backspace) with optional "Ctrl+", "Shift+" and "Alt+" in front, and COMMAND the
// WM_COMMAND id it gives. '#' starts a comment.
#pragma once

#include <string_view>

#include "platform/types.h"

namespace plat {

// A table from that text; 0 when a line does not parse.
HACCEL CreateAcceleratorTable(std::string_view text);

}  // namespace plat
