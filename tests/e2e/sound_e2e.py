"""The real program's sounds at their events, heard from outside through the sound
server: the null sink's monitor is recorded while the splash plays its sound, a
key hands over to the main window and its opening sound, a new game reveals its
card to 75 ms ticks, and Exit plays the farewell until the program ends.

Each sound is found in the recording by its loudness envelope, matched against
the sound the program has compiled in (written out by the catalogue tool)."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import wave
from array import array

from game_session import Game, wait_for

SINK = "nullsink"
STEP = 0.005          # envelope resolution, seconds
HEARD = 0.02          # a window louder than this fraction of full scale is sound
# How closely a moment on our clock is placed in the recording (from the file's
# growth): a sound the game starts on a key can come out this much before it.
PLACED = 0.02


def pactl(*args):
    return subprocess.run(["pactl", *args], capture_output=True, text=True).stdout


def on_pipewire():
    """Whether the server is PipeWire's pulse server, as it names itself."""
    return "PipeWire" in pactl("info")


def sink_latency_seconds():
    """The null sink's current latency as `pactl list sinks` reports it."""
    sinks = pactl("list", "sinks")
    at = sinks.find(f"Name: {SINK}")
    if at < 0:
        return None
    latency = sinks.find("Latency: ", at)
    return int(sinks[latency + 9:].split()[0]) / 1e6 if latency >= 0 else None


class Recording:
    """parec on the null sink's monitor. A silent stream asking for a low latency
    plays beside it throughout: an idle null sink renders up to two seconds ahead
    and holds a new stream back until then, and with no stream at all the monitor
    records nothing, so that gaps would collapse."""

    def __init__(self, path):
        self.path = path
        self.loaded = None
        if os.path.exists(path):
            os.remove(path)  # a former run's recording
        if SINK not in pactl("list", "short", "sinks"):
            self.loaded = pactl("load-module", "module-null-sink",
                                f"sink_name={SINK}").strip() or None
            assert self.loaded, "no null sink, and loading one failed"
        # PipeWire renders no further ahead than a step, and runs its whole graph
        # in the steps of the lowest latency any stream asks: there the recording
        # asks for 20 ms, longer than the game's stream, so that the game's stream
        # alone sets the steps it is heard in.
        self.pipewire = on_pipewire()
        latency = "--latency-msec=" + ("20" if self.pipewire else "10")
        self.silence = subprocess.Popen(["pacat", "--playback", "-d", SINK, latency, "/dev/zero"])
        if not self.pipewire:
            wait_for(lambda: (sink_latency_seconds() or 1) < 0.05, timeout=5, step=0.1,
                     what="the null sink's latency to come down")
        self.recorder = subprocess.Popen(["parec", "-d", SINK + ".monitor", latency,
                                          "--format=s16le", "--rate=44100", "--channels=2",
                                          "--file-format=wav", path])
        # The first sample written is the moment the recording's clock starts:
        # the time the file first grows, less what it already holds.
        size = wait_for(lambda: os.path.exists(path) and os.path.getsize(path) > 4096 and
                        os.path.getsize(path), step=0.002, what="parec to record")
        self.start = time.monotonic() - (size - 44) / (44100 * 4)
        # PipeWire's pulse server hands the recording out in uneven bursts, so
        # the first one places the clock tens of milliseconds off: there every
        # growth of the file is watched, and the median placement taken.
        self.placements = []
        self.watching = self.pipewire
        if self.watching:
            self.watcher = threading.Thread(target=self.watch)
            self.watcher.start()

    def watch(self):
        last = 0
        while self.watching:
            size = os.path.getsize(self.path)
            if size != last:
                self.placements.append(time.monotonic() - (size - 44) / (44100 * 4))
                last = size
            time.sleep(0.002)

    def correction(self):
        """How far the clock placed at the start strays from the best placement:
        to be taken from every reading of `at` once the recording has ended."""
        if not self.placements:
            return 0.0
        return sorted(self.placements)[len(self.placements) // 2] - self.start

    def at(self, moment):
        """A monotonic clock reading as seconds into the recording."""
        return moment - self.start

    def stop(self):
        if self.watching:
            self.watching = False
            self.watcher.join()
        if self.recorder.poll() is None:
            self.recorder.send_signal(signal.SIGINT)  # parec writes its file on SIGINT
            self.recorder.wait(timeout=10)
        if self.silence.poll() is None:
            self.silence.terminate()
            self.silence.wait(timeout=10)
        if self.loaded:
            pactl("unload-module", self.loaded)
            self.loaded = None


def envelope(path):
    """The loudest sample of every STEP seconds, as a fraction of full scale."""
    with wave.open(path) as w:
        channels, width, rate = w.getnchannels(), w.getsampwidth(), w.getframerate()
        raw = w.readframes(w.getnframes())
    if width == 1:
        samples, full = [b - 128 for b in raw], 128
    else:
        assert width == 2, width
        samples, full = array("h", raw), 32768
    window = round(rate * STEP) * channels
    return [max(map(abs, samples[i:i + window])) / full
            for i in range(0, len(samples) - window + 1, window)]


def stretches(levels, first, last, bridge, threshold=HEARD):
    """The sounding stretches between two times, in seconds, as (start, end)
    pairs; silences shorter than `bridge` seconds do not split a stretch."""
    found = []
    for i in range(max(0, round(first / STEP)), min(len(levels), round(last / STEP))):
        if levels[i] > threshold:
            t = i * STEP
            if found and t - found[-1][1] <= bridge:
                found[-1] = (found[-1][0], t + STEP)
            else:
                found.append((t, t + STEP))
    return found


def likeness(levels, start, sound, span, offset=0.0):
    """Correlation of the recording's envelope from `start` with a sound's own
    envelope from `offset`, over `span` seconds: near 1 for that sound, low for
    another or for a mixture, and 0 where the loudness is not the sound's own
    (a soft tail can have the shape of a whole sound)."""
    a = levels[max(0, round(start / STEP)):round((start + span) / STEP)]
    b = sound[round(offset / STEP):round((offset + span) / STEP)]
    n = min(len(a), len(b))
    a, b = a[:n], b[:n]
    if n == 0:
        return 0.0
    mean_a, mean_b = sum(a) / n, sum(b) / n
    if not 0.5 <= mean_a / max(mean_b, 1e-9) <= 2:
        return 0.0
    cov = sum((x - mean_a) * (y - mean_b) for x, y in zip(a, b))
    var_a = sum((x - mean_a) ** 2 for x in a)
    var_b = sum((y - mean_b) ** 2 for y in b)
    return cov / (var_a * var_b) ** 0.5 if var_a > 0 and var_b > 0 else 0.0


def difference(levels, start, sound, span):
    """How far the recording's envelope from `start` is from a sound's own, window
    by window, as a fraction of the sound's: small only for that sound at its
    own loudness, even where it begins on the end of another."""
    a = levels[round(start / STEP):round((start + span) / STEP)]
    b = sound[:len(a)]
    return sum(abs(x - y) for x, y in zip(a, b)) / max(sum(b[:len(a)]), 1e-9)


def find(levels, sound, first, last, span):
    """Where between two times a sound starts, by the best match of its envelope."""
    best = max(range(round(first / STEP), round(last / STEP)),
               key=lambda i: likeness(levels, i * STEP, sound, span))
    return best * STEP, likeness(levels, best * STEP, sound, span)


def onset(levels, first, last):
    """The first sound between two times."""
    found = stretches(levels, first, last, 0)
    assert found, f"no sound at all between {first:.2f} s and {last:.2f} s"
    return found[0][0]


def heard_length(sound):
    """How long a catalogue sound is audible, start to last sounding window."""
    return stretches(sound, 0, len(sound) * STEP, 0)[-1][1]


def check_is(levels, sounds, start, number, span, offset=0.0, slack=0.25):
    """The recording from about `start` is sound `number` and no other. The sound
    is looked for within `slack` seconds of `start`: an onset found from the
    loudness, on a busy machine, can stand a few windows off the sound's own
    start, and a percussive envelope matched a few milliseconds off does not
    correlate."""
    first, last = round((start - slack) / STEP), round((start + slack) / STEP)
    at = max(range(max(0, first), last + 1),
             key=lambda i: likeness(levels, i * STEP, sounds[number], span, offset)) * STEP
    scores = {n: likeness(levels, at, s, span, offset) for n, s in sounds.items()
              if len(s) * STEP >= offset + span}
    assert scores[number] > 0.8 and max(scores, key=scores.get) == number, \
        (number, start, at, scores)


def wait_out(recording, mark, seconds):
    time.sleep(max(0.0, mark + seconds - recording.at(time.monotonic())))


def cut_splash_short(game, recording, marks):
    """The splash continued while its sound still plays, then the program killed."""
    game.start()
    splash = wait_for(lambda: game.windows(), step=0.01, what="the splash")[0]
    marks["splash"] = recording.at(time.monotonic())
    wait_for(lambda: game.active() == splash, what="the splash to be active")
    wait_out(recording, marks["splash"], 2.5)
    marks["key"] = recording.at(time.monotonic())
    game.key("space")
    wait_for(game.main_window, what="the main window")
    wait_out(recording, marks["key"], 3.5)
    game.stop()
    marks["killed"] = recording.at(time.monotonic())


def play_session(game, recording, marks, splash_length):
    """Splash left alone, the main window, a new game's card reveal, and Exit."""
    game.start()
    splash = wait_for(lambda: game.windows(), step=0.01, what="the splash")[0]
    marks["splash"] = recording.at(time.monotonic())
    wait_for(lambda: game.active() == splash, what="the splash to be active")
    wait_out(recording, marks["splash"], splash_length + 1.5)
    assert game.main_window() is None, "the splash went by itself"

    marks["key"] = recording.at(time.monotonic())
    game.key("space")
    main_window = wait_for(game.main_window, what="the main window")
    wait_for(lambda: game.others(main_window) == [], what="the splash to close")
    wait_out(recording, marks["key"], 3.0)

    start = game.name_in_form3(main_window, "Anna")
    marks["start"] = recording.at(time.monotonic())
    game.click(*start)
    wait_for(lambda: game.others(main_window) == [], what="Form3 to close")
    # The reveal takes 2 s, the reel reveal 5 s more, and a symbol's sound
    # at its last box up to 1.2 s.
    wait_out(recording, marks["start"], 10.0)

    game.activate(main_window)
    marks["exit"] = recording.at(time.monotonic())
    game.key("ctrl+x")
    wait_for(game.ended, timeout=10, step=0.01, what="the program to end")
    marks["end"] = recording.at(time.monotonic())
    assert game.process.returncode == 0, game.process.returncode


def check_cut_splash(levels, sounds, marks):
    start = onset(levels, marks["splash"] - 1.0, marks["key"])
    assert abs(start - marks["splash"]) <= 0.5, ("102 starts", start, marks)
    check_is(levels, sounds, start, 102, 2.0)
    opening, _ = find(levels, sounds[103], marks["key"] - 0.1, marks["key"] + 1.0, 2.0)
    assert -PLACED <= opening - marks["key"] <= 0.5, ("103 starts", opening, marks)
    check_is(levels, sounds, opening, 103, 2.0)
    # Cut off: what follows is 103 alone, not 102 going on beneath it.
    assert likeness(levels, opening, sounds[102], 2.0, opening - start) < 0.3
    assert stretches(levels, marks["killed"] + 0.2, marks["killed"] + 1.0, 0) == []
    print(f"cut short: 102 at {start - marks['splash']:+.3f} s from the splash, "
          f"103 at {opening - marks['key']:+.3f} s from the key")


def check_session(levels, sounds, marks):
    # The splash's sound, whole, and nothing after it while the splash waits.
    start = onset(levels, marks["splash"] - 1.0, marks["key"])
    assert abs(start - marks["splash"]) <= 0.5, ("102 starts", start, marks)
    # Heard whole: its sounding time is its own length. A busy machine may pause
    # the stream for a moment (the rest comes later, nothing is lost), so the
    # pauses do not count.
    heard_102 = stretches(levels, start, marks["key"], 0.05)
    splash = (heard_102[0][0], heard_102[-1][1])
    sounding = sum(b - a for a, b in heard_102)
    assert abs(sounding - heard_length(sounds[102])) <= 0.15, ("102", heard_102)
    check_is(levels, sounds, start, 102, 2.0)
    end_offset = heard_length(sounds[102]) - 2.0
    check_is(levels, sounds, start + end_offset, 102, 2.0, end_offset)
    assert stretches(levels, splash[1] + 0.05, marks["key"], 0) == [], "sound after 102"

    # The main window's opening sound, played until the card reveal cuts it off.
    opening = onset(levels, marks["key"] - 0.05, marks["key"] + 1.0)
    assert -PLACED <= opening - marks["key"] <= 0.5, ("103 starts", opening, marks)
    check_is(levels, sounds, opening, 103, 2.0)

    # The card reveal: 101's start, 25 times 75 ms apart, the last stopped at once.
    # Each start is found by the first 35 ms of 101: on a busy machine a tick
    # may come late and the next one early, as the timer keeps its schedule,
    # and the piece between is then cut short.
    tick = sounds[101]
    scores = [likeness(levels, i * STEP, tick, 0.035)
              for i in range(round(marks["start"] / STEP), round((marks["start"] + 4) / STEP))]
    # A start also reaches the tick's own peak within a window: the fading end
    # of 103 just before the reveal can have the tick's shape, never its attack.
    first = round(marks["start"] / STEP)
    matches = [marks["start"] + i * STEP for i, score in enumerate(scores)
               if score > 0.8 and score == max(scores[max(0, i - 6):i + 7]) and
               difference(levels, marks["start"] + i * STEP, tick, 0.035) < 0.5 and
               max(levels[first + i - 1:first + i + 2]) >= 0.7 * max(tick[:2])]
    # The reveal's run of starts: the reel reveal's first box, a second after the
    # last cell, can sound like 101's start (113's does), and is checked below.
    pieces = matches[:1]
    for match in matches[1:]:
        if match - pieces[-1] > 0.5:
            break
        pieces.append(match)
    gaps = [b - a for a, b in zip(pieces, pieces[1:])]
    # The stop comes in the same tick as the 25th start, so 24 are heard, on
    # the 75 ms schedule as a whole.
    assert len(pieces) == 24 and all(0.03 <= g <= 0.2 for g in gaps) and \
        abs(pieces[-1] - pieces[0] - 23 * 0.075) <= 0.1, \
        ("reveal pieces", [round(p, 3) for p in pieces])
    # Nothing rings on after the stop, not even 101's faint tail.
    end = stretches(levels, pieces[0], pieces[-1] + 1.0, 0.05, 0.001)[0][1]
    revealed = end - pieces[0]
    assert abs(revealed - 1.8) <= 0.1, ("reveal heard", revealed)
    check_is(levels, sounds, opening, 103, pieces[0] - opening - 0.02)
    # The reel reveal opens its first box a second after the last cell.
    assert stretches(levels, pieces[-1] + 0.1, pieces[-1] + 0.85, 0) == [], "sound after reveal"

    # Exit: the farewell, heard until the program ends about 4 s later.
    farewell = onset(levels, marks["exit"] - 0.05, marks["exit"] + 1.0)
    assert -PLACED <= farewell - marks["exit"] <= 0.5, ("105 starts", farewell, marks)
    check_is(levels, sounds, farewell, 105, 2.0)
    heard = stretches(levels, farewell, marks["end"] + 2.0, 0.05)
    assert len(heard) == 1, ("105 and after", heard)
    assert abs(heard[0][1] - heard[0][0] - 4.0) <= 0.2, ("105 heard", heard)
    assert abs(heard[0][1] - marks["end"]) <= 0.25, ("105 ends", heard, marks)
    assert 3.5 <= marks["end"] - marks["exit"] <= 4.6, marks
    print(f"session: 102 at {start - marks['splash']:+.3f} s from the splash, "
          f"heard {sounding:.3f} s; 103 at {opening - marks['key']:+.3f} s "
          f"from the key; reveal {len(pieces)} pieces over {revealed:.3f} s; "
          f"105 at {farewell - marks['exit']:+.3f} s from Exit, heard "
          f"{heard[0][1] - heard[0][0]:.3f} s; program ended {marks['end'] - marks['exit']:.3f} s "
          f"after Exit")


def main(program, catalogue, artifacts):
    os.makedirs(artifacts, exist_ok=True)
    sounds_folder = tempfile.mkdtemp(prefix="quillbay-sounds-")
    try:
        subprocess.run([catalogue, sounds_folder], capture_output=True, check=True,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        sounds = {n: envelope(os.path.join(sounds_folder, f"{n}.wav"))
                  for n in (101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 113, 115)}
    finally:
        shutil.rmtree(sounds_folder, ignore_errors=True)

    os.environ["PULSE_SINK"] = SINK   # the game's stream goes to the recorded sink
    path = os.path.join(artifacts, "sound_e2e.wav")
    recording = Recording(path)
    first, second = {}, {}
    try:
        time.sleep(0.5)
        game = Game(program, artifacts)
        try:
            cut_splash_short(game, recording, first)
        finally:
            game.stop()
        time.sleep(1.0)
        game = Game(program, artifacts)
        try:
            play_session(game, recording, second, len(sounds[102]) * STEP)
        finally:
            game.stop()
        time.sleep(2.5)  # parec writes nothing of the last two seconds sooner
    finally:
        recording.stop()
    correction = recording.correction()
    for marks in (first, second):
        for name in marks:
            marks[name] -= correction

    levels = envelope(path)
    print("marks:", {k: round(v, 3) for k, v in first.items()},
          {k: round(v, 3) for k, v in second.items()})
    check_cut_splash(levels, sounds, first)
    check_session(levels, sounds, second)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
