# Shared by the scripts: installs what is missing, then builds.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# What building and running the program needs.
LUMIVANE_RUN_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libfreetype-dev libfontconfig1-dev libpng-dev libgif-dev liberfa-dev fonts-dejavu-core
  libsdl2-dev libxrender-dev librsvg2-bin
)

# What the tests, benchmarks and fuzz targets need besides: one package a line.
LUMIVANE_TEST_PACKAGES=(
  clang
  libclang-rt-14-dev
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  libnova-dev
  xvfb
  xauth
  xdotool
  imagemagick
  libfaketime
  openbox
  fluxbox
  i3-wm
  weston
  xwayland
  wmctrl
  x11-utils
  stress-ng
  desktop-file-utils
  appstream
  man-db
)

# install_packages PACKAGE...: installs those not installed yet.
install_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# install_missing [EXTRA_PACKAGE...]: everything the whole suite needs.
install_missing() { install_packages "${LUMIVANE_RUN_PACKAGES[@]}" "${LUMIVANE_TEST_PACKAGES[@]}" "$@"; }

# install_missing_to_run [EXTRA_PACKAGE...]: only what building and running the program needs.
install_missing_to_run() { install_packages "${LUMIVANE_RUN_PACKAGES[@]}" "$@"; }

# build PRESET [TARGET...]: configure (once) and build one preset, or only the targets named.
build() {
  local preset=$1
  shift
  local targets=()
  [ $# -eq 0 ] || targets=(--target "$@")
  [ -f "build/$preset/CMakeCache.txt" ] || cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" "${targets[@]}" -- -j"$(nproc)"
}
