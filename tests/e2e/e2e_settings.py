# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The reader from the disc folder with remembering on: turned to page 3 and closed with
Alt+F4 and Enter, it stores the three values; started again it opens at page 3, which its
second exit stores once more and its first screen shows."""

import os
import re
import subprocess
import unittest

from xdesktop import XDesktop, hive_path

DISC = os.environ["LUMORA_DISC_DIR"]
ARTIFACTS = os.environ.get("LUMORA_ARTIFACTS", ".")

REMEMBERING_ON = (b"REGEDIT4\r\n\r\n"
                  b"[HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth]\r\n"
                  b"\"SavePage\"=dword:00000001\r\n\r\n")


def stored(hive_path):
    """The reader's values in the hive file, by name."""
    with open(hive_path, "rb") as f:
        text = f.read().decode("latin-1")
    section = re.search(r"\[HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth\]\r?\n((?:\"[^\r\n]*\r?\n)*)", text)
    if not section:
        return {}, text
    values = dict(re.findall(r'"(\w+)"=dword:([0-9a-fA-F]{8})', section.group(1)))
    return {name: int(v, 16) for name, v in values.items()}, text


def difference(a, b):
    """Normalised root-mean-square difference of two screenshots, 0 for equal pictures."""
    out = subprocess.run(["compare", "-metric", "RMSE", a, b, "null:"], capture_output=True, text=True, timeout=60)
    match = re.search(r"\(([0-9.eE+-]+)\)", out.stderr)
    if not match:
        raise AssertionError("compare gave no figure: " + out.stderr)
    return float(match.group(1))


class SettingsTest(unittest.TestCase):
    def run_reader(self, desk, keys, before, after):
        """Starts the reader, waits for its page after the splash, screenshots into before
        (when given), presses the keys, screenshots into after once the screen has settled,
        then exits with Alt+F4 and Enter."""
        reader = desk.run([os.path.join(DISC, "Lumora")], cwd="/")
        try:
            window = desk.wait_reader()
            if before:
                desk.screenshot(before)
            for key in keys:
                desk.key(key, window=window)
            desk.wait_settled()
            desk.screenshot(after)
            desk.key("alt+F4", window=window)
            self.assertIsNone(reader.poll(), "a close request must not end the reader by itself")
            desk.key("Return", window=window)
            status = reader.wait(30)
        finally:
            if reader.poll() is None:
                reader.kill()
        self.assertEqual(status, 1, reader.stdout.read().decode(errors="replace"))

    def test_remembered_page_comes_back(self):
        with XDesktop(1280, 1024) as desk:
            hive = hive_path(desk.env["XDG_CONFIG_HOME"], DISC)
            os.makedirs(os.path.dirname(hive), exist_ok=True)
            with open(hive, "wb") as f:
                f.write(REMEMBERING_ON)

            first_page = os.path.join(ARTIFACTS, "settings-run1-page1.png")
            third_page = os.path.join(ARTIFACTS, "settings-run1-page3.png")
            self.run_reader(desk, ["Right", "Right"], first_page, third_page)
            values, text = stored(hive)
            self.assertEqual(values, {"SavePage": 1, "PageNum": 3, "Music": 0, "SpeechRate": 125, "SentencePause": 0, "TextSize": 11, "FamilyLock": 0}, text)

            reopened = os.path.join(ARTIFACTS, "settings-run2-start.png")
            self.run_reader(desk, [], None, reopened)
            # The second run started at page 3 and did not turn: its exit stores 3 again.
            values, text = stored(hive)
            self.assertEqual(values, {"SavePage": 1, "PageNum": 3, "Music": 0, "SpeechRate": 125, "SentencePause": 0, "TextSize": 11, "FamilyLock": 0}, text)
            # Its first screen is page 3's, not page 1's.
            self.assertLess(difference(reopened, third_page), difference(reopened, first_page))


if __name__ == "__main__":
    unittest.main(verbosity=2)
