"""Unit tests of the SVG and animation-set checkers on small fixtures."""
import os
import tempfile
import unittest

import check_anims
import check_svg

HEAD = '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">'


def svg_problems(body, head=HEAD):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(head + body + "</svg>")
    try:
        return check_svg.check_file(f.name)
    finally:
        os.unlink(f.name)


class SvgCheckerTest(unittest.TestCase):
    def test_plain_shapes_gradients_and_opacity_pass(self):
        body = ('<defs><linearGradient id="a" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#FFFFFF"/>'
                '<stop offset="1" stop-color="#000000" stop-opacity="0.5"/></linearGradient></defs>'
                '<g transform="translate(1 1)" opacity="0.5"><rect x="0" y="0" width="4" height="4" rx="1" fill="url(#a)"/>'
                '<path d="M0,0 L5,5" stroke="#123456" stroke-width="2" stroke-linecap="round"/></g>')
        self.assertEqual(svg_problems(body), [])

    def test_everything_the_renderer_cannot_draw_is_rejected(self):
        cases = {
            "text": '<text x="1" y="1">hi</text>',
            "filter": '<filter id="f"/><rect width="1" height="1" filter="url(#f)"/>',
            "css": '<rect width="1" height="1" style="fill:red"/>',
            "use": '<use href="#x"/>',
            "clip": '<clipPath id="c"><rect width="1" height="1"/></clipPath>',
            "mask attribute": '<rect width="1" height="1" mask="url(#m)"/>',
            "image": '<image width="1" height="1"/>',
            "pattern paint": '<rect width="1" height="1" fill="url(#p)"/>',
            "named colour": '<rect width="1" height="1" fill="red"/>',
        }
        for name, body in cases.items():
            with self.subTest(name):
                self.assertTrue(svg_problems(body), name + " should be rejected")

    def test_size_and_view_box_are_required(self):
        problems = svg_problems("", head='<svg xmlns="http://www.w3.org/2000/svg" width="10">')
        self.assertIn("svg lacks height", problems)
        self.assertIn("svg lacks viewBox", problems)


def anim_problems(doc, pictures=("Room/Nubling/A",)):
    return check_anims.check_set(doc, lambda p: p in pictures)


def good_set():
    return {"default": "idle", "triggers": {"joy": "joy"}, "states": [
        {"name": "idle", "duration": 1.0, "loop": True,
         "tracks": {"frames": [[0.0, "Room/Nubling/A"]], "position": [[0.0, 0, 0], [1.0, 0, 4]]}},
        {"name": "joy", "duration": 0.5, "loop": False, "next": "idle", "tracks": {"scale": [[0, 1, 1], [0.5, 1.1, 0.9]]},
         "events": [{"time": 0.5, "name": "Done"}]}]}


class AnimationSetCheckerTest(unittest.TestCase):
    def test_well_formed_set_passes(self):
        self.assertEqual(anim_problems(good_set()), [])

    def test_faults_are_reported(self):
        def broken(edit):
            doc = good_set()
            edit(doc)
            return doc
        cases = {
            "missing default": lambda d: d.update(default="walk"),
            "trigger to nowhere": lambda d: d["triggers"].update(sad="sad"),
            "next to nowhere": lambda d: d["states"][1].update(next="rest"),
            "keys out of order": lambda d: d["states"][0]["tracks"].update(position=[[0.8, 0, 0], [0.2, 0, 1]]),
            "key after the end": lambda d: d["states"][1]["tracks"].update(scale=[[0.9, 1, 1]]),
            "wrong value count": lambda d: d["states"][1]["tracks"].update(scale=[[0.0, 1]]),
            "missing picture": lambda d: d["states"][0]["tracks"].update(frames=[[0.0, "Room/Nubling/B"]]),
            "zero duration": lambda d: d["states"][0].update(duration=0),
            "event outside the state": lambda d: d["states"][1].update(events=[{"time": 2.0, "name": "Late"}]),
            "unknown track": lambda d: d["states"][0]["tracks"].update(colour=[[0.0, 1]]),
        }
        for name, edit in cases.items():
            with self.subTest(name):
                self.assertTrue(anim_problems(broken(edit)), name + " should be reported")


if __name__ == "__main__":
    unittest.main()
