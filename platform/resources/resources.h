// The program's resources: files of resources/ embedded at build time, found by kind and
// numeric id. Adding a resource is one line in resources/resources.txt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace plat {

// Kinds, as written in the manifest.
inline constexpr std::string_view RT_BITMAP = "bitmap";
inline constexpr std::string_view RT_ICON = "icon";
inline constexpr std::string_view RT_DIALOG = "dialog";
inline constexpr std::string_view RT_ACCELERATOR = "accelerator";
// A PNG with transparency that the desktop shows for windows of the icon of the same id.
inline constexpr std::string_view RT_DESKTOP_ICON = "desktopicon";

struct ResourceEntry {
  std::string_view kind;
  int id = 0;
  std::span<const std::uint8_t> bytes;
};

// The bytes of the program's resource, empty when there is none.
std::span<const std::uint8_t> FindResource(std::string_view kind, int id);
// The same lookup in any embedded table (tests embed their own).
std::span<const std::uint8_t> FindResourceIn(std::span<const ResourceEntry> table, std::string_view kind, int id);

// The program's table, generated from resources/resources.txt.
std::span<const ResourceEntry> ProgramResources();

}  // namespace plat
