// Writes the fuzz targets' large seeds, up to 1 MB each, into OUT/<target>/ (the build folder):
// inputs at the size limits of what the program reads, made here rather than committed.
// usage: large_seeds OUT
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr std::size_t kMegabyte = 1 << 20;

std::filesystem::path out;

void Write(const char* target, const char* name, const std::string& bytes) {
  const auto dir = out / target;
  std::filesystem::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary | std::ios::trunc) << bytes;
}

// `head`, then `line` over and over while the whole stays within `limit`.
std::string Repeated(std::string head, const std::string& line, std::size_t limit = kMegabyte) {
  while (head.size() + line.size() <= limit) head += line;
  return head;
}

void LittleEndian(std::string& s, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) s += char((value >> (8 * i)) & 0xFF);
}

// A 24-bit bottom-up BMP of the given size, a colour ramp.
std::string Bmp(int width, int height) {
  const std::uint32_t stride = (std::uint32_t(width) * 3 + 3) & ~3u;
  const std::uint32_t pixels = stride * std::uint32_t(height);
  std::string s = "BM";
  LittleEndian(s, 54 + pixels, 4);
  LittleEndian(s, 0, 4);
  LittleEndian(s, 54, 4);
  for (std::uint32_t v : {40u, std::uint32_t(width), std::uint32_t(height)}) LittleEndian(s, v, 4);
  LittleEndian(s, 1, 2);
  LittleEndian(s, 24, 2);
  for (std::uint32_t v : {0u, pixels, 2835u, 2835u, 0u, 0u}) LittleEndian(s, v, 4);
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) row += {char(x), char(y), char(x + y)};
    row.resize(stride, '\0');
    s += row;
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: large_seeds OUT\n", stderr);
    return 2;
  }
  out = argv[1];

  // The profile target takes a section, key and value, then the file's text.
  const std::string request = "Lumivane\\ Position\\ 1 2 3 4\\ ";
  Write("profile", "many_lines", Repeated(request + "[Lumivane]\n", "Position=50 30 530 310\n"));
  Write("profile", "one_line", Repeated(request + "[Lumivane]\nPosition=", "5"));

  Write("help", "many_topics", Repeated("title: Large\n", "== Topic\nkeywords: Large\nA paragraph of the topic.\n\n"));
  Write("help", "one_paragraph", Repeated("== Contents\n", "word "));

  Write("bmp", "large", Bmp(512, 680));

  Write("dialog_template", "many_controls",
        Repeated("dialog \"Large\" 0 0 200 100\nstyle popup caption\nfont 8 \"Sans\"\n",
                 "control ltext -1 \"Text\" 7 10 58 8 group nowrap\n"));
  Write("accelerators", "many_keys", Repeated("", "F1 120\n"));

  Write("sun_stdin", "many_lines", Repeated("", "2026-06-21T10:30:05 7.1 50.73 1 0\n"));
  Write("sun_stdin", "long_line", Repeated("", "7", 8192) + "\n2026-06-21T10:30:05 7.1 50.73 1 0\n");

  Write("options", "long_number", Repeated("1", "0"));
  Write("options", "long_moment", Repeated("2026-06-21T10:30:05", " "));
  return 0;
}
