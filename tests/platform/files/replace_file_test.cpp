// Replacing a file whole: what is at the path decides how it is written, and no reader or
// concurrent writer ever sees a mixture.
#include "platform/files/replace_file.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "tests/scratch_dir.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

// Checks what ReplaceFile leaves at a path, and beside it, for new and old files, links, folders,
// sockets, devices and pipes. The fixture gives each test a scratch folder named after the test;
// At makes paths in it, and Others lists what is there besides the expected names, which reveals a
// temporary file left behind. ReplaceFile returns nullopt when it has written and the reason as
// text when it has not. Read and ModeOf then look at the outcome through the file system itself.
class ReplaceFileTest : public ::testing::Test {
 protected:
  std::string At(const std::string& name) const { return (dir_ / name).string(); }
  // Everything in the folder but the names given: leftovers of a write.
  std::vector<std::string> Others(std::initializer_list<std::string> expected) const {
    std::vector<std::string> found;
    // Only the top level is listed, so a leftover inside a subfolder needs a check of its own.
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (std::find(expected.begin(), expected.end(), name) == expected.end()) found.push_back(name);
    }
    return found;
  }
  // A folder of each test's own.
  lumivane::test::ScratchDir scratch_{
      "replace-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
  // Must stay below scratch_: members are initialised in the order they are declared, and this one
  // reads scratch_.
  const fs::path& dir_ = scratch_.path();
};

// A file that cannot be opened reads as empty. On a pipe this returns once the writing end is
// closed.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// lstat reports on a link itself, not its target, which the S_ISLNK checks need.
mode_t ModeOf(const std::string& path) {
  struct stat s {};
  EXPECT_EQ(::lstat(path.c_str(), &s), 0) << path;
  return s.st_mode;
}

TEST_F(ReplaceFileTest, ANewFileGetsTheUmasksModeAndAnOldOneKeepsItsOwn) {
  // 0666 without the bits of 022 is 0644. The umask belongs to the whole process, so it is put
  // back right after the call.
  const mode_t previous = ::umask(022);
  EXPECT_EQ(ReplaceFile(At("new"), "fresh"), std::nullopt);
  ::umask(previous);
  EXPECT_EQ(Read(At("new")), "fresh");
  EXPECT_EQ(ModeOf(At("new")) & 07777, 0644u);

  // The old text is longer than the new one, so writing over it without cutting it short would
  // leave a tail. The stream is a temporary and closes at the end of the statement.
  std::ofstream(At("private")) << "old and longer";
  fs::permissions(At("private"), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReplaceFile(At("private"), "new"), std::nullopt);
  EXPECT_EQ(Read(At("private")), "new");
  EXPECT_EQ(ModeOf(At("private")) & 07777, 0600u);
  EXPECT_EQ(Others({"new", "private"}), std::vector<std::string>{});
}

TEST_F(ReplaceFileTest, ALinkIsFollowedToItsFileAndStaysALink) {
  fs::create_directories(At("real"));
  std::ofstream(At("real/target")) << "old";
  // A relative target counts from the link's own folder, not from the working directory.
  fs::create_symlink("real/target", At("link"));
  EXPECT_EQ(ReplaceFile(At("link"), "new"), std::nullopt);
  EXPECT_TRUE(S_ISLNK(ModeOf(At("link"))));
  EXPECT_EQ(Read(At("real/target")), "new");
  // The temporary file went beside the target, and is gone.
  EXPECT_EQ(Others({"real", "link"}), std::vector<std::string>{});
  // Others does not look inside `real`, so its entries are counted here: the target alone.
  EXPECT_EQ(std::distance(fs::directory_iterator(At("real")), fs::directory_iterator()), 1);
}

// Names an earlier writer used (".partial", ".tmp") or guesses at ours may be planted by
// another user in a shared folder: none is followed.
TEST_F(ReplaceFileTest, PlantedLinksBesideTheTargetAreNotWrittenThrough) {
  std::ofstream(At("victim")) << "someone's notes";
  // All three links lead to `victim`, so opening one of these names for writing would change its
  // text.
  for (const char* suffix : {".partial", ".tmp", ".XXXXXX"})
    fs::create_symlink(At("victim"), At(std::string("out") + suffix));
  EXPECT_EQ(ReplaceFile(At("out"), "picture"), std::nullopt);
  EXPECT_EQ(Read(At("out")), "picture");
  EXPECT_EQ(Read(At("victim")), "someone's notes");
}

TEST_F(ReplaceFileTest, WhatIsNotAFileIsRefusedWithTheReasonOrWrittenInPlace) {
  fs::create_directories(At("folder"));
  fs::create_symlink(At("nothing"), At("dangling"));
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = At("socket");
  // `copy` adds no terminator. A path strictly shorter than sun_path leaves at least one zero from
  // `address{}` to end it.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  // Binding is enough to put a socket in the folder; nothing needs to listen on it.
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  struct Case {
    std::string path;
    StreamTarget streams;
    std::string reason;  // empty: written
  };
  // /dev/full opens but fails every write for lack of space, and /dev/null accepts everything. So
  // with Refuse the first is turned down for its kind, and with WriteInPlace it fails at the write
  // itself.
  const Case cases[] = {
      {At("folder"), StreamTarget::WriteInPlace, "Is a directory"},
      {At("socket"), StreamTarget::WriteInPlace, "not a regular file, a character device or a FIFO"},
      {At("dangling"), StreamTarget::WriteInPlace, "a symbolic link to a file that does not exist"},
      {At("no/such/folder/file"), StreamTarget::WriteInPlace,
       "cannot create a temporary file beside it: No such file or directory"},
      {"/dev/full", StreamTarget::Refuse, "not a regular file"},
      {"/dev/full", StreamTarget::WriteInPlace, "No space left on device"},
      {"/dev/null", StreamTarget::WriteInPlace, ""},
  };
  for (const Case& c : cases) {
    const auto result = ReplaceFile(c.path, "bytes", c.streams);
    if (c.reason.empty())
      EXPECT_EQ(result, std::nullopt) << c.path;
    else
      EXPECT_EQ(result.value_or("written"), c.reason) << c.path;
  }
  // Nothing was turned into a file, even by root.
  EXPECT_TRUE(S_ISDIR(ModeOf(At("folder"))));
  EXPECT_TRUE(S_ISSOCK(ModeOf(At("socket"))));
  EXPECT_TRUE(S_ISLNK(ModeOf(At("dangling"))));
  EXPECT_TRUE(S_ISCHR(ModeOf("/dev/full")));
  EXPECT_TRUE(S_ISCHR(ModeOf("/dev/null")));
  EXPECT_EQ(Others({"folder", "socket", "dangling"}), std::vector<std::string>{});
  ::close(listener);
}

// In a sticky folder everyone may write, a link of another user could have been planted
// there to turn the write onto a file of ours: it is refused, whatever the kernel's own rule
// says, at any hop. Our own links and those of the folder's owner are followed.
TEST_F(ReplaceFileTest, AnotherUsersLinkInAStickyFolderOpenToAllIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a link to another user";
  constexpr uid_t Nobody = 65534;
  const std::string shared = At("shared");
  fs::create_directories(shared);
  ASSERT_EQ(::chown(shared.c_str(), Nobody, Nobody), 0);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  std::ofstream(At("victim")) << "mine";
  const auto link = [&](const std::string& name, const std::string& target, uid_t owner) {
    fs::create_symlink(target, shared + "/" + name);
    EXPECT_EQ(::lchown((shared + "/" + name).c_str(), owner, owner), 0);
  };
  link("planted", At("victim"), 4242);
  link("own", At("victim"), ::geteuid());
  link("owners", At("victim"), Nobody);
  link("via", "planted", ::geteuid());
  const std::string refused = "a symbolic link of another user in a folder open to all, which is not followed";
  for (const std::string name : {"planted", "via"}) {
    for (StreamTarget streams : {StreamTarget::Refuse, StreamTarget::WriteInPlace})
      EXPECT_EQ(ReplaceFile(shared + "/" + name, "theirs", streams).value_or("written"), refused) << name;
    EXPECT_EQ(Read(At("victim")), "mine");
  }
  // Outside such a folder a link of anyone is followed, as the kernel does.
  fs::create_symlink(At("victim"), At("elsewhere"));
  ASSERT_EQ(::lchown(At("elsewhere").c_str(), 4242, 4242), 0);
  for (const std::string name : {"own", "owners"}) {
    EXPECT_EQ(ReplaceFile(shared + "/" + name, name), std::nullopt) << name;
    EXPECT_EQ(Read(At("victim")), name);
  }
  EXPECT_EQ(ReplaceFile(At("elsewhere"), "elsewhere"), std::nullopt);
  EXPECT_EQ(Read(At("victim")), "elsewhere");
}

TEST_F(ReplaceFileTest, AFifoIsWrittenInPlace) {
  ASSERT_EQ(::mkfifo(At("pipe").c_str(), 0600), 0);
  std::string received;
  // Opening a FIFO waits for the other end, so the reader needs a thread of its own. `received`
  // belongs to that thread until the join.
  std::thread reader([&] { received = Read(At("pipe")); });
  EXPECT_EQ(ReplaceFile(At("pipe"), "through the pipe", StreamTarget::WriteInPlace), std::nullopt);
  reader.join();
  EXPECT_EQ(received, "through the pipe");
  EXPECT_TRUE(S_ISFIFO(ModeOf(At("pipe"))));
}

// Eight writers at once, forty rounds each, each writing its own content of its own length:
// a reader only ever finds one writer's whole content, and nothing is refused or left over.
TEST_F(ReplaceFileTest, ConcurrentWritersLeaveOneWholeFile) {
  const std::string path = At("shared");
  // Writer 0 has 1000 times `a` and writer 7 has 7979 times `h`. Letter and length both identify
  // the writer, so content that is cut short or mixed matches none.
  auto contentOf = [](int writer) { return std::string(std::size_t(1000 + 997 * writer), char('a' + writer)); };
  // The file has to exist before the reader starts, because an empty read counts as torn.
  ASSERT_EQ(ReplaceFile(path, contentOf(0)), std::nullopt);
  std::atomic<bool> writing{true};
  std::atomic<int> torn{0}, refused{0};
  std::thread reader([&] {
    while (writing) {
      const std::string seen = Read(path);
      // The first letter tells which writer's content the rest must equal.
      if (seen.empty() || seen != contentOf(seen[0] - 'a')) ++torn;
    }
  });
  std::vector<std::thread> writers;
  for (int w = 0; w < 8; ++w)
    writers.emplace_back([&, w] {
      for (int round = 0; round < 40; ++round)
        if (ReplaceFile(path, contentOf(w))) ++refused;
    });
  // The writers finish before the reader is told to stop, so it keeps reading for as long as they
  // write.
  for (auto& t : writers) t.join();
  writing = false;
  reader.join();
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(refused, 0);
  const std::string last = Read(path);
  ASSERT_FALSE(last.empty());
  // Which writer comes last is left open; its content only has to be whole.
  EXPECT_EQ(last, contentOf(last[0] - 'a'));
  EXPECT_EQ(Others({"shared"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace plat
