// The clock started on the headless backend at a chosen wall-clock moment, with a fresh
// profile, and every record of the program back at its start values.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/headless/headless.h"
#include "platform/window/user.h"

class ClockTest : public ::testing::Test {
 protected:
  // Sunday 2026-06-21 09:30:05 Universal Time: 10:30:05 on the clock in the tests' zone, an
  // hour east.
  static constexpr plat::SYSTEMTIME Midsummer{2026, 6, 0, 21, 9, 30, 5, 0};

  void SetUp() override;
  void TearDown() override;

  // Writes the profile's section "Lumivane" with these lines (none: no file).
  void Profile(const std::string& lines);
  std::string ProfileText() const;

  // Runs start-up as the program's entry does, then the messages it leaves queued.
  void Start(const std::string& commandLine = "");
  // Runs the queued messages (timers not yet due stay).
  void Drain();
  // Moves virtual time on by whole seconds, running the messages of each.
  void Seconds(int count);

  // A point in the middle of the map view, on the screen.
  plat::POINT MapViewCentre() const;
  plat::SIZE MapViewSize() const;
  plat::RECT MainRect() const;
  // Item text of the system menu or SettingsMenu, found by command.
  std::string MenuText(plat::HMENU menu, plat::UINT command) const;
  bool Checked(plat::HMENU menu, plat::UINT command) const;
  void SystemCommand(plat::UINT command);

  std::filesystem::path profile_;
};
