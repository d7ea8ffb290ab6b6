// Every record the program keeps between calls, back at its start values in one call: what a
// fresh start of the program would see. Handles in them are dropped, not freed.
#pragma once

void ResetProgramRecords();
