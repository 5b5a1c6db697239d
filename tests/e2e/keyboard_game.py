"""A whole game without a mouse: the splash, New Game, the name, every spin and
daub, the Game Over ship and the high-score entry, all with key presses; the
board read off the accessible tree, the entry from Data."""

import sys
import time

import accessible_tree
from accessible_tree import Board, GameTree
from game_session import Game, wait_for
from keyboard_player import SHIP, KeyboardPlayer


def start_game_by_keys(game, name):
    """From the splash to a dealt card, by keys alone; returns the main window."""
    main_window = game.continue_splash()
    wait_for(lambda: game.active() == main_window, what="the main window to be active")
    game.key("ctrl+n")
    form3 = wait_for(lambda: game.others(main_window), what="Form3")[0]
    wait_for(lambda: game.active() == form3, what="Form3 to be active")
    # "Select" stands selected: the name typed replaces it; Return starts.
    game.type(name)
    game.key("Return")
    wait_for(lambda: game.file("List").split(b"\r\n")[0] == name.encode(), what="List")
    wait_for(lambda: game.others(main_window) == [], what="Form3 to close")
    wait_for(lambda: game.active() == main_window, what="the board to have the keys again")
    return main_window


def play_to_the_entry(game, tree, name):
    """Plays a game by keys to the high-score window in entry mode; returns the
    main window, that window and the total it enters."""
    main_window = start_game_by_keys(game, name)
    board = Board(accessible_tree.main_window(tree))
    player = KeyboardPlayer(game, board)
    spins = player.play_to_the_game_over_ship()
    game.screenshot("keyboard-game-over.png")
    player.press(SHIP)
    form2 = wait_for(lambda: game.others(main_window), what="the high-score window")[0]
    wait_for(lambda: game.active() == form2, what="the high-score window to be active")
    total = board.value("Player's Total")
    assert total > 0, total
    print(f"{spins} spins, total {total}")
    return main_window, form2, total


def main(program, artifacts):
    accessible_tree.start_registry()
    game = Game(program, artifacts)
    try:
        game.start(accessible_tree.ENVIRONMENT)
        tree = GameTree(game.process.pid)
        main_window, form2, total = play_to_the_entry(game, tree, "Keys")
        tree.window("Quillbay High Scores")
        game.screenshot("keyboard-entry.png")
        assert game.file("Data") == b"0\r\n" * 30, game.file("Data")

        # Return is "Continue": the entry is saved in Data.
        game.key("Return")
        data = wait_for(lambda: (lambda d: d if d != b"0\r\n" * 30 else None)(game.file("Data")),
                        what="Data to take the entry")
        lines = data.split(b"\r\n")
        assert lines[1] == b"Keys" and lines[2] == str(total).encode(), lines[:4]
        assert lines[3:30] == [b"0"] * 27, lines
        wait_for(lambda: game.others(main_window) == [], what="the high-score window to close")

        # Ctrl+Q exits as Ctrl+X does.
        wait_for(lambda: game.active() == main_window, what="the main window to be active")
        game.key("ctrl+q")
        wait_for(game.ended, timeout=10, what="the program to end")
        assert game.process.returncode == 0
    finally:
        game.stop()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
