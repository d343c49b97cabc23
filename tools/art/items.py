"""Item pictures shared by gifts, the shop and rewards: gem, milk, bomb, drink, shoes, packages."""

from svgkit import (PLUM, WHITE, pd, base, circle, dark, el, heart_path, lighter, path, polygon, rect,
                    rounded_star_path)
from eggs import egg

GEM, GEM_DARK = "#7FD8F0", "#2F8FB0"


def gem(d, cx, cy, s):
    """A faceted gem about 2s wide."""
    top = cy - s * 0.55
    outline = [(cx - s * 0.55, top), (cx + s * 0.55, top), (cx + s, cy - s * 0.15), (cx, cy + s * 0.85),
               (cx - s, cy - s * 0.15)]
    out = [d.soft(polygon(outline), GEM, outline=GEM_DARK, sw=max(3, s * 0.07))]
    girdle = cy - s * 0.15
    facets = [
        ([(cx - s * 0.55, top), (cx - s * 0.2, girdle), (cx - s, girdle)], 0.35),
        ([(cx - s * 0.2, girdle), (cx + s * 0.2, girdle), (cx, top)], 0.5),
        ([(cx + s * 0.55, top), (cx + s * 0.2, girdle), (cx + s, girdle)], 0.1),
        ([(cx - s * 0.2, girdle), (cx, cy + s * 0.85), (cx - s, girdle)], 0.2),
    ]
    for pts, op in facets:
        out.append(el("polygon", points=" ".join("%.1f,%.1f" % p for p in pts), fill=WHITE, opacity=op))
    out.append(el("polyline", points="%.1f,%.1f %.1f,%.1f" % (cx - s, girdle, cx + s, girdle), fill="none",
                  stroke=GEM_DARK, stroke_width=max(2, s * 0.04), opacity=0.6))
    out.append(d.sparkle(cx + s * 0.55, cy - s * 0.55, s * 0.28, WHITE, 1))
    return out


def milk(d, cx, cy, s):
    """A cow-spotted milk bottle."""
    x0, w = cx - s * 0.55, s * 1.1
    P = lambda fx, fy: (cx + fx * s, cy + fy * s)
    body = path(pd("M", P(-0.28, -0.95), "L", P(0.28, -0.95), "L", P(0.28, -0.55),
                   "Q", P(0.55, -0.45), P(0.55, -0.25), "L", P(0.55, 0.8), "Q", P(0.55, 1), P(0.35, 1),
                   "L", P(-0.35, 1), "Q", P(-0.55, 1), P(-0.55, 0.8), "L", P(-0.55, -0.25),
                   "Q", P(-0.55, -0.45), P(-0.28, -0.55), "Z"))
    out = [d.soft(body, WHITE, outline=dark("sky"), sw=max(3, s * 0.07))]
    for fx, fy, r in ((-0.25, 0.1, 0.16), (0.22, 0.45, 0.2), (-0.1, 0.7, 0.1), (0.3, -0.1, 0.09)):
        out.append(el("ellipse", cx=cx + fx * s, cy=cy + fy * s, rx=r * s, ry=r * s * 0.8, fill=base("cocoa"),
                      opacity=0.85))
    out.append(d.soft(rect(cx - s * 0.34, cy - s * 1.12, s * 0.68, s * 0.26, r=s * 0.08), base("sky"),
                      outline=dark("sky"), sw=max(2, s * 0.05), shadow=None))
    out.append(el("rect", x=x0 + w * 0.12, y=cy - s * 0.2, width=s * 0.12, height=s * 0.8, rx=s * 0.06, fill=WHITE,
                  opacity=0.8))
    return out


def bomb_item(d, cx, cy, s):
    body_c = "#5B4470"
    out = [d.soft(circle(cx, cy + s * 0.15, s * 0.8), body_c, outline=PLUM, sw=max(3, s * 0.07))]
    out.append(d.soft(rect(cx - s * 0.22, cy - s * 0.82, s * 0.44, s * 0.26, r=s * 0.06), "#9A8AAE",
                      outline=PLUM, sw=max(2, s * 0.05), shadow=None))
    out.append(el("path", d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (cx, cy - s * 0.82, cx + s * 0.15, cy - s * 1.1,
                                                              cx + s * 0.45, cy - s * 1.05),
                  fill="none", stroke=base("cocoa"), stroke_width=max(3, s * 0.09), stroke_linecap="round"))
    out.append(d.sparkle(cx + s * 0.5, cy - s * 1.05, s * 0.3, base("lemon"), 1))
    out.append(d.sparkle(cx + s * 0.5, cy - s * 1.05, s * 0.14, WHITE, 1))
    out.append(d.gloss(cx - s * 0.32, cy - s * 0.2, s * 0.22, s * 0.12))
    return out


def drink_item(d, cx, cy, s):
    """The health drink: a round potion flask with a heart."""
    flask = path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f A%.1f,%.1f 0 1 1 %.1f,%.1fZ" % (
        cx - s * 0.22, cy - s, cx + s * 0.22, cy - s, cx + s * 0.22, cy - s * 0.5,
        s * 0.75, s * 0.75, cx - s * 0.22, cy - s * 0.5))
    out = [d.soft(flask, lighter(base("strawberry"), 0.7), outline=dark("strawberry"), sw=max(3, s * 0.07))]
    out.append(el("path", d="M%.1f,%.1f A%.1f,%.1f 0 0 0 %.1f,%.1fZ" % (
        cx - s * 0.66, cy + s * 0.05, s * 0.68, s * 0.68, cx + s * 0.66, cy + s * 0.05),
        fill=base("strawberry")))
    out.append(el("path", d=heart_path(cx, cy + s * 0.32, s * 0.26), fill=WHITE, opacity=0.95))
    out.append(d.soft(rect(cx - s * 0.3, cy - s * 1.15, s * 0.6, s * 0.22, r=s * 0.07), base("cocoa"),
                      outline=dark("cocoa"), sw=max(2, s * 0.05), shadow=None))
    out.append(d.gloss(cx - s * 0.35, cy - s * 0.05, s * 0.12, s * 0.22, rot=20))
    return out


def shoes(d, cx, cy, s):
    """A sky-blue sneaker with a little wing: extra moves."""
    out = []
    wing = path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1fZ" % (
        cx - s * 0.5, cy - s * 0.1, cx - s * 1.05, cy - s * 0.7, cx - s * 0.95, cy - s * 0.15,
        cx - s * 1.0, cy + s * 0.05, cx - s * 0.8, cy + s * 0.15, cx - s * 0.65, cy + s * 0.3, cx - s * 0.45, cy + s * 0.2))
    out.append(d.soft(wing, WHITE, outline=dark("sky"), sw=max(3, s * 0.06), shadow=None))
    shoe = path("M%.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1fZ" % (
        cx - s * 0.55, cy - s * 0.55, cx - s * 0.05, cy - s * 0.5, cx + s * 0.15, cy - s * 0.05,
        cx + s * 0.6, cy + s * 0.02, cx + s * 0.95, cy + s * 0.2, cx + s * 0.95, cy + s * 0.45,
        cx - s * 0.65, cy + s * 0.45, cx - s * 0.72, cy, cx - s * 0.55, cy - s * 0.55))
    out.append(d.soft(shoe, base("sky"), outline=dark("sky"), sw=max(3, s * 0.07)))
    out.append(el("rect", x=cx - s * 0.72, y=cy + s * 0.35, width=s * 1.68, height=s * 0.2, rx=s * 0.1, fill=WHITE,
                  stroke=dark("sky"), stroke_width=max(2, s * 0.05)))
    for i in range(3):
        x = cx - s * 0.35 + i * s * 0.17
        out.append(el("line", x1=x, y1=cy - s * 0.38 + i * s * 0.08, x2=x + s * 0.16, y2=cy - s * 0.3 + i * s * 0.08,
                      stroke=WHITE, stroke_width=max(2, s * 0.06), stroke_linecap="round"))
    out.append(el("circle", cx=cx + s * 0.55, cy=cy + s * 0.2, r=s * 0.09, fill=base("lemon")))
    return out


def package(d, cx, cy, s, deluxe=False):
    """An item package: a crate holding a bomb, a potion and a shoe."""
    out = []
    out.extend(bomb_item(d, cx - s * 0.45, cy - s * 0.35, s * 0.38))
    out.extend(drink_item(d, cx + s * 0.05, cy - s * 0.42, s * 0.36))
    out.extend(shoes(d, cx + s * 0.5, cy - s * 0.25, s * 0.34))
    crate_c = base("lemon") if deluxe else "#E0A66E"
    out.append(d.soft(rect(cx - s * 0.95, cy - s * 0.2, s * 1.9, s * 1.15, r=s * 0.14), crate_c,
                      outline=dark("cocoa") if not deluxe else dark("lemon"), sw=max(3, s * 0.06)))
    out.append(el("rect", x=cx - s * 0.95, y=cy + s * 0.18, width=s * 1.9, height=s * 0.18,
                  fill=base("strawberry"), stroke=dark("strawberry"), stroke_width=max(2, s * 0.04)))
    if deluxe:
        out.append(el("path", d=rounded_star_path(cx, cy + s * 0.27, s * 0.3, s * 0.14), fill=WHITE,
                      stroke=dark("lemon"), stroke_width=max(2, s * 0.04)))
    return out


def pouch(d, cx, cy, s):
    """A drawstring pouch spilling gems."""
    bag = path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1fZ" % (
        cx - s * 0.35, cy - s * 0.5, cx - s * 0.95, cy + s * 0.1, cx - s * 0.7, cy + s * 0.75,
        cx, cy + s * 1.0, cx + s * 0.7, cy + s * 0.75, cx + s * 0.95, cy + s * 0.1,
        cx + s * 0.35, cy - s * 0.5, cx, cy - s * 0.62, cx - s * 0.35, cy - s * 0.5))
    out = gem(d, cx - s * 0.25, cy - s * 0.75, s * 0.3) + gem(d, cx + s * 0.22, cy - s * 0.82, s * 0.26)
    out.append(d.soft(bag, base("lavender"), outline=dark("lavender"), sw=max(3, s * 0.06)))
    out.append(el("path", d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (cx - s * 0.42, cy - s * 0.4, cx, cy - s * 0.25,
                                                              cx + s * 0.42, cy - s * 0.4),
                  fill="none", stroke=base("lemon"), stroke_width=max(3, s * 0.08), stroke_linecap="round"))
    out.extend(gem(d, cx, cy + s * 0.35, s * 0.3))
    return out


def focus_badge(d, cx, cy, s):
    """Breeder focus (experience boost): a lemon medal with an up arrow."""
    out = [d.soft(circle(cx, cy, s * 0.85), base("lemon"), outline=dark("lemon"), sw=max(3, s * 0.07))]
    out.append(el("circle", cx=cx, cy=cy, r=s * 0.62, fill="none", stroke=WHITE, stroke_width=max(2, s * 0.05),
                  opacity=0.8))
    arrow = polygon([(cx, cy - s * 0.5), (cx + s * 0.4, cy - s * 0.05), (cx + s * 0.16, cy - s * 0.05),
                     (cx + s * 0.16, cy + s * 0.45), (cx - s * 0.16, cy + s * 0.45), (cx - s * 0.16, cy - s * 0.05),
                     (cx - s * 0.4, cy - s * 0.05)])
    out.append(d.soft(arrow, base("strawberry"), outline=dark("strawberry"), sw=max(2, s * 0.05), shadow=None))
    return out


def basket(d, cx, cy, s, grade="Common"):
    """A basket of eggs."""
    out = []
    for fx in (-0.45, 0.0, 0.45):
        out.extend(egg(d, grade, cx + fx * s, cy - s * 0.25 - (0.12 if fx == 0 else 0) * s, s * 0.52, s * 0.66))
    body = path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1fZ" % (
        cx - s, cy, cx + s, cy, cx + s * 0.8, cy + s * 0.75, cx + s * 0.78, cy + s * 0.85, cx + s * 0.65, cy + s * 0.85,
        cx - s * 0.65, cy + s * 0.85, cx - s * 0.78, cy + s * 0.85, cx - s * 0.8, cy + s * 0.75))
    out.append(d.soft(body, "#D9A066", outline=dark("cocoa"), sw=max(3, s * 0.06)))
    for i in range(1, 6):
        x = cx - s + i * s / 3.0
        out.append(el("line", x1=x, y1=cy + s * 0.05, x2=x - (x - cx) * 0.18, y2=cy + s * 0.8, stroke=dark("cocoa"),
                      stroke_width=max(2, s * 0.03), opacity=0.5))
    out.append(el("line", x1=cx - s * 0.9, y1=cy + s * 0.4, x2=cx + s * 0.9, y2=cy + s * 0.4, stroke=dark("cocoa"),
                  stroke_width=max(2, s * 0.03), opacity=0.5))
    return out


def ad_badge(d, x, y, s):
    """A small 'watch a video' badge for advert items: a play button."""
    out = [d.soft(rect(x, y, s * 1.4, s, r=s * 0.3), base("mint"), outline=dark("mint"), sw=max(2, s * 0.08),
                  shadow=(2, 3))]
    out.append(el("polygon", points="%.1f,%.1f %.1f,%.1f %.1f,%.1f" % (
        x + s * 0.55, y + s * 0.25, x + s * 0.95, y + s * 0.5, x + s * 0.55, y + s * 0.75), fill=WHITE))
    return out


