"""A player's session: start in an empty folder, continue the splash, start a
game under a name, spin and daub with the mouse until the card shows a chest,
and exit. What the board holds is read off the accessible tree, to know when
the reveal is over and which cells a click daubs; the screen is the judge."""

import os
import re
import subprocess
import sys
import time

import accessible_tree
from accessible_tree import Board, GameTree
from game_session import Game, geometry, screen_size, wait_for
from keyboard_player import BLANK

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


def reel_results(board):
    """Each column's reel result, once all five reel boxes have opened."""
    said = [board.says(25 + column) for column in range(1, 6)]
    return None if any(result in BLANK for result in said) else said


def daubable(board, results):
    """The cells a click daubs now: a column's number, or any one cell not yet
    daubed under a blue wild."""
    cells = []
    for column, result in enumerate(results, start=1):
        column_cells = [column + 5 * row for row in range(5)]
        if re.fullmatch(r"\d+", result):
            cells += [c for c in column_cells if board.says(c) == result]
        elif result == "blue wild":
            cells += [c for c in column_cells if board.says(c) != "daubed"][:1]
    return cells


def spin(game, board, spin_area):
    """Clicks the spin area until it takes the click (a line check or a flash
    holds spins back a moment), then waits for the reel boxes to open."""
    for _ in range(10):
        game.click(*spin_area)
        try:
            wait_for(lambda: board.says(26) in BLANK, timeout=0.8, step=0.02,
                     what="the spin to start")
            break
        except AssertionError:
            pass
    else:
        raise AssertionError("the spin area never took the click")
    return wait_for(lambda: reel_results(board), timeout=15, what="the reel boxes to open")


def main(program, catalogue, artifacts):
    accessible_tree.start_registry()
    game = Game(program, artifacts)
    pictures = os.path.join(artifacts, "pictures")
    subprocess.run([catalogue, pictures], capture_output=True, check=True,
                   env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    try:
        game.start(accessible_tree.ENVIRONMENT)
        tree = GameTree(game.process.pid)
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
        game.screenshot("board-at-rest.png")
        spoken = Board(accessible_tree.main_window(tree))

        # New Game: Form3 opens over the board and takes the name.
        game.click(*game.name_in_form3(main_window, "Anna"))
        wait_for(lambda: game.file("List").split(b"\r\n")[0] == b"Anna", what="List to name Anna")
        wait_for(lambda: game.others(main_window) == [], what="Form3 to close")

        # The card comes up cell by cell, then the reel boxes one a second.
        # A click on each cell the spin allows daubs it; until a chest shows,
        # spin again.
        wait_for(lambda: spoken.value("Spins Remaining") == 19, timeout=15,
                 what="the card to be dealt and drawn for")
        results = wait_for(lambda: reel_results(spoken), timeout=15,
                           what="the reel boxes to open")
        assert daubed_cells(game, board, pictures, "board-first-reveal.png") == []
        spin_area = (board[0] + 490 + 67, board[1] + 328 + 14)
        daubed = []
        for spin_number in range(SPINS_TO_DAUB):
            cells = daubable(spoken, results)
            for box in cells:
                game.click(*cell_centre(board, box))
                wait_for(lambda: spoken.says(box) == "daubed", what=f"cell {box} to be daubed")
            if cells:
                shot = f"board-after-spin-{spin_number + 1}.png"
                daubed = wait_for(
                    lambda: (lambda shown: shown if set(shown) >= set(cells) else None)(
                        daubed_cells(game, board, pictures, shot)),
                    what=f"a chest on the screen at each of {cells}")
                break
            results = spin(game, spoken, spin_area)
        assert daubed, f"no cell to daub after {SPINS_TO_DAUB} spins"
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
