// Resources embedded at build time and found by kind and id.
#include "platform/resources/resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace plat {
// Looks up embedded resources by kind and id in the TestResources table and compares their bytes
// with the files in the test data folder.
std::span<const ResourceEntry> TestResources();
}

namespace {

using namespace plat;

std::vector<std::uint8_t> ReadFile(const std::string& name) {
  std::ifstream in(std::string(LUMIVANE_RESOURCES_TEST_DATA) + "/" + name, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST(Resources, EmbeddedBytesEqualTheFiles) {
  // Two entries share id 7, so the kind must count in the lookup too; an id may also be negative.
  const struct {
    std::string_view kind;
    int id;
    const char* file;
  } cases[] = {{RT_BITMAP, 7, "picture.bin"}, {RT_DIALOG, 7, "template.txt"}, {RT_ACCELERATOR, -3, "empty.txt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::span<const std::uint8_t> bytes = FindResourceIn(TestResources(), c.kind, c.id);
    const std::vector<std::uint8_t> expected = ReadFile(c.file);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), expected);
  }
  // A missing entry also comes back as an empty span, so the count confirms that the table holds
  // all three.
  EXPECT_EQ(TestResources().size(), 3u);
}

TEST(Resources, MissingKindOrIdFindsNothing) {
  // Id 7 exists under other kinds, and RT_BITMAP exists with another id: both parts have to match.
  EXPECT_TRUE(FindResourceIn(TestResources(), RT_ICON, 7).empty());
  EXPECT_TRUE(FindResourceIn(TestResources(), RT_BITMAP, 8).empty());
  EXPECT_TRUE(FindResource(RT_BITMAP, 32000).empty());
}

}  // namespace
