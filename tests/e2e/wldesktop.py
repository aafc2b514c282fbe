# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private Wayland desktop for end-to-end tests: sway on its headless backend with one
output, no input devices of its own, a virtual keyboard (wtype) and a virtual pointer (the
tests' wlpointer helper), screenshots with grim and the window tree from swaymsg.

sway will not run as root. Run as root (as CI is), the compositor runs as the unprivileged
system user "lumora-wayland", made on first use; the programs under test still run as the
caller, each with a runtime folder of its own, and reach the compositor through the
absolute path of its socket."""

import glob
import json
import os
import pwd
import shutil
import subprocess
import tempfile
import time

from xdesktop import wait_until

COMPOSITOR_USER = "lumora-wayland"


def compositor_user():
    """The user the compositor runs as: the caller, or when that is root the system user
    made for it (no login, no home)."""
    if os.getuid() != 0:
        return None
    try:
        return pwd.getpwnam(COMPOSITOR_USER)
    except KeyError:
        subprocess.run(["useradd", "--system", "--no-create-home", "--home-dir", "/nonexistent",
                        "--shell", "/usr/sbin/nologin", COMPOSITOR_USER], check=True, timeout=60)
        return pwd.getpwnam(COMPOSITOR_USER)


class WaylandDesktop:
    def __init__(self, width=1920, height=1080):
        self.width = width
        self.height = height
        self._procs = []
        self._pointer = None
        self._tmp = tempfile.mkdtemp(prefix="lumora-wl-")
        os.chmod(self._tmp, 0o755)
        self.env = {}

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        user = compositor_user()
        home = os.path.join(self._tmp, "compositor")
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime)
        os.chmod(runtime, 0o700)
        config = os.path.join(home, "config")
        with open(config, "w", encoding="utf-8") as f:
            f.write(f"output HEADLESS-1 resolution {self.width}x{self.height} position 0 0\n")
        prefix = []
        if user:
            for folder in (home, runtime, config):
                os.chown(folder, user.pw_uid, user.pw_gid)
            prefix = ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--clear-groups"]
        compositor_env = {
            "PATH": "/usr/bin:/bin", "HOME": home, "XDG_RUNTIME_DIR": runtime,
            "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman",
        }
        self._log = open(os.path.join(self._tmp, "sway.log"), "wb")
        self._procs.append(subprocess.Popen(prefix + ["sway", "-c", config], env=compositor_env,
                                            stdout=self._log, stderr=subprocess.STDOUT))
        wait_until(lambda: self._socket(runtime, "wayland-[0-9]") and self._socket(runtime, "sway-ipc.*.sock"), 20,
                   lambda: "sway did not start: " + open(self._log.name, encoding="utf-8", errors="replace").read())

        mine = os.path.join(self._tmp, "runtime")
        os.makedirs(mine)
        os.chmod(mine, 0o700)
        self.env = dict(os.environ)
        for name in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET"):
            self.env.pop(name, None)
        self.env.update({
            "WAYLAND_DISPLAY": self._socket(runtime, "wayland-[0-9]"),
            "SWAYSOCK": self._socket(runtime, "sway-ipc.*.sock"),
            "XDG_RUNTIME_DIR": mine,
            "QT_QPA_PLATFORM": "wayland",
            "XDG_CONFIG_HOME": os.path.join(self._tmp, "config"),
            "XDG_STATE_HOME": os.path.join(self._tmp, "state"),
            "SDL_AUDIODRIVER": "dummy",
            "HOME": self._tmp,
        })
        os.makedirs(self.env["XDG_CONFIG_HOME"])
        wait_until(lambda: self.outputs(), 20, lambda: "sway shows no output")

    @staticmethod
    def _socket(folder, pattern):
        found = [p for p in glob.glob(os.path.join(folder, pattern)) if not p.endswith(".lock")]
        return found[0] if found else None

    def stop(self):
        if self._pointer:
            self._pointer.stdin.close()
            try:
                self._pointer.wait(5)
            except subprocess.TimeoutExpired:
                self._pointer.kill()
                self._pointer.wait(5)
            self._pointer.stdout.close()
        for p in reversed(self._procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait(5)
        self._log.close()
        shutil.rmtree(self._tmp, ignore_errors=True)

    def run(self, args, cwd=None):
        """Starts a program on this desktop and returns its Popen."""
        return subprocess.Popen(args, env=self.env, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)

    def swaymsg(self, *args):
        return subprocess.run(["swaymsg", *args], env=self.env, capture_output=True, text=True, timeout=20)

    def outputs(self):
        result = self.swaymsg("-t", "get_outputs")
        return json.loads(result.stdout) if result.returncode == 0 else []

    def windows(self):
        """Every window on the desktop: name, app_id, rect (x, y, width, height), full screen
        and focused."""
        tree = json.loads(self.swaymsg("-t", "get_tree").stdout)
        found = []

        def walk(node):
            if node.get("type") in ("con", "floating_con") and node.get("pid"):
                r = node["rect"]
                found.append({"name": node.get("name"), "app_id": node.get("app_id"),
                              "rect": (r["x"], r["y"], r["width"], r["height"]),
                              "fullscreen": node.get("fullscreen_mode", 0) != 0, "focused": node.get("focused")})
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(tree)
        return found

    def window(self, name):
        """The window of that name, or None."""
        return next((w for w in self.windows() if w["name"] == name), None)

    def wait_window(self, name, condition=lambda w: True, timeout=30):
        holds = lambda: (lambda w: w is not None and condition(w))(self.window(name))
        wait_until(holds, timeout, lambda: f"no window {name!r} as expected among {self.windows()}")
        return self.window(name)

    def wait_no_window(self, name, timeout=30):
        wait_until(lambda: self.window(name) is None, timeout, lambda: f"window {name!r} is still there")

    def key(self, *keys):
        """Presses each key (an XKB key name) on a virtual keyboard. The keyboard is new to
        the program under test each time: it is given a moment to take it before the keys."""
        args = ["wtype", "-s", "300"]
        for k in keys:
            args += ["-k", k]
        subprocess.run(args, env=self.env, check=True, timeout=20)
        time.sleep(0.4)

    def click(self, x, y):
        self._pointer_command(f"click {x} {y}")

    def _pointer_command(self, command):
        if self._pointer is None:
            helper = os.environ["LUMORA_WLPOINTER"]
            self._pointer = subprocess.Popen([helper, str(self.width), str(self.height)], env=self.env,
                                             stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
            if self._pointer.stdout.readline().strip() != "ready":
                raise RuntimeError("the virtual pointer did not join the seat")
        self._pointer.stdin.write(command + "\n")
        self._pointer.stdin.flush()
        if self._pointer.stdout.readline().strip() != "ok":
            raise RuntimeError(f"the virtual pointer did not {command}")
        time.sleep(0.4)

    def move(self, x, y):
        self._pointer_command(f"move {x} {y}")

    def screenshot(self, path):
        """The output as a PNG file, to keep."""
        subprocess.run(["grim", path], env=self.env, check=True, timeout=30)
        return path

    def grab(self):
        """The output's pixels, to compare in memory."""
        out = subprocess.run(["grim", "-t", "ppm", "-"], env=self.env, capture_output=True, check=True,
                             timeout=30).stdout
        return Picture.from_ppm(out)

    def wait_settled(self, timeout=30):
        """Waits until two screenshots a moment apart are the same; returns the last."""
        deadline = time.time() + timeout
        previous = self.grab()
        while True:
            time.sleep(0.3)
            current = self.grab()
            if current.pixels == previous.pixels:
                return current
            if time.time() > deadline:
                raise TimeoutError("the screen kept changing")
            previous = current


class Picture:
    """Pixels as RGB bytes, rows top to bottom."""

    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    @classmethod
    def from_ppm(cls, data):
        # P6, then width, height and the largest value, each after white space.
        fields, pos = [], 2
        while len(fields) < 3:
            while data[pos:pos + 1].isspace():
                pos += 1
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(int(data[pos:end]))
            pos = end
        width, height, _ = fields
        return cls(width, height, data[pos + 1:pos + 1 + width * height * 3])

    @classmethod
    def from_file(cls, path):
        out = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True, check=True,
                             timeout=60).stdout
        return cls.from_ppm(out)

    def crop(self, x, y, width, height):
        rows = [self.pixels[((y + r) * self.width + x) * 3:((y + r) * self.width + x + width) * 3]
                for r in range(height)]
        return Picture(width, height, b"".join(rows))

    def differing(self, other, tolerance=0):
        """How many pixels differ by more than tolerance in a channel."""
        if (self.width, self.height) != (other.width, other.height):
            return self.width * self.height
        a, b = self.pixels, other.pixels
        if tolerance == 0:
            return sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])
        return sum(1 for i in range(0, len(a), 3)
                   if max(abs(a[i] - b[i]), abs(a[i + 1] - b[i + 1]), abs(a[i + 2] - b[i + 2])) > tolerance)
