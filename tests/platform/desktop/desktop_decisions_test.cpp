// The desktop backend's decisions, as tables: no display needed.
#include <gtest/gtest.h>

#include "platform/desktop/display_choice.h"
#include "platform/desktop/hit_areas.h"
#include "platform/desktop/key_map.h"
#include "platform/desktop/picture_placement.h"
#include "platform/desktop/quiet_wait.h"
#include "platform/desktop/x_errors.h"
#include "platform/desktop/zoom.h"
#include "platform/window/messages.h"

// Last: Xlib's macros (None) would clash with the test framework's names.
#include <X11/X.h>
#include <X11/Xproto.h>

namespace plat::desktop {
namespace {

// Each row pairs an SDL key with the one code expected for it. Keypad digits, keypad Enter and the
// left and right modifiers share the code of their main key, but keypad minus and period have
// codes of their own, VK_SUBTRACT and VK_DECIMAL.
TEST(KeyMap, SdlKeysBecomeVirtualKeys) {
  struct Case {
    SDL_Keycode key;
    // Empty for a key that has no virtual key here, such as Caps Lock.
    std::optional<UINT> vk;
  } const cases[] = {
      {SDLK_a, 'A'},          {SDLK_z, 'Z'},          {SDLK_0, '0'},           {SDLK_9, '9'},
      {SDLK_KP_0, '0'},       {SDLK_KP_7, '7'},       {SDLK_TAB, VK_TAB},      {SDLK_SPACE, VK_SPACE},
      {SDLK_RETURN, VK_RETURN}, {SDLK_KP_ENTER, VK_RETURN}, {SDLK_ESCAPE, VK_ESCAPE}, {SDLK_BACKSPACE, VK_BACK},
      {SDLK_LEFT, VK_LEFT},   {SDLK_UP, VK_UP},       {SDLK_RIGHT, VK_RIGHT},  {SDLK_DOWN, VK_DOWN},
      {SDLK_HOME, VK_HOME},   {SDLK_END, VK_END},     {SDLK_PAGEUP, VK_PRIOR}, {SDLK_PAGEDOWN, VK_NEXT},
      {SDLK_F1, VK_F1},       {SDLK_F4, VK_F4},       {SDLK_F10, VK_F10},      {SDLK_LSHIFT, VK_SHIFT},
      {SDLK_RSHIFT, VK_SHIFT}, {SDLK_LCTRL, VK_CONTROL}, {SDLK_RCTRL, VK_CONTROL}, {SDLK_LALT, VK_MENU},
      {SDLK_RALT, VK_MENU},   {SDLK_CAPSLOCK, std::nullopt}, {SDLK_LGUI, std::nullopt},
      {SDLK_DELETE, VK_DELETE}, {SDLK_MINUS, VK_OEM_MINUS}, {SDLK_KP_MINUS, VK_SUBTRACT},
      {SDLK_PERIOD, VK_OEM_PERIOD}, {SDLK_KP_PERIOD, VK_DECIMAL},
  };
  // The optionals are compared whole, so a key expected to have no code fails if it gets one.
  for (const Case& c : cases) EXPECT_EQ(VirtualKeyOf(c.key), c.vk) << SDL_GetKeyName(c.key);
}

// One SDL key event may need several changes: first those that bring the modifiers in line with
// what SDL reports, then the key itself. F4 with Alt reported but not yet held gives Alt down,
// then F4 down.
TEST(KeyMap, ModifiersThePlatformMissedArePressedOrReleasedFirst) {
  using K = std::vector<KeyChange>;
  struct Case {
    const char* what;
    SDL_Keycode key;
    // The modifiers as SDL reports them with the event; held below is what the platform believes
    // so far. A difference between the two calls for an extra change, and Caps Lock and Num Lock
    // do not count.
    Uint16 modifiers;
    bool down;
    // In the rows Shift is the first flag and Alt the third.
    HeldModifiers held;
    // A modifier's own event gives one change, not two. Both Shift keys share VK_SHIFT, so letting
    // go of the left one while the right is held is expected as a press: a release would leave the
    // platform without a Shift that is still down.
    K changes;
  } const cases[] = {
      {"plain letter", SDLK_a, KMOD_NONE, true, {}, K{{'A', true}}},
      {"Alt+Space as it comes", SDLK_SPACE, KMOD_LALT, true, {false, false, true}, K{{VK_SPACE, true}}},
      {"Alt held before the program had the keyboard", SDLK_F4, KMOD_LALT, true, {}, K{{VK_MENU, true}, {VK_F4, true}}},
      {"Shift released elsewhere", SDLK_a, KMOD_NONE, true, {true, false, false}, K{{VK_SHIFT, false}, {'A', true}}},
      {"Ctrl and Shift both missed", SDLK_TAB, KMOD_LCTRL | KMOD_RSHIFT, true, {},
       K{{VK_SHIFT, true}, {VK_CONTROL, true}, {VK_TAB, true}}},
      {"Alt pressed", SDLK_LALT, KMOD_LALT, true, {}, K{{VK_MENU, true}}},
      {"Alt released", SDLK_LALT, KMOD_NONE, false, {false, false, true}, K{{VK_MENU, false}}},
      {"one Shift released while the other is held", SDLK_LSHIFT, KMOD_RSHIFT, false, {true, false, false},
       K{{VK_SHIFT, true}}},
      {"unknown key still brings modifiers in line", SDLK_CAPSLOCK, KMOD_LCTRL, true, {}, K{{VK_CONTROL, true}}},
      {"caps and num lock are no modifiers", SDLK_b, KMOD_CAPS | KMOD_NUM, false, {}, K{{'B', false}}},
  };
  // Comparing the vectors checks the number and the order of the changes too; Shift comes before
  // Ctrl where both were missed.
  for (const Case& c : cases) EXPECT_EQ(KeyChanges(c.key, c.modifiers, c.down, c.held), c.changes) << c.what;
}

// Areas given to the window manager are dragged or sized by it; the rest stay normal, so their
// clicks reach the program as ordinary mouse input.
TEST(HitAreas, TheFrameMovesAndSizesThroughTheWindowManager) {
  struct Case {
    LRESULT hit;
    // The caption needs only movable, but an edge needs both flags: HTLEFT with sizable alone
    // stays normal.
    bool movable, sizable;
    SDL_HitTestResult area;
  } const cases[] = {
      {HTCAPTION, true, true, SDL_HITTEST_DRAGGABLE},
      {HTCAPTION, true, false, SDL_HITTEST_DRAGGABLE},
      {HTCAPTION, false, true, SDL_HITTEST_NORMAL},  // an inactive window's click activates it
      {HTLEFT, true, true, SDL_HITTEST_RESIZE_LEFT},
      {HTRIGHT, true, true, SDL_HITTEST_RESIZE_RIGHT},
      {HTTOP, true, true, SDL_HITTEST_RESIZE_TOP},
      {HTBOTTOM, true, true, SDL_HITTEST_RESIZE_BOTTOM},
      {HTTOPLEFT, true, true, SDL_HITTEST_RESIZE_TOPLEFT},
      {HTTOPRIGHT, true, true, SDL_HITTEST_RESIZE_TOPRIGHT},
      {HTBOTTOMLEFT, true, true, SDL_HITTEST_RESIZE_BOTTOMLEFT},
      {HTBOTTOMRIGHT, true, true, SDL_HITTEST_RESIZE_BOTTOMRIGHT},
      {HTBOTTOMRIGHT, true, false, SDL_HITTEST_NORMAL},  // a dialog frame does not size
      {HTLEFT, false, true, SDL_HITTEST_NORMAL},
      {HTSYSMENU, true, true, SDL_HITTEST_NORMAL},
      {HTMINBUTTON, true, true, SDL_HITTEST_NORMAL},
      {HTCLIENT, true, true, SDL_HITTEST_NORMAL},
      {HTNOWHERE, true, true, SDL_HITTEST_NORMAL},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HitArea(c.hit, c.movable, c.sizable), c.area) << c.hit << " " << c.movable << c.sizable;
}

// A 480 x 280 clock on a 1280 x 800 screen in fullscreen shows at twice its size, 960 x 560,
// with (1280 - 960) / 2 = 160 and (800 - 560) / 2 = 120 pixels of black on each side.
TEST(PicturePlacement, WholeScalesCentredOnWindowsLargerThanThePicture) {
  // The scale is the largest whole factor that fits both ways, but not less than the zoom. For 140
  // x 125 on 1280 x 800 the width allows 9 and the height 6, so 6 wins and leaves (1280 - 840) / 2
  // = 220 and (800 - 750) / 2 = 25.
  struct Case {
    SIZE picture, real;
    // left and top are the expected origin in real pixels. It stays at 0 when the scaled picture
    // is larger than the window, so the cut falls on the right and bottom; an empty picture keeps
    // the zoom and origin 0 as well.
    int zoom, scale, left, top;
  } const cases[] = {
      {{480, 280}, {480, 280}, 1, 1, 0, 0},       // the usual: the SDL window is the picture
      {{480, 280}, {960, 560}, 2, 2, 0, 0},       // at zoom 2
      {{480, 280}, {1280, 800}, 1, 2, 160, 120},  // fullscreen: neither 2.67 nor 2.86 times
      {{480, 280}, {1280, 800}, 2, 2, 160, 120},
      {{480, 280}, {1024, 768}, 1, 2, 32, 104},
      {{140, 125}, {1280, 800}, 1, 6, 220, 25},   // the least size: 9 times would not fit in height
      {{480, 280}, {1000, 300}, 1, 1, 260, 10},   // larger one way only
      {{480, 280}, {400, 250}, 1, 1, 0, 0},       // smaller: the top-left part, not squeezed
      {{480, 280}, {900, 500}, 2, 2, 0, 0},       // ... at the zoom
      {{0, 0}, {400, 250}, 3, 3, 0, 0},
  };
  for (const Case& c : cases) {
    PicturePlacement p = PlacePicture(c.picture, c.real, c.zoom);
    EXPECT_EQ(p.scale, c.scale) << c.real.cx << "x" << c.real.cy;
    EXPECT_EQ(p.origin.x, c.left) << c.real.cx << "x" << c.real.cy;
    EXPECT_EQ(p.origin.y, c.top) << c.real.cx << "x" << c.real.cy;
  }
}

// Goes the other way, from a real pixel to the picture's. At scale 2 with origin 160,120 the point
// 1119,679 gives 959 / 2 and 559 / 2, rounded down to 479,279, the picture's last pixel.
TEST(PicturePlacement, PointsOnThePictureAreItsOwnAndTheBorderIsNothing) {
  struct Case {
    SIZE picture, real;
    int zoom, x, y;
    // Empty only for the black border inside the window. Points outside the window still get
    // coordinates, even negative or past the picture's edge, so that a drag can go on there: x =
    // -1 gives (-1 - 160) / 2 = -80.5, rounded down to -81.
    std::optional<POINT> at;
  } const cases[] = {
      {{480, 280}, {1280, 800}, 1, 160, 120, POINT{0, 0}},
      {{480, 280}, {1280, 800}, 1, 161, 121, POINT{0, 0}},
      {{480, 280}, {1280, 800}, 1, 162, 123, POINT{1, 1}},
      {{480, 280}, {1280, 800}, 1, 1119, 679, POINT{479, 279}},
      {{480, 280}, {1280, 800}, 1, 640, 400, POINT{240, 140}},
      {{480, 280}, {1280, 800}, 1, 159, 400, std::nullopt},  // the black border, each side
      {{480, 280}, {1280, 800}, 1, 1120, 400, std::nullopt},
      {{480, 280}, {1280, 800}, 1, 640, 119, std::nullopt},
      {{480, 280}, {1280, 800}, 1, 640, 680, std::nullopt},
      {{480, 280}, {1280, 800}, 1, 0, 0, std::nullopt},
      {{480, 280}, {1280, 800}, 1, -1, 400, POINT{-81, 140}},  // a captured drag beyond the window
      {{480, 280}, {960, 560}, 2, -1, -2, POINT{-1, -1}},     // zoom 2, left of and above the window
      {{480, 280}, {960, 560}, 2, 959, 559, POINT{479, 279}},
      {{480, 280}, {960, 560}, 2, 960, 100, POINT{480, 50}},
      {{480, 280}, {400, 250}, 1, 399, 249, POINT{399, 249}},  // smaller: its top-left part
  };
  for (const Case& c : cases) {
    // The real size is passed again beside the placement because the border and the space beyond
    // the window are treated differently.
    std::optional<POINT> at = PicturePoint(PlacePicture(c.picture, c.real, c.zoom), c.picture, c.real, c.x, c.y);
    // Stops the test on a mismatch, so that c.at surely holds a point when it is read below.
    ASSERT_EQ(at.has_value(), c.at.has_value()) << c.x << "," << c.y;
    if (at) {
      EXPECT_EQ(at->x, c.at->x) << c.x << "," << c.y;
      EXPECT_EQ(at->y, c.at->y) << c.x << "," << c.y;
    }
  }
}

// The clock's logical rectangle is 50,30 480x280 throughout; a menu or dialog of its at `r`.
TEST(PicturePlacement, OwnedWindowsShowBesideTheOwnersPictureAtItsScale) {
  // Menus and dialogs keep logical coordinates, while the owner's window may be moved, tiled or
  // enlarged by the window manager. Each row says where such a rectangle must then show on the
  // real screen.
  struct Case {
    const char* what;
    POINT ownerAt;  // the clock's SDL window on the screen, real pixels
    SIZE ownerReal;
    int zoom;
    // r is the logical rectangle, real the expected one in screen pixels.
    RECT r, real;
  } const cases[] = {
      {"where it was put", {50, 30}, {480, 280}, 1, {54, 54, 275, 335}, {54, 54, 275, 335}},
      {"where it was put, zoom 2", {100, 60}, {960, 560}, 2, {54, 54, 275, 335}, {108, 108, 550, 670}},
      {"fullscreen", {0, 0}, {1024, 768}, 1, {54, 54, 275, 335}, {40, 152, 482, 714}},
      {"tiled on the left half", {0, 0}, {512, 768}, 1, {127, 89, 412, 348}, {93, 303, 378, 562}},
      {"tiled on the right half", {512, 0}, {512, 768}, 1, {127, 89, 412, 348}, {605, 303, 890, 562}},
      {"moved by the window manager", {300, 200}, {480, 280}, 1, {40, 20, 60, 40}, {290, 190, 310, 210}},
      {"fullscreen at zoom 2", {0, 0}, {1280, 800}, 2, {54, 54, 275, 335}, {168, 168, 610, 730}},
  };
  for (const Case& c : cases) {
    // The scale ties the clock's logical corner to the real place of its picture. Fullscreen on
    // 1024 x 768 the picture is doubled with its origin at 32,104, so left 54 becomes 32 + (54 -
    // 50) * 2 = 40 and top 54 becomes 104 + (54 - 30) * 2 = 152.
    const ScreenScale scale = ScaleAround({50, 30}, c.ownerAt, PlacePicture({480, 280}, c.ownerReal, c.zoom));
    const RECT real = RealRect(scale, c.r);
    EXPECT_EQ(real.left, c.real.left) << c.what;
    EXPECT_EQ(real.top, c.real.top) << c.what;
    EXPECT_EQ(real.right, c.real.right) << c.what;
    EXPECT_EQ(real.bottom, c.real.bottom) << c.what;
    // A report of the window where it was put is no move of the user's.
    const POINT back = LogicalPoint(scale, {real.left, real.top});
    // Mapping the real corner back must give the very logical corner it came from; a difference of
    // one pixel would look like a move and shift the window.
    EXPECT_EQ(back.x, c.r.left) << c.what;
    EXPECT_EQ(back.y, c.r.top) << c.what;
  }
}

// Division must round down rather than towards zero. Real x 31 is one pixel left of the anchor 32:
// -1 / 3 rounds down to -1 and gives 49, while truncation would give 50 and make that logical
// pixel wider than three real ones.
TEST(PicturePlacement, RealPointsBelongToTheLogicalPixelTheyShowIn) {
  // Fullscreen at three times: the clock's 50,30 shows at 32,20.
  const ScreenScale scale{{50, 30}, {32, 20}, 3};
  struct Case {
    POINT real, logical;
  } const cases[] = {
      {{32, 20}, {50, 30}}, {{34, 22}, {50, 30}}, {{35, 23}, {51, 31}},
      {{31, 19}, {49, 29}}, {{29, 17}, {49, 29}}, {{28, 16}, {48, 28}},
      {{0, 0}, {39, 23}},   // -32 / 3 and -20 / 3, rounded down
  };
  for (const Case& c : cases) {
    const POINT at = LogicalPoint(scale, c.real);
    EXPECT_EQ(at.x, c.logical.x) << c.real.x << "," << c.real.y;
    EXPECT_EQ(at.y, c.logical.y) << c.real.x << "," << c.real.y;
  }
}

// The same rounding for plain zoom factors: at zoom 4, real -9801 is -2450.25 and belongs to
// logical -2451.
TEST(Zoom, RealPixelsBelongToOneLogicalPixelOnBothSidesOfTheOrigin) {
  struct Case {
    int zoom, real, logical;
  } const cases[] = {
      {1, -7, -7},        {1, 0, 0},         {2, 1, 0},        {2, 2, 1},         {2, -1, -1},
      {2, -2, -1},        {2, -3, -2},       {3, -1, -1},      {3, -3, -1},       {3, -4, -2},
      {4, 3, 0},          {4, -4, -1},       {4, -5, -2},      {4, -9801, -2451}, {4, -10000, -2500},
      {2, 1919, 959},     {4, 1920, 480},
  };
  for (const Case& c : cases) {
    std::optional<Zoom> zoom = Zoom::Of(c.zoom);
    // An empty result would make the dereferences below undefined, so the test stops here if a
    // factor is refused.
    ASSERT_TRUE(zoom) << c.zoom;
    EXPECT_EQ(zoom->Logical(c.real), c.logical) << "zoom " << c.zoom << ", real " << c.real;
    // The logical pixel's first real pixel is at or left of the real one, its last right of it.
    EXPECT_LE(zoom->Real(c.logical), c.real);
    // Together with the check above this brackets the real pixel. At zoom 2, real -3 lies in
    // logical -2, which covers real -4 and -3, and the next logical pixel begins at -2.
    EXPECT_GT(zoom->Real(c.logical + 1), c.real);
  }
}

// Of refuses a factor outside 1 to Largest, while Nearest moves it to the closer end of that
// range.
TEST(Zoom, OnlyWholeFactorsUpToTheLargest) {
  EXPECT_FALSE(Zoom::Of(0));
  EXPECT_FALSE(Zoom::Of(-2));
  EXPECT_FALSE(Zoom::Of(Zoom::Largest + 1));
  EXPECT_EQ(Zoom::Of(Zoom::Largest)->Factor(), Zoom::Largest);
  EXPECT_EQ(Zoom().Factor(), 1);
  EXPECT_EQ(Zoom::Nearest(0).Factor(), 1);
  EXPECT_EQ(Zoom::Nearest(99).Factor(), Zoom::Largest);
}

// SDL keeps what an event leaves for later (a focus change, 200 ms) until it next pumps: the
// waits without SDL begin only once SDL has waited at least half a second after the last event.
TEST(QuietSpell, BeginsOnceSdlHasWaitedHalfASecondAfterTheLastEvent) {
  // The rows are one sequence on a single spell, not separate cases: each depends on those before
  // it, so they cannot be reordered.
  struct Step {
    const char* what;
    bool event;  // else SDL waits
    // Time runs from 0, the start, which counts like an event. Waits do not restart the half
    // second: after the event at 900 the wait at 1000 is too soon, and the one at 1400 is exactly
    // 500 ms after the event.
    std::int64_t atMs;
    bool quiet;
  } const steps[] = {
      {"SDL waits soon after the start", false, 100, false},
      {"SDL waits just short of half a second", false, 499, false},
      {"SDL waits half a second after the start", false, 500, true},
      {"an event ends the quiet at once", true, 900, false},
      {"SDL waits too soon after it", false, 1000, false},
      {"SDL waits half a second after it", false, 1400, true},
      {"SDL waits on", false, 9000, true},
  };
  QuietSpell spell;
  EXPECT_FALSE(spell.Quiet()) << "at the start";
  for (const Step& s : steps) {
    if (s.event)
      spell.EventArrived(s.atMs);
    else
      spell.SdlWaits(s.atMs);
    // Checked after each step, so an event must end the quiet at once and not at the next wait.
    EXPECT_EQ(spell.Quiet(), s.quiet) << s.what;
  }
}

// The first source that gives a usable number decides, even when it says 1; an unreadable, zero,
// negative or NaN value passes the choice on to the next. The result is rounded down and held
// between 1 and Largest.
TEST(DisplayChoice, ZoomByTheDesktopsConventionsInOrder) {
  struct Case {
    const char* what;
    int requested;  // 0: none
    // In order: GDK_SCALE, QT_SCALE_FACTOR, Xft.dpi and the display's own density. Densities count
    // 96 to a step, so 287.9 is still zoom 2 and 288 is zoom 3.
    DensityHints hints;
    int zoom;
  } const cases[] = {
      {"nothing said", 0, {}, 1},
      {"--zoom before everything", 3, {"2", "2", "384", 384.0f}, 3},
      {"--zoom 1 on a dense screen", 1, {"", "", "", 300.0f}, 1},
      {"GDK_SCALE", 0, {"2", "", "", std::nullopt}, 2},
      {"GDK_SCALE before the rest", 0, {"3", "2", "96", 96.0f}, 3},
      {"GDK_SCALE of 1 decides too", 0, {"1", "2", "192", 192.0f}, 1},
      {"QT_SCALE_FACTOR's integer part", 0, {"", "2.75", "", std::nullopt}, 2},
      {"QT_SCALE_FACTOR below 1", 0, {"", "0.5", "192", std::nullopt}, 1},
      {"QT_SCALE_FACTOR before Xft.dpi", 0, {"", "3", "96", std::nullopt}, 3},
      {"Xft.dpi, one step per 96", 0, {"", "", "192", std::nullopt}, 2},
      {"Xft.dpi just under a step", 0, {"", "", "287.9", 96.0f}, 2},
      {"Xft.dpi with blanks", 0, {"", "", " 288 ", std::nullopt}, 3},
      {"Xft.dpi below 96", 0, {"", "", "72", 300.0f}, 1},
      {"Xft.dpi before the display", 0, {"", "", "96", 300.0f}, 1},
      {"the display's density", 0, {"", "", "", 192.0f}, 2},
      {"the display just under a step", 0, {"", "", "", 191.9f}, 1},
      {"held at the largest zoom", 0, {"9", "", "", std::nullopt}, Zoom::Largest},
      {"absurd density held too", 0, {"", "", "1e30", std::nullopt}, Zoom::Largest},
      {"unreadable GDK_SCALE says nothing", 0, {"two", "", "", 192.0f}, 2},
      {"negative QT_SCALE_FACTOR says nothing", 0, {"", "-2", "192", std::nullopt}, 2},
      {"zero GDK_SCALE says nothing", 0, {"0", "", "", std::nullopt}, 1},
      {"trailing words make no number", 0, {"2x", "", "", std::nullopt}, 1},
      {"NaN says nothing", 0, {"nan", "inf", "", NAN}, 1},
      {"no density reported", 0, {"", "", "", -5.0f}, 1},
  };
  // A requested 0 becomes no request because Zoom::Of refuses it.
  for (const Case& c : cases) EXPECT_EQ(ChooseZoom(Zoom::Of(c.requested), c.hints).Factor(), c.zoom) << c.what;
}

// The clock's largest window, 480 x 280, on the screens of real desktops, less their panels.
TEST(DisplayChoice, TheZoomIsTheLargestAtWhichTheWindowFitsTheWorkArea) {
  // The zoom is only ever lowered to fit. On 1920 x 1050 the window at 4 would be 1120 high, so 3
  // is taken, at 1440 x 840. An exact fit counts as fitting, and 1 is the floor.
  struct Case {
    const char* what;
    int zoom;
    SIZE area;
    int fitting;
  } const cases[] = {
      {"1280x800: 3 is 1440x840", 3, {1280, 800}, 2},
      {"1280x800 asked for 4", 4, {1280, 800}, 2},
      {"1920x1080 less a panel: 4 is 1920x1120", 4, {1920, 1050}, 3},
      {"3840x2160 takes 4", 4, {3840, 2130}, 4},
      {"exactly the window's size at 2", 2, {960, 560}, 2},
      {"a pixel too narrow at 2", 2, {959, 560}, 1},
      {"a pixel too low at 2", 2, {960, 559}, 1},
      {"1 where even 1 does not fit", 3, {400, 200}, 1},
      {"a smaller zoom stays", 1, {3840, 2160}, 1},
  };
  // Of's result is dereferenced unchecked, so a new row needs a zoom from 1 to Largest.
  for (const Case& c : cases)
    EXPECT_EQ(FittingZoom(*Zoom::Of(c.zoom), {480, 280}, c.area).Factor(), c.fitting) << c.what;
}

// Wayland is struck from the requested list in whatever case it is written, and empty entries go
// too. If nothing is left, x11 is requested when there is an X display, otherwise no driver.
TEST(DisplayChoice, TheDriverToAskFor) {
  struct Case {
    // The X display, the Wayland display and the requested video driver, in that order.
    DisplayEnvironment environment;
    std::optional<std::string> driver;
  } const cases[] = {
      {{"", "", ""}, std::nullopt},
      {{":0", "", ""}, "x11"},
      {{":0", "wayland-0", ""}, "x11"},  // XWayland: windows keep their screen places
      {{"", "wayland-0", ""}, std::nullopt},  // no XWayland: nothing SDL could show our menus on
      {{"", "", "offscreen"}, "offscreen"},
      // A session-wide choice for games: SDL's Wayland driver crashes on a menu without a parent.
      {{":0", "wayland-0", "wayland"}, "x11"},
      {{":0", "wayland-0", "Wayland"}, "x11"},
      {{":0", "wayland-0", "wayland,x11"}, "x11"},
      {{"", "wayland-0", "wayland"}, std::nullopt},
      {{":0", "", "x11,,dummy"}, "x11,dummy"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DriverToRequest(c.environment), c.driver) << c.environment.display << "|" << c.environment.waylandDisplay
                                                        << "|" << c.environment.videoDriver;
}

// The offscreen and dummy drivers open without a visible window, so falling back to one unasked
// must count as failure. The request is matched by whole list entries: dummyx does not ask for
// dummy.
TEST(DisplayChoice, DriversThatShowNothingOnlyWhenAskedFor) {
  struct Case {
    const char* opened;
    const char* asked;
    bool accepted;
  } const cases[] = {
      {"x11", "", true},         {"wayland", "", true},          {"offscreen", "", false},
      {"dummy", "", false},      {"offscreen", "offscreen", true}, {"dummy", "x11,dummy", true},
      {"dummy", "dummyx", false}, {"", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(AcceptsOpenedDriver(c.opened, c.asked), c.accepted) << c.opened << "|" << c.asked;
}

// Request and error are judged as a pair, since neither settles it alone: BadMatch is outlived for
// X_SetInputFocus but not for X_PutImage, and X_ChangeProperty outlives BadWindow but not
// BadLength.
TEST(XErrors, OnlyThoseOtherProgramsCauseAreOutlived) {
  struct Case {
    int request, error;
    bool outlived;
  } const cases[] = {
      {X_SetInputFocus, BadMatch, true},       // the window being unmapped, or just reparented
      {X_SetInputFocus, BadWindow, true},      // already destroyed
      {X_ConfigureWindow, BadMatch, true},     // its sibling moved into a frame
      {X_SendEvent, BadWindow, true},          // a wake-up after the window's end
      {X_ChangeProperty, BadWindow, true},
      {X_CopyArea, BadDrawable, true},
      {X_PutImage, BadMatch, false},           // a picture of the wrong depth is our own fault
      {X_CreateWindow, BadAlloc, false},       // the server out of memory
      {X_ChangeProperty, BadLength, false},
      {X_SetInputFocus, BadValue, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(XErrorIsOutsideOurControl(c.request, c.error), c.outlived) << c.request << " " << c.error;
}

}  // namespace
}  // namespace plat::desktop
