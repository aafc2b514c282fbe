#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the wave-header fuzzer's seed corpus: the formats book makers record in, and
the ways a header goes wrong. Each seed's first byte is the fuzzer's count of 4 KiB
blocks beyond the head that the file is said to hold.

Run from anywhere; writes corpus/ beside this script.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus")

PCM, FLOAT, EXTENSIBLE = 1, 3, 0xFFFE
SUBFORMAT_TAIL = bytes.fromhex("000000001000800000aa00389b71")


def chunk(cid, body):
    return cid + struct.pack("<I", len(body)) + body + (b"\0" if len(body) % 2 else b"")


def fmt(tag, channels, rate, bits, extensible_tag=None):
    block = channels * bits // 8
    body = struct.pack("<HHIIHH", tag, channels, rate, rate * block, block, bits)
    if extensible_tag is not None:
        body += struct.pack("<HHIH", 22, bits, 3, extensible_tag) + SUBFORMAT_TAIL
    return chunk(b"fmt ", body)


def wave(*chunks):
    body = b"WAVE" + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def data(promised, held):
    return b"data" + struct.pack("<I", promised) + bytes(held)


SEEDS = {
    "mono-16": b"\0" + wave(fmt(PCM, 1, 44100, 16), data(64, 64)),
    "stereo-24-extensible": b"\0" + wave(chunk(b"LIST", b"INFOISFT\4\0\0\0abc\0"),
                                         fmt(EXTENSIBLE, 2, 48000, 24, PCM), data(60, 60)),
    "float-32": b"\0" + wave(fmt(FLOAT, 1, 16000, 32), data(40, 40)),
    "float-64-extensible": b"\0" + wave(fmt(EXTENSIBLE, 1, 22050, 64, FLOAT), data(32, 32)),
    "long-file-head": b"\x20" + wave(fmt(PCM, 2, 44100, 16), data(130000, 0)),
    "cut-short": b"\0" + wave(fmt(PCM, 2, 44100, 16), data(4000, 100)),
    "never-finished": b"\x02" + wave(fmt(PCM, 1, 8000, 8), data(0, 10)),
    "data-before-format": b"\0" + wave(data(8, 8), fmt(PCM, 1, 8000, 8)),
    "compressed": b"\0" + wave(fmt(2, 1, 44100, 4), data(8, 8)),
    "odd-chunk-padding": b"\0" + wave(chunk(b"junk", b"abc"), fmt(PCM, 1, 8000, 8), data(3, 3)),
    "not-riff": b"\0fLaC\0\0\0\x22",
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, content in sorted(SEEDS.items()):
        with open(os.path.join(OUT, name + ".wav"), "wb") as f:
            f.write(content)


if __name__ == "__main__":
    main()
