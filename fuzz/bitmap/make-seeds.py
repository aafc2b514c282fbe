#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the bitmap fuzzer's seed corpus: one tiny file per stored form.

Each seed is one byte that picks the scaled target (low nibble: width - 1, high nibble:
height - 1) followed by a whole bitmap file. Run from anywhere; writes corpus/ beside
this script.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus")


def info(w, h, bpp, compression=0, colours=0, size=40, masks=()):
    hd = struct.pack("<IiiHHIIiiII", size, w, h, 1, bpp, compression, 0, 2835, 2835, colours, 0)
    hd += b"".join(struct.pack("<I", m) for m in masks)
    return (hd + bytes(max(0, size - len(hd))))[:size]


def core(w, h, bpp):
    return struct.pack("<IHHHH", 12, w, h, 1, bpp)


def palette(n, triples=False):
    out = b""
    for i in range(n):
        out += bytes([(i * 37) & 255, (i * 91) & 255, (i * 13) & 255])
        if not triples:
            out += b"\0"
    return out


def rows(w, h, bpp):
    stride = (w * bpp + 31) // 32 * 4
    return bytes((i * 29 + 7) & 255 for i in range(stride * h))


def bmp(header, rest, pixels):
    offset = 14 + len(header) + len(rest)
    return b"BM" + struct.pack("<III", offset + len(pixels), 0, offset) + header + rest + pixels


def masks(*values):
    return b"".join(struct.pack("<I", v) for v in values)


SEEDS = {
    "1bit": bmp(info(5, 3, 1), palette(2), rows(5, 3, 1)),
    "2bit": bmp(info(5, 3, 2), palette(4), rows(5, 3, 2)),
    "4bit-short-palette": bmp(info(5, 3, 4, 0, 3), palette(3), rows(5, 3, 4)),
    "8bit": bmp(info(5, 3, 8), palette(6), rows(5, 3, 8)),
    "16bit-555": bmp(info(5, 3, 16), b"", rows(5, 3, 16)),
    "16bit-565": bmp(info(5, 3, 16, 3), masks(0xF800, 0x07E0, 0x001F), rows(5, 3, 16)),
    "24bit": bmp(info(5, 3, 24), b"", rows(5, 3, 24)),
    "24bit-top-down": bmp(info(5, -3, 24), b"", rows(5, 3, 24)),
    "32bit": bmp(info(5, 3, 32), b"", rows(5, 3, 32)),
    "32bit-v5-fields": bmp(info(5, 3, 32, 3, 0, 124, (0xFF, 0xFF00, 0xFF0000, 0xFF000000)), b"", rows(5, 3, 32)),
    "32bit-v4-10bit": bmp(info(5, 3, 32, 3, 0, 108, (0x3FF00000, 0xFFC00, 0x3FF)), b"", rows(5, 3, 32)),
    "32bit-alpha-fields": bmp(info(5, 3, 32, 6), masks(0xFF0000, 0xFF00, 0xFF, 0xFF000000), rows(5, 3, 32)),
    "core-8bit": bmp(core(5, 3, 8), palette(4, True), rows(5, 3, 8)),
    "core-24bit": bmp(core(5, 3, 24), b"", rows(5, 3, 24)),
    "os2-16byte-4bit": bmp(info(5, 3, 4, size=16), palette(16), rows(5, 3, 4)),
    "os2-64byte-1bit": bmp(info(5, 3, 1, 0, 2, 64), palette(2), rows(5, 3, 1)),
    "rle8": bmp(info(6, 4, 8, 1), palette(4),
                bytes.fromhex("0301 0102 0000 0003 020102 00 0103 0000 0002 0200 0203 0000 0601 0001")),
    "rle8-short": bmp(info(6, 4, 8, 1), palette(4), bytes.fromhex("0201 0002 0101 0102 0000 04")),
    "rle4": bmp(info(5, 3, 4, 2, 6), palette(6), bytes.fromhex("0512 0000 0005 345340 00 0000 0223 0001")),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for number, (name, data) in enumerate(sorted(SEEDS.items())):
        target = bytes([(number * 0x35 + 0x21) & 0xFF])
        with open(os.path.join(OUT, name + ".bmp"), "wb") as f:
            f.write(target + data)


if __name__ == "__main__":
    main()
