"""The game installed into a fresh prefix, or unpacked from its Debian packages:
the files that land there, and the installed game started as its desktop entry
starts it from that tree made unwritable, as a player of a system-wide install
meets it. It must keep Data and List in XDG_DATA_HOME and write nothing into
the tree. As root, who may write anywhere, the game runs as the user nobody.
Installed without its browser's package, the game hands a Help link to the
desktop's web browser, through xdg-open.

Usage: installed_game.py prefix CMAKE BUILD_DIR ARTIFACTS
       installed_game.py deb PACKAGES_DIR - ARTIFACTS
       installed_game.py deb-without-browser PACKAGES_DIR - ARTIFACTS
An install into a prefix has the program in bin/, the packages in games/
(/usr/games)."""

import os
import pwd
import shutil
import stat
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from game_session import Game, run, wait_for  # noqa: E402

APP_ID = "org.quillbay.Quillbay"
ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]
# A build without the browser program (QUILLBAY_BUILD_BROWSER=OFF) installs none.
WITH_BROWSER = os.environ.get("QUILLBAY_WITH_BROWSER", "1") == "1"
SHARED = {
    f"share/applications/{APP_ID}.desktop",
    f"share/metainfo/{APP_ID}.metainfo.xml",
    "share/man/man6/quillbay.6.gz",
} | {f"share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png" for n in ICON_SIZES}
BROWSER = {"libexec/quillbay/quillbay-browser"}
GAME_PACKAGE = {"games/quillbay", "share/doc/quillbay/copyright",
                "share/doc/quillbay/changelog.Debian.gz", "share/lintian/overrides/quillbay"}
# What each layout adds, and the desktop entry's Exec in it.
LAYOUTS = {
    "prefix": ({"bin/quillbay", "share/doc/quillbay/LICENSE"}
               | (BROWSER if WITH_BROWSER else set()), "quillbay"),
    "deb": (GAME_PACKAGE | BROWSER | {"share/doc/quillbay-browser/copyright",
                                      "share/doc/quillbay-browser/changelog.Debian.gz",
                                      "share/lintian/overrides/quillbay-browser"},
            "/usr/games/quillbay"),
    "deb-without-browser": (GAME_PACKAGE, "/usr/games/quillbay"),
}
# The page of Help > Tarnwick that a build given no address of its own opens.
TARNWICK_PAGE = "https://dunmore.example.com/tarnwick"


def files_under(folder):
    found = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            info = os.stat(path)
            found[os.path.relpath(path, folder)] = (info.st_size, info.st_mtime_ns)
    return found


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    assert header[:8] == b"\x89PNG\r\n\x1a\n", path
    return int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")


def desktop_entry(path):
    entry = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if "=" in line:
                key, value = line.rstrip("\n").split("=", 1)
                entry[key] = value
    return entry


def check_install(prefix, layout):
    own, exec_line = LAYOUTS[layout]
    expected = SHARED | own
    installed = set(files_under(prefix))
    assert installed == expected, (sorted(installed - expected), sorted(expected - installed))
    for name in [f for f in expected if f.startswith(("bin/", "games/", "libexec/"))]:
        assert os.access(os.path.join(prefix, name), os.X_OK), name
    for n in ICON_SIZES:
        assert png_size(os.path.join(prefix, f"share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png")) \
            == (n, n), n
    entry = desktop_entry(os.path.join(prefix, f"share/applications/{APP_ID}.desktop"))
    assert entry["Exec"] == exec_line and entry["Icon"] == APP_ID, entry
    with open(os.path.join(prefix, f"share/metainfo/{APP_ID}.metainfo.xml"), encoding="utf-8") as f:
        metainfo = f.read()
    assert f"<launchable type=\"desktop-id\">{APP_ID}.desktop</launchable>" in metainfo
    return entry, expected


def program_of(entry, prefix, layout):
    """The program the desktop entry starts: a prefix's from its bin/, which is
    on the PATH of a player who installs there; the package's by its path."""
    if layout == "prefix":
        return os.path.join(prefix, "bin", entry["Exec"])
    return os.path.join(prefix, os.path.relpath(entry["Exec"], "/usr"))


def put_in_place(layout, tool, build_dir, work):
    """Installs into a fresh prefix, or unpacks the packages of the layout from
    the folder `tool`; gives the folder that stands for the prefix (/usr of the
    packages)."""
    if layout == "prefix":
        prefix = os.path.join(work, "prefix")
        subprocess.run([tool, "--install", build_dir, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        return prefix
    names = ["quillbay"] + (["quillbay-browser"] if layout == "deb" else [])
    root = os.path.join(work, "root")
    for name in names:
        deb = [f for f in os.listdir(tool) if f.startswith(name + "_") and f.endswith(".deb")]
        assert len(deb) == 1, (name, os.listdir(tool))
        subprocess.run(["dpkg-deb", "-x", os.path.join(tool, deb[0]), root], check=True)
    os.chmod(root, 0o755)
    return os.path.join(root, "usr")


def desktop_browser(home):
    """A web browser of the desktop's, which notes each page it is asked to
    open: the default for https in the player's settings, as xdg-open reads them."""
    opened = os.path.join(home, "opened")
    program = os.path.join(home, "browser")
    with open(program, "w") as f:
        f.write(f'#!/bin/sh\necho "$1" >> "{opened}"\n')
    os.chmod(program, 0o755)
    applications = os.path.join(home, "data", "applications")
    os.makedirs(applications)
    with open(os.path.join(applications, "test-browser.desktop"), "w") as f:
        f.write("[Desktop Entry]\nType=Application\nName=Test Browser\n"
                f"Exec={program} %u\nMimeType=x-scheme-handler/https;\n")
    os.makedirs(os.path.join(home, "config"))
    with open(os.path.join(home, "config", "mimeapps.list"), "w") as f:
        f.write("[Default Applications]\nx-scheme-handler/https=test-browser.desktop\n")
    return opened


def make_unwritable(folder):
    for root, dirs, names in os.walk(folder):
        for name in dirs + names + [""]:
            path = os.path.join(root, name)
            os.chmod(path, os.stat(path).st_mode & ~(stat.S_IWUSR | stat.S_IWGRP | stat.S_IWOTH))


class InstalledGame(Game):
    """The installed program, run in a home of its own with its own data folder."""

    def __init__(self, program, artifacts, home):
        self.folder = home
        self.artifacts = artifacts
        os.makedirs(artifacts, exist_ok=True)
        self.program = program
        self.process = None

    def start(self):
        env = dict(os.environ, HOME=self.folder, XDG_DATA_HOME=os.path.join(self.folder, "data"),
                   XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                   XDG_CACHE_HOME=os.path.join(self.folder, "cache"))
        # No desktop's own opener: xdg-open reads the player's settings.
        for name in ("BROWSER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"):
            env.pop(name, None)
        command = [self.program]
        if os.geteuid() == 0:
            user = pwd.getpwnam("nobody")
            for root, dirs, _ in os.walk(self.folder):
                for name in dirs + [""]:
                    os.chown(os.path.join(root, name), user.pw_uid, user.pw_gid)
            command = ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}",
                       "--clear-groups", "--"] + command
        # Run from the root folder, so no working folder can take the files.
        self.process = subprocess.Popen(command, cwd="/", env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)


def main(layout, tool, build_dir, artifacts):
    work = tempfile.mkdtemp(prefix="quillbay-install-")
    # Another user runs the game from inside it.
    os.chmod(work, 0o755)
    home = os.path.join(work, "home")
    os.makedirs(os.path.join(home, "data"))
    game = None
    opened = desktop_browser(home) if layout == "deb-without-browser" else None
    try:
        prefix = put_in_place(layout, tool, build_dir, work)
        entry, expected = check_install(prefix, layout)
        make_unwritable(prefix)
        before = files_under(prefix)

        game = InstalledGame(program_of(entry, prefix, layout), artifacts, home)
        game.start()
        splash = wait_for(lambda: game.windows(), timeout=20, what="the splash")[0]
        if os.geteuid() == 0:
            with open(f"/proc/{game.process.pid}/status") as f:
                uids = next(line for line in f if line.startswith("Uid:")).split()[1:]
            assert set(uids) == {str(pwd.getpwnam("nobody").pw_uid)}, uids
        # The windows' class is the one the desktop entry names.
        wm_class = run("xprop", "-id", str(splash), "WM_CLASS")
        assert wm_class.endswith(f'"quillbay", "{entry["StartupWMClass"]}"'), wm_class
        main_window = game.continue_splash()
        data = os.path.join(home, "data", "Quillbay")
        list_file = os.path.join(data, "List")
        wait_for(lambda: os.path.exists(list_file), what="List")
        # A new game for a named player writes List afresh.
        game.click(*game.name_in_form3(main_window, "Nora"))

        def first_player():
            with open(list_file, "rb") as f:
                return f.read().split(b"\r\n")[0]
        wait_for(lambda: first_player() == b"Nora", what="List to name Nora")
        wait_for(lambda: game.others(main_window) == [], what="Form3 to close")
        game.screenshot(f"installed-game-{layout}.png")
        if opened is not None:
            # Help > Tarnwick, the item after Contents.
            game.activate(main_window)
            game.key("alt+h")
            wait_for(lambda: game.others(main_window), what="the Help menu")
            game.key("Down", "Return")

            def pages():
                with open(opened) as f:
                    return f.read().split()
            wait_for(lambda: os.path.exists(opened) and pages(), what="the desktop's browser")
            assert pages() == [TARNWICK_PAGE], pages()
        game.activate(main_window)
        game.key("ctrl+x")
        wait_for(game.ended, timeout=15, what="the game to end after Exit")
        assert game.process.returncode == 0, game.process.returncode

        assert sorted(os.listdir(data)) == ["Data", "List"], os.listdir(data)
        with open(os.path.join(data, "Data"), "rb") as f:
            assert f.read() == b"0\r\n" * 30
        assert files_under(prefix) == before, "the game wrote into its prefix"
        print(f"{layout}: " + ", ".join(sorted(expected)))
        print("the installed game kept its files in XDG_DATA_HOME/Quillbay and left the "
              "prefix as it was")
    finally:
        if game is not None and game.process is not None and game.process.poll() is None:
            game.process.kill()
            game.process.wait()
        for root, dirs, _ in os.walk(work):
            for name in dirs:
                os.chmod(os.path.join(root, name), 0o755)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main(*sys.argv[1:5])
