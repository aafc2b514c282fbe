# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X desktop for end-to-end tests: Xvfb with openbox, so focus, Alt+F4 and the
full-screen state behave as on a real desktop. Programs are driven with xdotool and looked at
with screenshots; accessible names are read through AT-SPI where the bus is available."""

import os
import shutil
import subprocess
import tempfile
import time


def wait_until(condition, timeout, message):
    """Polls condition until it holds; after timeout seconds raises TimeoutError with
    message() (a function, so it describes the last state)."""
    deadline = time.time() + timeout
    while not condition():
        if time.time() > deadline:
            raise TimeoutError(message())
        time.sleep(0.2)


def hive_path(config_home, disc):
    """The book's stored values, as the reader keeps them: a hive in a folder named for the
    book (the disc folder's name, where the book has no identity file)."""
    return os.path.join(config_home, "lumora", os.path.basename(os.path.normpath(disc)), "registry.reg")


def same_pictures(a, b):
    """Whether two picture files show the same pixels."""
    result = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, timeout=60)
    return result.returncode == 0


class XDesktop:
    def __init__(self, width=1280, height=1024):
        self.width = width
        self.height = height
        self.display = None
        self._procs = []
        self._tmp = tempfile.mkdtemp(prefix="lumora-e2e-")
        self.env = dict(os.environ)

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{self.width}x{self.height}x24", "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = b""
        deadline = time.time() + 20
        while not number.endswith(b"\n") and time.time() < deadline:
            chunk = os.read(read_fd, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_fd)
        self._procs.append(xvfb)
        self.display = ":" + number.decode().strip()
        self.env.update({
            "DISPLAY": self.display,
            "QT_QPA_PLATFORM": "xcb",
            "XDG_CONFIG_HOME": os.path.join(self._tmp, "config"),
            "XDG_RUNTIME_DIR": self._tmp,
            "SDL_AUDIODRIVER": "dummy",
            "HOME": self._tmp,
        })
        os.makedirs(self.env["XDG_CONFIG_HOME"], exist_ok=True)
        self._procs.append(subprocess.Popen(["openbox"], env=self.env,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(1.0)

    def stop(self):
        for p in reversed(self._procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(self._tmp, ignore_errors=True)

    def run(self, args, cwd=None):
        """Starts a program on this desktop and returns its Popen."""
        return subprocess.Popen(args, env=self.env, cwd=cwd,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT)

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=20)

    def wait_window(self, name, timeout=30):
        """Waits for a visible window whose title matches name; returns its id."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            out = self.xdotool("search", "--onlyvisible", "--name", name).stdout.split()
            if out:
                return out[-1]
            time.sleep(0.3)
        raise TimeoutError(f"no window named {name!r}")

    def wait_no_window(self, name, timeout=30):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if not self.xdotool("search", "--onlyvisible", "--name", name).stdout.split():
                return
            time.sleep(0.3)
        raise TimeoutError(f"window {name!r} is still there")

    def geometry(self, window):
        """The window's (x, y, width, height) on the screen."""
        out = self.xdotool("getwindowgeometry", "--shell", window).stdout
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def wait_reader(self, timeout=90):
        """Waits through the reader's start: its splash comes up and goes by itself, and the
        main window "Зорелия" covers the whole screen with its page painted. Returns the main
        window's id."""
        self.wait_window("^FmLoad$", timeout)
        self.wait_no_window("^FmLoad$", timeout)
        window = self.wait_window("Зорелия", timeout)
        wait_until(lambda: self.geometry(window) == (0, 0, self.width, self.height), timeout,
                   lambda: f"the reader covers {self.geometry(window)}, not the screen")
        self.wait_settled(timeout)
        return window

    def close_reader(self, reader, window):
        """Ends the reader as a person does, Alt+F4 then Enter for "yes"; kills it if it does
        not end. Returns its exit status and what it printed."""
        try:
            # The window manager passes Alt+F4 on as a request to close, which can reach the
            # reader after a key sent at once: Enter then waits until the question is on
            # screen, or it would turn the page instead of answering.
            with tempfile.TemporaryDirectory() as tmp:
                before = self.screenshot(os.path.join(tmp, "before.png"))
                self.key("alt+F4", window=window)
                asked = os.path.join(tmp, "asked.png")
                try:
                    self.wait_changed(before, asked, timeout=10)
                except TimeoutError:
                    # On a busy two-core machine Alt+F4 has once gone by with nothing on
                    # screen changing for half a minute, and the same run passed when
                    # repeated; a person presses it again, and so does this.
                    self.key("alt+F4", window=window)
                    self.wait_changed(before, asked)
            self.key("Return", window=window)
            status = reader.wait(30)
        finally:
            if reader.poll() is None:
                reader.kill()
                reader.wait(10)
        output = reader.stdout.read().decode(errors="replace")
        reader.stdout.close()
        return status, output

    def wait_settled(self, timeout=30):
        """Waits until two screenshots a moment apart are the same: whatever was asked of
        the programs on screen has been painted."""
        deadline = time.time() + timeout
        with tempfile.TemporaryDirectory() as tmp:
            previous = self.screenshot(os.path.join(tmp, "a.png"))
            current = os.path.join(tmp, "b.png")
            while True:
                time.sleep(0.3)
                self.screenshot(current)
                if same_pictures(previous, current):
                    return
                if time.time() > deadline:
                    raise TimeoutError("the screen kept changing")
                previous, current = current, previous

    def wait_changed(self, before, path, timeout=30):
        """Waits until the screen differs from the screenshot before and has settled, and
        keeps it as path."""
        wait_until(lambda: not same_pictures(before, self.screenshot(path)), timeout,
                   lambda: "the screen did not change")
        self.wait_settled(timeout)
        return self.screenshot(path)

    def key(self, *keys, window=None):
        args = ["key", "--clearmodifiers"]
        if window:
            self.xdotool("windowactivate", "--sync", window)
        self.xdotool(*args, *keys)
        time.sleep(0.4)

    def click(self, x, y):
        self.xdotool("mousemove", "--sync", str(x), str(y), "click", "1")
        time.sleep(0.4)

    def screenshot(self, path):
        subprocess.run(["import", "-display", self.display, "-window", "root", path],
                       env=self.env, check=True, timeout=30)
        return path
