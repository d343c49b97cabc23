"""Backdrops in a room's colours, shared by diary pictures, episode pages and room strips."""
import csv
import os

from svgkit import PLUM, WHITE, base, dark, darker, el, heart_path, lighter, pd, rounded_star_path

SKY = {"day": ("#BDE6FF", "#EAF7FF"), "night": ("#2E2A5A", "#4A3F80"), "dusk": ("#FFC9A8", "#FFE6C7"),
       "garden": ("#BDE6FF", "#EAF7FF"), "sea": ("#8CCBFF", "#CDEBFF")}


def load_themes(resources):
    with open(os.path.join(resources, "Room", "Themes.csv"), encoding="utf-8") as f:
        return {row["room"]: row for row in csv.DictReader(f)}


def motif(kind, x, y, s, colour):
    if kind == "hearts":
        return el("path", d=heart_path(x, y, s), fill=colour)
    if kind == "stars":
        return el("path", d=rounded_star_path(x, y, s * 1.2, s * 0.55), fill=colour)
    if kind == "leaves":
        return el("path", d=pd("M", (x - s, y + s * 0.6), "Q", (x - s, y - s), (x + s, y - s * 0.8), "Q", (x + s, y + s * 0.6),
                               (x - s, y + s * 0.6), "Z"), fill=colour)
    if kind == "bubbles":
        return el("circle", cx=x, cy=y, r=s * 0.8, fill="none", stroke=colour, stroke_width=max(2, s * 0.25))
    if kind == "waves":
        return el("path", d=pd("M", (x - s * 1.5, y), "q%.1f,%.1f %.1f,0 q%.1f,%.1f %.1f,0" % (s * 0.75, -s * 0.7, s * 1.5,
                                                                                      s * 0.75, s * 0.7, s * 1.5)),
                  fill="none", stroke=colour, stroke_width=max(2, s * 0.3), stroke_linecap="round")
    if kind == "stripes":
        return el("rect", x=x - s * 0.3, y=y - s * 2, width=s * 0.6, height=s * 4, rx=s * 0.3, fill=colour)
    return el("circle", cx=x, cy=y, r=s * 0.55, fill=colour)


def wall(d, theme, x, y, w, h, scale=1.0):
    """Wallpaper: the wall colour with a soft motif grid."""
    out = [el("rect", x=x, y=y, width=w, height=h, fill=d.linear([(0, lighter(theme["wall"], 0.15)), (1, theme["wall"])]))]
    step = 120 * scale
    row = 0
    yy = y + step * 0.5
    reach = 20 * scale  # keep whole motifs inside the wall: pictures cannot clip
    while yy + reach < y + h:
        xx = x + step * (0.5 if row % 2 == 0 else 1.0)
        while xx + reach < x + w:
            out.append(motif(theme["motif"], xx, yy, 14 * scale, theme["wall_pattern"]))
            xx += step
        yy += step
        row += 1
    return out


def floor(d, theme, x, y, w, h, scale=1.0):
    fc = theme["floor"]
    out = [el("rect", x=x, y=y, width=w, height=h, fill=d.linear([(0, darker(fc, 0.06)), (1, lighter(fc, 0.1))]))]
    kind = theme["floor_pattern"]
    line_c = darker(fc, 0.15)
    if kind == "planks":
        k = 1
        while k * 46 * scale < h:
            out.append(el("line", x1=x, y1=y + k * 46 * scale, x2=x + w, y2=y + k * 46 * scale, stroke=line_c,
                          stroke_width=3 * scale, opacity=0.6))
            k += 1
    elif kind in ("checks", "tiles"):
        size = 80 * scale
        i = 0
        yy = y
        while yy < y + h:
            xx = x + (size if i % 2 else 0)
            while xx < x + w:
                out.append(el("rect", x=xx, y=yy, width=min(size, x + w - xx), height=min(size, y + h - yy),
                              fill=lighter(fc, 0.35) if kind == "checks" else WHITE, opacity=0.5 if kind == "checks" else 0.25))
                xx += size * 2
            yy += size
            i += 1
    elif kind == "grass":
        for i in range(int(w / (40 * scale))):
            gx = x + (i + 0.5) * 40 * scale
            gy = y + ((i * 37) % int(max(1, h - 20 * scale)))
            out.append(el("path", d=pd("M", (gx - 8 * scale, gy + 10 * scale), "L", (gx, gy - 6 * scale), "L",
                                       (gx + 8 * scale, gy + 10 * scale)), fill="none", stroke=darker(fc, 0.2),
                          stroke_width=3 * scale, stroke_linecap="round", stroke_linejoin="round", opacity=0.7))
    elif kind == "sand":
        for i in range(int(w / (30 * scale))):
            out.append(el("circle", cx=x + (i * 53 % int(w)), cy=y + (i * 29 % int(max(1, h))), r=3 * scale, fill=line_c,
                          opacity=0.5))
    elif kind == "carpet":
        out.append(el("rect", x=x + w * 0.05, y=y + h * 0.25, width=w * 0.9, height=h * 0.5, rx=30 * scale,
                      fill=lighter(fc, 0.25), opacity=0.6))
    # skirting board where wall meets floor
    out.append(el("rect", x=x, y=y - 10 * scale, width=w, height=16 * scale, fill=theme["trim"], opacity=0.85))
    return out


def window(d, theme, cx, cy, w, h, scale=1.0):
    kind = theme["window"]
    if kind == "none":
        return []
    top, bottom = SKY[theme["outside"]]
    trim = theme["trim"]
    out = []
    if kind == "round" or kind == "porthole":
        r = min(w, h) / 2
        out.append(el("circle", cx=cx, cy=cy, r=r + 14 * scale, fill=trim if kind == "round" else "#C9962F"))
        out.append(el("circle", cx=cx, cy=cy, r=r, fill=d.linear([(0, top), (1, bottom)])))
        shape_w = r
    else:
        arch = kind == "arch"
        def frame_d(pad):
            x0, x1, y0, y1 = cx - w / 2 - pad, cx + w / 2 + pad, cy - h / 2 - pad, cy + h / 2 + pad
            if arch:
                return pd("M", (x0, y1), "L", (x0, y0 + w / 2), "A%.1f,%.1f 0 0 1 %.1f,%.1f" % (w / 2 + pad, w / 2 + pad, x1, y0 + w / 2),
                          "L", (x1, y1), "Z")
            return pd("M", (x0, y0), "L", (x1, y0), "L", (x1, y1), "L", (x0, y1), "Z")
        out.append(el("path", d=frame_d(14 * scale), fill=trim))
        out.append(el("path", d=frame_d(0), fill=d.linear([(0, top), (1, bottom)])))
        shape_w = w / 2
    outside = theme["outside"]
    if outside == "night":
        out.append(el("circle", cx=cx + shape_w * 0.35, cy=cy - shape_w * 0.3, r=shape_w * 0.22, fill="#FFF0A8"))
        for fx, fy in ((-0.4, -0.2), (-0.1, 0.3), (0.3, 0.35), (-0.5, 0.4)):
            out.append(el("path", d=rounded_star_path(cx + fx * shape_w, cy + fy * shape_w, 8 * scale, 3.5 * scale), fill="#FFE27A"))
    elif outside == "sea":
        out.append(el("path", d=pd("M", (cx - shape_w * 0.95, cy + shape_w * 0.2), "Q", (cx - shape_w * 0.5, cy + shape_w * 0.05),
                                   (cx, cy + shape_w * 0.2), "Q", (cx + shape_w * 0.5, cy + shape_w * 0.35), (cx + shape_w * 0.95, cy + shape_w * 0.2),
                                   "L", (cx + shape_w * 0.7, cy + shape_w * 0.7), "L", (cx - shape_w * 0.7, cy + shape_w * 0.7), "Z"),
                      fill="#5AA6E6", opacity=0.8))
    else:
        for fx, fy, r in ((-0.3, -0.2, 0.18), (-0.1, -0.25, 0.22), (0.1, -0.18, 0.16)):
            out.append(el("circle", cx=cx + fx * shape_w, cy=cy + fy * shape_w, r=r * shape_w, fill=WHITE, opacity=0.9))
        if outside == "garden":
            out.append(el("path", d=pd("M", (cx - shape_w, cy + shape_w * 0.6), "Q", (cx, cy + shape_w * 0.2), (cx + shape_w, cy + shape_w * 0.6),
                                       "L", (cx + shape_w, cy + shape_w), "L", (cx - shape_w, cy + shape_w), "Z"), fill="#9ED98C"))
    if kind != "round" and kind != "porthole":
        out.append(el("line", x1=cx, y1=cy - h / 2 + (w / 2 if kind == "arch" else 0) * 0.2, x2=cx, y2=cy + h / 2, stroke=trim,
                      stroke_width=10 * scale))
    return out


def room_backdrop(d, theme, x, y, w, h, floor_frac=0.3, scale=1.0, window_at=0.5):
    """Wall, window and floor filling the rectangle; returns (elements, floor_top_y)."""
    floor_top = y + h * (1 - floor_frac)
    out = wall(d, theme, x, y, w, floor_top - y, scale)
    if window_at is not None:
        ww = min(w * 0.28, 300 * scale)
        out += window(d, theme, x + w * window_at, y + (floor_top - y) * 0.42, ww, ww * 1.1, scale)
    out += floor(d, theme, x, floor_top, w, y + h - floor_top, scale)
    return out, floor_top


def photo_frame(d, w, h, margin=36):
    """Cream photo paper with two bits of tape; returns (elements, inner rectangle)."""
    out = [el("rect", x=8, y=8, width=w - 16, height=h - 16, rx=36, fill=PLUM, opacity=0.15, transform="translate(6 8)"),
           el("rect", x=8, y=8, width=w - 16, height=h - 16, rx=36, fill=base("cream"), stroke=dark("cream"), stroke_width=6)]
    inner = (margin, margin, w - 2 * margin, h - 2 * margin - 30)
    return out, inner


def tape(cx, cy, rot):
    return el("rect", x=cx - 60, y=cy - 18, width=120, height=36, rx=6, fill=base("lemon"), opacity=0.7,
              transform="rotate(%d %.1f %.1f)" % (rot, cx, cy))
