// A second copy of the clock started from a terminal, or where there is no display: it says
// so in one line and brings the running clock forward, without a message box to wait for.
#pragma once

// True when the copy should answer on the terminal: standard input or error is one, or no
// display is named.
bool AnswersOnTerminal();

// Brings the running copy (process `pid`) forward on its display (this copy's, else the one
// that copy runs on), says so on standard error and returns the exit code, 1.
int AnswerOnTerminal(long pid);
