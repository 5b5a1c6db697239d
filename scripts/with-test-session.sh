#!/usr/bin/env bash
# Runs a command in a desktop session of its own: an X display, a window
# manager, a D-Bus session bus, a private XDG_RUNTIME_DIR and a sound server
# with a null sink named `nullsink` as its default, PULSE_SERVER pointing at it.
# Whatever runs beside it (another test, a player's own desktop) is never
# touched: every server is started here and stopped here by its pid.
#
#   with-test-session.sh [options] [--] command [args...]
#   with-test-session.sh [options] --hold
#
#   --accessibility        also an accessibility bus (AT-SPI) on the session bus
#   --window-manager NAME  openbox (the default) or none
#   --no-sound             no sound server
#   --logs DIR             the servers' own output goes to DIR (else a folder
#                          that is removed afterwards unless the command fails)
#   --hold                 starts the session, prints its environment as
#                          NAME=value lines and a line "ready", and keeps it
#                          until its standard input closes
#
# QUILLBAY_TEST_SOUND_SERVER=pipewire gives PipeWire (pipewire, wireplumber,
# pipewire-pulse) in place of PulseAudio.
set -euo pipefail

accessibility=false
window_manager=openbox
sound=${QUILLBAY_TEST_SOUND_SERVER:-pulseaudio}
logs=
hold=false
while [ $# -gt 0 ]; do
  case "$1" in
    --accessibility) accessibility=true ;;
    --window-manager) window_manager=$2; shift ;;
    --no-sound) sound=none ;;
    --logs) logs=$2; shift ;;
    --hold) hold=true ;;
    --) shift; break ;;
    -*) echo "with-test-session.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
  shift
done
case "$sound" in
  pulseaudio | pipewire | none) ;;
  *) echo "with-test-session.sh: QUILLBAY_TEST_SOUND_SERVER is pulseaudio or pipewire, not $sound" >&2
     exit 2 ;;
esac
$hold || [ $# -gt 0 ] || { echo "usage: with-test-session.sh [options] command..." >&2; exit 2; }

# Short, for the sockets' names.
session=$(mktemp -d /tmp/qb-session.XXXXXX)
chmod 700 "$session"
keep_logs=false
if [ -n "$logs" ]; then
  mkdir -p "$logs"
  keep_logs=true
else
  logs=$session/logs
  mkdir -p "$logs"
fi

started=()
# Every process that descends from one of ours, deepest first: services the
# buses started on demand go with the bus.
descendants() {
  local child
  for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
    descendants "$child"
    echo "$child"
  done
}
stop_all() {
  local i pid
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    pid=${started[i]}
    for child in $(descendants "$pid"); do kill "$child" 2>/dev/null || true; done
    kill "$pid" 2>/dev/null || true
    # A server that does not end on TERM within ten seconds is made to.
    for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  started=()
  if $keep_logs && [ "$logs" = "$session/logs" ]; then
    find "$session" -mindepth 1 -maxdepth 1 ! -name logs -exec rm -rf {} +
  else
    rm -rf "$session"
  fi
}
trap stop_all EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

fail() {
  echo "test session: $1 (its output in $logs)" >&2
  keep_logs=true
  local f pid
  for pid in "${started[@]}"; do
    ps -o pid=,args= -p "$pid" >&2 || echo "$pid had already ended" >&2
  done
  for f in "$logs"/*; do
    [ -s "$f" ] || continue
    echo "--- $f" >&2
    tail -n 20 "$f" >&2
  done
  exit 1
}

# Waits for a state while process `pid` runs, giving up after a minute on a
# busy machine; tells whether it came.
ready_within_a_minute() {
  local pid=$1
  shift
  for _ in $(seq 1200); do
    "$@" >/dev/null 2>&1 && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}
# The same, failing the session when the state does not come.
wait_until() {
  local what=$1 pid=$2
  shift 2
  ready_within_a_minute "$pid" "$@" && return 0
  kill -0 "$pid" 2>/dev/null || fail "$what ended before it was ready"
  fail "$what was not ready within a minute"
}

# Nothing of the outer desktop may redirect what this session starts.
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS \
  PULSE_SERVER PULSE_RUNTIME_PATH PULSE_STATE_PATH PULSE_COOKIE PULSE_SINK PULSE_SOURCE \
  PIPEWIRE_RUNTIME_DIR PIPEWIRE_REMOTE SESSION_MANAGER
export XDG_RUNTIME_DIR=$session/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The servers keep their settings and state here, not in the user's home.
servers_home=$session/home
mkdir -p "$servers_home"

# The session bus first: the window manager and every client find it.
bus_address=$session/bus-address
dbus-daemon --session --nofork --print-address=3 3>"$bus_address" >"$logs/dbus.log" 2>&1 &
started+=($!)
wait_until "the session bus" "$!" test -s "$bus_address"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$bus_address")
export DBUS_SESSION_BUS_ADDRESS

# Ends one of the started processes before the session does.
stop_started() {
  local pid=$1 i
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  for i in "${!started[@]}"; do
    [ "${started[i]}" = "$pid" ] && unset 'started[i]'
  done
  started=("${started[@]}")
}

# Xvfb picks a free display itself and writes its number once it takes
# connections, so two sessions started together never share one. A display
# that stops answering, or whose window manager cannot open it (another
# server's end on that number can still remove its socket on a busy machine),
# is given up for a new one, twice at the most. -noreset: a client left over
# from an earlier session on the same number, connecting and going, would
# otherwise reset the server under the window manager starting.
told=$session/display
answers() { xdpyinfo >/dev/null 2>&1; }
managed() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
case "$window_manager" in
  openbox | none) ;;
  *) echo "with-test-session.sh: no window manager $window_manager" >&2; exit 2 ;;
esac
for attempt in 1 2 3; do
  rm -f "$told"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$told" >>"$logs/xvfb.log" 2>&1 &
  xvfb=$!
  started+=("$xvfb")
  wait_until "Xvfb" "$xvfb" test -s "$told"
  export DISPLAY=":$(head -n 1 "$told")"
  echo "display $DISPLAY" >>"$logs/xvfb.log"
  if ready_within_a_minute "$xvfb" answers; then
    if [ "$window_manager" = none ]; then
      break
    fi
    openbox --sm-disable >>"$logs/openbox.log" 2>&1 &
    wm=$!
    started+=("$wm")
    # A window shown before the window manager runs is never given the focus.
    if ready_within_a_minute "$wm" managed; then
      break
    fi
    echo "openbox could not manage $DISPLAY; trying another display" >>"$logs/openbox.log"
    stop_started "$wm"
  else
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb ended before it was ready"
    echo "display $DISPLAY does not answer; trying another" >>"$logs/xvfb.log"
  fi
  stop_started "$xvfb"
  [ "$attempt" -lt 3 ] || fail "no display of Xvfb's could be used"
done

if $accessibility; then
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$logs/at-spi.log" 2>&1 &
  started+=($!)
  accessibility_bus() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
      grep -q unix
  }
  wait_until "the accessibility bus" "$!" accessibility_bus
fi

# env execs the server, so the pid started is the server's own.
with_server_home=(env HOME="$servers_home" XDG_CONFIG_HOME="$servers_home/config"
  XDG_STATE_HOME="$servers_home/state" XDG_DATA_HOME="$servers_home/data")
export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native
null_sink_default() { [ "$(pactl get-default-sink)" = nullsink ]; }
case "$sound" in
  pulseaudio)
    # In the foreground, so that its pid is the one stopped; anonymous clients,
    # as the socket lies in this session's own folder.
    "${with_server_home[@]}" pulseaudio --daemonize=no --exit-idle-time=-1 --system=false -n \
      --use-pid-file=no --log-target=stderr \
      --load="module-null-sink sink_name=nullsink" \
      --load="module-native-protocol-unix auth-anonymous=1" >"$logs/pulseaudio.log" 2>&1 &
    started+=($!)
    wait_until "PulseAudio" "$!" pactl info
    pactl set-default-sink nullsink
    wait_until "PulseAudio's null sink" "$!" null_sink_default
    ;;
  pipewire)
    "${with_server_home[@]}" pipewire >"$logs/pipewire.log" 2>&1 &
    started+=($!)
    wait_until "PipeWire" "$!" test -S "$XDG_RUNTIME_DIR/pipewire-0"
    "${with_server_home[@]}" wireplumber >"$logs/wireplumber.log" 2>&1 &
    started+=($!)
    "${with_server_home[@]}" pipewire-pulse >"$logs/pipewire-pulse.log" 2>&1 &
    started+=($!)
    wait_until "pipewire-pulse" "$!" pactl info
    pactl load-module module-null-sink sink_name=nullsink >/dev/null
    # WirePlumber keeps the default sink: until it has started, setting one is
    # "Not supported".
    null_sink_made_default() { pactl set-default-sink nullsink && null_sink_default; }
    wait_until "PipeWire's null sink" "$!" null_sink_made_default
    ;;
  none) unset PULSE_SERVER ;;
esac

# The tests read the game's English words; the game would otherwise speak the
# desktop's language. A test of another language sets LANGUAGE itself.
export LANGUAGE=en
QUILLBAY_TEST_SESSION=$(readlink -f "$0")
export QUILLBAY_TEST_SESSION

if $hold; then
  for name in DISPLAY DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR PULSE_SERVER LANGUAGE; do
    [ -z "${!name:-}" ] || echo "$name=${!name}"
  done
  echo ready
  cat >/dev/null
  exit 0
fi

status=0
"$@" || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
  keep_logs=true
  echo "test session: the servers' output is in $logs" >&2
fi
exit "$status"
