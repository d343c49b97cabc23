#!/usr/bin/env python3
"""Writes the rooms' resident characters and the babysitters: one picture per pose (plus a second
frame for waving), the animation set with one state per pose listed in "DB/Character" and
"DB/Care", and the babysitters' shop pictures."""
import csv
import os

from svgkit import WHITE, Svg, base, dark, group, lighter, resources_dir
import animset
import favourites
import glyphs
import nubling_draw as nd

FIGURE = 440
SHOP = 256


def poses_from(resources, table, id_col, pose_col, suffix=""):
    with open(os.path.join(resources, "DB", table + ".csv"), encoding="utf-8-sig") as f:
        rows = [r for r in list(csv.reader(f))[1:] if r and r[0].strip()]
    poses = {}
    for r in rows:
        key = r[id_col].strip() + suffix
        if r[pose_col].strip() not in poses.setdefault(key, []):
            poses[key].append(r[pose_col].strip())
    return poses


def figure(t, pose, frame=0):
    """One pose of a character. Poses: Idle, Wave, Nap (residents); Watch, Play (babysitters)."""
    d = Svg(FIGURE, FIGURE)
    k, ox, oy = 1.0, 20, 30
    parts = []
    if pose == "Nap":
        parts.append(d.soft(("ellipse", {"cx": 200, "cy": 362, "rx": 170, "ry": 34}), base("lavender")))
        body = nd.draw(d, t, "Common", "blink", ground_shadow=False)
        parts.append(group(body, transform="translate(0 40) scale(1 0.9)"))
        for zx, zy, zh in ((300, 60, 40), (350, 10, 30)):
            g, _ = glyphs.glyph_run("Z", 0, 0, zh, WHITE, outline=dark("lavender"))
            parts.append(group(g, transform="translate(%d %d)" % (zx, zy + (8 if frame else 0))))
    elif pose == "Wave":
        parts += nd.draw(d, t, "Common", "joy", arm_pose="wave" if frame == 0 else "wave2")
    elif pose == "Play":
        parts += nd.draw(d, t, "Common", "joy", arm_pose="up")
        parts.append(nd.placed(favourites.draw(d, "ball"), 150, -40 if frame == 0 else -20, 0.5))
    elif pose == "Watch":
        parts += nd.draw(d, t, "Common", "normal")
        parts.append(nd.placed(favourites.draw(d, t["favourite"]), 230, 250, 0.6))
    else:  # Idle
        parts += nd.draw(d, t, "Common", "blink" if frame else "normal")
    d.add(group(parts, transform="translate(%d %d) scale(%.3f)" % (ox, oy, k)))
    return d


def pose_state(picture_base, pose):
    first, second = picture_base + " " + pose, picture_base + " " + pose + " 2"
    if pose == "Wave":
        tracks = {"frames": [[0.0, first], [0.3, second], [0.6, first], [0.9, second], [1.2, first]],
                  "rotation": [[0.0, 0], [0.6, 3], [1.2, 0]]}
        return animset.state(pose, 1.2, True, tracks)
    if pose in ("Nap", "Play"):
        period = 2.4 if pose == "Nap" else 0.8
        tracks = {"frames": [[0.0, first], [period / 2, second]],
                  "scale": [[0.0, 1, 1], [period / 2, 1.03 if pose == "Nap" else 1.06, 0.97 if pose == "Nap" else 0.94],
                            [period, 1, 1]]}
        if pose == "Play":
            tracks["position"] = [[0.0, 0, 0], [period / 2, 0, 24], [period, 0, 0]]
        return animset.state(pose, period, True, tracks)
    period = 1.6
    tracks = {"frames": [[0.0, first], [period * 1.7, second], [period * 1.78, first]],
              "position": [[0.0, 0, 0], [period / 2, 0, 8], [period, 0, 0], [period * 1.5, 0, 8], [period * 2, 0, 0]],
              "scale": [[0.0, 1, 1], [period / 2, 1.02, 0.98], [period, 1, 1], [period * 1.5, 1.02, 0.98], [period * 2, 1, 1]]}
    return animset.state(pose, period * 2, True, tracks)


def write_character(res, folder, cid, t, poses):
    picture_base = folder + "/" + cid
    for pose in poses:
        figure(t, pose, 0).save(res, picture_base + " " + pose)
        figure(t, pose, 1).save(res, picture_base + " " + pose + " 2")
    states = [pose_state(picture_base, p) for p in poses]
    animset.write(res, picture_base, animset.animation_set(states, poses[0]))


def shop_picture(t):
    d = Svg(SHOP, SHOP)
    d.add(d.soft(("circle", {"cx": 128, "cy": 128, "r": 118}), lighter(base("mint"), 0.4), dark("mint")))
    d.add(nd.placed(nd.draw(d, t, "Common", "joy", ground_shadow=False), 24, 16, 0.52))
    return d


def main():
    res = resources_dir()
    with open(os.path.join(res, "Character", "Traits.csv"), encoding="utf-8") as f:
        traits = {r["id"]: r for r in csv.DictReader(f)}
    residents = poses_from(res, "Character", 0, 1, " Character")
    sitters = poses_from(res, "Care", 0, 2)
    missing = [c for c in list(residents) + list(sitters) if c not in traits]
    if missing:
        raise SystemExit("Character/Traits.csv lacks: " + ", ".join(missing))
    for cid, poses in residents.items():
        write_character(res, "Character", cid, traits[cid], poses)
    for cid, poses in sitters.items():
        write_character(res, "Babysitter", cid, traits[cid], poses)
        shop_picture(traits[cid]).save(res, "Shop/" + cid)


if __name__ == "__main__":
    main()
