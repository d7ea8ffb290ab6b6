/*
 * Turns an input script into Step records and plays them into the headless backend. ReadSteps
 * keeps the steps up to the wanted check; Replay stores them in an idle hook, which passes one to
 * Inject per call and, when none is left, writes the screen and ends the process. A replay
 * therefore runs only while a message loop does, and a bad key name surfaces only when its step is
 * injected.
 */
#include "tests/platform/desktop/demo_steps.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/headless/headless.h"

using namespace plat;

namespace demo {
namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

UINT KeyNamed(const std::string& name) {
  std::string n = Lower(name);
  if (n.size() == 1 && std::isalnum(static_cast<unsigned char>(n[0])))
    return static_cast<UINT>(std::toupper(static_cast<unsigned char>(n[0])));
  // A lone "f" has already returned as the letter F, so "f4" gives VK_F1 + 3.
  if (n.size() >= 2 && n[0] == 'f' && std::isdigit(static_cast<unsigned char>(n[1])))
    return VK_F1 + static_cast<UINT>(std::atoi(n.c_str() + 1) - 1);
  struct Named {
    const char* name;
    UINT key;
  } const names[] = {{"alt", VK_MENU},       {"ctrl", VK_CONTROL}, {"shift", VK_SHIFT}, {"space", VK_SPACE},
                     {"tab", VK_TAB},        {"return", VK_RETURN}, {"escape", VK_ESCAPE}, {"up", VK_UP},
                     {"down", VK_DOWN},      {"left", VK_LEFT},   {"right", VK_RIGHT},  {"backspace", VK_BACK}};
  for (const Named& k : names)
    if (n == k.name) return k.key;
  std::fprintf(stderr, "lumivane_demo: unknown key '%s'\n", name.c_str());
  std::exit(2);
}

void Inject(const Step& s) {
  if (s.verb == "type") {
    for (char c : s.text) headless::PressKey(KeyNamed(std::string(1, c)));
  } else if (s.verb == "key") {
    std::vector<UINT> keys;
    std::istringstream names(s.text);
    for (std::string name; std::getline(names, name, '+');) keys.push_back(KeyNamed(name));
    for (UINT k : keys) headless::KeyDown(k);
    // Released in reverse, so that in "alt+space" Alt is still down when Space goes up.
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) headless::KeyUp(*k);
  } else if (s.verb == "move") {
    headless::MouseMove(s.at);
  } else if (s.verb == "click") {
    headless::MouseMove(s.at);
    headless::Click(s.at);
  } else if (s.verb == "doubleclick") {
    headless::MouseMove(s.at);
    headless::DoubleClick(s.at);
  }
}

}  // namespace

std::optional<std::vector<Step>> ReadSteps(const std::string& path, const std::string& until) {
  std::ifstream in(path);
  std::vector<Step> steps;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    Step s;
    if (!(words >> s.verb) || s.verb[0] == '#') continue;
    if (s.verb == "click" || s.verb == "doubleclick" || s.verb == "move") {
      words >> s.at.x >> s.at.y;
    } else {
      // Reads one word only: text after a blank is dropped.
      words >> s.text;
    }
    // Earlier checks stay in the list as steps without input. A file that cannot be opened yields
    // no lines and ends in nullopt as well.
    if (s.verb == "check" && s.text == until) return steps;
    steps.push_back(s);
  }
  return std::nullopt;
}

void Replay(std::vector<Step> steps, std::string output) {
  // The hook owns its steps and output because it runs after Replay has returned; mutable lets
  // next advance from call to call.
  headless::SetIdleHook([steps = std::move(steps), output = std::move(output), next = std::size_t(0)]() mutable {
    if (next < steps.size()) {
      Inject(steps[next++]);
      // A step without input (a check) still counts as progress for the waiting loop.
      PostMessage(HWND(), WM_NULL, 0, 0);
      return;
    }
    int code = headless::WriteScreenPng(output.c_str()) ? 0 : 1;
    std::exit(code);
  });
}

}  // namespace demo
