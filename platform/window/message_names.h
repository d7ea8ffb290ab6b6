// The names of the window layer's messages, for tracing.
#pragma once

#include "platform/types.h"

namespace plat {

// The message's name ("WM_PAINT"), or nullptr for a number the window layer does not name.
const char* MessageName(UINT message);

}  // namespace plat
