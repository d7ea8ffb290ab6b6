/*
 * Answers font requests from choices kept in a file by an earlier run, and falls back to
 * fontconfig when there are none, they no longer hold, or the caller refuses one. Each new answer
 * joins the kept set, which is written out again with the environment and path states it rests on.
 * Fontconfig is started only when a request gets as far as asking it.
 */
#include "platform/draw/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace plat::draw {
namespace {

// Tried once: a failed start stays failed for the whole run, and later calls get the same answer.
bool FontconfigReady() {
  // Released at exit, so that leak checkers see fontconfig's own start-up memory freed.
  static const bool ready = FcInit() && std::atexit(FcFini) == 0;
  return ready;
}

// Fontconfig returns the nearest font it has, so an unknown family normally yields a substitute.
// Both substitutions must come before the match, which expects a completed pattern.
std::optional<FontFile> AskFontconfig(const FontRequest& request) {
  if (!FontconfigReady()) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  std::optional<FontFile> found;
  FcChar8* file = nullptr;
  int index = 0;
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // The path belongs to the match, so it is copied before the match is destroyed.
    found = FontFile{reinterpret_cast<const char*>(file), index};
  }
  if (match) FcPatternDestroy(match);
  return found;
}

void Append(std::vector<std::string>& paths, FcStrList* list) {
  if (!list) return;
  while (FcChar8* s = FcStrListNext(list)) paths.emplace_back(reinterpret_cast<const char*>(s));
  FcStrListDone(list);
}

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

}  // namespace

std::vector<std::string> FontconfigInputs() {
  std::vector<std::string> paths;
  if (!FontconfigReady()) return paths;
  FcConfig* config = FcConfigGetCurrent();
  Append(paths, FcConfigGetConfigFiles(config));
  Append(paths, FcConfigGetConfigDirs(config));
  Append(paths, FcConfigGetFontDirs(config));
  Append(paths, FcConfigGetCacheDirs(config));
  // A user's configuration that does not exist yet is read once it does.
  const std::string home = Env("HOME"), xdg = Env("XDG_CONFIG_HOME");
  const std::string configHome = !xdg.empty() ? xdg : !home.empty() ? home + "/.config" : "";
  if (!configHome.empty()) {
    paths.push_back(configHome + "/fontconfig/fonts.conf");
    paths.push_back(configHome + "/fontconfig/conf.d");
  }
  if (!home.empty()) {
    paths.push_back(home + "/.fonts.conf");
    paths.push_back(home + "/.fonts.conf.d");
  }
  // Sorting brings equal paths together, since unique drops only neighbours; a user's file that
  // fontconfig already listed is then watched once.
  std::sort(paths.begin(), paths.end());
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

FontFinder::FontFinder(std::string keptAt) : keptAt_(std::move(keptAt)) {}

std::optional<FontFile> FontFinder::Find(const FontRequest& request, const Usable& usable) {
  if (!read_) {
    // Set before reading, so a missing or outdated file is not tried again at each request.
    read_ = true;
    if (!keptAt_.empty()) kept_ = ReadFontChoices(keptAt_);
    if (kept_ && !kept_->StillHold()) kept_.reset();
  }
  if (kept_)
    if (std::optional<FontFile> file = kept_->Find(request)) {
      if (!usable || usable(*file)) return file;
      kept_.reset();  // the kept choices are not to be trusted: all are made afresh
    }
  std::optional<FontFile> found = AskFontconfig(request);
  // A refused answer is not kept, so the same request asks fontconfig again next time.
  if (!found || (usable && !usable(*found))) return std::nullopt;
  // Path states are taken once, with the first new choice; later choices join the same set.
  if (!kept_) {
    kept_.emplace();
    kept_->environment = FontconfigEnvironment();
    for (const std::string& path : FontconfigInputs()) kept_->watched.push_back(StateOf(path));
  }
  kept_->Add(request, *found);
  // A failed write is ignored: this run still has its answer.
  if (!keptAt_.empty()) WriteFontChoices(keptAt_, *kept_);
  return found;
}

}  // namespace plat::draw
