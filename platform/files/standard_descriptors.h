// The standard descriptors a program may be started without (`lumivane 2>&-`).
#pragma once

namespace plat {

// Opens each of descriptors 0, 1 and 2 that is closed on /dev/null, so that no file or
// connection the program opens later takes its number (a warning would go into it). Input is
// opened for writing only: reading it fails as reading a closed descriptor does, and is not
// taken for an empty input. Call it first thing in main.
void OpenClosedStandardDescriptors();

}  // namespace plat
