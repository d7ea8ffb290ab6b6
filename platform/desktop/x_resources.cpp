#include "platform/desktop/x_resources.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

namespace plat::desktop {

std::string XftDpiResource() {
  // SDL keeps its own connection to itself; this one lives only for the question.
  Display* display = XOpenDisplay(nullptr);
  if (!display) return "";
  std::string dpi;
  if (const char* resources = XResourceManagerString(display)) {
    XrmInitialize();
    if (XrmDatabase database = XrmGetStringDatabase(resources)) {
      char* type = nullptr;
      XrmValue value{};
      if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr)
        dpi.assign(value.addr, value.size > 0 ? value.size - 1 : 0);
      XrmDestroyDatabase(database);
    }
  }
  XCloseDisplay(display);
  return dpi;
}

}  // namespace plat::desktop
