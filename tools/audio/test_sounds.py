"""The sound generator covers every effect the code plays and writes 16-bit mono clips."""
import os
import struct
import tempfile
import unittest
import wave

import make_sounds
import music

SHIPPED_MUSIC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Sounds", "BGM")


def ogg_seconds(path):
    """A Vorbis file's length: the last page's granule position over the sample rate."""
    with open(path, "rb") as f:
        data = f.read()
    rate = struct.unpack_from("<I", data, data.index(b"\x01vorbis") + 12)[0]
    last = data.rindex(b"OggS")
    return struct.unpack_from("<Q", data, last + 6)[0] / rate

# Every fixed effect file the game plays by name.
FIXED_EFFECTS = [
    "4. OpenPopup2", "5. CareNubling", "6. AffectionUp1", "7. Gift", "8. Gift_Furniture2", "9. Talk2", "10. Quiz_Correct",
    "11. Quiz_Wrong", "12. Quiz_HugeWrong", "14. Levelup", "16. Room Unlock", "16. Room Open", "18. Affection Level up",
    "21. Nubling Characteristic Check", "23. Buy Item", "24. Camera Shutter", "25. Select Egg", "26. Select Item",
    "27. Deselect Item", "31. Apply Milk", "32. Move Tile", "33. Swap Fail2", "35. Create Special Tile", "41. Stone Crack",
    "42. Ice Crack", "47. Converying", "48. TransformTile", "50. TicketScreen", "51. Ticket", "52. Dish Damage",
    "53. Dish Jump", "53. Dish Landing", "54. Dish Pang", "56. Apply Shoes", "57. Shoes CountUp", "58. Clear",
    "59. Clear OpenEgg", "60. Clear Result", "61. Mission Fail2", "62. Predefeat", "63. Predefeat Count2",
    "64. Broken Egg", "65. Puzzle Shake2",
]


class SoundGeneratorTest(unittest.TestCase):
    def test_every_fixed_effect_has_a_generator(self):
        missing = [n for n in FIXED_EFFECTS if n not in make_sounds.SFX]
        self.assertEqual(missing, [])

    def test_effects_are_short_levelled_mono_16_bit(self):
        with tempfile.TemporaryDirectory() as tmp:
            for name in ("32. Move Tile", "58. Clear", "44. Bomb Pang"):
                path = os.path.join(tmp, name + ".wav")
                data = make_sounds.render_effect(make_sounds.SFX[name])
                make_sounds.write_wav(path, data)
                with wave.open(path) as w:
                    self.assertEqual((w.getnchannels(), w.getsampwidth(), w.getframerate()), (1, 2, make_sounds.RATE))
                    seconds = w.getnframes() / float(w.getframerate())
                self.assertLess(seconds, 2.05, name)
                self.assertLessEqual(max(abs(v) for v in data), 0.9, name)

    def test_notes_come_from_the_pentatonic_scale(self):
        self.assertAlmostEqual(make_sounds.freq("A4"), 440.0)
        self.assertAlmostEqual(make_sounds.penta(5, 3), make_sounds.freq("C4"))
        self.assertAlmostEqual(make_sounds.penta(3, 4), make_sounds.freq("G4"))


class MusicTest(unittest.TestCase):
    def scores(self):
        for name, loop in music.MUSIC.items():
            notes, steps = music.compose(*loop.score)
            yield name, notes, steps, music.seconds_per_step(loop.bpm)

    def test_every_loop_lasts_one_to_two_minutes_and_the_shipped_file_is_that_score(self):
        for name, _, steps, step_seconds in self.scores():
            seconds = steps * step_seconds
            self.assertTrue(60 <= seconds <= 120, (name, seconds))
            shipped = ogg_seconds(os.path.join(SHIPPED_MUSIC, name + ".ogg"))
            self.assertAlmostEqual(shipped, seconds, places=2, msg=name + ": regenerate the music")

    def test_no_stretch_of_4_to_16_seconds_plays_three_times_in_a_row(self):
        for name, notes, steps, step_seconds in self.scores():
            self.assertEqual(music.repeated_blocks(notes, steps, step_seconds), [], name)

    def test_the_repeat_check_finds_a_stretch_played_three_times_and_allows_two(self):
        step_seconds = music.seconds_per_step(120)   # a bar is 2 s: the two-bar motif is a 4 s stretch

        def bar(k):   # a different bar for every k
            return [music.Note(s, "arp", k, 2) for s in range(0, 16, 2)]

        motif = [bar(0), bar(1)]
        others = [bar(k) for k in range(2, 12)]
        cases = [
            ("twice, then on", motif * 2 + others, False),
            ("three times in a row", motif * 3 + others, True),
            ("three times across the loop's join", motif + others + motif * 2, True),
        ]
        for label, bars, repeated in cases:
            notes = [n._replace(step=n.step + 16 * i) for i, b in enumerate(bars) for n in b]
            found = music.repeated_blocks(notes, 16 * len(bars), step_seconds)
            self.assertEqual(bool(found), repeated, (label, found))

if __name__ == "__main__":
    unittest.main()
