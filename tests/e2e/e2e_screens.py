# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The reader from the disc folder at three screen sizes, and at 3840 x 2160 with a scale factor of 2: the splash picture comes up centred and
unscaled above the main window, which paints under it, and once it has gone the window covers the whole screen with
its frame corners in the corners of the spread: the whole of a landscape screen, the 5:4 band across the middle of a
portrait one, with the window's background above and below it. Screenshots of both go to the artifacts folder."""

import os
import struct
import subprocess
import tempfile
import time
import unittest

from xdesktop import XDesktop, wait_until

DISC = os.environ["LUMORA_DISC_DIR"]
ARTIFACTS = os.environ.get("LUMORA_ARTIFACTS", ".")


def bitmap_size(path):
    with open(path, "rb") as f:
        header = f.read(26)
    width, height = struct.unpack("<ii", header[18:26])
    return width, abs(height)


def geometry(desk, window):
    out = desk.xdotool("getwindowgeometry", "--shell", window).stdout
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def colours_in(screenshot, x, y, width, height):
    """How many different colours the screenshot's box at (x, y) holds."""
    result = subprocess.run(["convert", screenshot, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                             "-format", "%k", "info:"], capture_output=True, check=True, timeout=60)
    return int(result.stdout.decode().strip())


def differing_pixels(screenshot, x, y, picture, part=None):
    """How many pixels of the screenshot's box at (x, y) differ from the picture file, or from
    the part (left, top, width, height) of it."""
    width, height = bitmap_size(picture)
    left, top, width, height = part or (0, 0, width, height)

    def crop(path, cx, cy):
        return subprocess.run(["convert", path, "-crop", f"{width}x{height}+{cx}+{cy}", "+repage", "png:-"],
                              capture_output=True, check=True, timeout=60).stdout

    with tempfile.NamedTemporaryFile(suffix=".png") as expected:
        expected.write(crop(picture, left, top))
        expected.flush()
        result = subprocess.run(["compare", "-metric", "AE", "png:-", expected.name, "null:"],
                                input=crop(screenshot, x, y), capture_output=True, timeout=60)
    return int(float(result.stderr.decode().split()[0]))


def spread_of(width, height):
    """Where the window lays its spread out: the whole of a screen at least as wide as it is
    tall, else the largest 5:4 band of it, centred top to bottom."""
    if width < height:
        band = width * 4 // 5
        return 0, (height - band) // 2, width, band
    return 0, 0, width, height


class ScreensTest(unittest.TestCase):
    def run_at(self, width, height):
        tag = f"screens-{width}x{height}"
        picture = os.path.join(DISC, "data", "FirstP.bmp")
        pw, ph = bitmap_size(picture)
        with XDesktop(width, height) as desk:
            reader = desk.run([os.path.join(DISC, "Lumora")], cwd="/")
            try:
                splash = desk.wait_window("^FmLoad$", timeout=90)
                # The splash takes the picture's size and is centred on the whole screen.
                self.assertEqual(geometry(desk, splash), ((width - pw) // 2, (height - ph) // 2, pw, ph))
                # Until it has painted, the splash shows whatever lay there before; it stays
                # up for some six seconds, so look within the first three.
                shot = os.path.join(ARTIFACTS, f"{tag}-splash.png")
                splash_box = ((width - pw) // 2, (height - ph) // 2)
                try:
                    wait_until(lambda: differing_pixels(desk.screenshot(shot), *splash_box, picture) == 0, 3,
                               lambda: "the splash picture did not come up")
                except TimeoutError:
                    pass  # the checks below say what differs
                # It shows the picture unscaled, above the main window.
                self.assertEqual(differing_pixels(shot, *splash_box, picture), 0)
                # The main window has painted under it: beside the splash lies the page, not an
                # empty screen.
                self.assertGreater(colours_in(shot, 0, height // 4, (width - pw) // 2, height // 2), 50)

                desk.wait_no_window("^FmLoad$", timeout=30)
                window = desk.wait_window("Зорелия", timeout=30)
                deadline = time.time() + 20
                while geometry(desk, window) != (0, 0, width, height) and time.time() < deadline:
                    time.sleep(0.3)
                # After the splash the window takes the full-screen state and covers the screen.
                self.assertEqual(geometry(desk, window), (0, 0, width, height))
                desk.wait_settled()
                shot = desk.screenshot(os.path.join(ARTIFACTS, f"{tag}-page.png"))
                # The frame corners, laid out from the screen size, sit in the spread's corners.
                # The toolbar's right-hand button lies over the bottom-right corner up to 21
                # pixels from the right edge; the strip beside it must show the corner.
                sx, sy, sw, sh = spread_of(width, height)
                top_left = os.path.join(DISC, "data", "TopLeft.bmp")
                top_right = os.path.join(DISC, "data", "TopRight.bmp")
                bottom_right = os.path.join(DISC, "data", "BottomRight.bmp")
                cw, ch = bitmap_size(top_right)
                self.assertEqual(differing_pixels(shot, sx, sy, top_left), 0)
                self.assertEqual(differing_pixels(shot, sx + sw - cw, sy, top_right), 0)
                bw, bh = bitmap_size(bottom_right)
                strip = min(21, bw)
                self.assertEqual(differing_pixels(shot, sx + sw - strip, sy + sh - bh, bottom_right,
                                                  (bw - strip, 0, strip, bh)), 0)
                # Above and below the spread lies the window's background picture, not an
                # unpainted screen.
                if sy > 0:
                    self.assertGreater(colours_in(shot, 0, 0, width, sy), 4)
                    self.assertGreater(colours_in(shot, 0, sy + sh, width, height - sy - sh), 4)

            except BaseException:
                reader.kill()
                reader.wait(10)
                raise
            status, output = desk.close_reader(reader, window)
            self.assertEqual(status, 1, output)

    def test_1280x1024(self):
        self.run_at(1280, 1024)

    def test_1024x768(self):
        self.run_at(1024, 768)

    def test_1080x1920(self):
        self.run_at(1080, 1920)

    def page_at(self, width, height, scale, tag):
        """The reader's first page on a screen of that size at that scale factor, kept as a
        screenshot; the window must cover the screen."""
        with XDesktop(width, height) as desk:
            desk.env["QT_SCALE_FACTOR"] = str(scale)
            reader = desk.run([os.path.join(DISC, "Lumora")], cwd="/")
            try:
                window = desk.wait_reader()
                self.assertEqual(desk.geometry(window), (0, 0, width, height))
                shot = desk.screenshot(os.path.join(ARTIFACTS, f"screens-{tag}-page.png"))
            except BaseException:
                reader.kill()
                reader.wait(10)
                raise
            status, output = desk.close_reader(reader, window)
            self.assertEqual(status, 1, output)
            return shot

    def test_3840x2160_at_scale_2(self):
        # At twice the pixels and a scale factor of 2 the page is the 1920 x 1080 page in
        # proportion: brought down to half its size it is that page, but for the finer
        # drawing of its text and pictures.
        fine = self.page_at(3840, 2160, 2, "3840x2160-scale-2")
        plain = self.page_at(1920, 1080, 1, "1920x1080")
        result = subprocess.run(["compare", "-metric", "PSNR", "(", fine, "-resize", "50%", ")", plain, "null:"],
                                capture_output=True, timeout=120)
        similarity = float(result.stderr.decode().split()[0])
        self.assertGreater(similarity, 24.0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
