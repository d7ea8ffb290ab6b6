// Icons and cursors of the program. An icon is a 32 x 32 BMP resource of kind "icon"; it is
// loaded once and kept, as resources are. Cursors are not drawn by the layer: a cursor
// handle only names the shape for a desktop backend.
#include <map>

#include "platform/draw/gdi.h"
#include "platform/resources/resources.h"
#include "platform/window/user.h"

namespace plat {
namespace {

std::map<int, HBITMAP> IconBitmaps;  // by resource id; an icon's handle is its id

}  // namespace

HICON LoadIcon(HINSTANCE instance, int id) {
  if (!instance) return id == IDI_APPLICATION ? HICON(static_cast<std::uintptr_t>(id)) : HICON();
  if (!IconBitmaps.count(id)) {
    HBITMAP bitmap = CreateBitmapFromBmp(FindResource(RT_ICON, id));
    if (!bitmap) return HICON();
    IconBitmaps[id] = bitmap;
  }
  return HICON(static_cast<std::uintptr_t>(id));
}

HCURSOR LoadCursor(HINSTANCE, int id) { return id == IDC_ARROW ? HCURSOR(static_cast<std::uintptr_t>(id)) : HCURSOR(); }

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
  auto it = IconBitmaps.find(static_cast<int>(icon.value));
  if (it == IconBitmaps.end()) return FALSE;
  BITMAP size;
  GetObject(it->second, &size);
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP old = SelectObject(memory, it->second);
  BOOL ok = BitBlt(dc, x, y, size.bmWidth, size.bmHeight, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
  return ok;
}

}  // namespace plat
