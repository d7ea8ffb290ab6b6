/*
 * Steps numbers through pairs of arrow buttons and keeps each number's edit field showing it.
 * InitSpinPair ties a pair to its controls and to a double that the caller owns, so that double
 * must outlive the pair's use. A mouse press steps once and starts the dialog's timer; timer ticks
 * and the release then go through RepeatOrReleaseSpinPair. Typed text is parsed and checked
 * against the same limits as the steps. The pairs share one bitmap in SpinArrows, loaded by the
 * first InitSpinPair that needs it.
 */
#include "dialogs/spin_pair.h"

#include <charconv>
#include <cmath>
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
  // The image must be deselected again before the end, because GDI does not delete a bitmap still
  // selected into a device context.
  HBITMAP previous = SelectObject(memory, SpinArrows.image);
  RECT r;
  GetClientRect(button, &r);
  // The image is a grid of cells: pressed picks the column, down the row. A pressed down arrow is
  // copied from (21, 14).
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
  // With no button pressed this step changes nothing and only shows the starting value.
  StepSpinPair(pair);
}

void PaintSpinPair(const SpinPair& pair, HWND window) {
  if (!SpinArrows.held) return;
  for (bool down : {false, true}) {
    HWND button = GetDlgItem(pair.dialog, down ? pair.downId : pair.upId);
    if (!button) return;
    if (window && window != button) continue;
    if (!PaintSpinButton(button, down, down ? pair.downPressed : pair.upPressed)) return;
  }
}

void ShowSpinValue(const SpinPair& pair) {
  if (!pair.value) return;
  char text[SpinTextMax + 1];
  FormatSpinValue(*pair.value, text);
  SetDlgItemText(pair.dialog, pair.editId, text);
}

void StepSpinPair(SpinPair& pair) {
  if (!pair.value) return;
  double& value = *pair.value;
  // Both limits are exclusive: with maximum 87 and step 1, a value of 86 stays, since 87 is not
  // below 87.
  if (pair.upPressed && value + pair.step < pair.maximum) value += pair.step;
  if (pair.downPressed && value - pair.minimum > pair.step) value -= pair.step;
  ShowSpinValue(pair);
}

void StepSpinPairOnce(SpinPair& pair, bool up) {
  if (!pair.value) return;
  // A number still being typed is taken first, so the step starts from it; refused text leaves the
  // old value to step from. The pressed flags are then borrowed for one step and restored, so a
  // button held by the mouse keeps its state.
  TakeTypedSpinValue(pair);
  std::int16_t upPressed = pair.upPressed, downPressed = pair.downPressed;
  pair.upPressed = up ? 1 : 0;
  pair.downPressed = up ? 0 : 1;
  StepSpinPair(pair);
  pair.upPressed = upPressed;
  pair.downPressed = downPressed;
}

std::optional<double> ParseSpinText(const std::string& text) {
  std::size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  // The plus stays on "+-5" and on a lone "+", so from_chars refuses both.
  if (*begin == '+' && end - begin > 1 && begin[1] != '-') ++begin;  // from_chars takes no plus sign
  double value = 0;
  auto [stop, error] = std::from_chars(begin, end, value);
  // Trailing text such as "12x" stops the parse early, and from_chars accepts "inf" and "nan", so
  // both need their own test.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool TakeTypedSpinValue(SpinPair& pair) {
  if (!pair.value) return true;
  char shown[SpinTextMax + 1];
  FormatSpinValue(*pair.value, shown);
  std::string typed = GetWindowText(GetDlgItem(pair.dialog, pair.editId));
  // Unchanged text must not be read back: 7.123 shows as 7.12 and would lose its third decimal.
  if (typed == shown) return true;
  // To two decimals, as shown, before the limits: 86.999 would show as the limit 87.00.
  std::optional<double> number = ParseSpinText(typed);
  if (number) number = std::round(*number * 100) / 100;
  bool taken = number && *number > pair.minimum && *number < pair.maximum;
  if (taken)
    *pair.value = *number;
  else
    MessageBeep(0);
  ShowSpinValue(pair);
  return taken;
}

bool PressSpinPair(SpinPair& pair, LPARAM position) {
  if (!pair.dialog) return false;  // inactive: no image
  HWND under = ChildWindowFromPoint(pair.dialog, {GET_X_LPARAM(position), GET_Y_LPARAM(position)});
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
    // The first tick swaps the long delay for the short one, so a held button steps at about 0,
    // 350, 400 and 450 ms.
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
  SpinArrows.image = HBITMAP();
  // Clearing the flag lets a later InitSpinPair load the image again.
  SpinArrows.held = 0;
}
