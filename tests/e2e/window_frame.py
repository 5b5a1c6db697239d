"""The main window's frame as two window managers draw it: asked for a border
and a title only, centred on the screen frame and all, and still ended by
Alt+F4. Runs under the test session's openbox, then under xfwm4 on a display of
its own: xfwm4 draws the buttons that the Motif decorations ask for, openbox
draws either every button or no title at all, so the buttons and the allowed
actions are checked under xfwm4."""

import os
import shutil
import subprocess
import sys
import tempfile

from game_session import (Game, Session, frame_extents, geometry, run, screen_size, wait_for,
                          window_property)

# Motif hints: flags (functions 1, decorations 2), functions, decorations.
MOTIF_DECORATIONS = 0x2
BORDER, TITLE = 0x2, 0x8
# xfwm4's buttons: the window menu, minimise, maximise, close; no shade, no stick.
XFWM4_BUTTONS = "O|HMC"
# A button's glyph stands out this much from the plain title bar (0 to 255).
GLYPH_CONTRAST = 24


class Xfwm4Session:
    """A display and session bus of its own with xfwm4, for this test alone."""

    def __init__(self):
        self.saved_display = os.environ.get("DISPLAY")
        self.config = tempfile.mkdtemp(prefix="quillbay-xfwm4-")
        self.processes = []
        self.session = Session("--window-manager", "none", "--no-sound")
        os.environ["DISPLAY"] = self.session.environment["DISPLAY"]
        env = dict(os.environ, XDG_CONFIG_HOME=self.config, NO_AT_BRIDGE="1",
                   DBUS_SESSION_BUS_ADDRESS=self.session.environment["DBUS_SESSION_BUS_ADDRESS"])
        subprocess.run(["xfconf-query", "-c", "xfwm4", "-p", "/general/button_layout", "-n",
                        "-t", "string", "-s", XFWM4_BUTTONS], env=env, check=True)
        self.processes.append(subprocess.Popen(
            ["xfwm4", "--compositor=off", "--sm-client-disable"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env))
        # A busy machine can take many seconds to bring xfwm4 and its settings up.
        wait_for(lambda: "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"),
                 timeout=30, what="xfwm4")

    def stop(self):
        for process in reversed(self.processes):
            process.terminate()
            process.wait()
        self.session.stop()
        if self.saved_display is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = self.saved_display
        shutil.rmtree(self.config, ignore_errors=True)


def grey_rows(path, region):
    """The region of a screenshot as rows of grey levels, 0 to 255."""
    x, y, width, height = region
    shown = subprocess.run(["convert", path, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                            "-colorspace", "Gray", "-depth", "8", "gray:-"],
                           capture_output=True, check=True).stdout
    return [shown[row * width:(row + 1) * width] for row in range(height)]


def plain(rows):
    """True when no row of the region holds a glyph: each row is one shade."""
    return all(max(row) - min(row) < GLYPH_CONTRAST for row in rows)


def check_frame(game, artifacts, manager, buttons_honoured):
    main_window = game.continue_splash()
    extents = wait_for(lambda: frame_extents(main_window), what=f"{manager}'s frame")
    left, right, top, bottom = extents

    hints = [int(v, 16) for v in window_property(main_window, "_MOTIF_WM_HINTS")]
    assert hints[0] & MOTIF_DECORATIONS and hints[2] == BORDER | TITLE, (manager, hints)

    # Centred frame and all, once the window manager has framed the window.
    screen_width, screen_height = screen_size()

    def frame_centre():
        x, y, width, height = geometry(main_window)
        return (x - left + (left + width + right) / 2, y - top + (top + height + bottom) / 2)

    wait_for(lambda: all(abs(c - s / 2) <= 1 for c, s in zip(frame_centre(),
                                                                (screen_width, screen_height))),
             timeout=30, what=f"the frame centred under {manager}, not at {frame_centre()}")

    x, y, width, _ = geometry(main_window)
    title_bar = (x - left, y - top, left + width + right, top)
    shot = os.path.join(artifacts, f"title-bar-{manager}.png")
    subprocess.run(["import", "-window", "root", "-crop",
                    "{2}x{3}+{0}+{1}".format(*title_bar), "+repage", shot],
                   capture_output=True, check=True)
    actions = window_property(main_window, "_NET_WM_ALLOWED_ACTIONS")
    assert not any("MAXIMIZE" in a for a in actions), (manager, actions)
    if buttons_honoured:
        assert "_NET_WM_ACTION_MINIMIZE" not in actions, (manager, actions)
        # Where the window menu stands at the left and the buttons at the right,
        # the title bar is plain; the caption stands in the middle.
        _, _, bar_width, bar_height = title_bar
        rows = grey_rows(shot, (0, 0, bar_width, bar_height))
        inner = rows[3:-3]
        assert plain([row[left + 2:left + 60] for row in inner]), f"buttons at the left: {shot}"
        assert plain([row[-right - 100:-right - 2] for row in inner]), \
            f"buttons at the right: {shot}"

    # Alt+F4 through the window manager ends the program at once, as Terminate does.
    game.activate(main_window)
    game.key("alt+F4")
    wait_for(game.ended, timeout=30, what=f"the program to end on Alt+F4 under {manager}")
    assert game.process.returncode == 0, (manager, game.process.returncode)


def main(program, artifacts):
    os.makedirs(artifacts, exist_ok=True)
    for manager in ("openbox", "xfwm4"):
        session = Xfwm4Session() if manager == "xfwm4" else None
        game = Game(program, artifacts)
        try:
            game.start()
            check_frame(game, artifacts, manager, buttons_honoured=session is not None)
            print(f"{manager}: frame centred, border and title only, Alt+F4 ends the program")
        finally:
            game.stop()
            if session is not None:
                session.stop()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
