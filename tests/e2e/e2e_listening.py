# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listening from outside: the reader on a private X desktop, its sound going to a private
PulseAudio server with a null sink, recorded with parec. A click on the first word of page 1
sounds one burst of a word's length, and a screenshot while it sounds shows that word marked
in the reader's gold and nothing else of the line. Then, with "pause after each sentence"
ticked on the settings panel, reading stops after the first sentence (the sound stays quiet)
and goes on after the read key."""

import array
import os
import shutil
import subprocess
import time
import unittest

from e2e_readaloud import RATE, PulseServer
from xdesktop import XDesktop, wait_until, hive_path

DISC = os.environ["LUMORA_DISC_DIR"]
ARTIFACTS = os.environ.get("LUMORA_ARTIFACTS", ".")
WIDTH, HEIGHT = 1024, 768
# The mark behind the word heard, and the paler one behind its sentence.
GOLD = (255, 214, 102)
SENTENCE = (255, 236, 176)

NO_MUSIC = (b"REGEDIT4\r\n\r\n"
            b"[HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth]\r\n"
            b"\"Music\"=dword:00000001\r\n\r\n")


def pixels(path, box):
    """The RGB pixels of box (x, y, w, h) of a screenshot, as rows of (r, g, b)."""
    x, y, w, h = box
    raw = subprocess.run(["convert", path, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "rgb:-"],
                         capture_output=True, timeout=60, check=True).stdout
    return [[tuple(raw[(r * w + c) * 3:(r * w + c) * 3 + 3]) for c in range(w)] for r in range(h)]


# Inside the page text box at 1024 x 768 (the screen layout's right half), clear of its
# frame, the ornament above it and its scroll bar.
TEXT_BOX = (536, 112, 440, 530)


def longest_word_point(path):
    """The middle of the widest word of the page text's first line: its letters are the
    top-most dark pixels in the text box, its words runs of columns with dark pixels
    parted by gaps of more than three pixels. A long word sounds long enough to be seen."""
    rows = pixels(path, TEXT_BOX)
    top = next((r for r, row in enumerate(rows) if any(sum(p) < 200 for p in row)), None)
    if top is None:
        raise AssertionError("no text in the page text box")
    band = rows[top:top + 12]
    columns = [any(sum(row[c]) < 200 for row in band) for c in range(TEXT_BOX[2])]
    words, start, gap = [], None, 0
    for c, dark in enumerate(columns + [False] * 5):
        if dark:
            if start is None:
                start = c
            gap = 0
            end = c
        elif start is not None:
            gap += 1
            if gap > 3:
                words.append((start, end))
                start = None
    first, last = max(words, key=lambda w: w[1] - w[0])
    return TEXT_BOX[0] + (first + last) // 2, TEXT_BOX[1] + top + 6


def gold_box(path, colour=GOLD):
    """The bounding box (x0, y0, x1, y1) of the mark's pixels on screen, or None."""
    rows = pixels(path, TEXT_BOX)
    found = [(c, r) for r, row in enumerate(rows) for c, p in enumerate(row)
             if abs(p[0] - colour[0]) < 6 and abs(p[1] - colour[1]) < 6 and abs(p[2] - colour[2]) < 6]
    if not found:
        return None
    xs = [c for c, _ in found]
    ys = [r for _, r in found]
    return TEXT_BOX[0] + min(xs), TEXT_BOX[1] + min(ys), TEXT_BOX[0] + max(xs), TEXT_BOX[1] + max(ys)


def bursts(samples, start, end, threshold=300, gap=0.35):
    """The loud stretches between start and end (seconds), as (from, to) in seconds: 20 ms
    windows whose RMS passes threshold, quieter stretches shorter than gap joined."""
    window = RATE // 50
    loud = []
    for i in range(int(start * RATE), min(int(end * RATE), len(samples)) - window, window):
        chunk = samples[i:i + window]
        rms = (sum(s * s for s in chunk) / window) ** 0.5
        if rms > threshold:
            t = i / RATE
            if loud and t - loud[-1][1] <= gap:
                loud[-1][1] = t + window / RATE
            else:
                loud.append([t, t + window / RATE])
    return [tuple(b) for b in loud]


class ListeningTest(unittest.TestCase):
    def test_click_a_word_and_pause_after_a_sentence(self):
        missing = [tool for tool in ("pulseaudio", "parec") if not shutil.which(tool)]
        if missing:
            if os.environ.get("CI") == "true":
                self.fail("missing: " + ", ".join(missing))
            self.skipTest("needs " + ", ".join(missing))
        with PulseServer() as pulse, XDesktop(WIDTH, HEIGHT) as desk:
            desk.env.update({"PULSE_SERVER": pulse.env["PULSE_SERVER"], "SDL_AUDIODRIVER": "pulseaudio"})
            hive = hive_path(desk.env["XDG_CONFIG_HOME"], DISC)
            os.makedirs(os.path.dirname(hive), exist_ok=True)
            with open(hive, "wb") as f:
                f.write(NO_MUSIC)
            raw = os.path.join(ARTIFACTS, "listening.raw")
            reader = desk.run([os.path.join(DISC, "Lumora")], cwd="/")
            recorder, out = None, None
            try:
                window = desk.wait_reader()
                page = desk.screenshot(os.path.join(ARTIFACTS, "listening-page.png"))
                x, y = longest_word_point(page)
                recorder, out = pulse.record(raw)
                time.sleep(1.5)
                clicked = time.time()
                desk.click(x, y)
                # Screenshots in quick succession while the word sounds, looked at afterwards.
                shots = [desk.screenshot(os.path.join(ARTIFACTS, f"listening-word-{i}.png")) for i in range(8)]
                time.sleep(3.0)
                after_word = desk.screenshot(os.path.join(ARTIFACTS, "listening-word-said.png"))
                self.assertIsNone(gold_box(after_word), "the mark stays after the word was said")

                # "Pause after each sentence" on the settings panel.
                desk.click(170 + 20, HEIGHT - 50 + 19)  # "Дополнительные настройки"
                left, top = WIDTH // 2 - 204, HEIGHT // 2 - 95
                time.sleep(1.0)
                desk.click(left + 316 + 8, top + 250 + 21)  # "Пауза после предложения"
                time.sleep(0.5)
                desk.screenshot(os.path.join(ARTIFACTS, "listening-settings.png"))
                desk.click(left + 144 + 82, top + 256 + 21)  # "Закрыть"
                time.sleep(1.0)

                read_at = time.time()
                desk.key("x", window=window)
                # While reading, the sentence and the word are marked.
                time.sleep(4.0)
                reading_shot = desk.screenshot(os.path.join(ARTIFACTS, "listening-reading.png"))
                # Reading stops after the title and the first sentence; the next waits.
                time.sleep(10.0)
                desk.screenshot(os.path.join(ARTIFACTS, "listening-waiting.png"))
                go_on_at = time.time()
                desk.key("x", window=window)
                time.sleep(5.0)
                desk.screenshot(os.path.join(ARTIFACTS, "listening-went-on.png"))
                desk.key("x", window=window)
                time.sleep(0.5)
                status, output = desk.close_reader(reader, window)
            finally:
                if recorder:
                    recorder.terminate()
                    recorder.wait(5)
                    out.close()
                if reader.poll() is None:
                    reader.kill()
            self.assertEqual(status, 1, output)

            # The word's mark: on the clicked point's line and around it, a word wide.
            marks = [box for box in map(gold_box, shots) if box]
            self.assertTrue(marks, "the word clicked is not marked")
            x0, y0, x1, y1 = marks[0]
            print(f"clicked at ({x}, {y}); the mark spans ({x0}, {y0})-({x1}, {y1})")
            self.assertTrue(x0 - 2 <= x <= x1 + 2 and y0 - 2 <= y <= y1 + 2, "the mark is not on the word clicked")
            self.assertLess(x1 - x0, 200, "more than a word is marked")
            self.assertLess(y1 - y0, 40, "more than a line is marked")

            sentence, word_mark = gold_box(reading_shot, SENTENCE), gold_box(reading_shot)
            print(f"while reading, the sentence's mark spans {sentence}, the word's {word_mark}")
            self.assertIsNotNone(sentence, "no sentence marked while reading")
            self.assertIsNotNone(word_mark, "no word marked while reading")

            samples = array.array("h")
            with open(raw, "rb") as f:
                samples.frombytes(f.read())
            start = 1.5
            word = bursts(samples, start, start + 4.0)
            print("after the click:", [(round(a, 2), round(b, 2)) for a, b in word])
            self.assertEqual(len(word), 1, "not one burst of sound for the word")
            length = word[0][1] - word[0][0]
            self.assertTrue(0.1 <= length <= 1.5, f"a burst of {length:.2f} s is not a word's length")

            # Read with the pause: sound, then quiet while waiting, then sound again.
            base = start + (read_at - clicked)
            first = bursts(samples, base, base + (go_on_at - read_at))
            print("after the read key:", [(round(a, 2), round(b, 2)) for a, b in first])
            self.assertTrue(first, "nothing was read")
            last_sound = first[-1][1] - base
            # The page goes on well past fourteen seconds: quiet for the last two before the
            # key means reading stopped, after a sentence's worth of sound.
            self.assertGreater(last_sound - (first[0][0] - base), 3.0, "less than a sentence was read")
            self.assertLess(last_sound, (go_on_at - read_at) - 2.0, "the sound did not stop after the first sentence")
            resumed = bursts(samples, base + (go_on_at - read_at), base + (go_on_at - read_at) + 5.0)
            print("after the key again:", [(round(a, 2), round(b, 2)) for a, b in resumed])
            self.assertTrue(resumed, "reading did not go on after the key")


if __name__ == "__main__":
    unittest.main()
