/*
 * Runs the snapshot command in-process and checks its exit status, its messages and the picture it
 * leaves, whether in a file, a pipe, a device or the output stream. Each run gets a fixed present
 * and a fixed saved place, so the picture depends on the options alone. The expected picture is
 * composed separately through the map's own procedures and compared byte for byte. Both ways of
 * drawing go through the process-wide records, which the expected frame resets and fills anew, so
 * in these tests the command runs first and the expectation is built after it. Paths without a
 * folder land in the fixture's scratch folder.
 */
#include "shell/snapshot_command.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <png.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>

#include "ephemeris/solar_tick.h"
#include "map/base_map.h"
#include "map/frame.h"
#include "map/projection.h"
#include "platform/draw/gdi.h"
#include "state/program_records.h"
#include "state/shell_state.h"
#include "tests/shell/scratch_folder_fixture.h"

namespace {

using namespace plat;

class SnapshotCommand : public InScratchFolder {
 protected:
  SnapshotCommand() : InScratchFolder("snapshot") {}
};

struct Outcome {
  // The tests tell three values apart: 0 for a picture delivered, 1 for an output that cannot take
  // it, 2 for options that are refused.
  int status;
  std::string out, err;
};

constexpr int64_t Now = 1718971200;  // 2024-06-21 12:00:00

Outcome Snapshot(std::vector<std::string> args, bool outIsTerminal = false) {
  std::ostringstream out, err;
  // The clock and the saved place are handed in as functions, so no test depends on the real time
  // or on a profile. Zone 1 without daylight saving is why the default expectations use Now +
  // 3600.
  const SnapshotCommandContext context{
      out, err, [] { return Now; }, [] { return LocationSettings{7.1, 50.73, 1, 0}; }, outIsTerminal};
  const int status = RunSnapshotCommand(args, context);
  return {status, out.str(), err.str()};
}

// A file that cannot be opened gives an empty string, not an error. On a pipe the open waits for a
// writer, and the read ends when the writer closes.
std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The frame as the map view composes it, straight from the map's own procedures, as a PNG.
std::string ComposedFrame(int w, int h, int64_t clock, LocationSettings place, int16_t clip) {
  // Clears what an earlier run left in the records, so the expectation rests on the arguments
  // alone.
  ResetProgramRecords();
  Shell.ClipSouth = clip;
  SetObserverPlace(place);
  const HDC screen = CreateCompatibleDC(nullptr);
  RebuildMapBitmaps(screen, {0, 0, w, h});
  const HBITMAP target = CreateCompatibleBitmap(screen, w, h);
  const HBITMAP previous = SelectObject(screen, target);
  SolarState state;
  state.displayClock = clock;
  ComposeFrame({0, 0, w, h}, screen, state, 0);
  // The bitmap is taken out of the device context before it is encoded and deleted, since GDI does
  // not delete a bitmap that is still selected.
  SelectObject(screen, previous);
  EXPECT_TRUE(WritePng(target, "snap_expected.png"));
  DeleteObject(target);
  DeleteDC(screen);
  FreeMapBitmaps();
  return FileBytes("snap_expected.png");
}

TEST_F(SnapshotCommand, WritesTheFrameTheWindowShows) {
  struct Case {
    std::vector<std::string> args;
    int w, h;
    // Seconds as the clock displays them, with the zone already applied. A time given with --at is
    // used unshifted: 06:30 on 2024-12-21 is 1734762600 although that case has zone -4 and
    // daylight saving.
    int64_t clock;
    LocationSettings place;
    int16_t clip;
  };
  const Case cases[] = {
      {{"-o", "snap_default.png"}, 470, 230, Now + 3600, {7.1, 50.73, 1, 0}, 1},
      {{"--at", "2024-12-21T06:30:00", "--size", "300x150", "--lon", "-70", "--lat", "-33", "--zone", "-4", "--dst", "1",
        "--noclip", "-o", "snap_options.png"},
       300, 150, 1734762600, {-70, -33, -4, 1}, 0},
      // The present is Universal Time: the clock shows it an hour on in the saved zone.
      {{"--size", "130x75", "-o", "snap_smallest.png"}, 130, 75, Now + 3600, {7.1, 50.73, 1, 0}, 1},
  };
  for (const Case& c : cases) {
    const std::string path = c.args.back();
    std::filesystem::remove(path);
    const Outcome r = Snapshot(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The same encoder on the same pixels gives the same bytes; the header holds the size.
    const std::string written = FileBytes(path);
    // Guards the two reads below. A PNG starts with an 8-byte signature, then the 4-byte length
    // and 4-byte type of the IHDR chunk, so the width is at bytes 16 to 19 and the height at 20 to
    // 23.
    ASSERT_GT(written.size(), 24u);
    EXPECT_EQ(std::uint32_t(png_get_uint_32(reinterpret_cast<png_const_bytep>(written.data() + 16))), std::uint32_t(c.w));
    EXPECT_EQ(std::uint32_t(png_get_uint_32(reinterpret_cast<png_const_bytep>(written.data() + 20))), std::uint32_t(c.h));
    EXPECT_TRUE(written == ComposedFrame(c.w, c.h, c.clock, c.place, c.clip)) << path;
  }
  // Covers the command and ComposedFrame together: a device context or bitmap that either failed
  // to release would still be counted here.
  EXPECT_EQ(GetGdiObjectCounts(), GdiObjectCounts{});
}

TEST_F(SnapshotCommand, BadOptionsAndSizesAreRefusedWithoutAFile) {
  // The sizes step just outside the limits of 130 to 470 by 75 to 230, whose corners the test
  // above accepts. Zone 5.8 is refused for not being a multiple of a quarter hour, and
  // 1099-12-31T23:59:59 is one second before the year 1100.
  const std::vector<std::string> bad[] = {
      {"--size", "0x100"},      {"--size", "-130x100"}, {"--size", "129x100"},  {"--size", "471x100"},
      {"--size", "300x74"},     {"--size", "300x231"},  {"--size", "300"},      {"--size", "300x"},
      {"--size", "x150"},       {"--size", "300x150x2"}, {"--size", "3e2x150"}, {"--size", " 300x150"},
      {"--size"},               {"--lat", "north"},     {"--dst", "2"},         {"--at", "2024-13-01T00:00:00"},
      {"--panel", "7"},         {"--panel", "-1"},      {"--panel", "2x"},      {"-o", ""},
      {"--frobnicate"},         {"--lat", "95"},        {"--lon", "-180.5"},    {"--zone", "14.5"},
      {"--zone", "5.8"},        {"--at", "2300-06-21T12:00:00"}, {"--at", "1099-12-31T23:59:59"},
  };
  for (std::vector<std::string> args : bad) {
    std::filesystem::remove("snap_bad.png");
    // The good output goes in front, so a lone "--size" stays last and really lacks its value, and
    // args[2] is the option under test. For the empty "-o" case it means the option is given
    // twice, and the empty one is still refused.
    args.insert(args.begin(), {"-o", "snap_bad.png"});
    const Outcome r = Snapshot(args);
    EXPECT_EQ(r.status, 2) << args[2];
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.rfind("lumivane snapshot: ", 0), 0u) << r.err;
    EXPECT_FALSE(std::filesystem::exists("snap_bad.png")) << args[2];
  }
}

TEST_F(SnapshotCommand, AFileThatCannotBeWrittenIsRefusedWithTheReason) {
  EXPECT_EQ(Snapshot({"-o", "no/such/folder/snap.png"}).err,
            "lumivane snapshot: cannot write 'no/such/folder/snap.png': cannot create a temporary file beside it: "
            "No such file or directory\n");
  std::filesystem::create_directories("snap_folder.png");
  const Outcome folder = Snapshot({"-o", "snap_folder.png"});
  EXPECT_EQ(folder.status, 1);
  EXPECT_EQ(folder.err, "lumivane snapshot: cannot write 'snap_folder.png': Is a directory\n");
  EXPECT_TRUE(std::filesystem::is_directory("snap_folder.png"));
  // Even for root, a device stays a device.
  const Outcome full = Snapshot({"-o", "/dev/full"});
  // This device can be opened but fails every write with ENOSPC, so the error has to come from the
  // write itself and still reach the status and the message.
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "lumivane snapshot: cannot write '/dev/full': No space left on device\n");
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

// Reading the header would accept a file cut short after it, so all rows are decoded. The version
// must be set before the read begins, and the format before the buffer is sized: at 3 bytes a
// pixel, 130x75 needs 29250 bytes.
bool IsWholePng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  const bool whole = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return whole;
}

// Another user's link planted at the name the temporary file once had, in a shared folder.
TEST_F(SnapshotCommand, APlantedLinkBesideTheTargetIsNotFollowed) {
  std::ofstream("snap_notes.txt") << "notes";
  std::filesystem::create_symlink("snap_notes.txt", "snap_planted.png.partial");
  EXPECT_EQ(Snapshot({"-o", "snap_planted.png"}).status, 0);
  EXPECT_EQ(FileBytes("snap_notes.txt"), "notes");
  EXPECT_TRUE(IsWholePng("snap_planted.png"));
}

TEST_F(SnapshotCommand, AnOldFileKeepsItsModeAndAPipeIsWrittenInPlace) {
  std::ofstream("snap_private.png") << "old";
  constexpr auto OwnerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
  std::filesystem::permissions("snap_private.png", OwnerOnly);
  EXPECT_EQ(Snapshot({"-o", "snap_private.png"}).status, 0);
  EXPECT_TRUE(IsWholePng("snap_private.png"));
  // A replacement file would bring its own mode, so the old file's 0600 has to be carried over to
  // it.
  EXPECT_EQ(std::filesystem::status("snap_private.png").permissions(), OwnerOnly);

  // As "-o /dev/stdout" into a pipe: the pipe stays one, and the reader gets the picture.
  ASSERT_EQ(::mkfifo("snap_pipe", 0600), 0);
  std::string received;
  // The reader needs its own thread: opening a pipe for writing waits until someone opens it for
  // reading, so a single thread would block for ever.
  std::thread reader([&] { received = FileBytes("snap_pipe"); });
  const Outcome r = Snapshot({"--size", "130x75", "-o", "snap_pipe"});
  // Joined before received is looked at, as nothing else orders the two threads' access to it.
  reader.join();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(received, ComposedFrame(130, 75, Now + 3600, {7.1, 50.73, 1, 0}, 1));
  EXPECT_TRUE(std::filesystem::is_fifo("snap_pipe"));
}

// "-o -" is standard output, never a file named "-"; a terminal, by "-" or by its name, gets
// no picture, while other devices do.
TEST_F(SnapshotCommand, DashIsStandardOutputAndATerminalIsRefused) {
  const Outcome piped = Snapshot({"--size", "130x75", "-o", "-"});
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.out, ComposedFrame(130, 75, Now + 3600, {7.1, 50.73, 1, 0}, 1));
  EXPECT_FALSE(std::filesystem::exists("-"));

  const Outcome terminal = Snapshot({"--size", "130x75", "-o", "-"}, true);
  EXPECT_EQ(terminal.status, 1);
  EXPECT_EQ(terminal.out, "");
  EXPECT_EQ(terminal.err,
            "lumivane snapshot: standard output is a terminal: send the picture to a file or a pipe\n");

  // O_NOCTTY keeps the new terminal from becoming the test process's controlling terminal. The
  // master stays open until the snapshot has run, because the name from ptsname is only usable
  // while it is.
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const std::string terminalPath = ::ptsname(master);
  const Outcome named = Snapshot({"--size", "130x75", "-o", terminalPath});
  ::close(master);
  EXPECT_EQ(named.status, 1);
  EXPECT_EQ(named.err, "lumivane snapshot: cannot write '" + terminalPath + "': a terminal\n");

  // A character device like the terminal above, so being a device is not the ground for refusal.
  EXPECT_EQ(Snapshot({"--size", "130x75", "-o", "/dev/null"}).status, 0);
}

// Eight snapshots at once into one file, round after round: one whole picture is always left,
// and none is refused.
TEST_F(SnapshotCommand, ConcurrentSnapshotsLeaveOneWholePicture) {
  constexpr int Writers = 8, Rounds = 40;
  std::vector<pid_t> children;
  for (int w = 0; w < Writers; ++w) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The count becomes the exit status, which holds 8 bits. At most 40 rounds can fail, so it
      // cannot wrap round to 0 and pass for success.
      int failed = 0;
      // Even writers draw 200x100 and odd ones 130x75, each at its own longitude, so the pictures
      // competing for the one name differ in size and content. The child leaves through _exit,
      // which skips the parent's fixture teardown and test reporting.
      for (int round = 0; round < Rounds; ++round)
        failed += Snapshot({"--size", w % 2 ? "130x75" : "200x100", "--lon", std::to_string(10 * w), "-o",
                            "snap_shared.png"})
                      .status != 0;
      ::_exit(failed);
    }
    children.push_back(child);
  }
  // Looked at all the while the writers run: never a broken picture.
  int broken = 0;
  while (!children.empty()) {
    // The file is absent until the first writer finishes, which is not counted as broken.
    if (std::filesystem::exists("snap_shared.png") && !IsWholePng("snap_shared.png")) ++broken;
    int status = 0;
    // WNOHANG returns 0 while the remaining writers are still running, and the loop then goes
    // straight back to look at the picture again instead of sleeping until one ends.
    const pid_t ended = ::waitpid(-1, &status, WNOHANG);
    ASSERT_GE(ended, 0);
    if (ended == 0) continue;
    children.erase(std::find(children.begin(), children.end(), ended));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "refused snapshots: " << WEXITSTATUS(status);
  }
  EXPECT_EQ(broken, 0);
  EXPECT_TRUE(IsWholePng("snap_shared.png"));
  // Temporary files put beside the target under its name and a further suffix must all be gone,
  // whichever writer made them.
  for (const auto& entry : std::filesystem::directory_iterator("."))
    EXPECT_EQ(entry.path().filename().string().rfind("snap_shared.png.", 0), std::string::npos) << entry.path();
}

// With every place option given, the saved place (the profile) is not read at all.
TEST_F(SnapshotCommand, EveryPlaceOptionGivenReadsNoSavedPlace) {
  std::ostringstream out, err;
  int reads = 0;
  // Built here and not through Snapshot, whose place function does not count its calls.
  const SnapshotCommandContext context{out, err, [] { return Now; }, [&] {
                                         ++reads;
                                         return LocationSettings{};
                                       }};
  const std::vector<std::string> args = {"--size", "130x75", "--lon", "1",  "--lat", "2",
                                         "--zone", "3",      "--dst", "0", "-o",    "snap_place.png"};
  EXPECT_EQ(RunSnapshotCommand(args, context), 0) << err.str();
  EXPECT_EQ(reads, 0);
}

}  // namespace
