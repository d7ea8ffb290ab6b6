// The kept font choices' reader: any bytes are refused or read into choices that are written
// back as the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/draw/font_choices.h"

using namespace plat::draw;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<FontChoices> choices = ParseFontChoices(text);
  if (!choices) return 0;
  const std::optional<std::string> written = FormatFontChoices(*choices);
  if (!written || ParseFontChoices(*written)->chosen != choices->chosen) std::abort();
  return 0;
}
