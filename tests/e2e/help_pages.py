"""The help window's first three pages as a keyboard player turns them, read
over AT-SPI, in any of the game's languages."""

from accessible_tree import description, focused, name, showing, walk
from game_session import wait_for


def turn_help_pages(game, tree, words, opened=None):
    """F1, then Right twice and Escape, each page's words read as it shows.

    `words` holds the language's own: "title" of the window, "controls" it
    names (Back and Next first), "page 1" (its start and a sentence it holds),
    "page 2" (its start) and "page 3" (a sentence it holds). `opened` is called
    with the window as it opens."""
    game.key("F1")
    help_window = tree.window(words["title"])
    if opened:
        opened(help_window)
    first = description(help_window)
    start, holds = words["page 1"]
    assert first.startswith(start), first
    assert holds in first, first
    # A key sent before the window has the focus goes to the board.
    back_and_next = words["controls"][:2]
    wait_for(lambda: any(focused(node) for node in walk(help_window)
                         if name(node) in back_and_next),
             what="the help window to hold the focus")
    game.key("Right")
    wait_for(lambda: description(help_window).startswith(words["page 2"]), what="page 2's text")
    game.key("Right")
    wait_for(lambda: words["page 3"] in description(help_window), what="page 3's text")
    named = {name(node) for node in walk(help_window)}
    assert set(words["controls"]) <= named, named
    game.screenshot("help-page-3.png")
    game.key("Escape")
    wait_for(lambda: not showing(tree, words["title"]), what="help to close")
