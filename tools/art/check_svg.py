#!/usr/bin/env python3
"""Rejects any SVG under resources/ that uses something the game's renderer does not draw.

Allowed: path, rect, circle, ellipse, line, polyline, polygon, g (with transform), solid fill and
stroke, linear and radial gradients, and opacity. Every file needs width, height and viewBox, and
every url(#...) must name a gradient of the same file. Prints PATH: message per problem; exit 1 on any.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

SVG_NS = "{http://www.w3.org/2000/svg}"
GEOMETRY = {"path": {"d"}, "rect": {"x", "y", "width", "height", "rx", "ry"},
            "circle": {"cx", "cy", "r"}, "ellipse": {"cx", "cy", "rx", "ry"},
            "line": {"x1", "y1", "x2", "y2"}, "polyline": {"points"}, "polygon": {"points"}}
PAINT = {"fill", "stroke", "stroke-width", "stroke-linecap", "stroke-linejoin", "stroke-miterlimit",
         "opacity", "fill-opacity", "stroke-opacity", "fill-rule", "transform"}
ALLOWED = {tag: attrs | PAINT for tag, attrs in GEOMETRY.items()}
ALLOWED.update({
    "svg": {"width", "height", "viewBox", "version"},
    "g": {"transform", "opacity", "fill", "stroke", "stroke-width", "fill-opacity", "stroke-opacity"},
    "defs": set(),
    "linearGradient": {"id", "x1", "y1", "x2", "y2", "gradientUnits", "gradientTransform", "spreadMethod"},
    "radialGradient": {"id", "cx", "cy", "r", "fx", "fy", "gradientUnits", "gradientTransform",
                       "spreadMethod"},
    "stop": {"offset", "stop-color", "stop-opacity"},
})
PAINT_VALUE = re.compile(r"^(none|#[0-9A-Fa-f]{3}|#[0-9A-Fa-f]{6}|url\(#[A-Za-z0-9_\-]+\))$")


def check_file(path):
    problems = []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        return ["not well-formed XML: %s" % e]
    if root.tag != SVG_NS + "svg":
        return ["root element is not an svg in the SVG namespace"]
    for attr in ("width", "height", "viewBox"):
        if attr not in root.attrib:
            problems.append("svg lacks %s" % attr)
    gradient_ids = set()
    refs = []
    for node in root.iter():
        if not node.tag.startswith(SVG_NS):
            problems.append("element outside the SVG namespace: %s" % node.tag)
            continue
        tag = node.tag[len(SVG_NS):]
        if tag not in ALLOWED:
            problems.append("element <%s> is not drawn by the game" % tag)
            continue
        for name, value in node.attrib.items():
            if name.startswith("{"):
                problems.append("<%s> carries a namespaced attribute %s" % (tag, name))
                continue
            if name not in ALLOWED[tag]:
                problems.append("<%s> has unsupported attribute %s" % (tag, name))
            if name in ("fill", "stroke"):
                if not PAINT_VALUE.match(value):
                    problems.append("<%s> %s=%r is not a solid colour or gradient" % (tag, name, value))
                elif value.startswith("url("):
                    refs.append(value[5:-1])
        if tag in ("linearGradient", "radialGradient"):
            if "id" not in node.attrib:
                problems.append("<%s> without id" % tag)
            else:
                gradient_ids.add(node.attrib["id"])
        if (node.text or "").strip():
            problems.append("<%s> holds text content" % tag)
    for ref in refs:
        if ref not in gradient_ids:
            problems.append("url(#%s) names no gradient of this file" % ref)
    return problems


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    roots = argv[1:] or [os.path.normpath(os.path.join(here, "..", "..", "resources"))]
    count = 0
    bad = 0
    for top in roots:
        files = [top] if top.endswith(".svg") else [
            os.path.join(dp, f) for dp, _, fs in os.walk(top) for f in fs if f.endswith(".svg")]
        for f in sorted(files):
            count += 1
            for p in check_file(f):
                bad += 1
                print("%s: %s" % (f, p))
    print("checked %d SVG files, %d problems" % (count, bad), file=sys.stderr)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
