"""Tones, levels and WAV files: the building blocks the effects and the music are made of.

Python 3 standard library only. Every note is on the C major pentatonic scale (C D E G A), so
effects overlapping each other or the music never clash.
"""
import array
import math
import os
import struct
import wave

RATE = 22050          # effects: short clips, nothing above 10 kHz worth the space
MUSIC_RATE = 44100    # music: long loops heard for minutes, worth the full band

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
PENTATONIC = ["C", "D", "E", "G", "A"]


def freq(name):
    """'A4' -> 440 Hz."""
    letter, octave = name[0], int(name[1:])
    semis = NOTE_INDEX[letter] + 12 * (octave + 1) - 69
    return 440.0 * 2 ** (semis / 12.0)


def penta(step, base_octave=4):
    """The step-th note of the pentatonic scale counted from C of base_octave."""
    octave, idx = divmod(step, 5)
    return freq("%s%d" % (PENTATONIC[idx], base_octave + octave))


class Track:
    """A mono buffer that tones are mixed into; optionally circular for seamless loops."""

    def __init__(self, seconds, loop=False, rate=RATE):
        self.rate = rate
        self.n = int(round(seconds * rate))
        self.data = array.array("d", bytes(8 * self.n))
        self.loop = loop

    def tone(self, t, f, dur, wave_="sine", gain=0.5, glide=None, attack=0.006, release=None,
             vibrato=0.0, decay=None):
        """A tone starting at t seconds. decay: seconds for the level to fall to ~37 % (a pluck);
        release: fade at the end. glide: end frequency (exponential sweep)."""
        rate = self.rate
        release = release if release is not None else min(0.08, dur * 0.5)
        start = int(t * rate)
        count = int(dur * rate)
        out = self.data
        n = self.n
        if not self.loop:
            count = min(count, n - start)
        sin = math.sin
        exp = math.exp
        two_pi = 2 * math.pi
        attack_n = attack * rate
        decay_k = -1.0 / (decay * rate) if decay else 0.0
        glide_k = math.log(glide / f) / count if glide and count else 0.0
        vib_k = two_pi * 5.5 / rate
        phase = 0.0
        step = f / rate
        k = start % n if self.loop else start
        for i in range(count):
            fi = step
            if glide_k:
                fi = step * exp(glide_k * i)
            if vibrato:
                fi *= 1 + vibrato * sin(vib_k * i)
            phase += fi
            ph = phase - int(phase)
            v = sin(two_pi * ph) if wave_ == "sine" else 4 * abs(ph - 0.5) - 1
            env = gain
            if i < attack_n:
                env *= i / attack_n
            if decay_k:
                env *= exp(decay_k * i)
            left = dur - i / rate
            if left < release:
                env *= left / release
            out[k] += v * env
            k += 1
            if k >= n:
                k = 0

    def bell(self, t, f, dur=0.6, gain=0.4):
        """A soft bell: a sine with a quiet octave partial, plucked."""
        self.tone(t, f, dur, gain=gain, decay=dur * 0.35, release=dur * 0.3)
        self.tone(t, f * 2, dur * 0.6, gain=gain * 0.25, decay=dur * 0.15, release=dur * 0.2)

    def samples(self):
        return self.data


def level(data, target_db, rate=RATE, window_seconds=None):
    """Scale to a target level (dBFS); with a window, the loudest window is measured."""
    if window_seconds:
        w = max(1, int(window_seconds * rate))
        best = 0.0
        acc = 0.0
        sq = [v * v for v in data]
        for i, s in enumerate(sq):
            acc += s
            if i >= w:
                acc -= sq[i - w]
            best = max(best, acc)
        rms = math.sqrt(best / min(w, len(data)))
    else:
        rms = math.sqrt(sum(v * v for v in data) / len(data))
    if rms <= 0:
        return data
    k = 10 ** (target_db / 20.0) / rms
    out = array.array("d", (v * k for v in data))
    peak = max(abs(v) for v in out)
    if peak > 0.89:
        # gentle saturation instead of clipping on the rare loud peak
        out = array.array("d", (0.89 * math.tanh(v / 0.89) for v in out))
    return out


def write_wav(path, data, rate=RATE):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    frames = array.array("h", (int(max(-1.0, min(1.0, v)) * 32767) for v in data))
    if struct.pack("=h", 1) != struct.pack("<h", 1):
        frames.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames.tobytes())
