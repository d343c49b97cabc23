"""Draws one Nubling from its traits, in a 400 x 400 design space (feet near y 365).

A Nubling is a small round creature: body shape, colour, belly, ears or horns, pattern,
accessory, eyes and grade richness all come from its row of the trait table. The same traits
drive the portrait, the room figure, its expressions and the diary pictures.
"""
import math

from svgkit import (PLUM, WHITE, base, dark, darker, el, group, heart_path, lighter, mix, pd,
                    rounded_star_path, star_points)

EYE = "#3A2A45"
CHEEK = "#FF7A8A"
GOLD, GOLD_DARK = "#FFD24A", "#C9962F"
RAINBOW = ["#FF7A8A", "#FFB38A", "#FFE27A", "#8FE3C0", "#8CCBFF", "#C3A6FF"]


class Body:
    """Silhouette and the anchor points that features hang on."""

    def __init__(self, d, top, eye_y, half_w, bottom, belly):
        self.d = d
        self.top = top            # (x, y) of the crown
        self.eye_y = eye_y
        self.half_w = half_w      # half width at eye level
        self.bottom = bottom
        self.belly = belly        # (cx, cy, rx, ry)


def _ellipse_d(cx, cy, rx, ry):
    return "M%.1f,%.1f A%.1f,%.1f 0 1 0 %.1f,%.1f A%.1f,%.1f 0 1 0 %.1f,%.1fZ" % (
        cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy)


def body_shape(kind):
    if kind == "round":
        return Body(_ellipse_d(200, 240, 125, 120), (200, 120), 225, 120, 360, (200, 292, 72, 56))
    if kind == "tall":
        return Body(_ellipse_d(200, 228, 102, 136), (200, 92), 200, 98, 364, (200, 290, 60, 62))
    if kind == "bean":
        return Body(_ellipse_d(200, 258, 142, 104), (200, 154), 240, 138, 362, (200, 300, 80, 48))
    if kind == "wide":
        return Body(pd("M", (70, 250), "C", (70, 170), (130, 150), (200, 150), "C", (270, 150), (330, 170), (330, 250),
                       "C", (330, 330), (290, 362), (200, 362), "C", (110, 362), (70, 330), (70, 250), "Z"),
                    (200, 150), 235, 128, 362, (200, 305, 84, 46))
    if kind == "pear":
        return Body(pd("M", (200, 112), "C", (262, 112), (282, 170), (288, 210), "C", (340, 250), (338, 364), (200, 364),
                       "C", (62, 364), (60, 250), (112, 210), "C", (118, 170), (138, 112), (200, 112), "Z"),
                    (200, 112), 200, 88, 364, (200, 300, 76, 54))
    if kind == "drop":
        return Body(pd("M", (200, 86), "C", (230, 140), (322, 180), (322, 260), "C", (322, 330), (266, 364), (200, 364),
                       "C", (134, 364), (78, 330), (78, 260), "C", (78, 180), (170, 140), (200, 86), "Z"),
                    (200, 86), 240, 112, 364, (200, 300, 70, 52))
    if kind == "square":
        return Body(pd("M", (80, 200), "Q", (80, 124), (156, 124), "L", (244, 124), "Q", (320, 124), (320, 200),
                       "L", (320, 290), "Q", (320, 362), (248, 362), "L", (152, 362), "Q", (80, 362), (80, 290), "Z"),
                    (200, 124), 225, 120, 362, (200, 298, 74, 50))
    if kind == "blob":
        return Body(pd("M", (80, 300), "C", (52, 240), (86, 196), (124, 196), "C", (120, 140), (184, 118), (214, 150),
                       "C", (250, 110), (318, 140), (300, 200), "C", (350, 220), (350, 300), (310, 330),
                       "C", (290, 366), (120, 370), (80, 300), "Z"),
                    (200, 130), 235, 120, 362, (200, 300, 76, 46))
    if kind == "dome":
        scallops = []
        x = 318
        while x > 84:
            scallops += ["Q", (x - 19, 352), (x - 38, 326)]
            x -= 38
        return Body(pd("M", (80, 326), "C", (70, 190), (130, 128), (200, 128), "C", (270, 128), (330, 190), (320, 326),
                       *scallops, "Z"),
                    (200, 128), 225, 118, 345, (200, 282, 70, 34))
    if kind == "star":
        pts = star_points(200, 238, 152, 92, 5, -90)
        return Body(_soft_polygon(pts, 0.32), (200, 90), 232, 92, 360, (200, 290, 56, 40))
    raise ValueError("unknown body " + kind)


def _soft_polygon(pts, k):
    """A polygon with every corner rounded by a quadratic curve."""
    parts = []
    m = len(pts)
    for i in range(m):
        p, prev, nxt = pts[i], pts[i - 1], pts[(i + 1) % m]
        a = (p[0] + (prev[0] - p[0]) * k, p[1] + (prev[1] - p[1]) * k)
        b = (p[0] + (nxt[0] - p[0]) * k, p[1] + (nxt[1] - p[1]) * k)
        parts += (["M"] if i == 0 else ["L"]) + [a, "Q", p, b]
    return pd(*parts, "Z")


# -- ears, horns and other head features --------------------------------------------------------
def head_features(d, t, b, colour, outline, behind):
    """Features drawn behind the body (behind=True) or over it; several may be joined by '+'."""
    out = []
    for kind in t["ears"].split("+"):
        out += head_feature_one(d, t, b, colour, outline, behind, kind)
    return out


def head_feature_one(d, t, b, colour, outline, behind, kind):
    tx, ty = b.top
    hw = b.half_w
    inner = lighter(t["belly"] or colour, 0.2)
    out = []

    def pair(draw_one):
        for s in (-1, 1):
            out.extend(draw_one(s))

    if behind:
        if kind == "bunny":
            def bunny(s):
                tr = "translate(%.1f %.1f) rotate(%d)" % (tx + s * hw * 0.45, ty - 48, s * 12)
                return [d.soft(("path", {"d": _ellipse_d(0, 0, 30, 78)}), colour, outline, shadow=None, transform=tr),
                        el("ellipse", cx=0, cy=6, rx=14, ry=52, fill=mix(inner, CHEEK, 0.35), transform=tr)]
            pair(bunny)
        elif kind == "floppy":
            pair(lambda s: [d.soft(("path", {"d": pd("M", (tx + s * hw * 0.55, ty + 40), "C", (tx + s * (hw + 40), ty + 20),
                                                     (tx + s * (hw + 50), ty + 120), (tx + s * (hw + 10), ty + 150),
                                                     "C", (tx + s * (hw - 20), ty + 150), (tx + s * (hw * 0.55), ty + 90),
                                                     (tx + s * hw * 0.55, ty + 40), "Z")}), darker(colour, 0.1), outline,
                                   shadow=None)])
        elif kind == "wings" or kind == "moth":
            wing_c = WHITE if kind == "wings" else lighter(t["accent"], 0.3)
            pair(lambda s: [d.soft(("path", {"d": pd("M", (200 + s * 80, 240), "C", (200 + s * 190, 120), (200 + s * 210, 230),
                                                     (200 + s * 170, 270), "C", (200 + s * 200, 300), (200 + s * 150, 340),
                                                     (200 + s * 90, 300), "Z")}), wing_c, darker(wing_c, 0.3), shadow=None)]
                 + ([el("circle", cx=200 + s * 150, cy=230, r=16, fill=t["accent"], opacity=0.8)] if kind == "moth" else []))
        elif kind == "petals":
            for i in range(12):
                a = i * 30
                out.append(el("ellipse", cx=200, cy=b.eye_y - 10 - 118, rx=28, ry=44, fill=t["accent"],
                              stroke=darker(t["accent"], 0.3), stroke_width=5,
                              transform="rotate(%d 200 %d)" % (a, b.eye_y - 10)))
        elif kind == "fins":
            pair(lambda s: [d.soft(("path", {"d": pd("M", (200 + s * (hw - 10), b.eye_y + 10), "Q", (200 + s * (hw + 60), b.eye_y - 40),
                                                     (200 + s * (hw + 50), b.eye_y + 60), "Q", (200 + s * (hw + 20), b.eye_y + 60),
                                                     (200 + s * (hw - 10), b.eye_y + 50), "Z")}), t["accent"],
                                   darker(t["accent"], 0.35), shadow=None)])
        elif kind == "tassel":
            pair(lambda s: [el("line", x1=200 + s * (hw - 10), y1=ty + 20, x2=200 + s * (hw + 20), y2=ty - 10,
                               stroke=t["accent"], stroke_width=8, stroke_linecap="round"),
                            d.soft(("circle", {"cx": 200 + s * (hw + 26), "cy": ty - 16, "r": 16}), t["accent"],
                                   darker(t["accent"], 0.35), shadow=None)])
        return out

    if kind in ("bear", "mouse"):
        if t["pattern"] == "panda":
            colour = outline = t["pattern_colour"]
        r = 34 if kind == "bear" else 48
        ox = hw * (0.62 if kind == "bear" else 0.7)
        pair(lambda s: [d.soft(("circle", {"cx": 200 + s * ox, "cy": ty + 18, "r": r}), colour, outline, shadow=None),
                        el("circle", cx=200 + s * ox, cy=ty + 20, r=r * 0.55, fill=mix(inner, CHEEK, 0.3))])
    elif kind == "cat" or kind == "tufts":
        pair(lambda s: [d.soft(("path", {"d": pd("M", (200 + s * hw * 0.25, ty + 22), "Q", (200 + s * hw * 0.6, ty - 50),
                                                 (200 + s * hw * 0.85, ty - 40 if kind == "cat" else ty - 60),
                                                 "Q", (200 + s * hw * 0.95, ty + 20), (200 + s * hw * 0.9, ty + 60), "Z")}),
                               colour, outline, shadow=None)])
    elif kind == "horns" or kind == "curl_horns":
        hc = t["accent"]
        pair(lambda s: [d.soft(("path", {"d": pd("M", (200 + s * hw * 0.3, ty + 26), "Q", (200 + s * hw * 0.35, ty - 40),
                                                 (200 + s * hw * (0.75 if kind == "horns" else 0.95), ty - 50),
                                                 "Q", (200 + s * hw * 0.55, ty - 10), (200 + s * hw * 0.62, ty + 36), "Z")}),
                               hc, darker(hc, 0.35), shadow=None)])
    elif kind == "unihorn":
        hc = t["accent"]
        out.append(d.soft(("path", {"d": pd("M", (178, ty + 22), "L", (200, ty - 70), "L", (222, ty + 22), "Z")}), hc,
                          darker(hc, 0.35), shadow=None))
        for k in range(3):
            out.append(el("line", x1=188 + k * 3, y1=ty - 8 - k * 24, x2=212 - k * 3, y2=ty - k * 24,
                          stroke=darker(hc, 0.3), stroke_width=4, stroke_linecap="round"))
    elif kind == "crescent":
        hc = t["accent"]
        out.append(d.soft(("path", {"d": pd("M", (150, ty + 20), "C", (130, ty - 60), (240, ty - 90), (270, ty - 30),
                                             "C", (230, ty - 60), (170, ty - 40), (190, ty + 20), "Z")}), hc,
                          darker(hc, 0.35), shadow=None))
    elif kind == "antennae":
        pair(lambda s: [el("path", d=pd("M", (200 + s * 30, ty + 10), "Q", (200 + s * 40, ty - 50), (200 + s * 70, ty - 60)),
                           fill="none", stroke=outline, stroke_width=7, stroke_linecap="round"),
                        d.soft(("circle", {"cx": 200 + s * 72, "cy": ty - 62, "r": 15}), t["accent"],
                               darker(t["accent"], 0.35), shadow=None)])
    elif kind == "moth":
        pair(lambda s: [el("path", d=pd("M", (200 + s * 24, ty + 20), "Q", (200 + s * 30, ty - 40), (200 + s * 80, ty - 56)),
                           fill="none", stroke=outline, stroke_width=6, stroke_linecap="round")]
             + [el("line", x1=200 + s * (30 + k * 14), y1=ty - 20 - k * 10, x2=200 + s * (40 + k * 14), y2=ty - 40 - k * 10,
                   stroke=outline, stroke_width=4, stroke_linecap="round") for k in range(3)])
    elif kind == "sprout":
        leaf_c = t["accent"]
        out.append(el("path", d=pd("M", (200, ty + 16), "Q", (196, ty - 20), (204, ty - 40)), fill="none",
                      stroke=darker(leaf_c, 0.3), stroke_width=7, stroke_linecap="round"))
        for s in (-1, 1):
            out.append(d.soft(("path", {"d": pd("M", (204, ty - 36), "Q", (204 + s * 30, ty - 80), (204 + s * 70, ty - 56),
                                                 "Q", (204 + s * 40, ty - 20), (204, ty - 36), "Z")}), leaf_c,
                              darker(leaf_c, 0.35), shadow=None))
    elif kind == "flame":
        fc = t["accent"]
        out.append(d.soft(("path", {"d": pd("M", (160, ty + 24), "C", (150, ty - 20), (190, ty - 30), (186, ty - 80),
                                             "C", (220, ty - 50), (214, ty - 30), (226, ty - 50), "C", (250, ty - 10),
                                             (246, ty + 10), (240, ty + 24), "Z")}), fc, darker(fc, 0.35), shadow=None))
        out.append(el("path", d=pd("M", (184, ty + 20), "C", (180, ty - 4), (200, ty - 14), (198, ty - 40),
                                   "C", (220, ty - 10), (222, ty + 6), (216, ty + 20), "Z"), fill=GOLD, opacity=0.9))
    elif kind == "knob":
        out.append(d.soft(("ellipse", {"cx": 200, "cy": ty - 4, "rx": 60, "ry": 16}), t["accent"],
                          darker(t["accent"], 0.35), shadow=None))
        out.append(d.soft(("circle", {"cx": 200, "cy": ty - 24, "r": 16}), t["accent"], darker(t["accent"], 0.35),
                          shadow=None))
    elif kind == "coral":
        cc = t["accent"]
        for s in (-1, 1):
            base_x = 200 + s * 60
            out.append(el("path", d=pd("M", (base_x, ty + 30), "L", (base_x + s * 10, ty - 40), "M", (base_x + s * 6, ty - 6),
                                       "L", (base_x + s * 40, ty - 30), "M", (base_x + s * 8, ty - 24), "L",
                                       (base_x - s * 16, ty - 50)), fill="none", stroke=darker(cc, 0.3),
                          stroke_width=22, stroke_linecap="round", stroke_linejoin="round"))
            out.append(el("path", d=pd("M", (base_x, ty + 30), "L", (base_x + s * 10, ty - 40), "M", (base_x + s * 6, ty - 6),
                                       "L", (base_x + s * 40, ty - 30), "M", (base_x + s * 8, ty - 24), "L",
                                       (base_x - s * 16, ty - 50)), fill="none", stroke=cc,
                          stroke_width=13, stroke_linecap="round", stroke_linejoin="round"))
    elif kind == "feathers":
        for i, a in enumerate((-30, 0, 30)):
            c = RAINBOW[(i * 2 + 1) % 6]
            out.append(el("ellipse", cx=200, cy=ty - 36, rx=14, ry=42, fill=c, stroke=darker(c, 0.3), stroke_width=4,
                          transform="rotate(%d 200 %d)" % (a, ty + 10)))
    elif kind == "steam":
        for s, x in ((-1, 160), (1, 240), (0, 200)):
            out.append(el("path", d=pd("M", (x, ty + 4), "C", (x - 20, ty - 20), (x + 20, ty - 40), (x, ty - 66)),
                          fill="none", stroke=WHITE, stroke_width=12, stroke_linecap="round", opacity=0.85))
    elif kind == "crest":
        cc = t["accent"]
        out.append(d.soft(("path", {"d": pd("M", (180, ty + 14), "Q", (170, ty - 40), (200, ty - 60), "Q", (196, ty - 20),
                                             (214, ty - 44), "Q", (216, ty - 10), (224, ty + 14), "Z")}), cc,
                          darker(cc, 0.35), shadow=None))
    elif kind == "bumps":
        pair(lambda s: [d.soft(("circle", {"cx": 200 + s * hw * 0.45, "cy": ty + 6, "r": 36}), colour, outline, shadow=None),
                        el("circle", cx=200 + s * hw * 0.45, cy=ty + 4, r=20, fill=WHITE),
                        el("circle", cx=200 + s * hw * 0.45, cy=ty + 6, r=10, fill=EYE)])
    return out


# -- patterns (kept well inside every silhouette, since pictures cannot clip) ---------------------
def pattern(d, t, b):
    kind = t["pattern"]
    pc = t["pattern_colour"]
    out = []
    ey = b.eye_y
    if kind == "belly":
        bx, by, rx, ry = b.belly
        out.append(el("ellipse", cx=bx, cy=by, rx=rx, ry=ry, fill=pc, opacity=0.9))
        for k in range(3):
            out.append(el("path", d=pd("M", (bx - 22, by - 20 + k * 18), "Q", (bx, by - 10 + k * 18), (bx + 22, by - 20 + k * 18)),
                          fill="none", stroke=darker(pc, 0.2), stroke_width=4, stroke_linecap="round", opacity=0.6))
    elif kind in ("spots", "bubbles", "sprinkles", "freckles", "dots"):
        spots = [(-0.62, 0.62, 15), (0.6, 0.75, 12), (-0.3, 1.25, 11), (0.42, 1.2, 16), (0.72, 0.2, 10),
                 (-0.72, 0.15, 9)]
        for i, (fx, fy, r) in enumerate(spots):
            x, y = 200 + fx * b.half_w * 0.9, ey + fy * 60
            if kind == "bubbles":
                out.append(el("circle", cx=x, cy=y, r=r, fill="none", stroke=WHITE, stroke_width=4, opacity=0.85))
                out.append(el("circle", cx=x - r * 0.35, cy=y - r * 0.35, r=r * 0.25, fill=WHITE, opacity=0.85))
            elif kind == "sprinkles":
                out.append(el("rect", x=x - 10, y=y - 3.5, width=20, height=7, rx=3.5, fill=RAINBOW[i % 6],
                              transform="rotate(%d %.1f %.1f)" % (i * 47 % 180, x, y)))
            elif kind == "freckles":
                if i < 4:
                    for k in range(3):
                        out.append(el("circle", cx=200 + (k - 1) * 14 + (-1 if i % 2 else 1) * b.half_w * 0.52,
                                      cy=ey + 40 + (k % 2) * 8, r=3.5, fill=pc, opacity=0.8))
                    break
            else:
                out.append(el("circle", cx=x, cy=y, r=r * (0.7 if kind == "dots" else 1), fill=pc, opacity=0.85))
    elif kind == "stripes":
        for k in (-1, 0, 1):
            x = 200 + k * 26
            out.append(el("path", d=pd("M", (x - 6 * k, b.top[1] + 14), "Q", (x, b.top[1] + 34), (x + 4 * k, b.top[1] + 56)),
                          fill="none", stroke=pc, stroke_width=9, stroke_linecap="round", opacity=0.9))
        for s in (-1, 1):
            for k in range(2):
                y = ey + 50 + k * 26
                out.append(el("path", d=pd("M", (200 + s * (b.half_w * 0.95), y), "Q", (200 + s * (b.half_w * 0.8), y + 6),
                                           (200 + s * (b.half_w * 0.62), y + 2)), fill="none", stroke=pc, stroke_width=8,
                              stroke_linecap="round", opacity=0.9))
    elif kind == "bands":
        for k, y in enumerate((ey + 52, ey + 100)):
            w = b.half_w * (0.98 if k == 0 else 0.93)
            out.append(el("path", d=pd("M", (200 - w, y), "Q", (200, y + 18), (200 + w, y), "L", (200 + w * 0.97, y + 22),
                                       "Q", (200, y + 40), (200 - w * 0.97, y + 22), "Z"), fill=pc, opacity=0.95))
    elif kind == "panda":
        for s in (-1, 1):
            out.append(el("ellipse", cx=200 + s * max(34, b.half_w * 0.4), cy=ey + 2, rx=34, ry=30, fill=pc,
                          transform="rotate(%d %.1f %.1f)" % (s * 20, 200 + s * max(34, b.half_w * 0.4), ey + 2)))
    elif kind == "patch":
        out.append(el("ellipse", cx=200 + b.half_w * 0.42, cy=ey - 4, rx=40, ry=36, fill=pc, opacity=0.9))
    elif kind == "stars":
        for fx, fy, s in ((-0.6, 0.9, 15), (0.55, 1.15, 12), (0.65, 0.35, 9), (-0.25, 1.45, 10)):
            out.append(el("path", d=rounded_star_path(200 + fx * b.half_w, ey + fy * 60, s, s * 0.45), fill=pc))
    elif kind == "hearts":
        for fx, fy, s in ((-0.6, 0.95, 13), (0.58, 1.1, 11), (0.1, 1.5, 9)):
            out.append(el("path", d=heart_path(200 + fx * b.half_w, ey + fy * 60, s), fill=pc, opacity=0.9))
    elif kind == "clock":
        bx, by, rx, ry = b.belly
        out.append(el("circle", cx=bx, cy=by, r=min(rx, ry) * 0.95, fill=WHITE, stroke=darker(t["colour"], 0.3),
                      stroke_width=5))
        r = min(rx, ry) * 0.95
        for k in range(12):
            a = math.radians(k * 30)
            out.append(el("circle", cx=bx + math.cos(a) * r * 0.8, cy=by + math.sin(a) * r * 0.8, r=2.5, fill=EYE))
        out.append(el("path", d=pd("M", (bx, by - r * 0.6), "L", (bx, by), "L", (bx + r * 0.45, by + r * 0.1)),
                      fill="none", stroke=EYE, stroke_width=5, stroke_linecap="round", stroke_linejoin="round"))
    elif kind == "waves":
        for k in range(2):
            y = ey + 70 + k * 30
            w = b.half_w * 0.8
            dd = pd("M", (200 - w, y))
            seg = w / 2.0
            for i in range(4):
                dd += " q%.1f,%d %.1f,0" % (seg / 2, -12 if i % 2 == 0 else 12, seg)
            out.append(el("path", d=dd, fill="none", stroke=pc, stroke_width=7, stroke_linecap="round", opacity=0.9))
    elif kind == "slashes":
        for k in (-1, 0, 1):
            x = 200 + k * 44
            out.append(el("path", d=pd("M", (x - 16, ey + 60), "L", (x + 16, ey + 30)), stroke=pc, stroke_width=10,
                          stroke_linecap="round", opacity=0.9))
    return out


# -- face ----------------------------------------------------------------------------------------
def face(d, t, b, expression, grade):
    ey = b.eye_y
    dx = max(34, b.half_w * 0.4)
    size = 1.0 if t["eyes"] != "wide" else 1.15
    out = []
    mode = expression
    if expression == "normal" and t["eyes"] == "sleepy":
        mode = "sleepy"
    for s in (-1, 1):
        x = 200 + s * dx
        if mode in ("blink", "sleeping"):
            out.append(el("path", d=pd("M", (x - 18, ey + 2), "Q", (x, ey + 14), (x + 18, ey + 2)), fill="none", stroke=EYE,
                          stroke_width=7, stroke_linecap="round"))
        elif mode == "joy":
            out.append(el("path", d=pd("M", (x - 18, ey + 6), "Q", (x, ey - 16), (x + 18, ey + 6)), fill="none", stroke=EYE,
                          stroke_width=7, stroke_linecap="round"))
        elif mode == "sleepy":
            out.append(el("path", d=pd("M", (x - 19, ey - 2), "L", (x + 19, ey - 2), "Q", (x + 19, ey + 20), (x, ey + 20),
                                       "Q", (x - 19, ey + 20), (x - 19, ey - 2), "Z"), fill=EYE))
            out.append(el("circle", cx=x + 6, cy=ey + 6, r=4.5, fill=WHITE))
            out.append(el("line", x1=x - 22, y1=ey - 3, x2=x + 22, y2=ey - 3, stroke=darker(t["colour"], 0.4),
                          stroke_width=5, stroke_linecap="round"))
        else:
            rx, ry = 18 * size, 24 * size
            out.append(el("ellipse", cx=x, cy=ey, rx=rx, ry=ry, fill=EYE))
            out.append(el("circle", cx=x + 6 * size, cy=ey - 9 * size, r=7.5 * size, fill=WHITE))
            out.append(el("circle", cx=x - 6 * size, cy=ey + 9 * size, r=3.5 * size, fill=WHITE, opacity=0.85))
            if t["eyes"] == "sparkle" or grade == "Legend":
                out.append(d.sparkle(x - 5 * size, ey - 2 * size, 6 * size, WHITE, 0.9))
            if mode == "sad":
                out.append(el("path", d=pd("M", (x - 22, ey - 26 - s * 6), "L", (x + 20, ey - 26 + s * 6)), stroke=EYE,
                              stroke_width=5, stroke_linecap="round"))
    # cheeks
    cheek_op = 0.35 if grade == "Common" else 0.5
    for s in (-1, 1):
        out.append(el("ellipse", cx=200 + s * (dx + 26), cy=ey + 32, rx=18, ry=11, fill=CHEEK, opacity=cheek_op))
    my = ey + 34
    mouth = t["mouth"]
    if mode == "joy":
        out.append(el("path", d=pd("M", (182, my - 4), "Q", (200, my - 2), (218, my - 4), "Q", (214, my + 22), (200, my + 22),
                                   "Q", (186, my + 22), (182, my - 4), "Z"), fill="#C94A5C", stroke=EYE, stroke_width=4,
                      stroke_linejoin="round"))
    elif mode == "sad":
        out.append(el("path", d=pd("M", (186, my + 10), "Q", (200, my - 4), (214, my + 10)), fill="none", stroke=EYE,
                      stroke_width=5, stroke_linecap="round"))
        out.append(el("path", d=pd("M", (200 - dx - 4, ey + 22), "Q", (200 - dx - 14, ey + 44), (200 - dx - 4, ey + 50),
                                   "Q", (200 - dx + 6, ey + 44), (200 - dx - 4, ey + 22), "Z"), fill=base("sky"),
                      stroke=dark("sky"), stroke_width=3))
    elif mouth == "beak":
        out.append(d.soft(("path", {"d": pd("M", (178, my - 6), "Q", (200, my - 16), (222, my - 6), "Q", (210, my + 14),
                                             (200, my + 14), "Q", (190, my + 14), (178, my - 6), "Z")}), "#FFB347",
                          "#C97A2F", sw=4, shadow=None))
    elif mouth == "shh":
        out.append(el("circle", cx=200, cy=my + 4, r=6, fill=EYE))
    elif mouth == "fang":
        out.append(el("path", d=pd("M", (184, my), "Q", (192, my + 10), (200, my), "Q", (208, my + 10), (216, my)), fill="none",
                      stroke=EYE, stroke_width=5, stroke_linecap="round", stroke_linejoin="round"))
        out.append(el("path", d=pd("M", (204, my + 3), "L", (208, my + 13), "L", (211, my + 3)), fill=WHITE, stroke=EYE,
                      stroke_width=2))
    elif mouth == "o":
        out.append(el("ellipse", cx=200, cy=my + 4, rx=8, ry=10, fill="#C94A5C", stroke=EYE, stroke_width=4))
    else:  # "w": the default cat-like smile
        out.append(el("path", d=pd("M", (184, my), "Q", (192, my + 10), (200, my), "Q", (208, my + 10), (216, my)), fill="none",
                      stroke=EYE, stroke_width=5, stroke_linecap="round", stroke_linejoin="round"))
    return out


# -- accessories -------------------------------------------------------------------------------------
def accessory(d, t, b):
    """One or more accessories joined by '+' (characters may wear an apron and a hat)."""
    out = []
    for kind in t["accessory"].split("+"):
        out += accessory_one(d, t, b, kind)
    return out


def accessory_one(d, t, b, kind):
    ac = t["accent"]
    tx, ty = b.top
    ey = b.eye_y
    hw = b.half_w
    out = []
    if kind == "bow":
        x, y = 200 + hw * 0.55, ty + 30
        for s in (-1, 1):
            out.append(el("path", d=pd("M", (x, y), "Q", (x + s * 30, y - 36), (x + s * 44, y - 6), "Q", (x + s * 36, y + 22), (x, y), "Z"),
                          fill=ac, stroke=darker(ac, 0.35), stroke_width=5, stroke_linejoin="round"))
        out.append(el("circle", cx=x, cy=y, r=10, fill=lighter(ac, 0.2), stroke=darker(ac, 0.35), stroke_width=4))
    elif kind == "scarf":
        y = ey + 72
        w = hw * 0.95
        out.append(d.soft(("path", {"d": pd("M", (200 - w, y), "Q", (200, y + 26), (200 + w, y), "L", (200 + w * 0.96, y + 26),
                                             "Q", (200, y + 52), (200 - w * 0.96, y + 26), "Z")}), ac, darker(ac, 0.35), shadow=None))
        out.append(d.soft(("path", {"d": pd("M", (200 + w * 0.45, y + 30), "L", (200 + w * 0.62, y + 96), "L", (200 + w * 0.28, y + 92),
                                             "L", (200 + w * 0.2, y + 34), "Z")}), ac, darker(ac, 0.35), shadow=None))
    elif kind == "chef_hat":
        out.append(d.soft(("path", {"d": pd("M", (140, ty + 24), "L", (140, ty - 10), "C", (100, ty - 30), (120, ty - 96), (166, ty - 80),
                                             "C", (176, ty - 120), (226, ty - 120), (236, ty - 80), "C", (282, ty - 96), (300, ty - 30),
                                             (260, ty - 10), "L", (260, ty + 24), "Z")}), WHITE, "#C9C2D6", shadow=None))
        out.append(el("line", x1=146, y1=ty + 4, x2=254, y2=ty + 4, stroke="#C9C2D6", stroke_width=4))
    elif kind == "crown":
        pts = [(150, ty + 16), (146, ty - 44), (174, ty - 16), (200, ty - 60), (226, ty - 16), (254, ty - 44), (250, ty + 16)]
        out.append(d.soft(("polygon", {"points": " ".join("%.1f,%.1f" % p for p in pts)}), GOLD, GOLD_DARK, shadow=None))
        for x, c in ((174, base("strawberry")), (200, base("sky")), (226, base("mint"))):
            out.append(el("circle", cx=x, cy=ty, r=8, fill=c, stroke=GOLD_DARK, stroke_width=3))
    elif kind in ("glasses", "monocle"):
        dx = max(34, hw * 0.4)
        sides = (-1, 1) if kind == "glasses" else (1,)
        for s in sides:
            out.append(el("circle", cx=200 + s * dx, cy=ey, r=30, fill=WHITE, fill_opacity=0.18, stroke=ac, stroke_width=6))
        if kind == "glasses":
            out.append(el("path", d=pd("M", (200 - dx + 28, ey - 6), "Q", (200, ey - 16), (200 + dx - 28, ey - 6)), fill="none",
                          stroke=ac, stroke_width=6))
    elif kind == "flower":
        x, y = 200 + hw * 0.5, ty + 26
        for i in range(5):
            a = math.radians(i * 72 - 90)
            out.append(el("circle", cx=x + 16 * math.cos(a), cy=y + 16 * math.sin(a), r=13, fill=ac,
                          stroke=darker(ac, 0.3), stroke_width=4))
        out.append(el("circle", cx=x, cy=y, r=10, fill=GOLD, stroke=GOLD_DARK, stroke_width=3))
    elif kind == "bell":
        y = ey + 80
        out.append(el("path", d=pd("M", (200 - hw * 0.7, y - 8), "Q", (200, y + 16), (200 + hw * 0.7, y - 8)), fill="none",
                      stroke=base("strawberry"), stroke_width=10, stroke_linecap="round"))
        out.append(d.soft(("circle", {"cx": 200, "cy": y + 20, "r": 18}), GOLD, GOLD_DARK, shadow=None))
        out.append(el("line", x1=200, y1=y + 24, x2=200, y2=y + 34, stroke=GOLD_DARK, stroke_width=4, stroke_linecap="round"))
    elif kind == "nightcap":
        out.append(d.soft(("path", {"d": pd("M", (128, ty + 40), "Q", (150, ty - 50), (250, ty - 40), "Q", (300, ty - 30),
                                             (320, ty + 20), "Q", (290, ty - 10), (272, ty + 40), "Z")}), ac, darker(ac, 0.35),
                          shadow=None))
        out.append(d.soft(("rect", {"x": 120, "y": ty + 26, "width": 160, "height": 26, "rx": 13}), WHITE, "#C9C2D6", shadow=None))
        out.append(d.soft(("circle", {"cx": 322, "cy": ty + 28, "r": 16}), WHITE, "#C9C2D6", shadow=None))
    elif kind == "cherry":
        out.append(el("path", d=pd("M", (204, ty - 20), "Q", (208, ty - 56), (232, ty - 66)), fill="none", stroke=dark("cocoa"),
                      stroke_width=6, stroke_linecap="round"))
        out.append(d.soft(("circle", {"cx": 200, "cy": ty - 6, "r": 24}), "#E8384F", darker("#E8384F", 0.35), shadow=None))
        out.append(d.gloss(192, ty - 14, 7, 4))
    elif kind == "rain_hat":
        out.append(d.soft(("path", {"d": pd("M", (110, ty + 40), "Q", (120, ty - 50), (200, ty - 52), "Q", (280, ty - 50),
                                             (300, ty + 40), "Q", (200, ty + 10), (110, ty + 40), "Z")}), ac, darker(ac, 0.35),
                          shadow=None))
    elif kind == "helmet":
        out.append(d.soft(("path", {"d": pd("M", (126, ty + 50), "Q", (126, ty - 40), (200, ty - 40), "Q", (274, ty - 40),
                                             (274, ty + 50), "L", (246, ty + 50), "L", (246, ty + 26), "L", (154, ty + 26),
                                             "L", (154, ty + 50), "Z")}), "#C9D2DC", "#5E6B7A", shadow=None))
        out.append(el("path", d=pd("M", (200, ty - 40), "Q", (230, ty - 90), (270, ty - 84)), fill="none", stroke=ac,
                      stroke_width=14, stroke_linecap="round"))
    elif kind == "feather":
        out.append(el("path", d=pd("M", (230, ty + 20), "Q", (250, ty - 60), (300, ty - 90), "Q", (290, ty - 20), (230, ty + 20), "Z"),
                      fill=ac, stroke=darker(ac, 0.35), stroke_width=5))
        out.append(el("line", x1=232, y1=ty + 16, x2=292, y2=ty - 80, stroke=darker(ac, 0.35), stroke_width=3))
    elif kind in ("pendant", "pearl"):
        y = ey + 74
        for k in range(-3, 4):
            x = 200 + k * hw * 0.2
            yy = y + (9 - abs(k) * 3) * 1.5
            out.append(el("circle", cx=x, cy=yy, r=9, fill=WHITE if kind == "pearl" else ac,
                          stroke=darker(WHITE if kind == "pearl" else ac, 0.25), stroke_width=3))
        if kind == "pendant":
            out.append(d.soft(("path", {"d": rounded_star_path(200, y + 34, 22, 11)}), GOLD, GOLD_DARK, shadow=None))
    elif kind in ("sailor_hat", "captain_hat"):
        if kind == "sailor_hat":
            out.append(d.soft(("path", {"d": pd("M", (140, ty + 20), "Q", (140, ty - 40), (200, ty - 42), "Q", (260, ty - 40),
                                                 (260, ty + 20), "Z")}), WHITE, "#C9C2D6", shadow=None))
            out.append(el("rect", x=134, y=ty + 6, width=132, height=20, rx=10, fill=ac, stroke=darker(ac, 0.35), stroke_width=4))
        else:
            out.append(d.soft(("path", {"d": pd("M", (120, ty + 10), "Q", (130, ty - 60), (200, ty - 60), "Q", (270, ty - 60),
                                                 (280, ty + 10), "Z")}), "#3F5A8C", "#27385A", shadow=None))
            out.append(d.soft(("rect", {"x": 118, "y": ty + 2, "width": 164, "height": 26, "rx": 13}), WHITE, "#C9C2D6",
                              shadow=None))
            out.append(el("path", d=rounded_star_path(200, ty - 24, 16, 8), fill=GOLD))
    elif kind == "shell":
        out.append(d.soft(("path", {"d": pd("M", (140, ty + 30), "Q", (140, ty - 50), (200, ty - 54), "Q", (260, ty - 50),
                                             (260, ty + 30), "Z")}), ac, darker(ac, 0.35), shadow=None))
        for k in range(-2, 3):
            out.append(el("line", x1=200, y1=ty + 26, x2=200 + k * 28, y2=ty - 36 + abs(k) * 12, stroke=darker(ac, 0.3),
                          stroke_width=4, stroke_linecap="round"))
    elif kind == "towel":
        out.append(d.soft(("path", {"d": pd("M", (126, ty + 44), "Q", (120, ty - 30), (200, ty - 36), "Q", (280, ty - 30),
                                             (274, ty + 44), "Q", (200, ty + 20), (126, ty + 44), "Z")}), ac, darker(ac, 0.35),
                          shadow=None))
        out.append(d.soft(("circle", {"cx": 200, "cy": ty - 40, "r": 22}), ac, darker(ac, 0.35), shadow=None))
    elif kind == "rainbow":
        for i, c in enumerate(RAINBOW):
            r = 110 - i * 10
            out.append(el("path", d=pd("M", (200 - r, ty + 30), "A%d,%d 0 0 1 %.1f,%.1f" % (r, r * 0.7, 200 + r, ty + 30)),
                          fill="none", stroke=c, stroke_width=10))
    elif kind == "beacon":
        out.append(d.soft(("rect", {"x": 168, "y": ty - 34, "width": 64, "height": 44, "rx": 10}), GOLD, GOLD_DARK, shadow=None))
        out.append(d.soft(("path", {"d": pd("M", (160, ty - 30), "Q", (200, ty - 80), (240, ty - 30), "Z")}), base("strawberry"),
                          dark("strawberry"), shadow=None))
        out.append(el("circle", cx=200, cy=ty - 12, r=40, fill=d.radial([(0, "#FFF6C0", 0.8), (1, "#FFE27A", 0)])))
    elif kind == "apron":
        bx, by, rx, ry = b.belly
        top = max(by - ry * 0.3, b.eye_y + 62)   # stays below the mouth whatever the body
        out.append(d.soft(("path", {"d": pd("M", (bx - rx * 0.85, top), "L", (bx + rx * 0.85, top),
                                             "Q", (bx + rx * 1.0, by + ry * 1.0), (bx, by + ry * 1.1),
                                             "Q", (bx - rx * 1.0, by + ry * 1.0), (bx - rx * 0.85, top), "Z")}),
                          WHITE, "#C9C2D6", shadow=None))
        out.append(el("path", d=heart_path(bx, (top + by + ry * 1.1) / 2, 16), fill=ac))
    elif kind == "bandana":
        out.append(d.soft(("path", {"d": pd("M", (130, ty + 46), "Q", (200, ty - 10), (270, ty + 46), "Q", (200, ty + 30),
                                             (130, ty + 46), "Z")}), ac, darker(ac, 0.35), shadow=None))
        for k in range(3):
            out.append(el("circle", cx=176 + k * 24, cy=ty + 26, r=4, fill=WHITE))
    return out


# -- grade richness ------------------------------------------------------------------------------------
def grade_back(d, grade, glow):
    if grade == "Legend" and glow > 0:
        return [el("circle", cx=200, cy=225, r=198, fill=d.radial([(0, "#FFF6C0", 0.95 * glow), (0.5, "#FFE27A", 0.55 * glow),
                                                                   (1, "#FFE27A", 0)]))]
    return []


def grade_front(d, grade):
    out = []
    if grade == "Rare":
        out.append(d.sparkle(330, 120, 16, WHITE, 0.95))
    elif grade == "Epic":
        for x, y, s in ((64, 120, 16), (338, 96, 20), (352, 220, 12)):
            out.append(el("path", d=rounded_star_path(x, y, s, s * 0.45), fill=base("lemon"), stroke=dark("lemon"),
                          stroke_width=3))
    elif grade == "Legend":
        for x, y, s in ((52, 110, 20), (348, 90, 24), (362, 250, 14), (40, 260, 12)):
            out.append(d.sparkle(x, y, s, WHITE, 1))
            out.append(d.sparkle(x, y, s * 0.5, GOLD, 1))
    return out


ARM_TILT = {"down": 25, "up": -40, "wave": -150, "wave2": -115}


def arms_and_feet(d, t, b, colour, outline, arm_pose):
    out = []
    feet_c = darker(colour, 0.08)
    if t["feet"] == "tentacles":
        for k in range(-2, 3):
            x = 200 + k * 34
            out.append(el("path", d=pd("M", (x, b.bottom - 30), "Q", (x + 14, b.bottom), (x - 4, b.bottom + 20)), fill="none",
                          stroke=outline, stroke_width=16, stroke_linecap="round"))
            out.append(el("path", d=pd("M", (x, b.bottom - 30), "Q", (x + 14, b.bottom), (x - 4, b.bottom + 20)), fill="none",
                          stroke=feet_c, stroke_width=9, stroke_linecap="round"))
    elif t["feet"] != "none":
        for s in (-1, 1):
            out.append(d.soft(("ellipse", {"cx": 200 + s * 52, "cy": b.bottom - 2, "rx": 32, "ry": 18}), feet_c, outline,
                              shadow=None))
    arm_y = b.eye_y + 78
    for s in (-1, 1):
        pose = arm_pose if (s == 1 or arm_pose == "up") else "down"
        lift = {"up": -40, "wave": -70, "wave2": -60}.get(pose, 0)
        x = 200 + s * (b.half_w + 2)
        if t["arms"] == "claws":
            out.append(d.soft(("path", {"d": pd("M", (x, arm_y + lift), "Q", (x + s * 40, arm_y - 30 + lift), (x + s * 30, arm_y - 50 + lift),
                                                 "L", (x + s * 18, arm_y - 28 + lift), "L", (x + s * 6, arm_y - 46 + lift),
                                                 "Q", (x - s * 10, arm_y - 10 + lift), (x, arm_y + lift), "Z")}), colour, outline,
                              shadow=None))
        else:
            tilt = s * ARM_TILT[pose]
            out.append(d.soft(("ellipse", {"cx": x - s * 4, "cy": arm_y + lift, "rx": 20, "ry": 28}), colour, outline,
                              shadow=None, transform="rotate(%d %.1f %.1f)" % (tilt, x - s * 4, arm_y + lift)))
    return out


def draw(d, t, grade, expression="normal", ground_shadow=True, glow=1.0, arm_pose=None):
    """All elements of one Nubling in design space. expression: normal, blink, joy, sad, sleeping.
    glow scales the Legend halo (portraits keep it faint so a black-tinted portrait stays a clean silhouette)."""
    b = body_shape(t["body"])
    colour = t["colour"]
    outline = darker(colour, 0.38)
    out = grade_back(d, grade, glow)
    if ground_shadow:
        out.append(el("ellipse", cx=206, cy=b.bottom + 10, rx=120, ry=18, fill=PLUM, opacity=0.16))
    out += head_features(d, t, b, colour, outline, behind=True)
    feet_arms = arms_and_feet(d, t, b, colour, outline, arm_pose or ("up" if expression == "joy" else "down"))
    out += feet_arms[:-2]                    # feet behind the body
    out.append(d.soft(("path", {"d": b.d}), colour, outline, sw=6, shadow=(8, 10)))
    if t["belly"] and t["pattern"] != "belly":
        bx, by, rx, ry = b.belly
        out.append(el("ellipse", cx=bx, cy=by, rx=rx, ry=ry, fill=t["belly"], opacity=0.9))
    out += pattern(d, t, b)
    out.append(d.gloss(200 - b.half_w * 0.5, b.top[1] + 50, 30, 15, rot=-35, opacity=0.5))
    out += feet_arms[-2:]                    # arms in front
    out += head_features(d, t, b, colour, outline, behind=False)
    out += face(d, t, b, expression, grade)
    out += accessory(d, t, b)
    if expression == "joy":
        out.append(el("path", d=heart_path(340, 130, 20), fill=base("strawberry"), stroke=dark("strawberry"), stroke_width=4))
        out.append(el("path", d=heart_path(72, 160, 14), fill=base("strawberry"), stroke=dark("strawberry"), stroke_width=3))
    out += grade_front(d, grade)
    return out


def placed(elements, x, y, scale):
    """Moves design-space elements so that the design point (0, 0) lands at (x, y)."""
    return group(elements, transform="translate(%.1f %.1f) scale(%.4f)" % (x, y, scale))
