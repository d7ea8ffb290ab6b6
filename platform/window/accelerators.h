// Accelerator tables in a text format of our own: one entry a line, "KEY COMMAND", where KEY
// is a key name (F1..F12, A..Z, 0..9, Tab, Enter, Escape, Space, Left, Right, Up, Down,
// Home, End, Backspace) with optional "Ctrl+", "Shift+" and "Alt+" in front, and COMMAND the
// WM_COMMAND id it gives. '#' starts a comment.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace plat {

struct Accelerator {
  UINT key = 0;
  bool control = false, shift = false, alt = false;
  WORD command = 0;
};

// The entries of that text; nothing when a line does not parse.
std::optional<std::vector<Accelerator>> ParseAccelerators(std::string_view text);

// A table from that text; 0 when a line does not parse.
HACCEL CreateAcceleratorTable(std::string_view text);

}  // namespace plat
