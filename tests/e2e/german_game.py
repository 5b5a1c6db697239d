"""The game started with LANGUAGE=de, as a German desktop starts it, read over
AT-SPI: the splash, the board's labels and cells, the menus, the window titles
and the help pages' words all in German. Screenshots of the board and a help
page go to the artifacts folder."""

import re
import sys

import accessible_tree
from accessible_tree import GameTree, children, description, name, showing, walk
from game_session import Game, wait_for
from help_pages import turn_help_pages

DASH = " "


def menu_captions(frame):
    bars = [node for node in walk(frame) if node.getRoleName() == "menu bar"]
    return [name(node) for bar in bars for node in children(bar)]


def menu_items(frame):
    return [name(node) for node in walk(frame) if node.getRoleName() == "menu item"]


def main(program, artifacts):
    accessible_tree.start_registry()
    game = Game(program, artifacts)
    try:
        # LC_ALL=C would not stop it: the game follows the first of the
        # player's languages it speaks.
        game.start(dict(accessible_tree.ENVIRONMENT, LANGUAGE="de", LC_ALL="C.UTF-8"))
        tree = GameTree(game.process.pid)

        splash = tree.window("Quillbay")
        spots = {name(node): description(node) for node in walk(splash)}
        assert spots.get("Hier klicken und Segel setzen") == "oder eine beliebige Taste drücken", \
            spots
        assert spots.get("Totenkopf", "").startswith("Halbiert deine Blattsumme"), spots

        main_window = game.continue_splash()
        wait_for(lambda: game.active() == main_window, what="the main window to be active")
        frame = accessible_tree.main_window(tree)
        labels = {re.sub(r" \d+$", "", name(node)) for node in walk(frame)
                  if node.getRoleName() == "label"}
        assert {"Blatt Nr.", "Blattsumme", "Gesamtsumme", "Höchste Punktzahl",
                "Freidrehungen", "Drehungen übrig"} <= labels, labels
        descriptions = {description(node) for node in walk(frame)}
        assert "Karte, Zeile 1, Spalte 1" in descriptions, descriptions
        assert "Feld 5 unter der Karte" in descriptions, descriptions
        assert any(name(node) == "Jetzt drehen" for node in walk(frame))
        game.screenshot("board.png")

        # The menus read in German.
        assert menu_captions(frame) == ["Datei", "Hilfe"], menu_captions(frame)
        items = menu_items(frame)
        # Each with its key in German, a link with where it opens: the game
        # stands alone in its folder, without its browser, so in the player's.
        for caption in ("Neues Spiel\tStrg+N", "Bestenliste\tStrg+H", "Beenden\tStrg+X",
                        "Inhalt\tF1", "Tarnwick\tin deinem Webbrowser", "Über Quillbay"):
            assert caption in items, items
        turn_help_pages(game, tree, {
            "title": "Quillbay" + DASH + "Hilfe",
            "controls": ("Zurück", "Weiter"),
            "page 1": ("Seite 1 von 6\nWillkommen bei Quillbay\nWas du brauchst\n",
                       # read without the quotes a synthesiser would name
                       "Wähle im Menü Datei Neues Spiel oder drücke Strg+N."),
            "page 2": "Seite 2 von 6\nLeinen los\n",
            "page 3": "Blauer Joker, Markiert eine beliebige Zahl",
        })

        game.key("ctrl+h")
        scores = tree.window("Quillbay" + DASH + "Bestenliste")
        assert any(name(node) == "Weiter" for node in walk(scores))
        game.key("Escape")
        wait_for(lambda: not showing(tree, "Quillbay" + DASH + "Bestenliste"),
                 what="the high scores to close")

        game.key("ctrl+n")
        form3 = tree.window("Quillbay" + DASH + "Neues Spiel")
        boxes = [node for node in walk(form3) if node.getRoleName() == "combo box"]
        assert [name(box) for box in boxes] == ["Auswählen"], [name(box) for box in boxes]
        game.key("Escape")

        game.key("ctrl+q")
        wait_for(game.ended, timeout=10, what="the program to end")
    finally:
        game.stop()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
