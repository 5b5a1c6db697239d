"""Orca, Debian's screen reader, listening to the game: started with a debug
file under the test's own session bus, and what it said read back from that
file. No speech synthesiser is needed; the file records every utterance."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

from game_session import end_process, wait_for

# "SPEECH OUTPUT: 'words'{voice}", the words unescaped and maybe over lines.
SPOKEN = re.compile(r"SPEECH OUTPUT: (['\"])(.*?)\1 ?\{", re.S)
# "BRAILLE LINE:  'words'", the line a braille display shows, then what of it fits.
BRAILLED = re.compile(r"BRAILLE LINE:  (['\"])(.*?)\1\n[\d:.]+ -\s+VISIBLE:", re.S)


class Orca:
    def __init__(self, artifacts):
        self.folder = tempfile.mkdtemp(prefix="quillbay-orca-")
        self.artifacts = artifacts
        self.log = os.path.join(self.folder, "orca-debug.txt")
        self.process = None
        self.mark = 0

    def start(self):
        # Orca opens its debug file with a large buffer and writes it out in
        # lumps; opened line by line instead, the file is up to date.
        launch = ("import builtins, runpy, sys\n"
                  "plain_open = builtins.open\n"
                  "def line_by_line(file, mode='r', *rest, **options):\n"
                  "    if file == sys.argv[-1] and mode == 'w':\n"
                  "        return plain_open(file, mode, 1)\n"
                  "    return plain_open(file, mode, *rest, **options)\n"
                  "builtins.open = line_by_line\n"
                  "runpy.run_path('/usr/bin/orca', run_name='__main__')\n")
        # Orca refuses to start beside any other Orca of the same user, on any
        # bus, and --replace would kill those. This one listens to the test's
        # own bus only, so its look for others (pgrep) is told there are none.
        shims = os.path.join(self.folder, "bin")
        os.makedirs(shims)
        with open(os.path.join(shims, "pgrep"), "w") as shim:
            shim.write("#!/bin/sh\nexit 1\n")
        os.chmod(os.path.join(shims, "pgrep"), 0o755)
        environment = dict(os.environ, PATH=shims + os.pathsep + os.environ.get("PATH", ""))
        # Its own settings folder: the defaults, whatever the machine has. With
        # speech off no synthesiser is started, which on a busy machine could
        # hold Orca up for seconds; the file still records every utterance.
        self.process = subprocess.Popen(
            [sys.executable, "-c", launch, "-d", "speech",
             "-u", os.path.join(self.folder, "settings"), "--debug-file", self.log],
            env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: "Startup complete" in self.text(), timeout=30, what="Orca to start")

    def text(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def said(self):
        """Everything Orca has spoken, in order."""
        text = self.text()
        # The file indents the lines after an utterance's first.
        return [re.sub(r"\n[ \t]+", "\n", match.group(2)) for match in SPOKEN.finditer(text)]

    def brailled(self):
        """Every line Orca has shown on the braille display, in order."""
        return [re.sub(r"\n[ \t]+", "\n", match.group(2))
                for match in BRAILLED.finditer(self.text())]

    def shows_in_braille(self, words, timeout=30.0):
        """Waits until a braille line holds `words`."""
        try:
            return wait_for(lambda: any(words in line for line in self.brailled()),
                            timeout=timeout, what=f"{words!r} in braille")
        except AssertionError:
            raise AssertionError(f"braille never showed {words!r}; its last lines were "
                                 f"{self.brailled()[-8:]!r}") from None

    def since_mark(self):
        return self.said()[self.mark:]

    def set_mark(self):
        """What is said from now on is what the next wait looks at."""
        self.mark = len(self.said())

    def heard(self, pattern, timeout=30.0, what=None):
        """Waits until Orca says something matching `pattern` after the mark;
        returns the utterance and moves the mark past it."""
        test = re.compile(pattern)

        def found():
            spoken = self.said()
            for index in range(self.mark, len(spoken)):
                if test.search(spoken[index]):
                    self.mark = index + 1
                    return spoken[index]
            return None
        try:
            return wait_for(found, timeout=timeout, step=0.05, what=what or pattern)
        except AssertionError:
            raise AssertionError(f"Orca never said {pattern!r}; after the mark it said "
                                 f"{self.since_mark()[-15:]!r}") from None

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            end_process(self.process)
        if os.path.exists(self.log):
            os.makedirs(self.artifacts, exist_ok=True)
            shutil.copy(self.log, os.path.join(self.artifacts, "orca-debug.txt"))
        shutil.rmtree(self.folder, ignore_errors=True)
