"""A blind player's whole game, judged by Orca itself: Orca runs under the
test's session bus with a debug file, the game is played by keys alone, and at
each step the test waits until Orca has said, and shown on the braille
display, what the player needs."""

import os
import re
import shutil
import sys

import accessible_tree
from accessible_tree import Board, GameTree
from game_session import Game, run, wait_for
from keyboard_player import SHIP, KeyboardPlayer
from orca_listener import Orca

DATA = (b"01/02/2024\r\nAnn Bonny\r\n68475\r\n03/04/2024\r\nMary Read\r\n12500\r\n"
        + b"0\r\n" * 24)

# Marks a synthesiser reads out by name at Orca's default punctuation level.
SPOKEN_MARKS = re.compile(r"[:;/()\[\]\u2013\u2014\u201c\u201d\"]")


def heard_and_brailled(orca, pattern, what):
    """Waits for Orca to say it, then for the braille display to show it."""
    said = orca.heard(pattern, what=what)
    # Braille shows the notice's first line alone, even where Orca's speech
    # ran it together with what was said next; speech ends with the pause
    # Orca adds, braille has none.
    line = said.split("\n", 1)[0]
    matched = re.search(pattern, said)
    if matched and matched.end() < len(line):
        line = line[:matched.end()]
    orca.shows_in_braille(line.rstrip("."))
    return said


def splash(game, orca):
    orca.heard(r"Press any key to set sail, or the arrows to read the symbols",
               what="the splash saying how to go on")
    return game.continue_splash()


def help_pages(game, orca):
    """F1 and the six pages, each heard with its number and words; Back and
    Next press on Return and Space."""
    game.key("F1")
    orca.heard(r"^Page 1 of 6\nWelcome to Quillbay\nWhat you need\n.*keyboard",
               what="help page 1 as the window opens")
    orca.heard(r"^Back push button", what="Back, a named push button")
    for page, words in [(2, "Setting Sail"), (3, "The Symbols\nBlue Wild, Marks off any one"),
                        (4, "Bonus Sheets and Spins"), (5, "A Full Card"),
                        (6, "The End of the Voyage")]:
        game.key("Right")
        heard_and_brailled(orca, rf"^Page {page} of 6\n{words}", what=f"help page {page}")
    game.key("Tab")
    orca.heard(r"^Next push button", what="Next, a named push button")
    game.key("Tab")
    orca.heard(r"^Back push button", what="Back again")
    game.key("Return")
    orca.heard(r"^Page 5 of 6\nA Full Card", what="Return on Back")
    game.key("space")
    orca.heard(r"^Page 4 of 6\nBonus Sheets", what="Space on Back")
    game.key("Escape")


def high_scores(game, orca):
    game.key("ctrl+h")
    said = heard_and_brailled(orca, r"^High scores\. Return or Escape closes\. ",
                              what="the high-score rows")
    rows = re.findall(r"(\d+), ([^.]+?)(?=\. \d+, |\.?$)",
                      said[len("High scores. Return or Escape closes. "):])
    # The dates as dates, not "01 slash 02 slash 2024".
    assert rows[:2] == [("1", "January 2, 2024, Ann Bonny, 68475"),
                        ("2", "March 4, 2024, Mary Read, 12500")], said
    assert [r[0] for r in rows] == [str(k) for k in range(1, 11)], said
    assert all(text == "empty" for _, text in rows[2:]), said
    game.key("Escape")


def menus(game, orca):
    """The menu items are read with their keys; a link says it opens the web
    browser, and the browser reads its page and closes on Escape."""
    start = len(orca.said())
    # Alt is held until the menu has opened: each key goes through Orca
    # first, and a release that reached the game before the F would toggle
    # the menu bar shut again.
    run("xdotool", "keydown", "alt")
    orca.heard(r"^left alt", what="Alt going down")
    game.key("f")
    orca.heard(r"^New Game\s+Ctrl\+N", what="New Game with its key")
    run("xdotool", "keyup", "alt")
    game.key("Right")
    orca.heard(r"^(Help|Contents)", what="the Help menu")
    # The menu opens on its title or on its first item.
    items = []
    for _ in range(3):
        game.key("Down")
        items.append(orca.heard(r"^(Contents|Tarnwick)", what="the Help menu's items"))
        if items[-1].startswith("Tarnwick"):
            break
    assert re.match(r"Tarnwick\s+in the web browser", items[-1]), items
    contents = [s for s in orca.said()[start:] if s.startswith("Contents")]
    assert contents and re.match(r"Contents\s+F1", contents[0]), contents
    game.key("Return")
    # No network here: the page that says so is read, its document first.
    orca.heard(r"document web", timeout=90, what="the browser's page taking the focus")
    orca.heard(r"could not be opened|can.t be reached", timeout=30,
               what="the browser's page read")
    game.key("Escape")


def back_on_the_board(game, main_window):
    # A key sent before the window manager hands the board back goes nowhere.
    wait_for(lambda: game.active() == main_window, what="the main window to be active again")


def start_game(game, orca, main_window):
    start = len(orca.said())
    game.key("ctrl+n")
    orca.heard(r"^Player's name", what="the name box by its name")
    game.type("Blind")
    game.key("Return")
    # Back on the board, the focus is the mark's cell, never an unnamed filler.
    orca.heard(r"^(\d+|empty) push button", what="the mark's cell taking the focus")
    orca.heard(r"^card, row 1, column 1", what="where the mark's cell stands")
    heard_and_brailled(orca, r"^sheet 1(\.|$)", what="the first sheet")
    selects = [s for s in orca.said()[start:] if re.search(r"\bSelect\b", s)]
    assert len(selects) <= 1, selects
    wait_for(lambda: game.active() == main_window, what="the board to have the keys")


def noise(spoken):
    """What was heard with a role word or a mark read aloud."""
    return [s for s in spoken
            if s.startswith("notification") or SPOKEN_MARKS.search(s)]


def main(program, browser, artifacts):
    accessible_tree.start_registry()
    orca = Orca(artifacts)
    game = Game(program, artifacts)
    shutil.copy2(browser, os.path.dirname(game.program))
    try:
        orca.start()
        game.write("Data", DATA)
        game.start(accessible_tree.ENVIRONMENT)
        tree = GameTree(game.process.pid)
        main_window = splash(game, orca)
        wait_for(lambda: game.active() == main_window, what="the main window to be active")

        help_pages(game, orca)
        back_on_the_board(game, main_window)
        high_scores(game, orca)
        back_on_the_board(game, main_window)
        # Alt+F before the board holds the focus again would open no menu.
        orca.heard(r"^card, row 1, column 1", what="the board's focus again")
        before_browser = len(orca.said())
        menus(game, orca)
        back_on_the_board(game, main_window)
        orca.heard(r"^card, row 1, column 1", what="the board again once the browser has gone")
        after_browser = len(orca.said())
        start_game(game, orca, main_window)

        # A reel box: in full the first time each kind shows, then short, the
        # row of a number on the card or the symbol's name.
        reel = heard_and_brailled(
            orca, r"^(\d+, (on the card in row \d|already daubed on the card|not on the card)|"
                  r"row \d|already daubed|miss|skull|FREE (spin|\d)|MONEY|blue wild|white wild)\b",
            what="a reel box opening")

        # The scoreboard and the boxes' long forms on a key.
        board = Board(accessible_tree.main_window(tree))
        game.key("t")
        heard_and_brailled(
            orca, r"^Spins Remaining \d+, Sheet Total \d+, Player's Total \d+, Highest Score "
                  r"68475, Sheet no\. 1, FREE symbols [0-3] of 3\. box 1, ", what="the scoreboard")

        player = KeyboardPlayer(game, board)
        start = len(orca.said())
        player.play_to_the_game_over_ship()
        heard_and_brailled(orca, r"game over\. The Game Over ship is in the centre cell",
                           what="the game-over ship")
        spoken = orca.said()[start:]
        daubs = [s for s in spoken if re.search(r"\b\d+ daubed", s)]
        # Whether a number on the card comes up in the first box, where the
        # player reads, is the draw's to say; the short forms are held by the
        # narration's own test.
        assert daubs, spoken[-30:]

        player.press(SHIP)
        # The high-score window says first that it takes the entry, and how.
        entry = heard_and_brailled(
            orca, r"^High scores\. Your total of (\d+) stands in place (\d+), Return saves it, "
                  r"Escape leaves it out\. 1, ", what="the entry's words")
        total = int(re.search(r"Your total of (\d+)", entry).group(1))
        assert "stands in place 3," in entry, entry
        assert total == board.value("Player's Total"), (total, entry)
        game.key("Return")
        heard_and_brailled(orca, r"Your total is saved in place 3\b", what="the entry saved")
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
        heard_and_brailled(orca, r"^Goodbye\.?$", what="goodbye as the game exits")
        wait_for(game.ended, timeout=10, what="the program to end")

        # The game's own words, the browser's page aside, came without the
        # word "notification" and without a mark read out.
        heard = orca.said()
        game_words = heard[:before_browser] + heard[after_browser:]
        assert not noise(game_words), noise(game_words)
    finally:
        game.stop()
        orca.stop()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
