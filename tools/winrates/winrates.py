#!/usr/bin/env python3
"""Plays every stage of the stage list with the greedy bot: a Markdown table of win rates, and every failed play.

    python3 tools/winrates/winrates.py --sim build/tools/sim/nubling-sim            # seeds 1-200 of each
    python3 tools/winrates/winrates.py --sim ... --runs 50 --stages 12-20           # a quick look
    python3 tools/winrates/winrates.py --sim ... --strict                           # exit 1 off target
    python3 tools/winrates/winrates.py --sim ... --seeds 1-2000 --play-seconds 10   # the stall sweep
    python3 tools/winrates/winrates.py --sim ... --table tools/winrates/winrates.md --curve tools/winrates/difficulty.svg

Each stage is played with `nubling-sim --bench` over its seeds, in pieces of --chunk seeds, every piece
of every stage in parallel. Use a Release build of the simulator: the targets are measured there. The
targets are the first release's: at least 90 % on stages 1-5 (a player must get started) and 30-95 %
on every later stage (a person plays better than the greedy bot, so a stage it wins 30 % of the time
is fair, and one it wins nearly always is too easy to be worth its place).

Beside the win rate each stage shows the median moves the bot used (from stage 3 a stage should
take at least 6: fewer and it plays itself), the mean share of each mission that the opening
cascade completes before the first move (at most a quarter on the first ten stages, where the
player is learning; below zero when the cascade adds to a clear-all mission, as a box that opens
to ice does), the seeds won before the first move (none, ever) and the board shuffles.
Across the stages from 6 on the win rate should fall on average, with no run of more than three
stages each harder than the one before, so hard stretches come with a breather. --curve draws the
win rates and these bounds as an SVG picture; --table writes the table to a file as well.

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
import statistics
import subprocess
import sys
import time
from itertools import zip_longest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
EASY_STAGES = 5
EASY_TARGET = (0.90, 1.0)
LATER_TARGET = (0.30, 0.95)
MIN_MEDIAN_MOVES = 6  # from the stage after the first two, which teach the swap
FIRST_MEDIAN_STAGE = 3
OPENING_STAGES = 10  # stages whose opening cascade may do at most OPENING_SHARE of any mission
OPENING_SHARE = 0.25
CURVE_FROM = 6  # the stage where the curve starts to rise
LONGEST_HARDER_RUN = 3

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
        self.moves_by_seed = []
        self.opening = []  # per mission, its opening share summed over the runs
        self.opening_clears = []  # seeds won before the first move
        self.shuffles = 0
        self.failures = []  # (seed, kind, detail)
        self.error = None  # the stage does not load

    def add(self, other):
        self.runs += other.runs
        self.wins += other.wins
        self.moves_by_seed += other.moves_by_seed
        self.opening = [a + b for a, b in zip_longest(self.opening, other.opening, fillvalue=0.0)]
        self.opening_clears += other.opening_clears
        self.shuffles += other.shuffles
        self.failures += other.failures
        self.error = self.error or other.error

    def median_moves(self):
        return statistics.median(self.moves_by_seed) if self.moves_by_seed else 0

    def opening_shares(self):
        return [total / self.runs for total in self.opening] if self.runs else []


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
        result.moves_by_seed = list(event["movesUsed"])
        result.opening = [share * event["runs"] for share in event["openingShares"]]
        result.opening_clears = list(event["openingClears"])
        result.shuffles = event["shuffles"]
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


def stage_misses(position, result):
    """What keeps one stage off its targets, in words for the table; empty when it meets them all."""
    misses = []
    low, high = target(position)
    rate = result.wins / result.runs
    if not low <= rate <= high:
        misses.append("win rate outside %d–%d %%" % (low * 100, high * 100))
    if position + 1 >= FIRST_MEDIAN_STAGE and result.median_moves() < MIN_MEDIAN_MOVES:
        misses.append("median under %d moves" % MIN_MEDIAN_MOVES)
    if position < OPENING_STAGES and any(share > OPENING_SHARE for share in result.opening_shares()):
        misses.append("opening does over %d %% of a mission" % (OPENING_SHARE * 100))
    if result.opening_clears:
        misses.append("won before a move on seed %s" % ", ".join(str(s) for s in result.opening_clears[:5]))
    return misses


def trend(points):
    """Slope of the least-squares line through (x, y) points; 0 with fewer than two."""
    if len(points) < 2:
        return 0.0
    mean_x = statistics.fmean(x for x, _ in points)
    mean_y = statistics.fmean(y for _, y in points)
    spread = sum((x - mean_x) ** 2 for x, _ in points)
    return sum((x - mean_x) * (y - mean_y) for x, y in points) / spread if spread else 0.0


def longest_harder_run(rates):
    """The longest run of consecutive stages each won less often than the one before: (length, last position)."""
    best, run, end = 0, 0, None
    positions = sorted(rates)
    for before, after in zip(positions, positions[1:]):
        run = run + 1 if after == before + 1 and rates[after] < rates[before] else 0
        if run > best:
            best, end = run, after
    return best, end


def curve_points(rates):
    return {i: rate for i, rate in rates.items() if i + 1 >= CURVE_FROM}


def curve_misses(rates):
    """How the curve from stage CURVE_FROM misses its shape: rising difficulty, no long climbs."""
    points = curve_points(rates)
    if len(points) < 2:
        return []
    misses = []
    if trend(list(points.items())) >= 0:
        misses.append("the win rate does not fall on average")
    run, _ = longest_harder_run(points)
    if run > LONGEST_HARDER_RUN:
        misses.append("%d stages in a row each harder than the one before" % run)
    return misses


def curve_summary(rates, misses):
    points = curve_points(rates)
    if len(points) < 2:
        return "Difficulty curve: too few stages from stage %d to judge." % CURVE_FROM
    run, _ = longest_harder_run(points)
    return "Difficulty curve from stage %d: win rate %+.2f points a stage on average, longest run of " \
           "stages each harder than the one before %d (at most %d): %s" % (
               CURVE_FROM, trend(list(points.items())) * 100, run, LONGEST_HARDER_RUN,
               "✓" if not misses else "✗ " + "; ".join(misses))


def difficulty_svg(points, first_seed, last_seed):
    """A line chart of win rate by stage, over the target bands, with the trend line from CURVE_FROM."""
    width, height, left, right, top, bottom = 960, 420, 60, 20, 40, 50
    count = max(len(points), 1)
    plot_w, plot_h = width - left - right, height - top - bottom
    x_of = lambda k: left + (k + 0.5) * plot_w / count
    y_of = lambda rate: top + (1 - rate) * plot_h
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
           'font-family="sans-serif" font-size="12">' % (width, height, width, height),
           '<rect width="100%" height="100%" fill="white"/>',
           '<text x="%d" y="24" font-size="15">Greedy win rate by stage, seeds %d-%d (green: target band; '
           'dashed: trend from stage %d)</text>' % (left, first_seed, last_seed, CURVE_FROM)]
    for k, (position, _, _) in enumerate(points):
        low, high = target(position)
        out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#dff3df"/>' % (
            x_of(k) - plot_w / count / 2, y_of(high), plot_w / count, y_of(low) - y_of(high)))
    for tick in range(0, 101, 25):
        y = y_of(tick / 100)
        out.append('<line x1="%d" y1="%.1f" x2="%d" y2="%.1f" stroke="#ccc"/>' % (left, y, width - right, y))
        out.append('<text x="%d" y="%.1f" text-anchor="end">%d %%</text>' % (left - 6, y + 4, tick))
    for k, (_, stage, _) in enumerate(points):
        if k == 0 or (k + 1) % 5 == 0:
            out.append('<text x="%.1f" y="%d" text-anchor="middle">%s</text>' % (x_of(k), height - bottom + 18, stage))
    out.append('<text x="%d" y="%d" text-anchor="middle">stage</text>' % (left + plot_w / 2, height - 12))
    out.append('<polyline fill="none" stroke="#3366cc" stroke-width="2" points="%s"/>' % " ".join(
        "%.1f,%.1f" % (x_of(k), y_of(rate)) for k, (_, _, rate) in enumerate(points)))
    for k, (position, stage, rate) in enumerate(points):
        low, high = target(position)
        colour = "#3366cc" if low <= rate <= high else "#cc3333"
        out.append('<circle cx="%.1f" cy="%.1f" r="4" fill="%s"><title>stage %s: %.1f %%</title></circle>' % (
            x_of(k), y_of(rate), colour, stage, rate * 100))
    later = [(k, position, rate) for k, (position, _, rate) in enumerate(points) if position + 1 >= CURVE_FROM]
    if len(later) >= 2:
        slope = trend([(position, rate) for _, position, rate in later])
        mean_p = statistics.fmean(p for _, p, _ in later)
        mean_r = statistics.fmean(r for _, _, r in later)
        (k0, p0, _), (k1, p1, _) = later[0], later[-1]
        out.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="#888" stroke-dasharray="6 4"/>' % (
            x_of(k0), y_of(mean_r + slope * (p0 - mean_p)), x_of(k1), y_of(mean_r + slope * (p1 - mean_p))))
    out.append("</svg>")
    return "\n".join(out) + "\n"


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
    parser.add_argument("--table", help="also write the Markdown table to this file")
    parser.add_argument("--curve", help="draw the win rates of the stages as an SVG picture in this file")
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

    lines = ["| Stage | Board | Moves | Missions | Mechanics | Wins | Win rate | Median moves used | "
             "Opening share | Won before a move | Shuffles | Target |",
             "|---:|:---:|---:|---|---|---:|---:|---:|---|---:|---:|---|"]
    off_target = 0
    rates = {}  # list position -> win rate, of the stages that loaded
    for i in chosen:
        stage = stages[i]
        size, moves, missions, mechanics = describe(args.resources, stage)
        result = results[i]
        if result.error or not result.runs:
            off_target += 1
            lines.append("| %s | %s | %s | %s | %s | — | error | — | — | — | — | ✗ |" % (
                stage, size, moves, missions, mechanics))
            if result.error:
                print("stage %s: nubling-sim could not load it: %s" % (stage, result.error), file=sys.stderr)
            continue
        rates[i] = result.wins / result.runs
        misses = stage_misses(i, result)
        off_target += 1 if misses else 0
        low, high = target(i)
        lines.append("| %s | %s | %s | %s | %s | %d/%d | %.1f %% | %g | %s | %d | %d | %s |" % (
            stage, size, moves, missions, mechanics, result.wins, result.runs, rates[i] * 100,
            result.median_moves(), ", ".join("%.0f %%" % (share * 100) for share in result.opening_shares()) or "—",
            len(result.opening_clears), result.shuffles,
            "✓ %d–%d %%" % (low * 100, high * 100) if not misses else "✗ " + "; ".join(misses)))
    curve = curve_misses(rates)
    off_target += len(curve)
    lines.append("")
    lines.append(curve_summary(rates, curve))
    print("\n".join(lines))
    if args.table:
        with open(args.table, "w", encoding="utf-8") as table:
            table.write("Greedy bot, seeds %d-%d of each stage (tools/winrates/winrates.py).\n\n" % (first, last))
            table.write("\n".join(lines) + "\n")
    if args.curve:
        with open(args.curve, "w", encoding="utf-8") as picture:
            picture.write(difficulty_svg([(i, stages[i], rates[i]) for i in chosen if i in rates], first, last))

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
