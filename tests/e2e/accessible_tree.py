"""The game as a screen reader meets it: its windows and controls over AT-SPI,
under the session bus that dbus-run-session gives the test."""

import re

import pyatspi
from gi.repository import GLib

from game_session import wait_for

# Qt speaks AT-SPI only when something asks for it; a screen reader would.
ENVIRONMENT = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}


def start_registry():
    """The registry must be up before the game starts, or the game is not in it."""
    pyatspi.Registry.getDesktop(0)


def fresh(node):
    # No event loop runs here to keep a cache up to date: ask every time.
    node.clearCache()
    return node


def name(node):
    return fresh(node).name


def description(node):
    return fresh(node).description


def enabled(node):
    return fresh(node).getState().contains(pyatspi.STATE_SENSITIVE)


def children(node):
    fresh(node)
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def focused(node):
    return fresh(node).getState().contains(pyatspi.STATE_FOCUSED)


def showing(tree, title):
    """Whether a shown window of the game goes by that name."""
    return any(name(w) == title and fresh(w).getState().contains(pyatspi.STATE_SHOWING)
               for w in tree.windows())


def gone(error):
    """The object left the tree while it was asked: a spoken notice comes and goes."""
    return "No such object path" in str(error) or "Unknown object" in str(error)


def walk(node):
    try:
        found = children(node)
    except GLib.GError as error:
        if gone(error):
            return
        raise
    yield node
    for child in found:
        if child is not None:
            yield from walk(child)


class GameTree:
    def __init__(self, pid):
        self.pid = pid

    def application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app is not None and app.get_process_id() == self.pid:
                return app
        return None

    def windows(self):
        app = self.application()
        # A window that closes while it is asked leaves no child behind.
        return [w for w in children(app) if w is not None] if app is not None else []

    def window(self, title, timeout=10.0):
        """The shown window of that name, or whose name passes the test `title`."""
        matches = title if callable(title) else (lambda said: said == title)

        def found():
            for window in self.windows():
                if matches(name(window)) and fresh(window).getState().contains(
                        pyatspi.STATE_SHOWING):
                    return window
            return None
        return wait_for(found, timeout=timeout, what=f"the window {title!r} in the tree")


def main_window(tree):
    """Form1, whose caption starts with a space: " Quillbay", " Anna"."""
    return tree.window(lambda said: said.startswith(" "))


class Board:
    """Form1's thirty boxes, six labels and spin area, found by what they say."""

    def __init__(self, frame):
        self.boxes = {}
        self.labels = {}
        self.spin_area = None
        for node in walk(frame):
            try:
                role = node.getRoleName()
                text = description(node)
                parent_role = fresh(node.parent).getRoleName() if role == "label" else None
            except GLib.GError as error:
                if gone(error):
                    continue
                raise
            card = re.fullmatch(r"card, row (\d), column (\d)", text)
            # A reel box that has opened puts its result before where it stands.
            reel = re.search(r"\bbox (\d) under the card$", text)
            if card:
                self.boxes[(int(card.group(1)) - 1) * 5 + int(card.group(2))] = node
            elif reel:
                self.boxes[25 + int(reel.group(1))] = node
            elif role == "label" and parent_role != "notification":
                # (A notification's label is words said, not a score.)
                heading = re.fullmatch(r"(.*) (\d+)", name(node))
                if heading:
                    self.labels[heading.group(1)] = node
            elif name(node) == "Press to Spin":
                self.spin_area = node
        assert len(self.boxes) == 30, sorted(self.boxes)
        assert len(self.labels) == 6, sorted(self.labels)
        assert self.spin_area is not None

    def says(self, box):
        return name(self.boxes[box])

    def value(self, heading):
        return int(name(self.labels[heading]).rsplit(" ", 1)[1])
