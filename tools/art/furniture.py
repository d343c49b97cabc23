"""Room furniture archetypes. Each draws into a w x h picture whose bottom edge is the floor line,
so a piece placed at its table position stands on the room's floor."""
import math

from svgkit import PLUM, WHITE, base, dark, darker, el, group, heart_path, lighter, pd, rounded_star_path

SW = 6
GLASS = "#DDF3FF"
GOLD, GOLD_DARK = "#FFD24A", "#C9962F"
WOOD = "#C98E62"


def S(d, shp, colour, **kw):
    kw.setdefault("shadow", (10, 8))
    return d.soft(shp, colour, darker(colour, 0.38), sw=SW, **kw)


def R(x, y, w, h, r=16):
    return ("rect", {"x": x, "y": y, "width": w, "height": h, "rx": r, "ry": r})


def E(cx, cy, rx, ry):
    return ("ellipse", {"cx": cx, "cy": cy, "rx": rx, "ry": ry})


def C(cx, cy, r):
    return ("circle", {"cx": cx, "cy": cy, "r": r})


def P(*parts):
    return ("path", {"d": pd(*parts)})


def contact(w, h, k=0.42):
    return el("ellipse", cx=w / 2, cy=h - 14, rx=w * k, ry=12, fill=PLUM, opacity=0.16)


def legs(d, xs, top, h, colour, width=18):
    return [S(d, R(x - width / 2, top, width, h - top - 4, 8), colour, shadow=None) for x in xs]


# -- seating ----------------------------------------------------------------------------------------
def sofa(d, w, h, c, a):
    top = h - 300
    out = [contact(w, h)]
    out += legs(d, (60, w - 60), h - 60, h, darker(c, 0.3))
    out.append(S(d, R(30, top, w - 60, 180, 60), c))                     # back
    out.append(S(d, R(10, top + 110, 90, 170, 40), c))                   # arms
    out.append(S(d, R(w - 100, top + 110, 90, 170, 40), c))
    out.append(S(d, R(80, top + 150, w - 160, 110, 30), lighter(c, 0.15)))  # seat
    for i, px in enumerate((w * 0.3, w * 0.62)):
        out.append(S(d, R(px - 60, top + 40, 120, 110, 30), a if i == 0 else lighter(a, 0.3), shadow=(4, 4)))
    out.append(d.gloss(90, top + 40, 40, 14, rot=0, opacity=0.4))
    return out


def armchair(d, w, h, c, a):
    return sofa(d, w, h, c, a)[:6] + [el("path", d=heart_path(w / 2, h - 230, 28), fill=a)]


def pouf(d, w, h, c, a):
    out = [contact(w, h, 0.4), S(d, E(w / 2, h - 90, w * 0.4, 80), c), S(d, E(w / 2, h - 150, w * 0.36, 40), lighter(c, 0.2))]
    for k in range(-2, 3):
        out.append(el("path", d=pd("M", (w / 2 + k * w * 0.08, h - 130), "Q", (w / 2 + k * w * 0.12, h - 70), (w / 2 + k * w * 0.09, h - 20)),
                      fill="none", stroke=darker(c, 0.2), stroke_width=5, opacity=0.6))
    out.append(el("path", d=rounded_star_path(w / 2, h - 150, 20, 9), fill=a))
    return out


def bench(d, w, h, c, a):
    out = [contact(w, h)]
    out += legs(d, (50, w - 50), h - 120, h, darker(c, 0.25), 24)
    out.append(S(d, R(14, h - 150, w - 28, 44, 18), c))
    out.append(S(d, R(30, h - 290, w - 60, 40, 16), c))
    out.append(S(d, R(30, h - 240, w - 60, 30, 14), c))
    out += legs(d, (60, w - 60), h - 290, h - 120, darker(c, 0.25), 20)
    return out


def stool(d, w, h, c, a):
    seat_y = h - 220
    out = [contact(w, h, 0.35)]
    out += legs(d, (w * 0.3, w * 0.7), seat_y + 20, h, darker(a, 0.2), 22)
    out.append(S(d, E(w / 2, seat_y, w * 0.42, 44), c))
    for k in range(-2, 3):
        out.append(el("rect", x=w / 2 + k * 44 - 14, y=seat_y - 22, width=28, height=28, rx=6, fill=WHITE if k % 2 else a, opacity=0.8))
    return out


def mushroom_stool(d, w, h, c, a):
    return [contact(w, h, 0.35), S(d, R(w * 0.35, h - 200, w * 0.3, 196, 40), base("cream")),
            S(d, P("M", (20, h - 170), "Q", (30, h - 340), (w / 2, h - 344), "Q", (w - 30, h - 340), (w - 20, h - 170), "Z"), c)] + [
        el("circle", cx=x, cy=y, r=r, fill=WHITE) for x, y, r in ((w * 0.3, h - 260, 22), (w * 0.62, h - 290, 18), (w * 0.78, h - 220, 14))]


# -- tables and counters -----------------------------------------------------------------------------
def round_table(d, w, h, c, a):
    top = h - 260
    out = [contact(w, h)]
    out.append(S(d, R(w / 2 - 20, top + 20, 40, h - top - 40, 12), darker(c, 0.15)))
    out.append(S(d, E(w / 2, h - 22, 90, 18), darker(c, 0.15)))
    out.append(S(d, E(w / 2, top, w * 0.46, 40), c))
    out.append(S(d, P("M", (w / 2 - w * 0.44, top), "Q", (w / 2, top + 110), (w / 2 + w * 0.44, top), "Z"), a, shadow=None))
    # a teapot and a cup on top
    out.append(S(d, E(w / 2 - 40, top - 56, 48, 40), base("mint"), shadow=None))
    out.append(S(d, C(w / 2 - 40, top - 100, 10), base("mint"), shadow=None))
    out.append(S(d, R(w / 2 + 50, top - 50, 44, 38, 10), WHITE, shadow=None))
    return out


def map_table(d, w, h, c, a):
    top = h - 240
    out = [contact(w, h)] + legs(d, (40, w - 40, w / 2), top + 30, h, darker(c, 0.2), 24)
    out.append(S(d, R(10, top, w - 20, 40, 12), c))
    out.append(S(d, P("M", (40, top - 6), "L", (w - 60, top - 14), "L", (w - 40, top + 4), "L", (60, top + 8), "Z"), "#F6E7C8", shadow=None))
    out.append(el("path", d=pd("M", (90, top), "Q", (w / 2, top - 20), (w - 110, top - 4)), fill="none", stroke=base("strawberry"),
                  stroke_width=5, opacity=0.8))
    return out


def counter(d, w, h, c, a):
    top = h - 330
    out = [contact(w, h, 0.46), S(d, R(10, top, w - 20, h - top - 6, 18), c)]
    out.append(S(d, R(0, top - 24, w, 40, 16), a))
    for k in range(3):
        out.append(el("rect", x=40 + k * (w - 80) / 3, y=top + 50, width=(w - 80) / 3 - 20, height=h - top - 90, rx=14,
                      fill=lighter(c, 0.2), stroke=darker(c, 0.25), stroke_width=4))
    out.append(S(d, R(w * 0.62, top - 90, 90, 70, 12), base("lemon"), shadow=None))  # till
    out.append(S(d, E(w * 0.3, top - 40, 60, 22), WHITE, shadow=None))
    out.append(S(d, P("M", (w * 0.3 - 44, top - 46), "Q", (w * 0.3, top - 110), (w * 0.3 + 44, top - 46), "Z"), base("peach"), shadow=None))
    return out


def cake_stand(d, w, h, c, a):
    out = [contact(w, h, 0.3)]
    out.append(S(d, R(w / 2 - 14, h - 360, 28, 356, 10), GOLD))
    out.append(S(d, E(w / 2, h - 20, 80, 16), GOLD))
    for y, r, col in ((h - 160, 0.42, a), (h - 300, 0.3, c)):
        out.append(S(d, E(w / 2, y, w * r, 18), WHITE))
        out.append(S(d, R(w / 2 - w * r * 0.8, y - 90, w * r * 1.6, 80, 20), col))
        out.append(el("path", d=pd("M", (w / 2 - w * r * 0.8, y - 80), "Q", (w / 2, y - 60), (w / 2 + w * r * 0.8, y - 80)), fill="none",
                      stroke=WHITE, stroke_width=10, stroke_linecap="round"))
    out.append(S(d, C(w / 2, h - 400, 16), "#E8384F", shadow=None))
    return out


# -- storage --------------------------------------------------------------------------------------------
def cabinet(d, w, h, c, a, glass=False, tall=None):
    ch = tall or min(h - 20, 520)
    top = h - ch
    out = [contact(w, h)] + legs(d, (40, w - 40), h - 40, h, darker(c, 0.3))
    out.append(S(d, R(14, top, w - 28, ch - 30, 22), c))
    out.append(S(d, R(0, top - 10, w, 34, 14), darker(c, 0.1)))
    cols = 2
    pw = (w - 80) / cols
    for i in range(cols):
        x = 34 + i * (pw + 12)
        out.append(el("rect", x=x, y=top + 40, width=pw, height=(ch - 120) * 0.55, rx=14,
                      fill=GLASS if glass else lighter(c, 0.2), stroke=darker(c, 0.3), stroke_width=5, fill_opacity=0.85))
        out.append(el("circle", cx=x + (pw - 14 if i == 0 else 14), cy=top + 40 + (ch - 120) * 0.3, r=7, fill=GOLD))
        if glass:
            for k in range(3):
                out.append(el("circle", cx=x + 30 + k * (pw - 60) / 2, cy=top + 40 + (ch - 120) * 0.4, r=18,
                              fill=[a, base("strawberry"), base("lemon")][k]))
    drawer_y = top + 60 + (ch - 120) * 0.55
    out.append(el("rect", x=34, y=drawer_y, width=w - 68, height=ch - 130 - (ch - 120) * 0.55, rx=12, fill=lighter(c, 0.12),
                  stroke=darker(c, 0.3), stroke_width=5))
    out.append(el("rect", x=w / 2 - 30, y=drawer_y + 20, width=60, height=12, rx=6, fill=a))
    return out


def hutch(d, w, h, c, a):
    out = cabinet(d, w, h, c, a)
    top = h - min(h - 20, 520)
    for k in range(3):
        out.append(S(d, E(80 + k * (w - 160) / 2, top - 30, 34, 30), [WHITE, a, base("sky")][k], shadow=None))
    return out


def display_case(d, w, h, c, a):
    return cabinet(d, w, h, c, a, glass=True)


def nightstand(d, w, h, c, a):
    out = cabinet(d, w, h, c, a, tall=230)
    top = h - 230
    out.append(el("path", d=pd("M", (w / 2 + 20, top - 100), "A50,50 0 1 0 %.1f,%.1f" % (w / 2 + 40, top - 30), "A40,40 0 1 1 %.1f,%.1f" % (w / 2 + 20, top - 100), "Z"),
                  fill="#FFF0A8", stroke=GOLD_DARK, stroke_width=5))
    return out


def wardrobe(d, w, h, c, a):
    out = cabinet(d, w, h, c, a, tall=h - 20)
    for x, y in ((w * 0.3, h * 0.3), (w * 0.7, h * 0.22), (w * 0.5, h * 0.45)):
        out.append(el("path", d=rounded_star_path(x, y, 18, 8), fill=GOLD))
    return out


def shelf(d, w, h, c, a, books=False):
    top = 30
    out = [contact(w, h), S(d, R(10, top, w - 20, h - top - 6, 16), c)]
    rows = 4 if books else 3
    inner = (h - top - 40) / rows
    for r in range(rows):
        y = top + 20 + r * inner
        out.append(el("rect", x=30, y=y, width=w - 60, height=inner - 18, rx=8, fill=darker(c, 0.25)))
        x = 40
        k = 0
        while x < w - 70:
            if books:
                bw = 24 + (k * 7) % 14
                bh = inner - 30 - (k * 11) % 26
                colour = [base("strawberry"), base("sky"), base("lemon"), base("mint"), base("lavender")][(k + r) % 5]
                out.append(el("rect", x=x, y=y + inner - 18 - bh, width=bw, height=bh, rx=4, fill=colour, stroke=darker(colour, 0.35),
                              stroke_width=3))
                x += bw + 4
            else:
                colour = [base("strawberry"), base("lemon"), base("peach"), base("lavender")][(k + r) % 4]
                out.append(el("rect", x=x, y=y + inner - 18 - 60, width=46, height=60, rx=10, fill=colour, stroke=darker(colour, 0.35),
                              stroke_width=3))
                out.append(el("rect", x=x - 2, y=y + inner - 18 - 70, width=50, height=14, rx=5, fill=WHITE, stroke="#C9C2D6",
                              stroke_width=3))
                x += 60
            k += 1
    return out


def bookcase(d, w, h, c, a):
    return shelf(d, w, h, c, a, books=True)


def chest(d, w, h, c, a):
    top = h - 230
    out = [contact(w, h), S(d, R(20, top + 60, w - 40, 164, 18), c),
           S(d, P("M", (20, top + 80), "Q", (20, top - 20), (w / 2, top - 24), "Q", (w - 20, top - 20), (w - 20, top + 80), "Z"), darker(c, 0.05))]
    for x in (60, w - 60):
        out.append(el("rect", x=x - 14, y=top - 10, width=28, height=228, fill=GOLD, stroke=GOLD_DARK, stroke_width=4))
    out.append(S(d, R(w / 2 - 26, top + 50, 52, 60, 10), GOLD, shadow=None))
    out.append(el("circle", cx=w / 2 - 60, cy=top + 40, r=14, fill=WHITE))
    out.append(d.sparkle(w / 2 + 60, top + 20, 20, WHITE, 1))
    return out


def crate(d, w, h, c, a):
    top = h - 200
    out = [contact(w, h), S(d, R(20, top, w - 40, 196, 12), c)]
    for k in range(1, 4):
        out.append(el("line", x1=24, y1=top + k * 49, x2=w - 24, y2=top + k * 49, stroke=darker(c, 0.3), stroke_width=4))
    out.append(el("line", x1=24, y1=top, x2=w - 24, y2=h - 6, stroke=darker(c, 0.3), stroke_width=6))
    # a lantern standing on it
    lx = w / 2
    out.append(el("circle", cx=lx, cy=top - 110, r=70, fill=d.radial([(0, "#FFF6C0", 0.9), (1, "#FFE27A", 0)])))
    out.append(S(d, R(lx - 40, top - 150, 80, 140, 18), GLASS, shadow=None))
    out.append(el("ellipse", cx=lx, cy=top - 80, rx=18, ry=30, fill=GOLD))
    out.append(S(d, R(lx - 50, top - 170, 100, 24, 10), a, shadow=None))
    out.append(el("path", d=pd("M", (lx - 24, top - 170), "Q", (lx, top - 220), (lx + 24, top - 170)), fill="none", stroke=darker(a, 0.3),
                  stroke_width=8))
    return out


def sacks(d, w, h, c, a):
    out = [contact(w, h)]
    for cx, sw, sh in ((w * 0.3, w * 0.34, 220), (w * 0.7, w * 0.32, 200), (w * 0.5, w * 0.3, 170)):
        y0 = h - 8 - sh if cx != w * 0.5 else h - 210 - 120
        out.append(S(d, P("M", (cx - sw * 0.5, y0 + sh), "Q", (cx - sw * 0.62, y0 + sh * 0.3), (cx - sw * 0.3, y0 + sh * 0.1), "L", (cx + sw * 0.3, y0 + sh * 0.1),
                          "Q", (cx + sw * 0.62, y0 + sh * 0.3), (cx + sw * 0.5, y0 + sh), "Z"), c))
        out.append(S(d, P("M", (cx - sw * 0.3, y0 + sh * 0.12), "L", (cx - sw * 0.2, y0 - 10), "L", (cx + sw * 0.2, y0 - 10), "L", (cx + sw * 0.3, y0 + sh * 0.12), "Z"),
                     lighter(c, 0.15), shadow=None))
        out.append(el("path", d=heart_path(cx, y0 + sh * 0.55, 18), fill=a, opacity=0.9))
    return out


def basket(d, w, h, c, a, content="toys"):
    top = h - 170
    out = [contact(w, h)]
    if content == "toys":
        out.append(S(d, C(w * 0.35, top - 10, 50), base("sky")))
        out.append(S(d, R(w * 0.5, top - 80, 80, 90, 16), base("lemon")))
        out.append(S(d, C(w * 0.5 + 40, top - 100, 28), base("strawberry"), shadow=None))
    else:
        for k in range(3):
            out.append(S(d, E(w * 0.3 + k * w * 0.2, top - 10, 64, 34), "#E8B26A", transform="rotate(%d %.1f %.1f)" % (-20 + k * 20, w * 0.3 + k * w * 0.2, top - 10)))
    out.append(el("path", d=pd("M", (40, top), "Q", (w / 2, top - 200), (w - 40, top)), fill="none", stroke=darker(c, 0.3), stroke_width=14))
    out.append(S(d, P("M", (20, top), "L", (w - 20, top), "L", (w - 50, h - 8), "L", (50, h - 8), "Z"), c))
    for k in range(1, 4):
        out.append(el("line", x1=30, y1=top + k * 40, x2=w - 30, y2=top + k * 40, stroke=darker(c, 0.25), stroke_width=4, opacity=0.7))
    return out


def bread_basket(d, w, h, c, a):
    return basket(d, w, h, c, a, content="bread")


# -- lamps and lights -----------------------------------------------------------------------------------
def floor_lamp(d, w, h, c, a):
    out = [el("circle", cx=w / 2, cy=150, r=w * 0.48, fill=d.radial([(0, "#FFF6C0", 0.85), (1, "#FFE27A", 0)])), contact(w, h, 0.3)]
    out.append(el("rect", x=w / 2 - 8, y=200, width=16, height=h - 230, fill=darker(a, 0.2)))
    out.append(S(d, E(w / 2, h - 20, 70, 16), darker(a, 0.1)))
    out.append(S(d, P("M", (w / 2 - 110, 230), "Q", (w / 2 - 100, 60), (w / 2, 50), "Q", (w / 2 + 100, 60), (w / 2 + 110, 230), "Z"), c))
    out.append(el("path", d=pd("M", (w / 2, 50), "L", (w / 2, 20)), stroke=darker(a, 0.2), stroke_width=10, stroke_linecap="round"))
    for k in range(-2, 3):
        out.append(el("path", d=pd("M", (w / 2 + k * 36, 70 + abs(k) * 8), "L", (w / 2 + k * 44, 226)), stroke=darker(c, 0.2), stroke_width=4, opacity=0.5))
    return out


def desk_lamp(d, w, h, c, a):
    out = round_table(d, w, h, a, lighter(a, 0.3))[:5]
    top = h - 260
    out.append(el("circle", cx=w / 2 + 30, cy=top - 190, r=120, fill=d.radial([(0, "#FFF6C0", 0.85), (1, "#FFE27A", 0)])))
    out.append(el("path", d=pd("M", (w / 2 - 20, top - 36), "L", (w / 2 - 50, top - 160), "L", (w / 2 + 30, top - 220)), fill="none",
                  stroke=darker(c, 0.3), stroke_width=12, stroke_linecap="round", stroke_linejoin="round"))
    out.append(S(d, E(w / 2 - 20, top - 30, 50, 14), darker(c, 0.1), shadow=None))
    out.append(S(d, P("M", (w / 2 + 10, top - 260), "L", (w / 2 + 90, top - 200), "L", (w / 2 + 40, top - 150), "Z"), c, shadow=None))
    out.append(el("path", d=rounded_star_path(w / 2 + 60, top - 100, 22, 10), fill=GOLD))
    return out


def candle_stand(d, w, h, c, a):
    out = [contact(w, h, 0.3), S(d, R(w / 2 - 12, h - 420, 24, 410, 8), GOLD), S(d, E(w / 2, h - 20, 70, 16), GOLD)]
    out.append(el("path", d=pd("M", (w * 0.2, h - 380), "Q", (w / 2, h - 300), (w * 0.8, h - 380)), fill="none", stroke=GOLD_DARK, stroke_width=12))
    for x in (w * 0.2, w / 2, w * 0.8):
        y = h - 380 - (40 if x == w / 2 else 0)
        out.append(el("circle", cx=x, cy=y - 90, r=50, fill=d.radial([(0, "#FFF6C0", 0.8), (1, "#FFE27A", 0)])))
        out.append(S(d, R(x - 16, y - 70, 32, 70, 8), WHITE, shadow=None))
        out.append(el("path", d=pd("M", (x, y - 110), "Q", (x + 14, y - 86), (x, y - 76), "Q", (x - 14, y - 86), (x, y - 110), "Z"), fill=base("peach")))
    return out


def telescope(d, w, h, c, a):
    out = [contact(w, h, 0.35)]
    for dx in (-90, 0, 90):
        out.append(el("line", x1=w / 2, y1=h - 300, x2=w / 2 + dx, y2=h - 6, stroke=darker(WOOD, 0.3), stroke_width=16, stroke_linecap="round"))
    out.append(S(d, R(w / 2 - 170, h - 390, 300, 70, 30), c, transform="rotate(-28 %.1f %.1f)" % (w / 2, h - 330)))
    out.append(S(d, R(w / 2 + 100, h - 410, 60, 90, 16), a, transform="rotate(-28 %.1f %.1f)" % (w / 2, h - 330)))
    out.append(el("path", d=rounded_star_path(w * 0.85, 60, 22, 10), fill=GOLD))
    return out


def globe(d, w, h, c, a):
    out = [contact(w, h, 0.3), S(d, R(w / 2 - 10, h - 200, 20, 190, 6), GOLD), S(d, E(w / 2, h - 20, 80, 18), WOOD)]
    cy = h - 330
    out.append(el("path", d=pd("M", (w / 2 - 150, cy + 60), "A160,160 0 0 0 %.1f,%.1f" % (w / 2 + 60, cy + 150)), fill="none", stroke=GOLD, stroke_width=12))
    out.append(S(d, C(w / 2, cy, 130), base("sky")))
    for p in ("M%.1f,%.1f q40,-30 80,0 q20,40 -30,60 q-50,-10 -50,-60Z" % (w / 2 - 80, cy - 60),
              "M%.1f,%.1f q50,-10 70,30 q-10,40 -60,30Z" % (w / 2 + 10, cy + 10)):
        out.append(el("path", d=p, fill=base("mint"), stroke=dark("mint"), stroke_width=4))
    out.append(d.gloss(w / 2 - 60, cy - 70, 30, 16))
    return out


def gramophone(d, w, h, c, a):
    out = cabinet(d, w, h, c, a, tall=220)[:4]
    top = h - 220
    out.append(S(d, E(w / 2 - 30, top - 20, 90, 20), "#3A2A45", shadow=None))
    out.append(el("path", d=pd("M", (w / 2 + 20, top - 30), "Q", (w / 2 + 30, top - 140), (w / 2 + 60, top - 200)), fill="none",
                  stroke=GOLD_DARK, stroke_width=14, stroke_linecap="round"))
    out.append(S(d, P("M", (w / 2 + 50, top - 190), "Q", (w / 2 + 20, top - 340), (w / 2 + 160, top - 360), "Q", (w / 2 + 200, top - 250), (w / 2 + 70, top - 180), "Z"), GOLD))
    for i, (x, y) in enumerate(((w * 0.2, top - 260), (w * 0.32, top - 330))):
        out.append(el("path", d=pd("M", (x, y), "L", (x, y - 50), "L", (x + 26, y - 40)), fill="none", stroke=a, stroke_width=8, stroke_linecap="round"))
        out.append(el("ellipse", cx=x - 10, cy=y, rx=14, ry=10, fill=a))
    return out


def music_box(d, w, h, c, a):
    out = round_table(d, w, h, WOOD, lighter(WOOD, 0.2))[:5]
    top = h - 260
    out.append(S(d, R(w / 2 - 110, top - 130, 220, 110, 16), c))
    out.append(S(d, P("M", (w / 2 - 120, top - 130), "L", (w / 2 - 100, top - 250), "L", (w / 2 + 100, top - 250), "L", (w / 2 + 120, top - 130), "Z"), lighter(c, 0.2), shadow=None))
    out.append(el("path", d=rounded_star_path(w / 2, top - 76, 26, 12), fill=GOLD))
    out.append(S(d, C(w / 2, top - 300, 30), a, shadow=None))
    out.append(el("path", d=pd("M", (w / 2 + 150, top - 200), "L", (w / 2 + 150, top - 260), "L", (w / 2 + 176, top - 250)), fill="none", stroke=a,
                  stroke_width=8, stroke_linecap="round"))
    return out


# -- beds and soft things --------------------------------------------------------------------------------
def canopy_bed(d, w, h, c, a):
    out = [contact(w, h, 0.46)]
    for x in (24, w - 24):
        out.append(S(d, R(x - 12, 40, 24, h - 46, 8), darker(c, 0.25)))
    out.append(S(d, P("M", (0, 40), "Q", (w / 2, 140), (w, 40), "L", (w, 20), "L", (0, 20), "Z"), a))
    out.append(S(d, R(30, h - 260, w - 60, 200, 30), WHITE))
    out.append(S(d, R(30, h - 200, w - 60, 160, 30), c))
    out.append(S(d, E(120, h - 250, 80, 40), lighter(a, 0.5), shadow=None))
    for x, y in ((w * 0.4, h - 130), (w * 0.7, h - 110)):
        out.append(el("path", d=rounded_star_path(x, y, 20, 9), fill=GOLD))
    return out


def hammock(d, w, h, c, a):
    out = [contact(w, h, 0.44)]
    for x in (20, w - 20):
        out.append(S(d, R(x - 14, 60, 28, h - 66, 10), WOOD))
    out.append(S(d, P("M", (30, 140), "Q", (w / 2, 460), (w - 30, 140), "Q", (w / 2, 360), (30, 140), "Z"), c))
    for k in range(4):
        out.append(el("path", d=pd("M", (80 + k * (w - 160) / 3, 170 + (1 - abs(k - 1.5) / 1.5) * 110), "l0,60"), stroke=a, stroke_width=14, stroke_linecap="round", opacity=0.8))
    return out


# -- outdoors and garden -------------------------------------------------------------------------------------
def watering_can(d, w, h, c, a):
    top = h - 220
    return [contact(w, h, 0.36),
            el("path", d=pd("M", (w * 0.72, top + 60), "L", (w - 20, top - 40)), stroke=darker(c, 0.3), stroke_width=30, stroke_linecap="round"),
            el("path", d=pd("M", (w * 0.72, top + 60), "L", (w - 20, top - 40)), stroke=c, stroke_width=18, stroke_linecap="round"),
            el("path", d=pd("M", (w * 0.3, top), "Q", (w * 0.45, top - 110), (w * 0.62, top)), fill="none", stroke=darker(c, 0.3), stroke_width=16),
            S(d, R(w * 0.2, top, w * 0.54, 214, 40), c),
            el("path", d=heart_path(w * 0.47, top + 110, 30), fill=a)]


def birdhouse(d, w, h, c, a):
    return [contact(w, h, 0.3), S(d, R(w / 2 - 16, h - 380, 32, 376, 8), WOOD), S(d, R(w / 2 - 90, h - 560, 180, 190, 20), c),
            S(d, P("M", (w / 2 - 120, h - 540), "L", (w / 2, h - 640), "L", (w / 2 + 120, h - 540), "Z"), a),
            el("circle", cx=w / 2, cy=h - 470, r=32, fill="#3A2A45"),
            S(d, C(w / 2 + 60, h - 640, 26), base("sky"), shadow=None)]


def swing(d, w, h, c, a):
    out = [contact(w, h, 0.44)]
    for x, dx in ((30, 50), (w - 30, -50)):
        out.append(el("line", x1=x, y1=h - 6, x2=x + dx, y2=40, stroke=darker(WOOD, 0.3), stroke_width=28, stroke_linecap="round"))
        out.append(el("line", x1=x, y1=h - 6, x2=x + dx, y2=40, stroke=WOOD, stroke_width=16, stroke_linecap="round"))
    out.append(S(d, R(50, 24, w - 100, 36, 16), WOOD))
    for x in (w * 0.33, w * 0.67):
        out.append(el("line", x1=x, y1=56, x2=x, y2=h - 210, stroke="#C9B08E", stroke_width=8))
    out.append(S(d, R(w * 0.26, h - 230, w * 0.48, 34, 14), c))
    out.append(el("path", d=heart_path(w / 2, h - 250, 26), fill=a))
    return out


def flower_cart(d, w, h, c, a):
    out = [contact(w, h)]
    top = h - 250
    for k in range(5):
        x = 70 + k * (w - 140) / 4
        col = [base("strawberry"), base("lemon"), base("lavender"), base("peach"), base("sky")][k]
        out.append(el("line", x1=x, y1=top + 10, x2=x, y2=top - 60, stroke=dark("mint"), stroke_width=8))
        out.append(S(d, C(x, top - 70, 34), col, shadow=None))
        out.append(el("circle", cx=x, cy=top - 70, r=12, fill=base("lemon")))
    out.append(S(d, R(20, top, w - 60, 130, 16), c))
    out.append(el("line", x1=w - 60, y1=top + 40, x2=w - 10, y2=top - 40, stroke=darker(c, 0.3), stroke_width=12, stroke_linecap="round"))
    out.append(S(d, C(90, h - 70, 60), a))
    out.append(S(d, C(w - 130, h - 70, 60), a))
    return out


def ladder_cart(d, w, h, c, a):
    out = [contact(w, h)]
    out.append(el("line", x1=w * 0.3, y1=h - 120, x2=w * 0.45, y2=40, stroke=darker(c, 0.3), stroke_width=20, stroke_linecap="round"))
    out.append(el("line", x1=w * 0.7, y1=h - 120, x2=w * 0.55, y2=40, stroke=darker(c, 0.3), stroke_width=20, stroke_linecap="round"))
    for k in range(1, 6):
        t = k / 6.0
        y = h - 120 - t * (h - 160)
        out.append(el("line", x1=w * (0.3 + 0.15 * t), y1=y, x2=w * (0.7 - 0.15 * t), y2=y, stroke=c, stroke_width=14, stroke_linecap="round"))
    out.append(S(d, R(20, h - 140, w - 40, 80, 14), c))
    out.append(S(d, C(70, h - 40, 32), a))
    out.append(S(d, C(w - 70, h - 40, 32), a))
    return out


def planter_bench(d, w, h, c, a):
    out = bench(d, w, h, c, a)
    for k in range(3):
        x = 90 + k * (w - 180) / 2
        out.append(S(d, E(x, h - 250, 50, 40), [base("mint"), "#8FD18A", base("mint")][k], shadow=None))
        out.append(S(d, P("M", (x - 40, h - 230), "L", (x + 40, h - 230), "L", (x + 30, h - 152), "L", (x - 30, h - 152), "Z"), "#E0855E", shadow=None))
    return out


def trellis(d, w, h, c, a):
    out = [contact(w, h)]
    for i, col in enumerate(["#FF7A8A", "#FFB38A", "#FFE27A", "#8FE3C0", "#8CCBFF", "#C3A6FF"]):
        r = w / 2 - 20 - i * 22
        out.append(el("path", d="M%.1f,%.1f L%.1f,%.1f A%.1f,%.1f 0 0 1 %.1f,%.1f L%.1f,%.1f" % (w / 2 - r, h - 6, w / 2 - r, h * 0.5, r, r, w / 2 + r, h * 0.5, w / 2 + r, h - 6),
                      fill="none", stroke=col, stroke_width=18))
    for x, y in ((w * 0.2, h * 0.4), (w * 0.8, h * 0.45), (w * 0.5, h * 0.12), (w * 0.12, h * 0.7)):
        out.append(S(d, E(x, y, 30, 18), base("mint"), shadow=None))
    return out


def pond(d, w, h, c, a):
    out = [S(d, E(w / 2, h - 60, w * 0.47, 54), c, shadow=None)]
    out.append(el("ellipse", cx=w / 2, cy=h - 60, rx=w * 0.38, ry=38, fill=lighter(c, 0.3), opacity=0.6))
    for x in (w * 0.3, w * 0.66):
        out.append(el("path", d=pd("M", (x, h - 60), "L", (x + 40, h - 80), "A40,22 0 1 1 %.1f,%.1f" % (x + 40, h - 40), "Z"), fill=base("mint"),
                      stroke=dark("mint"), stroke_width=4))
    out.append(S(d, C(w * 0.66 + 10, h - 80, 16), base("strawberry"), shadow=None))
    for k, x in enumerate((w * 0.1, w * 0.88)):
        out.append(el("path", d=pd("M", (x, h - 40), "Q", (x - 10, h - 160), (x + 10, h - 220)), fill="none", stroke=dark("mint"), stroke_width=8))
        out.append(S(d, E(x + 10, h - 220, 12, 30), base("cocoa"), shadow=None))
    return out


def glass_dome(d, w, h, c, a, water=False):
    top = h - 420
    out = [contact(w, h), S(d, R(30, h - 60, w - 60, 56, 14), WOOD)]
    inner = lighter(c, 0.5) if water else "#EAF7EE"
    out.append(el("path", d=pd("M", (44, h - 60), "L", (44, top + 160), "A%.1f,%.1f 0 0 1 %.1f,%.1f" % ((w - 88) / 2, 160, w - 44, top + 160),
                               "L", (w - 44, h - 60), "Z"), fill=inner, fill_opacity=0.85, stroke=darker(c, 0.3), stroke_width=SW))
    if water:
        for x, y, col in ((w * 0.35, h - 200, base("peach")), (w * 0.62, h - 290, base("lemon"))):
            out.append(el("ellipse", cx=x, cy=y, rx=40, ry=24, fill=col, stroke=darker(col, 0.3), stroke_width=4))
            out.append(el("path", d=pd("M", (x + 36, y), "L", (x + 64, y - 20), "L", (x + 64, y + 20), "Z"), fill=col))
        for x, y, r in ((w * 0.5, h - 360, 12), (w * 0.56, h - 400, 8)):
            out.append(el("circle", cx=x, cy=y, r=r, fill="none", stroke=WHITE, stroke_width=3))
    else:
        out.append(S(d, E(w * 0.35, h - 120, 60, 50), base("mint"), shadow=None))
        out.append(S(d, R(w * 0.6, h - 230, 40, 170, 20), "#6CC98F", shadow=None))
        out.append(S(d, C(w * 0.6 + 20, h - 240, 16), base("strawberry"), shadow=None))
    out.append(el("path", d=pd("M", (80, top + 200), "Q", (90, top + 80), (160, top + 50)), fill="none", stroke=WHITE, stroke_width=12, stroke_linecap="round", opacity=0.7))
    return out


def terrarium(d, w, h, c, a):
    return glass_dome(d, w, h, c, a)


def fish_tank(d, w, h, c, a):
    return glass_dome(d, w, h, c, a, water=True)


def kelp(d, w, h, c, a):
    out = [contact(w, h, 0.3), S(d, R(w / 2 - 100, h - 120, 200, 116, 30), "#B4ADA6")]
    for k, x in enumerate((w * 0.35, w * 0.5, w * 0.65)):
        dd = pd("M", (x, h - 100))
        y = h - 100
        while y > 80 + k * 40:
            dd += " q%d,-40 0,-80" % (30 if (y // 80) % 2 else -30)
            y -= 80
        out.append(el("path", d=dd, fill="none", stroke=darker(c, 0.3), stroke_width=30, stroke_linecap="round"))
        out.append(el("path", d=dd, fill="none", stroke=c, stroke_width=18, stroke_linecap="round"))
    for x, y, r in ((w * 0.7, 120, 14), (w * 0.3, 200, 10)):
        out.append(el("circle", cx=x, cy=y, r=r, fill="none", stroke=WHITE, stroke_width=4))
    return out


def diver_helmet(d, w, h, c, a):
    cy = h - 200
    out = [contact(w, h, 0.36), S(d, R(w / 2 - 150, h - 90, 300, 86, 20), darker(c, 0.1)), S(d, C(w / 2, cy, 150), c)]
    out.append(S(d, C(w / 2, cy, 70), GLASS, shadow=None))
    for k in range(8):
        ang = math.radians(k * 45)
        out.append(el("circle", cx=w / 2 + 86 * math.cos(ang), cy=cy + 86 * math.sin(ang), r=8, fill=GOLD))
    out.append(S(d, C(w / 2 + 120, cy - 80, 30), GLASS, shadow=None))
    out.append(d.gloss(w / 2 - 70, cy - 90, 30, 14))
    return out


def ship_wheel(d, w, h, c, a):
    out = [contact(w, h, 0.3), S(d, R(w / 2 - 40, h - 260, 80, 256, 14), WOOD)]
    cy = h - 400
    for k in range(8):
        ang = math.radians(k * 45)
        out.append(el("line", x1=w / 2, y1=cy, x2=w / 2 + 150 * math.cos(ang), y2=cy + 150 * math.sin(ang), stroke=darker(c, 0.3),
                      stroke_width=26, stroke_linecap="round"))
        out.append(el("line", x1=w / 2, y1=cy, x2=w / 2 + 150 * math.cos(ang), y2=cy + 150 * math.sin(ang), stroke=c,
                      stroke_width=14, stroke_linecap="round"))
    out.append(el("circle", cx=w / 2, cy=cy, r=100, fill="none", stroke=darker(c, 0.3), stroke_width=32))
    out.append(el("circle", cx=w / 2, cy=cy, r=100, fill="none", stroke=c, stroke_width=20))
    out.append(S(d, C(w / 2, cy, 30), GOLD, shadow=None))
    return out


def rope_coil(d, w, h, c, a):
    out = [contact(w, h)]
    for k in range(4):
        out.append(S(d, E(w / 2, h - 40 - k * 46, w * (0.42 - k * 0.05), 40), c if k % 2 == 0 else lighter(c, 0.15)))
    out.append(el("path", d=pd("M", (w / 2 + 60, h - 200), "Q", (w / 2 + 160, h - 300), (w / 2 + 100, h - 360)), fill="none",
                  stroke=darker(c, 0.3), stroke_width=26, stroke_linecap="round"))
    out.append(el("path", d=pd("M", (w / 2 + 60, h - 200), "Q", (w / 2 + 160, h - 300), (w / 2 + 100, h - 360)), fill="none",
                  stroke=c, stroke_width=16, stroke_linecap="round"))
    return out


def spyglass(d, w, h, c, a):
    return telescope(d, w, h, GOLD, c)


# -- bathhouse -----------------------------------------------------------------------------------------
def tub(d, w, h, c, a):
    top = h - 260
    out = [contact(w, h)]
    for k in range(6):
        out.append(el("circle", cx=90 + k * (w - 180) / 5, cy=top - 30 - (k % 2) * 30, r=30 + (k % 3) * 8, fill=WHITE, stroke="#C9DDEA", stroke_width=4))
    out.append(S(d, P("M", (20, top), "L", (w - 20, top), "L", (w - 50, h - 8), "L", (50, h - 8), "Z"), c))
    for k in range(1, 5):
        x = 20 + k * (w - 40) / 5
        out.append(el("line", x1=x, y1=top + 4, x2=x + (w / 2 - x) * 0.12, y2=h - 12, stroke=darker(c, 0.3), stroke_width=4))
    for y in (top + 50, h - 60):
        out.append(el("line", x1=30, y1=y, x2=w - 30, y2=y, stroke="#8E9BAA", stroke_width=10))
    return out


def towel_rack(d, w, h, c, a):
    out = [contact(w, h, 0.4)]
    for x in (40, w - 40):
        out.append(S(d, R(x - 12, 60, 24, h - 66, 10), WOOD))
    for k, y in enumerate((110, 260)):
        out.append(S(d, R(30, y, w - 60, 20, 10), WOOD, shadow=None))
        col = c if k == 0 else a
        out.append(S(d, P("M", (70, y + 10), "L", (w - 70, y + 10), "L", (w - 80, y + 180), "L", (80, y + 180), "Z"), col, shadow=(4, 4)))
        out.append(el("rect", x=80, y=y + 140, width=w - 160, height=14, fill=WHITE, opacity=0.7))
    return out


def bath_stool(d, w, h, c, a):
    return [contact(w, h, 0.35), S(d, P("M", (w * 0.2, h - 180), "L", (w * 0.8, h - 180), "L", (w * 0.72, h - 6), "L", (w * 0.6, h - 6),
                                        "Q", (w / 2, h - 90), (w * 0.4, h - 6), "L", (w * 0.28, h - 6), "Z"), c),
            S(d, R(w * 0.14, h - 210, w * 0.72, 40, 16), lighter(c, 0.15)),
            S(d, E(w * 0.7, h - 250, 50, 34), a, shadow=None),
            el("circle", cx=w * 0.74, cy=h - 300, r=16, fill=WHITE, stroke="#C9DDEA", stroke_width=3)]


def mirror(d, w, h, c, a):
    out = [contact(w, h, 0.32)] + legs(d, (w / 2 - 60, w / 2 + 60), h - 200, h, darker(c, 0.2), 22)
    cy = h - 400
    for k in range(7):
        ang = math.radians(200 + k * 23)
        x, y = w / 2 + 170 * math.cos(ang), cy + 220 * math.sin(ang)
        out.append(el("path", d=pd("M", (w / 2 + 140 * math.cos(ang), cy + 190 * math.sin(ang)), "L", (x, y)), stroke=c, stroke_width=22, stroke_linecap="round"))
    out.append(S(d, E(w / 2, cy, 150, 200), c))
    out.append(el("ellipse", cx=w / 2, cy=cy, rx=118, ry=166, fill=d.linear([(0, "#F2FBFF"), (1, "#B6DEFF")], 0, 0, 1, 1), stroke=WHITE, stroke_width=6))
    out.append(el("path", d=pd("M", (w / 2 - 70, cy - 60), "L", (w / 2 - 20, cy - 110)), stroke=WHITE, stroke_width=12, stroke_linecap="round"))
    out.append(S(d, C(w / 2, cy - 210, 24), a, shadow=None))
    return out


def bucket_stack(d, w, h, c, a):
    out = [contact(w, h)]
    for k, (cx, y) in enumerate(((w * 0.3, h - 6), (w * 0.7, h - 6), (w * 0.5, h - 156))):
        col = c if k != 2 else a
        out.append(S(d, P("M", (cx - 100, y - 150), "L", (cx + 100, y - 150), "L", (cx + 80, y), "L", (cx - 80, y), "Z"), col))
        out.append(el("line", x1=cx - 96, y1=y - 110, x2=cx + 96, y2=y - 110, stroke="#8E9BAA", stroke_width=8))
    return out


# -- beach and play ------------------------------------------------------------------------------------------
def sand_castle(d, w, h, c, a):
    out = [contact(w, h)]
    out.append(S(d, R(40, h - 220, w - 80, 216, 16), c))
    for x in (40, w / 2 - 60, w - 160):
        out.append(S(d, R(x, h - 340, 120, 140, 12), c))
        for k in range(3):
            out.append(el("rect", x=x + 8 + k * 40, y=h - 366, width=26, height=30, rx=6, fill=c, stroke=darker(c, 0.38), stroke_width=5))
    out.append(S(d, P("M", (w / 2 - 40, h - 6), "L", (w / 2 - 40, h - 100), "A40,40 0 0 1 %.1f,%.1f" % (w / 2 + 40, h - 100), "L", (w / 2 + 40, h - 6), "Z"), darker(c, 0.25), shadow=None))
    out.append(el("line", x1=w / 2, y1=h - 340, x2=w / 2, y2=h - 460, stroke=darker(WOOD, 0.3), stroke_width=8))
    out.append(el("path", d=pd("M", (w / 2, h - 460), "L", (w / 2 + 70, h - 435), "L", (w / 2, h - 410), "Z"), fill=a))
    return out


def slide(d, w, h, c, a):
    out = [contact(w, h)]
    out.append(el("line", x1=w * 0.75, y1=h - 6, x2=w * 0.75, y2=h * 0.2, stroke=darker(a, 0.3), stroke_width=20))
    out.append(el("line", x1=w - 30, y1=h - 6, x2=w - 30, y2=h * 0.2, stroke=darker(a, 0.3), stroke_width=20))
    for k in range(1, 5):
        y = h - 6 - k * (h * 0.8) / 5
        out.append(el("line", x1=w * 0.75, y1=y, x2=w - 30, y2=y, stroke=a, stroke_width=12))
    out.append(S(d, P("M", (w * 0.75, h * 0.2), "Q", (w * 0.45, h * 0.3), (w * 0.25, h - 80), "Q", (w * 0.15, h - 20), (20, h - 20), "L", (20, h - 70),
                      "Q", (w * 0.15, h - 70), (w * 0.22, h - 120), "Q", (w * 0.42, h * 0.2 - 10), (w * 0.75, h * 0.2 - 60), "Z"), c))
    out.append(S(d, P("M", (w * 0.68, h * 0.2 - 40), "Q", (w * 0.87, h * 0.2 - 160), (w - 10, h * 0.2 - 40), "Z"), lighter(c, 0.2)))
    return out


def ball_pile(d, w, h, c, a):
    out = [contact(w, h)]
    spots = [(0.25, 0, 90), (0.55, 0, 100), (0.82, 0, 80), (0.4, 1, 90), (0.7, 1, 80), (0.55, 2, 85)]
    cols = [c, a, base("lemon"), base("sky"), base("strawberry"), base("mint")]
    for (fx, row, r), col in zip(spots, cols):
        cy = h - r - 4 - row * 150
        out.append(S(d, C(w * fx, cy, r), WHITE))
        for k in range(3):
            out.append(el("path", d=pd("M", (w * fx, cy - r + 6), "Q", (w * fx + (k - 1) * r * 0.9, cy), (w * fx, cy + r - 6)), fill="none",
                          stroke=[col, cols[(k + 2) % 6], cols[(k + 4) % 6]][k], stroke_width=r * 0.28))
        out.append(d.gloss(w * fx - r * 0.4, cy - r * 0.45, r * 0.22, r * 0.12))
    return out


def driftwood_fort(d, w, h, c, a):
    out = [contact(w, h)]
    for k in range(7):
        x = 40 + k * (w - 80) / 6
        top = h - 300 - (k % 2) * 60
        out.append(S(d, R(x - 26, top, 52, h - top - 4, 24), c if k % 2 else lighter(c, 0.12)))
    out.append(S(d, P("M", (20, h - 330), "L", (w / 2, h - 520), "L", (w - 20, h - 330), "Z"), a))
    out.append(el("rect", x=w / 2 - 50, y=h - 180, width=100, height=176, rx=46, fill="#5C3A2C", opacity=0.85))
    out.append(el("line", x1=w / 2, y1=h - 520, x2=w / 2, y2=h - 620, stroke=darker(WOOD, 0.3), stroke_width=8))
    out.append(el("path", d=pd("M", (w / 2, h - 620), "L", (w / 2 + 70, h - 595), "L", (w / 2, h - 570), "Z"), fill=base("strawberry")))
    return out


def bucket_spade(d, w, h, c, a):
    out = [contact(w, h, 0.4)]
    out.append(el("line", x1=w * 0.72, y1=h - 120, x2=w * 0.9, y2=h - 520, stroke=darker(WOOD, 0.3), stroke_width=22, stroke_linecap="round"))
    out.append(S(d, P("M", (w * 0.64, h - 130), "Q", (w * 0.66, h - 20), (w * 0.76, h - 10), "Q", (w * 0.86, h - 40), (w * 0.82, h - 140), "Z"), a))
    out.append(el("path", d=pd("M", (w * 0.12, h - 280), "Q", (w * 0.36, h - 480), (w * 0.6, h - 280)), fill="none", stroke=darker(c, 0.3), stroke_width=10))
    out.append(S(d, P("M", (w * 0.08, h - 280), "L", (w * 0.64, h - 280), "L", (w * 0.56, h - 6), "L", (w * 0.16, h - 6), "Z"), c))
    out.append(el("path", d=rounded_star_path(w * 0.36, h - 150, 40, 18), fill=WHITE, opacity=0.85))
    return out


def rocking_horse(d, w, h, c, a):
    out = [contact(w, h)]
    out.append(el("path", d=pd("M", (20, h - 80), "Q", (w / 2, h + 30), (w - 20, h - 80)), fill="none", stroke=darker(WOOD, 0.3), stroke_width=30, stroke_linecap="round"))
    out.append(el("path", d=pd("M", (20, h - 80), "Q", (w / 2, h + 30), (w - 20, h - 80)), fill="none", stroke=WOOD, stroke_width=18, stroke_linecap="round"))
    for x in (w * 0.3, w * 0.7):
        out.append(el("line", x1=x, y1=h - 50, x2=x, y2=h - 220, stroke=darker(c, 0.3), stroke_width=30, stroke_linecap="round"))
        out.append(el("line", x1=x, y1=h - 50, x2=x, y2=h - 220, stroke=c, stroke_width=18, stroke_linecap="round"))
    out.append(S(d, E(w / 2, h - 250, w * 0.32, 70), c))
    out.append(S(d, P("M", (w * 0.7, h - 280), "L", (w * 0.78, h - 430), "Q", (w * 0.95, h - 440), (w * 0.95, h - 370), "L", (w * 0.84, h - 300), "Z"), c))
    out.append(el("circle", cx=w * 0.84, cy=h - 400, r=9, fill="#3A2A45"))
    out.append(el("path", d=pd("M", (w * 0.74, h - 420), "Q", (w * 0.62, h - 380), (w * 0.68, h - 300)), fill="none", stroke=a, stroke_width=20, stroke_linecap="round"))
    out.append(S(d, R(w * 0.38, h - 330, w * 0.22, 40, 14), a, shadow=None))
    out.append(el("path", d=pd("M", (w * 0.2, h - 260), "Q", (w * 0.06, h - 230), (w * 0.1, h - 170)), fill="none", stroke=a, stroke_width=20, stroke_linecap="round"))
    return out


def rug(d, w, h, c, a):
    out = [S(d, E(w / 2, h - 60, w * 0.48, 52), c, shadow=(6, 6)),
           el("ellipse", cx=w / 2, cy=h - 60, rx=w * 0.38, ry=38, fill="none", stroke=a, stroke_width=8),
           el("path", d=heart_path(w / 2, h - 60, 22), fill=a)]
    for k in range(9):
        ang = math.radians(k * 40)
        out.append(el("circle", cx=w / 2 + w * 0.43 * math.cos(ang), cy=h - 60 + 46 * math.sin(ang), r=6, fill=lighter(a, 0.2)))
    return out


def oven(d, w, h, c, a):
    top = h - 470
    out = [contact(w, h), S(d, P("M", (20, h - 6), "L", (20, top + 120), "Q", (w / 2, top - 60), (w - 20, top + 120), "L", (w - 20, h - 6), "Z"), c)]
    for row in range(5):
        y = top + 140 + row * 60
        for k in range(4):
            x = 30 + k * (w - 60) / 4 + (30 if row % 2 else 0)
            if x + 70 < w - 20:
                out.append(el("rect", x=x, y=y, width=(w - 60) / 4 - 10, height=50, rx=8, fill=darker(c, 0.1), opacity=0.7))
    out.append(el("path", d=pd("M", (w / 2 - 110, h - 60), "L", (w / 2 - 110, h - 200), "A110,110 0 0 1 %.1f,%.1f" % (w / 2 + 110, h - 200), "L", (w / 2 + 110, h - 60), "Z"),
                  fill="#4A2A22"))
    out.append(el("ellipse", cx=w / 2, cy=h - 90, rx=80, ry=26, fill=base("peach")))
    out.append(el("path", d=pd("M", (w / 2 - 40, h - 100), "Q", (w / 2 - 30, h - 170), (w / 2, h - 190), "Q", (w / 2 + 10, h - 130), (w / 2 + 40, h - 100), "Z"), fill=GOLD))
    out.append(S(d, R(w / 2 - 140, h - 60, 280, 50, 12), a))
    return out


def jam_shelf(d, w, h, c, a):
    return shelf(d, w, h, c, a)


KINDS = {
    "sofa": sofa, "armchair": armchair, "pouf": pouf, "bench": bench, "stool": stool, "mushroom_stool": mushroom_stool,
    "round_table": round_table, "map_table": map_table, "counter": counter, "cake_stand": cake_stand,
    "cabinet": cabinet, "hutch": hutch, "display_case": display_case, "nightstand": nightstand, "wardrobe": wardrobe,
    "shelf": jam_shelf, "bookcase": bookcase, "chest": chest, "crate": crate, "sacks": sacks, "basket": basket,
    "bread_basket": bread_basket, "floor_lamp": floor_lamp, "desk_lamp": desk_lamp, "candle_stand": candle_stand,
    "telescope": telescope, "globe": globe, "gramophone": gramophone, "music_box": music_box, "canopy_bed": canopy_bed,
    "hammock": hammock, "watering_can": watering_can, "birdhouse": birdhouse, "swing": swing, "flower_cart": flower_cart,
    "ladder_cart": ladder_cart, "planter_bench": planter_bench, "trellis": trellis, "pond": pond, "terrarium": terrarium,
    "fish_tank": fish_tank, "kelp": kelp, "diver_helmet": diver_helmet, "ship_wheel": ship_wheel, "rope_coil": rope_coil,
    "spyglass": spyglass, "tub": tub, "towel_rack": towel_rack, "bath_stool": bath_stool, "mirror": mirror,
    "bucket_stack": bucket_stack, "sand_castle": sand_castle, "slide": slide, "ball_pile": ball_pile,
    "driftwood_fort": driftwood_fort, "bucket_spade": bucket_spade, "rocking_horse": rocking_horse, "rug": rug, "oven": oven,
}

# Height each archetype is drawn at; a smaller slot shrinks the whole piece to fit rather than
# cutting it, so every piece keeps its proportions whatever its place in the room.
NATURAL_HEIGHT = {
    "sofa": 340, "armchair": 340, "pouf": 240, "bench": 300, "stool": 240, "mushroom_stool": 360,
    "round_table": 360, "map_table": 260, "counter": 440, "cake_stand": 440, "cabinet": 540, "hutch": 600,
    "display_case": 560, "nightstand": 380, "wardrobe": 620, "shelf": 400, "bookcase": 560, "chest": 270,
    "crate": 400, "sacks": 380, "basket": 300, "bread_basket": 270, "floor_lamp": 600, "desk_lamp": 560,
    "candle_stand": 560, "telescope": 470, "globe": 490, "gramophone": 600, "music_box": 600, "canopy_bed": 520,
    "hammock": 420, "watering_can": 300, "birdhouse": 680, "swing": 520, "flower_cart": 360, "ladder_cart": 600,
    "planter_bench": 320, "trellis": 600, "pond": 150, "terrarium": 440, "fish_tank": 440, "kelp": 600,
    "diver_helmet": 370, "ship_wheel": 580, "rope_coil": 380, "spyglass": 470, "tub": 330, "towel_rack": 520,
    "bath_stool": 330, "mirror": 640, "bucket_stack": 330, "sand_castle": 480, "slide": 600, "ball_pile": 420,
    "driftwood_fort": 640, "bucket_spade": 540, "rocking_horse": 460, "rug": 150, "oven": 480,
}


def draw_piece(d, kind, w, h, colour, accent):
    """Elements of one piece filling a w x h picture, bottom edge on the floor."""
    natural = NATURAL_HEIGHT[kind]
    k = min(1.0, h / float(natural))
    if k >= 1.0:
        return KINDS[kind](d, w, h, colour, accent)
    wn, hn = w / k, h / k
    return [group(KINDS[kind](d, wn, hn, colour, accent), transform="scale(%.4f)" % k)]
