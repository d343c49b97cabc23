#!/usr/bin/env python3
"""Writes every sound effect and music loop of the game into resources/Sounds/.

Soft sine and triangle tones with a quick attack and gentle release, all on the C major
pentatonic scale so that effects overlapping each other or the music never clash. Effects are
levelled to one loudness, 16-bit mono WAV at 22050 Hz; music (music.py) a little louder, Ogg
Vorbis at 44100 Hz.
Run: python3 tools/audio/make_sounds.py [--resources DIR] [--only NAME]
"""
import argparse
import multiprocessing
import os
import random

import music
from synth import RATE, freq, level, penta, Track, write_wav  # noqa: F401 (the tests use them from here)

SFX_LEVEL_DB = -19.0     # loudest 100 ms window of every effect


# ---------------------------------------------------------------------------------------------
# Effects: each builds a Track. Notes are pentatonic (C D E G A) in every octave.
# ---------------------------------------------------------------------------------------------
def seq(tr, t0, notes, step, dur, **kw):
    for i, n in enumerate(notes):
        tr.tone(t0 + i * step, freq(n), dur, **kw)


def arp_bells(tr, t0, notes, step, dur=0.5, gain=0.4):
    for i, n in enumerate(notes):
        tr.bell(t0 + i * step, freq(n), dur, gain)


def fx_open_popup(tr):
    seq(tr, 0, ["G5", "C6"], 0.06, 0.12, gain=0.4, decay=0.06)


def fx_care(tr):
    seq(tr, 0, ["C5", "E5", "G5"], 0.09, 0.3, wave_="triangle", gain=0.3, decay=0.12)


def fx_affection_up(tr):
    tr.tone(0, freq("E5"), 0.35, glide=freq("C6"), gain=0.35, release=0.2)
    tr.bell(0.2, freq("E6"), 0.4, 0.25)


def fx_gift(tr):
    arp_bells(tr, 0, ["C5", "E5", "G5", "C6"], 0.1, 0.7)


def fx_gift_furniture(tr):
    arp_bells(tr, 0, ["A5", "G5", "E5"], 0.08, 0.4, 0.3)
    tr.bell(0.3, freq("C6"), 0.8, 0.45)
    tr.bell(0.3, freq("G5"), 0.8, 0.25)


def fx_talk(tr):
    rnd = random.Random(9)
    for i in range(4):
        tr.tone(i * 0.07, penta(rnd.randrange(5, 11)), 0.06, gain=0.35, decay=0.03, release=0.02)


def fx_quiz_correct(tr):
    seq(tr, 0, ["E5", "A5"], 0.1, 0.25, gain=0.35, decay=0.15)
    for n in ("C5", "E5", "A5"):
        tr.bell(0.2, freq(n), 0.6, 0.2)


def fx_quiz_wrong(tr):
    seq(tr, 0, ["E4", "C4"], 0.14, 0.25, wave_="triangle", gain=0.4, decay=0.15)


def fx_quiz_huge_wrong(tr):
    for i, n in enumerate(["G4", "E4", "C4"]):
        f = freq(n)
        tr.tone(i * 0.16, f, 0.3 if i < 2 else 0.5, wave_="triangle", gain=0.4,
                glide=f * 0.94 if i == 2 else None, release=0.15)


def fx_levelup(tr):
    seq(tr, 0, ["C5", "E5", "G5"], 0.09, 0.2, wave_="triangle", gain=0.3, decay=0.1)
    for n in ("C5", "E5", "G5", "C6"):
        tr.tone(0.3, freq(n), 0.9, gain=0.17, decay=0.5, release=0.4)
    tr.bell(0.3, freq("C6"), 1.0, 0.35)


def fx_room_unlock(tr):
    tr.tone(0, freq("C6"), 0.05, wave_="triangle", gain=0.4, decay=0.02)
    tr.tone(0.07, freq("G6"), 0.08, wave_="triangle", gain=0.3, decay=0.03)


def fx_room_open(tr):
    for i, n in enumerate(["C4", "E4", "G4", "C5", "E5"]):
        tr.tone(i * 0.07, freq(n), 1.3 - i * 0.07, gain=0.16, attack=0.05, decay=0.7, release=0.5)
    tr.bell(0.35, freq("G5"), 0.9, 0.3)


def fx_affection_level_up(tr):
    arp_bells(tr, 0, ["D5", "G5", "A5", "D6"], 0.11, 0.8, 0.35)


def fx_characteristic(tr):
    tr.tone(0, freq("C4"), 0.12, glide=freq("C3"), gain=0.55, decay=0.06)
    tr.bell(0.1, freq("A5"), 0.5, 0.3)


def fx_buy(tr):
    seq(tr, 0, ["A5", "E6"], 0.07, 0.2, gain=0.35, decay=0.08)


def fx_shutter(tr):
    for t in (0.0, 0.09):
        tr.tone(t, 2600, 0.03, wave_="triangle", glide=900, gain=0.35, attack=0.001, release=0.01)


def fx_select_egg(tr):
    tr.tone(0, freq("G4"), 0.16, glide=freq("C5"), gain=0.45, release=0.08)


def fx_select_item(tr):
    tr.tone(0, freq("C5"), 0.12, glide=freq("G5"), gain=0.4, release=0.06)


def fx_deselect_item(tr):
    tr.tone(0, freq("G5"), 0.12, glide=freq("C5"), gain=0.4, release=0.06)


def fx_apply_milk(tr):
    for i, n in enumerate(["C5", "E5", "G5"]):
        f = freq(n)
        tr.tone(i * 0.12, f * 0.8, 0.1, glide=f * 1.25, gain=0.4, release=0.05)
    tr.bell(0.38, freq("C6"), 0.6, 0.3)


def fx_move_tile(tr):
    tr.tone(0, freq("D5"), 0.11, glide=freq("A5"), gain=0.35, release=0.05)


def fx_swap_fail(tr):
    for t in (0.0, 0.1):
        tr.tone(t, freq("C4"), 0.09, glide=freq("G3"), wave_="triangle", gain=0.4, release=0.04)


def fx_create_special(tr):
    seq(tr, 0, ["C6", "D6", "E6", "G6"], 0.05, 0.15, gain=0.28, decay=0.06)
    tr.bell(0.2, freq("C6"), 0.4, 0.25)


def fx_stone_crack(tr):
    tr.tone(0, 220, 0.12, glide=90, gain=0.6, decay=0.05)
    tr.tone(0.005, 1400, 0.03, wave_="triangle", glide=600, gain=0.2, attack=0.001, release=0.01)


def fx_ice_crack(tr):
    tr.tone(0, freq("E6"), 0.12, gain=0.35, decay=0.04)
    tr.tone(0.04, freq("A6"), 0.12, gain=0.25, decay=0.04)


def fx_conveying(tr):
    for t, n in ((0.0, "G3"), (0.16, "D4")):
        tr.tone(t, freq(n), 0.08, wave_="triangle", gain=0.4, decay=0.03)


def fx_transform(tr):
    tr.tone(0, freq("C5"), 0.35, glide=freq("C6"), gain=0.3, vibrato=0.015, release=0.15)
    tr.bell(0.2, freq("G6"), 0.3, 0.15)


def fx_ticket_screen(tr):
    seq(tr, 0, ["G5", "A5"], 0.05, 0.1, wave_="triangle", gain=0.35, decay=0.05)


def fx_ticket(tr):
    for n in ("C6", "E6", "G6"):
        tr.bell(0, freq(n), 0.9, 0.22)
    tr.bell(0.12, freq("C7"), 0.6, 0.15)


def fx_dish_damage(tr):
    tr.tone(0, freq("A5"), 0.1, gain=0.35, decay=0.03)
    tr.tone(0, freq("E6"), 0.1, gain=0.2, decay=0.02)


def fx_dish_jump(tr):
    tr.tone(0, freq("C4"), 0.18, glide=freq("G4"), wave_="triangle", gain=0.4, release=0.08)


def fx_dish_landing(tr):
    tr.tone(0, freq("G4"), 0.12, glide=freq("C4"), gain=0.45, release=0.06)


def fx_dish_pang(tr):
    for i, n in enumerate(["G6", "E6", "C6", "A5"]):
        tr.tone(i * 0.04, freq(n), 0.1, gain=0.3, decay=0.03)


def fx_apply_shoes(tr):
    tr.tone(0, freq("C4"), 0.35, glide=freq("C6"), wave_="triangle", gain=0.3, release=0.15)


def fx_shoes_countup(tr):
    seq(tr, 0, ["C5", "E5", "G5"], 0.07, 0.1, gain=0.35, decay=0.05)


def fx_clear(tr):
    seq(tr, 0, ["G4", "C5", "E5"], 0.12, 0.18, wave_="triangle", gain=0.3, decay=0.1)
    for n in ("C4", "G4", "C5", "E5", "G5"):
        tr.tone(0.4, freq(n), 1.3, gain=0.12, attack=0.02, decay=0.8, release=0.5)
    arp_bells(tr, 0.4, ["G5", "C6", "E6"], 0.1, 1.0, 0.3)


def fx_clear_open_egg(tr):
    tr.tone(0, freq("C5"), 0.12, glide=freq("C6"), gain=0.45, release=0.05)
    arp_bells(tr, 0.12, ["E6", "G6", "A6", "C7"], 0.07, 0.5, 0.2)


def fx_clear_result(tr):
    for n in ("C4", "E4", "G4", "C5"):
        tr.tone(0, freq(n), 1.4, gain=0.15, attack=0.04, decay=0.9, release=0.5)
    arp_bells(tr, 0.05, ["C6", "G5", "E6"], 0.18, 1.0, 0.3)


def fx_mission_fail(tr):
    for i, n in enumerate(["G4", "E4", "D4", "C4"]):
        tr.tone(i * 0.22, freq(n), 0.45 if i < 3 else 0.8, wave_="triangle", gain=0.35, decay=0.3, release=0.2)


def fx_predefeat(tr):
    for i in range(4):
        tr.tone(i * 0.16, freq("E4" if i % 2 == 0 else "D4"), 0.16, gain=0.35, vibrato=0.01, release=0.06)


def fx_predefeat_count(tr):
    tr.tone(0, freq("A4"), 0.12, wave_="triangle", gain=0.45, decay=0.05)


def fx_broken_egg(tr):
    fx_stone_crack(tr)
    tr.tone(0.1, freq("E5"), 0.5, glide=freq("C4"), wave_="triangle", gain=0.3, release=0.2)


def fx_puzzle_shake(tr):
    for i in range(6):
        tr.tone(i * 0.07, freq("G4" if i % 2 == 0 else "A4"), 0.07, wave_="triangle", gain=0.35, release=0.03)


def fx_button(tr):
    tr.tone(0, freq("C6"), 0.06, gain=0.4, decay=0.02)


def fx_toggle(tr):
    seq(tr, 0, ["E5", "G5"], 0.04, 0.06, gain=0.35, decay=0.03)


def fx_close_popup(tr):
    seq(tr, 0, ["C6", "G5"], 0.05, 0.1, gain=0.35, decay=0.05)


def pop(start_note, end_note):
    def fx(tr):
        tr.tone(0, freq(start_note), 0.09, glide=freq(end_note), gain=0.5, release=0.04)
    return fx


def fx_ice_break(tr):
    for i, n in enumerate(["A6", "E6", "G6"]):
        tr.tone(i * 0.035, freq(n), 0.14, gain=0.3, decay=0.04)


def fx_stone_break(tr):
    tr.tone(0, 180, 0.2, glide=60, gain=0.6, decay=0.07)
    for i in range(3):
        tr.tone(0.02 + i * 0.04, 900 - i * 150, 0.03, wave_="triangle", gain=0.15, attack=0.001, release=0.01)


def fx_line_pang(tr):
    tr.tone(0, freq("C5"), 0.3, glide=freq("C7"), gain=0.3, release=0.15)


def fx_bomb_pang(tr):
    tr.tone(0, 160, 0.35, glide=45, gain=0.8, decay=0.12)
    tr.tone(0, freq("G4"), 0.2, glide=freq("C4"), wave_="triangle", gain=0.2, decay=0.06)


def fx_bigbomb_pang(tr):
    tr.tone(0, 140, 0.55, glide=35, gain=0.8, decay=0.2)
    tr.tone(0.06, 120, 0.4, glide=40, gain=0.5, decay=0.15)
    arp_bells(tr, 0.1, ["G5", "C6"], 0.08, 0.4, 0.15)


def fx_drink_pang(tr):
    rnd = random.Random(4)
    for i in range(10):
        tr.tone(i * 0.035, penta(rnd.randrange(15, 22)), 0.05, gain=0.22, decay=0.02)


def fx_special_food(tr):
    arp_bells(tr, 0, ["E6", "A6"], 0.08, 0.5, 0.3)


def fx_random_box(tr):
    pop("C5", "G5")(tr)
    arp_bells(tr, 0.1, ["C6", "E6", "G6"], 0.06, 0.4, 0.22)


SFX = {
    "1. Button Click": fx_button,
    "2. Toggle Switch": fx_toggle,
    "3. Close Popup": fx_close_popup,
    "4. OpenPopup2": fx_open_popup,
    "5. CareNubling": fx_care,
    "6. AffectionUp1": fx_affection_up,
    "7. Gift": fx_gift,
    "8. Gift_Furniture2": fx_gift_furniture,
    "9. Talk2": fx_talk,
    "10. Quiz_Correct": fx_quiz_correct,
    "11. Quiz_Wrong": fx_quiz_wrong,
    "12. Quiz_HugeWrong": fx_quiz_huge_wrong,
    "14. Levelup": fx_levelup,
    "16. Room Unlock": fx_room_unlock,
    "16. Room Open": fx_room_open,
    "18. Affection Level up": fx_affection_level_up,
    "21. Nubling Characteristic Check": fx_characteristic,
    "23. Buy Item": fx_buy,
    "24. Camera Shutter": fx_shutter,
    "25. Select Egg": fx_select_egg,
    "26. Select Item": fx_select_item,
    "27. Deselect Item": fx_deselect_item,
    "31. Apply Milk": fx_apply_milk,
    "32. Move Tile": fx_move_tile,
    "33. Swap Fail2": fx_swap_fail,
    "35. Create Special Tile": fx_create_special,
    "36. Pang1": pop("G5", "C5"),
    "37. Pang2": pop("A5", "D5"),
    "38. Pang3": pop("E5", "A4"),
    "39. Ice Break": fx_ice_break,
    "40. Stone Break": fx_stone_break,
    "41. Stone Crack": fx_stone_crack,
    "42. Ice Crack": fx_ice_crack,
    "43. Line Pang": fx_line_pang,
    "44. Bomb Pang": fx_bomb_pang,
    "45. BigBomb Pang": fx_bigbomb_pang,
    "46. Drink Pang": fx_drink_pang,
    "47. Converying": fx_conveying,
    "48. TransformTile": fx_transform,
    "49. SpecialFood Pang": fx_special_food,
    "50. TicketScreen": fx_ticket_screen,
    "51. Ticket": fx_ticket,
    "52. Dish Damage": fx_dish_damage,
    "53. Dish Jump": fx_dish_jump,
    "53. Dish Landing": fx_dish_landing,
    "54. Dish Pang": fx_dish_pang,
    "55. RandomBox Open": fx_random_box,
    "56. Apply Shoes": fx_apply_shoes,
    "57. Shoes CountUp": fx_shoes_countup,
    "58. Clear": fx_clear,
    "59. Clear OpenEgg": fx_clear_open_egg,
    "60. Clear Result": fx_clear_result,
    "61. Mission Fail2": fx_mission_fail,
    "62. Predefeat": fx_predefeat,
    "63. Predefeat Count2": fx_predefeat_count,
    "64. Broken Egg": fx_broken_egg,
    "65. Puzzle Shake2": fx_puzzle_shake,
}


def render_effect(fx):
    tr = Track(3.0)
    fx(tr)
    data = tr.samples()
    # trim the silent tail, keeping a few milliseconds
    last = len(data) - 1
    while last > 0 and abs(data[last]) < 1e-4:
        last -= 1
    data = data[:last + int(0.01 * RATE)]
    return level(data, SFX_LEVEL_DB, window_seconds=0.1)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--resources", default=os.path.normpath(os.path.join(here, "..", "..", "resources")))
    ap.add_argument("--only", help="write just this sound name")
    args = ap.parse_args()
    for name, fx in SFX.items():
        if args.only and args.only != name:
            continue
        write_wav(os.path.join(args.resources, "Sounds", "SFX", name + ".wav"), render_effect(fx))
    loops = [name for name in music.MUSIC if not args.only or args.only == name]
    # Each loop takes a while in pure Python: they are rendered side by side.
    with multiprocessing.Pool() as pool:
        rendered = pool.map(music.render, [music.MUSIC[name] for name in loops])
    for name, data in zip(loops, rendered):
        music.write_ogg(os.path.join(args.resources, "Sounds", "BGM", name + ".ogg"), data)


if __name__ == "__main__":
    main()
