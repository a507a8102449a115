#!/usr/bin/env python3
"""lupdate finds no text missing from the shipped .ts files, and none they hold that is gone.

usage: translations_current.py LUPDATE SOURCE_LIST TS_FILE...
Runs lupdate over the sources into copies of the .ts files and compares the texts with the
committed ones. `cmake --build build --target korvel_lupdate` brings them up to date."""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ts_messages import messages  # noqa: E402


def main():
    lupdate, source_list, ts_files = sys.argv[1], sys.argv[2], sys.argv[3:]
    failed = False
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for ts in ts_files:
            copy = os.path.join(work, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete",
                        "@" + source_list, "-ts", *copies], check=True)
        for ts, copy in zip(ts_files, copies):
            shipped, current = set(messages(ts)), set(messages(copy))
            for context, source in sorted(current - shipped):
                print(f"{os.path.basename(ts)}: missing [{context}] {source!r}")
                failed = True
            for context, source in sorted(shipped - current):
                print(f"{os.path.basename(ts)}: no longer in the sources [{context}] {source!r}")
                failed = True
    if failed:
        print("run: cmake --build build --target korvel_lupdate")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
