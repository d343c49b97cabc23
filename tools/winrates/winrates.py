#!/usr/bin/env python3
"""Plays every stage of the stage list with the greedy bot: a Markdown table of win rates, and every failed play.

    python3 tools/winrates/winrates.py --sim build/tools/sim/nubling-sim            # seeds 1-200 of each
    python3 tools/winrates/winrates.py --sim ... --runs 50 --stages 12-20           # a quick look
    python3 tools/winrates/winrates.py --sim ... --strict                           # exit 1 off target
    python3 tools/winrates/winrates.py --sim ... --seeds 1-2000 --play-seconds 10   # the stall sweep

Each stage is played with `nubling-sim --bench` over its seeds, in pieces of --chunk seeds, every piece
of every stage in parallel. Use a Release build of the simulator: the targets are measured there. The
targets are the first release's: at least 90 % on stages 1-5 (a player must get started) and 30-95 %
on every later stage (a person plays better than the greedy bot, so a stage it wins 30 % of the time
is fair, and one it wins nearly always is too easy to be worth its place).

A failure is a play that stalls (the board never settles and input never reopens), crashes (the
simulator dies) or hangs (one play takes longer than --play-seconds of wall-clock time). Each is
listed after the table with its stage and seed, a summary goes to standard error, and any failure
makes the exit status 1. A piece that crashes is split in halves until the crashing seed is found.

Standard library only.
"""
import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import time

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


class Played:
    """What the plays of one stage came to: the bench's sums and every failed play."""

    def __init__(self):
        self.runs = self.wins = 0
        self.moves = 0.0
        self.failures = []  # (seed, kind, detail)
        self.error = None  # the stage does not load

    def add(self, other):
        self.runs += other.runs
        self.wins += other.wins
        self.moves += other.moves
        self.failures += other.failures
        self.error = self.error or other.error


def json_lines(text):
    for line in text.splitlines():
        try:
            yield json.loads(line)
        except ValueError:
            continue


def play(sim, resources, stage, first, count, play_seconds):
    """Plays seeds first..first+count-1 of a stage; a hang or crash splits the range around it."""
    result = Played()
    if count <= 0:
        return result
    command = [sim, "--resources", resources, "--quiet", "--seed", str(first), "--bench", str(count),
               "--play-seconds", str(play_seconds), stage]
    try:
        # The simulator ends a hung play itself; this only catches a watch that failed too.
        done = subprocess.run(command, capture_output=True, text=True, timeout=play_seconds * count + 60)
    except subprocess.TimeoutExpired:
        done = None
    events = {e.get("event"): e for e in json_lines(done.stdout)} if done else {}
    if done and done.returncode == 0 and "bench" in events:
        event = events["bench"]
        result.runs, result.wins = event["runs"], event["wins"]
        result.moves = event["meanMovesUsed"] * event["runs"]
        result.failures = [(seed, "stall", "") for seed in event.get("stalls", [])]
        return result
    if done and done.returncode == 2:
        result.error = done.stderr.strip() or done.stdout.strip()
        return result
    if done and "hang" in events:
        hung = events["hang"]["seed"]
        result.failures.append((hung, "hang", "over %s s" % play_seconds))
        result.add(play(sim, resources, stage, first, hung - first, play_seconds))
        result.add(play(sim, resources, stage, hung + 1, first + count - hung - 1, play_seconds))
        return result
    if count == 1:
        if done is None:
            result.failures.append((first, "hang", "no answer in %s s" % (play_seconds + 60)))
        else:
            how = "signal %d" % -done.returncode if done.returncode < 0 else "exit %d" % done.returncode
            last = done.stderr.strip().splitlines()[-1:] if done.stderr.strip() else []
            result.failures.append((first, "crash", "; ".join([how] + last)))
        return result
    half = count // 2
    result.add(play(sim, resources, stage, first, half, play_seconds))
    result.add(play(sim, resources, stage, first + half, count - half, play_seconds))
    return result


def target(stage_index):
    return EASY_TARGET if stage_index < EASY_STAGES else LATER_TARGET


def parse_range(text, count):
    if not text:
        return range(count)
    first, _, last = text.partition("-")
    return range(int(first) - 1, int(last or first))


def parse_seeds(text):
    first, _, last = text.partition("-")
    first, last = int(first), int(last or first)
    if first < 1 or last < first:
        raise argparse.ArgumentTypeError("seeds run FIRST-LAST, from 1 up: %s" % text)
    return first, last


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--sim", default=os.path.join(ROOT, "build", "tools", "sim", "nubling-sim"))
    parser.add_argument("--resources", default=os.path.join(ROOT, "resources"))
    parser.add_argument("--runs", type=int, default=200, help="seeds 1..RUNS of each stage")
    parser.add_argument("--seeds", type=parse_seeds, help="a seed range FIRST-LAST instead of --runs")
    parser.add_argument("--stages", help="positions in the stage list, e.g. 6-20")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--chunk", type=int, default=250, help="seeds played by one simulator process")
    parser.add_argument("--play-seconds", type=float, default=10.0, help="wall-clock limit of one play")
    parser.add_argument("--strict", action="store_true", help="exit 1 when a stage misses its target")
    args = parser.parse_args(argv)
    if args.chunk < 1 or not args.play_seconds > 0:
        parser.error("--chunk needs 1 or more seeds and --play-seconds a time above 0")
    first, last = args.seeds or (1, args.runs)

    stages = listed_stages(args.resources)
    chosen = [i for i in parse_range(args.stages, len(stages)) if 0 <= i < len(stages)]
    pieces = [(i, seed, min(args.chunk, last + 1 - seed)) for i in chosen
              for seed in range(first, last + 1, max(args.chunk, 1))]
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        done = pool.map(lambda p: play(args.sim, args.resources, stages[p[0]], p[1], p[2], args.play_seconds),
                        pieces)
        results = {i: Played() for i in chosen}
        for (i, _, _), result in zip(pieces, done):
            results[i].add(result)
    seconds = time.monotonic() - started

    print("| Stage | Board | Moves | Missions | Mechanics | Wins | Win rate | Mean moves used | Target |")
    print("|---:|:---:|---:|---|---|---:|---:|---:|:---:|")
    off_target = 0
    for i in chosen:
        stage = stages[i]
        size, moves, missions, mechanics = describe(args.resources, stage)
        result = results[i]
        low, high = target(i)
        if result.error or not result.runs:
            off_target += 1
            print("| %s | %s | %s | %s | %s | — | error | — | ✗ |" % (stage, size, moves, missions, mechanics))
            if result.error:
                print("stage %s: nubling-sim could not load it: %s" % (stage, result.error), file=sys.stderr)
            continue
        rate = result.wins / result.runs
        ok = low <= rate <= high
        off_target += 0 if ok else 1
        print("| %s | %s | %s | %s | %s | %d/%d | %.1f %% | %.1f | %s %d–%d %% |" % (
            stage, size, moves, missions, mechanics, result.wins, result.runs, rate * 100,
            result.moves / result.runs, "✓" if ok else "✗", low * 100, high * 100))

    failures = sorted((int(stages[i]), seed, kind, detail) for i in chosen for seed, kind, detail in results[i].failures)
    if failures:
        print("\n| Stage | Seed | Failure | Detail |\n|---:|---:|---|---|")
        for stage, seed, kind, detail in failures:
            print("| %d | %d | %s | %s |" % (stage, seed, kind, detail))
    plays = sum(results[i].runs for i in chosen) + sum(1 for f in failures if f[2] != "stall")
    count = lambda kind: sum(1 for f in failures if f[2] == kind)
    print("%d plays of %d stages, seeds %d-%d, in %.0f s: %d stalls, %d crashes, %d hangs" % (
        plays, len(chosen), first, last, seconds, count("stall"), count("crash"), count("hang")), file=sys.stderr)
    if off_target:
        print("%d stage(s) off target or failing to load" % off_target, file=sys.stderr)
    return 1 if failures or (off_target and args.strict) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
