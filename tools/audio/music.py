"""The game's music: each loop is composed as a score of sections — an intro, a theme with its
variations, a second theme, a bridge, a turnaround back to the start — then rendered into a
circular buffer (so it loops without a seam) and stored as Ogg Vorbis.

A score is a list of notes on a grid of sixteenths; rendering is a pure function of the score, so
the score is what the tests read: every loop's length, its notes, and that no stretch of it plays
three times in a row.
"""
import math
import os
import random
import subprocess
import tempfile
from collections import defaultdict, namedtuple

from synth import MUSIC_RATE, Track, level, penta, write_wav

MUSIC_LEVEL_DB = -17.0   # whole-loop RMS, a little above the effects
STEPS_PER_BEAT = 4
BEATS_PER_BAR = 4
STEPS_PER_BAR = STEPS_PER_BEAT * BEATS_PER_BAR

# step: sixteenths from the loop's start; pitch: pentatonic steps (None for drums); length: sixteenths
Note = namedtuple("Note", "step voice pitch length")

# Chords as pentatonic steps from C3 (0=C 1=D 2=E 3=G 4=A, +5 per octave).
CHORDS = {
    "I": [0, 2, 3], "vi": [4, 5, 7], "IIsus": [1, 3, 4], "V6": [3, 6, 7], "Isus": [0, 1, 3],
    "IIIsus": [2, 4, 6], "VIsus": [4, 6, 8],
}

# One bar of arpeggio in eighths: (chord tone, octaves up), None for a rest.
ARPEGGIOS = [
    [(0, 0), (1, 0), (2, 0), (0, 1), (1, 1), (2, 1), (1, 1), (0, 1)],
    [(0, 0), (2, 0), (1, 1), (2, 0), (0, 1), (2, 0), (1, 1), (2, 0)],
    [(2, 0), (1, 0), (0, 0), (1, 0), (2, 0), (1, 1), (0, 1), (1, 0)],
    [(0, 0), (1, 0), (2, 0), (1, 0), (0, 0), None, (0, 1), None],
]
# Bass rhythms in beats from the bar's start: (beat, octaves up, length in beats).
CALM_BASS = [[(0, 0, 3.6)], [(0, 0, 2), (2, 0, 1.8)]]
BOUNCY_BASS = [
    [(0, 0, 0.45), (1.5, 1, 0.45), (2, 0, 0.45), (3.5, 1, 0.45)],
    [(0, 0, 0.45), (0.5, 0, 0.3), (2, 1, 0.45), (2.5, 0, 0.3), (3, 1, 0.45)],
    [(0, 0, 1.8), (2, 0, 1.8)],
]
KICKS = [[0, 2], [0, 1.5, 2], [0, 1, 2, 3]]


Section = namedtuple("Section", "chords melody parts arp bass kick")


def phrase(rnd, calm, beats=16, long_notes=False):
    """A melody over `beats` beats: (beat, pitch, beats) with a few rests, moving mostly by step."""
    notes = []
    pitch = rnd.randrange(10, 14)
    if long_notes:
        lengths = [2, 2, 3, 4]
    else:
        lengths = [1, 1, 2, 2, 3] if calm else [0.5, 0.5, 1, 1, 1.5, 2]
    t = 0.0
    while t < beats - 0.01:
        length = min(rnd.choice(lengths), beats - t)
        if rnd.random() >= (0.2 if calm else 0.15):
            notes.append((t, pitch, length))
        pitch = max(7, min(16, pitch + rnd.choice([-2, -1, -1, 1, 1, 2, 0])))
        t += length
    return notes


def varied(notes, rnd, lift=0):
    """The same phrase told again differently: a few notes moved, one long note split in two."""
    out = [(t, p + lift, l) for t, p, l in notes]
    for i in rnd.sample(range(1, len(out)), min(3, len(out) - 1)):
        t, p, l = out[i]
        out[i] = (t, max(7, min(18, p + rnd.choice([-2, -1, 1, 2]))), l)
    splittable = [i for i, (_, _, l) in enumerate(out) if l >= 1]
    if splittable:
        i = rnd.choice(splittable)
        t, p, l = out[i]
        out[i:i + 1] = [(t, p, l / 2), (t + l / 2, max(7, p - 1), l / 2)]
    return out


def answered(notes, chord):
    """The phrase closing on the root of its last chord, held to the end of the section."""
    if not notes:
        return notes
    t, _, _ = notes[-1]
    return notes[:-1] + [(t, chord[0] + 10, 16 - t)]


def form(rnd, calm, chords_a, chords_b, chords_c, tag):
    """The sections of one loop, in order."""
    a, b = phrase(rnd, calm), phrase(rnd, calm)
    c = phrase(rnd, calm, long_notes=True)
    if calm:
        return [
            Section(chords_a[:2], [], {"pad", "arp"}, 3, 0, 0),
            Section(chords_a, a, {"pad", "bass", "arp", "melody"}, 0, 0, 0),
            Section(chords_a, varied(a, rnd), {"pad", "bass", "arp", "melody"}, 1, 1, 0),
            Section(chords_b, b, {"pad", "bass", "arp", "melody", "bell"}, 2, 1, 0),
            Section(chords_a, varied(a, rnd, lift=2), {"pad", "bass", "arp", "melody", "counter"}, 1, 0, 0),
            Section(chords_c, c, {"pad", "melody", "bell"}, 0, 0, 0),   # the bridge: no pulse
            Section(chords_b, varied(b, rnd), {"pad", "bass", "arp", "melody", "counter"}, 2, 1, 0),
            Section(chords_a, answered(a, CHORDS[chords_a[-1]]), {"pad", "bass", "arp", "melody"}, 0, 0, 0),
            Section(tag, tag_melody(rnd, tag), {"pad", "arp", "melody"}, 3, 0, 0),
        ]
    groove = {"bass", "stab", "kick", "tick", "melody"}
    return [
        Section(chords_a[:2], [], {"bass", "kick", "tick"}, 0, 0, 0),
        Section(chords_a, a, groove, 0, 0, 0),
        Section(chords_a, varied(a, rnd), groove | {"counter"}, 0, 0, 1),
        Section(chords_b, b, groove, 0, 1, 1),
        Section(chords_c, c, {"pad", "bass", "tick", "melody", "bell"}, 0, 2, 0),   # the bridge: no kick
        Section(chords_a, varied(a, rnd, lift=2), groove, 0, 0, 0),
        Section(chords_b, varied(b, rnd), groove | {"counter"}, 0, 1, 2),
        Section(chords_c, varied(c, rnd), {"bass", "kick", "bell", "melody"}, 0, 1, 0),   # breakdown
        Section(chords_a, answered(a, CHORDS[chords_a[-1]]), groove, 0, 0, 1),
        Section(tag, tag_melody(rnd, tag), {"bass", "stab", "kick", "tick", "melody"}, 0, 0, 0),
    ]


def tag_melody(rnd, tag):
    """A two-bar turnaround: a short rise that leads back into the intro."""
    top = CHORDS[tag[-1]][0] + 10
    return [(0, top - 2, 2), (2, top - 1, 2), (4, top, 3)] if rnd.random() < 0.5 else \
        [(0, top + 1, 1), (1, top, 1), (2, top - 1, 2), (4, top, 3)]


def compose(style, chords_a, chords_b, chords_c, tag, seed):
    """The score of one loop and its total length in sixteenths."""
    rnd = random.Random(seed)
    calm = style == "calm"
    notes = []
    bar = 0
    for section in form(rnd, calm, chords_a, chords_b, chords_c, tag):
        bars = len(section.chords)
        for i, name in enumerate(section.chords):
            notes += bar_accompaniment(section, CHORDS[name], calm, (bar + i) * STEPS_PER_BAR,
                                       last=i == bars - 1)
        for t, p, l in section.melody:
            notes.append(Note(bar * STEPS_PER_BAR + round(t * STEPS_PER_BEAT), "melody", p,
                              max(1, round(l * STEPS_PER_BEAT))))
        bar += bars
    return notes, bar * STEPS_PER_BAR


def bar_accompaniment(section, chord, calm, start, last):
    """Everything but the melody in one bar; the last bar of a section ends with a little fill."""
    out = []
    parts = section.parts
    if "pad" in parts:
        out += [Note(start, "pad", s, STEPS_PER_BAR) for s in chord]
    if "bass" in parts:
        rhythm = (CALM_BASS if calm else BOUNCY_BASS)[section.bass]
        out += [Note(start + round(b * STEPS_PER_BEAT), "bass", chord[0] + 5 * up, round(l * STEPS_PER_BEAT))
                for b, up, l in rhythm]
    if "arp" in parts:
        for i, tone in enumerate(ARPEGGIOS[section.arp]):
            if tone:
                out.append(Note(start + 2 * i, "arp", chord[tone[0]] + 5 * tone[1], 2))
    if "stab" in parts:
        out += [Note(start + b * STEPS_PER_BEAT, "stab", s, 1) for b in (1, 3) for s in chord]
    if "kick" in parts:
        out += [Note(start + round(b * STEPS_PER_BEAT), "kick", None, 2) for b in KICKS[section.kick]]
    if "tick" in parts:
        offbeats = range(2, STEPS_PER_BAR, 4)
        fill = range(12, STEPS_PER_BAR) if last else ()
        out += [Note(start + s, "tick", None, 1) for s in sorted(set(offbeats) | set(fill))]
    if "counter" in parts:
        out.append(Note(start, "counter", chord[-1] + 5, STEPS_PER_BAR))
    if "bell" in parts:
        out.append(Note(start, "bell", chord[0] + 10, 8))
    return out


def render_note(tr, note, step_seconds, calm):
    """How each part sounds: soft sines and triangles, plucked or swelling."""
    t = note.step * step_seconds
    d = note.length * step_seconds
    v = note.voice
    if v == "pad":
        tr.tone(t, penta(note.pitch, 3), d * 1.05, gain=0.06 if calm else 0.045, attack=0.4, release=0.6)
    elif v == "bass" and calm:
        tr.tone(t, penta(note.pitch, 2), d, gain=0.16, decay=1.2, release=0.4)
    elif v == "bass":
        tr.tone(t, penta(note.pitch, 2), d, wave_="triangle", gain=0.12, decay=0.12 if d < 0.5 else 0.6,
                release=0.05)
    elif v == "arp":
        tr.tone(t, penta(note.pitch, 4), d * 0.9, wave_="triangle", gain=0.035, decay=0.25, release=0.1)
    elif v == "stab":
        tr.tone(t, penta(note.pitch, 4), d * 1.2, gain=0.04, decay=0.08, release=0.04)
    elif v == "kick":
        tr.tone(t, 140, 0.12, glide=50, gain=0.22, decay=0.05)
    elif v == "tick":
        tr.tone(t, 4200, 0.02, wave_="triangle", gain=0.015, attack=0.001, release=0.01)
    elif v == "counter":
        tr.tone(t, penta(note.pitch, 3), d * 0.95, gain=0.045, attack=0.3, release=0.8)
    elif v == "bell":
        tr.bell(t, penta(note.pitch, 3), 1.2, 0.07)
    elif calm:   # melody
        tr.tone(t, penta(note.pitch, 2), d * 0.95, gain=0.11, attack=0.03, release=d * 0.4, vibrato=0.004)
    else:
        tr.tone(t, penta(note.pitch, 2), d * 0.8, wave_="triangle", gain=0.09, decay=0.25, release=0.05)
        tr.tone(t, penta(note.pitch, 3), d * 0.6, gain=0.03, decay=0.15, release=0.04)


def seconds_per_step(bpm):
    return 60.0 / bpm / STEPS_PER_BEAT


def render(settings):
    """The loop's samples at MUSIC_RATE, levelled."""
    notes, steps = compose(*settings.score)
    step_seconds = seconds_per_step(settings.bpm)
    tr = Track(steps * step_seconds, loop=True, rate=MUSIC_RATE)
    calm = settings.score[0] == "calm"
    for note in notes:
        render_note(tr, note, step_seconds, calm)
    return level(tr.samples(), MUSIC_LEVEL_DB, rate=MUSIC_RATE)


def repeated_blocks(notes, steps, step_seconds, shortest=4.0, longest=16.0):
    """(start step, lag in steps) of every stretch of `shortest`..`longest` seconds that plays
    three times in a row, the loop's end joined to its start as a player hears it. Every note
    starts on the sixteenths grid, so a lag off the grid can never line the notes up again: the
    lags on the grid are every lag that matters."""
    onsets = defaultdict(list)
    for n in notes:
        onsets[n.step % steps].append((n.voice, n.pitch, n.length))
    grid = [tuple(sorted(onsets.get(i, ()), key=repr)) for i in range(steps)]
    found = []
    for lag in range(math.ceil(shortest / step_seconds), math.floor(longest / step_seconds) + 1):
        run = 0
        for i in range(steps + 2 * lag):
            run = run + 1 if grid[i % steps] == grid[(i + lag) % steps] else 0
            if run == 2 * lag:   # [start, start + lag) then twice more
                found.append(((i - run + 1) % steps, lag))
    return found


Music = namedtuple("Music", "bpm score")

# name: tempo and (style, theme A chords, theme B chords, bridge chords, turnaround, seed).
MUSIC = {
    "Room Cozy Afternoon": Music(80, ("calm", ["I", "vi", "IIsus", "V6"], ["vi", "IIIsus", "IIsus", "V6"],
                                      ["Isus", "VIsus", "IIIsus", "IIsus"], ["IIsus", "V6"], 11)),
    "Room Starry Night": Music(80, ("calm", ["vi", "Isus", "IIsus", "I"], ["IIIsus", "vi", "Isus", "V6"],
                                    ["VIsus", "IIsus", "Isus", "IIIsus"], ["IIsus", "I"], 23)),
    "Puzzle Bouncy Picnic": Music(120, ("bouncy", ["I", "V6", "vi", "IIsus"], ["vi", "IIIsus", "I", "V6"],
                                        ["Isus", "VIsus", "IIsus", "IIIsus"], ["IIsus", "V6"], 37)),
    "Puzzle Sugar Rush": Music(120, ("bouncy", ["vi", "IIsus", "I", "V6"], ["I", "IIIsus", "vi", "IIsus"],
                                     ["VIsus", "Isus", "IIIsus", "V6"], ["IIsus", "V6"], 41)),
    "Title Hello Nubling": Music(96, ("calm", ["I", "IIsus", "vi", "V6"], ["IIIsus", "vi", "I", "IIsus"],
                                      ["Isus", "IIIsus", "VIsus", "IIsus"], ["IIsus", "V6"], 53)),
}


def write_ogg(path, data):
    """Ogg Vorbis through Debian's vorbis-tools (`oggenc`), with a fixed stream serial so that
    regenerating gives the same file."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "loop.wav")
        write_wav(wav, data, rate=MUSIC_RATE)
        subprocess.run(["oggenc", "-Q", "-q", "4", "-s", "1", "-o", path, wav], check=True)
