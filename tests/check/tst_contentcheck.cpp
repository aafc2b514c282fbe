// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The content check on small fixture trees: one fault per row, and many at once, each
// giving exactly its finding lines in the reader's order of meeting.

#include "checkfixture.h"

#include "platform/core/cp1251.h"
#include "reader/check/contentcheck.h"

#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

using Setup = void (*)(BookFixture &);

// Gives the findings as text in the order the check returned them, so comparing two lists catches
// a wrong order or an extra line as well as wrong wording.
QStringList lines(const QList<Finding> &findings)
{
    QStringList out;
    for (const Finding &f : findings)
        out.append(FormatFinding(f));
    return out;
}

// A small picture in another format, as a maker's program saves it.
QByteArray EncodedPicture(const char *format)
{
    // At 40×49 the picture has the proportion of the 400:490 page box, so its format is the one
    // thing wrong with it.
    QImage image(40, 49, QImage::Format_RGB32);
    // A QImage made from a size alone has undefined pixels until it is filled.
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name whose extension could tell the format, so it has to be named here.
    image.save(&buffer, format);
    return bytes;
}

// Lines are numbered from 1 and encoded as the reader expects page texts. Each ends in CR LF, and
// the last line end must not count as one more line: longText(60) is reported as 60 lines.
QByteArray longText(int lines)
{
    QByteArray text;
    for (int i = 0; i < lines; ++i)
        text += ToCp1251(QStringLiteral("Строка %1 длинного рассказа\r\n").arg(i + 1));
    return text;
}

// A 16-bit mono wave at 44.1 kHz: a tone for toneMs, then silence for silenceMs; its header
// promising promisedMs in all (0: what it holds).
QByteArray ToneThenSilence(int toneMs, int silenceMs, int promisedMs = 0)
{
    // The steps below rely on a plain 44-byte header in front of the samples, with the RIFF size
    // at offset 4 and the data size at offset 40.
    QByteArray wave = ToneWave(toneMs);
    // Dividing before doubling keeps whole two-byte samples: 5 ms gives 220 samples and 440 bytes,
    // where doubling first would give an odd 441. For 600 ms it is 26460 samples, 52920 bytes.
    wave.append(QByteArray(44100 * silenceMs / 1000 * 2, '\0'));
    // Writes a number over four existing bytes, lowest byte first as RIFF wants it: 35280 (0x89D0)
    // becomes D0 89 00 00.
    const auto put32 = [&wave](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            wave[at + i] = char((v >> (8 * i)) & 0xff);
    };
    // Must be taken after the silence is appended, or the header would leave the silence out. A
    // tone of 300 ms and a silence of 100 ms hold 26460 + 8820 = 35280 bytes.
    const quint32 data = quint32(wave.size() - 44);
    // The RIFF size counts what follows its own field: the 44 header bytes less the first 8, plus
    // the samples. It stays true to the file even when the data size below promises more.
    put32(4, 36 + data);
    // Just the data size carries the promise: 900 ms makes it 79380 bytes, whatever the file
    // really holds.
    put32(40, promisedMs ? quint32(44100 * promisedMs / 1000 * 2) : data);
    return wave;
}

} // namespace

// Lets the test table store the function pointer in a column. The macro has to stand outside any
// namespace and before the first use of the column type.
Q_DECLARE_METATYPE(Setup)

class TestContentCheck : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this first and then runs findings() once for each row. A row pairs a function
    // that spoils the complete book with the exact lines expected. The lambdas must capture
    // nothing, since only such lambdas convert to the plain function pointer Setup.
    void findings_data()
    {
        // The column names and types must match the QFETCH lines in findings(), or the fetch fails
        // when the test runs.
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("expected");

        // The baseline for the other rows: the untouched book gives no finding, so whatever
        // another row reports comes from its own setup.
        QTest::newRow("clean") << Setup([](BookFixture &) {}) << QStringList();
        QTest::newRow("page index missing")
            << Setup([](BookFixture &b) { b.remove(QStringLiteral("data/pages.dat")); })
            << QStringList { "error: ./data/pages.dat: start-up: page index: Cannot open file %F/data/pages.dat." };
        // The space after the 2 is not trimmed, so the entry is no number and page 2 leads to no
        // story. Story 2's picture and text are then unread, which adds the two tree warnings.
        QTest::newRow("page index line not a number")
            << Setup([](BookFixture &b) { b.write(QStringLiteral("data/pages.dat"), "1\r\n2 \r\n3\r\n"); })
            << QStringList { "error: ./data/pages.dat: page 2: '2 ' is not a valid integer value.",
                   "warning: ./pic/b2.bmp: tree: nothing reads this file (a misspelt name?)",
                   "warning: ./text/b2.txt: tree: nothing reads this file (a misspelt name?)" };
        QTest::newRow("story picture missing")
            << Setup([](BookFixture &b) { b.remove(QStringLiteral("pic/b2.bmp")); })
            << QStringList { "error: ./pic/b2.bmp: page 2: story 2 has no picture; the page shows ./pic/berror.bmp "
                             "instead" };
        // One missing file gives two errors: the page falls back to the error text, while printing
        // opens the story's text itself and has no such fallback.
        QTest::newRow("story text missing, also when printed")
            << Setup([](BookFixture &b) { b.remove(QStringLiteral("text/b3.txt")); })
            << QStringList { "error: ./text/b3.txt: page 3: story 3 has no text; the page shows ./text/berror.txt "
                             "instead",
                   "error: ./text/b3.txt: printing page 3: Cannot open file %F/text/b3.txt." };
        QTest::newRow("story picture and error picture missing")
            << Setup([](BookFixture &b) {
                   b.remove(QStringLiteral("pic/b1.bmp"));
                   b.remove(QStringLiteral("pic/berror.bmp"));
               })
            << QStringList { "error: ./pic/b1.bmp: page 1: story 1 has no picture; the page shows ./pic/berror.bmp "
                             "instead",
                   "error: ./pic/berror.bmp: page 1: Cannot open file %F/pic/berror.bmp." };
        QTest::newRow("damaged picture") << Setup([](BookFixture &b) {
            b.write(QStringLiteral("pic/b1.bmp"), "BM not a picture");
        }) << QStringList { "error: ./pic/b1.bmp: page 1: Bitmap image is not valid." };
        // Messages of the start-up layout quote the path as ./data/…, not with the folder written
        // out, so %F does not belong in this line. The same holds for the About text, click and
        // gallery list rows below.
        QTest::newRow("decoration missing")
            << Setup([](BookFixture &b) { b.remove(QStringLiteral("data/Top.bmp")); })
            << QStringList { "error: ./data/Top.bmp: start-up: layout: Cannot open file ./data/Top.bmp." };
        QTest::newRow("About text missing")
            << Setup([](BookFixture &b) { b.remove(QStringLiteral("data/about.txt")); })
            << QStringList { "error: ./data/about.txt: start-up: layout: Cannot open file ./data/about.txt." };
        QTest::newRow("click missing") << Setup([](BookFixture &b) {
            b.remove(QStringLiteral("snd/click.wav"));
        }) << QStringList { "error: ./snd/click.wav: start-up: layout: The file \"./snd/click.wav\" was not found." };
        QTest::newRow("gallery list missing")
            << Setup([](BookFixture &b) { b.remove(QStringLiteral("fotos/list.dat")); })
            << QStringList {
                   "error: ./fotos/list.dat: start-up: layout: Cannot open file ./fotos/list.dat.",
               };
        QTest::newRow("splash missing") << Setup([](BookFixture &b) {
            b.remove(QStringLiteral("data/FirstP.bmp"));
        }) << QStringList { "error: ./data/FirstP.bmp: splash: Cannot open file %F/data/FirstP.bmp." };
        QTest::newRow("font missing")
            << Setup([](BookFixture &b) { b.remove(QStringLiteral("data/co.ttf")); })
            << QStringList { "error: ./data/co.ttf: start-up: fonts: the font file is missing; the reader shows its "
                             "texts in a stand-in font" };
        QTest::newRow("font not a font")
            << Setup([](BookFixture &b) { b.write(QStringLiteral("data/Times.ttf"), "not a font"); })
            << QStringList { "error: ./data/Times.ttf: start-up: fonts: not a font file the reader can add; it shows "
                             "its texts in a stand-in font" };
        QTest::newRow("gallery description missing")
            << Setup([](BookFixture &b) { b.remove(QStringLiteral("fotos/f2.txt")); })
            << QStringList { "error: ./fotos/f2.txt: gallery item 2: Cannot open file %F/fotos/f2.txt." };
        // Four bytes are the signature of a MIDI header without the rest of it.
        QTest::newRow("music entry damaged")
            << Setup([](BookFixture &b) { b.write(QStringLiteral("midi/tune2.mid"), "MThd"); })
            << QStringList { "error: ./midi/tune2.mid: music entry 2: The MIDI file \"%F/midi/tune2.mid\" is "
                             "damaged: its header is too short." };
        // The reader starts with the fifth entry. With two lines that name is empty, so the path
        // ends at the folder itself, which explains the first half of the message.
        QTest::newRow("music list too short for the start entry")
            << Setup([](BookFixture &b) {
                   b.write(QStringLiteral("midi/mus.lst"), "tune1.mid\r\ntune2.mid\r\n");
                   // The tunes the shortened list no longer names go too, so that none is left
                   // over as a file nothing reads.
                   for (int i = 3; i <= 6; ++i)
                       b.remove(QStringLiteral("midi/tune%1.mid").arg(i));
               })
            << QStringList {
                   "error: ./midi/mus.lst: start-up: music: \"%F/midi/\" is a folder, not a sound file. The "
                   "music list has 2 lines, and the reader plays its fifth at start: give it at least five."
               };
        QTest::newRow("fewer titles than pages")
            << Setup([](BookFixture &b) { b.write(QStringLiteral("label/label.dat"), "One\r\n"); })
            << QStringList { "warning: ./label/label.dat: start-up: titles: 1 titles for 3 pages: pages 2–3 show no "
                             "title" };
        QTest::newRow("more titles than pages")
            << Setup([](BookFixture &b) { b.write(QStringLiteral("label/label.dat"), "A\r\nB\r\nC\r\nD\r\n"); })
            << QStringList { "warning: ./label/label.dat: start-up: titles: 4 titles for 3 pages: entries of the "
                             "contents list that lead to no page: 1" };
        // The box is 400/490 = 0.816 wide for its height and the picture 98/49 = 2, so it keeps
        // 0.816 / 2 = 41% of its width.
        QTest::newRow("picture out of proportion")
            << Setup([](BookFixture &b) { b.writeBitmap(QStringLiteral("pic/b2.bmp"), Qt::blue, QSize(98, 49)); })
            << QStringList { "warning: ./pic/b2.bmp: page 2: the picture is 98×49, the box 400:490: it is shown "
                             "squeezed to 41% of its width" };
        // 1600×1960 has the box's proportion, so no squeeze is reported. Both sides exceed twice
        // the shown size, 1448×1776. At three bytes a pixel it takes 9,408,000 bytes, which is 9.0
        // MB counted in units of 1024×1024.
        QTest::newRow("picture far too large")
            << Setup([](BookFixture &b) { b.writeBitmap(QStringLiteral("pic/b3.bmp"), Qt::blue, QSize(1600, 1960)); })
            << QStringList { "warning: ./pic/b3.bmp: page 3: the picture is 1600×1960, more than twice the 724×888 "
                             "the largest screen shows it at; it is slow to load (9.0 MB)" };
        QTest::newRow("page text longer than its box")
            << Setup([](BookFixture &b) { b.write(QStringLiteral("text/b2.txt"), longText(60)); })
            << QStringList { "warning: ./text/b2.txt: page 2: the text takes 60 lines, the page box on a 1024×768 "
                             "screen shows 32: the child has to scroll" };
        // 0x98 is the one byte value Windows-1251 leaves unassigned. Offsets count from 0, so
        // after "ab" it is at 2.
        QTest::newRow("byte without a Windows-1251 character")
            << Setup([](BookFixture &b) { b.write(QStringLiteral("text/b1.txt"), "ab\x98\r\n"); })
            << QStringList { "warning: ./text/b1.txt: page 1: byte 0x98 at offset 2 has no Windows-1251 character" };
        // The length is given because a QByteArray made from the bare literal would end at the
        // NUL. The 14 bytes are 4 letters, the NUL at offset 4 and the 9 bytes reported as never
        // shown.
        QTest::newRow("NUL byte cuts a text short")
            << Setup([](BookFixture &b) { b.write(QStringLiteral("fotos/f1.txt"), QByteArray("Lake\0 and more", 14)); })
            << QStringList { "warning: ./fotos/f1.txt: gallery item 1: a NUL byte at offset 4 ends the text: the 9 "
                             "bytes after it are never shown" };
        // Needs a file system that tells B1.bmp from b1.bmp; elsewhere the write would replace the
        // story's picture. The page reads b1.bmp, so the added file is also reported as unread.
        QTest::newRow("names differing only by case")
            << Setup([](BookFixture &b) { b.writeBitmap(QStringLiteral("pic/B1.bmp"), Qt::red); })
            << QStringList { "warning: ./pic/B1.bmp: tree: names that differ only by letter case (./pic/B1.bmp, "
                             "./pic/b1.bmp): the reader cannot tell them apart",
                   "warning: ./pic/B1.bmp: tree: nothing reads this file (a misspelt name?)" };
        QTest::newRow("file nothing reads")
            << Setup([](BookFixture &b) { b.write(QStringLiteral("text/b1 .txt"), "x"); })
            << QStringList { "warning: ./text/b1 .txt: tree: nothing reads this file (a misspelt name?)" };
        // The recording is named in capitals and still belongs to page 1: no tree warning is
        // expected for it. Label lines hold start, end and text parted by tabs, in UTF-8 unlike
        // the page texts; the escaped bytes spell "Утро". One label may cover several words, as
        // "история 1" does.
        QTest::newRow("recording whose labels fit the page")
            << Setup([](BookFixture &b) {
                   b.writeWave(QStringLiteral("voice/B1.WAV"), 400);
                   b.write(QStringLiteral("voice/b1.txt"),
                       "0.000000\t0.100000\t\xD0\xA3\xD1\x82\xD1\x80\xD0\xBE\n"
                       "0.100000\t0.300000\tистория 1\n");
               })
            << QStringList { // a tone, not the page read: the aligner finds no room for its words
                   "warning: ./voice/b1.txt: page 1: the labels mark words the recording does not say: the recording "
                   "is too "
                   "short for the page's text: 0.40 s for 5 words, which the voice reads in 2.3 s"
               };
        QTest::newRow("recording damaged")
            << Setup([](BookFixture &b) {
                   // The length 16 is needed because the size field holds zero bytes. The 40
                   // filler bytes stand where the format data should be, so the file looks like a
                   // wave but cannot be decoded.
                   b.write(QStringLiteral("voice/b2.wav"),
                       QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16) + QByteArray(40, '\x7f'));
               })
            << QStringList {
                   "error: ./voice/b2.wav: page 2: The sound file \"%F/voice/b2.wav\" is damaged: it cannot be decoded."
               };
        // The first label is found in the page text and the second is not, and that one miss
        // leaves the whole recording unmarked. No warning about the recording's length follows,
        // unlike in the rows whose labels fit.
        QTest::newRow("recording labels that do not fit the page")
            << Setup([](BookFixture &b) {
                   b.writeWave(QStringLiteral("voice/b3.wav"), 400);
                   b.write(QStringLiteral("voice/b3.txt"), "0.0\t0.2\tДом\n0.2\t0.4\tслова нет на странице\n");
               })
            << QStringList { "warning: ./voice/b3.txt: page 3: the labels do not fit the page, so the recording plays "
                             "unmarked: label 2 "
                             "(\"слова нет на странице\") is not in the page text after the one before" };
        // The file holds 300 + 100 = 400 ms and its header says 900 ms. With no label file beside
        // it, the cut is the only finding.
        QTest::newRow("recording cut short")
            << Setup([](BookFixture &b) { b.write(QStringLiteral("voice/b1.wav"), ToneThenSilence(300, 100, 900)); })
            << QStringList { "warning: ./voice/b1.wav: page 1: the recording is cut short: its header promises 0.90 s, "
                             "the file holds 0.40 s" };
        // The recording lasts 0.40 s. Label 3 starts inside it but ends at 0.45, and label 4 lies
        // wholly after it; both count, as neither can be marked whole. Label 2 ends at 0.3 and is
        // not listed.
        QTest::newRow("labels beyond the recording's end")
            << Setup([](BookFixture &b) {
                   b.writeWave(QStringLiteral("voice/b1.wav"), 400);
                   b.write(QStringLiteral("voice/b1.txt"),
                       "0\t0.1\tУтро\n0.1\t0.3\tистория\n0.3\t0.45\t1\n0.5\t0.9\tвторая\n");
               })
            << QStringList {
                   "warning: ./voice/b1.txt: page 1: labels beyond the recording's end at 0.40 s, never marked "
                   "whole: label 3 \"1\" at 0.30–0.45 s, label 4 \"вторая\" at 0.50–0.90 s",
                   "warning: ./voice/b1.txt: page 1: the labels mark words the recording does not say: the recording "
                   "is too short for the page's text: 0.40 s for 5 words, which the voice reads in 2.3 s"
               };
        // Label 2 starts at 0.15, before label 1 ends at 0.2, so they overlap. Label 3 starts at
        // 0.0, before label 2 even starts, so it runs backwards and is not listed as overlapping
        // too.
        QTest::newRow("labels overlapping and running backwards")
            << Setup([](BookFixture &b) {
                   b.writeWave(QStringLiteral("voice/b1.wav"), 400);
                   b.write(QStringLiteral("voice/b1.txt"), "0.1\t0.2\tУтро\n0.15\t0.3\tистория\n0.0\t0.1\t1\n");
               })
            << QStringList { "warning: ./voice/b1.txt: page 1: labels overlapping the one before, their words marked "
                             "too early: label 2 \"История\" at 0.15–0.30 s",
                   "warning: ./voice/b1.txt: page 1: labels starting before the one before, running backwards in "
                   "time: label 3 \"1\" at 0.00–0.10 s",
                   "warning: ./voice/b1.txt: page 1: the labels mark words the recording does not say: the recording "
                   "is too short for the page's text: 0.40 s for 5 words, which the voice reads in 2.3 s" };
        // The tone ends at 0.3 s and the silence runs to 0.9 s. Labels 2 and 3 lie wholly in the
        // silence yet before the end, so they are not reported as beyond the recording. The
        // messages quote the word as the page writes it, with its capital.
        QTest::newRow("labels over silence")
            << Setup([](BookFixture &b) {
                   b.write(QStringLiteral("voice/b1.wav"), ToneThenSilence(300, 600));
                   b.write(QStringLiteral("voice/b1.txt"), "0\t0.2\tУтро\n0.45\t0.6\tистория\n0.6\t0.85\t1\n");
               })
            << QStringList { "warning: ./voice/b1.txt: page 1: labels over silence in the recording (made for another "
                             "take?): label 2 \"История\" at 0.45–0.60 s, label 3 \"1\" at 0.60–0.85 s",
                   "warning: ./voice/b1.txt: page 1: the labels mark words the recording does not say: the recording "
                   "is too short for the page's text: 0.90 s for 5 words, which the voice reads in 2.3 s" };
        // Labels are looked at only together with their recording, and a recording only for a
        // story of the book. Either one alone is simply a file nothing reads.
        QTest::newRow("labels without their recording")
            << Setup([](BookFixture &b) {
                   b.write(QStringLiteral("voice/b2.txt"), "0.0\t0.2\tДорога\n");
                   b.writeWave(QStringLiteral("voice/b7.wav"), 100);
               })
            << QStringList { "warning: ./voice/b2.txt: tree: nothing reads this file (a misspelt name?)",
                   "warning: ./voice/b7.wav: tree: nothing reads this file (a misspelt name?)" };
        QTest::newRow("page text in UTF-8")
            << Setup([](BookFixture &b) {
                   b.write(QStringLiteral("text/b2.txt"), QStringLiteral("Ok\r\nЁжик Тимоша\r\nпошёл\r\n").toUtf8());
               })
            << QStringList { "error: ./text/b2.txt: page 2: the file is UTF-8, which the reader shows as Windows-1251: "
                             "line 2 reads \"РЃР¶РёРє РўРёРјРѕС€Р°\", meant as \"Ёжик Тимоша\"" };
        QTest::newRow("titles in UTF-8 with a byte-order mark")
            << Setup([](BookFixture &b) {
                   b.write(
                       QStringLiteral("label/label.dat"), QStringLiteral("\uFEFFУтро\r\nДорога\r\nДом\r\n").toUtf8());
               })
            << QStringList { "error: ./label/label.dat: start-up: titles: the file begins with a UTF-8 byte-order "
                             "mark, which the reader shows as \"п»ї\" before its first line",
                   "error: ./label/label.dat: start-up: titles: the file is UTF-8, which the reader shows as "
                   "Windows-1251: line 1 reads \"РЈС‚СЂРѕ\", meant as \"Утро\"" };
        // Past the mark the text is plain ASCII, which reads the same either way, so the encoding
        // error is not expected here.
        QTest::newRow("byte-order mark before plain letters")
            << Setup([](BookFixture &b) { b.write(QStringLiteral("fotos/f1.txt"), "\xEF\xBB\xBFLake\r\n"); })
            << QStringList { "error: ./fotos/f1.txt: gallery item 1: the file begins with a UTF-8 byte-order mark, "
                             "which the reader shows as \"п»ї\" before its first line" };
        // "Рё" in Windows-1251 is D0 B8, which is also a valid UTF-8 pair. The dash after it is a
        // lone 0x97, which UTF-8 does not allow, so the file must be judged as a whole and not by
        // its first letters.
        QTest::newRow("Windows-1251 text is not taken for UTF-8") << Setup([](BookFixture &b) {
            b.write(QStringLiteral("text/b1.txt"), ToCp1251(QStringLiteral("Рё — «ёлка», Ёж и щи\r\n")));
        }) << QStringList();
        // The format is recognised by the contents, as the names keep their .bmp ending.
        QTest::newRow("PNG and JPEG under .bmp names")
            << Setup([](BookFixture &b) {
                   b.write(QStringLiteral("pic/b1.bmp"), EncodedPicture("PNG"));
                   b.write(QStringLiteral("fotos/f2.bmp"), EncodedPicture("JPEG"));
               })
            << QStringList { "error: ./pic/b1.bmp: page 1: Bitmap image is not valid. The file is a PNG picture, not a "
                             "Windows bitmap: convert it (Lumora --import does).",
                   "error: ./fotos/f2.bmp: gallery item 2: Bitmap image is not valid. The file is a JPEG picture, not "
                   "a Windows bitmap: convert it (Lumora --import does)." };
        // Here the tree warnings name the missing file each stray seems meant for, instead of
        // guessing at a misspelt name. The match holds for another extension (b2.png) and for a
        // doubled one in capitals (F3.TXT.txt).
        QTest::newRow("picture and text under the wrong extension")
            << Setup([](BookFixture &b) {
                   b.remove(QStringLiteral("pic/b2.bmp"));
                   b.write(QStringLiteral("pic/b2.png"), EncodedPicture("PNG"));
                   b.remove(QStringLiteral("fotos/f3.txt"));
                   b.write(QStringLiteral("fotos/F3.TXT.txt"), "Lake");
               })
            << QStringList { "error: ./pic/b2.bmp: page 2: story 2 has no picture; the page shows ./pic/berror.bmp "
                             "instead",
                   "error: ./fotos/f3.txt: gallery item 3: Cannot open file %F/fotos/f3.txt.",
                   "warning: ./fotos/F3.TXT.txt: tree: nothing reads this file: the reader looks for ./fotos/f3.txt, "
                   "which is missing",
                   "warning: ./pic/b2.png: tree: nothing reads this file: the reader looks for ./pic/b2.bmp, which is "
                   "missing" };
        // The file exists, so the error text does not step in: white space alone gives a warning
        // and the page stays without words.
        QTest::newRow("empty page text") << Setup([](BookFixture &b) {
            b.write(QStringLiteral("text/b3.txt"), "\r\n  \r\n");
        }) << QStringList { "warning: ./text/b3.txt: page 3: the text is empty: the page shows no words" };
        // The line end after 3 opens no new line, but the second one closes an empty fourth. That
        // makes a page 4 with neither a title nor a valid number, hence three findings from one
        // stray line end.
        QTest::newRow("blank last line of the page index")
            << Setup([](BookFixture &b) { b.write(QStringLiteral("data/pages.dat"), "1\r\n2\r\n3\r\n\r\n"); })
            << QStringList { "warning: ./data/pages.dat: start-up: page index: the last line is blank (an extra line "
                             "end closes the file): the reader counts it as page 4, which has no story",
                   "warning: ./label/label.dat: start-up: titles: 3 titles for 4 pages: page 4 shows no title",
                   "error: ./data/pages.dat: page 4: '' is not a valid integer value." };
        QTest::newRow("greeting picture far from its size")
            << Setup([](BookFixture &b) {
                   b.writeBitmap(QStringLiteral("data/FirstP.bmp"), Qt::yellow, QSize(1200, 900));
               })
            << QStringList { "warning: ./data/FirstP.bmp: splash: the greeting picture is 1200×900; the greeting "
                             "window takes its size, meant as about 400×490" };
        // The second line names Cover.bmp while the file is cover.bmp. No finding is expected, so
        // the name must match regardless of case and the cover must count as read.
        QTest::newRow("identity with its cover") << Setup([](BookFixture &b) {
            b.write(QStringLiteral("data/book.dat"), ToCp1251(QStringLiteral("Ёжик\r\n./data/Cover.bmp\r\nФото\r\n")));
            b.writeBitmap(QStringLiteral("data/cover.bmp"), Qt::green, QSize(200, 226));
        }) << QStringList();
        // A missing cover is just a warning, since the launcher has a built-in one to show.
        QTest::newRow("identity in UTF-8, its cover missing")
            << Setup([](BookFixture &b) {
                   b.write(QStringLiteral("data/book.dat"), QStringLiteral("Ёжик\r\n./data/cover.bmp\r\n").toUtf8());
               })
            << QStringList { "error: ./data/book.dat: launcher: the file is UTF-8, which the reader shows as "
                             "Windows-1251: line 1 reads \"РЃР¶РёРє\", meant as \"Ёжик\"",
                   "warning: ./data/cover.bmp: launcher: Cannot open file %F/data/cover.bmp. The launcher shows its "
                   "built-in cover." };
        QTest::newRow("empty gallery list")
            << Setup([](BookFixture &b) {
                   b.write(QStringLiteral("fotos/list.dat"), "");
                   // The pictures and texts of the three items go with the list, or they would be
                   // left over with no entry leading to them.
                   for (int k = 1; k <= 3; ++k) {
                       b.remove(QStringLiteral("fotos/f%1.bmp").arg(k));
                       b.remove(QStringLiteral("fotos/f%1.txt").arg(k));
                   }
               })
            << QStringList { "warning: ./fotos/list.dat: start-up: layout: the gallery list is empty: the gallery "
                             "button shows the error \"Cannot open file %F/fotos/f1.bmp.\"" };
        // Shows the order of the groups: start-up, pages, gallery, printing, tree. The entry $0C
        // is read as hexadecimal, so page 2 is story 12 and the b12 files are missed. Page 3 has
        // no number, and page 4 is story 3: findings count pages by place in the index and files
        // by story. Story 2 is named nowhere, so its files are unread.
        QTest::newRow("many faults at once")
            << Setup([](BookFixture &b) {
                   b.remove(QStringLiteral("data/green.bmp"));
                   b.write(QStringLiteral("data/pages.dat"), "1\r\n$0C\r\nx\r\n3\r\n");
                   b.remove(QStringLiteral("text/b3.txt"));
                   b.write(QStringLiteral("fotos/f3.bmp"), "junk");
                   b.write(QStringLiteral("pic/b4.bmp"), "unused");
               })
            << QStringList { "error: ./data/green.bmp: start-up: layout: Cannot open file ./data/green.bmp.",
                   "warning: ./label/label.dat: start-up: titles: 3 titles for 4 pages: page 4 shows no title",
                   "error: ./pic/b12.bmp: page 2: story 12 has no picture; the page shows ./pic/berror.bmp instead",
                   "error: ./text/b12.txt: page 2: story 12 has no text; the page shows ./text/berror.txt instead",
                   "error: ./data/pages.dat: page 3: 'x' is not a valid integer value.",
                   "error: ./text/b3.txt: page 4: story 3 has no text; the page shows ./text/berror.txt instead",
                   "error: ./fotos/f3.bmp: gallery item 3: Bitmap image is not valid.",
                   "error: ./text/b12.txt: printing page 2: Cannot open file %F/text/b12.txt.",
                   "error: ./text/b3.txt: printing page 4: Cannot open file %F/text/b3.txt.",
                   "warning: ./pic/b2.bmp: tree: nothing reads this file (a misspelt name?)",
                   "warning: ./pic/b4.bmp: tree: nothing reads this file (a misspelt name?)",
                   "warning: ./text/b2.txt: tree: nothing reads this file (a misspelt name?)" };
    }

    void findings()
    {
        QFETCH(Setup, setup);
        QFETCH(QStringList, expected);
        BookFixture book;
        // Comes before setup, because the font rows remove or overwrite one of these files. The
        // bytes are those of a .ttf found under /usr/share/fonts; with none there, both files are
        // written empty.
        AddFonts(book);
        setup(book);
        // Made after setup has run, so that the check meets the tree in its spoilt state.
        ContentCheck check(book.folder());
        const QList<Finding> found = check.run();
        // The fixture's folder is known only at run time, so %F is filled in here. Order, number
        // and wording must all agree.
        QCOMPARE(lines(found), Expanded(expected, book.folder()));
    }

    // The check leaves the current directory as it found it.
    void restoresCurrentDirectory()
    {
        const QString before = QDir::currentPath();
        BookFixture book;
        // The fonts are left out and the findings dropped, since this test looks at nothing but
        // the directory afterwards.
        ContentCheck(book.folder()).run();
        QCOMPARE(QDir::currentPath(), before);
    }
};

// Adding fonts and measuring how many lines a text takes need a GUI application object, so the
// guiless main that tst_checkbook.cpp uses would not do here.
QTEST_MAIN(TestContentCheck)
#include "tst_contentcheck.moc"
