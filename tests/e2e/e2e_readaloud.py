# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading aloud from outside: the reader on a private X desktop, its sound going to a
private PulseAudio server with a null sink. The key "x" starts reading; the sink's monitor,
recorded with parec, holds speech-length sound where before it was silent (no music at start),
and a screenshot while reading shows the word being heard marked in the page text. With the
keyboard switched to the Russian layout, the same key ("ч") starts and stops it again."""

import array
import math
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from xdesktop import XDesktop, wait_until, hive_path

DISC = os.environ["LUMORA_DISC_DIR"]
ARTIFACTS = os.environ.get("LUMORA_ARTIFACTS", ".")
RATE = 22050
# The reader's mark behind the word heard.
MARK = (255, 214, 102)

NO_MUSIC = (b"REGEDIT4\r\n\r\n"
            b"[HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth]\r\n"
            b"\"Music\"=dword:00000001\r\n\r\n")


class PulseServer:
    """A PulseAudio server of the test's own, with one null sink, on a private socket."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="lumora-pulse-")
        self.socket = os.path.join(self.dir, "native")
        self.env = dict(os.environ, HOME=self.dir, XDG_RUNTIME_DIR=self.dir, PULSE_SERVER="unix:" + self.socket)
        self.proc = None

    def __enter__(self):
        self.proc = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
             "-L", "module-null-sink sink_name=lumora_null",
             "-L", f"module-native-protocol-unix socket={self.socket} auth-anonymous=1"],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: subprocess.run(["pactl", "info"], env=self.env, capture_output=True).returncode == 0, 20,
                   lambda: "the private PulseAudio server did not come up")
        return self

    def __exit__(self, *exc):
        self.proc.terminate()
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
        shutil.rmtree(self.dir, ignore_errors=True)

    def record(self, path):
        """Starts recording the null sink's monitor, mono 16-bit, into path."""
        out = open(path, "wb")
        proc = subprocess.Popen(["parec", "-d", "lumora_null.monitor", "--format=s16le", f"--rate={RATE}",
                                 "--channels=1", "--latency-msec=20"], env=self.env, stdout=out)
        return proc, out


def loud_seconds(samples, start, end, threshold=300):
    """Seconds between start and end (seconds) in 50 ms windows whose RMS passes threshold."""
    window = RATE // 20
    loud = 0
    for i in range(int(start * RATE), min(int(end * RATE), len(samples)) - window, window):
        chunk = samples[i:i + window]
        rms = math.sqrt(sum(s * s for s in chunk) / window)
        loud += rms > threshold
    return loud / 20


def mark_pixels(path):
    """Pixels of the mark's colour in a screenshot."""
    out = subprocess.run(["convert", path, "-fill", "black", "+opaque", "rgb(%d,%d,%d)" % MARK,
                          "-fill", "white", "-opaque", "rgb(%d,%d,%d)" % MARK, "-format", "%[fx:mean*w*h]", "info:"],
                         capture_output=True, text=True, timeout=60)
    return int(float(out.stdout.strip() or 0))


class ReadAloudTest(unittest.TestCase):
    def test_key_reads_the_page_aloud(self):
        missing = [tool for tool in ("pulseaudio", "parec", "setxkbmap") if not shutil.which(tool)]
        if missing:
            # As everywhere in CI, a missing tool fails rather than leaving the test out.
            if os.environ.get("CI") == "true":
                self.fail("missing: " + ", ".join(missing))
            self.skipTest("needs " + ", ".join(missing))
        with PulseServer() as pulse, XDesktop(1024, 768) as desk:
            desk.env.update({"PULSE_SERVER": pulse.env["PULSE_SERVER"], "SDL_AUDIODRIVER": "pulseaudio"})
            hive = hive_path(desk.env["XDG_CONFIG_HOME"], DISC)
            os.makedirs(os.path.dirname(hive), exist_ok=True)
            with open(hive, "wb") as f:
                f.write(NO_MUSIC)
            raw = os.path.join(ARTIFACTS, "readaloud.raw")
            reader = desk.run([os.path.join(DISC, "Lumora")], cwd="/")
            recorder, out = None, None
            try:
                window = desk.wait_reader()
                before = desk.screenshot(os.path.join(ARTIFACTS, "readaloud-before.png"))
                recorder, out = pulse.record(raw)
                time.sleep(2.0)
                pressed = time.time()
                desk.key("x", window=window)
                started = time.time() - pressed
                shot = os.path.join(ARTIFACTS, "readaloud-reading.png")
                wait_until(lambda: mark_pixels(desk.screenshot(shot)) > 50, 20,
                           lambda: "no word of the page is marked while reading")
                time.sleep(6.0)
                desk.key("x", window=window)
                time.sleep(1.0)
                stopped = desk.screenshot(os.path.join(ARTIFACTS, "readaloud-stopped.png"))

                # The same key on the Russian layout.
                subprocess.run(["setxkbmap", "-display", desk.display, "-layout", "ru"], check=True, timeout=20)
                desk.key("Cyrillic_che", window=window)
                russian = os.path.join(ARTIFACTS, "readaloud-russian-layout.png")
                wait_until(lambda: mark_pixels(desk.screenshot(russian)) > 50, 20,
                           lambda: "the key of the Russian layout does not start reading")
                desk.key("Cyrillic_che", window=window)
                time.sleep(1.0)
                self.assertEqual(mark_pixels(desk.screenshot(russian)), 0, "the Russian key does not stop reading")
                subprocess.run(["setxkbmap", "-display", desk.display, "-layout", "us"], check=True, timeout=20)
                status, output = desk.close_reader(reader, window)
            finally:
                if recorder:
                    recorder.terminate()
                    recorder.wait(5)
                    out.close()
                if reader.poll() is None:
                    reader.kill()
            self.assertEqual(status, 1, output)
            self.assertEqual(mark_pixels(before), 0)
            self.assertEqual(mark_pixels(stopped), 0, "the mark stays after reading stopped")

            samples = array.array("h")
            with open(raw, "rb") as f:
                samples.frombytes(f.read())
            seconds = len(samples) / RATE
            self.assertGreater(seconds, 8.0, "the recording is too short")
            quiet_before = loud_seconds(samples, 0.2, 1.8)
            speech = loud_seconds(samples, 2.0 + started, 2.0 + started + 7.0)
            print(f"recorded {seconds:.1f} s: {quiet_before:.2f} s loud before the key, "
                  f"{speech:.2f} s loud in the 7 s after it")
            self.assertLess(quiet_before, 0.1, "sound before reading (music is off)")
            # Speech with its pauses between words: well over two seconds of voice in seven.
            self.assertGreater(speech, 2.5, "no speech-length sound after the key")


if __name__ == "__main__":
    unittest.main()
