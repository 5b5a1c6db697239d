"""A blind player's whole game, judged by Orca itself: Orca runs under the
test's session bus with a debug file, the game is played by keys alone, and at
each step the test waits until Orca has said what the player needs to hear."""

import re
import sys

import accessible_tree
from accessible_tree import Board, GameTree
from game_session import Game, wait_for
from keyboard_player import SHIP, KeyboardPlayer
from orca_listener import Orca

DATA = (b"01/02/2024\r\nAnn Bonny\r\n68475\r\n03/04/2024\r\nMary Read\r\n12500\r\n"
        + b"0\r\n" * 24)


def help_pages(game, orca):
    """F1 and the six pages, each heard with its number and words."""
    game.key("F1")
    orca.heard(r"^Page 1 of 6\nWelcome to Quillbay\nWhat you need\n.*keyboard",
               what="help page 1 as the window opens")
    orca.heard(r"^Back push button", what="Back, a named push button")
    for page, words in [(2, "Setting Sail"), (3, "The Symbols\nBlue Wild, Marks off any one"),
                        (4, "Bonus Sheets and Spins"), (5, "A Full Card"),
                        (6, "The End of the Voyage")]:
        game.key("Right")
        orca.heard(rf"^notification Page {page} of 6\n{words}", what=f"help page {page}")
    game.key("Tab")
    orca.heard(r"^Next push button", what="Next, a named push button")
    game.key("Escape")


def high_scores(game, orca):
    game.key("ctrl+h")
    said = orca.heard(r"^notification High scores\. ", what="the high-score rows")
    rows = re.findall(r"(\d+), ([^.]+?)(?=\. \d+, |\.?$)", said[len("notification High scores. "):])
    assert rows[:2] == [("1", "01/02/2024, Ann Bonny, 68475"),
                        ("2", "03/04/2024, Mary Read, 12500")], said
    assert [r[0] for r in rows] == [str(k) for k in range(1, 11)], said
    assert all(text == "empty" for _, text in rows[2:]), said
    game.key("Escape")


def back_on_the_board(game, main_window):
    # A key sent before the window manager hands the board back goes nowhere.
    wait_for(lambda: game.active() == main_window, what="the main window to be active again")


def start_game(game, orca, main_window):
    game.key("ctrl+n")
    orca.heard(r"^Player's name", what="the name box by its name")
    game.type("Blind")
    game.key("Return")
    # Back on the board, the focus is the mark's cell, never an unnamed filler.
    orca.heard(r"^(\d+|empty) push button", what="the mark's cell taking the focus")
    orca.heard(r"^card, row 1, column 1", what="where the mark's cell stands")
    orca.heard(r"^notification sheet 1\.?$", what="the first sheet")
    wait_for(lambda: game.active() == main_window, what="the board to have the keys")


def main(program, artifacts):
    accessible_tree.start_registry()
    orca = Orca(artifacts)
    game = Game(program, artifacts)
    try:
        orca.start()
        game.write("Data", DATA)
        game.start(accessible_tree.ENVIRONMENT)
        tree = GameTree(game.process.pid)
        main_window = game.continue_splash()
        wait_for(lambda: game.active() == main_window, what="the main window to be active")

        help_pages(game, orca)
        back_on_the_board(game, main_window)
        high_scores(game, orca)
        back_on_the_board(game, main_window)
        start_game(game, orca, main_window)

        reel = orca.heard(r"^notification reel 1: ", what="the first reel box opening")
        assert re.match(r"notification reel 1: (\d+, (on the card in row \d|not on the card)|"
                        r"skull|FREE|MONEY|blue wild|white wild)", reel), reel

        # The scoreboard on a key.
        board = Board(accessible_tree.main_window(tree))
        game.key("t")
        orca.heard(r"^notification Spins Remaining \d+, Sheet Total \d+, Player's Total \d+, "
                   r"Highest Score 68475, Sheet no\. 1, FREE symbols [0-3] of 3",
                   what="the scoreboard")

        player = KeyboardPlayer(game, board)
        start = len(orca.said())
        player.play_to_the_game_over_ship()
        orca.heard(r"game over: the Game Over ship is in the centre cell",
                   what="the game-over ship")
        spoken = orca.said()[start:]
        daubs = [s for s in spoken if re.search(r"\b\d+ daubed", s)]
        assert daubs, spoken[-30:]
        reels = [s for s in spoken if re.search(r"reel [1-5]: ", s)]
        assert len(reels) >= 5, spoken[-30:]

        player.press(SHIP)
        # The end's total: the board says it, and the high-score window, which
        # opens at the same moment, says where it stands.
        entry = orca.heard(r"^notification High scores\. .*Your total of (\d+) stands in place "
                           r"(\d+)\. Continue \(Return\) saves it", what="the entry's words")
        total = int(re.search(r"Your total of (\d+)", entry).group(1))
        assert f"Your total of {total} stands in place 3." in entry, entry
        assert total == board.value("Player's Total"), (total, entry)
        game.key("Return")
        data = wait_for(lambda: (lambda d: d if d != DATA else None)(game.file("Data")),
                        what="Data to take the entry")
        lines = data.split(b"\r\n")
        assert lines[7] == b"Blind" and lines[8] == str(total).encode(), lines[:10]

        # Every box the mark reached said it was focusable and focused, as Orca
        # asks of Qt's controls (Qt's own menu items do not).
        lacking = []
        for event in orca.text().split("OBJECT EVENT: ")[1:]:
            if "source states lack focused" in event:
                lacking.append(event.split("\n", 1)[0])
        assert not [e for e in lacking if "[push button |" in e], lacking

        game.key("ctrl+q")
        wait_for(game.ended, timeout=10, what="the program to end")
    finally:
        game.stop()
        orca.stop()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
