#!/usr/bin/python3
"""glyphora whose heap runs out while it has unsaved changes: before the
run-time error report it writes the font where a signal would have it
written (glyphora.fon.save in the starting directory, one line on standard
error naming it), then reports "Runtime error 203 at allocate: heap".

The heap is made to run out by an address-space limit (RLIMIT_AS) just above
what the same run needs up to its LOAD, so that LOAD's read of a large file
fails; with room to spare the same LOAD is refused as no font, and nothing is
saved. A sanitized build reserves terabytes of shadow memory: no limit can be
set there, and the test is skipped.

Usage: heap_exhausted_test.py GLYPHPLAY
"""
import os
import resource
import shlex
import subprocess
import sys
import tempfile

GLYPHPLAY = os.path.realpath(sys.argv[1])
MIB = 1 << 20
SKIPPED = 77

STEPS = os.path.join(os.path.dirname(os.path.realpath(__file__)), "glyphora_steps.sh")


def steps(*calls):
    """The script lines of the steps of glyphora_steps.sh, each call a list
    of its words."""
    line = "; ".join(" ".join(shlex.quote(word) for word in call) for call in calls)
    return subprocess.run(["bash", "-c", 'source "$0"; ' + line, STEPS], capture_output=True,
                          text=True, check=True).stdout


# The banner closed, colour 255 picked, one grid pixel painted; then LOAD >
# Font of a name, "YEAH!!!", the name typed whole; or SAVE as reference.fon.
EDIT = steps(["steps_close_banner"], ["steps_paint_pixel"])
SAVE = steps(["steps_save_as", "reference"])


def load(name):
    return steps(["steps_load", "Font", name])


def run(script, limit_bytes=None):
    with open("script.txt", "w") as out:
        out.write(script)
    limit = None
    if limit_bytes is not None:
        def limit():
            resource.setrlimit(resource.RLIMIT_AS, (limit_bytes, limit_bytes))
    return subprocess.run([GLYPHPLAY, "glyphora", "script.txt"], capture_output=True,
                          text=True, preexec_fn=limit)


def clean():
    for name in os.listdir("."):
        if name.startswith("glyphora.fon.save"):
            os.remove(name)


def least_limit(script):
    """The smallest address-space limit, to a MiB, under which the script
    runs to its end."""
    low, high = 1, 4096  # MiB: low fails, high runs
    if run(script, high * MIB).returncode != 0:
        sys.exit("FAIL: the run does not end well even with 4 GiB")
    while high - low > 1:
        middle = (low + high) // 2
        clean()
        if run(script, middle * MIB).returncode == 0:
            high = middle
        else:
            low = middle
    clean()
    return high * MIB


def main():
    with open(GLYPHPLAY, "rb") as binary:
        if b"__asan_init" in binary.read():
            print("skipped: a sanitized build cannot run under an address-space limit")
            return SKIPPED
    failures = []
    with tempfile.TemporaryDirectory() as directory:
        os.chdir(directory)
        run(EDIT + SAVE)
        with open("reference.fon", "rb") as saved:
            reference = saved.read()
        os.remove("reference.fon")
        with open("small.bdf", "w") as small:
            small.write(" " * 100)
        # 40 MiB that LOAD reads whole before it looks at them.
        with open("large.bdf", "w") as large:
            large.write(" " * (40 * MIB))
        limit = least_limit(EDIT + load("small.bdf"))

        ran_out = run(EDIT + load("large.bdf"), limit + 16 * MIB)
        expected_err = ("glyphora: the unsaved font is saved in glyphora.fon.save\n"
                        "Runtime error 203 at allocate: heap\n")
        if (ran_out.returncode, ran_out.stderr) != (203, expected_err):
            failures.append(f"out of memory: status {ran_out.returncode}, {ran_out.stderr!r}")
        if not os.path.exists("glyphora.fon.save"):
            failures.append("nothing saved when the heap ran out")
        else:
            with open("glyphora.fon.save", "rb") as saved:
                if saved.read() != reference:
                    failures.append("the saved font is not the edited font")
        clean()

        roomy = run(EDIT + load("large.bdf"), limit + 256 * MIB)
        if roomy.returncode != 0 or "Runtime error" in roomy.stderr:
            failures.append(f"with room the LOAD ends the editor: {roomy.stderr!r}")
        if os.path.exists("glyphora.fon.save"):
            failures.append("with room a save of last resort was written")
        os.chdir("/")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
