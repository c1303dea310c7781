#!/usr/bin/python3
"""Synthesises the game's music loops and sound effects into assets/audio."""

import io
import math
import struct
import sys
import wave
from random import Random

from generated import write_or_check

RATE = 11025
MAJOR, MINOR = (0, 4, 7, 12), (0, 3, 7, 12)

# Seconds per note, the chord tones that each bar plays, and the bars as (MIDI root, chord).
MUSIC = {
    "bg1": (0.34, (0, 1, 2, 3, 2, 1, 2, 1), ((60, MAJOR), (57, MINOR), (53, MAJOR), (55, MAJOR))),
    "bg2": (0.28, (0, 2, 1, 2, 3, 2, 1, 2), ((57, MINOR), (53, MAJOR), (60, MAJOR), (55, MAJOR))),
    "bg3": (0.40, (0, 2, 3, 1, 2, 1), ((62, MINOR), (58, MAJOR), (55, MINOR), (57, MAJOR))),
    "bg4": (0.24, (0, 0, 2, 0, 3, 2, 1, 2), ((52, MINOR), (60, MAJOR), (62, MAJOR), (59, MINOR))),
}


def pitch(note):
    return 440 * 2 ** ((note - 69) / 12)


def shaped(samples, attack=0.004):
    """Rises over `attack` seconds and dies away to nothing, so that neither end clicks."""
    return [value * min(1, i / (attack * RATE)) * (1 - i / len(samples)) ** 2 for i, value in enumerate(samples)]


def tone(seconds, start, end=None, attack=0.004):
    """A soft note that glides from one frequency to another."""
    count, phase, samples = round(seconds * RATE), 0, []
    for i in range(count):
        phase += math.tau * start * ((end or start) / start) ** (i / count) / RATE
        samples.append(math.sin(phase) + 0.2 * math.sin(2 * phase))
    return shaped(samples, attack)


def noise(seconds, brightness, attack=0.004):
    """A rumble at a brightness near 0, a hiss near 1."""
    chance, level, samples = Random(1), 0, []
    for _ in range(round(seconds * RATE)):
        level += (chance.uniform(-1, 1) - level) * brightness
        samples.append(level / math.sqrt(brightness))
    return shaped(samples, attack)


def mixed(parts, loop_seconds=None):
    """Adds up (start time, samples) parts. In a loop, what rings on past the end wraps round."""
    parts = [(round(start * RATE), samples) for start, samples in parts]
    length = round(loop_seconds * RATE) if loop_seconds else max(start + len(samples) for start, samples in parts)
    track = [0] * length
    for start, samples in parts:
        for i, value in enumerate(samples, start):
            track[i % length] += value
    return track


def music(step, pattern, bars):
    parts, bar_seconds = [], step * len(pattern)
    for bar, (root, chord) in enumerate(bars):
        start = bar * bar_seconds
        parts.append((start, tone(bar_seconds * 1.4, pitch(root - 12), attack=0.15)))
        for beat, degree in enumerate(pattern):
            parts.append((start + beat * step, tone(step * 3, pitch(root + chord[degree]), attack=0.015)))
    return mixed(parts, len(bars) * bar_seconds)


def effects():
    return {
        "click": tone(0.05, 900, 650),
        "clip1": mixed([(0, tone(0.14, 190, 70)), (0, noise(0.08, 0.6))]),  # melee hit
        "clip2": mixed([(0, tone(0.08, 700, 350)), (0, noise(0.2, 0.9, attack=0.05))]),  # arrow
        "clip3": mixed([(0.07 * i, tone(0.35, pitch(76 + note))) for i, note in enumerate(MAJOR)]),  # heal
        "clip4": mixed([(0, tone(0.45, 110, 35)), (0, noise(0.55, 0.12))]),  # blast
        "clip5": mixed([(0, tone(0.35, 760, 190)), (0.02, tone(0.35, 800, 205))]),  # dark or holy bolt
        "clip6": mixed([(0, noise(0.5, 0.25, attack=0.12)), (0.1, noise(0.06, 0.9))]),  # fire
    }


def wav(samples, peak):
    """The bytes of a mono 16-bit WAVE file, its loudest sample at `peak` of full scale."""
    gain = peak * 32767 / max(map(abs, samples))
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(value * gain) for value in samples)))
    return buffer.getvalue()


def main():
    files = {f"audio/{name}.wav": wav(music(*score), peak=0.3) for name, score in MUSIC.items()}
    files.update({f"audio/{name}.wav": wav(samples, peak=0.35) for name, samples in effects().items()})
    sys.exit(write_or_check(__doc__, files))


if __name__ == "__main__":
    main()
