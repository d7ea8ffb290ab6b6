// The program's records back at their start values around each test, which runs in a folder
// of its own: the files it names without a folder are written there.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "state/program_records.h"
#include "tests/scratch_dir.h"

class InScratchFolder : public ::testing::Test {
 protected:
  explicit InScratchFolder(std::string name) : name_(std::move(name)) {}
  void SetUp() override {
    ResetProgramRecords();
    scratch_.emplace(name_);
    std::filesystem::current_path(scratch_->path());
  }
  // A copy of the scratch file in the folder the test was started in, where it outlives the
  // test: what a failed comparison leaves to look at.
  void KeepBeside(const std::string& file, const std::string& as) const {
    std::filesystem::copy_file(file, startedIn_ / as, std::filesystem::copy_options::overwrite_existing);
  }
  void TearDown() override {
    std::filesystem::current_path(startedIn_);
    scratch_.reset();
    ResetProgramRecords();
  }

 private:
  std::string name_;
  const std::filesystem::path startedIn_ = std::filesystem::current_path();
  std::optional<lumivane::test::ScratchDir> scratch_;
};
