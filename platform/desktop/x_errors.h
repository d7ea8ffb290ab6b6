// X errors that SDL's own waiting causes and that harm nothing, and the one that ends the
// program: the display going away.
#pragma once

namespace plat::desktop {

// Installs an X error handler, before SDL opens the display, that ignores a BadWindow for
// an event sent to a window already gone, and hands every other error to Xlib's default
// (which prints it and ends the program). SDL wakes its own wait by sending an event to one
// of our windows over a second connection; the server may run that request after the
// window's destruction at the end, and the default handler would end a clean exit with
// exit code 1.
void IgnoreLateWakeups();

// Xlib calls `ended` when the connection to the display breaks (the X server ended or the
// connection dropped), on the thread that calls this; any other thread that meets the break
// waits for good. It must not return: Xlib would end the program itself, with every exit
// handler, while a thread still runs.
void WhenConnectionLost(void (*ended)());

}  // namespace plat::desktop
