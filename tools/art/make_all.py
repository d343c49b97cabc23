#!/usr/bin/env python3
"""Regenerates every picture and animation set, then checks them. Run from anywhere:
python3 tools/art/make_all.py"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# Order matters only for reading: nothing generated is read back by a later step.
STEPS = ["make_puzzle.py", "make_items.py", "make_ui.py", "make_nublings.py", "make_rooms.py", "make_characters.py",
         "make_webtoon.py", "check_svg.py", "check_anims.py"]


def main():
    for step in STEPS:
        print("==", step, flush=True)
        if subprocess.call([sys.executable, os.path.join(HERE, step)], cwd=HERE) != 0:
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
