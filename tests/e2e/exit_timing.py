"""Exit ends the program 4.0 to 4.3 s after the key: with `plain`, with the
browser open; with `screen-reader`, under the accessibility bus with Orca running;
with `silent-server`, the game's sound server a socket that takes connections
and never answers; with `stopped-server`, a PulseAudio server of the test's own
frozen by SIGSTOP while the game's stream is open.

The time runs from just before the key is sent to the process's end, so it can
only come out longer than the game's own; the upper bound is held from the
moment the main window is seen gone, which comes after the game hid it."""

import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

from game_session import Game, end_process, wait_for
from orca_listener import Orca

EARLIEST = 4.0
LATEST = 4.3


def browser_windows(game):
    """The shown windows of the browser program, the game's child."""
    children = subprocess.run(["pgrep", "-P", str(game.process.pid), "-f", "quillbay-browser"],
                              capture_output=True, text=True).stdout.split()
    found = []
    for child in children:
        found += subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", child],
                                capture_output=True, text=True).stdout.split()
    return found


class SilentServer:
    """A socket that takes every connection and never says a word."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="quillbay-silent-")
        self.path = os.path.join(self.folder, "native")
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(self.path)
        self.listener.listen(16)
        self.accepted = []
        threading.Thread(target=self.take, daemon=True).start()

    def take(self):
        while True:
            try:
                connection, _ = self.listener.accept()
            except OSError:
                return
            self.accepted.append(connection)

    def close(self):
        self.listener.close()
        for connection in self.accepted:
            connection.close()
        shutil.rmtree(self.folder, ignore_errors=True)


class OwnPulseAudio:
    """A PulseAudio server of the test's own with a null sink, ended by its pid."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="quillbay-pulse-")
        self.environment = {"XDG_RUNTIME_DIR": self.folder, "HOME": self.folder,
                            "PULSE_SERVER": "unix:" + os.path.join(self.folder, "native")}
        # Off the session's bus, where its own server holds PulseAudio's name.
        no_bus = {"DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(self.folder, "no-bus")}
        self.process = subprocess.Popen(
            ["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--system=false", "-n",
             "--load=module-null-sink sink_name=nullsink",
             "--load=module-native-protocol-unix socket=" + os.path.join(self.folder, "native")],
            env=dict(os.environ, **self.environment, **no_bus),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: self.pactl("info") is not None, timeout=30, what="PulseAudio to start")

    def pactl(self, *arguments):
        done = subprocess.run(["pactl", *arguments], env=dict(os.environ, **self.environment),
                              capture_output=True, text=True, timeout=10)
        return done.stdout if done.returncode == 0 else None

    def streams(self):
        return (self.pactl("list", "short", "sink-inputs") or "").strip()

    def close(self):
        self.process.send_signal(signal.SIGCONT)
        end_process(self.process)
        shutil.rmtree(self.folder, ignore_errors=True)


def main(program, browser, artifacts, mode):
    screen_reader = mode == "screen-reader"
    os.makedirs(artifacts, exist_ok=True)
    orca = None
    server = None
    game = Game(program, artifacts)
    with_browser = mode == "plain"
    if with_browser:
        shutil.copy2(browser, game.folder)
    try:
        environment = None
        if mode == "silent-server":
            server = SilentServer()
            environment = {"PULSE_SERVER": "unix:" + server.path}
        elif mode == "stopped-server":
            server = OwnPulseAudio()
            environment = server.environment
        if screen_reader:
            # Orca on the session's own bus, beside any other the machine runs.
            import accessible_tree  # pyatspi lives with the system's Python
            accessible_tree.start_registry()
            orca = Orca(artifacts)
            orca.start()
            environment = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        game.start(environment)
        main_window = game.continue_splash()
        wait_for(lambda: game.active() == main_window, what="the main window to be active")
        if screen_reader:
            wait_for(lambda: "mapped Quillbay" in orca.text(), timeout=30,
                     what="Orca to meet the game")

        if mode == "stopped-server":
            # The splash's music opened the game's stream; the server freezes
            # with it open, so the farewell and the stream's close go unanswered.
            wait_for(server.streams, timeout=30, what="the game's stream")
            server.process.send_signal(signal.SIGSTOP)
        if with_browser:
            # A web link opens the browser beside the game; it ends with it.
            game.key("alt+h")
            wait_for(lambda: game.others(main_window), what="the Help menu")
            game.key("Down", "Down", "Down", "Return")
            wait_for(lambda: browser_windows(game), timeout=60, what="the browser's window")
            game.activate(main_window)
            wait_for(lambda: game.active() == main_window, what="the main window to be active")

        started = time.monotonic()
        game.key("ctrl+x")
        wait_for(lambda: main_window not in game.windows(), what="the main window to go")
        hidden = time.monotonic()
        wait_for(game.ended, timeout=15, step=0.01, what="the program to end")
        ended = time.monotonic()
        print(f"{mode}: hidden after {hidden - started:.2f} s, ended after "
              f"{ended - started:.2f} s")
        assert game.process.returncode == 0, game.process.returncode
        assert ended - started >= EARLIEST, f"ended {ended - started:.2f} s after the key"
        assert ended - hidden <= LATEST, f"ended {ended - hidden:.2f} s after the windows went"
        if screen_reader:
            assert orca.process.poll() is None, "Orca ended with the game"
    finally:
        game.stop()
        if server is not None:
            server.close()
        if orca is not None:
            orca.stop()


if __name__ == "__main__":
    main(*sys.argv[1:5])
