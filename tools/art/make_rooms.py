#!/usr/bin/env python3
"""Writes the room strips (2880 x 2560), their thumbnails, and every furniture piece both at room
scale (bottom edge on the floor line) and as a collection icon."""
import csv
import os

from svgkit import (PLUM, Svg, base, dark, darker, el, group, heart_path, lighter, pd, resources_dir,
                    rounded_star_path)
import favourites
import furniture
import nubling_draw as nd
import scenery

ROOM_W, ROOM_H = 2880, 2560
FLOOR_LINE = 560            # height of the floor line above the strip's bottom edge (y up)
THUMB_W, THUMB_H = 480, 427
ICON = 256
RAINBOW = ["#FF7A8A", "#FFB38A", "#FFE27A", "#8FE3C0", "#8CCBFF", "#C3A6FF"]


def read_table(resources, name):
    with open(os.path.join(resources, "DB", name + ".csv"), encoding="utf-8-sig") as f:
        return [r for r in list(csv.reader(f))[1:] if r and r[0].strip()]


def piece_size(y_centre, width):
    """A piece centred at y (y up) whose bottom is on the floor line."""
    return width, int(round(2 * (y_centre - FLOOR_LINE)))


def bunting(y, x0, x1, sag):
    out = [el("path", d=pd("M", (x0, y), "Q", ((x0 + x1) / 2, y + sag), (x1, y)), fill="none", stroke="#C9B08E", stroke_width=6)]
    n = 10
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        yy = y + sag * 2 * t * (1 - t) * 1.0
        c = RAINBOW[i % 6]
        out.append(el("path", d=pd("M", (x - 34, yy), "L", (x + 34, yy), "L", (x, yy + 80), "Z"), fill=c, stroke=darker(c, 0.3),
                      stroke_width=4, stroke_linejoin="round"))
    return out


def wall_frame(d, cx, cy, w, h, theme, picture):
    out = [group([el("rect", x=cx - w / 2, y=cy - h / 2, width=w, height=h, rx=18, fill=PLUM)], transform="translate(8 10)", opacity=0.15),
           el("rect", x=cx - w / 2, y=cy - h / 2, width=w, height=h, rx=18, fill=theme["trim"]),
           el("rect", x=cx - w / 2 + 18, y=cy - h / 2 + 18, width=w - 36, height=h - 36, rx=10, fill=base("cream"))]
    if picture == "heart":
        out.append(el("path", d=heart_path(cx, cy, min(w, h) * 0.22), fill=base("strawberry")))
    elif picture == "star":
        out.append(el("path", d=rounded_star_path(cx, cy, min(w, h) * 0.28, min(w, h) * 0.13), fill=base("lemon")))
    else:
        out.append(el("path", d=pd("M", (cx - w / 2 + 24, cy + h / 2 - 24), "L", (cx - w * 0.1, cy - h * 0.1), "L", (cx + w * 0.05, cy + h * 0.1),
                                   "L", (cx + w * 0.2, cy - h * 0.05), "L", (cx + w / 2 - 24, cy + h / 2 - 24), "Z"), fill=base("mint")))
        out.append(el("circle", cx=cx + w * 0.2, cy=cy - h * 0.2, r=min(w, h) * 0.09, fill=base("lemon")))
    return out


def pendant_lamp(d, cx, length, theme):
    return [el("line", x1=cx, y1=0, x2=cx, y2=length, stroke=darker(theme["trim"], 0.1), stroke_width=6),
            el("circle", cx=cx, cy=length + 60, r=160, fill=d.radial([(0, "#FFF6C0", 0.7), (1, "#FFE27A", 0)])),
            d.soft(("path", {"d": pd("M", (cx - 90, length + 70), "Q", (cx - 80, length - 10), (cx, length - 10), "Q", (cx + 80, length - 10),
                                     (cx + 90, length + 70), "Z")}), base("lemon"), dark("lemon"), shadow=None),
            el("circle", cx=cx, cy=length + 76, r=22, fill="#FFF6C0")]


def wall_decor(d, spec, cx, cy, theme):
    """A themed wall decoration: 'wall:item' hangs one item flat on the wall, 'shelf:a+b' puts items
    on a small shelf, 'hang:a+b' dangles them on strings from the ceiling."""
    style, _, things = spec.partition(":")
    kinds = things.split("+")
    out = []
    if style == "wall":
        out.append(nd.placed(favourites.draw(d, kinds[0]), cx - 150, cy - 150, 1.5))
    elif style == "shelf":
        out.append(d.soft(("rect", {"x": cx - 190, "y": cy + 60, "width": 380, "height": 30, "rx": 10}), furniture.WOOD,
                          darker(furniture.WOOD, 0.38), sw=6))
        for side in (-1, 1):
            out.append(el("path", d=pd("M", (cx + side * 140, cy + 90), "L", (cx + side * 140, cy + 140), "L", (cx + side * 100, cy + 90)),
                          fill=darker(furniture.WOOD, 0.2)))
        for i, kind in enumerate(kinds):
            x = cx + (i - (len(kinds) - 1) / 2.0) * 170
            out.append(nd.placed(favourites.draw(d, kind), x - 80, cy - 100, 0.8))
    else:
        for i, kind in enumerate(kinds):
            x = cx + (i - (len(kinds) - 1) / 2.0) * 200
            drop = cy - 80 + i * 110
            out.append(el("line", x1=x, y1=40, x2=x, y2=drop, stroke=darker(theme["trim"], 0.1), stroke_width=5))
            out.append(nd.placed(favourites.draw(d, kind), x - 100, drop - 10, 1.0))
    return out


def room_elements(d, theme):
    floor_top = ROOM_H - FLOOR_LINE
    out = scenery.wall(d, theme, 0, 0, ROOM_W, floor_top, scale=1.6)
    out.append(el("rect", x=0, y=0, width=ROOM_W, height=40, fill=theme["trim"]))          # ceiling moulding
    out.append(el("rect", x=0, y=floor_top - 240, width=ROOM_W, height=12, fill=theme["trim"], opacity=0.35))  # dado rail
    for cx in (700, 2180):
        out += scenery.window(d, theme, cx, 920, 420, 480, scale=1.6)
    out += wall_frame(d, 1440, 760, 300, 240, theme, "landscape")
    out += wall_frame(d, 1160, 1180, 160, 160, theme, "heart")
    out += wall_frame(d, 1720, 1180, 160, 160, theme, "star")
    out += wall_decor(d, theme["decor_left"], 250, 1200, theme)
    out += wall_decor(d, theme["decor_right"], 2630, 1200, theme)
    out += bunting(150, 120, 1340, 150) + bunting(150, 1540, 2760, 150)
    for cx in (420, 1440, 2460):
        out += pendant_lamp(d, cx, 260 if cx != 1440 else 380, theme)
    out += scenery.floor(d, theme, 0, floor_top, ROOM_W, FLOOR_LINE, scale=1.6)
    out.append(el("ellipse", cx=ROOM_W / 2, cy=floor_top + 330, rx=1100, ry=150, fill=lighter(theme["floor"], 0.25), opacity=0.5))
    return out


def furniture_picture(row, style):
    fid, _, x, y = row[0], row[1], float(row[2]), float(row[3])
    w, h = piece_size(y, int(style["width"]))
    d = Svg(w, h)
    for e in furniture.draw_piece(d, style["kind"], w, h, style["colour"], style["accent"]):
        d.add(e)
    return d, w, h


def furniture_icon(style, w, h):
    d = Svg(ICON, ICON)
    k = min((ICON - 24) / float(w), (ICON - 24) / float(h))
    inner = furniture.draw_piece(d, style["kind"], w, h, style["colour"], style["accent"])
    d.add(group(inner, transform="translate(%.1f %.1f) scale(%.4f)" % ((ICON - w * k) / 2, (ICON - h * k) / 2, k)))
    return d


def main():
    res = resources_dir()
    themes = scenery.load_themes(res)
    with open(os.path.join(res, "Room", "FurnitureStyles.csv"), encoding="utf-8") as f:
        styles = {r["id"]: r for r in csv.DictReader(f)}
    rooms = [r[0].strip() for r in read_table(res, "Room")]
    pieces = read_table(res, "Furniture")
    missing = [p[0] for p in pieces if p[0] not in styles] + [r for r in rooms if r not in themes]
    if missing:
        raise SystemExit("no style for: " + ", ".join(missing))
    placed = {r: [] for r in rooms}
    for row in pieces:
        style = styles[row[0]]
        pic, w, h = furniture_picture(row, style)
        pic.save(res, "Room/Furniture/" + row[0])
        furniture_icon(style, w, h).save(res, "Furniture/" + row[0])
        placed[row[1].strip()].append((row, style, w, h))
    for room in rooms:
        theme = themes[room]
        d = Svg(ROOM_W, ROOM_H)
        for e in room_elements(d, theme):
            d.add(e)
        d.save(res, "Room/" + room)
        # The thumbnail shows the room finished, with every piece in place.
        t = Svg(THUMB_W, THUMB_H)
        parts = room_elements(t, theme)
        for row, style, w, h in placed[room]:
            x, y = float(row[2]), float(row[3])
            inner = furniture.draw_piece(t, style["kind"], w, h, style["colour"], style["accent"])
            parts.append(group(inner, transform="translate(%.1f %.1f)" % (x - w / 2.0, ROOM_H - y - h / 2.0)))
        t.add(group(parts, transform="scale(%.5f)" % (THUMB_W / float(ROOM_W))))
        t.save(res, "Room/Thumbnail/" + room)


if __name__ == "__main__":
    main()
