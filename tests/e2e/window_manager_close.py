"""Closing the main window or the splash through the window manager ends the
program."""

import sys
import time

from game_session import Game, wait_for

# File > Exit takes four seconds; a close from outside ends the program at once,
# though a sound device still being set up may hold the end back a little.
AT_ONCE = 3.0


def close_main_window(game):
    main_window = game.continue_splash()
    game.activate(main_window)
    game.key("alt+F4")


def close_splash(game):
    splash = wait_for(lambda: game.windows(), what="the splash")[0]
    wait_for(lambda: game.active() == splash, what="the splash to be active")
    game.key("alt+F4")


# What is closed, how, and within how many seconds the program must end.
CASES = [("the main window", close_main_window, AT_ONCE),
         ("the splash", close_splash, 5.0)]


def main(program, artifacts):
    for name, close, limit in CASES:
        game = Game(program, artifacts)
        try:
            game.start()
            close(game)
            closed_at = time.monotonic()

            def ended():
                # Closing the splash must not continue to the main window.
                assert name != "the splash" or game.main_window() is None, name
                return game.ended()

            wait_for(ended, timeout=limit, what=f"the program to end after closing {name}")
            elapsed = time.monotonic() - closed_at
            assert game.process.returncode == 0, (name, game.process.returncode)
            print(f"ended {elapsed:.2f} s after the window manager closed {name}")
        finally:
            game.stop()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
