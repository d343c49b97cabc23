"""The six puzzle foods. Each has its own silhouette so colour is never the only cue."""
from svgkit import base, dark, el, circle, path, polygon, rect, lighter, WHITE

SIZE = 148


def muffin(d):
    """Domed top over a pleated cup (peach)."""
    pe, pd = base("peach"), dark("peach")
    cup = polygon([(34, 80), (114, 80), (104, 128), (44, 128)])
    out = [d.soft(cup, lighter(pe, 0.45), outline=pd)]
    for x0, x1 in ((48, 52), (62, 64), (76, 76), (90, 88), (102, 98)):
        out.append(el("line", x1=x0, y1=86, x2=x1, y2=124, stroke=lighter(pd, 0.25), stroke_width=4,
                      stroke_linecap="round"))
    dome = path("M22,86 C18,58 38,26 74,24 C110,26 130,58 126,86 "
                "C118,92 108,84 100,90 C92,96 84,86 74,92 C64,86 56,96 48,90 C40,84 30,92 22,86Z")
    out.append(d.soft(dome, pe, outline=pd))
    for cx, cy in ((52, 56), (80, 44), (96, 66), (66, 72)):
        out.append(el("ellipse", cx=cx, cy=cy, rx=5, ry=4, fill=base("cocoa"), opacity=0.85))
    out.append(d.gloss(50, 40, 16, 8))
    return out


def cake(d):
    """Triangular slice with a cherry (strawberry)."""
    st, sd = base("strawberry"), dark("strawberry")
    wedge = path("M18,124 L128,124 L128,52 Q126,46 120,48 L22,112 Q14,118 18,124Z")
    out = [d.soft(wedge, st, outline=sd)]
    # cream layer across the slice face
    out.append(el("path", d="M42,104 L128,104 L128,92 L60,92Z", fill=base("cream"), opacity=0.95))
    # frosting ribbon along the top edge
    out.append(el("path", d="M22,112 L120,48 Q130,44 130,54 L128,62 Q120,66 114,62 Q106,70 98,68 "
                           "Q90,78 82,76 Q74,86 66,84 Q58,94 50,92 Q42,102 34,100 Q26,110 22,112Z",
                  fill=lighter(st, 0.55), stroke=sd, stroke_width=3, stroke_linejoin="round"))
    cherry = circle(116, 36, 13)
    out.append(d.soft(cherry, "#E8384F", outline=sd, shadow=(3, 4)))
    out.append(el("path", d="M116,24 Q118,12 128,8", fill="none", stroke=dark("cocoa"), stroke_width=4,
                  stroke_linecap="round"))
    out.append(d.gloss(111, 31, 5, 3))
    out.append(d.gloss(76, 104, 22, 4, rot=0, opacity=0.35))
    return out


def candy(d):
    """Round sweet in a twisted wrapper (lemon)."""
    le, ld = base("lemon"), dark("lemon")
    left = path("M46,74 L12,46 Q6,50 8,60 L12,74 L8,88 Q6,98 12,102Z")
    right = path("M102,74 L136,46 Q142,50 140,60 L136,74 L140,88 Q142,98 136,102Z")
    out = [d.soft(left, le, outline=ld), d.soft(right, le, outline=ld)]
    for x in (18, 28):
        out.append(el("line", x1=x, y1=62, x2=x + 8, y2=74, stroke=ld, stroke_width=3, stroke_linecap="round"))
        out.append(el("line", x1=x, y1=86, x2=x + 8, y2=74, stroke=ld, stroke_width=3, stroke_linecap="round"))
        out.append(el("line", x1=148 - x, y1=62, x2=140 - x, y2=74, stroke=ld, stroke_width=3, stroke_linecap="round"))
        out.append(el("line", x1=148 - x, y1=86, x2=140 - x, y2=74, stroke=ld, stroke_width=3, stroke_linecap="round"))
    ball = circle(74, 74, 36)
    out.append(d.soft(ball, le, outline=ld))
    for a in ("M50,58 Q74,46 96,66", "M46,80 Q72,66 100,86", "M54,100 Q76,90 94,104"):
        out.append(el("path", d=a, fill="none", stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.8))
    out.append(d.gloss(60, 56, 10, 6))
    return out


def icecream(d):
    """A scoop on a cone (mint)."""
    mi, md = base("mint"), dark("mint")
    cone_c = "#F0B872"
    cone = path("M42,74 L106,74 L78,134 Q74,140 70,134Z")
    out = [d.soft(cone, cone_c, outline="#B97A3E")]
    for a in ("M52,84 L88,118", "M66,80 L96,104", "M96,84 L62,118", "M82,80 L54,100"):
        out.append(el("path", d=a, stroke="#C98A4E", stroke_width=3, fill="none", stroke_linecap="round"))
    scoop = path("M30,72 C24,40 48,16 74,16 C100,16 124,40 118,72 Q116,84 108,80 Q104,92 94,84 "
                 "Q86,96 78,86 Q70,96 62,86 Q52,94 46,82 Q34,88 30,72Z")
    out.append(d.soft(scoop, mi, outline=md))
    for cx, cy, c in ((56, 50, base("strawberry")), (86, 38, base("lemon")), (94, 62, base("sky")),
                      (70, 66, base("strawberry"))):
        out.append(el("rect", x=cx - 5, y=cy - 2, width=10, height=4, rx=2, fill=c,
                      transform="rotate(%d %d %d)" % ((cx * 7) % 90 - 45, cx, cy)))
    out.append(d.gloss(52, 34, 14, 8))
    return out


def juice(d):
    """A tall glass with a straw (sky)."""
    sk, sd = base("sky"), dark("sky")
    straw = path("M84,44 L104,8 L112,12 L92,48Z")
    out = [d.soft(straw, base("strawberry"), outline=dark("strawberry"), sw=3, shadow=None)]
    glass = path("M40,26 L108,26 L100,124 Q99,134 88,134 L60,134 Q49,134 48,124Z")
    out.append(d.soft(glass, lighter(sk, 0.6), outline=sd))
    liquid = path("M45,50 L103,50 L98,122 Q97,128 88,128 L60,128 Q51,128 50,122Z")
    out.append(d.flat(liquid, fill=d.body_fill(sk)))
    for cx, cy, r in ((62, 96, 4), (78, 110, 3), (86, 76, 5), (70, 66, 3)):
        out.append(el("circle", cx=cx, cy=cy, r=r, fill=WHITE, opacity=0.7))
    out.append(el("rect", x=50, y=34, width=8, height=86, rx=4, fill=WHITE, opacity=0.45))
    # lemon wheel on the rim
    out.append(d.soft(circle(44, 30, 14), base("lemon"), outline=dark("lemon"), sw=3, shadow=(2, 3)))
    out.append(el("circle", cx=44, cy=30, r=8, fill="none", stroke=WHITE, stroke_width=2, opacity=0.8))
    return out


def macaron(d):
    """A wide two-shell sandwich (lavender)."""
    la, ld = base("lavender"), dark("lavender")
    lower = path("M18,96 Q18,82 32,82 L116,82 Q130,82 130,96 Q130,118 100,120 L48,120 Q18,118 18,96Z")
    filling = rect(22, 70, 104, 20, r=10)
    upper = path("M18,62 Q18,30 52,28 L96,28 Q130,30 130,62 Q130,74 116,74 L32,74 Q18,74 18,62Z")
    out = [d.soft(lower, la, outline=ld), d.soft(filling, base("cream"), outline=dark("cream"), sw=4, shadow=None)]
    out.append(d.soft(upper, la, outline=ld))
    for x in range(30, 122, 10):
        out.append(el("circle", cx=x, cy=78, r=3.5, fill=lighter(la, 0.3), opacity=0.9))
    out.append(d.gloss(50, 40, 18, 6, rot=-10))
    return out


FOODS = {
    "Muffin": muffin,
    "Cake": cake,
    "Candy": candy,
    "Icecream": icecream,
    "Juice": juice,
    "Macaron": macaron,
}

# Main and outline colour of each food, used by its specials and spawn effects.
FOOD_COLOURS = {
    "Muffin": "peach",
    "Cake": "strawberry",
    "Candy": "lemon",
    "Icecream": "mint",
    "Juice": "sky",
    "Macaron": "lavender",
}
