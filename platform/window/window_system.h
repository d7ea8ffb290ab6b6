// How the parts of the window layer call one another. Private to platform/window.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/window/window_record.h"

namespace plat::detail {

// Window surfaces (surface.cpp).
void ResizeSurface(Window& w);
void FreeSurface(Window& w);
// A device context drawing into the window's client area, clipped to clipClient (client
// coordinates) when given, else to the whole client area.
HDC CreateClientDC(const Window& w, const RECT* clipClient);
// A device context drawing anywhere on the window, frame included.
HDC CreateWindowDC(const Window& w);
// Marks a top-level window to be shown again; PresentChanged shows all marked ones.
void MarkChanged(HWND window);
void PresentChanged();

// Frame drawing (frame_paint.cpp).
void PaintFrame(Window& w);

// Painting (paint.cpp).
void InvalidateClient(Window& w, bool erase);
bool FetchPaint(MSG* message, HWND filter);

// Timers (timers.cpp).
int LiveTimerCount();
void KillTimersOf(HWND window);
std::optional<std::int64_t> NextTimerDue();
bool FetchTimer(MSG* message, HWND filter);

// Input (input.cpp).
void ForgetInputOf(HWND window);
bool FetchInput(MSG* message);
bool HasQueuedInput();
// Whether the key message just fetched was the release of Alt tapped alone.
bool AltTapped();
// The Alt key now down no longer makes a tap when released (it closed a menu).
void ForgetAltTap();
// Starts moving or sizing a top-level window with the mouse (hit is an HT... code).
void BeginFrameDrag(HWND window, LRESULT hit, POINT screen);

// Message queue (message_queue.cpp).
void DropPostedMessagesOf(HWND window);
// Puts a message at the head of the queue, so the next fetch returns it.
void PostFront(const MSG& message);
// Runs the message loop until done() is true or WM_QUIT arrives (which is put back);
// filter, when given, sees each message first and returns true to swallow it. For modal
// loops: dialogs, menus, message boxes.
void RunModalLoop(const std::function<bool()>& done, const std::function<bool(MSG&)>& filter);

// Menus (menus.cpp).
int LiveMenuCount();
void DestroySystemMenuOf(Window& w);
// Opens the window's system menu and runs it until closed; a chosen item arrives as
// WM_SYSCOMMAND. From the keyboard the first item starts selected.
void TrackSystemMenu(HWND window, bool fromKeyboard);
// Lists the program's other windows (Switch To) and brings the chosen one forward.
void TrackSwitchList(HWND window);

int LiveWindowCount();

// Owned top-level windows of a window, and the enabled one that should take input when a
// disabled owner is clicked.
HWND EnabledPopupOf(HWND owner);

// Makes the window's top-level window the active one, on top, with WM_ACTIVATE.
void ActivateWindow(HWND window);

// Window size limits after WM_GETMINMAXINFO.
MINMAXINFO QueryMinMax(HWND window);

}  // namespace plat::detail
