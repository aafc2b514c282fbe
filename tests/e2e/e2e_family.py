# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The family lock on a real desktop, and the windows' class. With the lock on, Esc then
Enter, Alt+F4, the exit button, the settings button and the print button each leave the
child in the book; a few hundred keys and clicks at random (a fixed seed) never end the
reader, never open the settings and never print. Past the gate (answered until it asks a
sum the answer fits, each wrong one back in the book) each of them works. With the lock off,
Esc then Enter ends the reader as before. Both programs' windows carry the class the menu
entry names as StartupWMClass, and the entry passes desktop-file-validate."""

import os
import random
import re
import shutil
import subprocess
import tempfile
import time
import unittest

from xdesktop import XDesktop, same_pictures, hive_path

DISC = os.environ["LUMORA_DISC_DIR"]
SOURCE = os.environ["LUMORA_SOURCE_DIR"]
APP_ID = os.environ["LUMORA_APP_ID"]
ARTIFACTS = os.environ.get("LUMORA_ARTIFACTS", ".")

WIDTH, HEIGHT = 1280, 1024
TOOLBAR_Y = HEIGHT - 50 + 19
EXIT_BUTTON = (11 + 19, TOOLBAR_Y)
SETTINGS_BUTTON = (170 + 20, TOOLBAR_Y)
PRINT_BUTTON = (210 + 19, TOOLBAR_Y)


def hive_with_lock(on):
    return (b"REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth]\r\n"
            + b"\"FamilyLock\"=dword:0000000" + (b"1" if on else b"0") + b"\r\n\r\n")


def menu_entry(folder):
    """The menu entry as the install writes it, in folder."""
    with open(os.path.join(SOURCE, "packaging", APP_ID + ".desktop.in"), encoding="utf-8") as f:
        text = f.read().replace("@LUMORA_APP_ID@", APP_ID).replace("@LUMORA_DESKTOP_EXEC@", "/usr/bin/lumora-zorelia")
    path = os.path.join(folder, APP_ID + ".desktop")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path, dict(line.split("=", 1) for line in text.splitlines() if "=" in line and not line.startswith("#"))


def window_class(desk, window):
    out = subprocess.run(["xprop", "-id", window, "WM_CLASS"], env=desk.env, capture_output=True, text=True,
                         timeout=20).stdout
    return re.findall(r'"([^"]*)"', out)


class FamilyTest(unittest.TestCase):
    def start(self, desk, locked):
        hive = hive_path(desk.env["XDG_CONFIG_HOME"], DISC)
        os.makedirs(os.path.dirname(hive), exist_ok=True)
        with open(hive, "wb") as f:
            f.write(hive_with_lock(locked))
        reader = desk.run([os.path.join(DISC, "Lumora")], cwd="/")
        window = desk.wait_reader()
        return reader, window, hive

    def windows(self, desk):
        return set(desk.xdotool("search", "--onlyvisible", "--name", ".").stdout.split())

    def shows(self, desk, picture, name):
        # Away from the toolbar, whose buttons light up under the pointer.
        desk.xdotool("mousemove", "5", str(HEIGHT // 2))
        desk.wait_settled()
        now = desk.screenshot(os.path.join(self.tmp, name + ".png"))
        return same_pictures(picture, now)

    def asks(self, desk, window):
        """The ways of asking to leave the book, for the settings and for printing."""
        return {
            "esc": lambda: desk.key("Escape"),
            "alt+F4": lambda: desk.key("alt+F4", window=window()),
            "exit button": lambda: desk.click(*EXIT_BUTTON),
            "settings button": lambda: desk.click(*SETTINGS_BUTTON),
            "print button": lambda: desk.click(*PRINT_BUTTON),
        }

    def test_class_of_both_windows_is_the_entry_s(self):
        with XDesktop(WIDTH, HEIGHT) as desk, tempfile.TemporaryDirectory() as tmp:
            entry, keys = menu_entry(tmp)
            result = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
            self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ""))
            self.assertEqual(keys["StartupWMClass"], APP_ID)

            launcher = desk.run([os.path.join(DISC, "Porchlet")], cwd="/")
            try:
                window = desk.wait_window("^Lumora$")
                self.assertEqual(window_class(desk, window), [APP_ID, APP_ID])
                x, y, _, _ = desk.geometry(window)
                desk.click(x + 360 + 64, y + 288 + 16)  # "Читать"
                launcher.wait(30)
                main = desk.wait_reader()
                self.assertEqual(window_class(desk, main), [APP_ID, APP_ID])
            finally:
                if launcher.poll() is None:
                    launcher.kill()
            # The reader was started by the launcher, not by this test: end it by its window.
            desk.key("alt+F4", window=main)
            desk.key("Return", window=main)

    def test_lock_keeps_the_child_in_the_book(self):
        self.tmp = tempfile.mkdtemp(prefix="lumora-family-")
        self.addCleanup(shutil.rmtree, self.tmp, True)
        with XDesktop(WIDTH, HEIGHT) as desk:
            reader, window, hive = self.start(desk, True)
            try:
                desk.xdotool("mousemove", "5", str(HEIGHT // 2))
                desk.wait_settled()
                page = desk.screenshot(os.path.join(ARTIFACTS, "family-page.png"))
                with open(hive, "rb") as f:
                    stored = f.read()
                main_windows = self.windows(desk)

                # Each way out, to the settings or to printing asks; Enter with no answer is a
                # wrong one and the book is back as it was.
                asks = self.asks(desk, lambda: window)
                for name, ask in asks.items():
                    desk.xdotool("mousemove", "5", str(HEIGHT // 2))
                    ask()
                    desk.wait_settled()
                    gate = desk.screenshot(os.path.join(ARTIFACTS, f"family-gate-{name.replace(' ', '-')}.png"))
                    self.assertFalse(same_pictures(gate, page), f"{name}: no gate came up")
                    desk.key("Return")
                    self.assertIsNone(reader.poll(), name)
                    self.assertTrue(self.shows(desk, page, name), f"{name}: not back in the book")

                # Keys and clicks at random never end the reader nor open another window
                # (a print preview); the settings, had they opened, would have been stored on
                # closing (the last few Esc close whatever is open).
                keys = ["Escape", "Return", "space", "Left", "Right", "BackSpace", "Tab", "1", "2", "5", "9", "a",
                        "x", "Home", "End", "alt+F4", "ctrl+q", "super"]
                chance = random.Random(35)
                for i in range(300):
                    if chance.random() < 0.35:
                        desk.xdotool("mousemove", str(chance.randrange(WIDTH)), str(chance.randrange(HEIGHT)),
                                     "click", "1")
                    else:
                        desk.xdotool("key", chance.choice(keys))
                    time.sleep(0.02)
                    self.assertIsNone(reader.poll(), f"the reader ended at event {i}")
                    if i % 25 == 24:
                        self.assertEqual(self.windows(desk) - main_windows, set(), f"a window opened by event {i}")
                for _ in range(4):
                    desk.key("Escape")
                desk.wait_settled()
                self.assertIsNone(reader.poll())
                self.assertEqual(self.windows(desk) - main_windows, set())
                with open(hive, "rb") as f:
                    self.assertEqual(f.read(), stored, "the settings were opened and stored")
                desk.screenshot(os.path.join(ARTIFACTS, "family-after-random.png"))
            finally:
                if reader.poll() is None:
                    reader.kill()
                    reader.wait(10)

    def test_past_the_gate_each_works(self):
        self.tmp = tempfile.mkdtemp(prefix="lumora-family-")
        self.addCleanup(shutil.rmtree, self.tmp, True)
        with XDesktop(WIDTH, HEIGHT) as desk:
            reader, window, hive = self.start(desk, True)
            asks = self.asks(desk, lambda: window)
            try:
                desk.xdotool("mousemove", "5", str(HEIGHT // 2))
                desk.wait_settled()
                page = desk.screenshot(os.path.join(self.tmp, "page.png"))
                # Past the gate each works. Each gate asks a new sum, so the test answers the
                # likeliest sum, eleven (8 of the 43 questions), until one is right; each wrong
                # answer is back in the book.
                def past_the_gate(name, ask):
                    for attempt in range(60):
                        ask()
                        desk.xdotool("type", "--delay", "30", "11")
                        desk.key("Return")
                        desk.xdotool("mousemove", "5", str(HEIGHT // 2))
                        time.sleep(0.2)
                        shot = desk.screenshot(os.path.join(self.tmp, f"{name}-{attempt}.png"))
                        if not same_pictures(shot, page):
                            desk.wait_settled()
                            return attempt
                    self.fail(f"{name}: no answer opened the gate")

                for name in ("esc", "alt+F4", "exit button", "settings button", "print button"):
                    past_the_gate(name, asks[name])
                    desk.screenshot(os.path.join(ARTIFACTS, f"family-passed-{name.replace(' ', '-')}.png"))
                    self.assertIsNone(reader.poll(), name)
                    desk.key("Escape")  # "Нет", or the panel's own close
                    desk.xdotool("mousemove", "5", str(HEIGHT // 2))
                    self.assertTrue(self.shows(desk, page, name + "-closed"), f"{name}: not back in the book")
                with open(hive, "rb") as f:
                    self.assertIn(b'"FamilyLock"=dword:00000001', f.read())
                past_the_gate("exit", asks["esc"])
                desk.key("Return")
                self.assertEqual(reader.wait(30), 1)
            finally:
                if reader.poll() is None:
                    reader.kill()
                    reader.wait(10)

            # With the lock off, Esc then Enter ends the reader as before.
            reader, window, hive = self.start(desk, False)
            try:
                desk.key("Escape", window=window)
                desk.key("Return")
                self.assertEqual(reader.wait(30), 1)
            finally:
                if reader.poll() is None:
                    reader.kill()
                    reader.wait(10)


if __name__ == "__main__":
    unittest.main(verbosity=2)
