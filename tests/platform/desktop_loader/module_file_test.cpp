// Damaged desktop modules are told from whole ones by their bytes alone.
#include "platform/desktop_loader/module_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "tests/scratch_dir.h"

namespace plat::desktop {
namespace {

namespace fs = std::filesystem;

// Damages copies of a real built module, writes each to one scratch file and compares
// ModuleFileProblem's answer: an empty string for a whole module, otherwise the reason. Every
// Write replaces the file before it, so a case must be judged before the next is written. The last
// test uses paths that are no regular files, where the type alone must settle the answer.
class ModuleFileTest : public ::testing::Test {
 protected:
  static std::string Module() {
    std::ifstream in(LUMIVANE_TEST_MODULE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::string Write(const std::string& bytes) const {
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the path is handed out.
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes;
    return path_.string();
  }
  lumivane::test::ScratchDir scratch_{"module-file"};
  fs::path path_ = scratch_.path() / "lumivane-desktop.so";
};

TEST_F(ModuleFileTest, TheBuiltModuleIsWhole) { EXPECT_EQ(ModuleFileProblem(LUMIVANE_TEST_MODULE), ""); }

// Cut short anywhere, every 4 KB, down to nothing: a read past the end of a loaded module
// is a bus error.
TEST_F(ModuleFileTest, EveryTruncationIsRefused) {
  const std::string module = Module();
  // An unreadable module would come back as an empty string and the loop below would check
  // nothing.
  ASSERT_GT(module.size(), 100000u);
  for (std::size_t size = 0; size < module.size(); size += 4096)
    EXPECT_NE(ModuleFileProblem(Write(module.substr(0, size))), "") << "cut at " << size;
  // The loop cuts only at multiples of 4096, so the loss of a single last byte needs its own
  // check.
  EXPECT_NE(ModuleFileProblem(Write(module.substr(0, module.size() - 1))), "");
}

TEST_F(ModuleFileTest, DamagedFilesAreRefusedSayingWhy) {
  const std::string module = Module();
  std::mt19937 random(31);
  std::string garbage(200000, '\0');
  for (char& c : garbage) c = char(random());
  std::string otherClass = module;
  otherClass[4] = 1;  // EI_CLASS: 32 bits
  std::string executable = module;
  executable[16] = 2;  // e_type: ET_EXEC
  std::string noVersion = module;
  // Every occurrence is spoilt, as the name may stand in more than one string table. Changing one
  // letter keeps all offsets, and stops find from matching the same place again.
  for (std::size_t at = noVersion.find("lumivane_desktop_version"); at != std::string::npos;
       at = noVersion.find("lumivane_desktop_version", at))
    noVersion[at] = 'X';
  std::string farSections = module;
  // Byte 7 is the highest of a little-endian 64-bit offset, making it at least 0x7f00000000000000.
  farSections[0x28 + 7] = 0x7f;  // e_shoff beyond any file
  const struct {
    const char* name;
    std::string bytes;
    const char* why;
  } cases[] = {
      {"empty", "", "not a shared object"},
      {"text", "[Lumivane]\n", "not a shared object"},
      {"random bytes", garbage, "not a shared object"},
      {"random bytes behind the magic", "\x7f" "ELF" + garbage, "a shared object of another kind of machine"},
      {"32-bit class", otherClass, "a shared object of another kind of machine"},
      {"an executable", executable, "a shared object of another kind of machine"},
      {"sections past the end", farSections, "damaged or cut short"},
      {"no version entry", noVersion, "no version entry of the module in it"},
  };
  for (const auto& c : cases) EXPECT_EQ(ModuleFileProblem(Write(c.bytes)), c.why) << c.name;
}

TEST_F(ModuleFileTest, WhatIsNotARegularFileIsNeitherOpenedForLongNorLoaded) {
  EXPECT_EQ(ModuleFileProblem(scratch_.path().string()), "not a regular file");
  const fs::path fifo = scratch_.path() / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(ModuleFileProblem(fifo.string()), "not a regular file");  // and no wait for a writer
  EXPECT_EQ(ModuleFileProblem("/dev/zero"), "not a regular file");
  EXPECT_EQ(ModuleFileProblem((scratch_.path() / "missing").string()), "No such file or directory");
}

}  // namespace
}  // namespace plat::desktop
