// The accelerated clock's time steps, and the step in force.
#pragma once

#include <cstdint>

struct StepEntry {
  std::int32_t seconds;
  const char* text;  // as the Settings dialog's list shows it
};

constexpr int StepCount = 9;
extern const StepEntry StepTable[StepCount];

// The step in force: StepIndex is kept in the profile, StepSeconds always follows it.
struct StepSettings {
  std::int16_t StepIndex = 0;
  std::int32_t StepSeconds = 300;
};
// Owner: shell/settings.cpp (load) and the Settings dialog's OK (StepIndex); StepSeconds only
// through ClampStepIndex.
inline StepSettings Step;

// Holds StepIndex to 0..8, sets StepSeconds from its entry and returns the entry count.
int ClampStepIndex();
