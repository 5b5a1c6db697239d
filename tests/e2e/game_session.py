"""The built game under a real X display and window manager, seen from outside:
its files, its windows through xdotool and xwininfo, its screen through import."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# The game's own output of each start, kept among the test's artifacts; a test
# that fails says where they are and how each ends.
game_outputs = []


def tell_game_outputs(kind, value, trace):
    plain_excepthook(kind, value, trace)
    for path in game_outputs:
        with open(path, encoding="utf-8", errors="replace") as f:
            tail = f.readlines()[-30:]
        print(f"--- the game's output, in {path}, ends:", file=sys.stderr)
        sys.stderr.writelines(tail)


plain_excepthook = sys.excepthook
sys.excepthook = tell_game_outputs


def run(*args):
    return subprocess.run(args, capture_output=True, text=True).stdout.strip()


def end_process(process):
    """Asks a process of the test's own to end, then makes it, and reaps it."""
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def wait_for(condition, timeout=10.0, step=0.05, what="condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(step)
    raise AssertionError(f"timed out waiting for {what}")


class Session:
    """A desktop session beside the test's own (a second display, or one for
    another window manager), from the same helper; ends with the test."""

    def __init__(self, *options):
        self.process = subprocess.Popen(
            ["bash", os.environ["QUILLBAY_TEST_SESSION"], *options, "--hold"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.environment = {}
        for line in self.process.stdout:
            if line.strip() == "ready":
                return
            name, _, value = line.rstrip("\n").partition("=")
            self.environment[name] = value
        raise AssertionError("the second session did not start")

    def stop(self):
        self.process.stdin.close()
        self.process.wait()


def screen_size():
    """Width and height of the X screen."""
    return tuple(int(v) for v in run("xdotool", "getdisplaygeometry").split())


def geometry(window):
    """Client area of a window: x, y, width, height on the screen."""
    info = run("xwininfo", "-id", str(window))
    numbers = {}
    for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
        found = re.search(rf"{key}:\s+(-?\d+)", info)
        if found is None:  # the window went while we looked
            return None
        numbers[key] = int(found.group(1))
    return (numbers["Absolute upper-left X"], numbers["Absolute upper-left Y"],
            numbers["Width"], numbers["Height"])


def window_property(window, name):
    """The values of a window property as xprop shows them, or None."""
    shown = run("xprop", "-id", str(window), name)
    if "=" not in shown:
        return None
    return [v.strip() for v in shown.split("=", 1)[1].split(",")]


def frame_extents(window):
    """Left, right, top and bottom of the frame the window manager drew, or None."""
    values = window_property(window, "_NET_FRAME_EXTENTS")
    return tuple(int(v) for v in values) if values else None


class Game:
    """The program copied alone into an empty folder, so the folder is its own."""

    def __init__(self, program, artifacts):
        self.folder = tempfile.mkdtemp(prefix="quillbay-e2e-")
        self.artifacts = artifacts
        os.makedirs(artifacts, exist_ok=True)
        self.program = os.path.join(self.folder, "quillbay")
        shutil.copy2(program, self.program)
        self.process = None

    def start(self, environment=None):
        earlier = sum(os.path.dirname(path) == self.artifacts for path in game_outputs)
        suffix = f"-{earlier + 1}" if earlier else ""
        output = os.path.join(self.artifacts, f"quillbay-stderr{suffix}.txt")
        game_outputs.append(output)
        with open(output, "wb") as stderr:
            self.process = subprocess.Popen([self.program], cwd=self.folder,
                                            env=dict(os.environ, **(environment or {})),
                                            stdout=subprocess.DEVNULL, stderr=stderr)

    def write(self, name, data):
        with open(os.path.join(self.folder, name), "wb") as f:
            f.write(data)

    def file(self, name):
        with open(os.path.join(self.folder, name), "rb") as f:
            return f.read()

    def has_file(self, name):
        return os.path.exists(os.path.join(self.folder, name))

    def windows(self):
        """The game's windows that are shown, with their titles."""
        ids = run("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)).split()
        found = []
        for window in ids:
            place = geometry(window)
            if place is not None and place[2] > 20 and place[3] > 20:
                found.append(int(window))
        return found

    def title(self, window):
        # The caption's leading space is part of it.
        return subprocess.run(["xdotool", "getwindowname", str(window)], capture_output=True,
                              text=True).stdout.rstrip("\n")

    def main_window(self):
        for window in self.windows():
            # " Quillbay", or " " and the player's name for a moment after Form3.
            if self.title(window).startswith(" "):
                return window
        return None

    def others(self, main):
        return [w for w in self.windows() if w != main]

    def key(self, *keys):
        run("xdotool", "key", *keys)

    def type(self, text):
        run("xdotool", "type", "--delay", "50", text)

    def click(self, x, y):
        run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def activate(self, window):
        run("xdotool", "windowactivate", "--sync", str(window))

    def active(self):
        return int(run("xdotool", "getactivewindow") or 0)

    def screenshot(self, name):
        subprocess.run(["import", "-window", "root", os.path.join(self.artifacts, name)],
                       capture_output=True)

    def ended(self):
        return self.process.poll() is not None

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)

    def name_in_form3(self, main_window, name):
        """Opens Form3 with New Game and types a name into it; returns where its
        "Click here to Start" lies on the screen."""
        self.activate(main_window)
        self.key("ctrl+n")
        form3 = wait_for(lambda: self.others(main_window), what="Form3")[0]
        wait_for(lambda: self.active() == form3, what="Form3 to be active")
        x, y, _, _ = geometry(form3)
        self.key("ctrl+a")
        self.type(name)
        return x + 40 + 57, y + 121 + 10

    def continue_splash(self):
        """Waits for the splash, continues it with a key, returns the main window."""
        splash = wait_for(lambda: self.windows(), what="the splash")[0]
        # A key typed before the window manager has given the splash the focus
        # goes nowhere.
        wait_for(lambda: self.active() == splash, what="the splash to be active")
        time.sleep(0.3)
        self.key("space")
        return wait_for(self.main_window, what="the main window")
