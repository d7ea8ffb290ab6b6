/*
 * Lists the time steps in rising order and keeps the step in force within them.
 */
#include "state/step_table.h"

const StepEntry StepTable[StepCount] = {
    {300, " 5 minutes"}, {600, "10 minutes"}, {1800, "30 minutes"},
    {3600, " 1 hour"},   {7200, " 2 hours"},  {10800, " 3 hours"},
    {21600, " 6 hours"}, {86400, " 1 day"},   {604800, " 1 week"},
};

// An index of 12 becomes 8, giving 604800 seconds; -1 becomes 0, giving 300.
int ClampStepIndex() {
  if (Step.StepIndex < 0) Step.StepIndex = 0;
  if (Step.StepIndex > StepCount - 1) Step.StepIndex = StepCount - 1;
  Step.StepSeconds = StepTable[Step.StepIndex].seconds;
  return StepCount;
}
