"""Idle cost: the game on its splash and with its board at rest, and a bare Qt
window, each left alone for a while, and the browser on a page; the wake-ups and CPU of the program and of
the sound server meanwhile and their memory, side by side in one run. It reports; it does not
judge (targets: README.md beside this file).

Usage: idle_bench.py GAME BARE_WINDOW [BROWSER [SECONDS]]"""

import contextlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "e2e"))
from game_session import Game, run, wait_for  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


def socket_path(server):
    """The path of the first local socket in a server string: "/path",
    "unix:/path", or a list of addresses tried in turn, each perhaps after the
    machine it is for ("{id}unix:/path tcp:host")."""
    for address in server.split():
        address = re.sub(r"^\{[^}]*\}", "", address)
        address = address.removeprefix("unix:")
        if address.startswith("/"):
            return address
    return None


def listening_pid(path):
    """The process that listens on the local socket at path, or None."""
    with open("/proc/net/unix") as f:
        inodes = {fields[6] for fields in (line.split() for line in f.readlines()[1:])
                  if len(fields) > 7 and fields[7] == path}
    held = {f"socket:[{inode}]" for inode in inodes}
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            for fd in os.listdir(f"/proc/{pid}/fd"):
                if os.readlink(f"/proc/{pid}/fd/{fd}") in held:
                    return int(pid)
        except OSError:
            pass  # a process that ended while we looked, or not ours to read
    return None


def sound_server_pid():
    """The pid of the sound server the session's clients talk to: the process
    that listens on the socket `pactl info` names (PulseAudio and PipeWire's
    pulse server alike, with or without a pid file)."""
    server = next((line.split(":", 1)[1].strip() for line in run("pactl", "info").splitlines()
                   if line.startswith("Server String:")), "")
    path = socket_path(server)
    pid = listening_pid(path) if path else None
    if pid is None:
        raise SystemExit(f"no sound server process found for the server string {server!r}")
    return pid


def counters(pid):
    """Context switches of each thread of a process so far, by thread, and the
    process's CPU seconds."""
    switches = {}
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as f:
                switches[(pid, task)] = sum(
                    int(line.split()[1]) for line in f
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")))
        except OSError:
            pass  # a thread that ended while we looked
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return switches, (int(fields[11]) + int(fields[12])) / TICKS


def resident_mib(pids):
    total = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/status") as f:
                for line in f:
                    if line.startswith("VmRSS:"):
                        total += int(line.split()[1])
        except OSError:
            pass
    return total / 1024


def descendants(pid):
    found, todo = [], [pid]
    while todo:
        parent = todo.pop()
        for child in run("pgrep", "-P", str(parent)).split():
            found.append(int(child))
            todo.append(int(child))
    return found


def tree_counters(pid):
    """counters() of a process and its children together."""
    switches, cpu = {}, 0.0
    for member in [pid, *descendants(pid)]:
        try:
            s, c = counters(member)
        except OSError:
            continue  # ended while we looked
        switches.update(s)
        cpu += c
    return switches, cpu


def measure(pids, seconds):
    """Wake-ups per second and CPU percent of each process and its children over
    `seconds`. Wake-ups are counted by thread: a thread that starts meanwhile
    counts whole, one that ends meanwhile drops out (the web engine's thread
    pool starts and ends threads now and then), so the figure never goes
    negative."""
    before = {pid: tree_counters(pid) for pid in pids if pid}
    time.sleep(seconds)
    after = {pid: tree_counters(pid) for pid in before}

    def woken(pid):
        was = before[pid][0]
        return sum(n - was.get(thread, 0) for thread, n in after[pid][0].items())
    return {pid: (woken(pid) / seconds, 100 * (after[pid][1] - before[pid][1]) / seconds)
            for pid in before}


def plays_sound(pid):
    """Whether the sound server has a stream of the process."""
    return f'application.process.id = "{pid}"' in run("pactl", "list", "sink-inputs")


@contextlib.contextmanager
def bare_window(program, folder, settle):
    """A bare Qt window, shown and left `settle` seconds for the window manager's
    first round of events; its pid, until the block ends."""
    bare = subprocess.Popen([os.path.abspath(program)], cwd=folder, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        wait_for(lambda: run("xdotool", "search", "--onlyvisible", "--pid", str(bare.pid)),
                 timeout=30, what="the bare window")
        time.sleep(settle)
        yield bare.pid
    finally:
        bare.kill()
        bare.wait()


def main(game, bare, browser, seconds):
    server = sound_server_pid()
    folder = tempfile.mkdtemp(prefix="quillbay-idle-")
    rows = []

    def row(name, pid):
        figures = measure([pid, server], seconds)
        server_figures = figures.get(server, (float("nan"), float("nan")))
        rows.append((name, *figures[pid], *server_figures,
                     resident_mib([pid, *descendants(pid)])))

    try:
        game = Game(game, folder)
        try:
            game.start()
            wait_for(game.windows, timeout=30, what="the splash")
            # The splash's music plays on; the device closes a while after it.
            pid = game.process.pid
            wait_for(lambda: plays_sound(pid), timeout=10, what="the splash's music")
            wait_for(lambda: not plays_sound(pid), timeout=60, what="the splash's music to end")
            row("quillbay, splash up", pid)
            game.continue_splash()
            wait_for(lambda: not plays_sound(pid), timeout=60, what="the opening sound to end")
            row("quillbay, board at rest", pid)
        finally:
            game.stop()

        with bare_window(bare, folder, settle=1) as pid:
            row("bare Qt window", pid)

        if browser:
            # Its pages are on the web; with no network, the page that says so.
            opened = subprocess.Popen([os.path.abspath(browser), "--view", "2"], cwd=folder,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                wait_for(lambda: run("xdotool", "search", "--onlyvisible", "--pid",
                                     str(opened.pid)), timeout=60, what="the browser")
                time.sleep(10)  # the page drawn, the web engine settled
                row("browser, page shown", opened.pid)
                # The same with the focus in the address box, its caret blinking.
                window = run("xdotool", "search", "--onlyvisible", "--pid",
                             str(opened.pid)).split()[0]
                run("xdotool", "windowactivate", "--sync", window, "key", "ctrl+l")
                time.sleep(1)
                row("browser, address box", opened.pid)
            finally:
                opened.terminate()
                opened.wait()
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    print(f"over {seconds:g} s each; sound server pid {server}")
    print(f"{'at rest':26} {'wake-ups/s':>10} {'CPU %':>7} {'server wake-ups/s':>18} "
          f"{'server CPU %':>13} {'RSS MiB':>8}")
    for name, wakeups, cpu, server_wakeups, server_cpu, rss in rows:
        print(f"{name:26} {wakeups:10.1f} {cpu:7.2f} {server_wakeups:18.1f} {server_cpu:13.2f} "
              f"{rss:8.1f}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else None,
         float(sys.argv[4]) if len(sys.argv) > 4 else 10.0)
