// The program's start and its view of the machine: instance handles, the single-instance
// lock, the command line, and the local wall clock.
#pragma once

#include <string>

#include "platform/types.h"

namespace plat {

// What the program's entry procedure receives.
struct ProgramStart {
  HINSTANCE instance;
  HINSTANCE previousInstance;  // non-zero when another copy already runs: its process id, if known
  std::string commandLine;     // the arguments after the program's name, joined by blanks
  int showCommand = 0;
  std::string lockProblem;  // why no single-instance lock could be taken, in one line; empty when one was
};

// Takes the single-instance lock called lockName (an advisory lock file "lockName.lock" in
// $XDG_RUNTIME_DIR, else in the private folder "lockName-UID" of the temporary directory) and
// gathers the entry's arguments. The lock is held until ReleaseInstanceLock or the end of the
// process. Without a lock the program runs as the first copy, and lockProblem says why.
ProgramStart StartProgram(int argc, const char* const* argv, const char* lockName);
void ReleaseInstanceLock();
// Brings the window of the copy that already runs to the front.
void ActivatePreviousInstance(HINSTANCE previous);

// The one module instance of the program: its resources are found through it.
HINSTANCE ProgramInstance();

// Date and time fields of the wall clock, in Universal Time.
struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;      // 1..12
  WORD wDayOfWeek;  // 0 = Sunday
  WORD wDay;        // 1..31
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};
void GetSystemTime(SYSTEMTIME* time);

// Milliseconds on the clock that drives timers.
DWORD GetTickCount();

// The operating system's name and release, as "name release" (for example
// "Linux 6.1.0-18-amd64"); empty when the system does not say.
std::string GetSystemVersion();

// The folder holding the running program's binary, where its help and its desktop module are
// found whatever the prefix it is installed under; empty when the system does not say.
std::string ProgramDirectory();

}  // namespace plat
