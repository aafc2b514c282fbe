# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Installs the build into fresh prefixes and checks what lands there: the book as one folder
(lib/lumora/zorelia: both programs, once each, beside the content tree), the command in bin/
as a relative link to the launcher, the menu entry "Зорелия" naming that command, the icon
in the hicolor theme at 32 to 256 pixels, and the AppStream metadata; nothing else under the
prefix. One prefix has spaces, Cyrillic letters and the characters a menu entry must escape;
one install is staged under DESTDIR (which must not leak into the entry) and stripped. The
book installed into the awkward prefix is then started through its command on a private X
desktop: the launcher follows the link to its own folder and starts the reader there, which
reads the installed content tree.

usage: check_install.py <cmake> <build dir> <disc dir>"""

import filecmp
import gzip
import os
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest

CMAKE, BUILD, DISC = sys.argv[1:4]
del sys.argv[1:4]

APP_ID = "lumora.book.zorelia"
COMMAND = "lumora-zorelia"
BOOK = os.path.join("lib", "lumora", "zorelia")
ENTRY = os.path.join("share", "applications", APP_ID + ".desktop")
METAINFO = os.path.join("share", "metainfo", APP_ID + ".metainfo.xml")
MANUAL = os.path.join("share", "man", "man1", COMMAND + ".1.gz")
DOCS = os.path.join("share", "doc", COMMAND)
ICON_SIZES = (32, 48, 64, 128, 256)
PROGRAMS = ("Lumora", "Porchlet")


def install(prefix, destdir=None, strip=False):
    env = dict(os.environ)
    env.pop("DESTDIR", None)
    if destdir:
        env["DESTDIR"] = destdir
    args = [CMAKE, "--install", BUILD, "--prefix", prefix] + (["--strip"] if strip else [])
    result = subprocess.run(args, env=env, capture_output=True, text=True, timeout=240)
    if result.returncode != 0:
        raise AssertionError(result.stdout + result.stderr)


def tree(root):
    """Every file and link under root, relative to it."""
    found = set()
    for folder, dirs, files in os.walk(root):
        for name in files + [d for d in dirs if os.path.islink(os.path.join(folder, d))]:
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


def elf_sections(path):
    out = subprocess.run(["readelf", "-S", "-W", path], capture_output=True, text=True, check=True).stdout
    return {word for line in out.splitlines() for word in line.split() if word.startswith(".")}


def content_files():
    """The content tree of the disc folder, without the programs."""
    return {rel for rel in tree(DISC) if rel not in PROGRAMS}


def expected_files():
    """Every file an install lays out, relative to the prefix."""
    expected = {os.path.join(BOOK, rel) for rel in content_files() | set(PROGRAMS)}
    expected |= {os.path.join("bin", COMMAND), ENTRY, METAINFO, MANUAL,
                 os.path.join(DOCS, "copyright"), os.path.join(DOCS, "changelog.gz")}
    expected |= {os.path.join("share", "icons", "hicolor", f"{s}x{s}", "apps", APP_ID + ".png") for s in ICON_SIZES}
    return expected


class InstallTest(unittest.TestCase):
    awkward_tmp = None
    awkward_prefix = None

    @classmethod
    def setUpClass(cls):
        # A prefix with spaces, Cyrillic letters and the characters Exec must escape (not
        # the backslash: CMake takes it for a separator and cannot install there).
        cls.awkward_tmp = tempfile.TemporaryDirectory()
        cls.awkward_prefix = os.path.join(cls.awkward_tmp.name, "Книги детям", 'Зорелия "100%" $HOME `x` конец')
        install(cls.awkward_prefix)

    @classmethod
    def tearDownClass(cls):
        cls.awkward_tmp.cleanup()

    def check_prefix(self, root, prefix):
        """root: where the files are; prefix: where they will be run from."""
        book = os.path.join(root, BOOK)
        content = content_files()

        # The book folder: the content tree byte for byte, the programs once each, runnable.
        for rel in sorted(content):
            self.assertTrue(filecmp.cmp(os.path.join(DISC, rel), os.path.join(book, rel), shallow=False), rel)
        for program in PROGRAMS:
            self.assertTrue(os.access(os.path.join(book, program), os.X_OK), program)

        # Nothing else anywhere: no content tree straight under the prefix, no second copy
        # of a program.
        self.assertEqual(tree(root), expected_files())

        # The command: a relative link to the launcher in the book folder.
        command = os.path.join(root, "bin", COMMAND)
        self.assertTrue(os.path.islink(command))
        self.assertFalse(os.path.isabs(os.readlink(command)), os.readlink(command))
        self.assertEqual(os.path.realpath(command), os.path.realpath(os.path.join(book, "Porchlet")))

        # The menu entry names the command where it will be run from; the icon by its
        # theme name; it passes the freedesktop validator.
        entry = os.path.join(root, ENTRY)
        keys = read_entry(entry)
        self.assertEqual(keys["Type"], "Application")
        self.assertEqual(keys["Name"], "Зорелия")
        self.assertEqual(exec_arguments(keys["Exec"]), [os.path.join(prefix, "bin", COMMAND)])
        self.assertEqual(keys["Icon"], APP_ID)
        # Both programs' windows carry this class (the X11 end-to-end test reads it).
        self.assertEqual(keys["StartupWMClass"], APP_ID)
        result = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ""))

        for size in ICON_SIZES:
            icon = os.path.join(root, "share", "icons", "hicolor", f"{size}x{size}", "apps", APP_ID + ".png")
            with open(icon, "rb") as f:
                head = f.read(26)
            self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n", icon)
            self.assertEqual(struct.unpack(">II", head[16:24]), (size, size), icon)
            self.assertEqual(head[25], 6, "RGBA, transparent around the rounded square")

        result = subprocess.run(["appstreamcli", "validate", "--no-net", os.path.join(root, METAINFO)],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

        with gzip.open(os.path.join(root, MANUAL), "rt", encoding="utf-8") as f:
            self.assertTrue(f.readline().startswith(".TH LUMORA-ZORELIA 1 "))

        # The copyright file names a licence for every file: the code's, the metadata's, the
        # book's and its fonts' (each with its text or its file on a Debian system).
        with open(os.path.join(root, DOCS, "copyright"), encoding="utf-8") as f:
            copyright_text = f.read()
        self.assertTrue(copyright_text.startswith("Format: https://www.debian.org/doc/packaging-manuals/"
                                                  "copyright-format/1.0/\n"))
        for licence in ("GPL-3+", "CC0-1.0", "CC-BY-4.0", "OFL-1.1"):
            self.assertIn(f"\nLicense: {licence}\n", copyright_text)
        self.assertIn(f"Files: {BOOK}/data/co.ttf", copyright_text)

    def test_install_into_awkward_prefix(self):
        self.check_prefix(self.awkward_prefix, self.awkward_prefix)
        # Without --strip the programs keep their symbols.
        self.assertIn(".symtab", elf_sections(os.path.join(self.awkward_prefix, BOOK, "Lumora")))

    # Staged under DESTDIR, the entry still names the files where they will be run from;
    # --strip strips both programs.
    def test_staged_stripped_install(self):
        with tempfile.TemporaryDirectory() as tmp:
            stage = os.path.join(tmp, "stage")
            prefix = "/opt/zorelia"
            install(prefix, destdir=stage, strip=True)
            self.check_prefix(stage + prefix, prefix)
            self.assertFalse(os.path.exists(prefix))
            for program in PROGRAMS:
                self.assertNotIn(".symtab", elf_sections(os.path.join(stage + prefix, BOOK, program)), program)

    # The Debian package holds the same files under /usr, the command as a link, and
    # declares what the book needs to run: the libraries the programs link (found by
    # dpkg-shlibdeps) and those it opens while running.
    def test_debian_package(self):
        cpack = os.path.join(os.path.dirname(CMAKE), "cpack")
        with tempfile.TemporaryDirectory() as tmp:
            # gzip packs in a fraction of xz's time; what is packed is the same.
            result = subprocess.run([cpack, "-G", "DEB", "-B", tmp, "-D", "CPACK_DEBIAN_COMPRESSION_TYPE=gzip",
                                     "--config", os.path.join(BUILD, "CPackConfig.cmake")],
                                    capture_output=True, text=True, timeout=600)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            debs = [name for name in os.listdir(tmp) if name.endswith(".deb")]
            self.assertEqual(len(debs), 1, os.listdir(tmp))
            deb = os.path.join(tmp, debs[0])

            fields = subprocess.run(["dpkg-deb", "--field", deb, "Package", "Depends", "Recommends"],
                                    capture_output=True, text=True, check=True).stdout
            self.assertIn("Package: lumora-zorelia", fields)
            depends = [alternatives.strip() for alternatives in
                       fields.split("Depends:", 1)[1].split("Recommends:", 1)[0].replace("\n", " ").split(",")]
            names = {alternative.split()[0] for entry in depends for alternative in entry.split("|")}
            recommends = {entry.split()[0] for entry in
                          fields.split("Recommends:", 1)[1].replace("\n", " ").replace("|", ",").split(",")
                          if entry.strip()}
            # On a Wayland session the reader runs natively, not through XWayland.
            self.assertIn("qt6-wayland", names | recommends, fields)
            for needed in ("libqt6widgets6", "libqt6printsupport6", "libc6", "libstdc++6", "qt6-qpa-plugins",
                           "libfluidsynth3", "libsndfile1", "libsdl2-2.0-0", "librubberband2", "libsamplerate0",
                           "libzip4", "libfftw3-single3", "timgm6mb-soundfont", "fonts-liberation2",
                           "fonts-dejavu-core"):
                self.assertIn(needed, names, fields)

            listing = subprocess.run(["dpkg-deb", "--contents", deb], capture_output=True, text=True,
                                     check=True).stdout.splitlines()
            files = {}
            for line in listing:
                mode, _, _, _, _, path = line.split(None, 5)
                if not mode.startswith("d"):
                    name, _, target = path.partition(" -> ")
                    files[os.path.relpath(name, "./usr")] = (mode, target)
            self.assertEqual(set(files), expected_files())
            self.assertEqual(files[os.path.join("bin", COMMAND)],
                             ("lrwxrwxrwx", os.path.relpath(os.path.join(BOOK, "Porchlet"), "bin")))
            for program in PROGRAMS:
                self.assertEqual(files[os.path.join(BOOK, program)][0], "-rwxr-xr-x", program)

            # Debian's package checker finds no error in it (its warnings are listed in
            # the output on failure).
            result = subprocess.run(["lintian", "--tag-display-limit", "0", deb], capture_output=True, text=True,
                                    timeout=600)
            errors = [line for line in result.stdout.splitlines() if line.startswith("E: ")]
            self.assertEqual(errors, [], result.stdout + result.stderr)
    # Started through the command in bin/, the launcher finds the reader in the book folder
    # and the reader reads the installed content: it starts there, shows its splash and
    # then the page full screen, with no error box.
    def test_start_through_command(self):
        if not os.path.isfile(os.path.join(DISC, "data", "pages.dat")):
            self.skipTest("the build has no sample book (LUMORA_BOOK=OFF)")
        from xdesktop import XDesktop

        book = os.path.realpath(os.path.join(self.awkward_prefix, BOOK))
        with XDesktop(1024, 768) as desk:
            launcher = desk.run([os.path.join(self.awkward_prefix, "bin", COMMAND)], cwd="/")
            reader_pid = None
            try:
                window = desk.wait_window("^Lumora$", timeout=60)
                values = dict(line.split("=", 1) for line in
                              desk.xdotool("getwindowgeometry", "--shell", window).stdout.split() if "=" in line)
                time.sleep(1.0)
                desk.click(int(values["X"]) + 360 + 64, int(values["Y"]) + 288 + 16)  # "Читать"
                self.assertEqual(launcher.wait(30), 0)
                desk.wait_window("^FmLoad$", timeout=90)
                reader = desk.wait_window("Зорелия", timeout=60)
                reader_pid = int(desk.xdotool("getwindowpid", reader).stdout.strip() or 0) or None
                self.assertIsNotNone(reader_pid)
                self.assertEqual(os.path.realpath(f"/proc/{reader_pid}/exe"), os.path.join(book, "Lumora"))
                # The reader makes its content folder the current one once it has found it.
                self.assertEqual(os.readlink(f"/proc/{reader_pid}/cwd"), book)
                desk.wait_no_window("^FmLoad$", timeout=30)
                deadline = time.time() + 20
                while time.time() < deadline:
                    values = dict(line.split("=", 1) for line in
                                  desk.xdotool("getwindowgeometry", "--shell", reader).stdout.split() if "=" in line)
                    if (values.get("WIDTH"), values.get("HEIGHT")) == ("1024", "768"):
                        break
                    time.sleep(0.3)
                self.assertEqual((values.get("WIDTH"), values.get("HEIGHT")), ("1024", "768"))
                # An error box would carry the caption "Lumora"; the launcher's window is gone.
                self.assertEqual(desk.xdotool("search", "--onlyvisible", "--name", "^Lumora$").stdout.split(), [])
                desk.key("alt+F4", window=reader)
                desk.key("Return", window=reader)
                desk.wait_no_window("Зорелия", timeout=30)
            finally:
                if launcher.poll() is None:
                    launcher.kill()
                launcher.stdout.close()
                if reader_pid:
                    try:
                        os.kill(reader_pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass


if __name__ == "__main__":
    unittest.main(verbosity=2)
