"""The program starts at the splash and waits there: clicks on its legends swap
their pictures, keys that type nothing are ignored, and a typed key hands over
to the main window, after which the splash is gone. As a splash, it stays out
of the taskbar and carries the game's icon in every size the main window has."""

import os
import re
import subprocess
import sys
import time

from game_session import Game, geometry, run, screen_size, wait_for, window_property

SPLASH_SIZE = (492, 283)   # 7380 x 4245 twips
BORDER = 2                 # the splash draws its own border inside that size
LEFT_PANEL = (16, 40)      # Picture2 at (240, 600) twips, 99 x 204
RIGHT_PANEL = (376, 40)    # Picture3 at (5640, 600) twips
PANEL_SIZE = (99, 204)
ICON_SIZES = [16, 24, 32, 48, 64, 128]  # the main window's too


def grab(region, folder, name):
    x, y, width, height = region
    path = os.path.join(folder, name + ".png")
    subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", path],
                   capture_output=True, check=True)
    return path


def differ(first, second):
    result = subprocess.run(["compare", "-metric", "AE", first, second, "null:"],
                            capture_output=True, text=True)
    return float(result.stderr.split()[0]) > 0


def icon_sizes(window):
    """The sizes of the window's _NET_WM_ICON, as xprop reads them."""
    shown = run("xprop", "-id", str(window), "_NET_WM_ICON")
    return sorted(int(size) for size in re.findall(r"Icon \((\d+) x \1\)", shown))


def main(program, artifacts):
    game = Game(program, artifacts)
    try:
        game.start()
        splash = wait_for(lambda: game.windows(), what="the splash")[0]
        x, y, width, height = geometry(splash)
        assert (width, height) == SPLASH_SIZE, (width, height)
        screen = screen_size()
        assert abs(x + width / 2 - screen[0] / 2) <= 2, (x, width, screen)
        assert abs(y + height / 2 - screen[1] / 2) <= 2, (y, height, screen)
        assert game.main_window() is None
        wait_for(lambda: game.active() == splash, what="the splash to be active")
        # The window manager keeps the state it was asked for before the map.
        assert "_NET_WM_STATE_SKIP_TASKBAR" in (window_property(splash, "_NET_WM_STATE") or []), \
            window_property(splash, "_NET_WM_STATE")
        # The icon comes a moment after the first paint, as the main window's.
        wait_for(lambda: icon_sizes(splash) == ICON_SIZES, what="the splash's icon")
        time.sleep(0.5)
        game.screenshot("splash.png")

        def panel(origin):
            return (x + BORDER + origin[0], y + BORDER + origin[1]) + PANEL_SIZE

        def grab_panel(origin, name):
            return grab(panel(origin), artifacts, name)

        def click_panel(origin, twips_x, twips_y):
            px, py, _, _ = panel(origin)
            game.click(px + round(twips_x / 15), py + round(twips_y / 15))
            time.sleep(0.3)

        # Untouched, it stays.
        time.sleep(1.5)
        assert game.windows() == [splash] and game.main_window() is None

        # A click on a legend's heading does nothing at all.
        left, right = grab_panel(LEFT_PANEL, "left"), grab_panel(RIGHT_PANEL, "right")
        click_panel(LEFT_PANEL, 740, 150)
        assert game.windows() == [splash] and game.main_window() is None
        assert not differ(grab_panel(LEFT_PANEL, "left-heading-clicked"), left)

        # Label2, then Label1: the left panel changes each time, the right never.
        # A busy machine repaints late: each change is waited for.
        def changed_from(name, *before):
            def grabbed():
                path = grab_panel(LEFT_PANEL, name)
                return path if all(differ(path, b) for b in before) else None
            return wait_for(grabbed, step=0.1, what=f"the left panel to change ({name})")

        click_panel(LEFT_PANEL, 920 + 185, 680 + 215)
        second = changed_from("left-label2", left)
        click_panel(LEFT_PANEL, 200 + 185, 680 + 215)
        first = changed_from("left-label1", second, left)
        assert not differ(grab_panel(RIGHT_PANEL, "right-after"), right)
        assert game.windows() == [splash] and game.main_window() is None
        game.screenshot("splash-legend.png")

        # Keys that type nothing leave it waiting, and it keeps the focus.
        game.key("Left", "Down", "F2", "shift")
        time.sleep(0.5)
        assert game.windows() == [splash] and game.main_window() is None
        assert game.active() == splash

        game.key("a")
        main_window = wait_for(game.main_window, what="the main window")
        wait_for(lambda: game.others(main_window) == [], what="the splash to close")
        wait_for(lambda: icon_sizes(main_window) == ICON_SIZES, what="the main window's icon")
        game.screenshot("after-splash.png")
    finally:
        game.stop()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
