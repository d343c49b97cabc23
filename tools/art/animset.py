"""Animation set files (the engine's JSON format: named states with keyframe tracks)."""
import json
import os


def state(name, duration, loop, tracks, next_state=None, events=None):
    s = {"name": name, "duration": round(duration, 3), "loop": loop}
    if next_state:
        s["next"] = next_state
    s["tracks"] = tracks
    if events:
        s["events"] = events
    return s


def animation_set(states, default, triggers=None):
    doc = {"default": default, "states": states}
    if triggers:
        doc["triggers"] = triggers
    return doc


def single(name, duration, loop, tracks, events=None):
    return animation_set([state(name, duration, loop, tracks, events=events)], name)


def write(resources, logical_path, doc):
    target = os.path.join(resources, logical_path + ".json")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")
    return target
