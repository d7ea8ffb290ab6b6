/*
 * Parses accelerator text into tables of keys, modifiers and commands, and turns matching key
 * messages into WM_COMMAND. Tables sit in one vector that only grows, so a handle, being a
 * position in it, stays good once given. Loading by resource id uses the same parser and remembers
 * the handle, so a second load gives the same table; a failed load is not remembered.
 */
#include "platform/window/accelerators.h"

#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/resources/resources.h"
#include "platform/window/user.h"

namespace plat {
namespace {

using Table = std::vector<Accelerator>;

std::vector<Table> Tables;           // a table's handle is its index + 1
std::map<int, HACCEL> LoadedTables;  // resource id to handle

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Expects upper case, which ParseEntry provides. A letter or digit is its own key code, so "S"
// gives 83; "F5" gives VK_F1 + 4. "F" alone is the letter, while "F13" and "F5X" give nothing.
std::optional<UINT> KeyCode(const std::string& name) {
  static const std::map<std::string, UINT> named = {
      {"TAB", VK_TAB},   {"ENTER", VK_RETURN}, {"ESCAPE", VK_ESCAPE}, {"SPACE", VK_SPACE}, {"LEFT", VK_LEFT},
      {"RIGHT", VK_RIGHT}, {"UP", VK_UP},       {"DOWN", VK_DOWN},     {"HOME", VK_HOME},   {"END", VK_END},
      {"BACKSPACE", VK_BACK}};
  if (auto it = named.find(name); it != named.end()) return it->second;
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) return static_cast<UINT>(name[0]);
  if (name.size() >= 2 && name[0] == 'F') {
    int n = 0;
    auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    if (ec == std::errc() && end == name.data() + name.size() && n >= 1 && n <= 12) return VK_F1 + UINT(n - 1);
  }
  return std::nullopt;
}

std::optional<Accelerator> ParseEntry(const std::string& keyText, const std::string& commandText) {
  Accelerator a;
  std::string rest = Upper(keyText);
  // Strips modifiers in any order until none is left: "Ctrl+Shift+F5" sets control and shift and
  // leaves "F5" for KeyCode.
  for (;;) {
    if (rest.rfind("CTRL+", 0) == 0) a.control = true, rest.erase(0, 5);
    else if (rest.rfind("SHIFT+", 0) == 0) a.shift = true, rest.erase(0, 6);
    else if (rest.rfind("ALT+", 0) == 0) a.alt = true, rest.erase(0, 4);
    else break;
  }
  auto key = KeyCode(rest);
  int command = 0;
  auto [end, ec] = std::from_chars(commandText.data(), commandText.data() + commandText.size(), command);
  // The command must be a whole number that fits a WORD: 65535 passes, while 65536 is refused
  // before the cast could cut it to 0.
  if (!key || ec != std::errc() || end != commandText.data() + commandText.size() || command < 0 || command > 0xFFFF)
    return std::nullopt;
  a.key = *key;
  a.command = static_cast<WORD>(command);
  return a;
}

// The pointer leads into Tables, so it holds only until the next table is added.
const Table* FindTable(HACCEL table) {
  if (!table || table.value > Tables.size()) return nullptr;
  return &Tables[table.value - 1];
}

}  // namespace

// One bad line refuses the whole text. Blank and comment lines are skipped, so a text of nothing
// else gives an empty but valid table.
std::optional<Table> ParseAccelerators(std::string_view text) {
  Table table;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string key, command, extra;
    if (!(words >> key)) continue;
    // A line holds exactly two words, so a key written with spaces, as in "Ctrl + S 101", is
    // refused.
    if (!(words >> command) || (words >> extra)) return std::nullopt;
    auto entry = ParseEntry(key, command);
    if (!entry) return std::nullopt;
    table.push_back(*entry);
  }
  return table;
}

HACCEL CreateAcceleratorTable(std::string_view text) {
  auto table = ParseAccelerators(text);
  if (!table) return HACCEL();
  Tables.push_back(std::move(*table));
  return HACCEL(Tables.size());
}

HACCEL LoadAccelerators(HINSTANCE instance, int id) {
  if (!instance) return HACCEL();
  if (auto it = LoadedTables.find(id); it != LoadedTables.end()) return it->second;
  auto bytes = FindResource(RT_ACCELERATOR, id);
  if (bytes.empty()) return HACCEL();
  HACCEL table = CreateAcceleratorTable({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  if (table) LoadedTables[id] = table;
  return table;
}

int TranslateAccelerator(HWND window, HACCEL table, MSG* message) {
  const Table* t = FindTable(table);
  if (!t || !message || !window) return 0;
  if (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN) return 0;
  bool control = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
  // Alt comes from the message itself, while Ctrl and Shift come from the key state, where a
  // negative value means held.
  bool alt = (message->lParam & KF_ALTDOWN) != 0;
  for (const Accelerator& a : *t) {
    // Modifiers must match exactly: an entry for Ctrl+S does not fire while Shift is held too.
    if (a.key != message->wParam || a.control != control || a.shift != shift || a.alt != alt) continue;
    // The window's handler may add tables and so move the vector t points into; nothing of t is
    // read after this call.
    SendMessage(window, WM_COMMAND, a.command, MakeControlParam(HWND(), 1));
    return 1;
  }
  return 0;
}

}  // namespace plat
