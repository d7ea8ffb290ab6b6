// LUMIVANE_TRACE=messages prints every message sent, posted and dispatched to standard error,
// one line each: nesting depth, kind, window (class and text), name, parameters and result.
// Off, it costs one test of a flag read once at start.
#pragma once

#include <cstdio>
#include <string>

#include "platform/types.h"

namespace plat::detail {

// Where the lines go: standard error when LUMIVANE_TRACE names "messages", else nowhere (null).
extern std::FILE* MessageTrace;

enum class MessageRoute { Sent, Posted, Dispatched };

// Wraps one delivery: the line is printed when the receiver returns, so it carries the result;
// messages the receiver sends meanwhile come first, one level deeper.
class TracedDelivery {
 public:
  TracedDelivery(MessageRoute route, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  ~TracedDelivery();
  TracedDelivery(const TracedDelivery&) = delete;
  TracedDelivery& operator=(const TracedDelivery&) = delete;
  LRESULT Result(LRESULT result) { return result_ = result; }

 private:
  MessageRoute route_;
  UINT message_;
  WPARAM wParam_;
  LPARAM lParam_;
  LRESULT result_ = 0;
  int depth_;
  std::string receiver_;
};

void TracePosted(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace plat::detail
