# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The reader from the disc folder at two screen sizes, as a family prints a page: the print
panel and the settings panel show their check boxes on paper, and after the print preview
closes (by Esc, by its close button, or after printing to a PDF file) the reader has its
whole screen back, exactly as before: the same geometry, the same window-manager state and
the same picture."""

import os
import re
import subprocess
import tempfile
import time
import unittest

from xdesktop import XDesktop, wait_until

DISC = os.environ["LUMORA_DISC_DIR"]
ARTIFACTS = os.environ.get("LUMORA_ARTIFACTS", ".")
PAPER = (255, 255, 225)


def wm_state(desk, window):
    """The window manager's state atoms of the window, sorted."""
    out = subprocess.run(["xprop", "-id", window, "_NET_WM_STATE"], env=desk.env, capture_output=True,
                         text=True, timeout=20).stdout
    return sorted(re.findall(r"_NET_WM_STATE_\w+", out))


def settle(condition, timeout):
    """Waits until condition holds; False when it never did."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        if condition():
            return True
        time.sleep(0.2)
    return False


def differing_pixels(a, b):
    result = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, timeout=60)
    return int(float(result.stderr.decode().split()[0]))


def pixels(screenshot, x, y, width, height):
    """The box's pixels as (r, g, b) tuples."""
    raw = subprocess.run(["convert", screenshot, "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-depth", "8",
                          "rgb:-"], capture_output=True, check=True, timeout=60).stdout
    return [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]


class PrintPreviewTest(unittest.TestCase):
    def start(self, desk):
        reader = desk.run([os.path.join(DISC, "Lumora")], cwd="/")
        try:
            window = desk.wait_reader()
        except BaseException:
            reader.kill()
            reader.wait(10)
            raise
        return reader, window

    def finish(self, desk, reader, window):
        status, output = desk.close_reader(reader, window)
        self.assertEqual(status, 1, output)

    def assert_on_paper(self, shot, panel_left, panel_top, boxes):
        for name, (left, top, w, h) in boxes.items():
            box = pixels(shot, panel_left + left, panel_top + top, w, h)
            paper = sum(1 for p in box if p == PAPER)
            grey = sum(1 for p in box if p == (239, 239, 239))
            # The box shows the paper behind its indicator and caption, never the button face.
            self.assertEqual(grey, 0, f"{name}: {grey} pixels of button face")
            self.assertGreater(paper, len(box) // 2, f"{name}: only {paper} of {len(box)} pixels are paper")
            # Its right-hand end lies past the caption: paper from top to bottom.
            column = pixels(shot, panel_left + left + w - 2, panel_top + top, 1, h)
            self.assertEqual(set(column), {PAPER}, name)

    def preview_round_trip(self, desk, window, width, height, closing):
        tag = f"preview-{width}x{height}-{closing}"
        before_geometry = desk.geometry(window)
        before_state = wm_state(desk, window)
        before = desk.screenshot(os.path.join(ARTIFACTS, f"{tag}-before.png"))

        desk.click(210 + 19, height - 50 + 19)  # "Печать"
        time.sleep(0.6)
        panel_left, panel_top = width // 2 - 204, height // 2 - 50
        panel = desk.screenshot(os.path.join(ARTIFACTS, f"{tag}-panel.png"))
        self.assert_on_paper(panel, panel_left, panel_top,
                             {"CBTextP": (93, 99, 220, 22), "CBPicP": (93, 140, 252, 21)})

        desk.click(panel_left + 230 + 92, panel_top + 192 + 20)  # "Печать/Просмотр"
        preview = desk.wait_window("^Просмотр печати$", timeout=30)
        time.sleep(1.0)
        desk.screenshot(os.path.join(ARTIFACTS, f"{tag}-preview.png"))
        if closing == "escape":
            desk.key("Escape", window=preview)
        elif closing == "close-button":
            # The preview opens maximized: its title bar's close button is in the
            # screen's top right-hand corner.
            desk.click(width - 10, 10)
        else:
            self.print_to_pdf(desk)
        desk.wait_no_window("^Просмотр печати$", timeout=30)

        desk.click(8 + 92 + panel_left, panel_top + 192 + 20)  # "Закрыть"
        settle(lambda: desk.geometry(window) == before_geometry and wm_state(desk, window) == before_state, 20)
        time.sleep(1.0)
        after = desk.screenshot(os.path.join(ARTIFACTS, f"{tag}-after.png"))
        # The whole screen back, as it was before the preview.
        self.assertEqual(desk.geometry(window), before_geometry)
        self.assertEqual(wm_state(desk, window), before_state)
        self.assertEqual(differing_pixels(before, after), 0)

    def print_to_pdf(self, desk):
        """Prints from the preview's toolbar through the print dialog, whose printer is a PDF
        file where no printer is set up; the preview closes once it has printed."""
        target = os.path.join(desk.env["HOME"], "print.pdf")
        desk.click(672, 38)  # the preview toolbar's print button
        dialog = desk.wait_window("^Печать$", timeout=30)
        time.sleep(1.0)
        desk.key("Return", window=dialog)
        wait_until(lambda: os.path.exists(target) and os.path.getsize(target) > 1000, 30, lambda: "no PDF written")
        pages = subprocess.run(["pdfinfo", target], capture_output=True, text=True, timeout=30).stdout
        self.assertRegex(pages, r"Pages:\s+1\b")

    def settings_check_boxes_on_paper(self, desk, width, height):
        desk.click(170 + 20, height - 50 + 19)  # "Дополнительные настройки"
        time.sleep(0.6)
        shot = desk.screenshot(os.path.join(ARTIFACTS, f"settings-panel-{width}x{height}.png"))
        self.assert_on_paper(shot, width // 2 - 204, height // 2 - 95,
                             {"NoMusic": (21, 172, 356, 21), "PageMem": (21, 208, 396, 17)})
        desk.click(width // 2 - 204 + 144 + 82, height // 2 - 95 + 256 + 21)  # "Закрыть"
        time.sleep(0.6)

    def run_at(self, width, height):
        # One reader a screen size: the settings panel, then the preview closed each way in
        # turn, each time from the page as the one before left it.
        with XDesktop(width, height) as desk:
            reader, window = self.start(desk)
            try:
                with self.subTest(check="settings panel"):
                    self.settings_check_boxes_on_paper(desk, width, height)
                for closing in ("escape", "close-button", "pdf"):
                    with self.subTest(closing=closing):
                        self.preview_round_trip(desk, window, width, height, closing)
            finally:
                self.finish(desk, reader, window)

    def test_1280x1024(self):
        self.run_at(1280, 1024)

    def test_1024x768(self):
        self.run_at(1024, 768)


if __name__ == "__main__":
    unittest.main(verbosity=2)
