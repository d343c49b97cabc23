"""Eggs of the four grades; the grade reads from colour, pattern and richness alike."""
import math

from svgkit import WHITE, base, dark, el, lighter, rounded_star_path

RAINBOW = ["#FF7A8A", "#FFB38A", "#FFE27A", "#8FE3C0", "#8CCBFF", "#C3A6FF"]
GOLD, GOLD_DARK = "#FFD24A", "#C9962F"
GRADES = ("Common", "Rare", "Epic", "Legend")


def egg_d(cx, cy, w, h):
    """Egg outline, narrower at the top; (cx, cy) is the centre of its bounding box."""
    t, b = cy - h / 2.0, cy + h / 2.0
    l, r = cx - w / 2.0, cx + w / 2.0
    m = cy + h * 0.12
    return ("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f "
            "C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1fZ") % (
        cx, t, cx + w * 0.32, t, r, cy - h * 0.18, r, m,
        r, b - h * 0.12, cx + w * 0.28, b, cx, b,
        cx - w * 0.28, b, l, b - h * 0.12, l, m,
        l, cy - h * 0.18, cx - w * 0.32, t, cx, t)


def egg(d, grade, cx, cy, w, h, ribbon=False):
    """Draws an egg of the grade into document d; returns the element list."""
    out = []
    shp = ("path", {"d": egg_d(cx, cy, w, h)})
    if grade == "Legend":
        out.append(el("ellipse", cx=cx, cy=cy, rx=w * 0.82, ry=h * 0.72, fill=d.radial(
            [(0, "#FFF6C0", 0.95), (0.6, "#FFE27A", 0.45), (1, "#FFE27A", 0)])))
    colours = {"Common": (base("cream"), dark("cream")), "Rare": (base("sky"), dark("sky")),
               "Epic": (base("lavender"), dark("lavender")), "Legend": (GOLD, GOLD_DARK)}
    fill, outline = colours[grade]
    out.append(d.soft(shp, fill, outline=outline, sw=max(4, w * 0.035), shadow=(w * 0.04, h * 0.04)))
    if grade == "Common":
        for fx, fy, r in ((-0.18, -0.2, 0.07), (0.16, -0.05, 0.09), (-0.12, 0.18, 0.08), (0.2, 0.25, 0.05),
                          (0.02, 0.02, 0.05), (-0.28, 0.02, 0.04)):
            out.append(el("ellipse", cx=cx + fx * w, cy=cy + fy * h, rx=r * w, ry=r * w * 0.85,
                          fill=base("cocoa"), opacity=0.75))
    elif grade == "Rare":
        for fy in (-0.08, 0.14):
            y = cy + fy * h
            seg = w * 0.184
            x0 = cx - w * 0.46
            dd = "M%.1f,%.1f" % (x0, y)
            for i in range(5):
                dd += " q%.1f,%.1f %.1f,0" % (seg / 2, -h * 0.05 if i % 2 == 0 else h * 0.05, seg)
            out.append(el("path", d=dd, fill="none", stroke=WHITE, stroke_width=w * 0.05, stroke_linecap="round",
                          opacity=0.95))
    elif grade == "Epic":
        for fx, fy, s in ((-0.15, -0.18, 0.11), (0.17, 0.0, 0.13), (-0.1, 0.22, 0.09), (0.12, 0.3, 0.06),
                          (0.05, -0.33, 0.06)):
            out.append(el("path", d=rounded_star_path(cx + fx * w, cy + fy * h, s * w, s * w * 0.45),
                          fill=base("lemon"), stroke=dark("lemon"), stroke_width=w * 0.015))
    else:
        band_y = cy + h * 0.06
        bh = h * 0.22
        for i, c in enumerate(RAINBOW):
            y = band_y - bh / 2 + i * bh / 6.0
            half = w * 0.49 * math.sqrt(max(0.0, 1 - ((y - cy - h * 0.1) / (h * 0.58)) ** 2))
            out.append(el("rect", x=cx - half, y=y, width=half * 2, height=bh / 6.0 + 0.6, fill=c))
        out.append(el("path", d=egg_d(cx, cy, w, h), fill="none", stroke=GOLD_DARK, stroke_width=max(4, w * 0.035)))
        for fx, fy, s in ((-0.3, -0.3, 0.12), (0.34, -0.12, 0.09), (0.3, 0.36, 0.07)):
            out.append(d.sparkle(cx + fx * w, cy + fy * h, s * w, WHITE, 1))
    out.append(d.gloss(cx - w * 0.2, cy - h * 0.22, w * 0.12, h * 0.07, rot=-35, opacity=0.6))
    if ribbon:
        out.extend(ribbon_bow(d, cx, cy - h * 0.47, w * 0.5))
    return out


def ribbon_bow(d, cx, cy, s):
    """A gift bow, marking an egg given as a present."""
    st, sd = base("strawberry"), dark("strawberry")
    out = []
    for side in (-1, 1):
        loop = "M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1fZ" % (
            cx, cy, cx + side * s * 0.5, cy - s * 0.55, cx + side * s * 0.62, cy - s * 0.05,
            cx + side * s * 0.45, cy + s * 0.25, cx, cy)
        out.append(el("path", d=loop, fill=st, stroke=sd, stroke_width=max(3, s * 0.06), stroke_linejoin="round"))
    out.append(el("circle", cx=cx, cy=cy, r=s * 0.13, fill=lighter(st, 0.2), stroke=sd, stroke_width=max(3, s * 0.05)))
    return out
