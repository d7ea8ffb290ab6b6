/*
 * Writes one line for each window message delivered or posted while tracing is on. A
 * TracedDelivery spans one delivery: it notes the receiver and raises the shared Depth when
 * constructed, then lowers Depth and prints with the stored result when destroyed. TracePosted
 * prints at once, having no result to wait for. Print writes to MessageTrace without testing it,
 * so callers must first check that it is not null.
 */
#include "platform/window/message_trace.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/window/message_names.h"
#include "platform/window/messages.h"
#include "platform/window/window_record.h"

namespace plat::detail {
namespace {

// LUMIVANE_TRACE is a comma-separated list of what to trace.
bool TraceAsked(const char* value) {
  if (!value) return false;
  std::string_view rest(value);
  for (;;) {
    std::size_t comma = rest.find(',');
    // Entries must match whole and without spaces: "other,messages" turns tracing on, "messages2"
    // does not.
    if (rest.substr(0, comma) == "messages") return true;
    if (comma == std::string_view::npos) return false;
    rest.remove_prefix(comma + 1);
  }
}

// Number of traced deliveries now running.
int Depth = 0;

const char* RouteName(MessageRoute route) {
  switch (route) {
    case MessageRoute::Sent: return "sent";
    case MessageRoute::Posted: return "posted";
    case MessageRoute::Dispatched: return "dispatched";
  }
  return "?";
}

std::string Hex(std::uintmax_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%jx", value);
  return text;
}

// Handle, class and text; the text printable and short, as it may be anything the program set.
std::string Receiver(HWND window) {
  std::string out = Hex(window.value);
  const Window* w = Find(window);
  if (!w) return out + (window ? " (no window)" : "");
  out += ' ';
  out += w->windowClass ? w->windowClass->name : "?";
  out += " \"";
  std::size_t shown = 0;
  for (char c : w->text) {
    // A text of 41 characters shows its first 40 and then the dots.
    if (++shown > 40) {
      out += "...";
      break;
    }
    // A line break in the text would split the trace line, and a quote would end the field early.
    out += (c >= ' ' && c != '"' && c != 0x7F) ? c : '?';
  }
  return out + '"';
}

std::string Name(UINT message) {
  if (const char* name = MessageName(message)) return name;
  // 0x0401 becomes "WM_USER+1"; from 0x8000 up the plain number is shown.
  if (message > WM_USER && message < 0x8000) return "WM_USER+" + std::to_string(message - WM_USER);
  return Hex(message);
}

void Print(int depth, MessageRoute route, const std::string& receiver, UINT message, WPARAM wParam, LPARAM lParam,
           const std::string& result) {
  std::fprintf(MessageTrace, "message %d %s %s %s %s %s%s\n", depth, RouteName(route), receiver.c_str(),
               Name(message).c_str(), Hex(wParam).c_str(), Hex(static_cast<std::uintptr_t>(lParam)).c_str(),
               result.c_str());
}

}  // namespace

std::FILE* MessageTrace = TraceAsked(std::getenv("LUMIVANE_TRACE")) ? stderr : nullptr;

// The receiver is described before delivery, since the message may destroy the window or change
// its text.
TracedDelivery::TracedDelivery(MessageRoute route, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    : route_(route), message_(message), wParam_(wParam), lParam_(lParam), depth_(++Depth),
      receiver_(Receiver(window)) {}

TracedDelivery::~TracedDelivery() {
  --Depth;
  Print(depth_, route_, receiver_, message_, wParam_, lParam_, " -> " + std::to_string(result_));
}

void TracePosted(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // One deeper than the running delivery, the level a message sent from the same place would have.
  Print(Depth + 1, MessageRoute::Posted, Receiver(window), message, wParam, lParam, "");
}

}  // namespace plat::detail
