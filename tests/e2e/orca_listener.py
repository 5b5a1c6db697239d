"""Orca, Debian's screen reader, listening to the game: started with a debug
file under the test's own session bus, and what it said read back from that
file. No speech synthesiser is needed; the file records every utterance."""

import ast
import os
import re
import shutil
import subprocess
import tempfile

from game_session import wait_for

SPOKEN = re.compile(r"SPEECH OUTPUT: ((['\"]).*?\2)(?=\{|$)")


class Orca:
    def __init__(self, artifacts):
        self.folder = tempfile.mkdtemp(prefix="quillbay-orca-")
        self.artifacts = artifacts
        self.log = os.path.join(self.folder, "orca-debug.txt")
        self.process = None
        self.mark = 0

    def start(self):
        # Its own settings folder: the defaults, whatever the machine has.
        self.process = subprocess.Popen(
            ["orca", "--replace", "-u", os.path.join(self.folder, "settings"),
             "--debug-file", self.log],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: "Screen reader on." in " ".join(self.said()), timeout=30,
                 what="Orca to start")

    def said(self):
        """Everything Orca has spoken, in order."""
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except FileNotFoundError:
            return []
        spoken = []
        for match in SPOKEN.finditer(text):
            try:
                spoken.append(ast.literal_eval(match.group(1)))
            except (ValueError, SyntaxError):
                spoken.append(match.group(1)[1:-1])
        return spoken

    def since_mark(self):
        return self.said()[self.mark:]

    def set_mark(self):
        """What is said from now on is what the next wait looks at."""
        self.mark = len(self.said())

    def heard(self, pattern, timeout=10.0, what=None):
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
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if os.path.exists(self.log):
            os.makedirs(self.artifacts, exist_ok=True)
            shutil.copy(self.log, os.path.join(self.artifacts, "orca-debug.txt"))
        shutil.rmtree(self.folder, ignore_errors=True)
