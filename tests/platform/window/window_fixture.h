// A fresh headless window system for each test, and a window procedure that records what it
// receives.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/draw/gdi.h"
#include "platform/headless/headless.h"
#include "platform/window/user.h"

namespace plat::testing {

struct Received {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// Every message that reaches a recording window, in order.
std::vector<Received>& Log();
// The messages of the log, numbers only, optionally only those of one window.
std::vector<UINT> Messages(HWND only = HWND());
LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Registers a recording class (once per test) and makes a window of it.
  HWND MakeWindow(const char* className, DWORD style, RECT r, HWND parent = HWND(), int id = 0,
                  UINT classStyle = 0);
  // Runs the message loop until the queue holds nothing (timers not due are left) or it
  // meets WM_QUIT, whose code it gives back.
  std::optional<WPARAM> Drain();
  // Writes the actual image next to the test output when a pixel test fails.
  void SaveOnFailure(HBITMAP bitmap, const std::string& name);

  std::vector<std::string> classes_;
};

}  // namespace plat::testing
