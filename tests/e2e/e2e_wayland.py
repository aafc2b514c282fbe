# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The launcher and the reader from the disc folder on a Wayland compositor (sway, headless,
1920 x 1080) through Qt's Wayland plugin, where no window may place itself or stay on top
and a dialog may be refused the maximised state: both windows carry the menu entry's id;
the splash is seen above the page during its time, then the page covers the output; a key
turns the page; the print preview opens over at least half the output with the keyboard,
Esc closes it, and the reader is back full screen with its page as before. On weston,
which disconnects a client whose maximised window keeps another size than the one it was
given, the reader starts, shows its splash above the page and then covers the output."""

import os
import time
import unittest

from westondesktop import WestonDesktop
from wldesktop import Picture, WaylandDesktop
from xdesktop import wait_until

DISC = os.environ["LUMORA_DISC_DIR"]
ARTIFACTS = os.environ.get("LUMORA_ARTIFACTS", ".")
APP_ID = "lumora.book.zorelia"
WIDTH, HEIGHT = 1920, 1080


class WaylandTest(unittest.TestCase):
    def keep(self, desk, name):
        """A screenshot kept beside the test's other results."""
        return desk.screenshot(os.path.join(ARTIFACTS, f"wayland-{name}.png"))

    def test_launcher_window_names_the_menu_entry(self):
        with WaylandDesktop(WIDTH, HEIGHT) as desk:
            launcher = desk.run([os.path.join(DISC, "Porchlet")], cwd="/")
            try:
                window = desk.wait_window("Lumora", timeout=30)
                self.assertEqual(window["app_id"], APP_ID)
            finally:
                launcher.kill()
                launcher.wait(10)
                launcher.stdout.close()

    def test_reading_and_printing(self):
        splash = Picture.from_file(os.path.join(DISC, "data", "FirstP.bmp"))
        with WaylandDesktop(WIDTH, HEIGHT) as desk:
            reader = desk.run([os.path.join(DISC, "Lumora")], cwd="/")
            try:
                self.run_reader(desk, splash)
            finally:
                reader.kill()
                reader.wait(10)
                output = reader.stdout.read().decode(errors="replace")
                reader.stdout.close()
            # Nothing on the terminal: what the reader notes about sound is in its log. The
            # toolkit's notes on the test's own keyboards, each gone as soon as it has
            # typed, are the harness's doing.
            lines = [line for line in output.splitlines()
                     if not line.startswith("qt.qpa.wayland: Ignoring unexpected wl_keyboard.")]
            self.assertEqual(lines, [])

    def test_reader_on_weston(self):
        splash = Picture.from_file(os.path.join(DISC, "data", "FirstP.bmp"))
        splash_box = ((WIDTH - splash.width) // 2, (HEIGHT - splash.height) // 2, splash.width, splash.height)
        with WestonDesktop(WIDTH, HEIGHT) as desk:
            empty = desk.grab()
            corners = [(0, 0), (WIDTH - 40, 0), (0, HEIGHT - 40), (WIDTH - 40, HEIGHT - 40)]
            reader = desk.run([os.path.join(DISC, "Lumora")], cwd="/")
            try:
                def splash_on_screen():
                    self.assertIsNone(reader.poll(), "the reader ended")
                    shot = desk.grab()
                    return shot.crop(*splash_box).differing(splash, 8) < splash.width * splash.height // 100

                wait_until(splash_on_screen, 30, lambda: "the splash was never seen")
                self.keep(desk, "weston-splash")

                # The page alone, over the whole output: no corner of the desktop or of the
                # shell's panel is left, and the splash has gone.
                def page_covers_output():
                    self.assertIsNone(reader.poll(), "the reader ended")
                    shot = desk.grab()
                    return (all(shot.crop(x, y, 40, 40).differing(empty.crop(x, y, 40, 40), 4) > 1200
                                for x, y in corners)
                            and shot.crop(*splash_box).differing(splash, 8) > splash.width * splash.height // 2)

                wait_until(page_covers_output, 30, lambda: "the page does not cover the output")
                self.keep(desk, "weston-page")
            finally:
                reader.kill()
                reader.wait(10)
                output = reader.stdout.read().decode(errors="replace")
                reader.stdout.close()
            self.assertEqual(output, "")

    def run_reader(self, desk, splash):
        # Centred on the output, as on any desktop.
        splash_box = ((WIDTH - splash.width) // 2, (HEIGHT - splash.height) // 2, splash.width, splash.height)
        empty_desktop = Picture(40, 40, bytes([63, 63, 63]) * 1600)

        # During the splash's time the page is up and the splash is seen above it: the
        # splash picture at the output's centre, the page's window around it.
        def splash_above_page():
            if desk.window("Зорелия") is None:
                return False
            shot = desk.grab()
            return (shot.crop(*splash_box).differing(splash, 8) < splash.width * splash.height // 100
                    and shot.crop(0, 0, 40, 40).differing(empty_desktop, 4) > 0)

        wait_until(splash_above_page, 20, lambda: "the splash was never seen above the page")
        self.keep(desk, "splash")
        self.assertEqual(desk.window("Зорелия")["app_id"], APP_ID)

        # Then the splash goes (the page may cover the output already under it) and the page
        # covers the whole output.
        wait_until(lambda: desk.grab().crop(*splash_box).differing(splash, 8) > splash.width * splash.height // 2,
                   30, lambda: "the splash is still there")
        wait_until(lambda: (lambda w: w and w["fullscreen"] and w["rect"] == (0, 0, WIDTH, HEIGHT))(
            desk.window("Зорелия")), 30, lambda: f"the page does not cover the output: {desk.windows()}")
        first = desk.wait_settled()
        self.keep(desk, "page-1")
        self.assertGreater(first.crop(*splash_box).differing(splash, 8), splash.width * splash.height // 2,
                           "the splash is still there")

        # A key turns the page: the page number under the page changes.
        number_box = (WIDTH // 2 - 150, HEIGHT - 45, 300, 40)
        desk.key("Right")
        wait_until(lambda: desk.grab().pixels != first.pixels, 10, lambda: "the page did not turn")
        # The pointer rests at the output's right edge for this picture and the last one.
        desk.move(WIDTH - 1, HEIGHT // 2)
        second = desk.wait_settled()
        self.keep(desk, "page-2")
        self.assertGreater(first.crop(*number_box).differing(second.crop(*number_box)), 0)

        # The print preview: at least half the output, with the keyboard, so that Esc
        # closes it at once.
        desk.click(210 + 19, HEIGHT - 50 + 19)  # "Печать"
        panel_left, panel_top = WIDTH // 2 - 204, HEIGHT // 2 - 50
        desk.click(panel_left + 230 + 92, panel_top + 192 + 20)  # "Печать/Просмотр"
        preview = desk.wait_window("Просмотр печати", lambda w: w["focused"], timeout=30)
        desk.wait_settled()
        self.keep(desk, "preview")
        _, _, width, height = preview["rect"]
        self.assertGreaterEqual(width, WIDTH // 2, preview)
        self.assertGreaterEqual(height, HEIGHT // 2, preview)
        desk.key("Escape")
        desk.wait_no_window("Просмотр печати", timeout=10)

        # Back to the full-screen page, as before the print panel opened.
        desk.click(panel_left + 8 + 92, panel_top + 192 + 20)  # "Закрыть"
        desk.wait_window("Зорелия", lambda w: w["fullscreen"] and w["rect"] == (0, 0, WIDTH, HEIGHT), timeout=20)
        desk.move(WIDTH - 1, HEIGHT // 2)
        time.sleep(0.5)
        after = desk.wait_settled()
        self.keep(desk, "after-preview")
        self.assertEqual(after.differing(second), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
