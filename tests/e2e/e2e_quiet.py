# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Both programs from the disc folder, started outside a login session (no runtime folder)
on a machine whose sound library finds no sound card, print nothing: the reader says once,
in its log under the user's state folder, that its sound plays into silence, and the
toolkit finds a private runtime folder instead of warning about the missing one. The reader
is as quiet, and comes up all the same, where the session bus it is told of is not there."""

import os
import stat
import time
import unittest

from xdesktop import XDesktop, wait_until

DISC = os.environ["LUMORA_DISC_DIR"]


class QuietRunTest(unittest.TestCase):
    def environment(self, desk):
        env = dict(desk.env)
        env.pop("XDG_RUNTIME_DIR", None)
        home = env["HOME"]
        # The ALSA library with a configuration that names no device: on any machine it
        # fails as on one without a sound card, with its lines of complaint.
        empty = os.path.join(home, "asound.conf")
        open(empty, "w").close()
        env.update({"SDL_AUDIODRIVER": "alsa", "ALSA_CONFIG_PATH": empty, "TMPDIR": os.path.join(home, "tmp"),
                    "XDG_STATE_HOME": os.path.join(home, "state")})
        os.makedirs(env["TMPDIR"])
        return env

    def run_program(self, desk, env, program, until):
        desk.env = env
        process = desk.run([os.path.join(DISC, program)], cwd="/")
        try:
            until()
        finally:
            process.terminate()
            process.wait(10)
            output = process.stdout.read().decode(errors="replace")
            process.stdout.close()
        return output

    def test_reader_and_launcher_print_nothing(self):
        with XDesktop(1024, 768) as desk:
            env = self.environment(desk)
            log = os.path.join(env["XDG_STATE_HOME"], "lumora", "lumora.log")

            def sound_noted():
                wait_until(lambda: os.path.exists(log) and os.path.getsize(log) > 0, 60,
                           lambda: "the reader logged nothing about its sound")
                desk.wait_window("Зорелия", timeout=60)
                time.sleep(1.0)

            self.assertEqual(self.run_program(desk, env, "Lumora", sound_noted), "")
            with open(log, encoding="utf-8") as f:
                lines = f.read().splitlines()
            self.assertEqual(len(lines), 1, lines)
            self.assertIn("no sound output", lines[0])

            runtime = os.path.join(env["TMPDIR"], f"runtime-{os.getuid()}")
            self.assertEqual(stat.S_IMODE(os.lstat(runtime).st_mode), 0o700)

            self.assertEqual(self.run_program(desk, env, "Porchlet", lambda: desk.wait_window("^Lumora$", 30)), "")

            gone = dict(env)
            gone["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(env["HOME"], "no-bus")
            self.assertEqual(self.run_program(desk, gone, "Lumora", lambda: desk.wait_window("Зорелия", timeout=60)), "")


if __name__ == "__main__":
    unittest.main(verbosity=2)
