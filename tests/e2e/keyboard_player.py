"""A player who never touches the mouse: the board's mark moved by the arrow
keys, cells daubed with Space, spins with S, and the board's state read off
the accessible tree."""

import re
import time

from accessible_tree import Board
from game_session import wait_for

SPIN_ROW = 7  # the spin area stands below the reel row
SHIP = 13
BLANK = ("empty", "not open yet", "")


def steps(start, goal, count):
    """The shortest way round a cycle of `count` places: (keys, how many)."""
    forward = (goal - start) % count
    return (1, forward) if forward <= count - forward else (-1, count - forward)


class KeyboardPlayer:
    def __init__(self, game, board):
        self.game = game
        self.board = board
        self.column, self.row = 1, 1
        self.shown = False

    def move_to(self, box):
        column, row = (box - 1) % 5 + 1, (box - 1) // 5 + 1
        keys = []
        if not self.shown:
            keys.append("Home")  # the first key only shows the mark
            self.shown = True
        if self.row == SPIN_ROW and column != self.column:
            keys.append("Down")  # left and right do nothing on the spin area
            self.row = 1
        if column != self.column:
            direction, count = steps(self.column, column, 5)
            keys += ["Right" if direction > 0 else "Left"] * count
        if row != self.row:
            direction, count = steps(self.row, row, SPIN_ROW)
            keys += ["Down" if direction > 0 else "Up"] * count
        self.column, self.row = column, row
        if keys:
            self.game.key(*keys)

    def press(self, box):
        self.move_to(box)
        self.game.key("space")

    def spin(self):
        """S until the spin area takes it: the reel row goes blank for the draw."""
        for _ in range(10):
            self.game.key("s")
            try:
                wait_for(lambda: self.board.says(26) in BLANK, timeout=0.8, step=0.02,
                         what="the spin to start")
                return
            except AssertionError:
                pass  # a line check or a flash holds spins back a moment
        raise AssertionError("the spin area never took the S key")

    def first_reel_result(self):
        """Column 1's result, once its reel box has opened a second after the draw."""
        return wait_for(lambda: (lambda said: said if said not in BLANK else None)(
            self.board.says(26)), timeout=4, step=0.05, what="the first reel box to open")

    def daub_column_one(self, result):
        """At most one daub a spin, in column 1: the game earns no spin bonus and
        so ends soon, with some points for the table."""
        cells = [1 + 5 * r for r in range(5)]
        ball = re.fullmatch(r"\d+", result)
        for cell in cells:
            said = self.board.says(cell)
            if (ball and said == result) or (result == "blue wild" and said != "daubed"):
                self.press(cell)
                time.sleep(0.2)
                return True
        return False

    def play_to_the_game_over_ship(self, deadline=240):
        """Spins and daubs until the Game Over ship shows in the centre cell."""
        wait_for(lambda: self.board.value("Spins Remaining") == 19, timeout=10,
                 what="the card to be dealt and drawn for")
        end = time.monotonic() + deadline
        spins = 0
        while time.monotonic() < end:
            self.daub_column_one(self.first_reel_result())
            if self.board.value("Spins Remaining") == 0:
                # The last spin ends the game after its reveal, or at the next
                # click on a card cell: a daubed one, or the first, does no harm.
                self.press(next((c for c in (1, 6, 11, 16, 21)
                                 if self.board.says(c) == "daubed"), 1))
                try:
                    wait_for(lambda: self.board.says(SHIP) == "Game Over ship", timeout=5.5,
                             what="the Game Over ship")
                    return spins
                except AssertionError:
                    pass  # spins cost nothing now; spin on
            self.spin()
            spins += 1
        raise AssertionError(f"no game over after {spins} spins")
