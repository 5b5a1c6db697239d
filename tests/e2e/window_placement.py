"""Each menu window stands at its place beside the main window once it is
active, to the pixel, and a click on the board closes it again. The place is
measured from the main window's outer frame, as the window manager drew it."""

import sys

from game_session import Game, frame_extents, geometry, wait_for

# Command, keys after opening the File menu (None: a shortcut of its own),
# offset from the frame in twips once active, size in pixels.
WINDOWS = [
    ("Form3", "ctrl+n", (3320, 1800), (193, 169)),
    ("Form2", "ctrl+h", (2280, 890), (331, 347)),
    ("Form4", "F1", (2295, 900), (331, 347)),
    ("Form5", None, (2295, 900), (330, 346)),
]


def pixels(twips):
    return (twips + 7) // 15


def frame_origin(window):
    """Top-left corner of the window's outer frame."""
    x, y, _, _ = geometry(window)
    left, _, top, _ = frame_extents(window)
    return x - left, y - top


def main(program, artifacts):
    game = Game(program, artifacts)
    try:
        game.start()
        main_window = game.continue_splash()
        wait_for(lambda: game.others(main_window) == [], what="the splash to close")
        fx, fy = frame_origin(main_window)
        cx, cy, _, _ = geometry(main_window)
        for name, keys, (tx, ty), size in WINDOWS:
            game.activate(main_window)
            if keys is not None:
                game.key(keys)
            else:
                # Help > About: the File menu, then along to Help and up to its last item.
                game.click(cx + 15, cy + 8)
                wait_for(lambda: len(game.others(main_window)) == 1, what="the File menu")
                game.key("Right", "Up", "Return")
            opened = wait_for(lambda: [w for w in game.others(main_window)
                                       if geometry(w) and geometry(w)[2:] == size],
                              what=name)[0]
            wait_for(lambda: game.active() == opened, what=f"{name} to be active")
            expected = (fx + pixels(tx), fy + pixels(ty))
            wait_for(lambda: geometry(opened)[:2] == expected, timeout=3,
                     what=f"{name} at {expected}, not {geometry(opened)[:2]}")
            game.screenshot(f"placement-{name}.png")
            game.click(cx + 60, cy + 340)  # the board's left panel
            wait_for(lambda: game.others(main_window) == [], what=f"{name} to close")
        game.activate(main_window)
        game.key("ctrl+x")
        wait_for(game.ended, timeout=10, what="the program to end")
    finally:
        game.stop()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
