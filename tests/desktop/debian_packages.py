"""The Debian packages as Debian's own tools build and judge them.

The sources are copied twice, into two folders of different names and depths,
and `dpkg-buildpackage -b -us -uc` builds each copy, the second starting once
the first has begun, with nothing set by hand: the two must give byte-identical
packages. Then lintian judges the binary packages, the .changes and the
source package (.dsc) built from the same copy, and finds no error and no
warning; hardening-check passes on both programs; the packages hold what they
should, the browser in a package of its own that the game recommends.

Usage: debian_packages.py SOURCE_DIR OUTPUT_DIR
The packages of the first build are left in OUTPUT_DIR for the tests that
install them."""

import glob
import os
import shutil
import subprocess
import sys
import tarfile
import time

APP_ID = "org.quillbay.Quillbay"
VERSION = "1.0-1"
UPSTREAM = "1.0"
PROGRAMS = {"quillbay": "usr/games/quillbay",
            "quillbay-browser": "usr/libexec/quillbay/quillbay-browser"}
GAME_FILES = [
    "./usr/games/quillbay",
    f"./usr/share/applications/{APP_ID}.desktop",
    f"./usr/share/metainfo/{APP_ID}.metainfo.xml",
    "./usr/share/man/man6/quillbay.6.gz",
    "./usr/share/doc/quillbay/copyright",
    "./usr/share/doc/quillbay/changelog.Debian.gz",
    "./usr/share/lintian/overrides/quillbay",
] + [f"./usr/share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png" for n in (16, 24, 32, 48, 64, 128, 256)]
BROWSER_FILES = ["./usr/libexec/quillbay/quillbay-browser",
                 "./usr/share/doc/quillbay-browser/copyright",
                 "./usr/share/doc/quillbay-browser/changelog.Debian.gz",
                 "./usr/share/lintian/overrides/quillbay-browser"]
# The build's parallel jobs, each of the two builds.
JOBS = 4


def output(*command, cwd=None):
    return subprocess.run(command, check=True, capture_output=True, text=True, cwd=cwd).stdout


def copy_sources(source, folder):
    """The files git knows or would add, as they are now in the working tree."""
    names = output("git", "ls-files", "-z", "--cached", "--others", "--exclude-standard",
                   cwd=source).split("\0")
    for name in sorted(set(names)):
        path = os.path.join(source, name)
        if not name or not os.path.isfile(path):
            continue  # deleted, and not yet committed
        os.makedirs(os.path.join(folder, os.path.dirname(name)), exist_ok=True)
        shutil.copy2(path, os.path.join(folder, name), follow_symlinks=False)


def start_build(tree, log):
    """dpkg-buildpackage in `tree`, its packages landing beside it. The second
    build compiles every file itself: no compiler cache can hand it the
    first one's objects."""
    env = {key: value for key, value in os.environ.items() if key != "SOURCE_DATE_EPOCH"}
    env["DEB_BUILD_OPTIONS"] = f"parallel={JOBS}"
    if log.endswith("second.log"):
        for key in ("CMAKE_CXX_COMPILER_LAUNCHER", "CMAKE_C_COMPILER_LAUNCHER"):
            env.pop(key, None)
    # At the lowest priority: the tests that time what they hear or see run
    # beside the two builds as if they were not there.
    return subprocess.Popen(["nice", "-n", "19", "dpkg-buildpackage", "-b", "-us", "-uc"],
                            cwd=tree, env=env,
                            stdout=open(log, "w"), stderr=subprocess.STDOUT)


def finish(build, log):
    if build.wait() != 0:
        with open(log, encoding="utf-8", errors="replace") as f:
            print(f.read()[-6000:])
        raise AssertionError(f"dpkg-buildpackage failed: {log}")


def lintian_findings(*targets):
    """lintian's errors and warnings; the informational tags are printed."""
    result = subprocess.run(["lintian", "--info", "--display-info", *targets],
                            capture_output=True, text=True)
    tags = [line for line in result.stdout.splitlines() if line[:2] in ("E:", "W:", "I:")]
    for line in tags:
        print(f"lintian: {line}")
    assert result.returncode in (0, 1), result.stderr  # 2: lintian itself failed
    return [line for line in tags if line.startswith(("E:", "W:"))]


def source_package(tree):
    """The .dsc of `tree`, beside it, from an upstream tarball of all but debian/."""
    parent = os.path.dirname(tree)
    base = os.path.basename(tree)
    with tarfile.open(os.path.join(parent, f"quillbay_{UPSTREAM}.orig.tar.xz"), "w:xz") as tar:
        tar.add(tree, arcname=base,
                filter=lambda entry: None if entry.name.startswith(f"{base}/debian") else entry)
    subprocess.run(["dpkg-source", "-b", base], cwd=parent, check=True, stdout=subprocess.DEVNULL)
    return os.path.join(parent, f"quillbay_{VERSION}.dsc")


def packages_in(folder):
    return sorted(os.path.basename(p) for p in glob.glob(os.path.join(folder, "*.deb")))


def check_contents(folder, architecture):
    debs = {name: os.path.join(folder, f"{name}_{VERSION}_{architecture}.deb")
            for name in PROGRAMS}
    for name, files in (("quillbay", GAME_FILES), ("quillbay-browser", BROWSER_FILES)):
        listing = output("dpkg-deb", "-c", debs[name]).splitlines()
        paths = {line.split()[-1]: line.split()[0] for line in listing}
        missing = [f for f in files if f not in paths]
        assert not missing, (name, missing)
        assert paths["./" + PROGRAMS[name]] == "-rwxr-xr-x", name
        regular = [p for p, mode in paths.items() if not mode.startswith("d")]
        assert sorted(regular) == sorted(files), (name, sorted(set(regular) - set(files)))

    def field(name, key):
        return output("dpkg-deb", "-f", debs[name], key).strip()

    def names(text):
        return [d.strip().split()[0] for d in text.split(",") if d.strip()]

    assert field("quillbay", "Version") == VERSION
    assert field("quillbay", "Section") == "games"
    game_depends = names(field("quillbay", "Depends"))
    # The web engine only comes with the browser's package, which the game
    # recommends; the fonts are Debian's.
    assert "fonts-liberation" in game_depends, game_depends
    assert not [d for d in game_depends if "webengine" in d], game_depends
    assert "quillbay-browser" in names(field("quillbay", "Recommends"))
    browser_depends = field("quillbay-browser", "Depends")
    assert f"quillbay (= {VERSION})" in browser_depends, browser_depends
    assert "libqt6webenginewidgets6" in names(browser_depends), browser_depends


def check_hardening(folder, architecture, work):
    for name, program in PROGRAMS.items():
        unpacked = os.path.join(work, "hardening", name)
        os.makedirs(unpacked)
        subprocess.run(["dpkg-deb", "-x", os.path.join(folder, f"{name}_{VERSION}_{architecture}.deb"),
                        unpacked], check=True)
        # Debian 12's C start-up files carry no control-flow marking, so no
        # program linked there can have it (ls, Xvfb and rcc have none either).
        result = subprocess.run(["hardening-check", "--nocfprotection",
                                 os.path.join(unpacked, program)],
                                capture_output=True, text=True)
        print(result.stdout)
        assert result.returncode == 0, result.stdout


def main(source, out):
    shutil.rmtree(out, ignore_errors=True)
    first = os.path.join(out, "packages", f"quillbay-{UPSTREAM}")
    second = os.path.join(out, "elsewhere", "later", f"quillbay-{UPSTREAM}")
    began = time.monotonic()
    copy_sources(source, first)
    dsc = source_package(first)
    first_build = start_build(first, os.path.join(out, "first.log"))
    # Another folder, another time: the copy's files are newer as well.
    time.sleep(2)
    copy_sources(source, second)
    second_build = start_build(second, os.path.join(out, "second.log"))
    finish(first_build, os.path.join(out, "first.log"))
    finish(second_build, os.path.join(out, "second.log"))
    print(f"two builds: {time.monotonic() - began:.0f} s")

    packages = os.path.dirname(first)
    elsewhere = os.path.dirname(second)
    built = packages_in(packages)
    assert built == packages_in(elsewhere), (built, packages_in(elsewhere))
    differing = [name for name in built
                 if open(os.path.join(packages, name), "rb").read()
                 != open(os.path.join(elsewhere, name), "rb").read()]
    assert not differing, f"the two builds differ in {differing}"
    print(f"byte-identical: {', '.join(built)}")

    architecture = output("dpkg", "--print-architecture").strip()
    changes = os.path.join(packages, f"quillbay_{VERSION}_{architecture}.changes")
    findings = lintian_findings(changes, dsc)
    assert not findings, findings
    check_hardening(packages, architecture, out)
    check_contents(packages, architecture)
    shutil.rmtree(os.path.dirname(second))
    shutil.rmtree(first)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
