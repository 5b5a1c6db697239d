#!/usr/bin/env bash
# Runs a command with a display, a window manager and a sound server,
# starting each one that is not already there, and stops what it started.
set -euo pipefail
started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  # Xvfb picks the first free display number and locks it as it takes it, so
  # two sessions started together (two test runs on one machine) never share one.
  told=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$told" >/dev/null 2>&1 &
  started+=($!)
  for _ in $(seq 100); do [ -s "$told" ] && break; sleep 0.1; done
  display=$(head -n 1 "$told")
  rm -f "$told"
  [ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$display"
  openbox >/dev/null 2>&1 &
  started+=($!)
  # A window shown before the window manager runs is never given the focus.
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
fi

# The tests read the game's English words; the game would otherwise speak the
# desktop's language. A test of another language sets LANGUAGE itself.
export LANGUAGE=en

if ! pactl info >/dev/null 2>&1; then
  export XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  pulseaudio -D --exit-idle-time=-1 --system=false -n \
    --load="module-null-sink sink_name=nullsink" --load=module-native-protocol-unix \
    >/dev/null 2>&1 || true
  for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl set-default-sink nullsink >/dev/null 2>&1 || true
  trap 'cleanup; pulseaudio --kill >/dev/null 2>&1 || true' EXIT
fi

"$@"
