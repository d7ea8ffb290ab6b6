/*
 * Turns the text form of a dialog into a DialogTemplate, one line at a time. Each line is split
 * into words, the first word picks the statement, and the tables translate the names of kinds,
 * flags and styles into class names and style bits. Parsing is strict: an unknown name, a bad
 * number or an open quote gives up the whole template and returns nothing, so callers never see a
 * half-filled one. Apart from the tables, built on first use, no state is kept between calls.
 */
#include "platform/window/dialog_template.h"

#include <charconv>
#include <map>

#include "platform/window/messages.h"

namespace plat {
namespace {

// Splits a line into words and quoted texts.
std::optional<std::vector<std::string>> Words(std::string_view line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    std::string word;
    if (line[i] == '"') {
      ++i;
      while (i < line.size() && line[i] != '"') {
        // After a backslash the next character is taken as it is, so an escaped quote does not end
        // the text.
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        word += line[i++];
      }
      // The line ended before the closing quote.
      if (i >= line.size()) return std::nullopt;
      ++i;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    }
    // An empty quoted text is pushed as an empty word too, so the words after it keep their
    // positions.
    out.push_back(word);
  }
  return out;
}

std::optional<int> Number(const std::string& s) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole word must be a number that fits an int: "-1" passes, while "12x", "+5" and an empty
  // word fail.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// Reads one number for each target, starting at word `from`. Targets before a bad word are already
// written when it returns false, so callers drop the result. Extra words are not noticed here.
bool Numbers(const std::vector<std::string>& w, std::size_t from, std::initializer_list<int*> out) {
  std::size_t i = from;
  for (int* o : out) {
    if (i >= w.size()) return false;
    auto n = Number(w[i++]);
    if (!n) return false;
    *o = *n;
  }
  return true;
}

struct Kind {
  const char* className;
  DWORD style;
};

const std::map<std::string, Kind>& Kinds() {
  static const std::map<std::string, Kind> kinds = {
      {"pushbutton", {"button", BS_PUSHBUTTON}},   {"defpushbutton", {"button", BS_DEFPUSHBUTTON}},
      {"checkbox", {"button", BS_AUTOCHECKBOX}},   {"ltext", {"static", SS_LEFT}},
      {"ctext", {"static", SS_CENTER}},            {"blackframe", {"static", SS_BLACKFRAME}},
      {"icon", {"static", SS_ICON}},               {"edit", {"edit", 0}},
      {"combolist", {"combobox", CBS_DROPDOWNLIST}}};
  return kinds;
}

const std::map<std::string, DWORD>& Flags() {
  static const std::map<std::string, DWORD> flags = {
      {"tabstop", WS_TABSTOP},       {"group", WS_GROUP},        {"border", WS_BORDER},
      {"readonly", ES_READONLY},     {"autohscroll", ES_AUTOHSCROLL}, {"vscroll", WS_VSCROLL},
      {"nowrap", SS_LEFTNOWORDWRAP}, {"disabled", WS_DISABLED}};
  return flags;
}

const std::map<std::string, DWORD>& DialogStyles() {
  static const std::map<std::string, DWORD> styles = {
      {"popup", WS_POPUP}, {"caption", WS_CAPTION}, {"modalframe", DS_MODALFRAME}, {"sysmenu", WS_SYSMENU}};
  return styles;
}

std::optional<DialogControl> ParseControl(const std::vector<std::string>& w) {
  // The words are the statement, kind, id, text and four numbers, with flags from index 8 on. This
  // test must come before the fixed positions are read.
  if (w.size() < 8) return std::nullopt;
  auto kind = Kinds().find(w[1]);
  if (kind == Kinds().end()) return std::nullopt;
  DialogControl c;
  c.className = kind->second.className;
  c.style = WS_CHILD | WS_VISIBLE | kind->second.style;
  c.text = w[3];
  if (!Numbers(w, 2, {&c.id}) || !Numbers(w, 4, {&c.x, &c.y, &c.width, &c.height})) return std::nullopt;
  for (std::size_t i = 8; i < w.size(); ++i) {
    auto flag = Flags().find(w[i]);
    // A misspelt flag fails the template instead of being dropped silently.
    if (flag == Flags().end()) return std::nullopt;
    // "nowrap" turns left text into left text without wrapping; it means nothing elsewhere.
    if (flag->second == SS_LEFTNOWORDWRAP)
      c.style = (c.style & ~DWORD(0xF)) | SS_LEFTNOWORDWRAP;
    else
      c.style |= flag->second;
  }
  return c;
}

}  // namespace

std::optional<DialogTemplate> ParseDialogTemplate(std::string_view text) {
  DialogTemplate t;
  bool header = false;
  std::size_t pos = 0;
  // The test is <= so that an empty text still ends normally: it counts as one empty line, and
  // `pos` then passes the end. A last line without a newline is read the same way.
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    auto words = Words(line);
    if (!words) return std::nullopt;
    const auto& w = *words;
    // The emptiness test has to come first, since blank lines have no first word to look at.
    if (w.empty() || w[0][0] == '#') continue;
    if (w[0] == "dialog") {
      if (w.size() != 6 || !Numbers(w, 2, {&t.x, &t.y, &t.width, &t.height})) return std::nullopt;
      t.caption = w[1];
      header = true;
    } else if (w[0] == "style") {
      for (std::size_t i = 1; i < w.size(); ++i) {
        auto s = DialogStyles().find(w[i]);
        if (s == DialogStyles().end()) return std::nullopt;
        // Styles add up, over several style lines as well.
        t.style |= s->second;
      }
    } else if (w[0] == "font") {
      // Only the size is read; the face name after it is ignored.
      if (w.size() < 2 || !Numbers(w, 1, {&t.pointSize})) return std::nullopt;
    } else if (w[0] == "control") {
      auto c = ParseControl(w);
      if (!c) return std::nullopt;
      t.controls.push_back(*c);
    } else {
      return std::nullopt;
    }
  }
  // The dialog line may stand anywhere among the statements, but without it there is no size and
  // no template.
  if (!header) return std::nullopt;
  return t;
}

}  // namespace plat
