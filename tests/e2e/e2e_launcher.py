"""The launcher from the disc folder: "Читать" starts the reader beside it and the launcher
is gone; "Выход" then Enter (Yes) ends the launcher without a reader. A screenshot of the
launcher's window is kept as launcher.png."""

import os
import signal
import subprocess
import time
import unittest

from xdesktop import XDesktop

DISC = os.environ["LUMORA_DISC_DIR"]
ARTIFACTS = os.environ.get("LUMORA_ARTIFACTS", ".")


def geometry(desk, window):
    out = desk.xdotool("getwindowgeometry", "--shell", window).stdout
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def window_exists(desk, name):
    return bool(desk.xdotool("search", "--onlyvisible", "--name", name).stdout.split())


class LauncherTest(unittest.TestCase):
    def start_launcher(self, desk):
        launcher = desk.run([os.path.join(DISC, "Porchlet")], cwd="/")
        window = desk.wait_window("^Lumora$", timeout=30)
        # Let it draw before anything looks at it.
        time.sleep(1.0)
        return launcher, window

    def test_read_starts_reader_and_launcher_is_gone(self):
        with XDesktop(1024, 768) as desk:
            launcher, window = self.start_launcher(desk)
            reader_pid = None
            try:
                x, y, width, height = geometry(desk, window)
                self.assertEqual((width, height), (504, 425))
                # Centred on the screen.
                self.assertLessEqual(abs(x + width // 2 - 512), 1)
                self.assertLessEqual(abs(y + height // 2 - 384), 1)
                shot = desk.screenshot(os.path.join(ARTIFACTS, "launcher-screen.png"))
                subprocess.run(["convert", shot, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                                os.path.join(ARTIFACTS, "launcher.png")], check=True, timeout=30)

                desk.click(x + 360 + 64, y + 288 + 16)  # "Читать"
                self.assertEqual(launcher.wait(20), 0)
                reader = desk.wait_window("Зорелия", timeout=60)
                reader_pid = int(desk.xdotool("getwindowpid", reader).stdout.strip() or 0) or None
                if reader_pid:
                    # Started in the disc folder.
                    self.assertEqual(os.readlink(f"/proc/{reader_pid}/cwd"), os.path.realpath(DISC))

                # The reader's splash closes by itself after about six seconds.
                time.sleep(7.5)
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
                x, y, _, _ = geometry(desk, window)
                desk.click(x + 16 + 64, y + 288 + 16)  # "Выход"
                question = desk.wait_window("^Закрытие программы$", timeout=20)
                self.assertIsNone(launcher.poll(), "the launcher ended before the answer")
                desk.key("Return", window=question)  # Yes is the default button
                self.assertEqual(launcher.wait(20), 0)
                time.sleep(2.0)
                self.assertFalse(window_exists(desk, "Зорелия"), "the reader was started")
            finally:
                if launcher.poll() is None:
                    launcher.kill()
                launcher.stdout.close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
