"""Numbers drawn as rounded strokes (pictures carry no text elements)."""
from svgkit import el

# Each glyph is a path on a 10 x 16 box, drawn with a thick round stroke.
GLYPHS = {
    "0": "M5,1 C1,1 1,5 1,8 C1,11 1,15 5,15 C9,15 9,11 9,8 C9,5 9,1 5,1Z",
    "1": "M2.5,4 L6,1 L6,15",
    "2": "M1.5,4.5 C1.5,1.5 4,1 5,1 C8,1 9,3 9,4.5 C9,8 1.5,11 1.5,15 L9,15",
    "3": "M1.5,2 L8.5,2 L4.5,7 C8,7 9,9 9,11 C9,14 7,15 5,15 C3,15 1.5,14 1.2,12.5",
    "4": "M7,15 L7,1 L1,11 L9.5,11",
    "5": "M8.5,1.5 L2.5,1.5 L2,7 C3,6.5 4,6.3 5,6.3 C8,6.3 9,8.5 9,10.5 C9,13.5 7,15 5,15 C3,15 1.5,14 1.2,12.5",
    "6": "M8,2 C6,1 1.5,1.5 1.5,9 C1.5,13 3,15 5.2,15 C7.8,15 9,13 9,10.6 C9,8 7.5,6.6 5.3,6.6 C3.5,6.6 2,7.8 1.6,9.5",
    "7": "M1,1.5 L9,1.5 L4,15",
    "8": "M5,8 C2,8 1.5,6 1.5,4.5 C1.5,2.5 3,1 5,1 C7,1 8.5,2.5 8.5,4.5 C8.5,6 8,8 5,8 C2,8 1,10 1,11.6 "
         "C1,13.8 3,15 5,15 C7,15 9,13.8 9,11.6 C9,10 8,8 5,8Z",
    "9": "M8.4,6.5 C8,8.2 6.5,9.4 4.7,9.4 C2.5,9.4 1,8 1,5.4 C1,3 2.2,1 4.8,1 C7,1 8.5,3 8.5,7 C8.5,14.5 4,15 2,14",
    "x": "M2,7 L8,15 M8,7 L2,15",
    "+": "M5,5 L5,13 M1,9 L9,9",
    "?": "M1.5,4.5 C1.5,2 3,1 5,1 C7,1 8.5,2.3 8.5,4.3 C8.5,6.5 5,7.5 5,10.5 M5,14.6 L5,14.7",
    "!": "M5,1.5 L5,10 M5,14.6 L5,14.7",
    "Z": "M1.5,2 L8.5,2 L1.5,14 L8.5,14",
    "O": "M5,1 C1,1 1,5 1,8 C1,11 1,15 5,15 C9,15 9,11 9,8 C9,5 9,1 5,1Z",
    "P": "M2,15 L2,1 L5.5,1 C9.5,1 9.5,8.5 5.5,8.5 L2,8.5",
    "S": "M8.5,3 C7,0.8 1.8,0.8 1.8,4.5 C1.8,8 8.5,7.5 8.5,11.5 C8.5,15.2 3,15.6 1.5,13",
}


def glyph_run(text, x, y, height, colour, outline=None, weight=0.22):
    """Draws text (digits, x, +, ?, !) with its top-left at (x, y); returns (elements, width)."""
    k = height / 16.0
    sw_units = 16 * weight  # stroke width in glyph units; the scale transform sizes it
    out = []
    cursor = x
    for ch in text:
        d = GLYPHS[ch]
        adv = 11.5 if ch not in "1!" else 9
        tr = "translate(%.1f %.1f) scale(%.3f)" % (cursor, y, k)
        if outline:
            out.append(el("path", d=d, fill="none", stroke=outline, stroke_width=sw_units * 1.55,
                          stroke_linecap="round", stroke_linejoin="round", transform=tr))
        out.append(el("path", d=d, fill="none", stroke=colour, stroke_width=sw_units,
                      stroke_linecap="round", stroke_linejoin="round", transform=tr))
        cursor += adv * k
    return out, cursor - x - 1.5 * k
