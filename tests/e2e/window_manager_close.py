"""Closing the main window through the window manager ends the program at once."""

import sys
import time

from game_session import Game, wait_for


def main(program, artifacts):
    game = Game(program, artifacts)
    try:
        game.start()
        main_window = game.continue_splash()
        game.activate(main_window)
        closed_at = time.monotonic()
        game.key("alt+F4")
        wait_for(game.ended, timeout=5, what="the program to end")
        elapsed = time.monotonic() - closed_at
        assert elapsed < 1.5, elapsed
        assert game.process.returncode == 0, game.process.returncode
        print(f"ended {elapsed:.2f} s after the window manager closed it")
    finally:
        game.stop()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
