// One table of message names, beside the numbers in messages.h.
#include "platform/window/message_names.h"

#include <algorithm>
#include <iterator>

#include "platform/window/messages.h"

namespace plat {
namespace {

// The name points to a string literal, so a pointer handed out by MessageName stays good for the
// whole run.
struct Named {
  UINT message;
  const char* name;
};

// The order of entries matters only if two share a number, when the first would win. A number left
// out still traces, but as an offset from WM_USER or in hexadecimal. DM_GETDEFID equals WM_USER +
// 0 and therefore appears as "WM_USER", while DM_SETDEFID, one higher, has no entry here.
constexpr Named Names[] = {
      {WM_NULL, "WM_NULL"},
      {WM_CREATE, "WM_CREATE"},
      {WM_DESTROY, "WM_DESTROY"},
      {WM_MOVE, "WM_MOVE"},
      {WM_SIZE, "WM_SIZE"},
      {WM_ACTIVATE, "WM_ACTIVATE"},
      {WM_SETFOCUS, "WM_SETFOCUS"},
      {WM_KILLFOCUS, "WM_KILLFOCUS"},
      {WM_ENABLE, "WM_ENABLE"},
      {WM_SETTEXT, "WM_SETTEXT"},
      {WM_GETTEXT, "WM_GETTEXT"},
      {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
      {WM_PAINT, "WM_PAINT"},
      {WM_CLOSE, "WM_CLOSE"},
      {WM_QUERYENDSESSION, "WM_QUERYENDSESSION"},
      {WM_QUIT, "WM_QUIT"},
      {WM_ERASEBKGND, "WM_ERASEBKGND"},
      {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
      {WM_CTLCOLOR, "WM_CTLCOLOR"},
      {WM_CANCELMODE, "WM_CANCELMODE"},
      {WM_GETMINMAXINFO, "WM_GETMINMAXINFO"},
      {WM_SETFONT, "WM_SETFONT"},
      {WM_NCHITTEST, "WM_NCHITTEST"},
      {WM_GETDLGCODE, "WM_GETDLGCODE"},
      {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"},
      {WM_NCLBUTTONUP, "WM_NCLBUTTONUP"},
      {WM_NCLBUTTONDBLCLK, "WM_NCLBUTTONDBLCLK"},
      {WM_KEYDOWN, "WM_KEYDOWN"},
      {WM_KEYUP, "WM_KEYUP"},
      {WM_CHAR, "WM_CHAR"},
      {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
      {WM_SYSKEYUP, "WM_SYSKEYUP"},
      {WM_SYSCHAR, "WM_SYSCHAR"},
      {WM_INITDIALOG, "WM_INITDIALOG"},
      {WM_COMMAND, "WM_COMMAND"},
      {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
      {WM_TIMER, "WM_TIMER"},
      {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
      {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
      {WM_LBUTTONUP, "WM_LBUTTONUP"},
      {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
      {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
      {WM_RBUTTONUP, "WM_RBUTTONUP"},
      {WM_RBUTTONDBLCLK, "WM_RBUTTONDBLCLK"},
      {WM_USER, "WM_USER"},
      {BM_GETCHECK, "BM_GETCHECK"},
      {BM_SETCHECK, "BM_SETCHECK"},
      {BM_SETSTYLE, "BM_SETSTYLE"},
      {BM_CLICK, "BM_CLICK"},
      {EM_SETSEL, "EM_SETSEL"},
      {CB_ADDSTRING, "CB_ADDSTRING"},
      {CB_GETCOUNT, "CB_GETCOUNT"},
      {CB_GETCURSEL, "CB_GETCURSEL"},
      {CB_GETLBTEXT, "CB_GETLBTEXT"},
      {CB_INSERTSTRING, "CB_INSERTSTRING"},
      {CB_RESETCONTENT, "CB_RESETCONTENT"},
      {CB_SETCURSEL, "CB_SETCURSEL"},
      {CB_SHOWDROPDOWN, "CB_SHOWDROPDOWN"},
      {CB_GETDROPPEDSTATE, "CB_GETDROPPEDSTATE"},
};

}  // namespace

// Scans the table from the start on each call, which is acceptable for tracing but not meant for a
// busy path. For example, 0x000F gives "WM_PAINT" and 0x0401 gives nullptr, so the result must be
// tested before it is used as a string; Name in the trace code does this.
const char* MessageName(UINT message) {
  auto it = std::find_if(std::begin(Names), std::end(Names), [&](const Named& n) { return n.message == message; });
  return it == std::end(Names) ? nullptr : it->name;
}

}  // namespace plat
