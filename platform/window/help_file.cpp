/*
 * Finds a help file on disk, reads it whole within a size limit and parses its lines into topics
 * with keywords and paragraphs. Loading goes through search, bounded read and parse in that order
 * and gives nothing as soon as one of them fails. Parsing refuses a text without topics, which
 * lets a failed keyword lookup fall back on topic 0.
 */
#include "platform/window/help_file.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/window/program.h"

namespace plat {
namespace {

std::string Trim(std::string s) {
  auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), space));
  // base() of the reverse search is the position just past the last non-blank character, so the
  // erase takes only the trailing blanks.
  s.erase(std::find_if_not(s.rbegin(), s.rend(), space).base(), s.end());
  return s;
}

bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// Topics are searched in file order, title before keywords, and the first match wins. The result 0
// means either a match on the index or no match at all.
std::size_t HelpFile::Find(std::string_view keyword) const {
  for (std::size_t i = 0; i < topics.size(); ++i) {
    if (SameWord(topics[i].title, keyword)) return i;
    for (const std::string& k : topics[i].keywords)
      if (SameWord(k, keyword)) return i;
  }
  return 0;
}

std::optional<HelpFile> ParseHelpFile(std::string_view text) {
  HelpFile file;
  std::istringstream in{std::string(text)};
  // paragraphOpen makes the next text line join the last paragraph; afterTitle holds only for the
  // line right after a title, so "keywords:" further down is ordinary text.
  bool paragraphOpen = false, afterTitle = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("==", 0) == 0) {
      file.topics.push_back({Trim(line.substr(2)), {}, {}});
      paragraphOpen = false;
      afterTitle = true;
      continue;
    }
    // Before the first topic only "title:" lines count, the last one winning; everything else
    // there is dropped.
    if (file.topics.empty()) {
      if (line.rfind("title:", 0) == 0) file.title = Trim(line.substr(6));
      continue;
    }
    HelpTopic& topic = file.topics.back();
    if (afterTitle && line.rfind("keywords:", 0) == 0) {
      std::istringstream words(line.substr(9));
      for (std::string k; std::getline(words, k, ',');)
        if (!Trim(k).empty()) topic.keywords.push_back(Trim(k));
      afterTitle = false;
      continue;
    }
    afterTitle = false;
    std::string t = Trim(line);
    if (t.empty()) {
      paragraphOpen = false;
    } else if (paragraphOpen) {
      // The lines "One", "two", a blank and "three" give the paragraphs "One two" and "three".
      topic.paragraphs.back() += " " + t;
    } else {
      topic.paragraphs.push_back(t);
      paragraphOpen = true;
    }
  }
  if (file.topics.empty()) return std::nullopt;
  if (file.title.empty()) file.title = "Help";
  return file;
}

std::optional<std::filesystem::path> FindHelpFile(const char* name) {
  std::string path = name;
  for (char& c : path)
    if (c == '\\') c = '/';
  std::vector<std::filesystem::path> tries{path};
  // An absolute path is tried only as given.
  if (!path.empty() && path[0] != '/') {
    const std::filesystem::path dir = ProgramDirectory();
    if (!dir.empty()) {
      tries.push_back(dir / path);
      tries.push_back(dir / "../share/lumivane" / path);
    }
  }
  for (const auto& p : tries) {
    // The error_code overloads report a missing or unreadable path without throwing, so the search
    // goes on to the next candidate.
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec) && std::filesystem::file_size(p, ec) <= LargestHelpFile && !ec &&
        std::ifstream(p, std::ios::binary))
      return p;
  }
  return std::nullopt;
}

std::optional<HelpFile> LoadHelpFile(const char* name) {
  const auto path = FindHelpFile(name);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  // One byte past the limit tells a file that grew since it was found.
  std::string text(LargestHelpFile + 1, '\0');
  // Asking for more than the file holds normally ends in eof and fail bits, so only bad() counts
  // as an error and gcount() gives the real length.
  in.read(text.data(), std::streamsize(text.size()));
  if (in.bad() || std::size_t(in.gcount()) > LargestHelpFile) return std::nullopt;
  text.resize(std::size_t(in.gcount()));
  return ParseHelpFile(text);
}

}  // namespace plat
