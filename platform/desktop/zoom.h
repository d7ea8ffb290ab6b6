// The zoom: how many real pixels of the screen one logical pixel of the platform spans, each
// way. Every conversion between the two goes through here, so both ways round alike.
#pragma once

#include <optional>

namespace plat::desktop {

class Zoom {
 public:
  // Four times a 480 x 280 window already fills a 1920 x 1200 screen.
  static constexpr int Largest = 4;

  // A factor from 1 to Largest, else nothing.
  static constexpr std::optional<Zoom> Of(int factor) {
    if (factor < 1 || factor > Largest) return std::nullopt;
    return Zoom(factor);
  }
  // The factor nearest to `factor` that is allowed.
  static constexpr Zoom Nearest(int factor) { return Zoom(factor < 1 ? 1 : factor > Largest ? Largest : factor); }

  constexpr Zoom() = default;
  constexpr int Factor() const { return factor_; }
  constexpr int Real(int logical) const { return logical * factor_; }
  // Rounds towards minus infinity, so that each logical pixel spans the same real ones on
  // both sides of the screen's origin (a window left of the screen keeps its place).
  constexpr int Logical(int real) const {
    int quotient = real / factor_;
    return quotient * factor_ > real ? quotient - 1 : quotient;
  }
  friend constexpr bool operator==(Zoom, Zoom) = default;

 private:
  constexpr explicit Zoom(int factor) : factor_(factor) {}
  int factor_ = 1;
};

}  // namespace plat::desktop
