// SDL's keys and modifiers as the platform's virtual keys.
#pragma once

#include <SDL2/SDL_keyboard.h>

#include <optional>
#include <vector>

#include "platform/types.h"

namespace plat::desktop {

// The virtual key of an SDL key, or none for keys the platform does not know.
std::optional<UINT> VirtualKeyOf(SDL_Keycode key);

struct KeyChange {
  UINT virtualKey;
  bool down;
  friend bool operator==(const KeyChange&, const KeyChange&) = default;
};

// Which of Shift, Ctrl and Alt the platform believes are held.
struct HeldModifiers {
  bool shift = false, control = false, alt = false;
};

// What an SDL key event becomes: first the modifiers whose state SDL reports otherwise than
// the platform holds them (a key pressed while the program lacked the keyboard), then the
// key itself.
std::vector<KeyChange> KeyChanges(SDL_Keycode key, Uint16 modifiers, bool down, HeldModifiers held);

}  // namespace plat::desktop
