#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a one-page fixed-layout EPUB 3 with word-by-word read-along, the smallest book
that both validators accept, so the validator harness can be shown to pass a clean book
and to fail a broken one.

    make_fixture_epub.py OUT.epub [--break missing-file|no-alt|no-duration]

The page is 1024 x 768 (landscape), holds a PNG picture and a title and two sentences as
real text in an embedded TrueType font, and has a Media Overlay with one clip per word
into an MP3 (written by libsndfile, the library the reader's export uses). The metadata
is the accessibility metadata a narrated picture book holds. Each --break writes the same
book with one fault that one of the validators must report.
"""

import argparse
import ctypes
import ctypes.util
import math
import struct
import sys
import zipfile
import zlib

VIEWPORT = (1024, 768)
RATE = 22050
TITLE = "Сказка о звезде"
SENTENCES = [["Жила-была", "звезда."], ["Она", "светила", "ярко!"]]
WORD_SECONDS = 0.4
GAP_SECONDS = 0.1
# The font is copied from Debian's fonts-liberation2 (SIL Open Font License 1.1).
FONT = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf"
MODIFIED = "2026-01-01T00:00:00Z"
IDENTIFIER = "urn:uuid:5f1c6a0e-8f4e-4b8e-9c1d-2a7b3c4d5e6f"


def png(width, height):
    """A small RGB PNG: a night sky with a gold star, made without any imaging library."""
    rows = bytearray()
    cx, cy = width // 2, height // 2
    for y in range(height):
        rows.append(0)
        for x in range(width):
            d = math.hypot(x - cx, y - cy)
            rows += bytes((230, 190, 60)) if d < height / 5 else bytes((20, 30, 80))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


class SfInfo(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64), ("samplerate", ctypes.c_int), ("channels", ctypes.c_int),
                ("format", ctypes.c_int), ("sections", ctypes.c_int), ("seekable", ctypes.c_int)]


SF_FORMAT_MPEG = 0x230000
SF_FORMAT_MPEG_LAYER_III = 0x0082
SFM_WRITE = 0x20


def mp3(path, word_count):
    """A tone under each word's clip and silence between them, encoded as MP3 by libsndfile.
    Returns the clips as (begin, end) seconds."""
    name = ctypes.util.find_library("sndfile")
    if not name:
        sys.exit("make_fixture_epub: libsndfile is not installed")
    lib = ctypes.CDLL(name)
    lib.sf_open.restype = ctypes.c_void_p
    lib.sf_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(SfInfo)]
    lib.sf_write_short.restype = ctypes.c_int64
    lib.sf_write_short.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_short), ctypes.c_int64]
    lib.sf_close.argtypes = [ctypes.c_void_p]
    lib.sf_strerror.restype = ctypes.c_char_p
    lib.sf_strerror.argtypes = [ctypes.c_void_p]

    samples, clips = [], []
    t = GAP_SECONDS
    samples += [0] * int(GAP_SECONDS * RATE)
    for i in range(word_count):
        freq = 220 + 40 * i
        samples += [int(8000 * math.sin(2 * math.pi * freq * n / RATE)) for n in range(int(WORD_SECONDS * RATE))]
        samples += [0] * int(GAP_SECONDS * RATE)
        clips.append((t, t + WORD_SECONDS))
        t += WORD_SECONDS + GAP_SECONDS

    info = SfInfo(0, RATE, 1, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 0, 0)
    handle = lib.sf_open(path.encode(), SFM_WRITE, ctypes.byref(info))
    if not handle:
        sys.exit("make_fixture_epub: libsndfile cannot write MP3: " + lib.sf_strerror(None).decode())
    buf = (ctypes.c_short * len(samples))(*samples)
    lib.sf_write_short(handle, buf, len(samples))
    lib.sf_close(handle)
    return clips, len(samples) / RATE


def clock(seconds):
    """A clock value in the full form, h:mm:ss.fff, which both validators accept."""
    ms = round(seconds * 1000)
    return f"{ms // 3600000}:{ms // 60000 % 60:02d}:{ms // 1000 % 60:02d}.{ms % 1000:03d}"


def words():
    """(id, word, sentence index) in reading order: the title, then the text."""
    out = [(f"w{i + 1}", w, 0) for i, w in enumerate(TITLE.split())]
    for s, sentence in enumerate(SENTENCES, start=1):
        for w in sentence:
            out.append((f"w{len(out) + 1}", w, s))
    return out


def page_xhtml(broken):
    spans = {0: [], 1: [], 2: []}
    for wid, word, s in words():
        spans[s].append(f'<span id="{wid}">{word}</span>')
    alt = "" if broken == "no-alt" else ' alt="Золотая звезда на ночном небе"'
    sentences = "\n      ".join(
        f'<span id="s{s}" class="sentence">{" ".join(spans[s])}</span>' for s in (1, 2))
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE html>
<html xmlns="http://www.w3.org/1999/xhtml" xmlns:epub="http://www.idpf.org/2007/ops" lang="ru" xml:lang="ru">
<head>
  <meta charset="UTF-8"/>
  <meta name="viewport" content="width={VIEWPORT[0]}, height={VIEWPORT[1]}"/>
  <title>{TITLE}</title>
  <link rel="stylesheet" type="text/css" href="book.css"/>
</head>
<body epub:type="bodymatter">
  <section id="page" aria-labelledby="s0" class="page">
    <span id="page1" epub:type="pagebreak" role="doc-pagebreak" aria-label="1"></span>
    <img class="picture" src="images/page1.png"{alt}/>
    <h1 id="s0">{" ".join(spans[0])}</h1>
    <p class="text">
      {sentences}
    </p>
  </section>
</body>
</html>
"""


def smil(clips):
    pars = "\n".join(
        f'    <par id="p{i + 1}"><text src="page1.xhtml#{wid}"/>'
        f'<audio src="audio/page1.mp3" clipBegin="{clock(b)}" clipEnd="{clock(e)}"/></par>'
        for i, ((wid, _, _), (b, e)) in enumerate(zip(words(), clips)))
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<smil xmlns="http://www.w3.org/ns/SMIL" xmlns:epub="http://www.idpf.org/2007/ops" version="3.0">
  <body>
    <seq id="seq1" epub:textref="page1.xhtml#page" epub:type="bodymatter">
{pars}
    </seq>
  </body>
</smil>
"""


NAV = f"""<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE html>
<html xmlns="http://www.w3.org/1999/xhtml" xmlns:epub="http://www.idpf.org/2007/ops" lang="ru" xml:lang="ru">
<head>
  <meta charset="UTF-8"/>
  <meta name="viewport" content="width={VIEWPORT[0]}, height={VIEWPORT[1]}"/>
  <title>Оглавление</title>
</head>
<body>
  <nav epub:type="toc" id="toc" role="doc-toc"><h1>Оглавление</h1>
    <ol><li><a href="page1.xhtml">{TITLE}</a></li></ol>
  </nav>
  <nav epub:type="page-list" id="page-list" role="doc-pagelist" aria-label="Страницы" hidden="hidden">
    <ol><li><a href="page1.xhtml#page1">1</a></li></ol>
  </nav>
  <nav epub:type="landmarks" id="landmarks" aria-label="Ориентиры" hidden="hidden">
    <ol>
      <li><a epub:type="bodymatter" href="page1.xhtml">{TITLE}</a></li>
    </ol>
  </nav>
</body>
</html>
"""

CSS = f"""@font-face {{ font-family: "Book Serif"; src: url("fonts/serif.ttf"); }}
html, body {{ margin: 0; padding: 0; width: {VIEWPORT[0]}px; height: {VIEWPORT[1]}px; overflow: hidden; }}
body {{ background: #141e50; color: #fff8e0; font-family: "Book Serif", serif; }}
.picture {{ position: absolute; left: 32px; top: 64px; width: 400px; height: 490px; }}
h1 {{ position: absolute; left: 480px; top: 48px; width: 500px; margin: 0; font-size: 36px; }}
.text {{ position: absolute; left: 480px; top: 140px; width: 500px; margin: 0; font-size: 28px; }}
.-epub-media-overlay-active {{ background: #e6be3c; color: #141e50; }}
"""

CONTAINER = """<?xml version="1.0" encoding="UTF-8"?>
<container version="1.0" xmlns="urn:oasis:names:tc:opendocument:xmlns:container">
  <rootfiles>
    <rootfile full-path="OEBPS/package.opf" media-type="application/oebps-package+xml"/>
  </rootfiles>
</container>
"""


def opf(duration, broken):
    overlay_duration = "" if broken == "no-duration" else \
        f'    <meta property="media:duration" refines="#page1-overlay">{clock(duration)}</meta>\n'
    missing = '    <item id="missing" href="images/missing.png" media-type="image/png"/>\n' \
        if broken == "missing-file" else ""
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<package xmlns="http://www.idpf.org/2007/opf" version="3.0" unique-identifier="pub-id" xml:lang="ru">
  <metadata xmlns:dc="http://purl.org/dc/elements/1.1/">
    <dc:identifier id="pub-id">{IDENTIFIER}</dc:identifier>
    <dc:title>{TITLE}</dc:title>
    <dc:language>ru</dc:language>
    <dc:creator>The Lumora developers</dc:creator>
    <meta property="dcterms:modified">{MODIFIED}</meta>
    <meta property="rendition:layout">pre-paginated</meta>
    <meta property="rendition:orientation">landscape</meta>
    <meta property="rendition:spread">none</meta>
    <meta property="media:active-class">-epub-media-overlay-active</meta>
{overlay_duration}    <meta property="media:duration">{clock(duration)}</meta>
    <meta property="schema:accessMode">textual</meta>
    <meta property="schema:accessMode">visual</meta>
    <meta property="schema:accessMode">auditory</meta>
    <meta property="schema:accessModeSufficient">textual</meta>
    <meta property="schema:accessModeSufficient">textual,visual</meta>
    <meta property="schema:accessModeSufficient">auditory,visual</meta>
    <meta property="schema:accessibilityFeature">synchronizedAudioText</meta>
    <meta property="schema:accessibilityFeature">readingOrder</meta>
    <meta property="schema:accessibilityFeature">structuralNavigation</meta>
    <meta property="schema:accessibilityFeature">tableOfContents</meta>
    <meta property="schema:accessibilityFeature">pageNavigation</meta>
    <meta property="schema:accessibilityFeature">alternativeText</meta>
    <meta property="schema:accessibilityHazard">none</meta>
    <meta property="schema:accessibilitySummary">Книга с картинками: текст каждой страницы настоящий текст, его читает голос, и каждое слово подсвечивается, когда его слышно. У картинки есть текстовое описание.</meta>
    <meta property="dcterms:conformsTo" id="conformance">EPUB Accessibility 1.1 - WCAG 2.1 Level AA</meta>
    <meta property="a11y:certifiedBy" refines="#conformance">The Lumora developers</meta>
  </metadata>
  <manifest>
    <item id="nav" href="nav.xhtml" media-type="application/xhtml+xml" properties="nav"/>
    <item id="css" href="book.css" media-type="text/css"/>
    <item id="font" href="fonts/serif.ttf" media-type="application/font-sfnt"/>
    <item id="page1" href="page1.xhtml" media-type="application/xhtml+xml" media-overlay="page1-overlay"/>
    <item id="page1-overlay" href="page1.smil" media-type="application/smil+xml"/>
    <item id="page1-picture" href="images/page1.png" media-type="image/png"/>
    <item id="page1-audio" href="audio/page1.mp3" media-type="audio/mpeg"/>
{missing}  </manifest>
  <spine>
    <itemref idref="page1" properties="rendition:page-spread-center"/>
  </spine>
</package>
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--break", dest="broken", choices=["missing-file", "no-alt", "no-duration"])
    args = parser.parse_args()

    import tempfile
    with tempfile.TemporaryDirectory() as tmp:
        clips, duration = mp3(tmp + "/page1.mp3", len(words()))
        with open(tmp + "/page1.mp3", "rb") as f:
            audio = f.read()
    with open(FONT, "rb") as f:
        font = f.read()

    # The mimetype entry first and stored, the rest deflated, in a fixed order and with a
    # fixed time, so the same options give the same bytes.
    entries = [
        ("META-INF/container.xml", CONTAINER.encode()),
        ("OEBPS/package.opf", opf(duration, args.broken).encode()),
        ("OEBPS/nav.xhtml", NAV.encode()),
        ("OEBPS/book.css", CSS.encode()),
        ("OEBPS/fonts/serif.ttf", font),
        ("OEBPS/page1.xhtml", page_xhtml(args.broken).encode()),
        ("OEBPS/page1.smil", smil(clips).encode()),
        ("OEBPS/images/page1.png", png(400, 490)),
        ("OEBPS/audio/page1.mp3", audio),
    ]
    stamp = (2026, 1, 1, 0, 0, 0)
    with zipfile.ZipFile(args.out, "w") as z:
        z.writestr(zipfile.ZipInfo("mimetype", stamp), b"application/epub+zip", zipfile.ZIP_STORED)
        for name, data in entries:
            z.writestr(zipfile.ZipInfo(name, stamp), data, zipfile.ZIP_DEFLATED)


if __name__ == "__main__":
    main()
