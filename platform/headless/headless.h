// The headless backend: a virtual screen, virtual time and injected input, for tests and
// snapshots; Reset installs it. Whenever a message loop (a modal one too) would wait, it
// calls the idle hook, which injects the next input or moves time on; without a hook, time
// jumps to the next timer.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "platform/window/backend.h"

namespace plat::headless {

// Back to a fresh state: time 0, the default wall clock and screen, no hook. Windows are
// the caller's to destroy.
void Reset();
void SetScreenSize(int width, int height);
// The part of the screen a desktop's panels leave to windows (the whole screen until set).
void SetWorkArea(const RECT& area);
// The colour RenderScreen shows between windows (teal until set).
void SetDesktopColor(COLORREF colour);

void SetIdleHook(std::function<void()> hook);
void AdvanceTime(std::int64_t milliseconds);
std::int64_t Now();
// The wall clock (Universal Time) shows `time` now and runs on with virtual time.
void SetWallClock(const SYSTEMTIME& time);

void KeyDown(UINT virtualKey);
void KeyUp(UINT virtualKey);
// Presses the keys in order and releases them in reverse: PressKeys({VK_MENU, VK_F4}).
void PressKeys(std::initializer_list<UINT> keys);
void PressKey(UINT virtualKey);

void MouseMove(POINT screen);
void MouseDown(POINT screen, MouseButton button = MouseButton::Left);
void MouseUp(POINT screen, MouseButton button = MouseButton::Left);
void Click(POINT screen, MouseButton button = MouseButton::Left);
void DoubleClick(POINT screen, MouseButton button = MouseButton::Left);
// Turns the wheel by whole notches: positive away from the user (up), negative towards.
void Wheel(POINT screen, int notches);

// The whole screen: desktop and every visible top-level window, bottom to top. The caller
// deletes the bitmap.
HBITMAP RenderScreen();
// A window as it shows (frame, children); the caller deletes the bitmap.
HBITMAP RenderWindow(HWND window);
BOOL WriteScreenPng(const char* path);
BOOL WriteWindowPng(HWND window, const char* path);

}  // namespace plat::headless
