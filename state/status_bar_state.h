// The status bar's text, kept for its repaints.
#pragma once

struct StatusBarState {
  char StatusText[256] = "Preparing Map ...";  // what the bar shows, zero-terminated
};
// Owner: status_bar/status_bar.cpp (the bar takes over each text it is sent).
inline StatusBarState Status;
