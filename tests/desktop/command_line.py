"""What each program answers on its command line, as a table: the exit status,
and a piece of the one line it prints (on stdout for a question answered, on
stderr for an argument refused). Run in an empty folder, which must stay empty."""

import os
import subprocess
import sys
import tempfile

NO_DISPLAY = {"DISPLAY": None, "WAYLAND_DISPLAY": None, "QT_QPA_PLATFORM": None}

# program, arguments, environment changes, exit status, stream, text in its first line, lines
CASES = [
    ("quillbay", ["--help"], {}, 0, "stdout", "Usage: quillbay [-h | --help | --version]", 3),
    ("quillbay", ["-h"], {}, 0, "stdout", "Usage: quillbay [-h | --help | --version]", 3),
    ("quillbay", ["-h", "--version"], {}, 2, "stderr", "unknown argument '--version'", 1),
    ("quillbay", ["-help"], {}, 2, "stderr", "unknown argument '-help'", 1),
    ("quillbay", ["--version"], {}, 0, "stdout", "Quillbay 1.0", 1),
    # In the desktop's language: German first, English where German is not first.
    ("quillbay", ["--help"], {"LANGUAGE": "de", "LC_ALL": "C.UTF-8"}, 0, "stdout",
     "Aufruf: quillbay [-h | --help | --version]", 3),
    ("quillbay", ["--bogus"], {"LANGUAGE": "es"}, 2, "stderr",
     "quillbay: argumento desconocido «--bogus»", 1),
    ("quillbay", ["--help"], {"LANGUAGE": "en_GB:de"}, 0, "stdout", "Usage: quillbay", 3),
    ("quillbay", ["--play"], {}, 2, "stderr", "unknown argument '--play'", 1),
    ("quillbay", ["Data"], {}, 2, "stderr", "unknown argument 'Data'", 1),
    ("quillbay", ["--help", "--bogus"], {}, 2, "stderr", "unknown argument '--bogus'", 1),
    ("quillbay", ["-platform", "offscreen"], {}, 2, "stderr", "unknown argument '-platform'", 1),
    ("quillbay", [], NO_DISPLAY, 1, "stderr",
     "quillbay: cannot open a display: DISPLAY is not set", 1),
    ("quillbay", [], {"DISPLAY": ":4999", "WAYLAND_DISPLAY": None, "QT_QPA_PLATFORM": None}, 1,
     "stderr", "quillbay: cannot open a display: no X server answers at DISPLAY :4999", 1),
    ("quillbay-sim", ["--help"], {}, 0, "stdout", "usage: quillbay-sim", 6),
    ("quillbay-sim", ["--fast"], {}, 2, "stderr", "unknown argument '--fast'", 1),
    ("quillbay-sim", ["--games"], {}, 2, "stderr", "a number must follow '--games'", 1),
    ("quillbay-sim", ["--games", "ten"], {}, 2, "stderr", "not 'ten'", 1),
    ("quillbay-sim", ["--games", "0"], {}, 2, "stderr", "above 0, not '0'", 1),
    ("quillbay-sim", ["--seed", "-3"], {}, 2, "stderr", "--seed needs a whole number, not '-3'", 1),
    ("quillbay-sim", ["--jobs", "0"], {}, 2, "stderr", "from 1 to 1024, not '0'", 1),
    ("quillbay-catalogue", ["--help"], {}, 0, "stdout", "usage: quillbay-catalogue DIR", 2),
    ("quillbay-catalogue", ["out", "--help"], {}, 0, "stdout", "usage: quillbay-catalogue DIR", 2),
    ("quillbay-catalogue", [], {}, 2, "stderr", "a folder to write into is needed", 1),
    ("quillbay-catalogue", ["--all"], {}, 2, "stderr", "unknown option '--all'", 1),
    ("quillbay-catalogue", ["out", "more"], {}, 2, "stderr", "not also 'more'", 1),
]


def main(bin_dir):
    failures = 0
    for program, arguments, changes, status, stream, text, lines in CASES:
        # English unless a case asks for another language.
        env = dict(os.environ, LANGUAGE="en")
        for name, value in changes.items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        with tempfile.TemporaryDirectory() as folder:
            result = subprocess.run([os.path.join(bin_dir, program)] + arguments, cwd=folder,
                                    env=env, capture_output=True, text=True, timeout=60)
            left = os.listdir(folder)
        said = result.stdout if stream == "stdout" else result.stderr
        other = result.stderr if stream == "stdout" else result.stdout
        said_lines = said.splitlines()
        problems = []
        if result.returncode != status:
            problems.append(f"exit status {result.returncode}, not {status}")
        if not said_lines or text not in said_lines[0]:
            problems.append(f"{stream} begins {said_lines[:1]}, not with {text!r}")
        if len(said_lines) != lines:
            problems.append(f"{len(said_lines)} lines on {stream}, not {lines}")
        if other:
            problems.append(f"also wrote {other!r}")
        if left:
            problems.append(f"left {left} in its folder")
        line = f"{program} {' '.join(arguments)}"
        if problems:
            failures += 1
            print(f"FAIL {line}: " + "; ".join(problems))
        else:
            print(f"ok   {line}")
    print(f"{len(CASES) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(os.path.abspath(sys.argv[1])))
