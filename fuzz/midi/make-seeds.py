#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the MIDI fuzzer's seed corpus: one small file per layout and event kind.

Run from anywhere; writes corpus/ beside this script.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus")


def var(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, 0x80 | (n & 0x7F))
        n >>= 7
    return bytes(out)


def track(*events, end=0, mark=True):
    body = b"".join(var(delta) + bytes(message) for delta, message in events)
    if mark:
        body += var(end) + b"\xFF\x2F\x00"
    return b"MTrk" + struct.pack(">I", len(body)) + body


def header(fmt, tracks, division, length=6):
    return b"MThd" + struct.pack(">IHHH", length, fmt, tracks, division) + bytes(length - 6)


def smf(fmt, division, *tracks, length=6):
    return header(fmt, len(tracks), division, length) + b"".join(tracks)


def riff(data, extra=b""):
    chunks = extra + b"data" + struct.pack("<I", len(data)) + data + (b"\0" if len(data) & 1 else b"")
    return b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"RMID" + chunks


def tempo(microseconds):
    return b"\xFF\x51\x03" + microseconds.to_bytes(3, "big")


NOTES = [(0, [0x90, 60, 100]), (96, [0x80, 60, 0]), (0, [0xC0, 5]), (48, [0xD0, 64]), (0, [0xE0, 0, 64])]
RUNNING = [(0, [0x90, 60, 100]), (10, [62, 90]), (10, [60, 0]), (10, [62, 0])]
GM_RESET = [0xF0, 5, 0x7E, 0x7F, 0x09, 0x01, 0xF7]
GS_RESET = [0xF0, 10, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7]
XG_RESET = [0xF0, 8, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7]

SEEDS = {
    "format0": smf(0, 96, track(*NOTES, end=96)),
    "format0-running-status": smf(0, 480, track(*RUNNING)),
    "format1-tempo-map": smf(1, 480, track((0, tempo(500000)), (960, tempo(250000)), end=960), track(*NOTES)),
    "format2-in-a-row": smf(2, 96, track(*NOTES), track((0, tempo(1000000)), *NOTES)),
    "smpte-division": smf(0, 0xE728, track(*NOTES, end=500)),
    "smpte-2997": smf(0, 0xE350, track(*NOTES)),
    "resets-and-sysex": smf(0, 96, track((0, GM_RESET), (5, GS_RESET), (5, XG_RESET), (5, [0xF7, 2, 1, 2]))),
    "meta-texts": smf(0, 96, track((0, b"\xFF\x03\x05Piano"), (0, b"\xFF\x58\x04\x04\x02\x18\x08"), *NOTES)),
    "no-end-mark": smf(0, 96, track(*NOTES, mark=False)),
    "long-delta": smf(0, 96, track((0x0FFFFFFF, [0x90, 60, 1]))),
    "long-header-and-alien-chunk": smf(1, 96, b"XFIH" + struct.pack(">I", 3) + b"abc", track(*NOTES), length=8),
    "riff-wrapped": riff(smf(0, 96, track(*NOTES, end=96))),
    "riff-with-info-chunk": riff(smf(0, 96, track(*RUNNING)), extra=b"LIST" + struct.pack("<I", 5) + b"INFOx\0"),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, data in sorted(SEEDS.items()):
        with open(os.path.join(OUT, name + ".mid"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
