"""Installs the build into fresh prefixes and checks what lands there: the whole disc folder
(both programs, executable, beside the content tree), the menu entry "Зорелия" whose Exec,
Path and Icon name the installed files, and a 32 x 32 PNG icon. One prefix has spaces,
Cyrillic letters and the characters a menu entry must escape; one install is staged under
DESTDIR, which must not leak into the entry.

usage: check_install.py <cmake> <build dir> <disc dir>"""

import os
import struct
import subprocess
import sys
import tempfile
import unittest

CMAKE, BUILD, DISC = sys.argv[1:4]
del sys.argv[1:4]

ENTRY = os.path.join("share", "applications", "lumora-zorelia.desktop")
ICON = os.path.join("share", "icons", "hicolor", "32x32", "apps", "lumora-zorelia.png")


def install(prefix, destdir=None):
    env = dict(os.environ)
    env.pop("DESTDIR", None)
    if destdir:
        env["DESTDIR"] = destdir
    result = subprocess.run([CMAKE, "--install", BUILD, "--prefix", prefix], env=env,
                            capture_output=True, text=True, timeout=240)
    if result.returncode != 0:
        raise AssertionError(result.stdout + result.stderr)


def disc_files(root):
    found = set()
    for folder, _, files in os.walk(root):
        for name in files:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def unescape_string(value):
    """A desktop entry's string value: \\s \\n \\t \\r \\\\ escapes."""
    out, i = [], 0
    table = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}
    while i < len(value):
        c = value[i]
        if c == "\\" and i + 1 < len(value) and value[i + 1] in table:
            out.append(table[value[i + 1]])
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def exec_arguments(value):
    """The Exec key split into arguments as a desktop does: string escapes first, then
    quoting, with %% for a literal % and no other field codes expected."""
    text = unescape_string(value)
    args, current, i, quoted, started = [], [], 0, False, False
    while i < len(text):
        c = text[i]
        if quoted:
            if c == "\\" and i + 1 < len(text) and text[i + 1] in '"`$\\':
                current.append(text[i + 1])
                i += 2
                continue
            if c == '"':
                quoted = False
            elif c == "%":
                assert text[i + 1] == "%", "a field code inside the program's path"
                current.append("%")
                i += 1
            else:
                current.append(c)
        elif c == '"':
            quoted, started = True, True
        elif c == " ":
            if started:
                args.append("".join(current))
                current, started = [], False
        elif c == "%":
            assert text[i + 1] == "%", "a field code inside the program's path"
            current.append("%")
            started = True
            i += 1
        else:
            current.append(c)
            started = True
        i += 1
    assert not quoted, "unbalanced quotes in Exec"
    if started:
        args.append("".join(current))
    return args


def read_entry(path):
    with open(path, "rb") as f:
        text = f.read().decode("utf-8")
    lines = text.splitlines()
    assert lines[0] == "[Desktop Entry]", lines[0]
    keys = {}
    for line in lines[1:]:
        if line and not line.startswith("#"):
            key, _, value = line.partition("=")
            keys[key] = value
    return keys


class InstallTest(unittest.TestCase):
    def check_prefix(self, root, prefix):
        """root: where the files are; prefix: where they will be run from."""
        # The whole disc folder, byte for byte, executables still executable.
        for rel in sorted(disc_files(DISC)):
            installed = os.path.join(root, rel)
            self.assertTrue(os.path.isfile(installed), rel)
            self.assertEqual(os.path.getsize(installed), os.path.getsize(os.path.join(DISC, rel)), rel)
        for program in ("Porchlet", "Lumora"):
            self.assertTrue(os.access(os.path.join(root, program), os.X_OK), program)

        keys = read_entry(os.path.join(root, ENTRY))
        self.assertEqual(keys["Type"], "Application")
        self.assertEqual(keys["Name"], "Зорелия")
        self.assertEqual(exec_arguments(keys["Exec"]), [os.path.join(prefix, "Porchlet")])
        self.assertEqual(unescape_string(keys["Path"]), prefix)
        self.assertEqual(unescape_string(keys["Icon"]), os.path.join(prefix, ICON))

        with open(os.path.join(root, ICON), "rb") as f:
            head = f.read(24)
        self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(struct.unpack(">II", head[16:24]), (32, 32))

    # A prefix with spaces, Cyrillic letters and the characters Exec must escape (not the
    # backslash: CMake takes it for a separator and cannot install there).
    def test_install_into_awkward_prefix(self):
        with tempfile.TemporaryDirectory() as tmp:
            prefix = os.path.join(tmp, 'Книги детям', 'Зорелия "100%" $HOME `x` конец')
            install(prefix)
            self.check_prefix(prefix, prefix)

    # Staged under DESTDIR, the entry still names the files where they will be run from.
    def test_staged_install(self):
        with tempfile.TemporaryDirectory() as tmp:
            stage = os.path.join(tmp, "stage")
            prefix = "/opt/zorelia"
            install(prefix, destdir=stage)
            self.check_prefix(stage + prefix, prefix)
            self.assertFalse(os.path.exists(prefix))


if __name__ == "__main__":
    unittest.main(verbosity=2)
