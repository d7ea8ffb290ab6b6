// The module instance the tests load the program's resources with.
#pragma once

#include "platform/types.h"

// Any non-zero instance finds the program's embedded resources.
inline plat::HINSTANCE TestInstance() { return plat::HINSTANCE{1}; }
