# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A second Wayland desktop for end-to-end tests: weston on its headless backend with one
output and its desktop shell (a panel along the top). weston holds xdg-shell's rules to the
letter, where sway lets a client off: a maximised window must take the size it is given,
or the client is disconnected. It offers no virtual keyboard or pointer; screenshots come
from its own screenshooter, which its debug protocols allow."""

import glob
import os
import shutil
import subprocess
import tempfile

from wldesktop import Picture
from xdesktop import wait_until


class WestonDesktop:
    def __init__(self, width=1920, height=1080):
        self.width = width
        self.height = height
        self._tmp = tempfile.mkdtemp(prefix="lumora-weston-")
        self._proc = None
        self.env = {}

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        runtime = os.path.join(self._tmp, "runtime")
        os.makedirs(runtime)
        os.chmod(runtime, 0o700)
        self._log = open(os.path.join(self._tmp, "weston.log"), "wb")
        self._proc = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--width={self.width}", f"--height={self.height}",
             "--use-pixman", "--no-config", "--debug", "--socket=wayland-test"],
            env={"PATH": "/usr/bin:/bin", "HOME": self._tmp, "XDG_RUNTIME_DIR": runtime},
            stdout=self._log, stderr=subprocess.STDOUT)
        socket = os.path.join(runtime, "wayland-test")
        wait_until(lambda: os.path.exists(socket), 20,
                   lambda: "weston did not start: " + open(self._log.name, encoding="utf-8", errors="replace").read())
        self.env = dict(os.environ)
        for name in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET"):
            self.env.pop(name, None)
        self.env.update({
            "WAYLAND_DISPLAY": "wayland-test", "XDG_RUNTIME_DIR": runtime, "QT_QPA_PLATFORM": "wayland",
            "XDG_CONFIG_HOME": os.path.join(self._tmp, "config"), "XDG_STATE_HOME": os.path.join(self._tmp, "state"),
            "SDL_AUDIODRIVER": "dummy", "HOME": self._tmp,
        })
        os.makedirs(self.env["XDG_CONFIG_HOME"])
        self._shots = os.path.join(self._tmp, "shots")
        os.makedirs(self._shots)
        # The shell's panel is drawn once it has started; until then a screenshot is black.
        wait_until(lambda: self.grab().crop(0, 0, 40, 40).differing(Picture(40, 40, bytes(3 * 1600))) > 0, 20,
                   lambda: "weston's shell never drew")

    def stop(self):
        if self._proc and self._proc.poll() is None:
            self._proc.terminate()
            try:
                self._proc.wait(5)
            except subprocess.TimeoutExpired:
                self._proc.kill()
                self._proc.wait(5)
        self._log.close()
        shutil.rmtree(self._tmp, ignore_errors=True)

    def run(self, args, cwd=None):
        """Starts a program on this desktop and returns its Popen."""
        return subprocess.Popen(args, env=self.env, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)

    def screenshot(self, path):
        """The output as a PNG file, to keep."""
        for old in glob.glob(os.path.join(self._shots, "*.png")):
            os.remove(old)
        subprocess.run(["weston-screenshooter"], env=self.env, cwd=self._shots, check=True, timeout=30,
                       capture_output=True)
        taken = glob.glob(os.path.join(self._shots, "*.png"))
        if len(taken) != 1:
            raise RuntimeError("weston-screenshooter wrote no picture")
        shutil.move(taken[0], path)
        return path

    def grab(self):
        """The output's pixels, to compare in memory."""
        return Picture.from_file(self.screenshot(os.path.join(self._tmp, "grab.png")))
