# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The reader from the disc folder: a page turned with the Right key changes the screen, then
Alt+F4 and Enter end it with exit status 1, and the page it was on is what it stores."""

import os
import unittest

from xdesktop import XDesktop, hive_path

DISC = os.environ["LUMORA_DISC_DIR"]
ARTIFACTS = os.environ.get("LUMORA_ARTIFACTS", ".")


class SpineTest(unittest.TestCase):
    def test_turn_page_then_close_with_alt_f4_and_enter(self):
        with XDesktop(1280, 1024) as desk:
            reader = desk.run([os.path.join(DISC, "Lumora")], cwd="/")
            try:
                window = desk.wait_reader()
                first = desk.screenshot(os.path.join(ARTIFACTS, "spine-page1.png"))
                desk.key("Right", window=window)
                # The turn shows on screen: the picture changes from page 1's.
                desk.wait_changed(first, os.path.join(ARTIFACTS, "spine-page2.png"))
                desk.key("alt+F4", window=window)
                self.assertIsNone(reader.poll(), "a close request must not end the reader by itself")
                desk.key("Return", window=window)
                status = reader.wait(30)
            finally:
                if reader.poll() is None:
                    reader.kill()
            output = reader.stdout.read().decode(errors="replace")
            self.assertEqual(status, 1, output)
            hive = hive_path(desk.env["XDG_CONFIG_HOME"], DISC)
            with open(hive, "rb") as f:
                text = f.read().decode("latin-1")
            self.assertRegex(text, r'"PageNum"=dword:00000002', text)


if __name__ == "__main__":
    unittest.main(verbosity=2)
