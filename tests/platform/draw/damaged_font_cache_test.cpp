// Kept font choices naming a file FreeType cannot use (cut short, random, empty, a device, a
// folder, a pipe): the text is still drawn, from fontconfig's answer, and the kept choices are
// written afresh. Each case in a child of its own: the kept choices are read once a run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/draw/font_choices.h"
#include "platform/draw/gdi.h"
#include "tests/scratch_dir.h"

namespace {

using namespace plat;
using namespace plat::draw;

TEST(DamagedFontCache, AKeptFileFreeTypeRefusesIsAskedOfFontconfigAgain) {
  lumivane::test::ScratchDir dir("damaged-font-cache");
  const FontRequest request{"DejaVu Sans", true, false};
  // Set here: fontconfig reads it, so the kept choices record it.
  setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
  const char* const cases[] = {"cut short", "random", "empty", "/dev/zero", "a folder", "a pipe"};
  for (const std::string kind : cases) {
    std::filesystem::remove_all(dir.path() / "cache");
    std::filesystem::remove_all(dir.path() / "font");
    const std::string font = kind == "/dev/zero" ? kind : dir / "font";
    if (kind == "cut short") std::ofstream(font) << std::string("\0\1\0\0\0\x10", 6);
    if (kind == "random") std::ofstream(font) << "OTTO" + std::string(3000, '\x5a');
    if (kind == "empty") std::ofstream(font) << "";
    if (kind == "a folder") std::filesystem::create_directory(font);
    if (kind == "a pipe") {
      ASSERT_EQ(mkfifo(font.c_str(), 0600), 0);
    }
    const std::string kept = dir / "cache/lumivane/font-choices";
    FontChoices choices;
    choices.environment = FontconfigEnvironment();
    choices.Add(request, {font, 0});
    ASSERT_TRUE(WriteFontChoices(kept, choices));

    const pid_t child = fork();
    if (child == 0) {
      alarm(60);  // a wait on the pipe ends the child, failing the case
      LOGFONT bold;
      bold.lfWeight = FW_BOLD;
      HFONT made = CreateFontIndirect(&bold);
      const std::optional<FontChoices> rewritten = ReadFontChoices(kept);
      _exit(made && rewritten && rewritten->Find(request) && rewritten->Find(request)->path != font ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << kind;
  }
}

}  // namespace
