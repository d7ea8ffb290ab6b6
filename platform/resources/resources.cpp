/*
 * Searches a resource table from the front by id and kind; the first match wins, and its span is
 * returned as the table holds it.
 */
#include "platform/resources/resources.h"

namespace plat {

std::span<const std::uint8_t> FindResourceIn(std::span<const ResourceEntry> table, std::string_view kind, int id) {
  for (const ResourceEntry& entry : table) {
    if (entry.id == id && entry.kind == kind) return entry.bytes;
  }
  return {};
}

std::span<const std::uint8_t> FindResource(std::string_view kind, int id) {
  return FindResourceIn(ProgramResources(), kind, id);
}

}  // namespace plat
