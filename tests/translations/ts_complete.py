"""Every shipped translation is whole: each .ts has a finished translation for
every message the sources hold (lupdate is run over the sources into a copy,
so a word added to the code and not yet translated shows up as unfinished),
each translation keeps the placeholders (%1, %2) of its source and, where the
source has an access key (&File), one of its own.

    ts_complete.py LUPDATE SOURCE_LIST INCLUDE_DIR TS...
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%\d+")
ACCESS_KEY = re.compile(r"&(?!&)\w")


def problems(ts_text):
    """What is wrong with the translations of one .ts file, as lines."""
    found = []
    root = ET.fromstring(ts_text)
    for context in root.iter("context"):
        where = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("vanished", "obsolete"):
                continue
            text = "".join(translation.itertext()) if translation is not None else ""
            said = f"{where}: {source!r}"
            if kind == "unfinished" or not text.strip():
                found.append(f"not translated: {said}")
                continue
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                found.append(f"placeholders differ: {said} -> {text!r}")
            if bool(ACCESS_KEY.search(source)) != bool(ACCESS_KEY.search(text)):
                found.append(f"access key missing: {said} -> {text!r}")
    return found


def self_check():
    """The checks catch what they are for, on a small damaged catalogue."""
    damaged = """<TS version="2.1" language="de"><context><name>Messages</name>
      <message><source>%1 could not be saved to %2.</source>
        <translation>%1 konnte nicht gespeichert werden.</translation></message>
      <message><source>Select</source><translation type="unfinished"></translation></message>
      <message><source>&amp;File</source><translation>Datei</translation></message>
      <message><source>Gone</source><translation type="vanished">Weg</translation></message>
      <message><source>Exit</source><translation>Beenden</translation></message>
    </context></TS>"""
    found = problems(damaged)
    assert len(found) == 3, found
    assert found[0].startswith("placeholders differ") and "'Select'" in found[1], found
    assert found[2].startswith("access key missing"), found


def main(lupdate, source_list, include_dir, ts_files):
    self_check()
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts in ts_files:
            copy = os.path.join(scratch, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                            "-I", include_dir, "@" + source_list, "-ts", copy],
                           check=True, stdout=subprocess.DEVNULL)
            with open(copy, encoding="utf-8") as f:
                failures += [f"{os.path.basename(ts)}: {p}" for p in problems(f.read())]
    for failure in failures:
        print(failure)
    if failures:
        print(f"{len(failures)} problems; run the update_translations target, then translate "
              "the new messages in Qt Linguist")
        return 1
    print(f"{len(ts_files)} translations complete")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]))
