"""The benchmarks find the session's own sound server process however its
address is written, with or without a pid file: PULSE_SERVER=unix:/path once
made them read /proc/None."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from idle_bench import socket_path, sound_server_pid  # noqa: E402

EXPECTED = {"pulseaudio": "pulseaudio", "pipewire": "pipewire-pulse"}

# (address as given, the socket's path in it)
ADDRESSES = [
    ("unix:/run/user/1000/pulse/native", "/run/user/1000/pulse/native"),
    ("/run/user/1000/pulse/native", "/run/user/1000/pulse/native"),
    ("{0123abcd}unix:/tmp/s/native tcp:localhost", "/tmp/s/native"),
    ("tcp:localhost:4713 unix:/tmp/s/native", "/tmp/s/native"),
    ("tcp:localhost:4713", None),
]


def main():
    for given, path in ADDRESSES:
        assert socket_path(given) == path, (given, socket_path(given), path)

    session_server = os.environ["PULSE_SERVER"]
    expected = EXPECTED[os.environ.get("QUILLBAY_TEST_SOUND_SERVER", "pulseaudio")]
    for given in (session_server, session_server.removeprefix("unix:")):
        os.environ["PULSE_SERVER"] = given
        pid = sound_server_pid()
        with open(f"/proc/{pid}/comm") as f:
            name = f.read().strip()
        with open(f"/proc/{pid}/environ", "rb") as f:
            runtime = [v for v in f.read().split(b"\0") if v.startswith(b"XDG_RUNTIME_DIR=")]
        assert name == expected, (given, pid, name)
        # This session's server, not another one running beside it.
        assert runtime == [f"XDG_RUNTIME_DIR={os.environ['XDG_RUNTIME_DIR']}".encode()], runtime
        print(f"{given}: {name} ({pid})")


if __name__ == "__main__":
    main()
