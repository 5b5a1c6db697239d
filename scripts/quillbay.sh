#!/usr/bin/env bash
# Sets up a Debian 12 machine for Quillbay, builds it, then plays or tests it.
#   bash scripts/quillbay.sh play   install what is missing, build, start the game
#   bash scripts/quillbay.sh test   install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-play}

build_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6-dev qt6-webengine-dev libgl-dev
  libsdl2-dev
)
test_packages=(
  libgtest-dev libbenchmark-dev python3
  xvfb xauth openbox xdotool x11-utils imagemagick
  pulseaudio pulseaudio-utils sox
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

build() {
  # CI sets QUILLBAY_WARNINGS_AS_ERRORS=ON so that a warning fails its build.
  cmake --preset default -DQUILLBAY_WARNINGS_AS_ERRORS="${QUILLBAY_WARNINGS_AS_ERRORS:-OFF}"
  cmake --build --preset default
}

case "$mode" in
  play)
    install_missing "${build_packages[@]}" libgtest-dev libbenchmark-dev
    build
    exec build/bin/quillbay
    ;;
  test)
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    build
    exec bash scripts/with-test-session.sh ctest --preset default -j "$(nproc)"
    ;;
  *)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
