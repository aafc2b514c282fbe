# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The launcher from the disc folder: "Читать" starts the reader beside it and the launcher
is gone; "Выход" then Enter (Yes) ends the launcher without a reader."""

import os
import signal
import time
import unittest

from xdesktop import XDesktop, wait_until

DISC = os.environ["LUMORA_DISC_DIR"]


def window_exists(desk, name):
    return bool(desk.xdotool("search", "--onlyvisible", "--name", name).stdout.split())


class LauncherTest(unittest.TestCase):
    def start_launcher(self, desk):
        launcher = desk.run([os.path.join(DISC, "Porchlet")], cwd="/")
        window = desk.wait_window("^Lumora$", timeout=30)
        # The window manager places it once it is mapped; wait for its final size.
        wait_until(lambda: desk.geometry(window)[2:] == (504, 425), 20,
                   lambda: f"the launcher is at {desk.geometry(window)}")
        return launcher, window

    def test_read_starts_reader_and_launcher_is_gone(self):
        with XDesktop(1024, 768) as desk:
            launcher, window = self.start_launcher(desk)
            reader_pid = None
            try:
                x, y, width, height = desk.geometry(window)
                self.assertEqual((width, height), (504, 425))
                # Centred on the screen.
                self.assertLessEqual(abs(x + width // 2 - 512), 1)
                self.assertLessEqual(abs(y + height // 2 - 384), 1)

                desk.click(x + 360 + 64, y + 288 + 16)  # "Читать"
                self.assertEqual(launcher.wait(20), 0)
                reader = desk.wait_reader()
                reader_pid = int(desk.xdotool("getwindowpid", reader).stdout.strip() or 0) or None
                if reader_pid:
                    # Started in the disc folder.
                    self.assertEqual(os.readlink(f"/proc/{reader_pid}/cwd"), os.path.realpath(DISC))

                desk.key("alt+F4", window=reader)
                desk.key("Return", window=reader)
                desk.wait_no_window("Зорелия", timeout=30)
            finally:
                if launcher.poll() is None:
                    launcher.kill()
                launcher.stdout.close()
                if reader_pid:
                    try:
                        os.kill(reader_pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass

    def test_exit_yes_ends_without_reader(self):
        with XDesktop(1024, 768) as desk:
            launcher, window = self.start_launcher(desk)
            try:
                x, y, _, _ = desk.geometry(window)
                desk.click(x + 16 + 64, y + 288 + 16)  # "Выход"
                question = desk.wait_window("^Закрытие программы$", timeout=20)
                self.assertIsNone(launcher.poll(), "the launcher ended before the answer")
                desk.key("Return", window=question)  # Yes is the default button
                self.assertEqual(launcher.wait(20), 0)
                # A reader started by mistake would show its window within moments.
                time.sleep(2.0)
                self.assertFalse(window_exists(desk, "Зорелия"), "the reader was started")
            finally:
                if launcher.poll() is None:
                    launcher.kill()
                launcher.stdout.close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
