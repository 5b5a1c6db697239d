"""Every window as a screen reader meets it over AT-SPI: the names and
descriptions of the splash, the board, the help pages, About, New Game and the
high-score table, and a label's name once its value has changed."""

import sys

import accessible_tree
from accessible_tree import (Board, GameTree, children, description, enabled, name, showing,
                            walk)
from game_session import Game, wait_for
from help_pages import turn_help_pages

PRODUCT = "Quillbay"
DASH = " "


def is_window(node):
    # Read as a window, so that a screen reader tells the player it opened.
    return node.getRoleName() in ("window", "frame")


def named(window, text):
    """The controls of a window that go by that name."""
    return [node for node in walk(window) if name(node) == text]


def check_splash(tree):
    splash = tree.window(PRODUCT)
    assert is_window(splash), splash.getRoleName()
    spots = {name(node): description(node) for node in walk(splash)}
    for symbol, rule_start in [("Skull", "Halves your sheet total"), ("Money", "Adds 1,000"),
                               ("Free", "From the third FREE"), ("Blue Wild", "Marks any one"),
                               ("White Wild", "Click it to take it up"),
                               # The drawn words, without a mark a synthesiser reads out.
                               ("Ship", "Full card, click the ship")]:
        assert spots.get(symbol, "").startswith(rule_start), (symbol, spots)
    assert spots.get("Click here to set sail") == "or press any key", spots


def check_board(board, highest):
    assert [board.value(h) for h in ("Sheet no.", "Sheet Total", "Player's Total",
                                     "Free Spins", "Spins Remaining")] == [0] * 5
    assert board.value("Highest Score") == highest
    assert not enabled(board.spin_area)
    assert board.says(1) == "empty" and description(board.boxes[1]) == "card, row 1, column 1"
    assert board.says(30) == "empty" and description(board.boxes[30]) == "box 5 under the card"


def check_help(game, tree):
    def opened(window):
        assert is_window(window), window.getRoleName()
    turn_help_pages(game, tree, {
        "title": PRODUCT + DASH + "Help",
        "controls": ("Back", "Next", "Close"),
        "page 1": ("Page 1 of 6\nWelcome to Quillbay\nWhat you need\n",
                   "Choose New Game from the File menu, or press Ctrl+N."),
        "page 2": "Page 2 of 6\nSetting Sail\n",
        "page 3": "Blue Wild, Marks off any one number",
    }, opened)


def check_about(game, tree):
    # About has no shortcut: Alt+H opens Help, Up wraps round to its last item.
    game.key("alt+h")
    game.key("Up", "Return")
    about = tree.window(PRODUCT + DASH + "About")
    assert is_window(about), about.getRoleName()
    text = description(about)
    assert "From the makers of Tarnwick and Velmora." in text, text
    assert text.endswith("Fair winds and full cards!"), text
    assert named(about, "Close About")
    game.key("Escape")
    wait_for(lambda: not showing(tree, PRODUCT + DASH + "About"), what="About to close")


def check_high_scores(game, tree):
    game.key("ctrl+h")
    scores = tree.window(PRODUCT + DASH + "High Scores")
    assert is_window(scores), scores.getRoleName()
    rows = [name(node) for node in walk(scores) if node.getRoleName() == "label"]
    # Each date as a date, as a synthesiser reads it without "slash".
    assert rows == ["1, January 2, 2024, Ann Bonny, 68475",
                    "2, March 4, 2024, Mary Read, 12500"], rows
    assert named(scores, "Continue")
    game.key("Escape")
    wait_for(lambda: not showing(tree, PRODUCT + DASH + "High Scores"),
             what="the high scores to close")


def main(program, artifacts):
    accessible_tree.start_registry()
    game = Game(program, artifacts)
    try:
        game.write("Data", b"01/02/2024\r\nAnn Bonny\r\n68475\r\n03/04/2024\r\nMary Read\r\n"
                           b"12500\r\n" + b"0\r\n" * 24)
        game.start(accessible_tree.ENVIRONMENT)
        tree = GameTree(game.process.pid)
        check_splash(tree)
        main_window = game.continue_splash()
        wait_for(lambda: game.active() == main_window, what="the main window to be active")
        board = Board(accessible_tree.main_window(tree))
        check_board(board, 68475)

        check_help(game, tree)
        check_about(game, tree)
        check_high_scores(game, tree)

        # New Game: the window and its name box; a game started by keys.
        game.key("ctrl+n")
        form3 = tree.window(PRODUCT + DASH + "New Game")
        assert is_window(form3), form3.getRoleName()
        boxes = [n for n in walk(form3) if n.getRoleName() == "combo box"]
        assert [name(b) for b in boxes] == ["Select"], boxes
        assert description(boxes[0]) == ("Type a name, or pick one of the last seven with Up "
                                         "and Down"), description(boxes[0])
        game.type("Ann")
        game.key("Return")
        # The labels follow their values: the first draw takes a spin.
        wait_for(lambda: name(board.labels["Spins Remaining"]) == "Spins Remaining 19",
                 what="the spins label's new name")
        assert name(board.labels["Sheet no."]) == "Sheet no. 1"
        wait_for(lambda: enabled(board.spin_area), what="the spin area to be enabled")
        wait_for(lambda: board.says(1).isdigit(), what="the card's first cell")
        game.key("ctrl+q")
        wait_for(game.ended, timeout=10, what="the program to end")
    finally:
        game.stop()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
