// Any text on `lumivane sun --stdin`: every line that is not blank gives one JSON object or one
// error line, and the exit code says whether any line was bad.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "shell/sun_command.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out, err;
  const SunCommandContext context{in, out, err, [] { return 0; }, [] { return LocationSettings{}; }};
  const int status = RunSunCommand({"--stdin"}, context);
  const std::string json = out.str(), errors = err.str();
  const long objects = std::count(json.begin(), json.end(), '\n');
  const long bad = std::count(errors.begin(), errors.end(), '\n');
  std::string text(reinterpret_cast<const char*>(data), size);
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // a byte-order mark is passed over
  std::istringstream lines(text);
  long cases = 0;
  for (std::string line; std::getline(lines, line);) cases += line.find_first_not_of(" \t\r") != std::string::npos;
  if (objects + bad != cases || status != (bad ? 2 : 0)) std::abort();
  std::istringstream written(json);
  for (std::string object; std::getline(written, object);)
    if (object.rfind("{\"displayClock\":", 0) != 0 || object.back() != '}') std::abort();
  return 0;
}
