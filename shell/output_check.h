// Standard output that did not arrive (a full disk, a closed pipe) is an error, not a success.
#pragma once

#include <ostream>
#include <string_view>

// Flushes out and says whether all that was written to it arrived. When not, writes one line
// to err, "lumivane COMMAND: cannot write standard output" ("lumivane: ..." for no command),
// with the system's reason when errno holds one: clear errno before the writes to have it
// name theirs.
bool OutputArrived(std::ostream& out, std::ostream& err, std::string_view command);
