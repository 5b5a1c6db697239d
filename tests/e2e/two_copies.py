"""Two copies of the game in one folder, on two displays, both at the
high-score entry: A saves, then B saves, and both entries stand in Data in rank
order, as each copy's Continue enters its total into the table as it is then."""

import os
import sys

import accessible_tree
from accessible_tree import GameTree
from game_session import Game, Session, wait_for
from keyboard_game import play_to_the_entry


def on(display):
    """Every xdotool call from here on goes to that display."""
    os.environ["DISPLAY"] = display


def main(program, artifacts):
    accessible_tree.start_registry()
    first_display = os.environ["DISPLAY"]
    # The second copy's display; it reaches the test's accessibility bus
    # through the session bus, as the first does.
    second = Session("--no-sound")
    second_display = second.environment["DISPLAY"]
    a = Game(program, os.path.join(artifacts, "a"))
    b = Game(program, os.path.join(artifacts, "b"))
    b.folder, b.program = a.folder, a.program  # the same folder, the same Data
    try:
        on(first_display)
        a.start(accessible_tree.ENVIRONMENT)
        _, _, total_a = play_to_the_entry(a, GameTree(a.process.pid), "Anna")
        on(second_display)
        b.start(accessible_tree.ENVIRONMENT)
        _, _, total_b = play_to_the_entry(b, GameTree(b.process.pid), "Bea")
        assert a.file("Data") == b"0\r\n" * 30

        on(first_display)
        a.key("Return")
        wait_for(lambda: b"Anna" in a.file("Data"), what="A's entry in Data")
        on(second_display)
        b.key("Return")
        wait_for(lambda: b"Bea" in a.file("Data"), what="B's entry in Data")

        lines = a.file("Data").split(b"\r\n")
        entries = [(lines[i + 1], int(lines[i + 2])) for i in (0, 3)]
        expected = sorted([(b"Anna", total_a), (b"Bea", total_b)], key=lambda e: -e[1])
        if total_a == total_b:
            expected = [(b"Anna", total_a), (b"Bea", total_b)]  # a tie goes below
        assert entries == expected, lines[:7]
        assert lines[6:30] == [b"0"] * 24, lines
    finally:
        on(first_display)
        a.stop()
        if b.process is not None and b.process.poll() is None:
            b.process.kill()
            b.process.wait()
        second.stop()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
