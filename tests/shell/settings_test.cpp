#include "shell/settings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

class SavedLocation : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = std::filesystem::temp_directory_path() /
            ("lumivane-location-" + std::to_string(::getpid()) + ".ini");
    setenv("LUMIVANE_PROFILE", path_.c_str(), 1);
  }
  void TearDown() override {
    std::filesystem::remove(path_);
    unsetenv("LUMIVANE_PROFILE");
  }
  void Profile(const std::string& text) { std::ofstream(path_) << text; }
  std::filesystem::path path_;
};

TEST_F(SavedLocation, MissingProfileGivesTheDefaults) {
  const LocationSettings place = ReadSavedLocation();
  EXPECT_EQ(place.longitude, 7.1);
  EXPECT_EQ(place.latitude, 50.73);
  EXPECT_EQ(place.zoneHours, 1.0);
  EXPECT_EQ(place.daylightSaving, 0);
}

TEST_F(SavedLocation, FieldsAreTakenUpToTheFirstThatDoesNotConvert) {
  const struct {
    const char* value;
    LocationSettings expected;
  } cases[] = {
      {"-122.42   37.77 -8.0 1", {-122.42, 37.77, -8.0, 1}},
      {" 5.50  12.25", {5.5, 12.25, 1.0, 0}},
      {"10 north 5 1", {10, 50.73, 1.0, 0}},
      {"garbage", {7.1, 50.73, 1.0, 0}},
  };
  for (const auto& c : cases) {
    Profile(std::string("[lumivane]\nLOCATION=") + c.value + "\n");
    const LocationSettings place = ReadSavedLocation();
    EXPECT_EQ(place.longitude, c.expected.longitude) << c.value;
    EXPECT_EQ(place.latitude, c.expected.latitude) << c.value;
    EXPECT_EQ(place.zoneHours, c.expected.zoneHours) << c.value;
    EXPECT_EQ(place.daylightSaving, c.expected.daylightSaving) << c.value;
  }
}

}  // namespace
