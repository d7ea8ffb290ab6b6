# Shared by scripts/run and scripts/test: installs what is missing, then builds.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

LUMIVANE_PACKAGES=(
  g++ cmake ninja-build pkg-config clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev libnova-dev
  libfreetype-dev libfontconfig1-dev libpng-dev fonts-dejavu-core
  libsdl2-dev xvfb xauth xdotool imagemagick faketime openbox wmctrl x11-utils stress-ng
  desktop-file-utils appstream man-db
)

# install_missing [EXTRA_PACKAGE...]
install_missing() {
  local missing=()
  for p in "${LUMIVANE_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET: configure (once) and build one preset.
build() {
  local preset=$1
  [ -f "build/$preset/CMakeCache.txt" ] || cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -- -j"$(nproc)"
}
