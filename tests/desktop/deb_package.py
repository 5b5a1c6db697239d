"""The .deb that cpack builds from the build folder: its files, listed with
dpkg-deb -c, and its control fields."""

import os
import shutil
import subprocess
import sys
import tempfile

APP_ID = "org.quillbay.Quillbay"
# A build without the browser program (QUILLBAY_BUILD_BROWSER=OFF) has neither
# it nor the web engine.
WITH_BROWSER = os.environ.get("QUILLBAY_WITH_BROWSER", "1") == "1"
PROGRAMS = ["./usr/bin/quillbay"] + (["./usr/libexec/quillbay/quillbay-browser"]
                                     if WITH_BROWSER else [])
FILES = PROGRAMS + [
    f"./usr/share/applications/{APP_ID}.desktop",
    f"./usr/share/metainfo/{APP_ID}.metainfo.xml",
    "./usr/share/man/man6/quillbay.6",
    "./usr/share/doc/quillbay/LICENSE",
] + [f"./usr/share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png" for n in (16, 24, 32, 48, 64, 128, 256)]
# Libraries the binaries link, the web engine's among them, and what is loaded
# at run time: Qt's platform plugins and SDL.
DEPENDS = ["libqt6widgets6", "libqt6network6", "libsdl2-2.0-0", "qt6-qpa-plugins", "libc6"] \
    + (["libqt6webenginewidgets6"] if WITH_BROWSER else [])


def output(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def main(cpack, build_dir):
    work = tempfile.mkdtemp(prefix="quillbay-deb-")
    try:
        subprocess.run([cpack, "-G", "DEB", "--config", os.path.join(build_dir, "CPackConfig.cmake"),
                        "-B", work], check=True, stdout=subprocess.DEVNULL)
        architecture = output("dpkg", "--print-architecture").strip()
        deb = os.path.join(work, f"quillbay_1.0_{architecture}.deb")
        assert os.path.exists(deb), os.listdir(work)

        listing = output("dpkg-deb", "-c", deb).splitlines()
        paths = {line.split()[-1]: line.split()[0] for line in listing}
        missing = [f for f in FILES if f not in paths]
        assert not missing, missing
        for program in PROGRAMS:
            assert paths[program] == "-rwxr-xr-x", (program, paths[program])
        # Nothing of the build or the tests goes in.
        stray = [p for p in paths if not p.startswith("./usr/") or "test" in p or "gtest" in p]
        assert not stray, stray

        def field(name):
            return output("dpkg-deb", "-f", deb, name).strip()
        assert field("Package") == "quillbay"
        assert field("Version") == "1.0"
        assert field("Section") == "games"
        assert field("Architecture") == architecture
        depends = [d.strip().split()[0] for d in field("Depends").split(",")]
        assert all(d in depends for d in DEPENDS), depends
        assert field("Description").startswith("bingo slot game")
        print(f"{os.path.basename(deb)}: {len(paths)} entries; depends on {', '.join(depends)}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
