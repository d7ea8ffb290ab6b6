/*
 * Translates one SDL key event into a list of virtual key changes. KeyChanges looks the key up
 * with VirtualKeyOf, then compares SDL's modifier mask with the modifiers the caller says are
 * held. Nothing is remembered between calls, so the caller has to pass the current held state each
 * time.
 */
#include "platform/desktop/key_map.h"

#include "platform/window/messages.h"

namespace plat::desktop {

std::optional<UINT> VirtualKeyOf(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return UINT('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return UINT('0' + (key - SDLK_0));
  // SDL numbers the keypad digits 1 to 9 and then 0, so zero needs its own case below.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return UINT('1' + (key - SDLK_KP_1));
  if (key >= SDLK_F1 && key <= SDLK_F12) return UINT(VK_F1 + (key - SDLK_F1));
  switch (key) {
    case SDLK_KP_0: return UINT('0');
    case SDLK_TAB: return VK_TAB;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_MINUS: return VK_OEM_MINUS;
    case SDLK_KP_MINUS: return VK_SUBTRACT;
    case SDLK_PERIOD: return VK_OEM_PERIOD;
    case SDLK_KP_PERIOD: return VK_DECIMAL;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    case SDLK_APPLICATION:
    case SDLK_MENU: return VK_APPS;
    default: return std::nullopt;
  }
}

std::vector<KeyChange> KeyChanges(SDL_Keycode key, Uint16 modifiers, bool down, HeldModifiers held) {
  std::vector<KeyChange> changes;
  std::optional<UINT> vk = VirtualKeyOf(key);
  struct Modifier {
    UINT vk;
    Uint16 mask;
    bool held;
  } const all[] = {{VK_SHIFT, KMOD_SHIFT, held.shift}, {VK_CONTROL, KMOD_CTRL, held.control},
                   {VK_MENU, KMOD_ALT, held.alt}};
  bool pressed = down;
  // The modifier that is itself the event's key gets no correction here, so it is listed once, at
  // the end. An A press with Ctrl reported but not held gives Ctrl down, then A down.
  for (const Modifier& m : all) {
    bool reported = (modifiers & m.mask) != 0;
    if (vk == m.vk)
      pressed = down || reported;  // releasing one Shift while the other is held keeps Shift down
    else if (reported != m.held)
      changes.push_back({m.vk, reported});
  }
  // A key without a virtual key still delivers the modifier corrections gathered above.
  if (vk) changes.push_back({*vk, pressed});
  return changes;
}

}  // namespace plat::desktop
