/*
 * Runs a spin pair from set-up through press, repeat and release. InitSpinPair must come first,
 * since it stores the dialog handle and value pointer the other functions work through. A press
 * steps once and starts the timer, whose ticks go to RepeatOrReleaseSpinPair until a release stops
 * it. The pairs share one bitmap in SpinArrows, loaded on first need and freed by
 * ReleaseSpinArrows.
 */
#include "dialogs/spin_pair.h"

#include <cstdio>

#include "state/shell_state.h"

using namespace plat;

namespace {

constexpr int CellWidth = 21;
constexpr int CellHeight = 14;

// Draws one button's cell over its static's whole client area; false when it cannot.
bool PaintSpinButton(HWND button, bool down, bool pressed) {
  HDC dc = GetDC(button);
  if (!dc) return false;
  HDC memory = CreateCompatibleDC(dc);
  if (!memory) {
    ReleaseDC(button, dc);
    return false;
  }
  HBITMAP previous = SelectObject(memory, SpinArrows.image);
  RECT r;
  GetClientRect(button, &r);
  // The image is a grid of 21 by 14 cells: the pressed state picks the column and the direction
  // picks the row. A pressed down arrow is copied from (21, 14).
  StretchBlt(dc, 0, 0, r.right, r.bottom, memory, pressed ? CellWidth : 0, down ? CellHeight : 0, CellWidth,
             CellHeight, SRCCOPY);
  SelectObject(memory, previous);
  DeleteDC(memory);
  ReleaseDC(button, dc);
  return true;
}

}  // namespace

void FormatSpinValue(double value, char (&text)[SpinTextMax + 1]) {
  // snprintf cuts a longer text (a huge value from a hand-edited profile) at the buffer's end.
  std::snprintf(text, sizeof text, "% 5.2f", value);
}

void InitSpinPair(SpinPair& pair, HWND dialog, int editId, int upId, int downId, double* value, double maximum,
                  double minimum, double step) {
  if (!SpinArrows.held) {
    SpinArrows.image = LoadBitmap(Shell.Instance, SpinArrowsId);
    SpinArrows.held = SpinArrows.image ? 1 : 0;
  }
  if (!SpinArrows.held) return;
  pair = SpinPair{static_cast<std::int16_t>(editId), static_cast<std::int16_t>(upId), static_cast<std::int16_t>(downId),
                  value, maximum, minimum, step, dialog};
  StepSpinPair(pair);
}

void PaintSpinPair(const SpinPair& pair, HWND window) {
  if (!SpinArrows.held) return;
  for (bool down : {false, true}) {
    HWND button = GetDlgItem(pair.dialog, down ? pair.downId : pair.upId);
    if (!button) return;
    // A null window lets both buttons through; otherwise the other one is skipped.
    if (window && window != button) continue;
    if (!PaintSpinButton(button, down, down ? pair.downPressed : pair.upPressed)) return;
  }
}

void StepSpinPair(SpinPair& pair) {
  if (!pair.value) return;
  double& value = *pair.value;
  // The comparison is strict, so the limit itself is not reached: with a maximum of 180 and a step
  // of 1, 178 becomes 179, but 179 stays.
  if (pair.upPressed && value + pair.step < pair.maximum) value += pair.step;
  if (pair.downPressed && value - pair.minimum > pair.step) value -= pair.step;
  char text[SpinTextMax + 1];
  FormatSpinValue(value, text);
  SetDlgItemText(pair.dialog, pair.editId, text);
}

bool PressSpinPair(SpinPair& pair, LPARAM position) {
  if (!pair.dialog) return false;  // inactive: no image
  HWND under = ChildWindowFromPoint(pair.dialog, {GET_X_LPARAM(position), GET_Y_LPARAM(position)});
  // Both flags are cleared before the hit test, so a press elsewhere leaves neither arrow down.
  pair.upPressed = 0;
  pair.downPressed = 0;
  if (under == GetDlgItem(pair.dialog, pair.upId))
    pair.upPressed = 1;
  else if (under == GetDlgItem(pair.dialog, pair.downId))
    pair.downPressed = 1;
  else
    return false;
  pair.firstRepeatPending = 1;
  PaintSpinPair(pair, HWND());
  StepSpinPair(pair);
  SetTimer(pair.dialog, SpinTimerId, SpinFirstRepeatMs, nullptr);
  return true;
}

void RepeatOrReleaseSpinPair(std::array<SpinPair, 4>& pairs, int number, bool repeat) {
  if (number < 1 || number > static_cast<int>(pairs.size())) return;
  SpinPair& pair = pairs[number - 1];
  if (repeat) {
    // The first tick swaps the 350 ms delay for the 50 ms interval; later ticks leave the timer
    // running as it is.
    if (pair.firstRepeatPending) {
      KillTimer(pair.dialog, SpinTimerId);
      SetTimer(pair.dialog, SpinTimerId, SpinRepeatMs, nullptr);
    }
    StepSpinPair(pair);
    pair.firstRepeatPending = 0;
  } else {
    KillTimer(pair.dialog, SpinTimerId);
    pair.upPressed = 0;
    pair.downPressed = 0;
    PaintSpinPair(pair, HWND());
  }
}

void ReleaseSpinArrows() {
  if (SpinArrows.held) DeleteObject(SpinArrows.image);
  // Clearing the handle and flag stops PaintSpinPair from using a deleted bitmap and lets
  // InitSpinPair load it again.
  SpinArrows.image = HBITMAP();
  SpinArrows.held = 0;
}
