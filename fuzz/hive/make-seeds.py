#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the hive fuzzer's seed corpus: one small settings file per encoding and value kind.

Run from anywhere; writes corpus/ beside this script.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus")

EVERY_KIND = (
    "REGEDIT4\r\n"
    "\r\n"
    "[HKEY_LOCAL_MACHINE\\Software\\Other]\r\n"
    "@=\"default\"\r\n"
    "\"Path\"=\"C:\\\\Program Files\\\\\\\"Other\\\"\"\r\n"
    "\"Count\"=dword:0000002a\r\n"
    "\"Blob\"=hex:00,01,fe,ff\r\n"
    "\"Big\"=hex(b):01,02,03,04,05,06,07,08\r\n"
    "\"Expand\"=hex(2):25,50,25,00\r\n"
    "\"Multi\"=hex(7):61,00,62,00,00\r\n"
    "\"Empty\"=hex:\r\n"
    "\"Two lines\"=hex(1):61,0d,0a,62,00\r\n"
    "\"Long\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\r\n"
    "  16,17,18,19,1a,1b,1c,1d,1e,1f,20,21\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Other\\Sub key]\r\n"
    "\r\n"
)

WIDE = (
    "Windows Registry Editor Version 5.00\r\n"
    "\r\n"
    "[HKEY_LOCAL_MACHINE\\Software\\Другая]\r\n"
    "\"Имя\"=\"Значение\"\r\n"
    "\"Count\"=dword:ffffffff\r\n"
    "\"Wide\"=hex(2):25,00,50,00,00,00\r\n"
    "\r\n"
)

SEEDS = {
    "every-kind": EVERY_KIND.encode("latin-1"),
    "cp1251-names": b"REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\A]\r\n\"\xC8\xEC\xFF\"=\"\xCF\xF0\xE8\"\r\n",
    "utf16": b"\xFF\xFE" + WIDE.encode("utf-16-le"),
    "utf8-bom": b"\xEF\xBB\xBF" + WIDE.encode("utf-8"),
    "lf-comments-blanks": b"REGEDIT4\n; a note\n\n[HKEY_LOCAL_MACHINE\\A]\n\"V\" = dword:1\n@=\"x\"\n",
    "cr-only": b"REGEDIT4\r[HKEY_LOCAL_MACHINE\\A\\B]\r\"V\"=hex(4):01,02\r",
    "merged-sections": b"REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\A]\r\n\"V\"=dword:1\r\n[hkey_local_machine\\a]\r\n\"v\"=\"2\"\r\n",
    "lumora-settings": b"REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Lumora]\r\n\"SavePage\"=dword:00000001\r\n"
                       b"\"Page\"=dword:0000000c\r\n\"Music\"=dword:00000000\r\n\r\n",
    "empty": b"REGEDIT4\r\n\r\n",
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, data in sorted(SEEDS.items()):
        with open(os.path.join(OUT, name + ".reg"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
