"""Small SVG writer shared by every art generator.

The game's renderer draws only plain shapes, solid paint, gradients and opacity, so this
module offers exactly those and nothing else; check_svg.py enforces the same set.
"""
import math
import os

# ART direction palette: base colour and the darker shade used for its outlines.
PALETTE = {
    "cream": ("#FFF4E0", "#D9B98C"),
    "peach": ("#FFB38A", "#D9774E"),
    "strawberry": ("#FF7A8A", "#C94A5C"),
    "mint": ("#8FE3C0", "#3FA37E"),
    "sky": ("#8CCBFF", "#3F86C9"),
    "lavender": ("#C3A6FF", "#7A5CC9"),
    "lemon": ("#FFE27A", "#C9A43F"),
    "cocoa": ("#8A5A44", "#5C3A2C"),
}
PLUM = "#4A3358"          # board fill and dim backgrounds
SHADOW = PLUM             # shadows are plum at low opacity, never black
WHITE = "#FFFFFF"


def _hex_to_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _rgb_to_hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    """Blend colour a toward b by t (0 keeps a)."""
    ra, rb = _hex_to_rgb(a), _hex_to_rgb(b)
    return _rgb_to_hex([x + (y - x) * t for x, y in zip(ra, rb)])


def lighter(c, t=0.3):
    return mix(c, WHITE, t)


def darker(c, t=0.3):
    return mix(c, "#2A1A22", t)


def base(name):
    return PALETTE[name][0]


def dark(name):
    return PALETTE[name][1]


def fmt(v):
    if isinstance(v, float):
        s = "%.2f" % v
        s = s.rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def el(tag, **attrs):
    """One element as text; underscores in attribute names become dashes."""
    parts = []
    for k, v in attrs.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        if name == "viewbox":
            name = "viewBox"
        parts.append('%s="%s"' % (name, fmt(v)))
    return "<%s %s/>" % (tag, " ".join(parts))


def group(children, transform=None, opacity=None):
    attrs = []
    if transform:
        attrs.append('transform="%s"' % transform)
    if opacity is not None:
        attrs.append('opacity="%s"' % fmt(opacity))
    head = "<g%s>" % ("" if not attrs else " " + " ".join(attrs))
    return head + "".join(children) + "</g>"


def shape(tag, **geometry):
    """A geometry-only element description, painted later by Svg.soft or Svg.flat."""
    return (tag, geometry)


def circle(cx, cy, r):
    return shape("circle", cx=cx, cy=cy, r=r)


def ellipse(cx, cy, rx, ry):
    return shape("ellipse", cx=cx, cy=cy, rx=rx, ry=ry)


def rect(x, y, w, h, r=0):
    return shape("rect", x=x, y=y, width=w, height=h, rx=r if r else None, ry=r if r else None)


def path(d):
    return shape("path", d=d)


def polygon(points):
    return shape("polygon", points=" ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points))


def poly_points(points):
    return " ".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in points)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star_path(cx, cy, r_out, r_in, n=5, rot=-90):
    """A star whose points are softened by quadratic curves (toy-like, no sharp tips)."""
    pts = star_points(cx, cy, r_out, r_in, n, rot)
    d = []
    m = len(pts)
    for i in range(m):
        p = pts[i]
        prev = pts[i - 1]
        nxt = pts[(i + 1) % m]
        a = (p[0] + (prev[0] - p[0]) * 0.18, p[1] + (prev[1] - p[1]) * 0.18)
        b = (p[0] + (nxt[0] - p[0]) * 0.18, p[1] + (nxt[1] - p[1]) * 0.18)
        d.append(("M" if i == 0 else "L") + "%s,%s" % (fmt(a[0]), fmt(a[1])))
        d.append("Q%s,%s %s,%s" % (fmt(p[0]), fmt(p[1]), fmt(b[0]), fmt(b[1])))
    return "".join(d) + "Z"


def heart_path(cx, cy, s):
    """Heart centred near (cx, cy), about 2s wide."""
    return ("M{0},{1} C{2},{3} {4},{5} {6},{7} C{8},{9} {10},{11} {0},{12} "
            "C{13},{11} {14},{9} {15},{7} C{16},{5} {17},{3} {0},{1}Z").format(
        fmt(cx), fmt(cy - s * 0.45),
        fmt(cx - s * 0.2), fmt(cy - s * 1.05), fmt(cx - s * 1.0), fmt(cy - s * 0.95),
        fmt(cx - s * 1.0), fmt(cy - s * 0.3),
        fmt(cx - s * 1.0), fmt(cy + s * 0.2), fmt(cx - s * 0.45), fmt(cy + s * 0.55),
        fmt(cy + s * 0.95),
        fmt(cx + s * 0.45), fmt(cx + s * 1.0), fmt(cx + s * 1.0),
        fmt(cx + s * 1.0), fmt(cx + s * 0.2))


class Svg:
    """An SVG document built from painted shapes; gradients are deduplicated per file."""

    def __init__(self, width, height, vb_width=None, vb_height=None):
        self.width = width
        self.height = height
        self.vbw = vb_width if vb_width is not None else width
        self.vbh = vb_height if vb_height is not None else height
        self.defs = []
        self.body = []
        self._grads = {}

    # -- paint servers -------------------------------------------------------------
    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        """stops: list of (offset, colour) or (offset, colour, opacity)."""
        key = ("L", tuple(stops), x1, y1, x2, y2, units)
        if key not in self._grads:
            gid = "g%d" % len(self._grads)
            self._grads[key] = gid
            inner = "".join(self._stop(s) for s in stops)
            c = lambda v: self._coord(v, units)
            self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s'
                             '</linearGradient>' % (gid, c(x1), c(y1), c(x2), c(y2),
                                                    self._units(units), inner))
        return "url(#%s)" % self._grads[key]

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
        key = ("R", tuple(stops), cx, cy, r, fx, fy, units)
        if key not in self._grads:
            gid = "g%d" % len(self._grads)
            self._grads[key] = gid
            inner = "".join(self._stop(s) for s in stops)
            c = lambda v: self._coord(v, units)
            focus = ""
            if fx is not None:
                focus = ' fx="%s" fy="%s"' % (c(fx), c(fy))
            self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s'
                             '</radialGradient>' % (gid, c(cx), c(cy), c(r), focus,
                                                    self._units(units), inner))
        return "url(#%s)" % self._grads[key]

    @staticmethod
    def _coord(v, units):
        # Bounding-box coordinates are written as percentages: the game's SVG rasteriser reads a
        # bare number as user-space pixels even inside a bounding-box gradient.
        return fmt(v) if units == "userSpaceOnUse" else fmt(float(v) * 100) + "%"

    @staticmethod
    def _units(units):
        return ' gradientUnits="%s"' % units if units else ""

    @staticmethod
    def _stop(s):
        if len(s) == 3:
            return '<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (
                fmt(float(s[0])), s[1], fmt(float(s[2])))
        return '<stop offset="%s" stop-color="%s"/>' % (fmt(float(s[0])), s[1])

    def body_fill(self, colour):
        """The soft fill every toy surface gets: lit top-left, settling to its colour."""
        return self.linear([(0, lighter(colour, 0.35)), (0.55, colour), (1, darker(colour, 0.06))],
                           0.2, 0, 0.8, 1)

    # -- painting ------------------------------------------------------------------
    def add(self, text):
        self.body.append(text)
        return text

    def flat(self, shp, fill="none", stroke=None, sw=None, opacity=None, **extra):
        tag, geo = shp
        attrs = dict(geo)
        attrs.update(fill=fill, stroke=stroke, stroke_width=sw, opacity=opacity)
        if stroke is not None:
            attrs.setdefault("stroke_linejoin", "round")
            attrs.setdefault("stroke_linecap", "round")
        attrs.update(extra)
        return el(tag, **attrs)

    def soft(self, shp, colour, outline=None, sw=5, shadow=(6, 8), shadow_opacity=0.18, grad=True,
             transform=None):
        """Shadow, gradient body and a darker outline: the house style of every solid thing."""
        if transform:
            return group([self.soft(shp, colour, outline, sw, shadow, shadow_opacity, grad)], transform=transform)
        out = []
        if shadow:
            out.append(group([self.flat(shp, fill=SHADOW)],
                             transform="translate(%s %s)" % (fmt(shadow[0]), fmt(shadow[1])),
                             opacity=shadow_opacity))
        fill = self.body_fill(colour) if grad else colour
        out.append(self.flat(shp, fill=fill, stroke=outline or darker(colour, 0.35),
                             sw=sw if sw else None))
        return "".join(out)

    def gloss(self, cx, cy, rx, ry, rot=-30, opacity=0.55):
        """Top-left highlight."""
        return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=WHITE, opacity=opacity,
                  transform="rotate(%s %s %s)" % (fmt(rot), fmt(cx), fmt(cy)))

    def sparkle(self, cx, cy, s, colour=WHITE, opacity=0.95):
        d = ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%sZ" % (
            fmt(cx), fmt(cy - s), fmt(cx + s * 0.18), fmt(cy - s * 0.18), fmt(cx + s), fmt(cy),
            fmt(cx + s * 0.18), fmt(cy + s * 0.18), fmt(cx), fmt(cy + s),
            fmt(cx - s * 0.18), fmt(cy + s * 0.18), fmt(cx - s), fmt(cy),
            fmt(cx - s * 0.18), fmt(cy - s * 0.18), fmt(cx), fmt(cy - s)))
        return el("path", d=d, fill=colour, opacity=opacity)

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
                % (fmt(self.width), fmt(self.height), fmt(self.vbw), fmt(self.vbh)))
        defs = "<defs>" + "".join(self.defs) + "</defs>" if self.defs else ""
        return head + defs + "".join(self.body) + "</svg>\n"

    def save(self, resources, logical_path):
        """Write resources/<logical_path>.svg (the game loads pictures by path without extension)."""
        target = os.path.join(resources, logical_path + ".svg")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as f:
            f.write(self.text())
        return target


def resources_dir():
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.normpath(os.path.join(here, "..", "..", "resources"))


def pd(*parts):
    """Path data from commands and points: pd("M", (0, 0), "L", (4, 0), "Z")."""
    out = []
    for p in parts:
        if isinstance(p, str):
            out.append(p)
        else:
            out.append("%s,%s " % (fmt(float(p[0])), fmt(float(p[1]))))
    return "".join(out).strip()
