"""Small objects a Nubling loves, shown in its diary; drawn in a 200 x 200 design space."""
import math

from svgkit import WHITE, base, dark, darker, el, heart_path, lighter, pd, rounded_star_path

GOLD, GOLD_DARK = "#FFD24A", "#C9962F"


def _s(d, shp, colour, **kw):
    return d.soft(shp, colour, darker(colour, 0.35), shadow=(4, 6), **kw)


def feather(d):
    return [_s(d, ("path", {"d": pd("M", (60, 170), "Q", (70, 80), (150, 30), "Q", (160, 110), (60, 170), "Z")}), base("lavender")),
            el("line", x1=56, y1=176, x2=146, y2=40, stroke=dark("lavender"), stroke_width=5, stroke_linecap="round")]


def pillow(d):
    return [_s(d, ("path", {"d": pd("M", (30, 60), "Q", (100, 40), (170, 60), "Q", (185, 110), (170, 160), "Q", (100, 180),
                                     (30, 160), "Q", (15, 110), (30, 60), "Z")}), base("sky")),
            el("path", d=heart_path(100, 110, 20), fill=WHITE, opacity=0.9)]


def clock(d):
    out = [_s(d, ("circle", {"cx": 100, "cy": 110, "r": 70}), base("lemon")),
           el("circle", cx=100, cy=110, r=54, fill=WHITE)]
    out.append(el("path", d=pd("M", (100, 70), "L", (100, 110), "L", (130, 120)), fill="none", stroke="#3A2A45", stroke_width=7,
                  stroke_linecap="round", stroke_linejoin="round"))
    for s in (-1, 1):
        out.append(_s(d, ("circle", {"cx": 100 + s * 50, "cy": 42, "r": 16}), base("strawberry")))
    return out


def cup(d):
    return [el("path", d=pd("M", (150, 90), "Q", (190, 100), (150, 140)), fill="none", stroke=dark("peach"), stroke_width=12),
            _s(d, ("path", {"d": pd("M", (40, 70), "L", (160, 70), "L", (150, 160), "Q", (148, 175), (130, 175), "L", (70, 175),
                                     "Q", (52, 175), (50, 160), "Z")}), base("peach")),
            el("ellipse", cx=100, cy=74, rx=56, ry=10, fill=base("cocoa")),
            el("path", d="M80,56 Q70,40 84,26 M112,56 Q102,40 116,26", fill="none", stroke=WHITE, stroke_width=7,
               stroke_linecap="round", opacity=0.9)]


def cookie(d):
    out = [_s(d, ("circle", {"cx": 100, "cy": 105, "r": 72}), "#E0A66E")]
    for x, y in ((70, 80), (120, 70), (130, 120), (80, 135), (100, 105)):
        out.append(el("ellipse", cx=x, cy=y, rx=9, ry=7, fill=base("cocoa")))
    return out


def donut(d):
    return [_s(d, ("circle", {"cx": 100, "cy": 105, "r": 72}), "#E0A66E"),
            el("circle", cx=100, cy=100, r=58, fill=base("strawberry")),
            el("circle", cx=100, cy=104, r=22, fill="#E0A66E", stroke=darker("#E0A66E", 0.35), stroke_width=5)] + [
        el("rect", x=x, y=y, width=14, height=5, rx=2.5, fill=c) for x, y, c in
        ((60, 80, WHITE), (130, 76, base("lemon")), (134, 124, base("sky")), (70, 128, base("mint")))]


def bread(d):
    return [_s(d, ("path", {"d": pd("M", (30, 150), "Q", (20, 70), (100, 60), "Q", (180, 70), (170, 150), "Z")}), "#E8B26A")] + [
        el("path", d=pd("M", (x, 96), "Q", (x + 14, 88), (x + 24, 100)), fill="none", stroke=darker("#E8B26A", 0.3),
           stroke_width=6, stroke_linecap="round") for x in (56, 88, 120)]


def spoon(d):
    return [_s(d, ("ellipse", {"cx": 70, "cy": 70, "rx": 36, "ry": 46}), "#C9D2DC", transform="rotate(-40 70 70)"),
            el("line", x1=92, y1=98, x2=168, y2=172, stroke="#8E9BAA", stroke_width=16, stroke_linecap="round")]


def pan(d):
    return [el("line", x1=140, y1=110, x2=190, y2=110, stroke=base("cocoa"), stroke_width=18, stroke_linecap="round"),
            _s(d, ("ellipse", {"cx": 80, "cy": 110, "rx": 70, "ry": 44}), "#6F7A88"),
            el("ellipse", cx=80, cy=106, rx=30, ry=18, fill=WHITE),
            el("circle", cx=80, cy=106, r=12, fill=base("lemon"))]


def flower(d):
    out = [el("path", d="M100,110 Q96,150 104,190", fill="none", stroke=dark("mint"), stroke_width=8, stroke_linecap="round")]
    for i in range(6):
        a = math.radians(i * 60)
        out.append(_s(d, ("circle", {"cx": 100 + 36 * math.cos(a), "cy": 80 + 36 * math.sin(a), "r": 26}), base("strawberry")))
    out.append(_s(d, ("circle", {"cx": 100, "cy": 80, "r": 22}), base("lemon")))
    return out


def leaf(d):
    return [_s(d, ("path", {"d": pd("M", (40, 160), "Q", (40, 50), (160, 40), "Q", (160, 150), (40, 160), "Z")}), base("mint")),
            el("path", d="M40,160 Q90,110 150,50", fill="none", stroke=dark("mint"), stroke_width=5, stroke_linecap="round")]


def umbrella(d):
    return [el("path", d="M100,80 L100,160 Q100,180 84,176", fill="none", stroke=base("cocoa"), stroke_width=9, stroke_linecap="round"),
            _s(d, ("path", {"d": pd("M", (20, 100), "Q", (30, 30), (100, 28), "Q", (170, 30), (180, 100), "Q", (153, 86),
                                     (127, 100), "Q", (100, 86), (73, 100), "Q", (46, 86), (20, 100), "Z")}), base("lemon"))]


def sun(d):
    out = []
    for i in range(8):
        a = math.radians(i * 45)
        out.append(el("line", x1=100 + 58 * math.cos(a), y1=100 + 58 * math.sin(a), x2=100 + 84 * math.cos(a),
                      y2=100 + 84 * math.sin(a), stroke=GOLD_DARK, stroke_width=12, stroke_linecap="round"))
    out.append(_s(d, ("circle", {"cx": 100, "cy": 100, "r": 50}), GOLD))
    return out


def key(d):
    return [el("path", d="M96,100 L176,100 M150,100 L150,126 M170,100 L170,120", fill="none", stroke=GOLD_DARK, stroke_width=14,
               stroke_linecap="round"),
            _s(d, ("circle", {"cx": 66, "cy": 100, "r": 40}), GOLD),
            el("circle", cx=66, cy=100, r=16, fill=WHITE, opacity=0.9)]


def box(d):
    return [_s(d, ("rect", {"x": 36, "y": 80, "width": 128, "height": 96, "rx": 14}), base("sky")),
            _s(d, ("rect", {"x": 28, "y": 58, "width": 144, "height": 34, "rx": 10}), lighter(base("sky"), 0.2)),
            el("rect", x=90, y=58, width=20, height=118, fill=base("strawberry"))]


def lamp(d):
    return [el("circle", cx=100, cy=90, r=80, fill=d.radial([(0, "#FFF6C0", 0.9), (1, "#FFE27A", 0)])),
            _s(d, ("path", {"d": pd("M", (56, 110), "L", (76, 40), "L", (124, 40), "L", (144, 110), "Z")}), base("lemon")),
            el("rect", x=94, y=110, width=12, height=50, fill=base("cocoa")),
            _s(d, ("ellipse", {"cx": 100, "cy": 168, "rx": 42, "ry": 12}), base("cocoa"))]


def book(d):
    return [_s(d, ("path", {"d": pd("M", (20, 60), "Q", (60, 44), (100, 64), "Q", (140, 44), (180, 60), "L", (180, 160),
                                     "Q", (140, 144), (100, 164), "Q", (60, 144), (20, 160), "Z")}), WHITE),
            el("line", x1=100, y1=64, x2=100, y2=164, stroke="#C9C2D6", stroke_width=5),
            _s(d, ("path", {"d": pd("M", (16, 160), "Q", (60, 146), (100, 170), "Q", (140, 146), (184, 160), "L", (184, 172),
                                     "Q", (140, 158), (100, 180), "Q", (60, 158), (16, 172), "Z")}), base("strawberry"))] + [
        el("line", x1=36, y1=80 + k * 18, x2=84, y2=86 + k * 18, stroke="#C9C2D6", stroke_width=4, stroke_linecap="round")
        for k in range(4)]


def star(d):
    return [_s(d, ("path", {"d": rounded_star_path(100, 104, 80, 38)}), base("lemon"))]


def moon(d):
    return [_s(d, ("path", {"d": pd("M", (120, 26), "A78,78 0 1 0 176,140", "A64,64 0 1 1 120,26", "Z")}), "#FFF0A8")]


def pot(d):
    return [_s(d, ("ellipse", {"cx": 100, "cy": 70, "rx": 30, "ry": 46}), base("mint")),
            _s(d, ("path", {"d": pd("M", (50, 110), "L", (150, 110), "L", (136, 180), "L", (64, 180), "Z")}), "#E0855E")]


def mushroom(d):
    return [_s(d, ("rect", {"x": 76, "y": 100, "width": 48, "height": 76, "rx": 20}), base("cream")),
            _s(d, ("path", {"d": pd("M", (20, 110), "Q", (24, 30), (100, 28), "Q", (176, 30), (180, 110), "Z")}), base("strawberry"))] + [
        el("circle", cx=x, cy=y, r=r, fill=WHITE) for x, y, r in ((70, 70, 12), (120, 56, 10), (146, 92, 9))]


def rainbow(d):
    cols = ["#FF7A8A", "#FFB38A", "#FFE27A", "#8FE3C0", "#8CCBFF", "#C3A6FF"]
    return [el("path", d="M%d,160 A%d,%d 0 0 1 %d,160" % (100 - r, r, r, 100 + r), fill="none", stroke=c, stroke_width=12)
            for r, c in zip(range(84, 20, -12), cols)]


def shell(d):
    out = [_s(d, ("path", {"d": pd("M", (30, 150), "Q", (30, 40), (100, 36), "Q", (170, 40), (170, 150), "Q", (100, 170),
                                    (30, 150), "Z")}), base("peach"))]
    for k in range(-2, 3):
        out.append(el("line", x1=100, y1=156, x2=100 + k * 30, y2=56 + abs(k) * 16, stroke=dark("peach"), stroke_width=5,
                      stroke_linecap="round"))
    return out


def pearl(d):
    return [_s(d, ("path", {"d": pd("M", (20, 130), "Q", (100, 190), (180, 130), "Z")}), base("lavender")),
            _s(d, ("circle", {"cx": 100, "cy": 104, "r": 40}), WHITE),
            d.gloss(86, 90, 12, 7)]


def bubble(d):
    return [el("circle", cx=x, cy=y, r=r, fill=lighter(base("sky"), 0.6), fill_opacity=0.5, stroke=dark("sky"), stroke_width=5)
            for x, y, r in ((90, 110, 56), (150, 60, 26), (40, 50, 18))] + [d.gloss(72, 86, 14, 8)]


def fish(d):
    return [_s(d, ("path", {"d": pd("M", (150, 100), "L", (190, 66), "L", (190, 134), "Z")}), base("sky")),
            _s(d, ("ellipse", {"cx": 96, "cy": 100, "rx": 70, "ry": 44}), base("sky")),
            el("circle", cx=60, cy=92, r=8, fill="#3A2A45")]


def wheel(d):
    out = []
    for i in range(8):
        a = math.radians(i * 45)
        out.append(el("line", x1=100, y1=100, x2=100 + 88 * math.cos(a), y2=100 + 88 * math.sin(a), stroke="#A06A4A",
                      stroke_width=14, stroke_linecap="round"))
    out.append(el("circle", cx=100, cy=100, r=62, fill="none", stroke="#8A5A44", stroke_width=16))
    out.append(_s(d, ("circle", {"cx": 100, "cy": 100, "r": 18}), GOLD))
    return out


def soap(d):
    return [_s(d, ("rect", {"x": 36, "y": 90, "width": 128, "height": 70, "rx": 26}), base("lavender"))] + bubble(d)[:2]


def towel(d):
    return [_s(d, ("path", {"d": pd("M", (40, 50), "L", (160, 50), "L", (160, 170), "L", (40, 170), "Z")}), base("mint")),
            el("rect", x=40, y=140, width=120, height=14, fill=WHITE, opacity=0.8)]


def duck(d):
    return [_s(d, ("ellipse", {"cx": 100, "cy": 140, "rx": 72, "ry": 40}), base("lemon")),
            _s(d, ("circle", {"cx": 70, "cy": 82, "r": 38}), base("lemon")),
            _s(d, ("path", {"d": pd("M", (34, 84), "L", (6, 92), "L", (34, 100), "Z")}), "#FFB347"),
            el("circle", cx=62, cy=74, r=7, fill="#3A2A45")]


def pebble(d):
    return [_s(d, ("ellipse", {"cx": 90, "cy": 120, "rx": 70, "ry": 44}), "#B4ADA6"),
            _s(d, ("ellipse", {"cx": 140, "cy": 80, "rx": 34, "ry": 24}), "#D0C9C2")]


def bucket(d):
    return [el("path", d="M40,80 Q100,10 160,80", fill="none", stroke=dark("sky"), stroke_width=7),
            _s(d, ("path", {"d": pd("M", (36, 80), "L", (164, 80), "L", (148, 176), "L", (52, 176), "Z")}), base("strawberry"))]


def ball(d):
    out = [_s(d, ("circle", {"cx": 100, "cy": 104, "r": 76}), WHITE)]
    for i, c in enumerate((base("strawberry"), base("sky"), base("lemon"))):
        out.append(el("path", d=pd("M", (100, 28), "Q", (40 + i * 60, 104), (100, 180)), fill="none", stroke=c, stroke_width=18))
    return out


def wave(d):
    return [_s(d, ("path", {"d": pd("M", (10, 170), "Q", (30, 60), (110, 50), "Q", (170, 50), (180, 100), "Q", (140, 80),
                                     (120, 110), "Q", (150, 120), (190, 170), "Z")}), base("sky"))]


def shield(d):
    return [_s(d, ("path", {"d": pd("M", (40, 40), "L", (160, 40), "L", (160, 100), "Q", (160, 160), (100, 184), "Q", (40, 160),
                                     (40, 100), "Z")}), base("sky")),
            el("path", d=rounded_star_path(100, 100, 34, 16), fill=GOLD)]


def pen(d):
    return [_s(d, ("path", {"d": pd("M", (40, 170), "L", (60, 130), "L", (160, 30), "L", (180, 50), "L", (80, 150), "Z")}),
               base("lavender")),
            el("path", d="M40,170 L60,130 L80,150 Z", fill="#3A2A45")]


def horn(d):
    return [_s(d, ("path", {"d": pd("M", (30, 90), "L", (110, 70), "L", (180, 30), "L", (180, 170), "L", (110, 130), "L", (30, 110),
                                     "Z")}), GOLD)]


def butter(d):
    return [_s(d, ("ellipse", {"cx": 100, "cy": 150, "rx": 84, "ry": 22}), WHITE),
            _s(d, ("rect", {"x": 50, "y": 90, "width": 100, "height": 56, "rx": 10}), "#FFE9A0")]


def blanket(d):
    return [_s(d, ("path", {"d": pd("M", (20, 60), "L", (180, 50), "L", (170, 170), "L", (30, 160), "Z")}), base("lavender"))] + [
        el("path", d=rounded_star_path(x, y, 12, 6), fill=base("lemon")) for x, y in ((60, 90), (130, 80), (100, 130))]


def mug(d):
    return cup(d)


FAVOURITES = {
    "ball": ball, "blanket": blanket, "book": book, "box": box, "bread": bread, "bubble": bubble,
    "bucket": bucket, "butter": butter, "clock": clock, "cookie": cookie, "cup": cup, "donut": donut,
    "duck": duck, "feather": feather, "fish": fish, "flower": flower, "horn": horn, "key": key, "lamp": lamp,
    "leaf": leaf, "moon": moon, "mug": mug, "mushroom": mushroom, "pan": pan, "pearl": pearl,
    "pebble": pebble, "pen": pen, "pillow": pillow, "pot": pot, "rainbow": rainbow, "shell": shell,
    "shield": shield, "soap": soap, "spoon": spoon, "star": star, "sun": sun, "towel": towel,
    "umbrella": umbrella, "wave": wave, "wheel": wheel,
}


def draw(d, name):
    return FAVOURITES[name](d)
