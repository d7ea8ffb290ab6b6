// Popup menus on screen: their windows, drawing, and the modal loop that runs them with
// mouse and keyboard (arrows, Enter, Escape, mnemonics) until an item is chosen or the menu
// is left.
#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "platform/draw/gdi.h"
#include "platform/window/backend.h"
#include "platform/window/look.h"
#include "platform/window/menu_record.h"
#include "platform/window/rects.h"
#include "platform/window/system_classes.h"
#include "platform/window/window_system.h"

namespace plat::detail {
namespace {

// TrackMenu opens the first menu window, runs a modal loop that hands messages to Tracker::Handle,
// and returns the id Activate left, or 0. levels_ is a stack of open menu windows, each submenu
// above its parent: keys act on the last, the mouse on whichever level lies under it. Each window
// carries a MenuWindow with its highlight and layout, which PaintMenu only reads. The highlight
// changes through Select, which closes deeper levels before it repaints. Choosing or leaving sets
// done_, and the Tracker's destructor destroys the windows still open.
constexpr int CheckArea = 18;   // left margin holding the check mark
constexpr int ArrowArea = 18;   // right margin holding a popup's arrow
constexpr int ShortcutGap = 24;
constexpr int SeparatorHeight = 9;

// items[k] belongs to the menu's item k, separators included, so one index serves both lists.
struct Layout {
  std::vector<RECT> items;  // client coordinates
  SIZE client;
  int labelWidth = 0;
};

struct MenuWindow : WindowExtra {
  HMENU menu;
  int selected = -1;
  Layout layout;  // measured once when the menu opens: it does not change while open
};

std::string Label(const MenuItem& item) { return item.text.substr(0, item.text.find('\t')); }
std::string Shortcut(const MenuItem& item) {
  auto tab = item.text.find('\t');
  return tab == std::string::npos ? "" : item.text.substr(tab + 1);
}

Layout Measure(HMENU menu) {
  Layout l;
  Menu* m = FindMenu(menu);
  if (!m) return l;
  HDC dc = CreateCompatibleDC(HDC());
  SelectObject(dc, SystemFont());
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  int itemHeight = tm.tmHeight + 3, shortcutWidth = 0;
  for (const MenuItem& item : m->items) {
    l.labelWidth = std::max<int>(l.labelWidth, MeasureText(dc, StripMnemonic(Label(item))).cx);
    shortcutWidth = std::max<int>(shortcutWidth, MeasureText(dc, Shortcut(item)).cx);
  }
  DeleteDC(dc);
  // A label column of 80 and shortcuts of 40 give 18 + 80 + 24 + 40 + 18 = 180; with no shortcut
  // in the menu the gap goes too, leaving 116.
  int width = CheckArea + l.labelWidth + (shortcutWidth ? ShortcutGap + shortcutWidth : 0) + ArrowArea;
  int y = 0;
  for (const MenuItem& item : m->items) {
    int h = (item.flags & MF_SEPARATOR) ? SeparatorHeight : itemHeight;
    l.items.push_back({0, y, width, y + h});
    y += h;
  }
  l.client = {width, y};
  return l;
}

void PaintMenu(HWND window, HDC dc) {
  MenuWindow* mw = ExtraOf<MenuWindow>(window);
  // Nothing is drawn until Open has attached the MenuWindow, or once the menu is gone.
  Menu* m = mw ? FindMenu(mw->menu) : nullptr;
  if (!m) return;
  const Layout& l = mw->layout;
  FillColor(dc, {0, 0, l.client.cx, l.client.cy}, ColorWhite);
  SelectObject(dc, SystemFont());
  int textHeight = MeasureText(dc, "X").cy;
  // Both bounds are needed: the layout dates from opening, the items are read now.
  for (std::size_t i = 0; i < m->items.size() && i < l.items.size(); ++i) {
    const MenuItem& item = m->items[i];
    RECT r = l.items[i];
    if (item.flags & MF_SEPARATOR) {
      int mid = (r.top + r.bottom) / 2;
      FillColor(dc, {r.left, mid, r.right, mid + 1}, ColorBlack);
      continue;
    }
    bool selected = static_cast<int>(i) == mw->selected;
    bool grayed = item.flags & (MF_GRAYED | MF_DISABLED);
    // Grey wins over selected, since the arrow keys can light a disabled item.
    COLORREF ink = grayed ? ColorGrayText : selected ? ColorWhite : ColorBlack;
    if (selected) FillColor(dc, r, ColorSelection);
    int y = r.top + (r.bottom - r.top - textHeight) / 2;
    DrawMnemonicText(dc, CheckArea, y, Label(item), ink);
    if (std::string sc = Shortcut(item); !sc.empty())
      DrawMnemonicText(dc, CheckArea + l.labelWidth + ShortcutGap, y, sc, ink);
    if (item.flags & MF_CHECKED) {
      // A tick: a short stroke down to the right, then a long one up.
      int x = 5, base = (r.top + r.bottom) / 2 + 2;
      // For an item from 0 to 16, base is 10: columns 5 to 7 start at 8, 9 and 10, then columns 8
      // to 12 climb from 9 to 5, each two pixels tall.
      for (int k = 0; k < 3; ++k) FillColor(dc, {x + k, base - 2 + k, x + k + 1, base + k}, ink);
      for (int k = 0; k < 5; ++k) FillColor(dc, {x + 3 + k, base - k - 1, x + 4 + k, base + 1 - k}, ink);
    }
    if (item.flags & MF_POPUP) ArrowRight(dc, r.right - 11, (r.top + r.bottom) / 2 - 4, 9, ink);
  }
}

// Only painting is done here; choosing with keys and mouse is the work of Tracker::Handle.
LRESULT MenuProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PaintWith(window, [&](HDC dc) { PaintMenu(window, dc); });
    return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

class Tracker {
 public:
  // Kept apart from -1, which stands for no item lit.
  static constexpr int FirstEnabled = -2;

  // A menu opened by the keyboard lets the pointer choose only once it moves: the desktop
  // reports the resting pointer again when the menu appears under it.
  Tracker(HWND owner, bool fromKeyboard) : owner_(owner), pointerIdle_(fromKeyboard) {
    POINT p;
    if (fromKeyboard && GetCursorPos(&p)) restingAt_ = p;
  }
  ~Tracker() {
    while (!levels_.empty()) CloseLevel();
  }

  // `select`: the item lit at first; FirstEnabled for the first that can be chosen.
  void Open(HMENU menu, POINT at, int select) {
    if (select == FirstEnabled) select = FirstEnabledItem(menu);
    Layout l = Measure(menu);
    RECT area = CurrentBackend().WorkArea();
    int width = l.client.cx + 2, height = l.client.cy + 2;
    // Opens upwards where there is no room below; the window layer keeps it inside the area.
    if (at.y + height > area.bottom) at.y = at.y - height;
    HWND w = CreateWindow(MenuClassName, "", WS_POPUP | WS_BORDER, at.x, at.y, width, height, owner_, HMENU(),
                          ProgramInstance(), nullptr);
    Window* rec = Find(w);
    // Without a window no level is added; an empty stack makes Handle finish the loop.
    if (!rec) return;
    // A press on the menu then leaves the active window as it is, since TranslateButton checks
    // this flag.
    rec->noActivate = true;
    auto extra = std::make_unique<MenuWindow>();
    extra->menu = menu;
    extra->selected = select;
    extra->layout = std::move(l);
    // Attached before the window is shown, because painting reads it.
    rec->extra = std::move(extra);
    ShowWindow(w, SW_SHOWNA);
    levels_.push_back(w);
  }

  bool Handle(const MSG& m) {
    // The methods below take the last level without checking, so an empty stack must stop here.
    // Handle returns true for the messages it has used up.
    if (!Find(owner_) || levels_.empty()) {
      done_ = true;
      return false;
    }
    switch (m.message) {
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
        Key(static_cast<UINT>(m.wParam));
        TranslateMessage(&m);  // letters come back as characters: the mnemonics
        return true;
      case WM_CHAR:
      case WM_SYSCHAR:
        Mnemonic(static_cast<char>(m.wParam));
        return true;
      case WM_KEYUP:
      case WM_SYSKEYUP:
        return true;
      case WM_MOUSEMOVE:
        if (PointerStillIdle(m.pt)) return true;
        Hover(m.pt);
        return true;
      case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK:
      case WM_NCLBUTTONDOWN: case WM_NCLBUTTONDBLCLK:
        // A press outside every level is used up as well, so it closes the menu without also
        // clicking what lies there.
        if (!LevelAt(m.pt)) done_ = true;
        else Hover(m.pt);
        return true;
      case WM_CANCELMODE:  // the program lost the keyboard to another
        done_ = true;
        return true;
      case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_NCLBUTTONUP:
        // The choice falls on the release; the press only highlights. A release outside the menus
        // does nothing, so the one ending the click that opened the menu leaves it open.
        if (auto hit = LevelAt(m.pt); hit && hit->item >= 0) Activate(hit->level, hit->item, false);
        return true;
      default:
        return false;
    }
  }

  bool done() const { return done_; }
  std::uintptr_t result() const { return result_; }

 private:
  struct Hit {
    std::size_t level;
    int item;
  };

  MenuWindow* ExtraAt(std::size_t level) { return ExtraOf<MenuWindow>(levels_[level]); }

  static int FirstEnabledItem(HMENU menu) {
    const Menu* m = FindMenu(menu);
    if (!m) return -1;
    for (std::size_t k = 0; k < m->items.size(); ++k)
      if (!(m->items[k].flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED))) return static_cast<int>(k);
    return -1;
  }

  // Until the pointer leaves the place where it rested when the menu opened (the first place
  // reported, where that was not known), it chooses nothing.
  bool PointerStillIdle(POINT at) {
    if (!pointerIdle_) return false;
    if (!restingAt_) {
      restingAt_ = at;
      return true;
    }
    if (at.x == restingAt_->x && at.y == restingAt_->y) return true;
    pointerIdle_ = false;
    return false;
  }

  std::optional<Hit> LevelAt(POINT screen) {
    // Deepest first, because a submenu overlaps its parent by 3 pixels and lies above it.
    for (std::size_t i = levels_.size(); i-- > 0;) {
      RECT wr;
      GetWindowRect(levels_[i], &wr);
      if (!Contains(wr, screen)) continue;
      POINT p = screen;
      ScreenToClient(levels_[i], &p);
      const MenuWindow* mw = ExtraAt(i);
      if (!FindMenu(mw->menu)) return Hit{i, -1};
      const std::vector<RECT>& items = mw->layout.items;
      // Items span the whole width, so only y is compared; a point on no item gives -1.
      for (std::size_t k = 0; k < items.size(); ++k)
        if (p.y >= items[k].top && p.y < items[k].bottom) return Hit{i, static_cast<int>(k)};
      return Hit{i, -1};
    }
    return std::nullopt;
  }

  void Select(std::size_t level, int item) {
    while (levels_.size() > level + 1) CloseLevel();
    MenuWindow* mw = ExtraAt(level);
    // Checked after closing the deeper levels: they must go even when the highlight stays.
    if (mw->selected == item) return;
    mw->selected = item;
    InvalidateRect(levels_[level], nullptr, FALSE);
  }

  void Hover(POINT screen) {
    auto hit = LevelAt(screen);
    if (!hit || hit->item < 0) return;
    const MenuItem& item = FindMenu(ExtraAt(hit->level)->menu)->items[hit->item];
    // Back on the parent item whose submenu is open: selecting it would close that submenu.
    if (hit->level + 1 < levels_.size() && ExtraAt(hit->level)->selected == hit->item) return;
    Select(hit->level, hit->item);
    if (item.flags & MF_POPUP) OpenPopup(hit->level, hit->item, -1);
  }

  void OpenPopup(std::size_t level, int item, int select) {
    MenuWindow* mw = ExtraAt(level);
    RECT wr;
    GetWindowRect(levels_[level], &wr);
    // With the parent's right edge at 200, its top at 50 and the item at 32, the submenu opens at
    // (197, 82).
    Open(FindMenu(mw->menu)->items[item].popup, {wr.right - 3, wr.top + mw->layout.items[item].top}, select);
  }

  void Activate(std::size_t level, int index, bool fromKeyboard) {
    Menu* m = FindMenu(ExtraAt(level)->menu);
    const MenuItem& item = m->items[index];
    if (item.flags & MF_SEPARATOR) return;
    // Deeper levels are closed here, so a submenu already open is opened afresh below, with its
    // first enabled item lit for the keyboard and none for the mouse.
    Select(level, index);
    if (item.flags & MF_POPUP) {
      if (levels_.size() == level + 1) OpenPopup(level, index, fromKeyboard ? FirstEnabled : -1);
      return;
    }
    if (item.flags & (MF_GRAYED | MF_DISABLED)) return;
    result_ = item.id;
    done_ = true;
  }

  void Move(int step) {
    std::size_t level = levels_.size() - 1;
    Menu* m = FindMenu(ExtraAt(level)->menu);
    int n = static_cast<int>(m->items.size());
    if (n == 0) return;
    int at = ExtraAt(level)->selected;
    for (int tries = 0; tries < n; ++tries) {
      // Adding n keeps the remainder from going negative: from item 0 of 5, up gives (0 - 1 + 5) %
      // 5 = 4. With nothing lit, down starts at the first and up at the last. Disabled items are
      // stopped at, separators are passed over.
      at = at < 0 ? (step > 0 ? 0 : n - 1) : (at + step + n) % n;
      if (!(m->items[at].flags & MF_SEPARATOR)) break;
    }
    Select(level, at);
  }

  void Key(UINT key) {
    std::size_t level = levels_.size() - 1;
    int selected = ExtraAt(level)->selected;
    switch (key) {
      case VK_UP: Move(-1); break;
      case VK_DOWN: Move(1); break;
      case VK_RIGHT:
        if (selected >= 0 && (FindMenu(ExtraAt(level)->menu)->items[selected].flags & MF_POPUP))
          Activate(level, selected, true);
        break;
      case VK_LEFT:
        if (levels_.size() > 1) CloseLevel();
        break;
      case VK_ESCAPE:
        if (levels_.size() > 1) CloseLevel();
        else done_ = true;
        break;
      case VK_RETURN:
        if (selected >= 0) Activate(level, selected, true);
        break;
      case VK_MENU:  // closes the menu; its release is no tap that would open it again
        ForgetAltTap();
        done_ = true;
        break;
      case VK_F10:
      case VK_APPS: done_ = true; break;
      default: break;
    }
  }

  // A letter chooses the one enabled item it marks. Where several enabled items share it,
  // each press moves the highlight to the next of them and Enter chooses; disabled items
  // never answer.
  void Mnemonic(char c) {
    std::size_t level = levels_.size() - 1;
    Menu* m = FindMenu(ExtraAt(level)->menu);
    // toupper is undefined for most negative values, hence the cast.
    char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // MnemonicOf gives 0 for a label without a mnemonic, so a zero here would match all of those.
    if (!wanted) return;
    std::vector<int> matches;
    for (std::size_t k = 0; k < m->items.size(); ++k) {
      const MenuItem& item = m->items[k];
      if (!(item.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)) && MnemonicOf(Label(item)) == wanted)
        matches.push_back(static_cast<int>(k));
    }
    if (matches.empty()) return;
    if (matches.size() == 1) {
      Activate(level, matches.front(), true);
      return;
    }
    int selected = ExtraAt(level)->selected;
    // matches is in ascending order: with 1, 4 and 6 sharing the letter, 4 leads to 6, and 6 wraps
    // to 1.
    auto next = std::find_if(matches.begin(), matches.end(), [&](int k) { return k > selected; });
    Select(level, next == matches.end() ? matches.front() : *next);
  }

  void CloseLevel() {
    DestroyWindow(levels_.back());
    levels_.pop_back();
    // ExtraAt is tested because the parent's window may already be gone.
    if (!levels_.empty() && ExtraAt(levels_.size() - 1)) InvalidateRect(levels_.back(), nullptr, FALSE);
  }

  HWND owner_;
  bool pointerIdle_;
  std::optional<POINT> restingAt_;
  std::vector<HWND> levels_;
  bool done_ = false;
  std::uintptr_t result_ = 0;
};

}  // namespace

// Must run before the first TrackMenu, whose windows are of this class.
void RegisterMenuClass() { RegisterSystemClass(MenuClassName, MenuProc); }

std::uintptr_t TrackMenu(HWND owner, HMENU menu, POINT at, bool fromKeyboard) {
  if (!FindMenu(menu)) return 0;
  Tracker tracker(owner, fromKeyboard);
  // The keyboard needs a lit item to start from; the mouse lights what it points at.
  tracker.Open(menu, at, fromKeyboard ? Tracker::FirstEnabled : -1);
  RunModalLoop([&] { return tracker.done(); }, [&](MSG& m) { return tracker.Handle(m); });
  return tracker.result();
}

}  // namespace plat::detail
