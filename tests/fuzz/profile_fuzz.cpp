// Any bytes as a profile file, and any section, key and value to write into it. Reading never
// fails and gives back the file unchanged; a write is refused, or reads back as written while
// every other line stays as it was.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/window/ini_file.h"
#include "platform/window/profile.h"

using namespace plat;

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

std::string Trim(const std::string& s) {
  auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  auto first = std::find_if_not(s.begin(), s.end(), space);
  auto last = std::find_if_not(s.rbegin(), s.rend(), space).base();
  return first < last ? std::string(first, last) : std::string();
}

// The lines of a text with their ends.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t end = std::min(text.find('\n', pos), text.size() - 1) + 1;
    lines.push_back(text.substr(pos, end - pos));
    pos = end;
  }
  return lines;
}

std::string WithoutEnd(std::string line) {
  if (!line.empty() && line.back() == '\n') line.pop_back();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// When the key was there, only its line changed; otherwise after holds the lines of before
// with the ones that add the key put in (a blank, the section's header, the key's line), and
// the old last line may have gained a line end.
bool OnlyTheKeyChanged(const std::string& before, const std::string& after, bool keyWasThere,
                       const std::string& section, const std::string& key, const std::string& value) {
  const std::string keyLine = Trim(key) + "=" + value;
  std::vector<std::string> b = Lines(before), a = Lines(after);
  if (keyWasThere) {
    if (a.size() != b.size()) return false;
    int changed = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) changed += WithoutEnd(a[i]) == keyLine ? 1 : 2;
    return changed <= 1;
  }
  auto added = [&](const std::string& line) {
    const std::string text = WithoutEnd(line);
    return text == keyLine || text.empty() || text == "[" + Trim(section) + "]";
  };
  std::size_t i = 0, inserted = 0;
  for (std::size_t j = 0; j < a.size(); ++j) {
    const bool gainedEnd = i + 1 == b.size() && b[i].back() != '\n' && a[j].rfind(b[i], 0) == 0 &&
                           (a[j].substr(b[i].size()) == "\n" || a[j].substr(b[i].size()) == "\r\n");
    if (i < b.size() && (a[j] == b[i] || gainedEnd))
      ++i;
    else if (added(a[j]))
      ++inserted;
    else
      return false;
  }
  return i == b.size() && inserted >= 1 && inserted <= 3;
}

// On a memory file system where there is one, so that the many small writes stay fast;
// removed at the end.
struct ProfileFile {
  ProfileFile() {
    namespace fs = std::filesystem;
    const fs::path folder = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    path = folder / ("lumivane-fuzz-profile-" + std::to_string(::getpid()) + ".ini");
    setenv("LUMIVANE_PROFILE", path.c_str(), 1);
  }
  ~ProfileFile() { std::remove(path.c_str()); }
  std::string path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string section = input.ConsumeRandomLengthString(64);
  const std::string key = input.ConsumeRandomLengthString(64);
  const std::string value = input.ConsumeRandomLengthString(256);
  const std::string file = input.ConsumeRemainingBytesAsString();

  // Reading through the profile calls: the file's value, cut to the buffer.
  static const ProfileFile profile;
  std::ofstream(profile.path, std::ios::binary | std::ios::trunc) << file;
  IniFile ini = IniFile::Parse(file);
  Check(ini.Text() == file);
  char buffer[8];
  const int copied = GetProfileString(section.c_str(), key.c_str(), "default", buffer, sizeof buffer);
  Check(copied >= 0 && copied < int(sizeof buffer) && buffer[copied] == '\0');
  // A file in UTF-16, or one that is no text, is not read at all, and says why.
  const bool unread = !ProfileView::Read().Error().empty();
  if (section.find('\0') == std::string::npos && key.find('\0') == std::string::npos) {
    const std::string found = unread ? "default" : ini.Get(section, key).value_or("default");
    const std::string expected = found.substr(0, sizeof buffer - 1);
    Check(std::string(buffer, std::size_t(copied)) == expected);
  }

  const bool keyWasThere = ini.Get(section, key).has_value();
  if (ini.Set(section, key, value)) {
    Check(ini.Text() == file);
    return 0;
  }
  const std::string written = ini.Text();
  Check(IniFile::Parse(written).Get(section, key) == Trim(value));
  // A UTF-8 byte-order mark stays in front, and is no part of the first line.
  const std::string mark = "\xEF\xBB\xBF";
  const bool marked = file.starts_with(mark);
  Check(written.starts_with(mark) == marked);
  Check(OnlyTheKeyChanged(file.substr(marked ? mark.size() : 0), written.substr(marked ? mark.size() : 0), keyWasThere,
                          section, key, value));
  return 0;
}
