#!/usr/bin/env python3
"""Writes the interface pieces that screens bind in their layouts: panels, buttons, stars, hearts,
bubbles, badges, licence and collection frames, town houses, toggles, the countdown, the defeat
letters, the report stamp frames, inline icons, reward effects, camera stickers and the camera's buttons, handle and frame."""
import math

from svgkit import (PLUM, WHITE, Svg, base, dark, darker, el, group, heart_path, lighter, pd, resources_dir,
                    rounded_star_path)
from eggs import GRADES, egg, egg_d
import glyphs
import items
import nubling_draw as nd

RAINBOW = nd.RAINBOW
GOLD, GOLD_DARK = "#FFD24A", "#C9962F"
LEVELS = ("Beginner", "Junior", "Senior", "Professional", "Master")
LEVEL_COLOURS = ("mint", "sky", "lavender", "strawberry", "lemon")
GRADE_COLOURS = {"Common": ("cream", None), "Rare": ("sky", None), "Epic": ("lavender", None), "Legend": ("lemon", GOLD)}


def doc(w, h, parts):
    d = Svg(w, h)
    for p in parts(d):
        d.add(p)
    return d


def panel(d, w, h, fill=None, outline=None, r=40):
    return [d.soft(("rect", {"x": 6, "y": 6, "width": w - 20, "height": h - 20, "rx": r, "ry": r}),
                   fill or base("cream"), outline or dark("cocoa"), sw=6, shadow=(6, 8), grad=False)]


def button(colour):
    def parts(d):
        w, h = 400, 140
        out = [d.soft(("rect", {"x": 6, "y": 6, "width": w - 20, "height": h - 24, "rx": 56, "ry": 56}),
                      base(colour) if colour != "disabled" else "#D6D0CC",
                      dark(colour) if colour != "disabled" else "#9C948E", sw=6, shadow=(0, 10), shadow_opacity=0.3)]
        out.append(el("rect", x=30, y=18, width=w - 68, height=34, rx=17, fill=WHITE, opacity=0.35))
        return out
    return parts


def close_button(d):
    out = [d.soft(("circle", {"cx": 60, "cy": 58, "r": 50}), base("strawberry"), dark("strawberry"), sw=6, shadow=(0, 6))]
    out.append(el("path", d="M42,40 L78,76 M78,40 L42,76", stroke=WHITE, stroke_width=12, stroke_linecap="round"))
    return out


def star(kind):
    def parts(d):
        shp = ("path", {"d": rounded_star_path(64, 66, 58, 27)})
        if kind == "Empty":
            return [d.flat(shp, fill=PLUM, opacity=0.25), d.flat(shp, fill="none", stroke=lighter(PLUM, 0.4), sw=5)]
        if kind == "Rainbow":
            fill = d.linear([(i / 5.0, c) for i, c in enumerate(RAINBOW)], 0, 0, 1, 1)
            return [d.flat(shp, fill=fill, stroke=dark("lavender"), sw=5), d.sparkle(98, 24, 14, WHITE, 1), d.gloss(44, 44, 12, 6)]
        return [d.soft(shp, base("lemon"), dark("lemon")), d.gloss(46, 46, 12, 6)]
    return parts


def heart(kind):
    def parts(d):
        shp = ("path", {"d": heart_path(64, 62, 52)})
        if kind == "Empty":
            return [d.flat(shp, fill=PLUM, opacity=0.2), d.flat(shp, fill="none", stroke=dark("strawberry"), sw=6, opacity=0.6)]
        return [d.soft(shp, base("strawberry"), dark("strawberry")), d.gloss(40, 40, 12, 7)]
    return parts


def bubble(kind):
    """The speech bubble over a room Nubling offering a care, a gift or a quiz."""
    def parts(d):
        shp = ("path", {"d": pd("M", (20, 80), "Q", (20, 20), (80, 20), "L", (120, 20), "Q", (180, 20), (180, 80), "Q", (180, 136), (124, 138),
                                "L", (104, 172), "L", (86, 138), "Q", (20, 136), (20, 80), "Z")})
        out = [d.soft(shp, WHITE, dark("cocoa"), sw=6)]
        if kind == "Care":
            out.append(d.soft(("path", {"d": heart_path(100, 80, 34)}), base("strawberry"), dark("strawberry"), shadow=None))
        elif kind == "Gift":
            out += [d.soft(("rect", {"x": 64, "y": 70, "width": 72, "height": 52, "rx": 8}), base("sky"), dark("sky"), shadow=None),
                    el("rect", x=58, y=56, width=84, height=20, rx=6, fill=lighter(base("sky"), 0.2), stroke=dark("sky"), stroke_width=4),
                    el("rect", x=93, y=56, width=14, height=66, fill=base("strawberry"))]
            for s in (-1, 1):
                out.append(el("path", d=pd("M", (100, 56), "Q", (100 + s * 12, 34), (100 + s * 26, 44), "Q", (100 + s * 18, 58), (100, 56), "Z"),
                              fill=base("strawberry"), stroke=dark("strawberry"), stroke_width=3))
        else:
            g, w = glyphs.glyph_run("?", 0, 0, 80, base("lavender"), outline=dark("lavender"))
            out.append(group(g, transform="translate(%.1f 38)" % (100 - w / 2)))
        return out
    return parts


def exclamation(d):
    g, w = glyphs.glyph_run("!", 0, 0, 60, WHITE)
    return [d.soft(("circle", {"cx": 48, "cy": 48, "r": 40}), base("strawberry"), dark("strawberry"), shadow=(2, 4)),
            group(g, transform="translate(%.1f 18)" % (48 - w / 2))]


def new_badge(d):
    return [d.soft(("path", {"d": rounded_star_path(60, 60, 54, 42, n=10)}), base("strawberry"), dark("strawberry")),
            d.sparkle(60, 60, 26, WHITE, 1)]


def empty_mark(d):
    return [el("circle", cx=60, cy=60, r=46, fill="none", stroke=lighter(PLUM, 0.5), stroke_width=8),
            el("path", d="M40,60 L80,60", stroke=lighter(PLUM, 0.5), stroke_width=8, stroke_linecap="round")]


def lock(open_):
    def parts(d):
        shackle = "M44,70 L44,46 Q44,20 70,20 Q96,20 96,46 L96,%d" % (52 if open_ else 70)
        out = [el("path", d=shackle, fill="none", stroke="#8E9BAA", stroke_width=14, stroke_linecap="round",
                  transform="translate(%d 0)" % (22 if open_ else 0))]
        out.append(d.soft(("rect", {"x": 26, "y": 64, "width": 88, "height": 70, "rx": 16}), base("lemon"), dark("lemon")))
        out.append(el("circle", cx=70, cy=94, r=10, fill=dark("cocoa")))
        out.append(el("rect", x=66, y=96, width=8, height=22, rx=4, fill=dark("cocoa")))
        return out
    return parts


def construction(d):
    out = panel(d, 300, 300, fill=lighter(base("lemon"), 0.5), outline=dark("lemon"))
    for k in range(-2, 4):
        out.append(el("path", d=pd("M", (30 + k * 60, 250), "L", (90 + k * 60, 190)), stroke=dark("cocoa"), stroke_width=18,
                      stroke_linecap="round", opacity=0.7))
    out.append(el("path", d=pd("M", (150, 60), "L", (220, 170), "L", (80, 170), "Z"), fill=base("peach"), stroke=dark("peach"),
                  stroke_width=6, stroke_linejoin="round"))
    return out


def empty_room(d):
    out = panel(d, 300, 300, fill="#EDE6F2", outline=lighter(PLUM, 0.4))
    out.append(el("path", d=pd("M", (80, 200), "L", (80, 130), "L", (150, 80), "L", (220, 130), "L", (220, 200), "Z"), fill="none",
                  stroke=lighter(PLUM, 0.5), stroke_width=10, stroke_linejoin="round"))
    return out


def licence_background(level_index):
    colour = LEVEL_COLOURS[level_index]
    def parts(d):
        out = panel(d, 1100, 700, fill=lighter(base(colour), 0.55), outline=dark(colour))
        for i in range(level_index + 1):
            out.append(el("path", d=rounded_star_path(120 + i * 70, 110, 26, 12), fill=base("lemon"), stroke=dark("lemon"), stroke_width=3))
        out.append(el("rect", x=60, y=560, width=960, height=60, rx=30, fill=WHITE, opacity=0.5))
        return out
    return parts


def level_badge(level_index, size=220):
    colour = LEVEL_COLOURS[level_index]
    def parts(d):
        c = size / 2.0
        out = [d.soft(("path", {"d": rounded_star_path(c, c, c * 0.9, c * 0.72, n=8 + level_index * 2)}), base(colour), dark(colour))]
        out.append(el("circle", cx=c, cy=c, r=c * 0.55, fill=WHITE, stroke=dark(colour), stroke_width=5))
        for i in range(level_index + 1):
            a = math.radians(-90 + (i - level_index / 2.0) * 28)
            out.append(el("path", d=rounded_star_path(c + c * 0.3 * math.cos(a), c + 6 + c * 0.3 * math.sin(a) + c * 0.1, c * 0.13, c * 0.06),
                          fill=base("lemon"), stroke=dark("lemon"), stroke_width=2))
        out.append(el("path", d=heart_path(c, c + c * 0.12, c * 0.16), fill=base("strawberry")))
        return out
    return parts


def grade_background(grade):
    colour, gold = GRADE_COLOURS[grade]
    def parts(d):
        out = panel(d, 300, 340, fill=lighter(base(colour), 0.45), outline=gold and GOLD_DARK or dark(colour))
        if grade == "Legend":
            out.append(el("rect", x=20, y=20, width=254, height=294, rx=30, fill=d.radial([(0, "#FFF6C0", 0.9), (1, GOLD, 0.2)])))
        stars = GRADES.index(grade) + 1
        for i in range(stars):
            out.append(el("path", d=rounded_star_path(150 + (i - (stars - 1) / 2.0) * 44, 296, 16, 7), fill=base("lemon"),
                          stroke=dark("lemon"), stroke_width=3))
        return out
    return parts


def grade_frame(grade):
    colour, gold = GRADE_COLOURS[grade]
    def parts(d):
        return [el("rect", x=10, y=10, width=236, height=236, rx=36, fill="none", stroke=gold or dark(colour), stroke_width=14),
                el("rect", x=22, y=22, width=212, height=212, rx=28, fill=lighter(base(colour), 0.6), opacity=0.6)]
    return parts


def uncollected(d):
    return panel(d, 300, 340, fill="#E4DEE8", outline=lighter(PLUM, 0.45))


def house(town_index, on):
    roof = ("strawberry", "sky", "mint")[town_index % 3]
    def parts(d):
        wall_c = base("cream") if on else "#CFC8CC"
        roof_c = base(roof) if on else "#A59CA3"
        out = [d.soft(("rect", {"x": 50, "y": 120, "width": 200, "height": 150, "rx": 16}), wall_c, dark("cocoa") if on else "#7D7479")]
        out.append(d.soft(("path", {"d": pd("M", (24, 136), "L", (150, 30), "L", (276, 136), "Z")}), roof_c, darker(roof_c, 0.38)))
        out.append(el("rect", x=126, y=186, width=48, height=84, rx=20, fill=dark("cocoa") if on else "#7D7479"))
        for x in (80, 196):
            out.append(el("rect", x=x, y=160, width=34, height=34, rx=6, fill="#FFF0A8" if on else "#9A9196"))
        if on:
            out.append(d.sparkle(250, 40, 18, WHITE, 1))
        return out
    return parts


def town_button(on):
    return lambda d: panel(d, 360, 140, fill=base("mint") if on else "#CFC8CC", outline=dark("mint") if on else "#8E868B", r=56)


def toggle_track(on):
    return lambda d: [d.soft(("rect", {"x": 4, "y": 4, "width": 176, "height": 84, "rx": 42}), base("mint") if on else "#D6D0CC",
                             dark("mint") if on else "#9C948E", shadow=None)]


def toggle_knob(d):
    return [d.soft(("circle", {"cx": 42, "cy": 42, "r": 34}), WHITE, "#C9C2D6", shadow=(2, 4))]


def check_box(d):
    # A rounded cream square in the panel's frame: a check box and its room for an icon.
    return [d.soft(("rect", {"x": 8, "y": 8, "width": 140, "height": 140, "rx": 36, "ry": 36}), base("cream"),
                   dark("cocoa"), sw=6, shadow=(4, 6), grad=False)]


def check_mark(d):
    # A mint disc with a bold white tick: reads as "on" at a glance, also beside an icon.
    return [d.soft(("circle", {"cx": 64, "cy": 64, "r": 54}), base("mint"), dark("mint"), shadow=(2, 4)),
            el("path", d="M36,66 L56,86 L94,44", fill="none", stroke=WHITE, stroke_width=14,
               stroke_linecap="round", stroke_linejoin="round")]


def countdown_bg(step):
    colour = ("mint", "sky", "lemon", "peach", "strawberry")[step]
    return lambda d: [d.soft(("circle", {"cx": 150, "cy": 150, "r": 130}), base(colour), dark(colour)),
                      el("circle", cx=150, cy=150, r=104, fill="none", stroke=WHITE, stroke_width=10, opacity=0.6)]


def letter(ch):
    def parts(d):
        g, w = glyphs.glyph_run(ch, 0, 0, 200, base("lavender"), outline=dark("lavender"), weight=0.3)
        return [group(g, transform="translate(%.1f 30)" % (110 - w / 2))]
    return parts


def report_frame(i):
    """Stamp animation inside a characteristic line: a heart stamp drops and lands (frame 8 stays)."""
    def parts(d):
        k = [1.2, 1.15, 1.1, 1.05, 1.0, 0.85, 1.08, 0.96, 1.0][i]
        alpha = [0.2, 0.35, 0.5, 0.7, 0.85, 1, 1, 1, 1][i]
        return [group([d.soft(("circle", {"cx": 0, "cy": 0, "r": 26}), base("strawberry"), dark("strawberry"), shadow=None),
                       el("path", d="M-12,0 L-3,10 L14,-10", fill="none", stroke=WHITE, stroke_width=7, stroke_linecap="round",
                          stroke_linejoin="round")],
                      transform="translate(32 32) scale(%.2f)" % (k * 0.95), opacity=alpha)]
    return parts


def light_rays(d):
    out = []
    for i in range(12):
        a = i * 30
        out.append(el("path", d="M400,400 L380,0 L420,0 Z", fill=base("lemon"), opacity=0.35,
                      transform="rotate(%d 400 400)" % a))
    out.append(el("circle", cx=400, cy=400, r=220, fill=d.radial([(0, WHITE, 0.9), (1, base("lemon"), 0)])))
    return out


def wave_ring(d):
    return [el("circle", cx=200, cy=200, r=180, fill="none", stroke=WHITE, stroke_width=16, opacity=0.7)]


def twinkle(d):
    return [d.sparkle(60, 60, 54, base("lemon"), 1), d.sparkle(60, 60, 26, WHITE, 1)]


def gift_box(opened):
    def parts(d):
        out = [d.soft(("rect", {"x": 70, "y": 180, "width": 260, "height": 190, "rx": 20}), base("strawberry"), dark("strawberry"))]
        out.append(el("rect", x=180, y=180, width=40, height=190, fill=base("lemon"), stroke=dark("lemon"), stroke_width=4))
        lid = group([d.soft(("rect", {"x": 50, "y": 130, "width": 300, "height": 64, "rx": 18}), lighter(base("strawberry"), 0.15),
                            dark("strawberry"), shadow=None),
                     el("rect", x=180, y=130, width=40, height=64, fill=base("lemon"), stroke=dark("lemon"), stroke_width=4)],
                    transform="translate(-40 -90) rotate(-18 200 160)" if opened else None)
        out.append(lid)
        if opened:
            out.append(el("circle", cx=200, cy=150, r=120, fill=d.radial([(0, "#FFF6C0", 0.9), (1, "#FFE27A", 0)])))
        return out
    return parts


def sticker(kind):
    def parts(d):
        if kind == "Heart":
            return [d.soft(("path", {"d": heart_path(100, 96, 80)}), base("strawberry"), dark("strawberry")), d.gloss(64, 60, 18, 10)]
        if kind == "Star":
            return [d.soft(("path", {"d": rounded_star_path(100, 104, 90, 42)}), base("lemon"), dark("lemon"))]
        if kind == "Crown":
            pts = [(30, 160), (20, 60), (64, 100), (100, 40), (136, 100), (180, 60), (170, 160)]
            return [d.soft(("polygon", {"points": " ".join("%d,%d" % p for p in pts)}), GOLD, GOLD_DARK)] + [
                el("circle", cx=x, cy=130, r=12, fill=c) for x, c in ((64, base("strawberry")), (100, base("sky")), (136, base("mint")))]
        if kind == "Bow":
            out = []
            for s in (-1, 1):
                out.append(d.soft(("path", {"d": pd("M", (100, 100), "Q", (100 + s * 70, 20), (100 + s * 90, 90), "Q", (100 + s * 70, 170), (100, 100), "Z")}),
                                  base("strawberry"), dark("strawberry"), shadow=None))
            out.append(d.soft(("circle", {"cx": 100, "cy": 100, "r": 22}), base("strawberry"), dark("strawberry"), shadow=None))
            return out
        if kind == "Flower":
            out = []
            for i in range(6):
                a = math.radians(i * 60)
                out.append(d.soft(("circle", {"cx": 100 + 46 * math.cos(a), "cy": 100 + 46 * math.sin(a), "r": 36}), base("lavender"),
                                  dark("lavender"), shadow=None))
            out.append(d.soft(("circle", {"cx": 100, "cy": 100, "r": 30}), base("lemon"), dark("lemon"), shadow=None))
            return out
        if kind == "Glasses":
            return [el("circle", cx=x, cy=100, r=40, fill=base("sky"), fill_opacity=0.35, stroke=PLUM, stroke_width=10) for x in (52, 148)] + [
                el("path", d="M92,96 Q100,84 108,96", fill="none", stroke=PLUM, stroke_width=10)]
        if kind == "Bubble":
            return bubble("Care")(d)
        return [d.sparkle(100, 100, 80, base("lemon"), 1), d.sparkle(50, 50, 30, WHITE, 1), d.sparkle(150, 140, 24, base("sky"), 1)]
    return parts


def camera_shutter(d):
    """The shutter: a big cream button with a lens in the middle."""
    return [d.soft(("circle", {"cx": 120, "cy": 118, "r": 108}), base("cream"), dark("cocoa"), sw=8, shadow=(4, 8)),
            d.soft(("circle", {"cx": 120, "cy": 118, "r": 70}), base("strawberry"), dark("strawberry"), sw=6, shadow=None),
            d.gloss(98, 94, 22, 12)]


def camera_switch(d):
    """Two arrows chasing each other round: the other camera."""
    out = [d.soft(("circle", {"cx": 85, "cy": 83, "r": 74}), base("sky"), dark("sky"), sw=6, shadow=(3, 6))]
    for start, end, tip in (((40, 76), (130, 76), (130, 76)), ((130, 92), (40, 92), (40, 92))):
        sweep = 1 if start[0] < end[0] else 1
        out.append(el("path", d="M%d,%d A46,46 0 0 %d %d,%d" % (start + (sweep,) + end), fill="none", stroke=WHITE,
                      stroke_width=12, stroke_linecap="round"))
        dx = 14 if tip[0] > 85 else -14
        out.append(el("path", d=pd("M", (tip[0] - dx, tip[1] - 14 * (1 if dx > 0 else -1)), "L", tip,
                                   "L", (tip[0] + dx, tip[1] - 14 * (1 if dx > 0 else -1))),
                      fill="none", stroke=WHITE, stroke_width=12, stroke_linecap="round", stroke_linejoin="round"))
    return out


def camera_gallery(d):
    """The album: a framed picture of a hill under a sun."""
    return [d.soft(("rect", {"x": 14, "y": 22, "width": 142, "height": 122, "rx": 22}), base("mint"), dark("mint"), sw=6, shadow=(3, 6)),
            el("rect", x=32, y=40, width=106, height=86, rx=10, fill=WHITE),
            el("path", d=pd("M", (32, 126), "L", (68, 84), "L", (92, 106), "L", (112, 88), "L", (138, 126), "Z"), fill=base("mint")),
            el("circle", cx=112, cy=62, r=12, fill=base("lemon"))]


def camera_handle(d):
    """The corner handle that turns and scales: a small lavender disc with a curved double arrow."""
    return [d.soft(("circle", {"cx": 56, "cy": 54, "r": 46}), base("lavender"), dark("lavender"), sw=5, shadow=(2, 4)),
            el("path", d="M32,62 A26,26 0 0 1 80,46", fill="none", stroke=WHITE, stroke_width=9, stroke_linecap="round"),
            el("path", d=pd("M", (66, 40), "L", (80, 46), "L", (80, 30)), fill="none", stroke=WHITE, stroke_width=9,
               stroke_linecap="round", stroke_linejoin="round")]


def camera_frame(d):
    """A rounded 4:3 frame of short dashes, cream over a darker edge so it reads on any room."""
    w, h, r, inset = 400, 300, 36, 10
    out = [el("rect", x=inset, y=inset, width=w - 2 * inset, height=h - 2 * inset, rx=r, fill="none",
              stroke=dark("cocoa"), stroke_width=14, stroke_opacity=0.35)]
    dash, gap = 36, 22
    for horizontal, fixed in ((True, inset), (True, h - inset), (False, inset), (False, w - inset)):
        length = (w if horizontal else h) - 2 * (inset + r)
        at = inset + r
        while at < inset + r + length - 1:
            end = min(at + dash, inset + r + length)
            a, b = ((at, fixed), (end, fixed)) if horizontal else ((fixed, at), (fixed, end))
            out.append(el("path", d=pd("M", a, "L", b), stroke=base("cream"), stroke_width=10, stroke_linecap="round"))
            at += dash + gap
    for cx, cy, sx, sy in ((inset + r, inset + r, -1, -1), (w - inset - r, inset + r, 1, -1),
                           (inset + r, h - inset - r, -1, 1), (w - inset - r, h - inset - r, 1, 1)):
        out.append(el("path", d="M%d,%d A%d,%d 0 0 %d %d,%d" % (cx + sx * r, cy, r, r, 0 if sx * sy > 0 else 1, cx, cy + sy * r),
                      fill="none", stroke=base("cream"), stroke_width=10, stroke_linecap="round"))
    return out


def notification_small(d):
    """Status-bar icon: a plain white egg-and-heart silhouette (status bars draw these in one colour)."""
    # the heart is cut out of the egg (even-odd fill), since only the shape's alpha is shown
    return [el("path", d=egg_d(48, 50, 64, 80) + " " + heart_path(48, 56, 16), fill=WHITE, fill_rule="evenodd")]


def notification_large(d):
    return [d.soft(("circle", {"cx": 128, "cy": 128, "r": 118}), lighter(base("lemon"), 0.4), dark("lemon"))] + \
        egg(d, "Legend", 128, 136, 140, 176) + [el("path", d=heart_path(128, 150, 28), fill=base("strawberry"))]


HUD_TONES = {"Rooms": "peach", "Collection": "mint", "Shop": "lemon", "Camera": "sky", "Settings": "lavender",
             "Coupon": "strawberry"}


def hud_icon(kind):
    """A round badge of the control's colour with a white symbol: the main scene's controls."""
    def parts(d):
        tone = HUD_TONES[kind]
        out = [d.soft(("circle", {"cx": 80, "cy": 78, "r": 70}), base(tone), dark(tone), sw=6, shadow=(0, 6))]
        ink = dict(fill="none", stroke=WHITE, stroke_width=10, stroke_linecap="round", stroke_linejoin="round")
        if kind == "Rooms":  # a house
            out.append(el("path", d="M44,80 L80,48 L116,80 L116,114 L44,114 Z", **ink))
            out.append(el("rect", x=70, y=90, width=20, height=24, rx=4, fill=WHITE))
        elif kind == "Collection":  # an open book
            out.append(el("path", d="M80,56 Q62,46 40,50 L40,108 Q62,104 80,114 Q98,104 120,108 L120,50 Q98,46 80,56 Z", **ink))
            out.append(el("path", d="M80,56 L80,112", **ink))
        elif kind == "Shop":  # a shopping bag
            out.append(el("path", d="M46,66 L114,66 L108,116 L52,116 Z", **ink))
            out.append(el("path", d="M64,66 Q64,40 80,40 Q96,40 96,66", **ink))
        elif kind == "Camera":
            out.append(el("rect", x=40, y=56, width=80, height=58, rx=12, **ink))
            out.append(el("path", d="M64,56 L70,44 L90,44 L96,56", **ink))
            out.append(el("circle", cx=80, cy=85, r=15, **ink))
        elif kind == "Settings":  # a gear
            for i in range(8):
                a = math.radians(i * 45)
                out.append(el("path", d=pd("M", (80 + 30 * math.cos(a), 78 + 30 * math.sin(a)), "L",
                                             (80 + 44 * math.cos(a), 78 + 44 * math.sin(a))), **ink))
            out.append(el("circle", cx=80, cy=78, r=26, **ink))
            out.append(el("circle", cx=80, cy=78, r=9, fill=WHITE))
        else:  # Coupon: a ticket with its notches and a dashed tear line
            out.append(el("path", d="M38,56 L122,56 L122,70 Q112,78 122,86 L122,100 L38,100 L38,86 Q48,78 38,70 Z", **ink))
            for y in (62, 74, 86):
                out.append(el("rect", x=89, y=y, width=6, height=8, rx=3, fill=WHITE))
        return out
    return parts


def main():
    res = resources_dir()
    def put(path, w, h, parts):
        doc(w, h, parts).save(res, "UI/" + path)
    put("Panel", 600, 400, lambda d: panel(d, 600, 400))
    put("Panel Dim", 600, 400, lambda d: panel(d, 600, 400, fill=lighter(PLUM, 0.2), outline=PLUM))
    for colour in ("mint", "peach", "sky", "strawberry", "lemon", "lavender", "disabled"):
        put("Button/" + colour.capitalize(), 400, 140, button(colour))
    put("Button/Close", 120, 120, close_button)
    for kind in ("Empty", "Fill", "Rainbow"):
        put("Star/" + kind, 128, 128, star(kind))
    for kind in ("Empty", "Fill"):
        put("Heart/" + kind, 128, 128, heart(kind))
    for kind in ("Care", "Gift", "Quiz"):
        put("Bubble/" + kind, 200, 190, bubble(kind))
    put("Icon/Gem", 128, 128, lambda d: items.gem(d, 64, 60, 48))
    put("Icon/Egg", 128, 128, lambda d: egg(d, "Common", 64, 66, 84, 106))
    put("Icon/Milk", 128, 128, lambda d: items.milk(d, 64, 68, 48))
    put("Icon/Exclamation", 96, 96, exclamation)
    put("Icon/New", 120, 120, new_badge)
    put("Icon/Empty", 120, 120, empty_mark)
    put("Icon/Lock", 140, 150, lock(False))
    put("Icon/Unlock", 140, 150, lock(True))
    for kind in HUD_TONES:
        put("HUD/" + kind, 160, 160, hud_icon(kind))
    put("Room/Construction", 300, 300, construction)
    put("Room/Empty", 300, 300, empty_room)
    for i, level in enumerate(LEVELS):
        put("Licence/Background " + level, 1100, 700, licence_background(i))
        put("Licence/Level " + level, 220, 220, level_badge(i))
        put("ExpBar/Level " + level, 120, 120, level_badge(i, 120))
    for grade in GRADES:
        put("Collection/Grade " + grade, 300, 340, grade_background(grade))
        put("Care/Grade " + grade, 256, 256, grade_frame(grade))
    put("Collection/Uncollected", 300, 340, uncollected)
    for i in range(3):
        put("Town/House %d On" % (i + 1), 300, 290, house(i, True))
        put("Town/House %d Off" % (i + 1), 300, 290, house(i, False))
    put("Town/Button On", 360, 140, town_button(True))
    put("Town/Button Off", 360, 140, town_button(False))
    put("Toggle/Track On", 184, 92, toggle_track(True))
    put("Toggle/Track Off", 184, 92, toggle_track(False))
    put("Toggle/Knob", 84, 84, toggle_knob)
    put("Toggle/Box", 160, 160, check_box)
    put("Toggle/Check", 128, 128, check_mark)
    for i in range(5):
        put("Countdown/Background %d" % (i + 1), 300, 300, countdown_bg(i))
    for i, ch in enumerate("OOPS"):
        put("Defeat/Letter %d" % (i + 1), 220, 260, letter(ch))
    for i in range(9):
        put("Report/Frame %d" % i, 64, 64, report_frame(i))
    put("Inline/Gem", 64, 64, lambda d: items.gem(d, 32, 30, 24))
    put("Effect/Light", 800, 800, light_rays)
    put("Effect/Wave", 400, 400, wave_ring)
    put("Effect/Twinkle", 120, 120, twinkle)
    put("Effect/GiftBox Closed", 400, 400, gift_box(False))
    put("Effect/GiftBox Open", 400, 400, gift_box(True))
    doc(96, 96, notification_small).save(res, "Icon/ic_notification")
    doc(256, 256, notification_large).save(res, "Icon/ic_notification_large")
    for kind in ("Heart", "Star", "Crown", "Bow", "Flower", "Glasses", "Bubble", "Sparkle"):
        put("Sticker/" + kind, 200, 200, sticker(kind))
    put("Camera/Shutter", 240, 240, camera_shutter)
    put("Camera/Switch", 170, 170, camera_switch)
    put("Camera/Gallery", 170, 170, camera_gallery)
    put("Camera/Handle", 110, 110, camera_handle)
    put("Camera/Frame", 400, 300, camera_frame)


if __name__ == "__main__":
    main()
