"""From a real click on the board to its sound: the game under the test session,
a new game dealt, then SPINS clicks on the spin area (8 by default), each 7.5 s
after the one before, so that the reel reveal and its symbols' sounds have
ended. Each click's sound (the reels' splash) is found in the null sink's
monitor, recorded here with every read timed; frames are mapped to time as
onset_bench.cpp does, by the lowest reads. The spin area acts on the button's
release; a click counts from the moment `xdotool mouseup` has sent the release
and returned (how long it took to start and send it is printed beside). It
reports; it does not judge.

Usage: click_to_sound.py GAME [SPINS]"""

import array
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "e2e"))
from game_session import Game, geometry, run, wait_for  # noqa: E402

RATE = 44100
PIECE = RATE // 500          # frames per read: 2 ms
HEARD = 0.02                 # a sample above this fraction of full scale is sound
BOARD_HEIGHT = 365


class Monitor:
    """parec on the null sink's monitor, read in 2 ms pieces, each read timed; a
    silent stream beside it keeps the sink's time while nothing else plays."""

    def __init__(self):
        self.silence = subprocess.Popen(["pacat", "--playback", "-d", "nullsink",
                                         "--latency-msec=10", "/dev/zero"])
        self.recorder = subprocess.Popen(
            ["parec", "-d", "nullsink.monitor", "--latency-msec=2", "--format=s16le",
             f"--rate={RATE}", "--channels=2", "--raw"], stdout=subprocess.PIPE, bufsize=0)
        self.left = array.array("h")
        self.reads = []  # (monotonic time, frames so far)
        self.reader = threading.Thread(target=self.read)
        self.reader.start()

    def read(self):
        pending = b""
        while True:
            data = self.recorder.stdout.read(PIECE * 4)
            if not data:
                return
            now = time.monotonic()
            pending += data
            whole = len(pending) // 4 * 4
            frames = array.array("h", pending[:whole])
            pending = pending[whole:]
            self.left.extend(frames[0::2])
            self.reads.append((now, len(self.left)))

    def stop(self):
        self.recorder.terminate()
        self.reader.join()
        self.silence.terminate()
        self.silence.wait()

    def fit(self):
        """The lowest read time less the frames' nominal time in each half second,
        and the straight line through them: seconds = start + per_frame * frame."""
        lows, window = [], []
        for at, frames in self.reads:
            if window and at - window[0][0] > 0.5:
                lows.append(min(window, key=lambda r: r[0] - r[1] / RATE))
                window = []
            window.append((at, frames))
        n = len(lows)
        sf = sum(f for _, f in lows)
        st = sum(t for t, _ in lows)
        sff = sum(f * f for _, f in lows)
        sft = sum(f * t for t, f in lows)
        self.per_frame = (n * sft - sf * st) / (n * sff - sf * sf)
        self.start = (st - self.per_frame * sf) / n

    def first_sound(self, after):
        first = max(0, int((after - self.start) / self.per_frame))
        for f in range(first, min(len(self.left), first + RATE)):
            if abs(self.left[f]) > HEARD * 32768:
                return self.start + self.per_frame * f
        return None


def main(program, spins):
    os.environ["PULSE_SINK"] = "nullsink"
    folder = tempfile.mkdtemp(prefix="quillbay-click-")
    monitor = Monitor()
    clicks = []
    try:
        game = Game(program, folder)
        try:
            game.start()
            main_window = game.continue_splash()
            wait_for(lambda: game.others(main_window) == [], what="the splash to close")
            game.click(*game.name_in_form3(main_window, "Anna"))
            wait_for(lambda: game.others(main_window) == [], what="Form3 to close")
            x, y, _, height = geometry(main_window)
            spin_area = (x + 490 + 67, y + height - BOARD_HEIGHT + 328 + 14)
            time.sleep(2 + 6.5)  # the card reveal, the reel reveal and its symbols
            run("xdotool", "mousemove", str(spin_area[0]), str(spin_area[1]))
            for _ in range(spins):
                # The spin area acts on the button's release, as buttons do.
                run("xdotool", "mousedown", "1")
                time.sleep(0.05)
                sent = time.monotonic()
                run("xdotool", "mouseup", "1")
                clicks.append((sent, time.monotonic()))
                time.sleep(7.5)
        finally:
            game.stop()
    finally:
        monitor.stop()
        shutil.rmtree(folder, ignore_errors=True)
    monitor.fit()
    onsets = []
    for sent, returned in clicks:
        heard = monitor.first_sound(sent - 0.005)
        if heard is not None:
            onsets.append((1000 * (heard - returned), 1000 * (returned - sent)))
    ppm = (1 / (monitor.per_frame * RATE) - 1) * 1e6
    print(f"click on the spin area to its sound, {len(onsets)} of {len(clicks)} heard "
          f"(the sink's clock {ppm:+.0f} ppm against ours)")
    values = sorted(o for o, _ in onsets)
    if values:
        print(f"  after the release was sent: min {values[0]:.1f}  median "
              f"{values[len(values) // 2]:.1f}  max {values[-1]:.1f} ms; xdotool took "
              f"{sorted(s for _, s in onsets)[len(onsets) // 2]:.1f} ms to send it (median)")


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 8)
