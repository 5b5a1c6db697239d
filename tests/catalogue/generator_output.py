"""The artwork generator, run again over its own output, puts each file in
place whole: it writes a new file and renames it over the old one, so a
reader of the folder (rcc, during a build) sees the old file or the new one,
never one half written. Each file of the first run is linked from a second
name and spoiled through it; after the second run the links must still hold
the spoiled bytes (the generator wrote none of them into an old file) and the
folder the first run's bytes exactly.

Usage: generator_output.py ARTGEN FONT_DIR WORK_DIR"""

import hashlib
import os
import shutil
import subprocess
import sys

SPOILED = b"half a picture"


def generate(artgen, fonts, out):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.run([artgen, out, fonts], check=True, env=env)


def files_in(folder):
    """Relative path -> SHA-256 of every file under `folder`."""
    found = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                found[os.path.relpath(path, folder)] = hashlib.sha256(f.read()).hexdigest()
    return found


def main(artgen, fonts, work):
    shutil.rmtree(work, ignore_errors=True)
    out = os.path.join(work, "generated")
    links = os.path.join(work, "links")
    os.makedirs(links)
    generate(artgen, fonts, out)
    first = files_in(out)
    assert "bitmaps/TITLE@2x.png" in first, sorted(first)[:10]
    for number, name in enumerate(sorted(first)):
        link = os.path.join(links, str(number))
        os.link(os.path.join(out, name), link)
        with open(link, "wb") as f:
            f.write(SPOILED)

    generate(artgen, fonts, out)
    second = files_in(out)
    assert sorted(second) == sorted(first), sorted(set(second) ^ set(first))
    changed = [name for name in first if second[name] != first[name]]
    assert not changed, f"drawn differently the second time: {changed}"
    written_into = []
    for number, name in enumerate(sorted(first)):
        with open(os.path.join(links, str(number)), "rb") as f:
            if f.read() != SPOILED:
                written_into.append(name)
    assert not written_into, ("written into the old file, not put in place whole: "
                              f"{len(written_into)} files, among them {written_into[:5]}")
    print(f"{len(first)} files put in place whole, the same bytes both times")
    shutil.rmtree(work)


if __name__ == "__main__":
    main(*sys.argv[1:])
