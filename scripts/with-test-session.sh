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
  # Each number is tried by starting Xvfb on it: Xvfb locks the number as it
  # takes it and gives up at once when another server holds it, so two sessions
  # started together (two test runs on one machine) never share a display, as
  # they could when a free number was looked for first. It writes the number to
  # descriptor 3 once it takes connections. Numbers from 90 on stay clear of
  # the displays people start by hand.
  unset DISPLAY
  for n in $(seq 90 189); do
    told=$(mktemp)
    Xvfb ":$n" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$told" >/dev/null 2>&1 &
    xvfb=$!
    # On a busy machine a server takes seconds to come up; this waits for it.
    while kill -0 "$xvfb" 2>/dev/null && [ ! -s "$told" ]; do sleep 0.05; done
    if [ -s "$told" ]; then
      rm -f "$told"
      started+=("$xvfb")
      export DISPLAY=":$n"
      break
    fi
    rm -f "$told"
  done
  [ -n "${DISPLAY:-}" ] || { echo "no free display for Xvfb" >&2; exit 1; }
  openbox >/dev/null 2>&1 &
  started+=($!)
  # A window shown before the window manager runs is never given the focus.
  # (Before, "no such atom on any window" passed for the manager's mark.)
  managed=false
  for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && { managed=true; break; }
    sleep 0.1
  done
  $managed || { echo "openbox did not start" >&2; exit 1; }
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
  for _ in $(seq 300); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl set-default-sink nullsink >/dev/null 2>&1 || true
  trap 'cleanup; pulseaudio --kill >/dev/null 2>&1 || true' EXIT
fi

"$@"
