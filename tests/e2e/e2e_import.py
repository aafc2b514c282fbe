# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A book maker's own book, end to end: a source folder made here (UTF-8 texts with and
without a byte-order mark, PNG and JPEG pictures of three sizes and proportions, a gallery of
two, a recording) imported beside copies of the two programs, checked without an error, then
started from its launcher on a private X desktop. The launcher shows the book's own name, the
reader's titles and texts read back through the accessibility tree as written, and the
picture on screen keeps its proportions."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import wave

from xdesktop import XDesktop, wait_until

DISC = os.environ["LUMORA_DISC_DIR"]
ARTIFACTS = os.environ.get("LUMORA_ARTIFACTS", tempfile.gettempdir())
NAME = "Ёжик Тимоша"

# Each page: its file name, how its text is saved, its title, its text, its picture (format,
# size, the colour of the square drawn in its middle).
PAGES = [
    ("01 утро", "utf-8", "Утро", ["Ёжик Тимоша проснулся — «рано».", "Солнце светило…"], ("png", 900, 600)),
    ("02 дорога", "utf-8-sig", "Дорога", ["Он пошёл по дороге.", "„Куда?“ – спросил жук."], ("jpg", 300, 800)),
    ("10 дом", "utf-8", "Дом", ["Дома тепло."], ("png", 1600, 1960)),
]
# Magenta: no decoration of the sample book has it.
SQUARE = "#d000d0"


def picture(path, fmt, width, height):
    """A pale picture with a magenta square in its middle, a third of its shorter side."""
    side = min(width, height) // 3
    x, y = (width - side) // 2, (height - side) // 2
    subprocess.run(["convert", "-size", f"{width}x{height}", "xc:#80c0ff", "-fill", SQUARE,
                    "-draw", f"rectangle {x},{y} {x + side - 1},{y + side - 1}",
                    "-quality", "95", f"{fmt}:{path}"], check=True, timeout=60)


def recording(path, seconds=1.0, rate=22050):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(8000 * ((i // 50) % 2 * 2 - 1)))
                               for i in range(int(seconds * rate))))


def make_source(folder):
    os.makedirs(os.path.join(folder, "pages"))
    os.makedirs(os.path.join(folder, "gallery"))
    os.makedirs(os.path.join(folder, "voice"))
    for stem, encoding, title, lines, (fmt, width, height) in PAGES:
        with open(os.path.join(folder, "pages", stem + ".txt"), "w", encoding=encoding, newline="\n") as f:
            f.write(title + "\n" + "\n".join(lines) + "\n")
        picture(os.path.join(folder, "pages", f"{stem}.{fmt}"), fmt, width, height)
    for stem, caption, fmt in (("a", "Озеро", "png"), ("b", "Лес", "jpg")):
        with open(os.path.join(folder, "gallery", stem + ".txt"), "w", encoding="utf-8") as f:
            f.write(caption + "\nОписание: " + caption.lower() + ".\n")
        picture(os.path.join(folder, "gallery", f"{stem}.{fmt}"), fmt, 1000, 700)
    recording(os.path.join(folder, "voice", "02 дорога.wav"))
    with open(os.path.join(folder, "book.txt"), "w", encoding="utf-8") as f:
        f.write(NAME + "\nФотографии леса\n")
    picture(os.path.join(folder, "cover.png"), "png", 400, 400)


class AccessibleDesktop:
    """The desktop's session bus and accessibility bus, so that the programs expose their
    controls and this test reads them as a screen reader does."""

    def __init__(self, desk):
        self.desk = desk
        self.procs = []

    def __enter__(self):
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, text=True, env=self.desk.env)
        self.procs.append(bus)
        address = bus.stdout.readline().strip()
        for env in (self.desk.env, os.environ):
            env["DBUS_SESSION_BUS_ADDRESS"] = address
            env["DISPLAY"] = self.desk.display
        self.desk.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.desk.env["QT_ACCESSIBILITY"] = "1"
        self.procs.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                           env=self.desk.env, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL))
        time.sleep(1.0)
        # Debian's bindings, also where the test runs under another Python of the same version.
        sys.path.append("/usr/lib/python3/dist-packages")
        import pyatspi
        self.pyatspi = pyatspi
        return self

    def __exit__(self, *exc):
        for p in reversed(self.procs):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()

    def find(self, predicate, timeout=30):
        """The first accessible of any application for which predicate holds."""
        found = []

        def search():
            desktop = self.pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is None:
                    continue
                hit = self.pyatspi.findDescendant(app, lambda a: a is not None and predicate(a))
                if hit is not None:
                    found.append(hit)
                    return True
            return False
        wait_until(search, timeout, lambda: "no such accessible")
        return found[0]

    def text_of(self, accessible):
        text = accessible.queryText()
        return text.getText(0, text.characterCount)


class ImportTest(unittest.TestCase):
    def test_imported_book_reads_as_written(self):
        work = tempfile.mkdtemp(prefix="lumora-import-")
        try:
            self.run_book(work)
        finally:
            shutil.rmtree(work, ignore_errors=True)

    def run_book(self, work):
        source = os.path.join(work, "source")
        book = os.path.join(work, "book")
        make_source(source)
        os.makedirs(book)
        for program in ("Lumora", "Porchlet"):
            shutil.copy2(os.path.join(DISC, program), book)

        imported = subprocess.run([os.path.join(DISC, "Lumora"), "--import", source, book],
                                  capture_output=True, text=True, timeout=240)
        self.assertEqual(imported.returncode, 0, imported.stdout + imported.stderr)
        self.assertTrue(imported.stdout.startswith(f"imported: {book}: 3 pages, 2 gallery items, 1 recording"),
                        imported.stdout)
        checked = subprocess.run([os.path.join(book, "Lumora"), "--check"], capture_output=True, text=True,
                                 timeout=240)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        self.assertNotIn("error:", checked.stdout)

        with XDesktop(1280, 1024) as desk, AccessibleDesktop(desk) as a11y:
            launcher = desk.run([os.path.join(book, "Porchlet")], cwd="/")
            reader = None
            try:
                window = desk.wait_window("^Lumora$", timeout=30)
                wait_until(lambda: desk.geometry(window)[2:] == (504, 425), 20,
                           lambda: f"the launcher is at {desk.geometry(window)}")
                title = a11y.find(lambda a: a.getRoleName() == "label" and NAME in (a.name or ""))
                self.assertEqual(title.name, " " + NAME)
                desk.screenshot(os.path.join(ARTIFACTS, "import-launcher.png"))

                x, y, _, _ = desk.geometry(window)
                desk.click(x + 360 + 64, y + 288 + 16)  # "Читать"
                self.assertEqual(launcher.wait(20), 0)
                desk.wait_window("^FmLoad$", 90)
                desk.wait_no_window("^FmLoad$", 90)
                main = desk.wait_window("^" + NAME + "$", 90)
                wait_until(lambda: desk.geometry(main) == (0, 0, 1280, 1024), 60,
                           lambda: f"the reader covers {desk.geometry(main)}")
                desk.wait_settled(60)

                for number, (_, _, title_text, lines, (_, width, height)) in enumerate(PAGES, start=1):
                    wait_until(lambda: a11y.find(lambda a: a.getRoleName() == "label"
                                                 and (a.name or "").startswith("Страница№")).name
                               == f"Страница№ {number}", 30, lambda: f"page {number} is not shown")
                    a11y.find(lambda a: a.getRoleName() == "label" and a.name == title_text)
                    memo = a11y.find(lambda a: a.name == "Текст страницы")
                    shown = a11y.text_of(memo).replace("\u2029", "\n").rstrip("\n")
                    self.assertEqual(shown, "\n".join(lines))
                    shot = os.path.join(ARTIFACTS, f"import-page{number}.png")
                    desk.wait_settled(30)
                    desk.screenshot(shot)
                    self.assertSquare(shot, a11y, number)
                    if number < len(PAGES):
                        desk.key("Right", window=main)
                desk.key("alt+F4", window=main)
                desk.key("Return", window=main)
                pid = int(desk.xdotool("getwindowpid", main).stdout.strip() or 0)
                wait_until(lambda: not desk.xdotool("search", "--onlyvisible", "--name", "^" + NAME + "$")
                           .stdout.split(), 30, lambda: "the reader did not end")
                reader = pid
            finally:
                if launcher.poll() is None:
                    launcher.kill()
                launcher.stdout.close()
                if reader:
                    try:
                        os.kill(reader, 9)
                    except ProcessLookupError:
                        pass

    def assertSquare(self, shot, a11y, number):
        """The square drawn in the page's picture is a square on screen too."""
        box = a11y.find(lambda a: a.name == "Картинка страницы")
        ext = box.queryComponent().getExtents(0)
        out = subprocess.run(["convert", shot, "-crop", f"{ext.width}x{ext.height}+{ext.x}+{ext.y}", "+repage",
                              "-fuzz", "10%", "-fill", "magenta", "-opaque", SQUARE, "-fuzz", "0",
                              "-fill", "black", "+opaque", "magenta", "-bordercolor", "black", "-border", "1",
                              "-trim", "-format", "%w %h", "info:"],
                             capture_output=True, text=True, timeout=60, check=True).stdout.split()
        width, height = int(out[0]), int(out[1])
        self.assertGreater(width, 20, f"page {number}: no square in {shot}")
        self.assertLessEqual(abs(width - height), max(2, width // 50),
                             f"page {number}: the square shows {width}×{height} in {shot}")


if __name__ == "__main__":
    unittest.main(verbosity=2)
