// The program's dialogs opened from their templates on the headless backend, driven by a
// script of injected input and virtual time, with the settings they edit reset per test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/draw/gdi.h"
#include "platform/window/user.h"

namespace dialogs_test {

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens dialog `templateId` modally; each step runs when its message loop would wait,
  // and the last step must end it. Returns the dialog's result.
  int Run(int templateId, plat::DialogProc procedure, std::vector<std::function<void()>> steps);
  // Opens the dialog, reads the texts of its list `id` and closes it with Escape.
  std::vector<std::string> ListShown(int templateId, plat::DialogProc procedure, int id);

  // The open dialog and things about its controls, for use inside the steps.
  static plat::HWND Dialog();
  static plat::POINT Centre(int id);  // on the screen
  static std::string Text(int id);
  static plat::LRESULT Selection(int id);
  static std::vector<std::string> ListTexts(int id);
  static plat::HWND HelpViewer();

  // Opens the dialog, presses its Help button and closes it with OK, then again with Cancel:
  // each time the help viewer opens at the topic of `keyword`, `helpOpened` is set, and both
  // go when the dialog closes.
  void ExpectHelpClosesWithTheDialog(int templateId, plat::DialogProc procedure, const std::int16_t& helpOpened,
                                     const char* keyword);

  // Presses and releases the left button on control `id` (a click), or only presses it.
  static void Click(int id);
  static void Press(int id);
  static void Release(int id);
};

}  // namespace dialogs_test
