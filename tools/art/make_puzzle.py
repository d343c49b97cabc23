"""Writes every puzzle-board picture: foods and their specials, obstacles, walls, mission icons,
board objects (dish, belts, tickets, cells) and the spawn/pop effect pictures with their sets."""
import math

from svgkit import (Svg, PLUM, WHITE, base, circle, dark, darker, el, ellipse, group, lighter, path, rect,
                    resources_dir, rounded_star_path, poly_points)
from foods import FOODS, FOOD_COLOURS, SIZE
import animset

TILE = "PuzzleStage/Tile/"
RAINBOW = ["#FF7A8A", "#FFB38A", "#FFE27A", "#8FE3C0", "#8CCBFF", "#C3A6FF"]


def tile_doc():
    return Svg(SIZE, SIZE)


def save(doc, items, logical):
    for it in items:
        doc.add(it)
    doc.save(resources_dir(), logical)


# -- specials -----------------------------------------------------------------------------
def clearer_marks(d, colour_name, vertical):
    """Two bold stripes with arrow tips, drawn over the food; turned for columns."""
    dk = dark(colour_name)
    out = []
    for y in (56, 92):
        out.append(el("rect", x=14, y=y - 8, width=120, height=16, rx=8, fill=WHITE, stroke=dk,
                      stroke_width=4, opacity=0.95))
    for side in (-1, 1):
        tip_x = 74 + side * 70
        back_x = 74 + side * 50
        pts = [(tip_x, 74), (back_x, 50), (back_x, 98)]
        out.append(el("polygon", points=poly_points(pts), fill=WHITE, stroke=dk, stroke_width=4,
                      stroke_linejoin="round"))
    marks = group(out, transform="rotate(90 74 74)" if vertical else None)
    return [marks]


def bomb(d, big):
    body_c = "#5B4470"
    r = 50 if big else 40
    cy = 82 if big else 86
    out = []
    if big:
        out.append(el("circle", cx=74, cy=cy, r=r + 12, fill=d.radial(
            [(0, base("lemon"), 0.55), (1, base("lemon"), 0)]), opacity=1))
    out.append(d.soft(circle(74, cy, r), body_c, outline=PLUM))
    # cap and fuse
    cap_y = cy - r - 2
    out.append(d.soft(rect(62, cap_y - 8, 24, 16, r=4), "#9A8AAE", outline=PLUM, sw=4, shadow=None))
    out.append(el("path", d="M74,%d Q80,%d 96,%d" % (cap_y - 8, cap_y - 26, cap_y - 22), fill="none",
                  stroke=base("cocoa"), stroke_width=5, stroke_linecap="round"))
    sx, sy = 98, cap_y - 24
    if big:
        out.append(el("path", d=rounded_star_path(sx, sy, 20, 9), fill=base("lemon"),
                      stroke=dark("lemon"), stroke_width=3))
        out.append(el("path", d=rounded_star_path(sx, sy, 9, 4), fill=WHITE))
        out.append(el("circle", cx=74, cy=cy + 6, r=r - 14, fill="none", stroke=base("lemon"),
                      stroke_width=6, opacity=0.9))
    else:
        out.append(d.sparkle(sx, sy, 14, base("lemon"), 1))
        out.append(d.sparkle(sx, sy, 7, WHITE, 1))
    out.append(d.gloss(74 - r * 0.4, cy - r * 0.4, r * 0.32, r * 0.18))
    return out


def drink(d):
    """A sparkling rainbow bottle."""
    bottle = path("M60,18 L88,18 L88,40 Q112,52 112,78 L112,118 Q112,134 96,134 L52,134 Q36,134 36,118 "
                  "L36,78 Q36,52 60,40Z")
    out = [d.soft(bottle, "#FFFFFF", outline=dark("lavender"))]
    grad = d.linear([(i / 5.0, c) for i, c in enumerate(RAINBOW)], 0, 0, 0, 1)
    liquid = "M42,70 L106,70 L106,118 Q106,128 96,128 L52,128 Q42,128 42,118Z"
    out.append(el("path", d=liquid, fill=grad))
    out.append(d.soft(rect(56, 8, 36, 16, r=5), base("cocoa"), outline=dark("cocoa"), sw=4, shadow=None))
    out.append(el("rect", x=46, y=50, width=8, height=70, rx=4, fill=WHITE, opacity=0.5))
    for cx, cy, s in ((26, 36, 10), (122, 46, 12), (124, 110, 8), (74, 98, 9)):
        out.append(d.sparkle(cx, cy, s, WHITE if cy > 60 else base("lemon"), 1))
    return out


def special_food(d):
    """The golden treat collected for missions: a shining golden pudding."""
    gold, gd = "#FFD24A", "#C9962F"
    out = [el("circle", cx=74, cy=78, r=66, fill=d.radial([(0, "#FFF3B0", 0.9), (1, "#FFE27A", 0)]))]
    plate = ellipse(74, 118, 56, 14)
    out.append(d.soft(plate, base("cream"), outline=dark("cream"), shadow=(3, 5)))
    pudding = path("M36,116 L48,56 Q50,46 60,46 L88,46 Q98,46 100,56 L112,116Z")
    out.append(d.soft(pudding, gold, outline=gd))
    top = path("M48,56 Q50,44 62,44 L86,44 Q98,44 100,56 Q92,66 86,58 Q80,70 74,60 Q68,70 62,58 Q56,66 48,56Z")
    out.append(d.flat(top, fill="#B8742E", stroke=gd, sw=3))
    out.append(d.gloss(58, 80, 6, 20, rot=8, opacity=0.6))
    for cx, cy, s in ((30, 40, 11), (118, 34, 13), (124, 84, 8)):
        out.append(d.sparkle(cx, cy, s, WHITE, 1))
    return out


def random_box(d):
    """A gift box with a question mark."""
    st, sd = base("sky"), dark("sky")
    out = [d.soft(rect(24, 58, 100, 74, r=12), st, outline=sd)]
    out.append(d.soft(rect(16, 40, 116, 28, r=10), lighter(st, 0.15), outline=sd, shadow=None))
    out.append(el("rect", x=66, y=40, width=16, height=92, fill=base("strawberry"), stroke=dark("strawberry"),
                  stroke_width=3))
    for side in (-1, 1):
        out.append(el("path", d="M74,40 Q%d,%d %d,%d Q%d,%d 74,40Z" % (
            74 + side * 16, 10, 74 + side * 36, 22, 74 + side * 26, 40), fill=base("strawberry"),
            stroke=dark("strawberry"), stroke_width=4, stroke_linejoin="round"))
    q = "M60,84 Q60,70 74,70 Q88,70 88,82 Q88,90 80,94 Q74,97 74,104"
    out.append(el("path", d=q, fill="none", stroke=dark("lemon"), stroke_width=14, stroke_linecap="round",
                  stroke_linejoin="round", opacity=0.6, transform="translate(2 2)"))
    out.append(el("path", d=q, fill="none", stroke=base("lemon"), stroke_width=11, stroke_linecap="round",
                  stroke_linejoin="round"))
    out.append(el("circle", cx=74, cy=119, r=7, fill=base("lemon"), stroke=dark("lemon"), stroke_width=3))
    out.append(d.gloss(40, 48, 12, 4, rot=0))
    return out


# -- obstacles ----------------------------------------------------------------------------
def ice(d, cracked):
    out = [el("rect", x=4, y=4, width=140, height=140, rx=22, fill=d.linear(
        [(0, "#E4F4FF", 0.85), (1, "#8CCBFF", 0.75 if not cracked else 0.6)], 0, 0, 1, 1),
        stroke=dark("sky"), stroke_width=5, stroke_opacity=0.8)]
    out.append(el("path", d="M16,40 Q18,18 40,16 L72,16 Q30,22 22,60Z", fill=WHITE, opacity=0.75))
    out.append(el("path", d="M128,96 L128,112 Q126,128 110,130 L92,130 Q122,124 128,96Z", fill=WHITE, opacity=0.5))
    out.append(el("line", x1=30, y1=110, x2=52, y2=88, stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.6))
    if cracked:
        crack = "M20,30 L52,58 L44,78 L76,96 L70,120 L96,138 M52,58 L84,50 L104,26 M76,96 L112,88 L134,104"
        out.append(el("path", d=crack, fill="none", stroke=dark("sky"), stroke_width=6, stroke_linecap="round",
                      stroke_linejoin="round"))
        out.append(el("path", d=crack, fill="none", stroke=WHITE, stroke_width=2.5, stroke_linecap="round",
                      stroke_linejoin="round", transform="translate(-2 -2)"))
    return out


STONE = "#B4ADA6"
STONE_DARK = "#6F6761"


def stone(d, cracked):
    boulder = path("M14,88 C8,50 30,16 70,14 C108,12 138,36 136,80 C134,116 112,136 74,136 "
                   "C40,136 18,120 14,88Z")
    out = [d.soft(boulder, STONE, outline=STONE_DARK, sw=6)]
    for cx, cy, rx, ry in ((44, 96, 12, 8), (100, 104, 9, 6), (96, 48, 8, 5), (62, 60, 6, 4)):
        out.append(el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=darker(STONE, 0.18), opacity=0.7))
    out.append(d.gloss(48, 40, 20, 10))
    if cracked:
        crack = "M70,14 L64,44 L82,62 L70,88 L88,110 L84,136 M82,62 L112,70 L134,60 M70,88 L40,94 L16,86"
        out.append(el("path", d=crack, fill="none", stroke=STONE_DARK, stroke_width=6,
                      stroke_linecap="round", stroke_linejoin="round"))
        out.append(el("path", d="M112,70 L134,60 L136,80 Q124,84 112,70Z", fill=darker(STONE, 0.25)))
    return out


def steel(d):
    plate = rect(8, 8, 132, 132, r=18)
    out = [group([d.flat(plate, fill=PLUM)], transform="translate(5 7)", opacity=0.2)]
    out.append(d.flat(plate, fill=d.linear([(0, "#E6ECF2"), (0.45, "#B7C2CE"), (0.55, "#C9D2DC"),
                                            (1, "#8E9BAA")], 0, 0, 1, 1), stroke="#5E6B7A", sw=6))
    out.append(el("rect", x=22, y=22, width=104, height=104, rx=10, fill="none", stroke="#7E8B9A",
                  stroke_width=3, opacity=0.7))
    out.append(el("path", d="M30,118 L118,30", stroke=WHITE, stroke_width=10, opacity=0.35, stroke_linecap="round"))
    out.append(el("path", d="M46,124 L124,46", stroke=WHITE, stroke_width=4, opacity=0.3, stroke_linecap="round"))
    for cx, cy in ((26, 26), (122, 26), (26, 122), (122, 122)):
        out.append(d.soft(circle(cx, cy, 8), "#D7DEE6", outline="#5E6B7A", sw=3, shadow=(1, 2)))
        out.append(el("circle", cx=cx - 2, cy=cy - 2, r=2.5, fill=WHITE, opacity=0.8))
    return out


def dish_icon(d, state="Stay"):
    """A dish plate; the board's dish uses the same picture in its four states."""
    rim = ellipse(74, 84, 64, 40)
    out = []
    if state == "Pang":
        # the plate splits in two halves that tip apart, with a few chips
        for side in (-1, 1):
            half = path("M74,52 A50,32 0 0 %d 74,116 L%d,100 L%d,84 L%d,68 Z" % (
                0 if side < 0 else 1, 74 + side * 6, 74 - side * 6, 74 + side * 6))
            ring = "M74,62 A%d,22 0 0 %d 74,106" % (36, 0 if side < 0 else 1)
            out.append(group([d.soft(half, WHITE, outline=dark("sky"), sw=4, shadow=None),
                              el("path", d=ring, fill="none", stroke=base("sky"), stroke_width=4)],
                             transform="translate(%d 4) rotate(%d 74 84)" % (side * 10, side * 12)))
        for x, y in ((30, 40), (118, 36), (60, 130), (100, 134)):
            out.append(el("polygon", points=poly_points([(x, y - 6), (x + 7, y + 4), (x - 6, y + 5)]), fill=lighter(base("sky"), 0.5),
                          stroke=dark("sky"), stroke_width=2))
        return out
    lift = -6 if state == "Move" else 0
    out.append(el("ellipse", cx=74, cy=118, rx=50 if state != "Move" else 40, ry=9, fill=PLUM, opacity=0.18))
    shifted = []
    shifted.append(d.soft(rim, WHITE, outline=dark("sky"), shadow=None))
    shifted.append(el("ellipse", cx=74, cy=84, rx=44, ry=26, fill=lighter(base("sky"), 0.55), stroke=base("sky"),
                      stroke_width=4))
    shifted.append(el("ellipse", cx=74, cy=84, rx=58, ry=35, fill="none", stroke=base("strawberry"),
                      stroke_width=3, opacity=0.7))
    shifted.append(d.gloss(48, 66, 14, 5, rot=-15))
    if state == "Damaged":
        shifted.append(el("path", d="M30,70 L52,86 L46,100 L66,112", fill="none", stroke=dark("sky"),
                          stroke_width=4, stroke_linecap="round", stroke_linejoin="round"))
    out.append(group(shifted, transform="translate(0 %d)" % lift))
    return out


def ticket(d, big=False):
    """A ticket stub with notched sides; the big one spans a 2-wide block."""
    w = 276 if big else 120
    h = 96 if big else 72
    x0 = (d.vbw - w) / 2.0
    y0 = (d.vbh - h) / 2.0
    n = 8 if big else 6
    body = ("M{x0},{y0} L{x1},{y0} L{x1},{ya} A{n},{n} 0 0 0 {x1},{yb} L{x1},{y1} L{x0},{y1} L{x0},{yb} "
            "A{n},{n} 0 0 0 {x0},{ya}Z").format(x0=x0, y0=y0, x1=x0 + w, y1=y0 + h, ya=y0 + h / 2 - n - 4,
                                                 yb=y0 + h / 2 + n + 4, n=n + 4)
    out = [d.soft(path(body), base("lemon"), outline=dark("lemon"))]
    cut = x0 + w * 0.3
    out.append(el("line", x1=cut, y1=y0 + 10, x2=cut, y2=y0 + h - 10, stroke=dark("lemon"), stroke_width=3,
                  opacity=0.8))
    cx = (cut + x0 + w) / 2.0
    out.append(el("path", d=rounded_star_path(cx, y0 + h / 2, h * 0.28, h * 0.13), fill=base("strawberry"),
                  stroke=dark("strawberry"), stroke_width=3))
    out.append(el("path", d=rounded_star_path(x0 + w * 0.15, y0 + h / 2, h * 0.16, h * 0.08), fill=WHITE, opacity=0.9))
    out.append(d.gloss(x0 + w * 0.55, y0 + 12, w * 0.18, 4, rot=0, opacity=0.45))
    return out


def hindrance(vertical):
    """A short wooden fence bar sitting on the edge between two cells."""
    w, h = (28, 156) if vertical else (156, 28)
    d = Svg(w, h)
    bar = rect(3, 3, w - 8, h - 8, r=10)
    d.add(d.soft(bar, "#C9895E", outline=dark("cocoa"), sw=4, shadow=(2, 3)))
    for i in range(1, 4):
        t = i / 4.0
        if vertical:
            d.add(el("line", x1=7, y1=h * t, x2=w - 9, y2=h * t, stroke=dark("cocoa"), stroke_width=3, opacity=0.6))
        else:
            d.add(el("line", x1=w * t, y1=7, x2=w * t, y2=h - 9, stroke=dark("cocoa"), stroke_width=3, opacity=0.6))
    if vertical:
        d.add(el("rect", x=7, y=8, width=5, height=h - 20, rx=2.5, fill=WHITE, opacity=0.4))
    else:
        d.add(el("rect", x=8, y=7, width=w - 20, height=5, rx=2.5, fill=WHITE, opacity=0.4))
    return d


# -- board dressing -----------------------------------------------------------------------
def cell(light):
    d = tile_doc()
    c = "#6A5280" if light else "#5B4470"
    d.add(el("rect", x=0, y=0, width=SIZE, height=SIZE, fill=c))
    d.add(el("rect", x=6, y=6, width=SIZE - 12, height=SIZE - 12, rx=20, fill=WHITE, opacity=0.05))
    return d


def transform_background():
    d = tile_doc()
    d.add(el("circle", cx=74, cy=74, r=66, fill=d.radial([(0, WHITE, 0.0), (0.7, base("lavender"), 0.25),
                                                         (1, base("lavender"), 0.6)])))
    for i in range(8):
        a = math.radians(i * 45)
        d.add(el("circle", cx=74 + 62 * math.cos(a), cy=74 + 62 * math.sin(a), r=5, fill=RAINBOW[i % 6]))
    return d


def belt_frame(corner, phase):
    """Conveyor belt segment; unturned the straight belt runs up, the corner turns from left to down.
    phase 0..3 shifts the chevrons a quarter segment so four frames scroll smoothly."""
    d = tile_doc()
    rail, deck = "#7C6A8C", "#9A89A8"
    if not corner:
        d.add(el("rect", x=14, y=0, width=120, height=148, fill=deck))
        d.add(el("rect", x=8, y=0, width=14, height=148, fill=rail))
        d.add(el("rect", x=126, y=0, width=14, height=148, fill=rail))
        for k in range(-1, 4):
            y = k * 49 + 49 - phase * 12.25
            d.add(el("polyline", points=poly_points([(44, y + 22), (74, y), (104, y + 22)]), fill="none",
                     stroke=base("lemon"), stroke_width=9, stroke_linecap="round", stroke_linejoin="round",
                     opacity=0.85))
    else:
        # Quarter ring about the bottom-right corner: tiles come in from the right edge moving
        # left and leave through the bottom edge moving down.
        d.add(el("path", d="M148,14 A134,134 0 0 0 14,148 L134,148 A14,14 0 0 1 148,134Z", fill=deck))
        d.add(el("path", d="M148,8 A140,140 0 0 0 8,148", fill="none", stroke=rail, stroke_width=14))
        d.add(el("path", d="M148,134 A14,14 0 0 0 134,148", fill="none", stroke=rail, stroke_width=14))
        for k in range(4):
            theta = math.radians(90 - (k * 22.5 + 11.25 + phase * 5.625))
            cx, cy = 148 - 74 * math.cos(theta), 148 - 74 * math.sin(theta)
            heading = math.degrees(math.atan2(math.cos(theta), -math.sin(theta)))
            d.add(el("polyline", points=poly_points([(-10, -16), (6, 0), (-10, 16)]), fill="none",
                     stroke=base("lemon"), stroke_width=8, stroke_linecap="round", stroke_linejoin="round",
                     opacity=0.85, transform="translate(%.1f %.1f) rotate(%.1f)" % (cx, cy, heading)))
    return d


def ticket_screen():
    """The cover laid over the cells of an uncleared ticket block."""
    d = tile_doc()
    d.add(el("rect", x=2, y=2, width=144, height=144, rx=16, fill=base("lemon"), opacity=0.35,
             stroke=dark("lemon"), stroke_width=4, stroke_opacity=0.7))
    for i in range(-2, 4):
        d.add(el("line", x1=i * 40, y1=148, x2=i * 40 + 148, y2=0, stroke=WHITE, stroke_width=8, opacity=0.25))
    return d


# -- effects ------------------------------------------------------------------------------
def spawn_ring(colour):
    """Creation burst of a special: a ring of sparkles in the food's colour (or rainbow)."""
    d = Svg(220, 220)
    ring_c = colour or base("lemon")
    d.add(el("circle", cx=110, cy=110, r=96, fill=d.radial([(0, WHITE, 0), (0.62, ring_c, 0),
                                                           (0.8, ring_c, 0.75), (1, ring_c, 0)])))
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        c = colour or RAINBOW[i % 6]
        d.add(d.sparkle(110 + 82 * math.cos(a), 110 + 82 * math.sin(a), 16 if i % 2 else 11, c, 1))
        d.add(d.sparkle(110 + 82 * math.cos(a), 110 + 82 * math.sin(a), 6, WHITE, 1))
    return d


def pop_burst():
    d = Svg(200, 200)
    d.add(el("circle", cx=100, cy=100, r=84, fill="none", stroke=WHITE, stroke_width=14, opacity=0.9))
    for i in range(6):
        a = math.radians(i * 60)
        d.add(el("circle", cx=100 + 70 * math.cos(a), cy=100 + 70 * math.sin(a), r=9, fill=RAINBOW[i]))
    return d


def shards():
    d = Svg(200, 200)
    for i in range(7):
        a = i * 360 / 7.0
        d.add(el("polygon", points=poly_points([(100, 40), (112, 70), (92, 66)]),
                 fill=lighter(base("sky"), 0.4), stroke=dark("sky"), stroke_width=3,
                 transform="rotate(%.1f 100 100)" % a, opacity=0.9))
    return d


def rubble():
    d = Svg(200, 200)
    for i, (x, y, r) in enumerate(((60, 70, 16), (140, 64, 12), (150, 130, 18), (56, 140, 13), (100, 40, 10),
                                   (100, 160, 11))):
        d.add(d.soft(circle(x, y, r), STONE, outline=STONE_DARK, sw=4, shadow=None))
    return d


def beam():
    """Line-clear beam; the engine stretches it along the line."""
    d = Svg(148, 148)
    d.add(el("rect", x=50, y=0, width=48, height=148, fill=d.linear(
        [(0, WHITE, 0), (0.5, WHITE, 0.95), (1, WHITE, 0)], 0, 0, 1, 0)))
    d.add(el("rect", x=66, y=0, width=16, height=148, fill=base("lemon"), opacity=0.8))
    return d


def beam_shine():
    d = Svg(148, 148)
    d.add(el("rect", x=0, y=30, width=148, height=88, fill=d.linear(
        [(0, base("lemon"), 0), (0.5, WHITE, 0.9), (1, base("lemon"), 0)], 0, 0, 0, 1)))
    return d


def milk_drop():
    d = Svg(160, 200)
    drop = path("M80,14 C96,54 136,88 136,128 C136,162 110,186 80,186 C50,186 24,162 24,128 C24,88 64,54 80,14Z")
    d.add(d.soft(drop, WHITE, outline=dark("sky")))
    d.add(d.gloss(58, 118, 12, 22, rot=15, opacity=0.8))
    return d


def effect_set(picture, duration=0.4):
    """Spawn effects: a quick ring that grows 0.6 -> 1.4 and fades out."""
    return animset.single("Spawn", duration, False, {
        "frames": [[0.0, picture]],
        "scale": [[0.0, 0.6, 0.6], [duration * 0.6, 1.25, 1.25], [duration, 1.4, 1.4]],
        "alpha": [[0.0, 1.0], [duration * 0.5, 0.9], [duration, 0.0]],
    }, events=[{"time": duration, "name": "Destroy"}])


def main():
    res = resources_dir()
    for name, draw in FOODS.items():
        d = tile_doc()
        save(d, draw(d), TILE + name)
        for vertical, suffix in ((False, "_Horizontal"), (True, "_Vertical")):
            d = tile_doc()
            save(d, draw(d) + clearer_marks(d, FOOD_COLOURS[name], vertical), TILE + name + suffix)
    specials = {
        "Item_Bomb": lambda d: bomb(d, False), "Item_BigBomb": lambda d: bomb(d, True),
        "Item_Drink": drink, "SpecialFood": special_food, "RandomBox": random_box,
        "Ice_Hard": lambda d: ice(d, False), "Ice_Cracked": lambda d: ice(d, True),
        "Stone_Hard": lambda d: stone(d, False), "Stone_Cracked": lambda d: stone(d, True),
        "Steel": steel, "Dish": dish_icon, "TicketSmall": ticket,
    }
    for name, draw in specials.items():
        d = tile_doc()
        save(d, draw(d), TILE + name)
    hindrance(True).save(res, TILE + "Hindrance_Vertical")
    hindrance(False).save(res, TILE + "Hindrance_Horizontal")

    # Board objects bound by the stage builders.
    for state in ("Stay", "Damaged", "Move", "Pang"):
        d = tile_doc()
        save(d, dish_icon(d, state), "PuzzleStage/Dish/" + state)
    d = Svg(296, 148)
    save(d, ticket(d, big=True), "PuzzleStage/Ticket/Big")
    d = tile_doc()
    save(d, ticket(d), "PuzzleStage/Ticket/Small")
    ticket_screen().save(res, "PuzzleStage/Ticket/Screen")
    cell(True).save(res, "PuzzleStage/Cell/Light")
    cell(False).save(res, "PuzzleStage/Cell/Dark")
    transform_background().save(res, "PuzzleStage/Tile/TransformBackground")
    for phase in range(4):
        belt_frame(False, phase).save(res, "PuzzleStage/Conveyor/Line %d" % (phase + 1))
        belt_frame(True, phase).save(res, "PuzzleStage/Conveyor/Corner %d" % (phase + 1))

    # Effects: spawn bursts loaded by path, plus the pictures the pop effects use.
    eff = "PuzzleStage/Effects/"
    for name, colour in FOOD_COLOURS.items():
        for special in ("Horizontal", "Vertical"):
            key = "%s_%s_Spawn" % (name, special)
            spawn_ring(base(colour)).save(res, eff + "Picture/" + key)
            animset.write(res, eff + key, effect_set(eff + "Picture/" + key))
    for special in ("Bomb", "BigBomb", "Drink"):
        key = special + "_Spawn"
        spawn_ring(None if special == "Drink" else base("lemon")).save(res, eff + "Picture/" + key)
        animset.write(res, eff + key, effect_set(eff + "Picture/" + key))
    pop_burst().save(res, eff + "Picture/PopBurst")
    shards().save(res, eff + "Picture/IceShards")
    rubble().save(res, eff + "Picture/StoneRubble")
    beam().save(res, eff + "Picture/Beam")
    beam_shine().save(res, eff + "Picture/BeamShine")
    milk_drop().save(res, eff + "Picture/MilkDrop")
    spawn_ring(base("lemon")).save(res, eff + "Picture/Sparkle")


if __name__ == "__main__":
    main()
