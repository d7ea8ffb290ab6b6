// A pair of small arrow buttons that step a value shown in an edit field, with auto-repeat
// while the mouse button is held (timer 1000 of the dialog). The arrows are pictures from the
// SpinArrows image, drawn into black-frame statics. The field's keys step the value too, and
// a number typed into it is taken when asked.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/draw/gdi.h"
#include "platform/window/user.h"
#include "state/dialog_records.h"

constexpr int SpinArrowsId = 1001;
constexpr plat::UINT SpinTimerId = 1000;
constexpr plat::UINT SpinFirstRepeatMs = 350;
constexpr plat::UINT SpinRepeatMs = 50;
// Longest text of a value in its edit field.
constexpr int SpinTextMax = 15;

// Loads the image if needed; without it the pair stays inactive. Otherwise sets the pair up
// and shows its value.
void InitSpinPair(SpinPair& pair, plat::HWND dialog, int editId, int upId, int downId, double* value,
                  double maximum, double minimum, double step);
// Draws the pair's arrows; with a window given, only into that one of its statics.
void PaintSpinPair(const SpinPair& pair, plat::HWND window);
// Steps the value for the pressed button (a step that would reach a limit is refused) and
// shows it.
void StepSpinPair(SpinPair& pair);
// One step up or down, as a press of that button would make it.
void StepSpinPairOnce(SpinPair& pair, bool up);
// Writes the value into the field, over whatever was typed there.
void ShowSpinValue(const SpinPair& pair);
// Takes the number typed into the pair's field: one that, to two decimals, lies strictly
// between the limits becomes the value, so rounded; anything else (out of range, not a number) rings the warning sound
// and leaves the value as it was. Either way the field then shows the value. False when the
// text was refused. A text that still shows the value changes nothing.
bool TakeTypedSpinValue(SpinPair& pair);
// The number a field's text holds, blanks around it allowed: nothing for any other text.
std::optional<double> ParseSpinText(const std::string& text);
// A press at a dialog client position: true when it is on one of the pair's buttons, which
// then steps once and starts the repeat.
bool PressSpinPair(SpinPair& pair, plat::LPARAM position);
// Timer 1000 (repeat) or a release for pair `number` (1 to 4; 0 is none).
void RepeatOrReleaseSpinPair(std::array<SpinPair, 4>& pairs, int number, bool repeat);
// Deletes the image if held.
void ReleaseSpinArrows();

// "% 5.2lf" of the value, cut to SpinTextMax characters; writes nothing past `text`.
void FormatSpinValue(double value, char (&text)[SpinTextMax + 1]);
