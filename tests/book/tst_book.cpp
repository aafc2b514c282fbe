// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sample book in the disc folder meets the content format: every file the reader
// opens is there under its name, the lists agree with each other and with the files they
// name, texts are Windows-1251 with CR LF, pictures load at their proportions, the music
// parses as MIDI of the right length, the click opens as a short wave, and page texts and
// titles fit the boxes that show them.

#include "platform/bitmap/bitmap.h"
#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/core/integer.h"
#include "platform/core/paths.h"
#include "platform/core/textfile.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>
#include <QSet>
#include <QtEndian>
#include <QtTest>

#include <sndfile.h>

using namespace Lumora;

namespace {

// Empty when the variable is not set. initTestCase checks this first, and its failure keeps the
// other tests from running.
QString disc()
{
    return qEnvironmentVariable("LUMORA_DISC_DIR");
}

// Only joins the name to the disc folder and keeps its spelling; readers that need the real name
// on disk pass the result through ResolveOnDisk.
QString path(const QString &literal)
{
    return JoinPath(disc(), literal);
}

// A file that cannot be opened gives the same empty array as an empty one. The callers fail on it
// in their own way: the text check wants bytes, parseMidi wants its header, and bmpHeader leaves
// ok false.
QByteArray readAll(const QString &formedPath)
{
    QFile f(ResolveOnDisk(formedPath));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines are still Windows-1251 bytes. Numbers are parsed from them directly, while text goes
// through FromCp1251 before it is measured.
QList<QByteArray> lines(const QString &literal)
{
    return LoadLines(path(literal));
}

// What a Standard MIDI File holds, as far as the checks below need it.
struct MidiInfo
{
    // Empty when the whole file parsed; the other fields mean something only then.
    QString error;
    // Counts the finished tracks, so during parsing it is also the zero-based number of the
    // current track in error messages.
    int tracks = 0;
    // Runs to the last note event, not to the end-of-track markers, so silence after the music
    // does not count.
    double seconds = 0;
    // Channels 0 to 15 that really sound a note, that is, get a note-on whose velocity is not
    // zero.
    QSet<int> noteChannels;
    QSet<int> programs;
};

// Reads seven bits per byte, highest group first, while the top bit says that another byte
// follows: 0x81 0x48 gives 1 * 128 + 72 = 200. On success pos stands after the number. The flag ok
// is only ever cleared, never set, so an earlier failure survives later reads.
quint32 readVarLength(const QByteArray &b, int &pos, int end, bool &ok)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i) {
        if (pos >= end) {
            ok = false;
            return 0;
        }
        const quint8 c = quint8(b[pos++]);
        v = (v << 7) | (c & 0x7F);
        if (!(c & 0x80))
            return v;
    }
    // Four bytes all asked for another one. The format allows no more than four, which also keeps
    // every result within 28 bits.
    ok = false;
    return 0;
}

// Walks every chunk and event, checking lengths and the end-of-track marker, and plays
// the tempo map through to the last event to find the playing time.
MidiInfo parseMidi(const QByteArray &b)
{
    MidiInfo info;
    // The header chunk is 14 bytes: a four-byte tag, a four-byte length that must be 6, and three
    // 16-bit fields. All numbers are big-endian.
    if (b.size() < 14 || !b.startsWith("MThd") || qFromBigEndian<quint32>(b.constData() + 4) != 6) {
        info.error = QStringLiteral("no MThd header");
        return info;
    }
    const int format = qFromBigEndian<quint16>(b.constData() + 8);
    const int declared = qFromBigEndian<quint16>(b.constData() + 10);
    const int division = qFromBigEndian<quint16>(b.constData() + 12);
    // Formats 0 and 1 have one common timeline, as the single tempo list below needs. A division
    // with its top bit set counts in SMPTE frames instead of ticks per quarter, and the time
    // formula would not hold for it.
    if (format > 1 || declared < 1 || division <= 0 || (division & 0x8000)) {
        info.error = QStringLiteral("bad header fields");
        return info;
    }
    QList<QPair<qint64, quint32>> tempos; // tick, microseconds per quarter
    qint64 lastTick = 0;
    int pos = 14;
    while (pos < b.size()) {
        // The size is tested first, so the eight bytes of tag and length are there before they are
        // read.
        if (pos + 8 > b.size() || b.mid(pos, 4) != "MTrk") {
            info.error = QStringLiteral("chunk at %1 is not MTrk").arg(pos);
            return info;
        }
        const quint32 length = qFromBigEndian<quint32>(b.constData() + pos + 4);
        const int start = pos + 8;
        // Added in 64 bits, because a damaged length near 4 billion would not fit an int. Past
        // this check the length is no more than the bytes that remain.
        if (qint64(start) + length > b.size()) {
            info.error = QStringLiteral("track %1 runs past the end of the file").arg(info.tracks);
            return info;
        }
        const int end = start + int(length);
        int p = start;
        // Ticks are delta times summed from the start of the track, so every track begins again at
        // 0. The running status below does not carry over between tracks either.
        qint64 tick = 0;
        quint8 status = 0;
        bool ended = false;
        bool ok = true;
        while (p < end && !ended) {
            tick += readVarLength(b, p, end, ok);
            // A delta time with no event after it also ends the loop; ended is still false then,
            // and the track is reported as damaged.
            if (!ok || p >= end)
                break;
            quint8 c = quint8(b[p]);
            if (c == 0xFF) {
                // A meta event is 0xFF, a type byte, a length and the data; the type byte has to
                // lie inside the track before it is read.
                if (p + 2 > end) {
                    ok = false;
                    break;
                }
                const quint8 type = quint8(b[p + 1]);
                p += 2;
                const quint32 len = readVarLength(b, p, end, ok);
                if (!ok || p + int(len) > end) {
                    ok = false;
                    break;
                }
                // The three data bytes are a big-endian number of microseconds per quarter: 07 A1
                // 20 is 458752 + 41216 + 32 = 500000.
                if (type == 0x51 && len == 3)
                    tempos.append(
                        { tick, (quint32(quint8(b[p])) << 16) | (quint32(quint8(b[p + 1])) << 8) | quint8(b[p + 2]) });
                // Ends the loop after this event. Bytes left behind the marker make p differ from
                // end and fail the track.
                if (type == 0x2F)
                    ended = true;
                p += int(len);
                continue;
            }
            // System exclusive data is skipped by its length. A failed length leaves ok false,
            // which stops the loop no later than the next delta time, and an overlong one carries
            // p past end; the check after the loop catches both.
            if (c == 0xF0 || c == 0xF7) {
                ++p;
                const quint32 len = readVarLength(b, p, end, ok);
                p += int(len);
                continue;
            }
            // A byte with its top bit clear is already data and reuses the last status, so p does
            // not move. After 90 3C 40, a delta time and then 3E 40 is another note-on. Without an
            // earlier status such a byte has no meaning.
            if (c & 0x80) {
                status = c;
                ++p;
            } else if (!status) {
                ok = false;
                break;
            }
            // The high half of the status is the kind of event and the low half the channel.
            // Program change (0xC0) and channel pressure (0xD0) have one data byte, the other
            // channel messages two.
            const int kind = status & 0xF0;
            const int dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            if (p + dataBytes > end) {
                ok = false;
                break;
            }
            if (kind == 0xC0)
                info.programs.insert(quint8(b[p]));
            // A note-on with velocity 0 is a note-off by convention, so it does not make the
            // channel count as sounding.
            if (kind == 0x90 && quint8(b[p + 1]) > 0) {
                info.noteChannels.insert(status & 0x0F);
                lastTick = qMax(lastTick, tick);
            }
            // Note-offs count as well, so the length of the last note is part of the playing time.
            if (kind == 0x80 || kind == 0x90)
                lastTick = qMax(lastTick, tick);
            p += dataBytes;
        }
        // The track must have parsed, reached its end marker, and used exactly the bytes its chunk
        // declared.
        if (!ok || !ended || p != end) {
            info.error = QStringLiteral("track %1 is damaged or lacks its end marker").arg(info.tracks);
            return info;
        }
        ++info.tracks;
        pos = end;
    }
    if (info.tracks != declared) {
        info.error = QStringLiteral("header declares %1 tracks, file holds %2").arg(declared).arg(info.tracks);
        return info;
    }
    // Tempo events were gathered track by track; sorting the pairs puts them in tick order across
    // all tracks, as the walk below needs.
    std::sort(tempos.begin(), tempos.end());
    // MIDI plays at 500000 microseconds per quarter, 120 quarters a minute, until a tempo event
    // says otherwise.
    quint32 us = 500000;
    qint64 at = 0;
    double seconds = 0;
    // Each stretch is timed at the tempo in force before the change that ends it. With 480 ticks
    // per quarter, a change to 250000 at tick 960 and a last note event at tick 2400, the loop
    // adds 960 * 500000 / 480 / 1e6 = 1 s, and the remaining 1440 ticks add 0.75 s after it.
    for (const auto &t : tempos) {
        // A change at or after the last note event affects nothing heard, and in sorted order
        // neither do the ones behind it.
        if (t.first >= lastTick)
            break;
        seconds += double(t.first - at) * us / division / 1e6;
        at = t.first;
        us = t.second;
    }
    // The stretch after the last change that counts, or the whole piece when there is none.
    info.seconds = seconds + double(lastTick - at) * us / division / 1e6;
    return info;
}

struct BmpHeader
{
    bool ok = false;
    // Compression starts at -1 because 0 means uncompressed; a header that was never filled in
    // cannot pass for a plain one.
    int width = 0, height = 0, bits = 0, compression = -1;
};

BmpHeader bmpHeader(const QByteArray &b)
{
    BmpHeader h;
    // 54 bytes are the 14-byte file header plus the 40-byte info header whose size field stands at
    // offset 14. A smaller info header lays its fields out differently, so the offsets below would
    // not hold.
    if (b.size() < 54 || !b.startsWith("BM") || qFromLittleEndian<quint32>(b.constData() + 14) < 40)
        return h;
    h.ok = true;
    h.width = qFromLittleEndian<qint32>(b.constData() + 18);
    // A negative height marks rows stored from the top down; the picture is as high as its
    // absolute value.
    h.height = qAbs(qFromLittleEndian<qint32>(b.constData() + 22));
    h.bits = qFromLittleEndian<quint16>(b.constData() + 28);
    h.compression = int(qFromLittleEndian<quint32>(b.constData() + 30));
    return h;
}

QStringList allTextFiles()
{
    QStringList files = { QStringLiteral("./data/pages.dat"), QStringLiteral("./label/label.dat"),
        QStringLiteral("./data/about.txt"), QStringLiteral("./fotos/list.dat"), QStringLiteral("./midi/mus.lst"),
        QStringLiteral("./text/berror.txt") };
    // The texts follow from the index and the gallery list, so new pages and items are checked
    // without a change here.
    for (const QByteArray &line : lines(QStringLiteral("./data/pages.dat")))
        files << QStringLiteral("./text/b%1.txt").arg(StrToInt(line));
    for (int k = 1; k <= lines(QStringLiteral("./fotos/list.dat")).size(); ++k)
        files << QStringLiteral("./fotos/f%1.txt").arg(k);
    // A story that stands on two pages would otherwise be listed, and checked, twice.
    files.removeDuplicates();
    return files;
}

} // namespace

// Most data rows come from the book's own lists, so the tests follow its content. The font
// families are the only state shared between tests, and Qt Test runs initTestCase, which sets
// them, before the rest.
class TestBook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fixedFilesExist_data();
    void fixedFilesExist();
    void pageIndexNamesEveryStory();
    void textsAreWindows1251WithCrLf_data();
    void textsAreWindows1251WithCrLf();
    void pageTextsFitTheTextBox();
    void titlesFitOneLine();
    void galleryListMatchesItems();
    void bitmapsLoadAtTheirProportions_data();
    void bitmapsLoadAtTheirProportions();
    void ornamentsAreTransparentOnTheirKeyColour_data();
    void ornamentsAreTransparentOnTheirKeyColour();
    void musicListNamesParsableMidi();
    void clickIsAShortWave();
    void fontsSupplyTheirFamilies();

private:
    // The family names as the font files themselves give them, not as the reader asks for them.
    QString m_titleFamily;
    QString m_textFamily;
};

void TestBook::initTestCase()
{
    QVERIFY2(!disc().isEmpty(), "LUMORA_DISC_DIR is not set");
    QVERIFY2(FileExists(path(QStringLiteral("./data/pages.dat"))), qPrintable(disc() + " holds no book"));
    // Registers the fonts for this process only, so the measurements use the book's own files. A
    // font that cannot be loaded gives -1.
    const int co = QFontDatabase::addApplicationFont(ResolveOnDisk(path(QStringLiteral("./data/co.ttf"))));
    const int times = QFontDatabase::addApplicationFont(ResolveOnDisk(path(QStringLiteral("./data/Times.ttf"))));
    QVERIFY(co >= 0 && times >= 0);
    // value(0) gives an empty name instead of asserting when a font has no family;
    // fontsSupplyTheirFamilies rejects that.
    m_titleFamily = QFontDatabase::applicationFontFamilies(co).value(0);
    m_textFamily = QFontDatabase::applicationFontFamilies(times).value(0);
}

void TestBook::fixedFilesExist_data()
{
    QTest::addColumn<QString>("literal");
    // Spelled as the reader forms them, capitals and all; the gallery folder also as printing names it.
    const char *names[] = { "./data/pages.dat", "./label/label.dat", "./pic/berror.bmp", "./text/berror.txt",
        "./fotos/list.dat", "./Fotos/f1.bmp", "./Fotos/f1.txt", "./midi/mus.lst", "./snd/click.wav", "./data/about.txt",
        "./data/co.ttf", "./data/Times.ttf", "\\data\\FirstP.bmp", "./data/bg.bmp", "./data/green.bmp",
        "./data/MiddleHor.bmp", "./data/MiddleVert.bmp", "./data/Top.bmp", "./data/Bottom.bmp", "./data/Left.bmp",
        "./data/Right.bmp", "./data/TopLeft.bmp", "./data/TopRight.bmp", "./data/BottomLeft.bmp",
        "./data/BottomRight.bmp", "./data/rusht.bmp", "./data/rushb.bmp", "./data/co.license.txt",
        "./data/Times.license.txt" };
    // The literal doubles as the row's name, so a failure shows the exact spelling that was not
    // found.
    for (const char *n : names)
        QTest::newRow(n) << QString::fromLatin1(n);
}

void TestBook::fixedFilesExist()
{
    QFETCH(QString, literal);
    QVERIFY2(FileExists(path(literal)), qPrintable(path(literal)));
}

void TestBook::pageIndexNamesEveryStory()
{
    const QList<QByteArray> index = lines(QStringLiteral("./data/pages.dat"));
    const QList<QByteArray> titles = lines(QStringLiteral("./label/label.dat"));
    // A page count the book promises, with one title per page.
    QVERIFY2(index.size() >= 12 && index.size() <= 16, qPrintable(QString::number(index.size())));
    // Titles belong to pages by position, so one line too many or too few would shift them.
    QCOMPARE(titles.size(), index.size());
    // Keeps both order and repeats, as the checks after the loop need: 3, 7, 7 is a list of three
    // but a set of two.
    QList<qint32> stories;
    for (const QByteArray &line : index) {
        const std::optional<qint32> n = TryStrToInt(line);
        QVERIFY2(n.has_value(), line.constData());
        stories << *n;
        // The reader never falls back to the error picture or text for a page of the book.
        QVERIFY2(FileExists(path(QStringLiteral("./pic/b%1.bmp").arg(*n))), qPrintable(QString::number(*n)));
        QVERIFY2(FileExists(path(QStringLiteral("./text/b%1.txt").arg(*n))), qPrintable(QString::number(*n)));
    }
    // The index uses the format's freedom: a story on two pages, numbers that are not 1..N.
    QVERIFY(QSet<qint32>(stories.begin(), stories.end()).size() < stories.size());
    QList<qint32> plain;
    for (int i = 1; i <= stories.size(); ++i)
        plain << i;
    QVERIFY(stories != plain);
}

void TestBook::textsAreWindows1251WithCrLf_data()
{
    QTest::addColumn<QString>("literal");
    for (const QString &f : allTextFiles())
        QTest::newRow(qPrintable(f)) << f;
}

void TestBook::textsAreWindows1251WithCrLf()
{
    QFETCH(QString, literal);
    // Works on the bytes of the file, because the line ends are part of what is checked.
    const QByteArray bytes = readAll(path(literal));
    QVERIFY2(!bytes.isEmpty(), qPrintable(literal));
    bool cyrillic = false;
    for (int i = 0; i < bytes.size(); ++i) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and
        // fail the 0x20 comparison.
        const quint8 c = quint8(bytes[i]);
        // Every line ends in CR LF; no other control byte, and not the one byte 1251 leaves undefined.
        if (c == '\r')
            QVERIFY2(i + 1 < bytes.size() && bytes[i + 1] == '\n', qPrintable(QStringLiteral("lone CR at %1").arg(i)));
        else if (c == '\n')
            QVERIFY2(i > 0 && bytes[i - 1] == '\r', qPrintable(QStringLiteral("lone LF at %1").arg(i)));
        else
            QVERIFY2(c >= 0x20 && c != 0x7F && c != 0x98, qPrintable(QStringLiteral("byte %1 at %2").arg(c).arg(i)));
        // In Windows-1251 the range from 0xC0 to 0xFF holds the Russian letters except Ё and ё.
        cyrillic = cyrillic || c >= 0xC0;
    }
    // The last line needs its line end too, not only the lines between others.
    QVERIFY(bytes.endsWith("\r\n"));
    // The page index holds only numbers, so it alone may do without Russian letters.
    QVERIFY2(cyrillic || literal.endsWith(QLatin1String("pages.dat")), "no Russian letters");
    QVERIFY(!LoadLines(path(literal)).isEmpty());
}

void TestBook::pageTextsFitTheTextBox()
{
    // The text box on a 1920 x 1080 screen (client area about 1914 x 1050): as wide as the
    // picture plus 15, less its scroll bar; as high as the picture.
    const int areaW = 1914, areaH = 1050;
    // The ornament keeps the proportions of its 400 x 41 bitmap. In whole numbers: 1914 / 2 - 22 =
    // 935, and 935 * 41 / 400 = 95. Multiplying first matters, since 41 / 400 alone would be 0.
    const int ornamentH = (areaW / 2 - 22) * 41 / 400;
    // 1050 - 120 - 2 * 95 = 740, which is both the picture's height and the limit for the text.
    const int pictureH = areaH - 120 - 2 * ornamentH;
    // 740 * 400 / 490 = 604, so the text wraps at 604 + 15 - 20 = 599 pixels.
    const int pictureW = pictureH * 400 / 490;
    QFont font(m_textFamily);
    // A size in pixels does not depend on the resolution of the screen the test runs on.
    font.setPixelSize(15);
    font.setBold(true);
    const QFontMetrics fm(font);
    for (const QByteArray &line : lines(QStringLiteral("./data/pages.dat"))) {
        const QString literal = QStringLiteral("./text/b%1.txt").arg(StrToInt(line));
        int height = 0;
        // Every line of the file is a paragraph that wraps by itself, and the heights add up. An
        // empty line has no text to measure, so it counts as one line spacing. The rectangle's
        // height of 100000 only leaves room to wrap.
        for (const QString &textLine : FromCp1251(lines(literal)))
            height += textLine.isEmpty()
                ? fm.lineSpacing()
                : fm.boundingRect(QRect(0, 0, pictureW + 15 - 20, 100000), Qt::TextWordWrap, textLine).height();
        QVERIFY2(height <= pictureH,
            qPrintable(QStringLiteral("%1 needs %2 of %3 px").arg(literal).arg(height).arg(pictureH)));
    }
}

void TestBook::titlesFitOneLine()
{
    // Checked before measuring: Qt quietly replaces a family it does not know, and the widths
    // would then belong to another font.
    QCOMPARE(m_titleFamily, QStringLiteral("CyrillicOld"));
    QFont font(m_titleFamily);
    // 22 points at 96 dots per inch: 22 * 96 / 72 = 29 pixels in whole numbers.
    font.setPixelSize(22 * 96 / 72);
    const QFontMetrics fm(font);
    // The title line is the window's width less 24; even a 1024-wide screen holds every title.
    QStringList titles = FromCp1251(lines(QStringLiteral("./label/label.dat")));
    // The gallery captions have to meet the same limit as the page titles, 1024 - 24 = 1000
    // pixels.
    titles << FromCp1251(lines(QStringLiteral("./fotos/list.dat")));
    for (const QString &t : titles) {
        QVERIFY2(!t.trimmed().isEmpty(), "empty title");
        QVERIFY2(fm.horizontalAdvance(t) <= 1000, qPrintable(t));
    }
}

void TestBook::galleryListMatchesItems()
{
    const QList<QByteArray> captions = lines(QStringLiteral("./fotos/list.dat"));
    QVERIFY(captions.size() >= 5);
    QFont font(m_textFamily);
    font.setPixelSize(15);
    font.setBold(true);
    const QFontMetrics fm(font);
    // Line k of the list, counted from 1, belongs to fk.bmp and fk.txt, so the numbers may have no
    // gap.
    for (int k = 1; k <= captions.size(); ++k) {
        QVERIFY2(FileExists(path(QStringLiteral("./fotos/f%1.bmp").arg(k))), qPrintable(QString::number(k)));
        QVERIFY2(FileExists(path(QStringLiteral("./fotos/f%1.txt").arg(k))), qPrintable(QString::number(k)));
        const QStringList description = FromCp1251(lines(QStringLiteral("./fotos/f%1.txt").arg(k)));
        // The description box is 70 px high and, on a 1024-wide screen, 826 px wide.
        int height = 0;
        // Each line wraps on its own and the heights are summed, as for the page texts but against
        // a fixed box.
        for (const QString &l : description)
            height += fm.boundingRect(QRect(0, 0, 826, 100000), Qt::TextWordWrap | Qt::AlignHCenter, l).height();
        QVERIFY2(height <= 70, qPrintable(QStringLiteral("f%1.txt needs %2 px").arg(k).arg(height)));
    }
    // No item file beyond the list: the gallery never reaches it.
    QVERIFY(!FileExists(path(QStringLiteral("./fotos/f%1.bmp").arg(captions.size() + 1))));
}

void TestBook::bitmapsLoadAtTheirProportions_data()
{
    QTest::addColumn<QString>("literal");
    QTest::addColumn<int>("aspectW");
    QTest::addColumn<int>("aspectH");
    QTest::addColumn<QSize>("exactSize");
    QTest::addColumn<int>("minColours");
    // A default QSize is invalid, which makes the test skip the exact size.
    const QSize any;
    for (const QByteArray &line : lines(QStringLiteral("./data/pages.dat"))) {
        const QString f = QStringLiteral("./pic/b%1.bmp").arg(StrToInt(line));
        QTest::newRow(qPrintable(f)) << f << 400 << 490 << any << 40;
    }
    // The error picture stands in for page pictures, so it has to meet the same proportions.
    QTest::newRow("./pic/berror.bmp") << QStringLiteral("./pic/berror.bmp") << 400 << 490 << any << 40;
    for (int k = 1; k <= lines(QStringLiteral("./fotos/list.dat")).size(); ++k) {
        const QString f = QStringLiteral("./fotos/f%1.bmp").arg(k);
        QTest::newRow(qPrintable(f)) << f << 800 << 550 << any << 40;
    }
    QTest::newRow("FirstP") << QStringLiteral("./data/FirstP.bmp") << 400 << 490 << QSize(400, 490) << 40;
    QTest::newRow("rusht") << QStringLiteral("./data/rusht.bmp") << 400 << 41 << QSize(400, 41) << 4;
    QTest::newRow("rushb") << QStringLiteral("./data/rushb.bmp") << 400 << 41 << QSize(400, 41) << 4;
    // Proportions of 0 x 0 switch that check off, so these rows only ask for a plain format, a
    // successful load and enough colours.
    QTest::newRow("green") << QStringLiteral("./data/green.bmp") << 0 << 0 << any << 10;
    const char *decoration[] = { "bg", "MiddleHor", "MiddleVert", "Top", "Bottom", "Left", "Right", "TopLeft",
        "TopRight", "BottomLeft", "BottomRight" };
    for (const char *d : decoration)
        QTest::newRow(d) << QStringLiteral("./data/%1.bmp").arg(QLatin1String(d)) << 0 << 0 << any << 3;
}

void TestBook::bitmapsLoadAtTheirProportions()
{
    QFETCH(QString, literal);
    QFETCH(int, aspectW);
    QFETCH(int, aspectH);
    QFETCH(QSize, exactSize);
    QFETCH(int, minColours);
    // Written as 24-bit uncompressed bitmaps, the plainest form any loader reads.
    const BmpHeader h = bmpHeader(readAll(path(literal)));
    // The header is parsed here without the loader, so the size comparison below checks one
    // against the other.
    QVERIFY2(h.ok, qPrintable(literal));
    QCOMPARE(h.bits, 24);
    QCOMPARE(h.compression, 0);
    QImage image;
    // Turns a loader error into a failure that shows its message, instead of an exception leaving
    // the test function.
    try {
        image = LoadBitmap(path(literal));
    } catch (const Error &e) {
        QFAIL(qPrintable(e.message()));
    }
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(h.width, h.height));
    if (exactSize.isValid())
        QCOMPARE(image.size(), exactSize);
    // Guards the division as well, since rows without set proportions have aspectH 0.
    if (aspectW > 0) {
        const double want = double(aspectW) / aspectH;
        const double got = double(image.width()) / image.height();
        // One per cent leaves room for rounding to whole pixels: 604 x 740 misses 400 x 490 by
        // only about 0.01 per cent.
        QVERIFY2(qAbs(got / want - 1.0) < 0.01,
            qPrintable(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height())));
    }
    // A drawing, not a blank card: colours sampled over a 50 x 50 grid.
    QSet<QRgb> colours;
    // The step is at least 1, because a picture less than 50 pixels high would give 0 and the loop
    // would never advance. At 490 rows the step is 9, at 41 rows every row is read.
    for (int y = 0; y < image.height(); y += qMax(1, image.height() / 50))
        for (int x = 0; x < image.width(); x += qMax(1, image.width() / 50))
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() >= minColours, qPrintable(QString::number(colours.size())));
}

void TestBook::ornamentsAreTransparentOnTheirKeyColour_data()
{
    QTest::addColumn<QString>("literal");
    QTest::newRow("rusht") << QStringLiteral("./data/rusht.bmp");
    QTest::newRow("rushb") << QStringLiteral("./data/rushb.bmp");
    QTest::newRow("green") << QStringLiteral("./data/green.bmp");
}

void TestBook::ornamentsAreTransparentOnTheirKeyColour()
{
    QFETCH(QString, literal);
    const QImage image = LoadBitmap(path(literal));
    // The last row holds the bottom-left pixel, because QImage counts rows from the top.
    const QRgb key = image.pixel(0, image.height() - 1);
    int keyed = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            keyed += image.pixel(x, y) == key;
    // For a 400 x 41 ornament this is 16400, so the key colour must cover more than 3280 and fewer
    // than 14760 pixels.
    const int total = image.width() * image.height();
    // The reader leaves out the bottom-left colour: the ground must be that colour, the drawing must not.
    QVERIFY2(keyed > total / 5 && keyed < total * 9 / 10, qPrintable(QStringLiteral("%1 of %2").arg(keyed).arg(total)));
    // The opposite corner must be ground too, so the key colour is not just a patch at the bottom
    // left.
    QCOMPARE(image.pixel(image.width() - 1, 0), key);
}

void TestBook::musicListNamesParsableMidi()
{
    const QList<QByteArray> list = lines(QStringLiteral("./midi/mus.lst"));
    // The reader starts entry 4 by itself; the list has room to choose.
    QVERIFY(list.size() >= 6);
    for (const QByteArray &entry : list) {
        const QString name = FromCp1251(entry);
        QVERIFY2(name.endsWith(QLatin1String(".mid"), Qt::CaseInsensitive), qPrintable(name));
        // An entry is a bare file name; the folder is put in front of it here.
        const QString formed = path(QStringLiteral("./midi/") + name);
        QVERIFY2(FileExists(formed), qPrintable(formed));
        // An unreadable file arrives as an empty array and is reported as having no MThd header.
        const MidiInfo info = parseMidi(readAll(formed));
        QVERIFY2(info.error.isEmpty(), qPrintable(name + QStringLiteral(": ") + info.error));
        QVERIFY2(info.seconds >= 30 && info.seconds <= 90,
            qPrintable(QStringLiteral("%1 lasts %2 s").arg(name).arg(info.seconds)));
        // Asks for an arrangement, not a single line: at least three channels that sound and,
        // below, three different programs chosen across the file.
        QVERIFY2(info.noteChannels.size() >= 3, qPrintable(name));
        QVERIFY2(info.programs.size() >= 3, qPrintable(name));
    }
}

void TestBook::clickIsAShortWave()
{
    // Zeroed because libsndfile wants the format field to be 0 when a file is opened for reading.
    SF_INFO sfInfo {};
    const QByteArray file = QFile::encodeName(ResolveOnDisk(path(QStringLiteral("./snd/click.wav"))));
    SNDFILE *sf = sf_open(file.constData(), SFM_READ, &sfInfo);
    // With no handle to ask, sf_strerror(nullptr) tells why the last open failed.
    QVERIFY2(sf, sf_strerror(nullptr));
    // Closed before the checks, because a failing one returns at once and would leave the file
    // open. sf_open has already filled sfInfo, which stays valid.
    sf_close(sf);
    // The format field also holds the sample encoding; the mask leaves only the container type.
    QCOMPARE(sfInfo.format & SF_FORMAT_TYPEMASK, SF_FORMAT_WAV);
    QVERIFY(sfInfo.frames > 0 && sfInfo.channels >= 1 && sfInfo.samplerate > 0);
    // Divides as double, since whole numbers would turn every length under a second into 0. At
    // 22050 samples a second the click must have fewer than 2205 frames. The rate was found to be
    // above 0 just before.
    QVERIFY2(double(sfInfo.frames) / sfInfo.samplerate < 0.1,
        qPrintable(QString::number(double(sfInfo.frames) / sfInfo.samplerate)));
}

void TestBook::fontsSupplyTheirFamilies()
{
    // The title asks for "CyrillicOld"; the texts ask for a Times face. Both draw Russian.
    QCOMPARE(m_titleFamily, QStringLiteral("CyrillicOld"));
    QVERIFY(!m_textFamily.isEmpty());
    for (const QString &literal : { QStringLiteral("./data/co.ttf"), QStringLiteral("./data/Times.ttf") }) {
        // The signature below is given with its length of 4, because it contains zero bytes and a
        // plain C string would end at the first of them.
        const QByteArray bytes = readAll(path(literal));
        // TrueType outlines ("glyf"), not PostScript ones.
        QVERIFY2(bytes.startsWith(QByteArray("\x00\x01\x00\x00", 4)), qPrintable(literal));
        QVERIFY2(bytes.contains("glyf"), qPrintable(literal));
        // A QRawFont built from the file's bytes never borrows glyphs from another font, as a
        // QFont may, so the check speaks for this file alone. The size of 20 has no bearing on it.
        const QRawFont raw(bytes, 20);
        QVERIFY(raw.isValid());
        // Capital and small letters, plus Ё, ё and №, which lie outside the run from А to я and
        // are easily left out of a font.
        for (QChar c : QStringLiteral("ЗорелияЁё№"))
            QVERIFY2(raw.supportsCharacter(c), qPrintable(literal + QLatin1Char(' ') + c));
    }
    // The about text has to name the licences of the fonts and of the program.
    const QString about = FromCp1251(readAll(path(QStringLiteral("./data/about.txt"))));
    QVERIFY(about.contains(QLatin1String("SIL Open Font License")));
    QVERIFY(about.contains(QLatin1String("GPL")));
}

// Fonts and their metrics need a GUI application object, which the guiless main would not create.
QTEST_MAIN(TestBook)
#include "tst_book.moc"
