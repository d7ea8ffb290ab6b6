/*
 * Turns a SolarState into one line of text and sends it to the status bar. ComposeStatusLine
 * starts with the date and time, then offers the zone and the sun's times or polar state to
 * AppendIfFits in turn. Each piece is measured against the line built so far and left out whole if
 * too wide, so a narrower later piece can still follow a dropped one.
 */
#include "status_bar/status_line.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "ephemeris/display_clock.h"
#include "platform/draw/gdi.h"
#include "platform/window/user.h"
#include "state/private_messages.h"
#include "state/shell_state.h"

using namespace plat;

namespace {

// The helpers get bare pointers and assume this size, so a buffer passed to them must be this
// long.
constexpr int LineSize = 128;
const char* const WeekdayNames = "SunMonTueWedThuFriSat";
const char* const MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";

// "hh:mm" of an event's local clock hours, to the nearest minute (24:00 can occur); "--:--"
// on a day without that event.
void AppendEventTime(char* piece, const char* label, double hours) {
  const std::size_t used = std::strlen(piece);
  if (!HasEvent(hours)) {
    std::snprintf(piece + used, LineSize - used, "  %s: --:--", label);
    return;
  }
  // Rounding comes before the split, so 5.995 hours becomes 360 minutes and shows 06:00, not
  // 05:60.
  const int minutes = int(hours * 60 + 0.5);
  std::snprintf(piece + used, LineSize - used, "  %s: %02d:%02d", label, minutes / 60, minutes % 60);
}

void AppendIfFits(char* line, const char* piece) {
  if (FitsStatusBar(Shell.StatusBar, line, piece)) std::strncat(line, piece, LineSize - 1 - std::strlen(line));
}

}  // namespace

bool FitsStatusBar(HWND bar, const char* line, const char* piece) {
  const HDC dc = GetDC(bar);
  if (!dc) return false;
  RECT client;
  GetClientRect(bar, &client);
  SIZE lineSize, pieceSize;
  GetTextExtentPoint(dc, line, int(std::strlen(line)), &lineSize);
  GetTextExtentPoint(dc, piece, int(std::strlen(piece)), &pieceSize);
  ReleaseDC(bar, dc);
  return lineSize.cx + pieceSize.cx < client.right - client.left;
}

void ComposeStatusLine(const SolarState& state) {
  const CalendarFields c = ClockToCalendar(state.displayClock);
  // The fixed layout "Www Mmm dd hh:mm:ss yyyy\n"; the seconds and the line feed are left out.
  char stamp[LineSize];
  std::snprintf(stamp, sizeof stamp, "%.3s %.3s %02d %02d:%02d:%02d %4d\n", WeekdayNames + 3 * c.weekday,
                MonthNames + 3 * c.month, c.day, c.hour, c.minute, c.second, c.year);
  char line[LineSize];
  // From "Sun Jan 05 12:34:56 2025" this keeps characters 0 to 15 and the five from 19, giving
  // "Sun Jan 05 12:34 2025".
  std::snprintf(line, sizeof line, "%.16s%.5s", stamp, stamp + 19);

  char piece[LineSize];
  // Tenths as always; the zones of quarter hours (Kathmandu's +5.75) in full.
  const bool tenths = std::fabs(state.zoneHours * 10 - std::round(state.zoneHours * 10)) < 1e-9;
  std::snprintf(piece, sizeof piece, tenths ? "  TZ: %+3.1lf" : "  TZ: %+3.2lf", state.zoneHours);
  AppendIfFits(line, piece);

  // AppendEventTime writes after the existing text, so the zone must be cleared first or it would
  // appear twice.
  piece[0] = '\0';
  if (IsPolarNight(state)) {
    std::strcpy(piece, "  Polar Night");
  } else if (IsPolarDay(state)) {
    std::strcpy(piece, "  Polar Day");
  } else {
    AppendEventTime(piece, "Sunrise", state.sunriseHours);
    AppendEventTime(piece, "Sunset", state.sunsetHours);
  }
  AppendIfFits(line, piece);

  SendMessage(Shell.StatusBar, StatusTextMessage, reinterpret_cast<WPARAM>(line), 0);
}
