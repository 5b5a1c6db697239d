#!/usr/bin/env bash
# A PulseAudio server of the sound recording tests' own, with their null sink:
#   sound_server.sh start FOLDER   starts it, its socket FOLDER/pulse/native
#   sound_server.sh stop FOLDER    stops it
# A stream into another sink of a shared server shifts what these tests record
# by tens of milliseconds, so the end-to-end games, which play into the test
# session's server, and these tests keep apart.
set -euo pipefail
mode=$1
folder=$2
export XDG_RUNTIME_DIR=$folder
export PULSE_SERVER=unix:$folder/pulse/native
case "$mode" in
  start)
    mkdir -p "$folder"
    chmod 700 "$folder"
    pulseaudio --kill >/dev/null 2>&1 || true
    pulseaudio -D --exit-idle-time=-1 --system=false -n \
      --load="module-null-sink sink_name=quillbay_sound_tests" --load=module-native-protocol-unix \
      >/dev/null 2>&1
    for _ in $(seq 100); do pactl info >/dev/null 2>&1 && exit 0; sleep 0.1; done
    echo "the sound tests' PulseAudio server did not start" >&2
    exit 1
    ;;
  stop)
    pulseaudio --kill >/dev/null 2>&1 || true
    ;;
esac
