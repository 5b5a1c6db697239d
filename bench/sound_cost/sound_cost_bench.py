"""What sound costs while a game is played: the game continued from its splash, a
new game dealt (the card reveal cuts the opening sound off), then SECONDS (30 by
default) of play, a spin every 6 s (its sound, the reel reveal's, a symbol's),
while the wake-ups and CPU of the game and of the sound server are counted. Then
the same once the game's stream has left the server (or, on PipeWire, is paused):
the board at rest. It
reports; it does not judge (targets: README.md beside this file).

Usage: sound_cost_bench.py GAME [SECONDS]"""

import os
import sys
import tempfile
import shutil
import threading
import time

here = os.path.dirname(__file__)
sys.path.insert(0, os.path.join(here, "..", "..", "tests", "e2e"))
sys.path.insert(0, os.path.join(here, "..", "idle"))
from game_session import Game, wait_for  # noqa: E402
from idle_bench import TICKS, listening_pid, run, sound_server_pid  # noqa: E402


def sounding(pid):
    """Whether the sound server has a stream of the process that is not paused
    (on PipeWire the game keeps its stream, paused, between sounds)."""
    streams = run("pactl", "list", "sink-inputs").split("Sink Input #")
    return any(f'application.process.id = "{pid}"' in stream and "Corked: no" in stream
               for stream in streams)


def thread_switches(pid):
    """Context switches of each thread of a process so far, by thread id."""
    found = {}
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return found
    for task in tasks:
        try:
            with open(f"/proc/{pid}/task/{task}/status") as f:
                found[task] = sum(int(line.split()[1]) for line in f
                                  if line.startswith(("voluntary_ctxt_switches",
                                                      "nonvoluntary_ctxt_switches")))
        except OSError:
            pass  # ended while we looked
    return found


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def measure(pids, seconds, step=0.05):
    """Wake-ups per second and CPU percent of each process over `seconds`. The
    threads are looked at every `step` seconds, so that one started meanwhile
    (an audio device's) counts from its start and one that ended counts up to
    its last look."""
    first = {pid: thread_switches(pid) for pid in pids}
    last = {pid: dict(threads) for pid, threads in first.items()}
    cpu = {pid: cpu_seconds(pid) for pid in pids}
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        time.sleep(step)
        for pid in pids:
            last[pid].update(thread_switches(pid))
    figures = {}
    for pid in pids:
        switches = sum(n - first[pid].get(task, 0) for task, n in last[pid].items())
        figures[pid] = (switches / seconds, 100 * (cpu_seconds(pid) - cpu[pid]) / seconds)
    return figures


def server_pids():
    """The sound server's processes: PulseAudio; or PipeWire's pulse server and
    the PipeWire daemon that runs the graph it feeds, whose socket lies beside."""
    pids = [sound_server_pid()]
    graph = listening_pid(os.path.join(os.environ.get("XDG_RUNTIME_DIR", ""), "pipewire-0"))
    if graph is not None and graph not in pids:
        pids.append(graph)
    return pids


def summed(figures, pids):
    """Wake-ups per second and CPU percent of some processes together."""
    return tuple(sum(figures[pid][i] for pid in pids) for i in range(2))


def main(program, seconds):
    servers = server_pids()
    folder = tempfile.mkdtemp(prefix="quillbay-sound-cost-")
    rows = []
    try:
        game = Game(program, folder)
        try:
            game.start()
            pid = game.process.pid
            main_window = game.continue_splash()
            wait_for(lambda: game.others(main_window) == [], what="the splash to close")
            start = game.name_in_form3(main_window, "Anna")
            game.click(*start)
            wait_for(lambda: game.others(main_window) == [], what="Form3 to close")
            game.activate(main_window)

            spinning = threading.Event()

            def spin():
                while not spinning.wait(6.0):
                    game.key("s")

            spinner = threading.Thread(target=spin)
            spinner.start()
            try:
                figures = measure([pid, *servers], seconds)
            finally:
                spinning.set()
                spinner.join()
            rows.append(("in play, a spin every 6 s", *figures[pid], *summed(figures, servers)))
            wait_for(lambda: not sounding(pid), timeout=60, what="the stream to close or pause")
            figures = measure([pid, *servers], 10)
            rows.append(("board at rest, after", *figures[pid], *summed(figures, servers)))
        finally:
            game.stop()
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    print(f"sound server pids {' '.join(map(str, servers))}")
    print(f"{'':28} {'wake-ups/s':>10} {'CPU %':>7} {'server wake-ups/s':>18} "
          f"{'server CPU %':>13}")
    for name, wakeups, cpu, server_wakeups, server_cpu in rows:
        print(f"{name:28} {wakeups:10.1f} {cpu:7.2f} {server_wakeups:18.1f} {server_cpu:13.2f}")


if __name__ == "__main__":
    main(sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else 30.0)
