// X errors: those that requests meet through no fault of ours are ignored; the rest, and
// the display going away, end the program in order.
#pragma once

namespace plat::desktop {

// True for an error that a request can meet through no fault of ours, because other
// programs change the windows under it: a window gone (destroyed by its owner, or a window
// manager's frame), or not viewable for the focus (being unmapped, just reparented). The
// program goes on after these.
bool XErrorIsOutsideOurControl(int requestCode, int errorCode);

// Installs, before SDL opens the display, an X error handler that ignores the errors above
// and ends the program through `ended` (see WhenXEnds) on any other, with Xlib's text of it;
// Xlib's default handler would print it and call exit(), whose handlers run while a
// thread still does, and abort.
void HandleXErrors();

// Xlib calls `ended` when the connection to the display breaks (the X server ended or the
// connection dropped), with no text, or when the server refused a request that no retry
// mends, with the error's text; on the thread that calls this, while any other thread that
// meets a broken connection waits for good. It must not return: Xlib would end the program
// itself, with every exit handler, while a thread still runs.
void WhenXEnds(void (*ended)(const char* error));

}  // namespace plat::desktop
