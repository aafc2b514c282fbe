#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the two fonts of the book and their licence files.

usage: make_fonts.py <Old Standard TT regular .ttf> <Liberation Serif regular .ttf> <data folder>

data/co.ttf    Old Standard TT (SIL OFL 1.1, no Reserved Font Name), renamed to the
               family "CyrillicOld" that the reader asks for; glyphs unchanged.
data/Times.ttf Liberation Serif (SIL OFL 1.1), copied unchanged: it is metric-compatible
               with Times New Roman and covers Cyrillic.
Each font gets <name>.license.txt beside it with its copyright notice and the licence.
The output does not depend on the time of the build.
"""
import os
import shutil
import sys

from fontTools.ttLib import TTFont

FAMILY = "CyrillicOld"
RENAMED_IDS = {1, 2, 3, 4, 6, 16, 17, 18, 21, 22}
LIBERATION_NOTICE = (
    "Digitized data copyright (c) 2010 Google Corporation\n"
    "    with Reserved Font Arimo, Tinos and Cousine.\n"
    "Copyright (c) 2012 Red Hat, Inc.\n"
    "    with Reserved Font Name Liberation.\n")


def crlf(text):
    return text.replace("\r\n", "\n").replace("\n", "\r\n").encode("ascii", "replace")


def make_cyrillic_old(source, target):
    font = TTFont(source, recalcTimestamp=False)
    if "glyf" not in font:
        sys.exit(f"{source}: not a TrueType (glyf) font")
    name = font["name"]
    copyright_notice = name.getDebugName(0)
    licence = name.getDebugName(13)
    version = (name.getDebugName(5) or "").strip()
    name.names = [r for r in name.names if r.nameID not in RENAMED_IDS]
    for name_id, value in ((1, FAMILY), (2, "Regular"), (3, f"{FAMILY} Regular; {version}; Lumora"),
                           (4, FAMILY), (6, FAMILY)):
        name.setName(value, name_id, 3, 1, 0x409)
        name.setName(value, name_id, 1, 0, 0)
    name.setName("Old Standard TT by Alexey Kryukov, renamed CyrillicOld for the Lumora sample book; "
                 "glyphs unchanged.", 10, 3, 1, 0x409)
    if "DSIG" in font:
        del font["DSIG"]
    font.save(target)
    if not licence or "SIL OPEN FONT LICENSE" not in licence:
        sys.exit(f"{source}: no SIL Open Font License text in its name table")
    return copyright_notice, licence


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    old_standard, liberation, data = sys.argv[1:]
    os.makedirs(data, exist_ok=True)
    notice, licence = make_cyrillic_old(old_standard, os.path.join(data, "co.ttf"))
    with open(os.path.join(data, "co.license.txt"), "wb") as f:
        f.write(crlf("co.ttf: the font family \"CyrillicOld\", a Modified Version of Old Standard TT\n"
                     "(renamed; glyphs unchanged).\n\n" + notice + "\n\n" + licence + "\n"))

    shutil.copyfile(liberation, os.path.join(data, "Times.ttf"))
    # The licence text proper starts at the rule of dashes above its title.
    ofl = licence[licence.index("-----"):]
    with open(os.path.join(data, "Times.license.txt"), "wb") as f:
        f.write(crlf("Times.ttf: Liberation Serif, unchanged.\n\n" + LIBERATION_NOTICE + "\n"
                     "This Font Software is licensed under the SIL Open Font License, Version 1.1.\n\n"
                     + ofl + "\n"))


if __name__ == "__main__":
    main()
