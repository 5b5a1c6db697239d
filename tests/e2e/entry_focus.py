"""The high-score entry and the focus: another program's window taking the
focus leaves the entry open; a click on the board closes it unsaved, and the
entry is made afresh from the menu."""

import subprocess
import sys
import time

import accessible_tree
from accessible_tree import GameTree
from game_session import Game, geometry, wait_for
from keyboard_game import play_to_the_entry


def main(program, artifacts):
    accessible_tree.start_registry()
    game = Game(program, artifacts)
    other = None
    try:
        game.start(accessible_tree.ENVIRONMENT)
        tree = GameTree(game.process.pid)
        main_window, form2, total = play_to_the_entry(game, tree, "Focus")

        # A second X client takes the focus, as a chat window or a
        # notification would: the entry stays, unsaved, waiting.
        other = subprocess.Popen(["xmessage", "-geometry", "+0+0", "a window of another program"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: game.active() not in (0, main_window, form2), what="the other program")
        time.sleep(1.0)
        assert form2 in game.others(main_window), "the entry closed when another program came"
        game.screenshot("entry-beside-another-program.png")
        assert game.file("Data") == b"0\r\n" * 30

        # A click on the board is the player leaving the entry: it closes unsaved.
        x, y, width, height = geometry(main_window)
        game.click(x + 60, y + height - 100)
        wait_for(lambda: game.others(main_window) == [], what="the entry to close")
        time.sleep(0.5)
        assert game.file("Data") == b"0\r\n" * 30, game.file("Data")

        # High Scores makes the entry again, and Continue saves it once.
        game.key("ctrl+h")
        form2 = wait_for(lambda: game.others(main_window), what="the high-score window")[0]
        wait_for(lambda: game.active() == form2, what="the high-score window to be active")
        game.key("space")
        data = wait_for(lambda: (lambda d: d if d != b"0\r\n" * 30 else None)(game.file("Data")),
                        what="Data to take the entry")
        lines = data.split(b"\r\n")
        assert lines[1:3] == [b"Focus", str(total).encode()], lines[:4]
        assert lines[3:30] == [b"0"] * 27, lines
    finally:
        if other is not None:
            other.kill()
            other.wait()
        game.stop()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
