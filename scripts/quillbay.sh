#!/usr/bin/env bash
# Sets up a Debian 12 machine for Quillbay, builds it, then plays, tests or measures it.
#   bash scripts/quillbay.sh play   install what is missing, build, start the game
#   bash scripts/quillbay.sh test   install what is missing, build, run every test (no benchmark)
#   bash scripts/quillbay.sh bench  install what is missing, build, run the benchmarks and
#                                   print their figures
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-play}

# What the game needs to build and run (debian/control's Build-Depends among
# them), the Liberation fonts its words are drawn in included.
build_packages=(
  cmake ninja-build g++ pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-declarative-dev libgl-dev
  libsdl2-dev libpulse-dev libxcb1-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-liberation
)
# What the tests need besides: the test library, the virtual display and sound
# server, the screen reader and the synthesiser that times its words, the
# desktop's validators and opener, and the tools that build the Debian
# packages and judge them.
test_packages=(
  libgtest-dev python3 libxcb-ewmh-dev libxcb-icccm4-dev
  xvfb xauth openbox xfwm4 xfconf dbus-daemon xdotool x11-utils imagemagick
  pulseaudio pulseaudio-utils sox pipewire wireplumber pipewire-pulse libpipewire-0.3-dev
  at-spi2-core python3-pyatspi libatspi2.0-dev orca espeak-ng
  desktop-file-utils appstream xdg-utils dpkg-dev debhelper devscripts file lintian
  clang-14 libclang-rt-14-dev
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

# The configure preset to build: `play` builds the game alone in build-play,
# `default` the game and its tests in build.
build() {
  # CI sets QUILLBAY_WARNINGS_AS_ERRORS=ON so that a warning fails its build.
  cmake --preset "$1" -DQUILLBAY_WARNINGS_AS_ERRORS="${QUILLBAY_WARNINGS_AS_ERRORS:-OFF}"
  cmake --build --preset "$1"
}

case "$mode" in
  play)
    install_missing "${build_packages[@]}"
    build play
    exec build-play/bin/quillbay
    ;;
  test)
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    build default
    # The default test preset leaves the benchmarks out (-LE bench). Each test
    # runs once, those that need a display or a sound server each in a session
    # of its own, so all of them run side by side.
    exec ctest --preset default -j "$(nproc)"
    ;;
  bench)
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    build default
    # One at a time, so that no benchmark measures another's load.
    exec bash scripts/with-test-session.sh ctest --preset bench
    ;;
  *)
    echo "usage: $0 play|test|bench" >&2
    exit 2
    ;;
esac
