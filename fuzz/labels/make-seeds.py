#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the label-file fuzzer's seed corpus: label tracks as Audacity and people write them.

Run from anywhere; writes corpus/ beside this script.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus")

WORDS = "Туман у подножия На том берегу вечер уже укрывал землю туманом".split()


def track(labels, end="\n", encoding="utf-8"):
    return "".join(f"{a}\t{b}\t{text}{end}" for a, b, text in labels).encode(encoding)


def words(step=0.4):
    return [(f"{i * step:.6f}", f"{(i + 1) * step:.6f}", w) for i, w in enumerate(WORDS)]


SEEDS = {
    "words": track(words()),
    "sentences": track([("0", "1.5", "Туман у подножия"), ("1.6", "6.25", " ".join(WORDS[3:]))]),
    "crlf-bom": b"\xef\xbb\xbf" + track(words(), end="\r\n"),
    "cp1251": track(words(0.3), encoding="cp1251"),
    "frequency-line-and-blank": track(words()[:3]) + b"\\\t100\t2000\n\n0.9\t0.9\t\n" + track(words()[3:5]),
    "case-punctuation-yo": track([("0", "1", "ТУМАН, у"), ("1", "2", "подножия!"), ("5", "6", "Жили - были ё моё"),
                                  ("6", "7", "1999")]),
    "out-of-order": track([("0", "1", "землю"), ("1", "2", "Туман")]),
    "bad-times": "0,5\t1\tТуман\n-1\t2\tу\n2\t1\tподножия\nnan\tinf\tНа\n1e400\t1\tтом\n".encode(),
    "one-field": "Туман\n".encode(),
    "empty": b"",
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, data in sorted(SEEDS.items()):
        with open(os.path.join(OUT, name + ".txt"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
