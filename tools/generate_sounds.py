#!/usr/bin/env python3
"""Writes the game's sounds, content/sounds/*.wav, made here from sine waves
and seeded noise: the effects (a soft click, the pick chime, the win jingle,
the lose phrase, the floor button's press and release ticks) and the two
music loops. Mono 16-bit at 22050 Hz; the mixer converts them to the device.

Each music loop is rendered onto a ring as long as the loop, so a note or a
drum that rings past the end carries on at the start: the loop has no seam.

Takes no arguments. Re-running gives the same bytes: the noise comes from
one fixed seed and nothing depends on the clock or the machine."""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sounds")
NOISE_SEED = 20261223
TAU = 2.0 * math.pi


# ---------------------------------------------------------------- building blocks

def midi(note):
    """The frequency of a MIDI note number (69 is A 440)."""
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def samples(seconds):
    return int(round(seconds * RATE))


def envelope(i, length, attack, release):
    """Linear attack, then a hold, then a linear release to 0 at `length`."""
    a = max(1, samples(attack))
    r = max(1, samples(release))
    if i < a:
        return i / a
    if i > length - r:
        return max(0.0, (length - i) / r)
    return 1.0


def audible(harmonics, highest):
    """The harmonics [(multiple, level)] that stay below the Nyquist frequency
    when the fundamental reaches `highest` Hz: no aliasing."""
    return [(m, l) for m, l in harmonics if highest * m < RATE / 2]


def tone(cycles, harmonics):
    """The harmonics' sum at a point of the wave, counted in cycles."""
    return sum(level * math.sin(TAU * multiple * cycles) for multiple, level in harmonics)


# Timbres, as harmonic levels: soft so that nothing is harsh on a phone speaker.
SINE = [(1, 1.0)]
FLUTE = [(1, 1.0), (2, 0.25), (3, 0.08)]
REED = [(1, 1.0), (3, 0.33), (5, 0.2), (7, 0.14)]     # a rounded square wave
PLUCK = [(1, 1.0), (2, 0.5), (3, 0.3), (4, 0.15)]
BASS = [(1, 1.0), (2, 0.35), (3, 0.1)]
BELL = [(1, 1.0), (2.76, 0.4), (5.4, 0.15)]           # the inharmonic partials of a small bell


class Track:
    """A mix of float samples. A looping track wraps what rings past its end
    onto its start."""

    def __init__(self, seconds, loop=False):
        self.data = [0.0] * samples(seconds)
        self.loop = loop

    def add(self, start, values):
        n = len(self.data)
        for i, v in enumerate(values):
            at = start + i
            if self.loop:
                self.data[at % n] += v
            elif at < n:
                self.data[at] += v

    def note(self, at, freq, seconds, level, harmonics, attack=0.005, release=0.05, decay=0.0, vibrato=0.0,
             slide=0.0):
        """A note from `at` seconds: its harmonics under an envelope, fading
        exponentially by `decay` per second, its pitch gliding by `slide`
        semitones over the note and wavering by `vibrato` semitones."""
        length = samples(seconds)
        partials = audible(harmonics, freq * 2.0 ** ((max(slide, 0.0) + vibrato) / 12.0))
        values = []
        phase = 0.0
        for i in range(length):
            t = i / RATE
            bend = slide * t / seconds + vibrato * math.sin(TAU * 5.5 * t)
            f = freq * 2.0 ** (bend / 12.0)
            phase += f / RATE
            gain = level * envelope(i, length, attack, release) * math.exp(-decay * t)
            values.append(gain * tone(phase, partials))
        self.add(samples(at), values)

    def kick(self, at, level):
        """A drum thump: a sine that falls from 150 Hz to 50 Hz."""
        length = samples(0.18)
        values, phase = [], 0.0
        for i in range(length):
            t = i / RATE
            phase += (50.0 + 100.0 * math.exp(-t * 30.0)) / RATE
            values.append(level * math.exp(-t * 18.0) * math.sin(TAU * phase) * envelope(i, length, 0.001, 0.02))
        self.add(samples(at), values)

    def snare(self, at, level, noise):
        """A snare: a short noise burst over a 190 Hz body."""
        length = samples(0.14)
        values = []
        for i in range(length):
            t = i / RATE
            body = 0.5 * math.sin(TAU * 190.0 * t) * math.exp(-t * 30.0)
            hit = noise.uniform(-1.0, 1.0) * math.exp(-t * 28.0)
            values.append(level * envelope(i, length, 0.001, 0.02) * (body + 0.6 * hit))
        self.add(samples(at), values)

    def hat(self, at, level, noise):
        """A closed hi-hat: noise with its low part taken out (each sample
        less the last), very short."""
        length = samples(0.045)
        values, last = [], 0.0
        for i in range(length):
            n = noise.uniform(-1.0, 1.0)
            values.append(level * envelope(i, length, 0.001, 0.01) * (n - last) * 0.5 * math.exp(-i / RATE * 90.0))
            last = n
        self.add(samples(at), values)

    def pcm(self, peak):
        """16-bit samples with the loudest at `peak` of full scale."""
        loudest = max(1e-9, max(abs(v) for v in self.data))
        scale = peak * 32767.0 / loudest
        return struct.pack("<%dh" % len(self.data), *(int(round(v * scale)) for v in self.data))


def write(name, track, peak):
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(track.pcm(peak))


# ---------------------------------------------------------------- effects

def click():
    """A soft click for every button: a short high tick over a little knock."""
    t = Track(0.06)
    t.note(0.0, 1800.0, 0.05, 0.6, SINE, attack=0.0005, release=0.02, decay=90.0)
    t.note(0.0, 420.0, 0.06, 0.5, SINE, attack=0.001, release=0.03, decay=60.0)
    return t


def pick():
    """A bright chime for a gold bar or an opened box: two bell notes a fifth apart."""
    t = Track(0.55)
    t.note(0.0, midi(88), 0.3, 0.6, BELL, attack=0.002, release=0.1, decay=9.0)      # E6
    t.note(0.07, midi(95), 0.48, 0.7, BELL, attack=0.002, release=0.2, decay=7.0)    # B6
    return t


def level_win():
    """A rising jingle: C major up the arpeggio, then the chord rings."""
    t = Track(1.6)
    for k, note in enumerate([72, 76, 79, 84]):                                      # C5 E5 G5 C6
        t.note(k * 0.11, midi(note), 0.16, 0.5, REED, attack=0.004, release=0.06)
    for note in [72, 76, 79, 84]:
        t.note(0.46, midi(note), 1.1, 0.3, FLUTE, attack=0.01, release=0.5, decay=0.8, vibrato=0.08)
    t.note(0.46, midi(96), 0.9, 0.25, BELL, attack=0.002, release=0.3, decay=4.0)      # a sparkle on top
    return t


def level_lose():
    """A falling phrase: three notes down, the last one sagging and wavering."""
    t = Track(1.7)
    for k, note in enumerate([67, 66, 65]):                                          # G4 F#4 F4
        t.note(k * 0.3, midi(note), 0.27, 0.5, REED, attack=0.01, release=0.08)
    t.note(0.9, midi(64), 0.8, 0.55, REED, attack=0.01, release=0.35, slide=-1.5, vibrato=0.25)  # E4, sinking
    return t


def button_press():
    """The floor button going down: a low wooden tick."""
    t = Track(0.08)
    t.note(0.0, 520.0, 0.07, 0.7, PLUCK, attack=0.0005, release=0.03, decay=55.0, slide=-3.0)
    return t


def button_release():
    """The floor button coming back up: the same tick, higher and lighter."""
    t = Track(0.07)
    t.note(0.0, 780.0, 0.06, 0.6, PLUCK, attack=0.0005, release=0.03, decay=65.0, slide=3.0)
    return t


# ---------------------------------------------------------------- music

# A tune is bars of chords (root as a MIDI note, and the chord's notes above
# it in semitones) and a melody of (beat, length in beats, MIDI note).
MAJOR = [0, 4, 7]
MINOR = [0, 3, 7]


def music(bpm, chords, melody, noise, swing_bass):
    beat = 60.0 / bpm
    bars = len(chords)
    t = Track(bars * 4 * beat, loop=True)
    for bar, (root, chord) in enumerate(chords):
        start = bar * 4 * beat
        # Bass: the root an octave down on every beat (high enough for a phone's
        # speaker), or bouncing to the octave above on beats 2 and 4.
        for b in range(4):
            note = root - 12 + (12 if swing_bass and b % 2 == 1 else 0)
            t.note(start + b * beat, midi(note), beat * 0.9, 0.3, BASS, attack=0.005, release=0.06, decay=1.5)
        # Chords: plucked on the off-beats, quietly.
        for b in range(4):
            for step in chord:
                t.note(start + (b + 0.5) * beat, midi(root + step), beat * 0.45, 0.11, PLUCK, attack=0.003,
                       release=0.08, decay=5.0)
        # Beat: kick on 1 and 3, snare on 2 and 4, a hat on every eighth.
        for b in range(4):
            if b % 2 == 0:
                t.kick(start + b * beat, 0.7)
            else:
                t.snare(start + b * beat, 0.35, noise)
            for half in (0, 0.5):
                t.hat(start + (b + half) * beat, 0.16, noise)
    for at, length, note in melody:
        t.note(at * beat, midi(note), length * beat * 0.92, 0.32, REED, attack=0.008, release=0.05, vibrato=0.04)
    return t


def music1(noise):
    """Music1: C major at 150 beats a minute, eight bars of I-V-vi-IV twice."""
    chords = [(60, MAJOR), (67, MAJOR), (69, MINOR), (65, MAJOR)] * 2
    # C5=72. The first four bars ask, the last four answer and land on C.
    melody = [
        (0, 1, 76), (1, 1, 79), (2, 1.5, 84), (3.5, 0.5, 83),
        (4, 1, 81), (5, 1, 79), (6, 2, 74),
        (8, 1, 76), (9, 1, 81), (10, 1.5, 84), (11.5, 0.5, 81),
        (12, 1, 77), (13, 1, 76), (14, 2, 74),
        (16, 1, 76), (17, 1, 79), (18, 1.5, 84), (19.5, 0.5, 86),
        (20, 1, 88), (21, 1, 86), (22, 2, 83),
        (24, 1, 84), (25, 1, 81), (26, 1, 77), (27, 1, 81),
        (28, 1, 79), (29, 1, 74), (30, 2, 72),
    ]
    return music(150, chords, melody, noise, swing_bass=True)


def music2(noise):
    """Music2: G major at 168 beats a minute, eight bars of I-IV-ii-V, I-vi-IV-V."""
    chords = [(55, MAJOR), (60, MAJOR), (57, MINOR), (62, MAJOR),
              (55, MAJOR), (64, MINOR), (60, MAJOR), (62, MAJOR)]
    # G4=67. Bouncing eighths, then a run up to the top G and back down.
    melody = [
        (0, 0.5, 74), (0.5, 0.5, 71), (1, 1, 74), (2, 0.5, 79), (2.5, 0.5, 78), (3, 1, 74),
        (4, 0.5, 76), (4.5, 0.5, 72), (5, 1, 76), (6, 1, 79), (7, 1, 76),
        (8, 1, 72), (9, 0.5, 74), (9.5, 0.5, 76), (10, 1, 72), (11, 1, 69),
        (12, 1, 74), (13, 1, 78), (14, 1, 81), (15, 1, 78),
        (16, 0.5, 79), (16.5, 0.5, 81), (17, 0.5, 83), (17.5, 0.5, 86), (18, 2, 91),
        (20, 1, 88), (21, 1, 83), (22, 1, 79), (23, 1, 76),
        (24, 1, 76), (25, 0.5, 79), (25.5, 0.5, 81), (26, 1, 84), (27, 1, 79),
        (28, 1, 78), (29, 1, 74), (30, 1, 78), (31, 1, 74),
    ]
    return music(168, chords, melody, noise, swing_bass=False)


def main():
    if sys.argv[1:]:
        sys.exit(f"generate_sounds.py: takes no arguments, got {sys.argv[1]}")
    os.makedirs(OUT, exist_ok=True)
    noise = random.Random(NOISE_SEED)
    write("Click", click(), 0.6)
    write("Pick1", pick(), 0.7)
    write("LevelWin", level_win(), 0.85)
    write("LevelLose", level_lose(), 0.45)
    write("ButtonPress", button_press(), 0.6)
    write("ButtonRelease", button_release(), 0.55)
    # Music sits under the effects, so a chime is heard over it.
    write("Music1", music1(noise), 0.45)
    write("Music2", music2(noise), 0.45)


if __name__ == "__main__":
    main()
