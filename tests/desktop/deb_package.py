"""The .deb that cpack builds from the build folder: its files, listed with
dpkg-deb -c, its control fields, its changelog, and what Debian's package
checker, lintian, says of it: nothing above informational."""

import gzip
import os
import shutil
import subprocess
import sys
import tempfile

APP_ID = "org.quillbay.Quillbay"
# A build without the browser program (QUILLBAY_BUILD_BROWSER=OFF) has neither
# it nor the web engine.
WITH_BROWSER = os.environ.get("QUILLBAY_WITH_BROWSER", "1") == "1"
# Debian's games live in /usr/games; the browser stays in its private folder.
PROGRAMS = ["./usr/games/quillbay"] + (["./usr/libexec/quillbay/quillbay-browser"]
                                       if WITH_BROWSER else [])
FILES = PROGRAMS + [
    f"./usr/share/applications/{APP_ID}.desktop",
    f"./usr/share/metainfo/{APP_ID}.metainfo.xml",
    "./usr/share/man/man6/quillbay.6.gz",
    "./usr/share/doc/quillbay/copyright",
    "./usr/share/doc/quillbay/changelog.gz",
] + [f"./usr/share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png" for n in (16, 24, 32, 48, 64, 128, 256)]
# Libraries the binaries link, the web engine's among them, and what is loaded
# at run time: Qt's platform plugins and SDL.
DEPENDS = ["libqt6widgets6", "libqt6network6", "libsdl2-2.0-0", "qt6-qpa-plugins", "libc6"] \
    + (["libqt6webenginewidgets6"] if WITH_BROWSER else [])


def output(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def lintian_findings(deb):
    """lintian's errors and warnings on the package, or None without lintian.
    Informational tags are printed, not counted."""
    if shutil.which("lintian") is None:
        return None
    result = subprocess.run(["lintian", "--info", "--display-info", deb], capture_output=True,
                            text=True)
    tags = [line for line in result.stdout.splitlines() if line[:2] in ("E:", "W:", "I:")]
    for line in tags:
        print(f"lintian: {line}")
    assert result.returncode in (0, 1), result.stderr  # 2: lintian itself failed
    return [line for line in tags if line.startswith(("E:", "W:"))]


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
        description = field("Description")
        assert description.startswith("bingo slot game")
        too_long = [line for line in description.splitlines() if len(line) > 80]
        assert not too_long, too_long

        unpacked = os.path.join(work, "root")
        subprocess.run(["dpkg-deb", "-x", deb, unpacked], check=True)
        doc = os.path.join(unpacked, "usr/share/doc/quillbay")
        with open(os.path.join(work, "changelog"), "wb") as f:
            f.write(gzip.decompress(open(os.path.join(doc, "changelog.gz"), "rb").read()))
        changelog = output("dpkg-parsechangelog", "-l", os.path.join(work, "changelog"))
        assert "Source: quillbay\n" in changelog and "Version: 1.0\n" in changelog, changelog
        with open(os.path.join(doc, "copyright"), encoding="utf-8") as f:
            copyright_file = f.read()
        assert copyright_file.startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")
        for licence in ("License: GPL-3+\n", "License: GPL-2 with Liberation font exceptions\n"):
            assert copyright_file.count(licence) == 2, licence  # named, and its text given

        findings = lintian_findings(deb)
        if findings is None:
            print("lintian is not installed; the package was not checked by it")
        else:
            assert not findings, findings
        print(f"{os.path.basename(deb)}: {len(paths)} entries; depends on {', '.join(depends)}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
