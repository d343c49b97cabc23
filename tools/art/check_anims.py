#!/usr/bin/env python3
"""Checks every animation set (.json) under resources/ against the engine's format: a default
state that exists, states with a name, a positive duration and a loop flag, 'next' and trigger
targets that exist, keyframes in time order inside the state with the right number of values,
and 'frames' keys naming pictures that exist. Prints PATH: message per problem; exit 1 on any."""
import json
import os
import sys

TRACK_VALUES = {"position": 2, "scale": 2, "rotation": 1, "alpha": 1}
PICTURE_EXTENSIONS = (".svg", ".png")


def check_set(doc, picture_exists):
    problems = []
    states = doc.get("states")
    if not isinstance(states, list) or not states:
        return ["no states"]
    names = [s.get("name") for s in states if isinstance(s, dict)]
    if len(set(names)) != len(names):
        problems.append("state names repeat")
    if doc.get("default") not in names:
        problems.append("default state %r is not a state" % doc.get("default"))
    for trigger, target in (doc.get("triggers") or {}).items():
        if target not in names:
            problems.append("trigger %r starts missing state %r" % (trigger, target))
    for s in states:
        label = "state %r" % s.get("name")
        duration = s.get("duration")
        if not isinstance(s.get("name"), str) or not s["name"]:
            problems.append("a state without a name")
        if not isinstance(duration, (int, float)) or duration <= 0:
            problems.append("%s: duration must be a positive number" % label)
            continue
        if not isinstance(s.get("loop"), bool):
            problems.append("%s: loop must be true or false" % label)
        if "next" in s and s["next"] not in names:
            problems.append("%s: next %r is not a state" % (label, s["next"]))
        for track, keys in (s.get("tracks") or {}).items():
            want = TRACK_VALUES.get(track)
            if want is None and track != "frames":
                problems.append("%s: unknown track %r" % (label, track))
                continue
            last = -1.0
            for key in keys:
                if not isinstance(key, list) or not key or not isinstance(key[0], (int, float)):
                    problems.append("%s: %s key %r is not [time, values...]" % (label, track, key))
                    continue
                t = key[0]
                if t < last or t < 0 or t > duration + 1e-6:
                    problems.append("%s: %s key at %s is out of order or outside 0..%s" % (label, track, t, duration))
                last = t
                values = key[1:]
                if track == "frames":
                    if len(values) != 1 or not isinstance(values[0], str):
                        problems.append("%s: frames key %r must hold one picture path" % (label, key))
                    elif not picture_exists(values[0]):
                        problems.append("%s: picture %r does not exist" % (label, values[0]))
                elif len(values) != want or not all(isinstance(v, (int, float)) for v in values):
                    problems.append("%s: %s key %r needs %d numbers" % (label, track, key, want))
        for ev in s.get("events") or []:
            if not isinstance(ev, dict) or not isinstance(ev.get("name"), str) or not isinstance(ev.get("time"), (int, float)) \
                    or not 0 <= ev["time"] <= duration + 1e-6:
                problems.append("%s: event %r needs a name and a time inside the state" % (label, ev))
    return problems


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    resources = argv[1] if len(argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources"))

    def picture_exists(logical):
        return any(os.path.isfile(os.path.join(resources, logical + ext)) for ext in PICTURE_EXTENSIONS)

    count = bad = 0
    for dp, _, files in os.walk(resources):
        for f in sorted(files):
            if not f.endswith(".json"):
                continue
            path = os.path.join(dp, f)
            count += 1
            try:
                with open(path, encoding="utf-8") as fh:
                    doc = json.load(fh)
                problems = check_set(doc, picture_exists) if isinstance(doc, dict) else ["not a JSON object"]
            except ValueError as e:
                problems = ["not valid JSON: %s" % e]
            for p in problems:
                bad += 1
                print("%s: %s" % (path, p))
    print("checked %d animation sets, %d problems" % (count, bad), file=sys.stderr)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
