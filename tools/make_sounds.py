#!/usr/bin/env python3
"""Synthesises the game's five sounds into assets/Sounds/. Needs the `lame` encoder."""

import math
import random
import struct
import subprocess
import tempfile
import wave
from pathlib import Path

RATE = 44100
SOUNDS = Path(__file__).resolve().parents[1] / "assets" / "Sounds"
LOUDNESS = 0.15  # the root mean square of each sound's loudest stretch
STRETCH = 0.03
CEILING = 0.8


def times(seconds):
    return [index / RATE for index in range(int(seconds * RATE))]


def knock(seconds, *modes):
    """Something struck. Each mode is (pitch, strength, seconds to die away)."""
    return [sum(strength * math.exp(-t / decay) * math.sin(math.tau * pitch * t) for pitch, strength, decay in modes)
            for t in times(seconds)]


def hiss(seconds, pitch, damping, envelope):
    """Noise through a band-pass filter. `pitch` and `envelope` take the share of the time gone by."""
    dice, low, band, samples = random.Random(180), 0, 0, []
    for t in times(seconds):
        step = 2 * math.sin(math.pi * pitch(t / seconds) / RATE)
        low += step * band
        band += step * (dice.uniform(-1, 1) - low - damping * band)
        samples.append(band * envelope(t / seconds))
    return samples


def mix(*layers):
    return [sum(layer[index] for layer in layers if index < len(layer)) for index in range(max(map(len, layers)))]


def hump(at, middle, width):
    return math.exp(-((at - middle) / width) ** 2)


def click():
    return knock(0.09, (620, 1, 0.014), (1130, 0.5, 0.009), (2400, 0.2, 0.004))


def throws():
    """A whoosh that falls in pitch, and is gone by the strike a sixth of a second later."""
    return hiss(0.19, lambda at: 2300 - 1600 * at, 0.45, lambda at: hump(at, 0.34, 0.3))


def page():
    """Paper lifts, flaps and settles."""
    def rustle(at):
        return (0.6 * hump(at, 0.14, 0.15) + hump(at, 0.55, 0.13)) * (1 + 0.3 * math.sin(at * 75))

    return hiss(0.34, lambda at: 2200 + 2400 * math.sin(math.pi * at), 1.1, rustle)


def select():
    """A pawl slips over one tooth and drops into the next."""
    tooth = knock(0.05, (2100, 1, 0.008), (3300, 0.4, 0.005))
    return mix([0.55 * sample for sample in tooth], [0] * int(0.022 * RATE) + tooth)


def hit():
    """The board's thump, the crunch of the fibres, and the shaft's quiver."""
    quiver = [0.13 * math.exp(-t / 0.07) * math.sin(math.tau * 240 * t) * math.sin(math.tau * 15 * t) for t in times(0.3)]
    return mix(knock(0.3, (104, 1, 0.04), (187, 0.75, 0.026), (410, 0.45, 0.012)),
               hiss(0.04, lambda at: 1500, 1.2, lambda at: 2.2 * math.exp(-5 * at)), quiver)


def levelled(samples):
    window, fade = int(STRETCH * RATE), int(0.008 * RATE)
    loudest = max(math.sqrt(sum(s * s for s in samples[start:start + window]) / window)
                  for start in range(0, len(samples), 64))
    gain = min(LOUDNESS / loudest, CEILING / max(map(abs, samples)))
    return [gain * sample * min(1, (len(samples) - index) / fade) for index, sample in enumerate(samples)]


for sound in (click, throws, page, select, hit):
    pcm = b"".join(struct.pack("<h", round(sample * 32767)) for sample in levelled(sound()))
    with tempfile.NamedTemporaryFile(suffix=".wav") as draft:
        with wave.open(draft.name, "wb") as wav:
            wav.setparams((1, 2, RATE, 0, "NONE", ""))
            wav.writeframes(pcm)
        subprocess.run(["lame", "--quiet", "-b", "128", draft.name, SOUNDS / f"{sound.__name__}.mp3"], check=True)
