#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lays the book's texts into the disc folder.

usage: lay_texts.py <source root> <disc folder> <relative path>...

Each source is UTF-8 with LF line ends; each output is Windows-1251 with CR LF line
ends, as the reader expects every text and list file. A character that Windows-1251
cannot hold stops the build with the file and line named.
"""
import os
import sys


def lay(source_root, disc, relative):
    with open(os.path.join(source_root, relative), encoding="utf-8") as f:
        text = f.read()
    lines = text.replace("\r\n", "\n").replace("\r", "\n").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    out = bytearray()
    for number, line in enumerate(lines, 1):
        try:
            out += line.encode("cp1251") + b"\r\n"
        except UnicodeEncodeError as e:
            sys.exit(f"{relative}:{number}: not in Windows-1251: {line[e.start:e.end]!r}")
    target = os.path.join(disc, relative)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "wb") as f:
        f.write(out)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    source_root, disc = sys.argv[1], sys.argv[2]
    for relative in sys.argv[3:]:
        lay(source_root, disc, relative)


if __name__ == "__main__":
    main()
