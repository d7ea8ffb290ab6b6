// The font files kept between runs: written and read back exactly, refused when malformed,
// dropped as soon as anything fontconfig read has changed, and used without fontconfig while
// they hold.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/draw/font_choices.h"
#include "platform/draw/font_finder.h"
#include "tests/scratch_dir.h"

namespace {

using namespace plat::draw;
using lumivane::test::ScratchDir;

// Checks kept font choices first as data, through their text form and StillHold, and then through
// FontFinder, which either answers from the kept file or asks fontconfig and rewrites it. The
// finder tests plant a false choice, spoil one thing and look at which answer comes back. A path's
// state must be taken with StateOf after the file is written, or the choices are out of date from
// the start. Each planted file is tried with a newly built finder.
void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FontChoices, ReadBackExactlyAsWritten) {
  FontChoices choices;
  // An empty value must come back as an entry of its own, and "a=b c" shows that only the first
  // equals sign ends the name.
  choices.environment = {{"LANG", "C.UTF-8"}, {"FONTCONFIG_FILE", ""}, {"ODD", "a=b c"}};
  // The first time has 19 digits, more than a double can carry, so it must pass through as an
  // integer. A time of -1 marks a path that does not exist.
  choices.watched = {{"/etc/fonts/conf.d", 1797487823814065014, 4096}, {"/home/a b/.fonts.conf", -1, 0}};
  // One request sets only the first flag and the other only the second, so swapping them on the
  // way would show.
  choices.chosen = {{{"DejaVu Sans", true, false}, {"/usr/share/fonts/a b/Sans-Bold.ttf", 0}},
                    {{"Some Family", false, true}, {"/fonts/family.ttc", 3}}};
  const std::optional<std::string> text = FormatFontChoices(choices);
  ASSERT_TRUE(text);
  const std::optional<FontChoices> back = ParseFontChoices(*text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->environment, choices.environment);
  EXPECT_EQ(back->watched, choices.watched);
  EXPECT_EQ(back->chosen, choices.chosen);
  EXPECT_EQ(back->Find({"Some Family", false, true}), (FontFile{"/fonts/family.ttc", 3}));
  // Differs from a kept request in the last flag alone: the whole request has to match, not just
  // the family.
  EXPECT_FALSE(back->Find({"Some Family", false, false}));
}

TEST(FontChoices, TextsTheFormatCannotCarryAreNotWritten) {
  // A line feed ends a record and a tab parts family from path, so either one inside a field would
  // read back as something else. Each of the four sets has one such character in one field.
  for (FontChoices choices : {FontChoices{{{"LANG", "a\nb"}}, {}, {}}, FontChoices{{}, {{"/a\nb", 1, 1}}, {}},
                              FontChoices{{}, {}, {{{"Fam\tily", false, false}, {"/f.ttf", 0}}}},
                              FontChoices{{}, {}, {{{"Family", false, false}, {"/f\t.ttf", 0}}}}})
    EXPECT_FALSE(FormatFontChoices(choices));
}

TEST(FontChoices, MalformedTextIsRefused) {
  const std::string first = "lumivane font choices 1\n";
  // Each text breaks the format in one place: the header's number or line feed, an unknown or
  // empty record, a missing name, path or separator, or a bad number. In "font 2 0 0", for
  // example, the first flag is neither 0 nor 1.
  for (const std::string& text : {std::string(), std::string("lumivane font choices 2\n"), first.substr(0, first.size() - 1),
                                 first + "path 1 2 /a", first + "colour 1\n", first + "path x 1 /a\n",
                                 first + "path 1 2\n", first + "path 1 2 \n", first + "env =x\n", first + "env LANG\n",
                                 first + "font 2 0 0 Family\t/f.ttf\n", first + "font 1 0 0 Family /f.ttf\n",
                                 first + "font 1 0 x Family\t/f.ttf\n", first + "font 1 0 0 Family\t\n",
                                 first + "font 1 0 0 Family\t/f\t.ttf\n",
                                 first + "\n"})
    EXPECT_FALSE(ParseFontChoices(text)) << text;
  // The header alone is valid, so the refusals above are due to what was added to it or taken from
  // it.
  EXPECT_TRUE(ParseFontChoices(first));
}

TEST(FontChoices, HoldOnlyWhileEveryWatchedPathAndTheEnvironmentAreUnchanged) {
  ScratchDir dir("font-choices-hold");
  WriteText(dir / "a.conf", "one");
  FontChoices choices;
  choices.environment = FontconfigEnvironment();
  // A path that does not exist is watched too, so that its later appearance is noticed.
  choices.watched = {StateOf(dir / "a.conf"), StateOf(dir / "absent.conf")};
  EXPECT_EQ(choices.watched[1].modifiedNs, -1);
  EXPECT_TRUE(choices.StillHold());

  FontChoices changed = choices;
  // The new text has five bytes instead of three, so the change shows in the size even if a coarse
  // file clock gives both writes the same time.
  WriteText(dir / "a.conf", "other");
  EXPECT_FALSE(changed.StillHold());

  choices.watched[0] = StateOf(dir / "a.conf");
  EXPECT_TRUE(choices.StillHold());
  // Even an empty file counts as a change, since it has a modification time where -1 was recorded.
  WriteText(dir / "absent.conf", "");
  EXPECT_FALSE(choices.StillHold());

  // Both paths are up to date again, which leaves the environment as the only possible cause of
  // the next refusal.
  choices.watched[1] = StateOf(dir / "absent.conf");
  choices.environment.back().second += "/elsewhere";
  EXPECT_FALSE(choices.StillHold());
}

// A kept choice naming a file fontconfig would never pick for the request shows whether the
// finder took it from the kept file or asked fontconfig.
struct KeptFile {
  // Must stay the first member: the paths below are built from it, and members are initialised in
  // the order they are declared.
  ScratchDir dir{"font-finder"};
  const std::string kept = dir / "cache/lumivane/font-choices";
  const std::string watchedConf = dir / "watched.conf";
  const std::string stand_in = dir / "stand-in.ttf";
  const FontRequest request{"DejaVu Sans", true, false};

  void KeepStandIn() {
    WriteText(watchedConf, "x");
    WriteText(stand_in, "not read");
    FontChoices choices;
    choices.environment = FontconfigEnvironment();
    choices.watched = {StateOf(watchedConf)};
    choices.Add(request, {stand_in, 0});
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_TRUE(WriteFontChoices(kept, choices));
  }
};

TEST(FontFinder, KeepsFontconfigsChoiceAndUsesItWhileItHolds) {
  KeptFile f;
  // Nothing is kept yet, so this answer comes from fontconfig and is written out together with its
  // folder.
  const std::optional<FontFile> asked = FontFinder(f.kept).Find(f.request);
  ASSERT_TRUE(asked);
  EXPECT_TRUE(std::filesystem::exists(asked->path));
  const std::optional<FontChoices> written = ReadFontChoices(f.kept);
  ASSERT_TRUE(written);
  EXPECT_EQ(written->Find(f.request), asked);
  EXPECT_TRUE(written->StillHold());
  // The mask drops bits beyond 0777, such as a set-group-ID bit a new folder can inherit from its
  // parent.
  EXPECT_EQ((std::filesystem::status(std::filesystem::path(f.kept).parent_path()).permissions() &
             std::filesystem::perms::all),
            std::filesystem::perms::owner_all);

  f.KeepStandIn();
  EXPECT_EQ(FontFinder(f.kept).Find(f.request), (FontFile{f.stand_in, 0}));
  // Another request is asked of fontconfig and kept beside the first.
  FontFinder finder(f.kept);
  const FontRequest regular{"DejaVu Sans", false, false};
  ASSERT_TRUE(finder.Find(regular));
  EXPECT_NE(finder.Find(regular)->path, f.stand_in);
  EXPECT_EQ(ReadFontChoices(f.kept)->Find(f.request), (FontFile{f.stand_in, 0}));
  EXPECT_TRUE(ReadFontChoices(f.kept)->Find(regular));
}

// Fontconfig reading a configuration and a cache of the test's own, with a copy of the font
// the system's picks: whatever other programs write into the system's font caches meanwhile
// changes nothing the kept choices watch.
class PrivateFontconfig {
 public:
  PrivateFontconfig(const ScratchDir& dir, const FontFile& font) {
    std::filesystem::create_directories(dir / "fonts");
    // File name and index stay those of the original, so Font() is exactly what fontconfig should
    // answer from the copy.
    font_ = {(std::filesystem::path(dir / "fonts") / std::filesystem::path(font.path).filename()).string(), font.index};
    std::filesystem::copy_file(font.path, font_.path);
    const std::string conf = dir / "fonts.conf";
    WriteText(conf, "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n  <dir>" +
                        (dir / "fonts") + "</dir>\n  <cachedir>" + (dir / "fc-cache") + "</cachedir>\n</fontconfig>\n");
    // Copied before setenv, which may invalidate the pointer from getenv. An empty optional means
    // the variable was not set, so the destructor removes it.
    if (const char* before = std::getenv("FONTCONFIG_FILE")) before_ = before;
    setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    // Fontconfig holds on to the configuration it has loaded, so the new variable takes effect
    // only after a reload. The destructor likewise restores the variable first and then reloads.
    FcInitReinitialize();
  }
  ~PrivateFontconfig() {
    if (before_)
      setenv("FONTCONFIG_FILE", before_->c_str(), 1);
    else
      unsetenv("FONTCONFIG_FILE");
    FcInitReinitialize();
  }
  const FontFile& Font() const { return font_; }

 private:
  std::optional<std::string> before_;
  FontFile font_;
};

TEST(FontFinder, AsksFontconfigAgainWhenTheKeptChoicesNoLongerHoldOrCannotBeRead) {
  KeptFile f;
  const std::optional<FontFile> system = FontFinder("").Find(f.request);
  ASSERT_TRUE(system);
  const PrivateFontconfig fontconfig(f.dir, *system);
  const std::optional<FontFile> real = FontFinder("").Find(f.request);
  // Proves that the private configuration is in force before anything is compared with its answer.
  ASSERT_EQ(real, fontconfig.Font());
  for (const char* change :
       {"watched file changed", "chosen file gone", "kept file garbled", "kept file a folder", "kept file a pipe"}) {
    SCOPED_TRACE(change);
    f.KeepStandIn();
    const std::string what = change;
    if (what == "watched file changed") WriteText(f.watchedConf, "changed");
    if (what == "chosen file gone") std::filesystem::remove(f.stand_in);
    // The header takes 24 bytes, so it survives whole with 16 bytes of records after it.
    if (what == "kept file garbled") WriteText(f.kept, ReadText(f.kept).substr(0, 40));
    if (what == "kept file a folder") {
      std::filesystem::remove(f.kept);
      std::filesystem::create_directory(f.kept);
    }
    if (what == "kept file a pipe") {  // neither read nor written: no wait for a writer
      std::filesystem::remove(f.kept);
      ASSERT_EQ(::mkfifo(f.kept.c_str(), 0600), 0);
    }
    EXPECT_EQ(FontFinder(f.kept).Find(f.request), real);
    if (what == "kept file a folder" || what == "kept file a pipe") {
      // The finder still answered, but left the folder or pipe as it was. With nothing rewritten
      // there is no file to check, and the path is cleared for the next round.
      EXPECT_FALSE(std::filesystem::is_regular_file(f.kept));
      std::filesystem::remove(f.kept);
      continue;
    }
    // Written afresh from what fontconfig read.
    const std::optional<FontChoices> rewritten = ReadFontChoices(f.kept);
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(rewritten->Find(f.request), real);
    EXPECT_TRUE(rewritten->StillHold());
  }
}

}  // namespace
