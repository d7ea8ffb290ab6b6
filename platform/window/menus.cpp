// Menus: popup menus built by the program and each window's own copy of the system menu.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/window/frame_layout.h"
#include "platform/window/menu_record.h"
#include "platform/window/window_system.h"

namespace plat::detail {
namespace {

// Owns the record of each live menu, keyed by handle value. A pointer from FindMenu survives the
// creation of other menus, because the map does not move its elements, but it dies when its own
// menu is erased.
std::unordered_map<std::uintptr_t, Menu> Menus;
// Raised before use, so the first handle is 1 and zero is never handed out. Numbers are not
// reused, so a handle kept after DestroyMenu finds nothing rather than a newer menu.
std::uintptr_t LastMenu = 0;

HMENU NewMenu() {
  Menus[++LastMenu] = Menu{};
  return HMENU(LastMenu);
}

// The item an id-or-position names; searches popups too when by command.
MenuItem* FindItem(HMENU menu, UINT idOrPosition, UINT flags) {
  // By position, only this menu is looked at. By command, the search goes depth first in item
  // order and the first match wins, so a later item with the same id is out of reach. The pointer
  // is good only until an item is added to that menu or the menu is destroyed.
  Menu* m = FindMenu(menu);
  if (!m) return nullptr;
  if (flags & MF_BYPOSITION) return idOrPosition < m->items.size() ? &m->items[idOrPosition] : nullptr;
  for (MenuItem& item : m->items) {
    // Separators are appended with id 0, so without this test a search for command 0 would land on
    // one.
    if (!(item.flags & (MF_POPUP | MF_SEPARATOR)) && item.id == idOrPosition) return &item;
    if (item.flags & MF_POPUP)
      if (MenuItem* inner = FindItem(item.popup, idOrPosition, flags)) return inner;
  }
  return nullptr;
}

// Shared by AppendMenu and ModifyMenu. MF_BYPOSITION only says how an item was addressed, so it is
// taken out here and GetMenuState does not report it.
MenuItem MakeItem(UINT flags, std::uintptr_t idOrPopup, const char* text) {
  MenuItem item;
  item.flags = flags & ~MF_BYPOSITION;
  if (flags & MF_POPUP)
    item.popup = HMENU(idOrPopup);
  else
    item.id = idOrPopup;
  if (!(flags & MF_SEPARATOR) && text) item.text = text;
  return item;
}

// Does nothing when the command is absent, as SC_MAXIMIZE is in the menu of a window without
// WS_MAXIMIZEBOX.
void SetGrayed(HMENU menu, WPARAM command, bool grayed) {
  if (MenuItem* item = FindItem(menu, static_cast<UINT>(command), MF_BYCOMMAND))
    item->flags = grayed ? (item->flags | MF_GRAYED) : (item->flags & ~MF_GRAYED);
}

// Where a window's menus open: below its system-menu box, or above its icon.
POINT MenuPoint(const Window& w) {
  POINT o = WindowOrigin(w);
  if (w.minimized) return {o.x, o.y - 1};  // TrackMenu places the menu above when it does not fit below
  RECT box = SystemMenuBox(w);
  return {o.x + box.left, o.y + box.bottom + 1};
}

// The program's other windows a user can switch to: shown, named, not owned by another
// (a dialog comes with its owner).
std::vector<HWND> SwitchTargets(HWND from) {
  // The order is that of TopLevelWindows, and TrackSwitchList turns positions in this vector into
  // command ids.
  std::vector<HWND> targets;
  for (HWND t : TopLevelWindows()) {
    const Window* w = Find(t);
    if (w && t != from && !w->owner && !w->noActivate && (w->style & WS_VISIBLE) && !w->text.empty())
      targets.push_back(t);
  }
  return targets;
}

// Doubles each ampersand so that a menu shows it instead of taking it as a mnemonic mark: "R&D"
// becomes "R&&D".
std::string MenuText(const std::string& title) {
  std::string text;
  for (char c : title) text += c == '&' ? std::string("&&") : std::string(1, c);
  return text;
}

}  // namespace

int LiveMenuCount() { return static_cast<int>(Menus.size()); }

Menu* FindMenu(HMENU menu) {
  auto it = Menus.find(menu.value);
  return it == Menus.end() ? nullptr : &it->second;
}

// Clearing the handle is what lets the next GetSystemMenu build a fresh default menu.
void DestroySystemMenuOf(Window& w) {
  if (w.systemMenu) DestroyMenu(w.systemMenu);
  w.systemMenu = HMENU();
}

void TrackSystemMenu(HWND window, bool fromKeyboard) {
  Window* w = Find(window);
  if (!w || !(w->style & WS_SYSMENU)) return;
  HMENU menu = GetSystemMenu(window, FALSE);
  // What the window's state allows.
  bool sizable = (w->style & WS_THICKFRAME) && !w->minimized && !w->maximized;
  // The menu is kept between openings, so each state is set anew, on or off. A maximized window
  // gets Restore enabled and Move, Size and Maximize grayed; a minimized one keeps Move but loses
  // Size and Minimize.
  SetGrayed(menu, SC_RESTORE, !w->minimized && !w->maximized);
  SetGrayed(menu, SC_MOVE, w->maximized);
  SetGrayed(menu, SC_SIZE, !sizable);
  SetGrayed(menu, SC_MINIMIZE, w->minimized || !(w->style & WS_MINIMIZEBOX));
  SetGrayed(menu, SC_MAXIMIZE, w->maximized || !(w->style & WS_MAXIMIZEBOX));
  SetGrayed(menu, SC_TASKLIST, SwitchTargets(window).empty());
  std::uintptr_t chosen = TrackMenu(window, menu, MenuPoint(*w), fromKeyboard);
  // The window may be gone by the time TrackMenu returns, so it is looked up again and w is no
  // longer used. Zero means nothing was chosen.
  if (chosen && Find(window)) PostMessage(window, WM_SYSCOMMAND, chosen, 0);
}

void TrackSwitchList(HWND window) {
  Window* w = Find(window);
  std::vector<HWND> targets = SwitchTargets(window);
  if (!w || targets.empty()) return;
  HMENU list = NewMenu();
  // Ids start at 1 because TrackMenu returns 0 for no choice; the third target has id 3 and is
  // read back as targets[2].
  for (std::size_t i = 0; i < targets.size(); ++i)
    AppendMenu(list, MF_STRING, i + 1, MenuText(Find(targets[i])->text).c_str());
  std::uintptr_t chosen = TrackMenu(window, list, MenuPoint(*w), true);
  DestroyMenu(list);
  // The list is destroyed before this test, so every outcome frees it. The chosen window may have
  // closed while the list was open.
  if (!chosen || !Find(targets[chosen - 1])) return;
  HWND target = targets[chosen - 1];
  if (IsIconic(target)) ShowWindow(target, SW_RESTORE);
  // A window waiting for its dialog gives the dialog instead.
  HWND popup = IsWindowEnabled(target) ? HWND() : EnabledPopupOf(target);
  ActivateWindow(popup ? popup : target);
}

}  // namespace plat::detail

namespace plat {
using namespace detail;

HMENU CreatePopupMenu() { return NewMenu(); }

// Builds the menu on first request and keeps it in the window, so changes a program makes to it
// last until a revert. Reverting only destroys it and returns a null handle; the following call
// builds the default again.
HMENU GetSystemMenu(HWND window, BOOL revert) {
  Window* w = Find(window);
  if (!w) return HMENU();
  if (revert) {
    DestroySystemMenuOf(*w);
    return HMENU();
  }
  if (!w->systemMenu) {
    HMENU m = NewMenu();
    AppendMenu(m, MF_STRING, SC_RESTORE, "&Restore");
    AppendMenu(m, MF_STRING, SC_MOVE, "&Move");
    AppendMenu(m, MF_STRING, SC_SIZE, "&Size");
    AppendMenu(m, MF_STRING, SC_MINIMIZE, "Mi&nimize");
    // Decided when the menu is built; a later change of the window's style does not add or remove
    // the item.
    if (w->style & WS_MAXIMIZEBOX) AppendMenu(m, MF_STRING, SC_MAXIMIZE, "Ma&ximize");
    AppendMenu(m, MF_SEPARATOR, 0, nullptr);
    AppendMenu(m, MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
    AppendMenu(m, MF_SEPARATOR, 0, nullptr);
    AppendMenu(m, MF_STRING, SC_TASKLIST, "S&witch To...\tCtrl+Esc");
    w->systemMenu = m;
  }
  return w->systemMenu;
}

BOOL AppendMenu(HMENU menu, UINT flags, std::uintptr_t idOrPopup, const char* text) {
  Menu* m = FindMenu(menu);
  // A popup must exist before it is attached. From then on DestroyMenu on this menu destroys the
  // popup too.
  if (!m || ((flags & MF_POPUP) && !FindMenu(HMENU(idOrPopup)))) return FALSE;
  m->items.push_back(MakeItem(flags, idOrPopup, text));
  return TRUE;
}

// Replaces the whole item rather than merging: a check mark or gray state is lost unless flags
// carries it. The same flags both find the item and describe the new one.
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, std::uintptr_t idOrPopup, const char* text) {
  MenuItem* item = FindItem(menu, position, flags);
  if (!item) return FALSE;
  *item = MakeItem(flags, idOrPopup, text);
  return TRUE;
}

// Returns the former MF_CHECKED bit, 8 or 0, or all ones when there is no such item.
DWORD CheckMenuItem(HMENU menu, UINT idOrPosition, UINT flags) {
  MenuItem* item = FindItem(menu, idOrPosition, flags);
  if (!item) return static_cast<DWORD>(-1);
  DWORD previous = item->flags & MF_CHECKED;
  item->flags = (flags & MF_CHECKED) ? (item->flags | MF_CHECKED) : (item->flags & ~MF_CHECKED);
  return previous;
}

BOOL DestroyMenu(HMENU menu) {
  auto it = Menus.find(menu.value);
  if (it == Menus.end()) return FALSE;
  // The popup handles are copied out first, since erasing the record destroys its items. Erasing
  // before the recursion also means a popup attached twice is simply not found the second time.
  std::vector<HMENU> popups;
  for (const MenuItem& item : it->second.items)
    if (item.flags & MF_POPUP) popups.push_back(item.popup);
  Menus.erase(it);
  for (HMENU p : popups) DestroyMenu(p);
  return TRUE;
}

int GetMenuItemCount(HMENU menu) {
  Menu* m = FindMenu(menu);
  return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuState(HMENU menu, UINT idOrPosition, UINT flags) {
  MenuItem* item = FindItem(menu, idOrPosition, flags);
  // All bits are set in the failure value, so a caller has to compare with it before testing
  // single flags.
  return item ? item->flags : static_cast<UINT>(-1);
}

int GetMenuString(HMENU menu, UINT idOrPosition, char* buffer, int size, UINT flags) {
  MenuItem* item = FindItem(menu, idOrPosition, flags);
  if (!item || !buffer || size <= 0) return 0;
  // One byte is kept for the terminator: with size 5, "&Restore" is cut to "&Res" and 4 is
  // returned. The mnemonic mark and any tabbed shortcut text are copied as stored.
  std::size_t n = std::min<std::size_t>(item->text.size(), static_cast<std::size_t>(size - 1));
  item->text.copy(buffer, n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

}  // namespace plat
