"""Memory after a minute of play: the game started as a player starts it, the
splash continued, a new game begun under a name, eight spins clicked on the spin
area and the card's cells clicked after each reveal, then left at rest; its
resident memory then against a bare Qt window's, in English and in German, round
after round, with where the difference lies (/proc/PID/smaps, by mapping). It
reports; it fails only when a program does not show.

Usage: memory_bench.py GAME BARE_WINDOW [ROUNDS [LANGUAGE...]]"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(__file__)
sys.path.insert(0, os.path.join(here, "..", "..", "tests", "e2e"))
sys.path.insert(0, os.path.join(here, "..", "idle"))
from game_session import Game, geometry, run, wait_for  # noqa: E402
from idle_bench import bare_window as shown_bare_window, plays_sound  # noqa: E402

BOARD_HEIGHT = 365
CELL = (63, 55)
COLUMNS = [2320, 3280, 4240, 5200, 6160]  # twips, as the board places its boxes
ROWS = [240, 1080, 1920, 2760, 3600, 4440]
SPINS = 8
GOAL_MIB = 15


def box_corner(board, box):
    return (board[0] + round(COLUMNS[(box - 1) % 5] / 15),
            board[1] + round(ROWS[(box - 1) // 5] / 15))


def box_pixels(board, box):
    """What the screen shows in a card cell or reel box, as raw RGB bytes."""
    x, y = box_corner(board, box)
    return subprocess.run(["import", "-window", "root", "-crop", f"{CELL[0]}x{CELL[1]}+{x}+{y}",
                           "rgb:-"], capture_output=True).stdout


def reel_row(board):
    return [box_pixels(board, 25 + column) for column in range(1, 6)]


def settled(board, before, quiet=2.0):
    """Waits until the fifth reel box no longer shows what it did at `before` and
    the reel row has stood still for `quiet` seconds: the reveal is over."""
    wait_for(lambda: box_pixels(board, 30) != before, timeout=30, step=0.1,
             what="the reel row to open")
    shown, since = reel_row(board), time.monotonic()
    while time.monotonic() - since < quiet:
        time.sleep(0.2)
        now = reel_row(board)
        if now != shown:
            shown, since = now, time.monotonic()
    return shown


def click(x, y):
    run("xdotool", "mousemove", str(x), str(y), "click", "1")


def spin(board):
    """Clicks the spin area until it takes the click (a line check or a flash
    holds spins back a moment): the first reel box goes blank for the draw."""
    shown = box_pixels(board, 26)
    blank_fifth = None
    for _ in range(20):
        click(board[0] + 490 + 67, board[1] + 328 + 14)
        try:
            wait_for(lambda: box_pixels(board, 26) != shown, timeout=1.0, step=0.05,
                     what="the spin to start")
            blank_fifth = box_pixels(board, 30)
            break
        except AssertionError:
            pass
    else:
        raise SystemExit("the spin area never took the click")
    return blank_fifth


def daub(board):
    """Clicks each card cell but the centre (whose click is the ship's), column by
    column: the game daubs those the spin allows, a number drawn or a wild; a
    mismatch only closes its column until a match reopens it."""
    for column in range(1, 6):
        for row in range(5):
            box = column + 5 * row
            if box != 13:
                x, y = box_corner(board, box)
                click(x + 31, y + 27)
        time.sleep(0.3)


def play_a_minute(game, language):
    game.start({"LANGUAGE": language})
    main_window = game.continue_splash()
    wait_for(lambda: game.active() == main_window, what="the main window to be active")
    wait_for(lambda: game.others(main_window) == [], what="the splash to close")
    game.key("ctrl+n")
    form3 = wait_for(lambda: game.others(main_window), what="the player's name window")[0]
    wait_for(lambda: game.active() == form3, what="the name window to be active")
    game.type("Mem")
    game.key("Return")
    wait_for(lambda: game.has_file("List") and game.file("List").startswith(b"Mem\r\n"),
             what="List to name the player")
    wait_for(lambda: game.others(main_window) == [], what="the name window to close")
    x, y, width, height = geometry(main_window)
    board = (x, y + height - BOARD_HEIGHT)
    # The card is dealt and the first reveal runs: the reel row comes up once.
    settled(board, box_pixels(board, 30))
    for _ in range(SPINS):
        blank = spin(board)
        settled(board, blank)
        daub(board)
    # At rest: the last sound over and the game's stream gone from the server.
    pid = game.process.pid
    wait_for(lambda: not plays_sound(pid), timeout=60, what="the game's sound to end")
    time.sleep(2)
    return pid


def mappings(pid):
    """Resident KiB by mapping: each file by its name, "[heap]", "[stack]" and the
    like, and "anonymous" for the rest."""
    sizes = {}
    name = None
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            fields = line.split()
            if "-" in fields[0] and len(fields) >= 5 and not fields[0].endswith(":"):
                name = fields[5] if len(fields) > 5 else "anonymous"
            elif fields[0] == "Rss:":
                sizes[name] = sizes.get(name, 0) + int(fields[1])
    return sizes


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        return next(int(line.split()[1]) for line in f if line.startswith("VmRSS:"))


def bare_window(program, folder):
    with shown_bare_window(program, folder, settle=2) as pid:
        return resident_kib(pid), mappings(pid)


def by_name(sizes, program):
    """Resident KiB by a mapping's short name: "the program" for the program's own
    file, a library's file name, "[heap]", "anonymous"."""
    grouped = {}
    for path, kib in sizes.items():
        if path == program:
            name = "the program"
        else:
            name = os.path.basename(path) if path.startswith("/") else path
        grouped[name] = grouped.get(name, 0) + kib
    return grouped


def main(program, bare_program, rounds, languages):
    folder = tempfile.mkdtemp(prefix="quillbay-memory-")
    bare, played = [], {language: [] for language in languages}
    try:
        for _ in range(rounds):
            kib, sizes = bare_window(bare_program, folder)
            bare.append((kib, by_name(sizes, os.path.abspath(bare_program))))
            for language in languages:
                game = Game(program, os.path.join(folder, "artifacts"))
                try:
                    pid = play_a_minute(game, language)
                    played[language].append((resident_kib(pid),
                                             by_name(mappings(pid), game.program)))
                finally:
                    game.stop()
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    print(f"{rounds} rounds; {SPINS} spins each, then at rest; medians, the lowest and highest "
          "in brackets")
    print(f"bare Qt window      {statistics.median(kib for kib, _ in bare) / 1024:6.1f} MiB")
    for language, samples in played.items():
        # Each round against that round's bare window.
        over = sorted((kib - bare[i][0]) / 1024 for i, (kib, _) in enumerate(samples))
        print(f"quillbay {language:3}        "
              f"{statistics.median(kib for kib, _ in samples) / 1024:6.1f} MiB   "
              f"{statistics.median(over):+5.1f} MiB ({over[0]:+.1f} to {over[-1]:+.1f}) "
              f"over the bare window (goal under +{GOAL_MIB})")
        # Where it lies: each mapping's median against the bare window's.
        rows = []
        for name in set().union(*(sizes for _, sizes in samples + bare)):
            kib = statistics.median(sizes.get(name, 0) for _, sizes in samples)
            bare_kib = statistics.median(sizes.get(name, 0) for _, sizes in bare)
            if abs(kib - bare_kib) >= 64:
                rows.append((kib - bare_kib, name, kib))
        for difference, name, kib in sorted(rows, reverse=True):
            print(f"    {name:34} {kib / 1024:6.2f} MiB   {difference / 1024:+6.2f}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 3,
         sys.argv[4:] or ["en", "de"])
