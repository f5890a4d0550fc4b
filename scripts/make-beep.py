#!/usr/bin/env python3
"""Writes the program's own wrong-answer beep, data/beep.wav, played where the
desktop's sound theme has no bell: a short 880 Hz
tone, mono, 16-bit, 22050 samples a second, faded in and out so that it does
not click. Run it only to remake the sound; the file is kept in the repository."""
import math
import pathlib
import struct
import wave

RATE = 22050
FREQUENCY = 880.0
SECONDS = 0.18
FADE = 0.012  # seconds of fade at each end
VOLUME = 0.5

top = pathlib.Path(__file__).resolve().parent.parent
target = top / "data" / "beep.wav"

count = int(RATE * SECONDS)
fade = int(RATE * FADE)
frames = bytearray()
for i in range(count):
    envelope = min(1.0, i / fade, (count - 1 - i) / fade)
    sample = VOLUME * envelope * math.sin(2 * math.pi * FREQUENCY * i / RATE)
    frames += struct.pack("<h", int(round(sample * 32767)))

with wave.open(str(target), "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(RATE)
    out.writeframes(bytes(frames))
