"""A player's session: start in an empty folder, continue the splash, start a
game under a name, spin and daub until the card shows a chest, and exit."""

import os
import subprocess
import sys
import time

from game_session import Game, geometry, screen_size, wait_for

BOARD_WIDTH, BOARD_HEIGHT = 640, 365
CELL_WIDTH, CELL_HEIGHT = 63, 55
# A spin finds no cell to daub about one time in thirteen; this many in a row
# all but never happens.
SPINS_TO_DAUB = 6


def cell_corner(origin, box):
    x0, y0 = origin
    columns = [2320, 3280, 4240, 5200, 6160]
    rows = [240, 1080, 1920, 2760, 3600, 4440]
    return (x0 + round(columns[(box - 1) % 5] / 15), y0 + round(rows[(box - 1) // 5] / 15))


def cell_centre(origin, box):
    x, y = cell_corner(origin, box)
    return (x + 31, y + 27)


def shows(shot, corner, picture):
    """Whether the screen shot shows the picture at the corner, as compiled in."""
    x, y = corner
    result = subprocess.run(
        ["compare", "-metric", "AE", "-fuzz", "5%",
         f"{shot}[{CELL_WIDTH}x{CELL_HEIGHT}+{x}+{y}]", picture, "null:"],
        capture_output=True, text=True)
    return result.returncode == 0


def daubed_cells(game, board, pictures, name):
    """The card cells that show a chest, still or turning in a flash."""
    game.screenshot(name)
    shot = os.path.join(game.artifacts, name)
    chests = [os.path.join(pictures, f"CHEST{frame}.png") for frame in ("", "A", "B", "C", "D")]
    return [box for box in range(1, 26)
            if any(shows(shot, cell_corner(board, box), chest) for chest in chests)]


def main(program, catalogue, artifacts):
    game = Game(program, artifacts)
    pictures = os.path.join(artifacts, "pictures")
    subprocess.run([catalogue, pictures], capture_output=True, check=True,
                   env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    try:
        game.start()
        main_window = game.continue_splash()
        # The main window's load makes both files in the program's own folder.
        wait_for(lambda: game.has_file("Data") and game.has_file("List"), what="Data and List")
        assert game.file("Data") == b"0\r\n" * 30, game.file("Data")
        assert game.file("List") == b"0\r\n" * 8, game.file("List")
        wait_for(lambda: game.others(main_window) == [], what="the splash to close")
        x, y, width, height = geometry(main_window)
        assert width == BOARD_WIDTH, (width, height)
        assert BOARD_HEIGHT + 15 <= height <= BOARD_HEIGHT + 40, (width, height)
        screen = screen_size()
        assert abs(x + width / 2 - screen[0] / 2) <= 20, (x, width, screen)
        assert abs(y + height / 2 - screen[1] / 2) <= 40, (y, height, screen)
        board = (x, y + height - BOARD_HEIGHT)
        time.sleep(0.5)
        game.screenshot("board-at-rest.png")

        # New Game: Form3 opens over the board and takes the name.
        game.click(*game.name_in_form3(main_window, "Anna"))
        wait_for(lambda: game.file("List").split(b"\r\n")[0] == b"Anna", what="List to name Anna")
        wait_for(lambda: game.others(main_window) == [], what="Form3 to close")

        # The card comes up cell by cell, then the reel boxes one a second.
        # Clicking every cell daubs what the spin allows; until a chest shows,
        # spin again.
        time.sleep(2 + 5.5)
        assert daubed_cells(game, board, pictures, "board-first-reveal.png") == []
        daubed = []
        for spin in range(SPINS_TO_DAUB):
            for box in range(1, 26):
                game.click(*cell_centre(board, box))
                time.sleep(0.15)
            time.sleep(1.5)
            daubed = daubed_cells(game, board, pictures, f"board-after-spin-{spin + 1}.png")
            game.click(board[0] + 490 + 67, board[1] + 328 + 14)  # the spin area
            if daubed:
                break
            time.sleep(1 + 5.5)  # the splash, the draw and the reveal
        assert daubed, f"no chest on the card after {SPINS_TO_DAUB} spins"
        time.sleep(3)
        game.screenshot("board-mid-game.png")
        assert not game.ended()

        # Exit: every window goes at once, the program four seconds later.
        game.activate(main_window)
        exit_time = time.monotonic()
        game.key("ctrl+x")
        wait_for(lambda: game.windows() == [], timeout=2, what="the windows to close")
        wait_for(game.ended, timeout=10, what="the program to end")
        elapsed = time.monotonic() - exit_time
        assert 3.5 <= elapsed <= 6.0, elapsed
        assert game.process.returncode == 0, game.process.returncode
        assert game.file("List").split(b"\r\n")[0] == b"Anna"
        assert len(game.file("Data").split(b"\r\n")) == 31, game.file("Data")
        print(f"daubed {daubed}; ended {elapsed:.2f} s after Exit")
    finally:
        game.stop()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
