#!/usr/bin/env python3
"""Writes every Nubling's portrait, room figure (with blink, joy and sad frames), four diary
pictures and animation set from resources/Nubling/Traits.csv and the Nubling table."""
import csv
import os
import sys

from svgkit import PLUM, WHITE, Svg, base, dark, el, group, heart_path, lighter, resources_dir
import animset
import favourites
import glyphs
import nubling_draw as nd
import scenery

PORTRAIT = 512
FIGURE = 340
DIARY_W, DIARY_H = 800, 600


def load(resources):
    with open(os.path.join(resources, "DB", "Nubling.csv"), encoding="utf-8-sig") as f:
        rows = list(csv.reader(f))[1:]
    nublings = [(r[0].strip(), r[1].strip(), r[2].strip()) for r in rows if r and r[0].strip()]
    with open(os.path.join(resources, "Nubling", "Traits.csv"), encoding="utf-8") as f:
        traits = {row["id"]: row for row in csv.DictReader(f)}
    missing = [n for n, _, _ in nublings if n not in traits]
    if missing:
        sys.exit("Traits.csv lacks: " + ", ".join(missing))
    return nublings, traits


def portrait(t, grade):
    d = Svg(PORTRAIT, PORTRAIT)
    d.add(nd.placed(nd.draw(d, t, grade, glow=0.5), 26, 37, 1.15))
    return d


def figure(t, grade, expression):
    d = Svg(FIGURE, FIGURE)
    d.add(nd.placed(nd.draw(d, t, grade, expression), 14, 22, 0.78))
    return d


# -- diary pages ----------------------------------------------------------------------------------
def diary(index, t, grade, theme):
    """1 hatching day, 2 a favourite thing, 3 a sleepy night, 4 a day with the breeder."""
    d = Svg(DIARY_W, DIARY_H)
    frame, (x, y, w, h) = scenery.photo_frame(d, DIARY_W, DIARY_H)
    for e in frame:
        d.add(e)
    night = dict(theme, outside="night", wall=lighter(PLUM, 0.25), wall_pattern=lighter(PLUM, 0.35)) if index == 3 else theme
    back, floor_top = scenery.room_backdrop(d, night, x, y, w, h, floor_frac=0.28, scale=0.55,
                                            window_at={1: 0.78, 2: 0.2, 3: 0.2, 4: None}[index])
    for e in back:
        d.add(e)
    if index == 4:
        for i, c in enumerate(nd.RAINBOW):
            r = 300 - i * 18
            d.add(el("path", d="M%.1f,%.1f A%d,%d 0 0 1 %.1f,%.1f" % (400 - r, floor_top, r, r * 0.8, 400 + r, floor_top),
                     fill="none", stroke=c, stroke_width=18, opacity=0.55))
    ground = floor_top + 70
    if index == 1:
        # the creature sits in its own hatched egg shell, confetti around
        shell = ("path", {"d": "M290,%d L310,%d L340,%d L370,%d L400,%d L430,%d L460,%d L490,%d L510,%d Q510,%d 400,%d Q290,%d 290,%dZ" % (
            ground - 60, ground - 90, ground - 62, ground - 92, ground - 64, ground - 94, ground - 62, ground - 90, ground - 60,
            ground + 40, ground + 50, ground + 40, ground - 60)})
        d.add(nd.placed(nd.draw(d, t, grade, "joy", ground_shadow=False), 400 - 150, ground - 330, 0.75))
        colour = {"Common": base("cream"), "Rare": base("sky"), "Epic": base("lavender"), "Legend": "#FFD24A"}[grade]
        d.add(d.soft(shell, colour, shadow=(6, 8)))
        for i, (cx, cy) in enumerate(((140, 120), (660, 110), (110, 300), (690, 320), (220, 200), (590, 210))):
            d.add(el("rect", x=cx - 10, y=cy - 4, width=20, height=8, rx=4, fill=nd.RAINBOW[i % 6],
                     transform="rotate(%d %d %d)" % (i * 40, cx, cy)))
    elif index == 2:
        d.add(nd.placed(nd.draw(d, t, grade, "joy"), 190, ground - 300, 0.78))
        d.add(nd.placed(favourites.draw(d, t["favourite"]), 470, ground - 230, 1.05))
        for x0, y0, s in ((500, 120, 18), (580, 90, 12), (440, 150, 10)):
            d.add(el("path", d=heart_path(x0, y0, s), fill=base("strawberry"), stroke=dark("strawberry"), stroke_width=3))
    elif index == 3:
        d.add(d.soft(("ellipse", {"cx": 340, "cy": ground - 10, "rx": 200, "ry": 46}), base("lavender")))
        d.add(nd.placed(nd.draw(d, t, grade, "blink", ground_shadow=False), 190, ground - 310, 0.75))
        for i, (zx, zy, zh) in enumerate(((520, 200, 34), (570, 150, 26), (610, 110, 20))):
            parts, _ = glyphs.glyph_run("Z", 0, 0, zh, WHITE, outline=lighter(PLUM, 0.2))
            d.add(group(parts, transform="translate(%d %d)" % (zx, zy)))
    else:
        d.add(nd.placed(nd.draw(d, t, grade, "joy"), 250, ground - 310, 0.75))
        d.add(el("path", d="M560,%d Q540,%d 580,%d" % (ground - 60, ground - 140, ground - 210), fill="none", stroke="#C9C2D6",
                 stroke_width=4))
        d.add(d.soft(("path", {"d": heart_path(590, ground - 280, 70)}), base("strawberry")))
        d.add(d.gloss(560, ground - 312, 14, 8))
        for x0, y0 in ((120, 130), (700, 90), (660, 380)):
            d.add(d.sparkle(x0, y0, 16, WHITE, 1))
    d.add(scenery.tape(130, 40, -8))
    d.add(scenery.tape(670, 40, 7))
    return d


# -- animation set ------------------------------------------------------------------------------
def idle_states(n, t):
    base_pic = "Room/Nubling/" + n
    blink = base_pic + " Blink"
    sleepy = t["eyes"] == "sleepy"
    lively = t["mouth"] == "o" or t["eyes"] == "wide"
    period = 2.4 if sleepy else 1.6
    idle = animset.state("idle", period * 2, False, {
        "frames": [[0.0, base_pic], [period * 1.55, blink], [period * 1.62, base_pic]],
        "position": [[0.0, 0, 0], [period / 2, 0, 6], [period, 0, 0], [period * 1.5, 0, 6], [period * 2, 0, 0]],
        "scale": [[0.0, 1, 1], [period / 2, 1.03, 0.97], [period, 1, 1], [period * 1.5, 1.03, 0.97], [period * 2, 1, 1]],
    }, next_state="idle_doze" if sleepy else ("idle_hop" if lively else "idle_sway"))
    if sleepy:
        extra = animset.state("idle_doze", 3.2, False, {
            "frames": [[0.0, blink], [3.0, base_pic]],
            "rotation": [[0.0, 0], [1.0, -4], [2.2, -4], [3.2, 0]],
            "scale": [[0.0, 1, 1], [1.6, 1.04, 0.95], [3.2, 1, 1]],
        }, next_state="idle")
    elif lively:
        extra = animset.state("idle_hop", 1.0, False, {
            "frames": [[0.0, base_pic]],
            "position": [[0.0, 0, 0], [0.12, 0, 0], [0.36, 0, 36], [0.6, 0, 0], [1.0, 0, 0]],
            "scale": [[0.0, 1, 1], [0.12, 1.1, 0.9], [0.3, 0.95, 1.06], [0.6, 1.12, 0.88], [0.75, 0.97, 1.03], [0.9, 1, 1]],
        }, next_state="idle")
    else:
        extra = animset.state("idle_sway", 2.0, False, {
            "frames": [[0.0, base_pic]],
            "rotation": [[0.0, 0], [0.5, 5], [1.0, 0], [1.5, -5], [2.0, 0]],
        }, next_state="idle")
    return [idle, extra]


def anim_set(n, t):
    base_pic = "Room/Nubling/" + n
    joy = animset.state("joy", 1.2, False, {
        "frames": [[0.0, base_pic + " Joy"], [1.15, base_pic]],
        "position": [[0.0, 0, 0], [0.15, 0, 0], [0.4, 0, 70], [0.65, 0, 0], [1.2, 0, 0]],
        "scale": [[0.0, 1, 1], [0.15, 1.12, 0.88], [0.35, 0.94, 1.08], [0.65, 1.14, 0.86], [0.8, 0.97, 1.03], [0.95, 1, 1]],
    }, next_state="idle")
    sad = animset.state("sad", 1.8, False, {
        "frames": [[0.0, base_pic + " Sad"], [1.75, base_pic]],
        "scale": [[0.0, 1, 1], [0.3, 1.06, 0.92], [1.5, 1.06, 0.92], [1.8, 1, 1]],
        "rotation": [[0.0, 0], [0.4, -3], [0.6, 3], [0.8, -3], [1.0, 0]],
        "position": [[0.0, 0, 0], [0.3, 0, -6], [1.5, 0, -6], [1.8, 0, 0]],
    }, next_state="idle")
    return animset.animation_set(idle_states(n, t) + [joy, sad], "idle", {"joy": "joy", "sad": "sad"})


def main():
    res = resources_dir()
    nublings, traits = load(res)
    themes = scenery.load_themes(res)
    only = sys.argv[1:]
    for n, room, grade in nublings:
        if only and n not in only:
            continue
        t = traits[n]
        portrait(t, grade).save(res, "Nubling/" + n)
        figure(t, grade, "normal").save(res, "Room/Nubling/" + n)
        for expression, suffix in (("blink", " Blink"), ("joy", " Joy"), ("sad", " Sad")):
            figure(t, grade, expression).save(res, "Room/Nubling/" + n + suffix)
        for i in range(1, 5):
            diary(i, t, grade, themes[room]).save(res, "Nubling/Diary/%s %d" % (n, i))
        animset.write(res, "Nubling/Animations/" + n, anim_set(n, t))


if __name__ == "__main__":
    main()
