"""Exit ends the program 4.0 to 4.3 s after the key: with `plain`, with the
browser open; with `screen-reader`, under the accessibility bus with Orca running.

The time runs from just before the key is sent to the process's end, so it can
only come out longer than the game's own; the upper bound is held from the
moment the main window is seen gone, which comes after the game hid it."""

import os
import shutil
import subprocess
import sys
import time

from game_session import Game, wait_for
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


def main(program, browser, artifacts, mode):
    screen_reader = mode == "screen-reader"
    os.makedirs(artifacts, exist_ok=True)
    orca = None
    game = Game(program, artifacts)
    if not screen_reader:
        shutil.copy2(browser, game.folder)
    try:
        environment = None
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

        if not screen_reader:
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
        if orca is not None:
            orca.stop()


if __name__ == "__main__":
    main(*sys.argv[1:5])
