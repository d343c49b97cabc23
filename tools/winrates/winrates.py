#!/usr/bin/env python3
"""Measures the greedy bot's win rate on every stage of the stage list and prints a Markdown table.

    python3 tools/winrates/winrates.py --sim build/tools/sim/nubling-sim            # 200 runs each
    python3 tools/winrates/winrates.py --sim ... --runs 50 --stages 12-20           # a quick look
    python3 tools/winrates/winrates.py --sim ... --strict                           # exit 1 off target

Each stage is played with `nubling-sim --bench RUNS STAGE` (seeds 1..RUNS, the greedy bot), stages in
parallel. Use a Release build of the simulator: the targets are measured there. The targets are the
first release's: at least 90 % on stages 1-5 (a player must get started) and 30-95 % on every later
stage (a person plays better than the greedy bot, so a stage it wins 30 % of the time is fair, and
one it wins nearly always is too easy to be worth its place).

Standard library only.
"""
import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
EASY_STAGES = 5
EASY_TARGET = (0.90, 1.0)
LATER_TARGET = (0.30, 0.95)

# Words of the stage grammar worth naming in the table, in the order the stages introduce them.
MECHANICS = [
    ("Horizontal", "row clearer"), ("Vertical", "column clearer"), ("BigBomb", "big bomb"),
    ("Bomb", "bomb"), ("Drink", "drink"), ("Ice", "ice"), ("Stone", "stone"), ("Steel", "steel"),
    ("RandomBox", "boxes"), ("SpecialFood", "food"), ("ForcePang", "forced pang"),
    ("Transform", "transform"), ("Hindrance", "walls"), ("Dish", "dishes"), ("Conveyor", "belts"),
    ("Ticket", "tickets"), ("Fake", "fake ticket"), ("Empty", "holes"), ("Invisible", "invisible"),
    ("FixedSpawn", "fixed spawn"), ("NotDrag", "NotDrag"), ("Entrance", "entrance"),
]
COLOURS = {"Muffin", "Cake", "Candy", "Icecream", "Juice", "Macaron"}


def listed_stages(resources):
    """Enabled stage ids of "DB/Stage List", in table order (header skipped, flag exactly "1")."""
    ids = []
    with open(os.path.join(resources, "DB", "Stage List.csv"), encoding="utf-8-sig") as table:
        for line in list(table)[1:]:
            fields = [f.strip(" ") for f in line.rstrip("\r\n").split(",")]
            if len(fields) > 1 and fields[1] == "1" and fields[0] not in ids:
                ids.append(fields[0])
    return ids


def describe(resources, stage):
    """The stage's size, moves, missions and mechanics, read from its file for the table."""
    path = os.path.join(resources, "PuzzleStage", "StageData", "Stage%04d.csv" % int(stage))
    size, moves, missions, words = "", "", [], set()
    teleport = False
    with open(path, encoding="utf-8-sig") as f:
        for line in f:
            fields = line.rstrip("\r\n").split(",")
            key = fields[0]
            if key == "Puzzle Size":
                size = "%s×%s" % (fields[1], fields[2])
            elif key == "Move":
                moves = fields[1]
            elif key == "Mission":
                pairs = fields[1:]
                for name, value in zip(pairs[0::2], pairs[1::2]):
                    if name and value:
                        missions.append(("colour" if name == "Fruit" else name) + " " + value)
            elif key not in ("Tile List", "SpecialFoodMin", "TransformPercentage"):
                for cell in fields:
                    for token in cell.split("+"):
                        words.update(re.findall(r"[A-Z][a-zA-Z]*", token.split("_")[0]))
                        if token.startswith("Conveyor") and token.count("_") >= 3:
                            teleport = True
                        if token.endswith("_Fake"):
                            words.add("Fake")
            if key == "TransformPercentage":
                words.add("Transform")
            if key == "SpecialFoodMin" and fields[1] != "0":
                words.add("SpecialFood")
    found = [label for word, label in MECHANICS if word in words]
    if words & COLOURS:
        found.append("preset colours")
    if teleport:
        found.append("teleport")
    return size, moves, ", ".join(missions), ", ".join(found)


def bench(sim, resources, stage, runs):
    command = [sim, "--resources", resources, "--quiet", "--bench", str(runs), stage]
    done = subprocess.run(command, capture_output=True, text=True)
    for line in done.stdout.splitlines():
        try:
            event = json.loads(line)
        except ValueError:
            continue
        if event.get("event") == "bench":
            return event, done.returncode, done.stderr.strip()
    return None, done.returncode, done.stderr.strip() or done.stdout.strip()


def target(stage_index):
    return EASY_TARGET if stage_index < EASY_STAGES else LATER_TARGET


def parse_range(text, count):
    if not text:
        return range(count)
    first, _, last = text.partition("-")
    return range(int(first) - 1, int(last or first))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--sim", default=os.path.join(ROOT, "build", "tools", "sim", "nubling-sim"))
    parser.add_argument("--resources", default=os.path.join(ROOT, "resources"))
    parser.add_argument("--runs", type=int, default=200)
    parser.add_argument("--stages", help="positions in the stage list, e.g. 6-20")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--strict", action="store_true", help="exit 1 when a stage misses its target")
    args = parser.parse_args(argv)

    stages = listed_stages(args.resources)
    chosen = [i for i in parse_range(args.stages, len(stages)) if 0 <= i < len(stages)]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        results = dict(zip(chosen, pool.map(lambda i: bench(args.sim, args.resources, stages[i], args.runs), chosen)))

    print("| Stage | Board | Moves | Missions | Mechanics | Wins | Win rate | Mean moves used | Target |")
    print("|---:|:---:|---:|---|---|---:|---:|---:|:---:|")
    failures = 0
    for i in chosen:
        stage = stages[i]
        size, moves, missions, mechanics = describe(args.resources, stage)
        event, code, message = results[i]
        low, high = target(i)
        if event is None or code != 0:
            failures += 1
            print("| %s | %s | %s | %s | %s | — | error | — | ✗ |" % (stage, size, moves, missions, mechanics))
            print("stage %s: nubling-sim exited %d: %s" % (stage, code, message), file=sys.stderr)
            continue
        rate = event["wins"] / event["runs"] if event["runs"] else 0.0
        ok = low <= rate <= high
        failures += 0 if ok else 1
        print("| %s | %s | %s | %s | %s | %d/%d | %.1f %% | %.1f | %s %d–%d %% |" % (
            stage, size, moves, missions, mechanics, event["wins"], event["runs"], rate * 100,
            event["meanMovesUsed"], "✓" if ok else "✗", low * 100, high * 100))
    if failures:
        print("%d stage(s) off target or failing" % failures, file=sys.stderr)
    return 1 if failures and args.strict else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
