#!/usr/bin/env python3
"""Writes episode 01, the 21 wordless comic pages shown on the very first start: the breeder
comes to Bunbear Village, gets an egg, clears a puzzle and hatches a first Nubling."""
import csv
import os

from svgkit import (PLUM, WHITE, Svg, base, dark, el, group, heart_path, lighter, pd, resources_dir,
                    rounded_star_path)
from eggs import egg
from foods import FOODS
import favourites
import furniture
import glyphs
import make_ui
import nubling_draw as nd
import scenery

PAGE_W, PAGE_H = 1440, 2560
GAP = 40


def traits(resources):
    out = {}
    for table in ("Nubling/Traits.csv", "Character/Traits.csv"):
        with open(os.path.join(resources, table), encoding="utf-8") as f:
            out.update({r["id"]: r for r in csv.DictReader(f)})
    return out


class Page:
    def __init__(self, res, cast, themes, styles):
        self.res, self.cast, self.themes, self.styles = res, cast, themes, styles
        self.d = Svg(PAGE_W, PAGE_H)
        self.d.add(el("rect", x=0, y=0, width=PAGE_W, height=PAGE_H, fill=base("cream")))

    def panels(self, rows):
        """rows: list of (relative height, [scene, ...]); scenes are functions (d, w, h) -> elements."""
        total = sum(r[0] for r in rows)
        avail = PAGE_H - GAP * (len(rows) + 1)
        y = GAP
        for rel, scenes in rows:
            h = avail * rel / total
            w = (PAGE_W - GAP * (len(scenes) + 1)) / len(scenes)
            for i, scene in enumerate(scenes):
                x = GAP + i * (w + GAP)
                self.d.add(group([el("rect", x=0, y=0, width=w, height=h, rx=36, fill=PLUM)], transform="translate(%.1f %.1f)" % (x + 8, y + 10),
                                 opacity=0.15))
                self.d.add(group(scene(self.d, w, h), transform="translate(%.1f %.1f)" % (x, y)))
                self.d.add(corner_masks(x, y, w, h, 36))
                self.d.add(el("rect", x=x, y=y, width=w, height=h, rx=36, fill="none", stroke=dark("cocoa"), stroke_width=10))
            y += h + GAP


def corner_masks(x, y, w, h, r):
    """Paper-coloured corners that round a panel's square backdrop (pictures cannot clip)."""
    arcs = [((x, y), (x + r, y), (x, y + r), 0), ((x + w, y), (x + w, y + r), (x + w - r, y), 0),
            ((x + w, y + h), (x + w - r, y + h), (x + w, y + h - r), 0), ((x, y + h), (x, y + h - r), (x + r, y + h), 0)]
    d = ""
    for corner, a, b, _ in arcs:
        d += "M%.1f,%.1f L%.1f,%.1f A%d,%d 0 0 0 %.1f,%.1f Z " % (corner[0], corner[1], a[0], a[1], r, r, b[0], b[1])
    return el("path", d=d.strip(), fill=base("cream"))


# -- scene building blocks (each stays inside its w x h panel) --------------------------------------
def figure(d, page, name, cx, floor_y, size, expression="normal", grade="Common", arm_pose=None):
    t = page.cast[name]
    k = size / 400.0
    return nd.placed(nd.draw(d, t, grade, expression, arm_pose=arm_pose), cx - 200 * k, floor_y - 375 * k, k)


def room(page, room_id, with_furniture=(), window_at=0.7, night=False):
    theme = page.themes[room_id]
    if night:
        theme = dict(theme, outside="night", wall=lighter(PLUM, 0.25), wall_pattern=lighter(PLUM, 0.35))
    def draw(d, w, h):
        back, floor_top = scenery.room_backdrop(d, theme, 0, 0, w, h, floor_frac=0.3, scale=0.7, window_at=window_at)
        out = list(back)
        for fid, fx, fh in with_furniture:
            st = page.styles[fid]
            fw = int(st["width"]) * fh / 400.0
            pieces = furniture.draw_piece(d, st["kind"], int(st["width"]), 400, st["colour"], st["accent"])
            out.append(group(pieces, transform="translate(%.1f %.1f) scale(%.3f)" % (w * fx - fw / 2, floor_top + h * 0.08 - fh, fh / 400.0)))
        return out, floor_top + h * 0.12
    return draw


def outdoors(sky="day"):
    def draw(d, w, h):
        top, bottom = scenery.SKY[sky]
        out = [el("rect", x=0, y=0, width=w, height=h, fill=d.linear([(0, top), (1, bottom)]))]
        if sky == "night":
            out.append(el("circle", cx=w * 0.8, cy=h * 0.2, r=min(w, h) * 0.08, fill="#FFF0A8"))
        else:
            out.append(el("circle", cx=w * 0.82, cy=h * 0.2, r=min(w, h) * 0.09, fill="#FFE27A"))
            for cx, cy, r in ((0.2, 0.18, 0.05), (0.28, 0.16, 0.06), (0.5, 0.25, 0.04)):
                out.append(el("circle", cx=w * cx, cy=h * cy, r=min(w, h) * r, fill=WHITE, opacity=0.9))
        out.append(el("path", d=pd("M", (0, h * 0.62), "Q", (w * 0.3, h * 0.45), (w * 0.6, h * 0.6), "Q", (w * 0.8, h * 0.5), (w, h * 0.58),
                                   "L", (w, h), "L", (0, h), "Z"), fill="#9ED98C"))
        out.append(el("path", d=pd("M", (0, h * 0.75), "Q", (w * 0.5, h * 0.62), (w, h * 0.78), "L", (w, h), "L", (0, h), "Z"), fill="#86C975"))
        out.append(el("path", d=pd("M", (w * 0.45, h), "Q", (w * 0.5, h * 0.8), (w * 0.62, h * 0.68)), fill="none", stroke="#F2E2CC",
                      stroke_width=min(w, h) * 0.06, stroke_linecap="round"))
        return out, h * 0.9
    return draw


def say(d, x, y, kind, s=1.0):
    """A speech bubble holding a symbol: heart, !, ?, egg, star, note, cookie, ball."""
    out = [d.soft(("path", {"d": pd("M", (x - 90 * s, y), "Q", (x - 90 * s, y - 80 * s), (x, y - 80 * s), "Q", (x + 90 * s, y - 80 * s), (x + 90 * s, y),
                                    "Q", (x + 90 * s, y + 70 * s), (x + 10 * s, y + 70 * s), "L", (x - 20 * s, y + 110 * s), "L", (x - 20 * s, y + 66 * s),
                                    "Q", (x - 90 * s, y + 60 * s), (x - 90 * s, y), "Z")}), WHITE, dark("cocoa"), sw=6)]
    if kind == "heart":
        out.append(el("path", d=heart_path(x, y - 2 * s, 34 * s), fill=base("strawberry")))
    elif kind in ("!", "?"):
        g, gw = glyphs.glyph_run(kind, 0, 0, 90 * s, base("strawberry") if kind == "!" else base("lavender"), outline=dark("cocoa"))
        out.append(group(g, transform="translate(%.1f %.1f)" % (x - gw / 2, y - 50 * s)))
    elif kind == "egg":
        out += egg(d, "Common", x, y, 60 * s, 76 * s)
    elif kind == "star":
        out.append(el("path", d=rounded_star_path(x, y, 40 * s, 18 * s), fill=base("lemon"), stroke=dark("lemon"), stroke_width=4))
    elif kind == "note":
        out.append(el("path", d=pd("M", (x - 10 * s, y + 24 * s), "L", (x - 10 * s, y - 40 * s), "L", (x + 30 * s, y - 30 * s)), fill="none",
                      stroke=PLUM, stroke_width=8 * s, stroke_linecap="round"))
        out.append(el("ellipse", cx=x - 24 * s, cy=y + 26 * s, rx=18 * s, ry=13 * s, fill=PLUM))
    else:
        out.append(nd.placed(favourites.draw(d, kind), x - 40 * s, y - 42 * s, 0.4 * s))
    return out


def sparkles(d, w, h, n=5, colour=WHITE):
    out = []
    for i in range(n):
        out.append(d.sparkle(w * ((i * 0.37 + 0.1) % 0.9 + 0.05), h * ((i * 0.53 + 0.15) % 0.8 + 0.08), min(w, h) * 0.04, colour, 1))
    return out


def scene(base_fn, *layers):
    """Combine a backdrop with foreground layers that get (d, w, h, ground)."""
    def draw(d, w, h):
        out, ground = base_fn(d, w, h)
        for layer in layers:
            out += layer(d, w, h, ground)
        return out
    return draw


def plain(colour):
    def draw(d, w, h):
        return [el("rect", x=0, y=0, width=w, height=h, fill=colour),
                el("circle", cx=w / 2, cy=h / 2, r=min(w, h) * 0.45, fill=d.radial([(0, WHITE, 0.8), (1, WHITE, 0)]))], h * 0.8
    return draw


def houses(d, w, h, ground, lit=(True, True, True)):
    out = []
    for i, on in enumerate(lit):
        parts = make_ui.house(i, on)(d)
        k = min(w, h) / 900.0
        out.append(group(parts, transform="translate(%.1f %.1f) scale(%.3f)" % (w * (0.12 + i * 0.3), ground - 290 * k - h * 0.1 + (i % 2) * 30 * k, k)))
    return out


# A small board with a ready row of candies in the second line.
BOARD = [["Muffin", "Juice", "Cake", "Icecream", "Macaron"],
         ["Icecream", "Candy", "Candy", "Candy", "Muffin"],
         ["Cake", "Macaron", "Juice", "Muffin", "Juice"],
         ["Juice", "Muffin", "Icecream", "Cake", "Candy"]]


def puzzle_board(d, w, h, ground, extra=None):
    cols, rows = 5, 4
    cell = min(w * 0.8 / cols, h * 0.7 / rows)
    x0, y0 = (w - cell * cols) / 2, (h - cell * rows) / 2 + h * 0.05
    out = [el("rect", x=x0 - 20, y=y0 - 20, width=cell * cols + 40, height=cell * rows + 40, rx=30, fill=PLUM)]
    for r in range(rows):
        for c in range(cols):
            out.append(el("rect", x=x0 + c * cell, y=y0 + r * cell, width=cell, height=cell, fill="#6A5280" if (r + c) % 2 else "#5B4470"))
            name = BOARD[r][c]
            out.append(group(FOODS[name](d), transform="translate(%.1f %.1f) scale(%.3f)" % (x0 + c * cell, y0 + r * cell, cell / 148.0)))
    if extra == "match":
        out.append(el("rect", x=x0 + cell, y=y0 + cell, width=cell * 3, height=cell, rx=cell * 0.3, fill="none", stroke=WHITE,
                      stroke_width=10))
        out += [d.sparkle(x0 + cell * (1.5 + i), y0 + cell * 0.9, cell * 0.25, base("lemon"), 1) for i in range(3)]
    elif extra == "beam":
        out.append(el("rect", x=x0 - 20, y=y0 + cell * 2.3, width=cell * cols + 40, height=cell * 0.4, rx=cell * 0.2, fill=WHITE, opacity=0.85))
    out += egg(d, "Common", w / 2, y0 - cell * 0.6 if y0 - cell * 0.6 > cell * 0.5 else cell * 0.5, cell * 0.7, cell * 0.88)
    return out


def stars3(d, w, h, ground):
    out = []
    for i in range(3):
        parts = make_ui.star("Fill")(d)
        k = min(w, h) / 500.0
        out.append(group(parts, transform="translate(%.1f %.1f) scale(%.3f)" % (w * (0.25 + i * 0.25) - 64 * k, h * 0.22 - (20 if i == 1 else 0) * k, k)))
    return out


def big_egg(grade, crack=False, glow=False):
    def layer(d, w, h, ground):
        out = []
        s = min(w, h)
        if glow:
            out.append(el("circle", cx=w / 2, cy=h * 0.55, r=s * 0.45, fill=d.radial([(0, "#FFF6C0", 0.95), (1, "#FFE27A", 0)])))
        out += egg(d, grade, w / 2, h * 0.58, s * 0.36, s * 0.46)
        if crack:
            out.append(el("path", d=pd("M", (w / 2 - s * 0.17, h * 0.52), "L", (w / 2 - s * 0.08, h * 0.48), "L", (w / 2 - s * 0.02, h * 0.55),
                                       "L", (w / 2 + s * 0.06, h * 0.47), "L", (w / 2 + s * 0.17, h * 0.53)), fill="none", stroke=PLUM,
                          stroke_width=8, stroke_linejoin="round", stroke_linecap="round"))
        return out
    return layer


def cast(name, fx, size_frac, expression="normal", grade="Common", bubble=None, arm_pose=None, page=None, dy=0.0):
    def layer(d, w, h, ground):
        size = min(w, h) * size_frac
        out = [figure(d, page, name, w * fx, ground - h * dy, size, expression, grade, arm_pose)]
        if bubble:
            out += say(d, min(w - 110, w * fx + size * 0.45), max(90, ground - h * dy - size * 0.95), bubble, min(1.2, size / 400.0))
        return out
    return layer


def zzz(d, w, h, ground):
    out = []
    for i, (fx, fy, zh) in enumerate(((0.62, 0.35, 70), (0.7, 0.25, 54), (0.77, 0.16, 40))):
        g, _ = glyphs.glyph_run("Z", 0, 0, zh, WHITE, outline=dark("lavender"))
        out.append(group(g, transform="translate(%.1f %.1f)" % (w * fx, h * fy)))
    return out


def hearts(d, w, h, ground):
    return [el("path", d=heart_path(w * fx, h * fy, min(w, h) * s), fill=base("strawberry"), stroke=dark("strawberry"), stroke_width=4)
            for fx, fy, s in ((0.2, 0.2, 0.05), (0.8, 0.25, 0.06), (0.7, 0.12, 0.035), (0.3, 0.1, 0.03))]


def confetti(d, w, h, ground):
    return [el("rect", x=w * ((i * 0.29) % 1) , y=h * ((i * 0.41) % 0.6) + 20, width=28, height=11, rx=5, fill=nd.RAINBOW[i % 6],
               transform="rotate(%d %.1f %.1f)" % (i * 37, w * ((i * 0.29) % 1), h * ((i * 0.41) % 0.6) + 20)) for i in range(1, 16)]


def gift_layer(opened):
    def layer(d, w, h, ground):
        k = min(w, h) / 700.0
        return [group(make_ui.gift_box(opened)(d), transform="translate(%.1f %.1f) scale(%.3f)" % (w * 0.92 - 400 * k, ground - 380 * k, k))]
    return layer


def storyboard(p):
    B = "Bunbear Livingroom Character"
    LR = "Bunbear Livingroom"
    sofa = [("Patchwork Sofa", 0.3, 300)]
    return [
        [(1.2, [scene(outdoors("dusk"), houses)]), (1, [scene(outdoors(), cast(B, 0.5, 0.7, "joy", arm_pose="wave", page=p))]),
         (0.9, [scene(plain(lighter(base("peach"), 0.5)), cast(B, 0.4, 0.75, "normal", bubble="heart", page=p))])],
        [(1, [scene(room(p, LR), cast(B, 0.35, 0.6, "normal", bubble="egg", page=p))]),
         (1, [scene(plain(lighter(base("lemon"), 0.5)), big_egg("Common"), lambda d, w, h, g: sparkles(d, w, h))])],
        [(1, [scene(room(p, LR, window_at=0.3), cast(B, 0.7, 0.55, "joy", arm_pose="wave", page=p))]),
         (1, [scene(room(p, LR, window_at=None), lambda d, w, h, g: [d.soft(("ellipse", {"cx": w / 2, "cy": g - 40, "rx": w * 0.3, "ry": 60}),
                                                                             base("lavender"))], big_egg("Common"))])],
        [(1, [scene(plain(lighter(base("sky"), 0.5)), big_egg("Common")), scene(plain(lighter(base("sky"), 0.5)), big_egg("Common"))]),
         (1, [scene(plain(lighter(base("strawberry"), 0.55)), cast(B, 0.4, 0.7, "normal", bubble="!", page=p))])],
        [(1.4, [scene(plain(lighter(PLUM, 0.35)), lambda d, w, h, g: puzzle_board(d, w, h, g, "match"))]),
         (0.8, [scene(plain(lighter(base("mint"), 0.5)), cast(B, 0.5, 0.7, "joy", arm_pose="up", page=p))])],
        [(1, [scene(plain(lighter(PLUM, 0.35)), lambda d, w, h, g: puzzle_board(d, w, h, g, "beam"))]),
         (1, [scene(plain(lighter(PLUM, 0.35)), lambda d, w, h, g: puzzle_board(d, w, h, g))])],
        [(1, [scene(plain(lighter(base("lemon"), 0.4)), stars3, confetti)]),
         (1.2, [scene(plain(lighter(base("lemon"), 0.5)), big_egg("Common", glow=True), lambda d, w, h, g: sparkles(d, w, h, 7))])],
        [(1, [scene(plain(lighter(base("peach"), 0.5)), big_egg("Common", crack=True))]),
         (1, [scene(plain("#FFF6C0"), lambda d, w, h, g: [el("circle", cx=w / 2, cy=h / 2, r=min(w, h) * 0.48,
                                                               fill=d.radial([(0, WHITE, 1), (1, "#FFE27A", 0)]))] + sparkles(d, w, h, 8, base("lemon")))])],
        [(1.3, [scene(plain(lighter(base("lemon"), 0.55)), cast("Dustbun", 0.5, 0.7, "joy", page=p), confetti)]),
         (0.8, [scene(plain(lighter(base("strawberry"), 0.6)), cast("Dustbun", 0.35, 0.7, "normal", bubble="heart", page=p), hearts)])],
        [(1, [scene(room(p, LR), cast(B, 0.3, 0.6, "joy", page=p), cast("Dustbun", 0.7, 0.4, "joy", page=p))]),
         (1, [scene(room(p, LR, window_at=0.2), cast("Dustbun", 0.55, 0.5, "normal", bubble="note", page=p))])],
        [(1, [scene(room(p, LR), cast("Dustbun", 0.4, 0.45, "sad", bubble="cookie", page=p))]),
         (1, [scene(room(p, LR, window_at=0.2), cast(B, 0.3, 0.55, "normal", bubble="cookie", page=p), cast("Dustbun", 0.72, 0.4, "joy", page=p))])],
        [(1, [scene(room(p, LR), cast("Dustbun", 0.45, 0.5, "normal", bubble="heart", page=p))]),
         (1, [scene(plain(lighter(base("strawberry"), 0.6)), cast("Dustbun", 0.5, 0.65, "joy", page=p), hearts)])],
        [(1, [scene(room(p, LR), cast("Dustbun", 0.3, 0.45, "joy", page=p), gift_layer(False))]),
         (1, [scene(room(p, LR, window_at=0.2), cast("Dustbun", 0.3, 0.45, "joy", page=p), gift_layer(True), lambda d, w, h, g: sparkles(d, w, h))])],
        [(1.2, [scene(room(p, LR, with_furniture=sofa), cast("Dustbun", 0.3, 0.28, "joy", page=p, dy=0.12), cast(B, 0.75, 0.5, "joy", arm_pose="wave", page=p))]),
         (0.8, [scene(plain(lighter(base("peach"), 0.5)), cast("Dustbun", 0.5, 0.7, "normal", bubble="star", page=p))])],
        [(1, [scene(room(p, LR, with_furniture=sofa, night=True), cast("Dustbun", 0.3, 0.28, "blink", page=p, dy=0.12), zzz)]),
         (1, [scene(room(p, LR, night=True, window_at=0.5), cast(B, 0.3, 0.55, "blink", page=p), zzz)])],
        [(1, [scene(room(p, LR, window_at=0.7), cast(B, 0.3, 0.55, "normal", bubble="!", page=p))]),
         (1, [scene(plain(lighter(base("sky"), 0.5)), big_egg("Rare", glow=True), lambda d, w, h, g: sparkles(d, w, h, 6))])],
        [(1.4, [scene(plain(lighter(PLUM, 0.35)), lambda d, w, h, g: puzzle_board(d, w, h, g, "match"))]),
         (0.8, [scene(plain(lighter(base("mint"), 0.5)), cast("Dustbun", 0.35, 0.7, "joy", arm_pose="up", page=p), cast(B, 0.72, 0.6, "joy", page=p))])],
        [(1, [scene(plain(lighter(base("sky"), 0.5)), big_egg("Rare", crack=True))]),
         (1.2, [scene(plain(lighter(base("peach"), 0.5)), cast("Cushimo", 0.5, 0.7, "joy", grade="Rare", page=p), confetti)])],
        [(1, [scene(room(p, LR, with_furniture=sofa), cast("Dustbun", 0.55, 0.4, "joy", arm_pose="up", page=p),
                    cast("Cushimo", 0.82, 0.4, "joy", grade="Rare", page=p),
                    lambda d, w, h, g: [nd.placed(favourites.draw(d, "ball"), w * 0.66, h * 0.15, min(w, h) / 900.0)])]),
         (1, [scene(plain(lighter(base("lavender"), 0.55)), cast("Dustbun", 0.3, 0.55, "joy", page=p), cast("Cushimo", 0.72, 0.55, "joy", grade="Rare", page=p), hearts)])],
        [(1, [scene(outdoors(), lambda d, w, h, g: houses(d, w, h, g, (True, False, False)))]),
         (1, [scene(outdoors("dusk"), cast(B, 0.3, 0.55, "normal", bubble="?", page=p), lambda d, w, h, g: houses(d, w * 0.6, h, g, (False, False, False))[1:])])],
        [(1.5, [scene(outdoors(), lambda d, w, h, g: [el("path", d="M%.1f,%.1f A%.1f,%.1f 0 0 1 %.1f,%.1f" % (w * 0.5 - r, h * 0.7, r, r * 0.8, w * 0.5 + r, h * 0.7),
                                                         fill="none", stroke=c, stroke_width=30, opacity=0.8)
                                                      for r, c in zip(range(560, 380, -30), nd.RAINBOW)],
                       cast(B, 0.25, 0.45, "joy", arm_pose="wave", page=p), cast("Dustbun", 0.52, 0.3, "joy", arm_pose="wave", page=p),
                       cast("Cushimo", 0.75, 0.3, "joy", grade="Rare", arm_pose="wave", page=p), hearts)]),
         (0.6, [scene(plain(lighter(base("strawberry"), 0.6)), lambda d, w, h, g: [el("path", d=heart_path(w / 2, h * 0.5, min(w, h) * 0.3),
                                                                                          fill=base("strawberry"), stroke=dark("strawberry"), stroke_width=8)] + sparkles(d, w, h, 6))])],
    ]


def main():
    res = resources_dir()
    themes = scenery.load_themes(res)
    with open(os.path.join(res, "Room", "FurnitureStyles.csv"), encoding="utf-8") as f:
        styles = {r["id"]: r for r in csv.DictReader(f)}
    people = traits(res)
    number = 1
    while True:
        # each page gets its own document, so the storyboard is rebuilt against it
        page = Page(res, people, themes, styles)
        board = storyboard(page)
        if number > len(board):
            break
        page.panels(board[number - 1])
        page.d.save(res, "Webtoon/01/%02d" % number)
        number += 1
    if number - 1 != 21:
        raise SystemExit("episode 01 must have 21 pages, storyboard has %d" % (number - 1))


if __name__ == "__main__":
    main()
