// Whether a file can be the desktop module, judged from its bytes before it is loaded: a
// module cut short or damaged would crash the loader (a read past the file's end is a bus
// error) instead of being refused.
#pragma once

#include <string>

namespace plat::desktop {

// Nothing when the file is a regular file holding a whole shared object of this machine's
// kind (every part its headers name lies inside the file) that defines the module's version
// entry; else why not, as a short phrase.
std::string ModuleFileProblem(const std::string& path);

}  // namespace plat::desktop
