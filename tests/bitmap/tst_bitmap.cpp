// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmap loading: every stored form decodes to the right colours, damaged and hostile
// files are rejected with the exact message, open errors name the path as formed, and
// the shrinking path matches a full decode followed by smooth scaling.

#include "platform/bitmap/bitmap.h"
#include "platform/bitmap/picturememory.h"
#include "platform/core/error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <climits>
#include <cmath>
#include <functional>
#include <initializer_list>

using namespace Lumora;

namespace {

// Keeps only the low 16 bits, which lets le32 build a number from its two halves and lets callers
// pass negative values cast to unsigned.
QByteArray le16(quint32 v)
{
    QByteArray b(2, '\0');
    b[0] = char(v & 0xFF);
    b[1] = char((v >> 8) & 0xFF);
    return b;
}

QByteArray le32(quint32 v)
{
    return le16(v & 0xFFFF) + le16(v >> 16);
}

// Spaces are only for the eye: they set off rows, pixels or run-length codes in the fixtures
// below.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The 40-byte info header with its fields in place, resized to `size` bytes: longer
// forms get the masks at offset 40 and zeros after; the 16-byte OS/2 form keeps the
// first four fields only.
QByteArray infoHeader(qint32 w, qint32 h, int bpp, quint32 compression = 0, quint32 colorsUsed = 0, int size = 40,
    std::initializer_list<quint32> masks = {})
{
    // A negative height is stored in two's complement, which is how a bitmap says that its top row
    // comes first. The image size field stays 0 in each fixture, so a loader has to work out the
    // length of the pixels itself.
    QByteArray hd = le32(quint32(size)) + le32(quint32(w)) + le32(quint32(h)) + le16(1) + le16(quint32(bpp))
        + le32(compression) + le32(0) + le32(2835) + le32(2835) + le32(colorsUsed) + le32(0);
    for (quint32 m : masks)
        hd += le32(m);
    // Cuts as well as extends. At 16 bytes only size, width, height, planes and depth remain; at
    // the default 40, masks passed here would be lost, so for that form they go into the `rest` of
    // bitmapFile.
    hd.resize(size, '\0');
    return hd;
}

// The oldest header: 12 bytes, with width and height in 16 bits each, and no fields for
// compression or colours used.
QByteArray coreHeader(int w, int h, int bpp)
{
    return le32(12) + le16(quint32(w)) + le16(quint32(h)) + le16(1) + le16(quint32(bpp));
}

QByteArray masks(std::initializer_list<quint32> values)
{
    QByteArray out;
    for (quint32 v : values)
        out += le32(v);
    return out;
}

// Entries are stored blue, green, red, with a fourth zero byte unless triples are asked for.
// Pixels of 24 and 32 bits have the same layout, so encode uses this for them too.
QByteArray palette(std::initializer_list<QRgb> colours, bool triples = false)
{
    QByteArray out;
    for (QRgb c : colours) {
        out += char(qBlue(c));
        out += char(qGreen(c));
        out += char(qRed(c));
        if (!triples)
            out += '\0';
    }
    return out;
}

// A whole file: file header, header, then `rest` (masks, palette), then the pixels.
// The pixel offset points right after `rest` unless given.
QByteArray bitmapFile(
    const QByteArray &header, const QByteArray &rest, const QByteArray &pixels, qint64 pixelOffset = -1)
{
    // Without a gap or palette the pixels start at 14 + 40 = 54. A given offset is only written
    // into the file header and moves nothing, which lets a test store a wrong one; 0 counts as
    // given.
    const qint64 offset = pixelOffset >= 0 ? pixelOffset : 14 + header.size() + rest.size();
    return "BM" + le32(quint32(14 + header.size() + rest.size() + pixels.size())) + le32(0) + le32(quint32(offset))
        + header + rest + pixels;
}

// A picture from its pixels, top row first.
QImage picture(int width, std::initializer_list<QRgb> pixels)
{
    // The height follows from the count, so the list must hold whole rows: 6 colours at width 3
    // make 2 rows.
    const int height = int(pixels.size()) / width;
    QImage image(width, height, QImage::Format_RGB32);
    auto it = pixels.begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, *it++);
    }
    return image;
}

// An empty result means the pictures are equal; otherwise the text serves as the failure message.
// The sizes are compared first, so the loops below read no pixel outside either picture.
QString firstDifference(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size()) {
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    }
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            if (a != e) {
                return QStringLiteral("pixel (%1,%2) is #%3, expected #%4")
                    .arg(x)
                    .arg(y)
                    .arg(a, 8, 16, QLatin1Char('0'))
                    .arg(e, 8, 16, QLatin1Char('0'));
            }
        }
    }
    return QString();
}

// The largest difference of any channel of any pixel, and the mean over all channels.
struct Difference
{
    int largest = 0;
    double mean = 0;
};

// Both pictures must have the same size: the loops run over the first one's and read the second at
// the same places, so callers check sizes beforehand.
Difference difference(const QImage &a, const QImage &b)
{
    Difference d;
    qint64 total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (int diff : { qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)) }) {
                d.largest = qMax(d.largest, diff);
                total += diff;
            }
        }
    }
    // Divides by three channels a pixel, so one channel off by 3 in a single pixel gives a mean of
    // 1 there.
    d.mean = double(total) / (3.0 * a.width() * a.height());
    return d;
}

// Turns a thrown Error into its message. A load that succeeds gives a text unlike the expected
// messages, so the comparison fails readably; other exceptions pass through.
QString errorOf(const std::function<void()> &load)
{
    try {
        load();
    } catch (const Error &e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 255, 0);
const QRgb Blue = qRgb(0, 0, 255);
// In each of C0 to C5 red differs from blue, so a palette read in the wrong byte order shows up.
const QRgb C0 = qRgb(10, 20, 30);
const QRgb C1 = qRgb(200, 100, 50);
const QRgb C2 = qRgb(0, 128, 255);
const QRgb C3 = qRgb(255, 255, 0);
const QRgb C4 = qRgb(50, 60, 70);
const QRgb C5 = qRgb(90, 80, 70);

// Stored rows of the 3×2 true-colour fixture: white, black, (1,2,3) at the bottom and
// red, green, blue on top.
const char *const Bgr24BottomUp = "ffffff 000000 030201 000000  0000ff 00ff00 ff0000 000000";
// The same two rows in the other order, for a negative height. Three pixels take 9 bytes and three
// zeros fill the row to 12, a multiple of four.
const char *const Bgr24TopDown = "0000ff 00ff00 ff0000 000000  ffffff 000000 030201 000000";

QImage trueColour()
{
    return picture(3, { Red, Green, Blue, White, Black, qRgb(1, 2, 3) });
}

QByteArray validTrueColour()
{
    return bitmapFile(infoHeader(3, 2, 24), {}, hex(Bgr24BottomUp));
}

// A picture with smooth gradients and some finer detail, for comparing scaling paths.
QImage testPattern(int w, int h)
{
    // Red rises from 0 to 255 across and green from 0 to 255 down, while blue waves between 28 and
    // 228 and so stays within a byte. Both sides must be at least 2, since the ramps divide by the
    // side less one.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int r = x * 255 / (w - 1);
            const int g = y * 255 / (h - 1);
            const int b = int(128 + 100 * std::sin(x / 7.0) * std::cos(y / 9.0));
            image.setPixel(x, y, qRgb(r, g, b));
        }
    }
    return image;
}

// Stores a picture in one of the uncompressed forms, or as RLE8 of its green channel.
enum class Form { Bgr24, Bgr24TopDown, Bgrx32, Rgb555, Grey8, GreyRle8 };

// Writes the picture row by row in the order and pixel layout of the form. Rgb555 and the two grey
// forms lose colour, so the result must be compared with its own full decode and not with the
// picture passed in.
QByteArray encode(const QImage &image, Form form)
{
    const int w = image.width();
    const int h = image.height();
    const bool topDown = form == Form::Bgr24TopDown;
    QByteArray rest;
    int bpp = 24;
    quint32 compression = 0;
    if (form == Form::Bgrx32)
        bpp = 32;
    else if (form == Form::Rgb555)
        bpp = 16;
    if (form == Form::Grey8 || form == Form::GreyRle8) {
        bpp = 8;
        // Entry i is the grey of level i, so the green value of a pixel can be stored directly as
        // its index.
        for (int i = 0; i < 256; ++i)
            rest += palette({ qRgb(i, i, i) });
    }
    if (form == Form::GreyRle8)
        compression = 1;

    QByteArray pixels;
    for (int r = 0; r < h; ++r) {
        // Stored rows run from the bottom up unless the form is top-down: in a picture of 490
        // rows, stored row 0 is then y = 489.
        const int y = topDown ? r : h - 1 - r;
        QByteArray row;
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            switch (form) {
            case Form::Bgr24:
            case Form::Bgr24TopDown:
                row += palette({ p }, true);
                break;
            case Form::Bgrx32:
                row += palette({ p });
                break;
            case Form::Rgb555:
                // Keeps the top 5 bits of each channel, red highest: 255 becomes 31, so pure red
                // is stored as 0x7C00. The top bit of the word stays clear.
                row += le16(quint32((qRed(p) >> 3) << 10 | (qGreen(p) >> 3) << 5 | (qBlue(p) >> 3)));
                break;
            case Form::Grey8:
                row += char(qGreen(p));
                break;
            case Form::GreyRle8:
                // Each pixel is a run of length one. That is wasteful but valid, and it makes the
                // decoder handle as many codes as there are pixels.
                row += char(1);
                row += char(qGreen(p));
                break;
            }
        }
        // Run-length rows end with the code 00 00 and need no filling. The other forms are filled
        // to a multiple of four bytes: 333 pixels of 3 bytes take 999 and are stored as 1000.
        if (form == Form::GreyRle8)
            row += hex("0000");
        else
            row.resize((row.size() + 3) / 4 * 4, '\0');
        pixels += row;
    }
    // The code 00 01 ends the whole bitmap.
    if (form == Form::GreyRle8)
        pixels += hex("0001");
    return bitmapFile(infoHeader(w, topDown ? -h : h, bpp, compression), rest, pixels);
}

} // namespace

class TestBitmap : public QObject
{
    Q_OBJECT

private:
    // Returns the full path of the new file, which is closed, and so flushed, when the function
    // returns. A fixture that cannot be written stops the whole program, since the checks after it
    // would mean nothing.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        // The name may hold folders, and not only the intended ones: a row tag such as "OS/2
        // Huffman" contains a slash, so its file lands in a folder named "OS" that must exist
        // first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write fixture %s", qPrintable(path));
        return path;
    }

    // Shared by the tests, which keep apart by using a subfolder each, and removed with its
    // contents when the test object goes.
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void decode_data();
    void decode();
    void invalid_data();
    void invalid();
    void openErrors_data();
    void openErrors();
    void unreadableFile();
    void caseInsensitiveLookup();
    void scaled_data();
    void scaled();
    void scaledWithoutArea();
    void newPicture_data();
    void newPicture();
};

void TestBitmap::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage>("expected");

    const QImage fourColours = picture(3, { C3, C2, C1, C0, C1, C2 });
    const QImage shortPalette = picture(3, { C2, C0, C1, C1, C2, Black });
    const QImage twoColours = picture(3, { C1, C0, C1, C0, C1, C1 });
    const QImage eightBit = picture(3, { C3, C1, C0, C2, C2, Black });
    const QImage sixteen = picture(3, { Red, Green, Blue, qRgb(132, 132, 132), White, Black });
    const QImage sixteen565 = picture(3, { Red, Green, Blue, qRgb(132, 130, 132), White, Black });
    // Bits are read from the highest: 7f begins 0 1 1 and gives C0, C1, C1 for the bottom row, a0
    // begins 1 0 1 and gives C1, C0, C1 for the top one.
    const char *const pixels1 = "7fffffff a0000000"; // padding bits and bytes set
    // 18 is 00 01 10 in pairs of bits, so the bottom row is C0, C1, C2; e4 is 11 10 01, so the top
    // row is C3, C2, C1.
    const char *const pixels2 = "18000000 e4000000";
    // The bottom row holds indexes 1, 2 and 5. With three colours in the palette, 5 lies beyond it
    // and is expected to come out black.
    const char *const pixels4 = "12500000 20100000";
    // c8 is index 200, far past the four colours stored, and is expected to be black like any
    // index without an entry.
    const char *const pixels8 = "0202c800 03010000";
    // 1042 is the word 0x4210, level 16 of 31 in each channel, which widens to 132. Red is stored
    // as 0xFC00, with the unused top bit set.
    const char *const pixels555 = "1042 ff7f 0000 0000  00fc e003 1f00 0000"; // top bit ignored
    // 1084 is the word 0x8410. Its green has 6 bits, so level 32 of 63 widens to 130 while red and
    // blue, 16 of 31, give 132.
    const char *const pixels565 = "1084 ffff 0000 0000  00f8 e007 1f00 0000";
    const char *const pixelsBgrx = "ffffff7f 0000007f 0302017f  0000ff7f 00ff007f ff00007f";

    QTest::newRow("1-bit, padding bits set")
        << bitmapFile(infoHeader(3, 2, 1), palette({ C0, C1 }), hex(pixels1)) << twoColours;
    QTest::newRow("2-bit") << bitmapFile(infoHeader(3, 2, 2), palette({ C0, C1, C2, C3 }), hex(pixels2)) << fourColours;
    QTest::newRow("4-bit, palette cut by colours used")
        << bitmapFile(infoHeader(3, 2, 4, 0, 3), palette({ C0, C1, C2 }), hex(pixels4)) << shortPalette;
    // With colours used left at 0 an 8-bit palette would have 256 entries, but the pixels begin at
    // byte 70, which leaves room for only 16 bytes, or 4 colours.
    QTest::newRow("8-bit, palette cut by the pixel offset")
        << bitmapFile(infoHeader(3, 2, 8), palette({ C0, C1, C2, C3 }), hex(pixels8)) << eightBit;
    // Taken at its word, the count times 4 bytes an entry would overflow 32 bits. The room before
    // the pixels has to limit it.
    QTest::newRow("8-bit, absurd colours used")
        << bitmapFile(infoHeader(3, 2, 8, 0, 0xFFFFFFFF), palette({ C0, C1, C2, C3 }), hex(pixels8)) << eightBit;
    // The index itself becomes the level, so 80 in hex gives the grey 128. The last byte only
    // fills the row.
    QTest::newRow("8-bit, no palette gives greys")
        << bitmapFile(infoHeader(3, 1, 8), {}, hex("00 80 ff 00")) << picture(3, { Black, qRgb(128, 128, 128), White });
    QTest::newRow("16-bit, 5-5-5 by default") << bitmapFile(infoHeader(3, 2, 16), {}, hex(pixels555)) << sixteen;
    // With the 40-byte header the three masks are not part of it: they take the 12 bytes that
    // follow, and the pixels start at 66.
    QTest::newRow("16-bit, 5-6-5 bit fields after the header")
        << bitmapFile(infoHeader(3, 2, 16, 3), masks({ 0xF800, 0x07E0, 0x001F }), hex(pixels565)) << sixteen565;
    // The header now includes the masks, 40 + 12 bytes, so nothing stands between it and the
    // pixels, and a loader must not skip another 12 bytes.
    QTest::newRow("16-bit, bit fields in a 52-byte header")
        << bitmapFile(infoHeader(3, 2, 16, 3, 0, 52, { 0xF800, 0x07E0, 0x001F }), {}, hex(pixels565)) << sixteen565;
    QTest::newRow("16-bit, 5-5-5 bit fields in a 56-byte header")
        << bitmapFile(infoHeader(3, 2, 16, 3, 0, 56, { 0x7C00, 0x03E0, 0x001F, 0x8000 }), {}, hex(pixels555))
        << sixteen;
    QTest::newRow("24-bit, bottom-up") << validTrueColour() << trueColour();
    QTest::newRow("24-bit, top-down") << bitmapFile(infoHeader(3, -2, 24), {}, hex(Bgr24TopDown)) << trueColour();
    // Only the three filling bytes of the last row are missing, and no pixel needs them. One byte
    // less is refused: see "pixels cut short" in invalid_data.
    QTest::newRow("24-bit, last row without padding")
        << bitmapFile(infoHeader(3, 2, 24), {}, hex(Bgr24BottomUp).chopped(3)) << trueColour();
    // An offset of 0 cannot be right, as the headers lie there, so the pixels are expected
    // directly after them.
    QTest::newRow("24-bit, pixel offset pointing into the headers")
        << bitmapFile(infoHeader(3, 2, 24), {}, hex(Bgr24BottomUp), 0) << trueColour();
    // The offset is 60, six bytes after the header, and must be obeyed: read from 54, the filler
    // would turn into pixels.
    QTest::newRow("24-bit, gap before the pixels")
        << bitmapFile(infoHeader(3, 2, 24), QByteArray(6, 'x'), hex(Bgr24BottomUp)) << trueColour();
    QTest::newRow("32-bit, unused byte ignored")
        << bitmapFile(infoHeader(3, 2, 32), {}, hex(pixelsBgrx)) << trueColour();
    // Compression 6 puts four masks after the 40-byte header instead of three, so the pixels start
    // at 14 + 40 + 16 = 70.
    QTest::newRow("32-bit, alpha bit fields after the header")
        << bitmapFile(infoHeader(3, 2, 32, 6), masks({ 0xFF0000, 0xFF00, 0xFF, 0xFF000000 }), hex(pixelsBgrx))
        << trueColour();
    // The masks put red in the lowest byte, the reverse of the usual order. The alpha bytes are
    // all 0, yet the colours must come out in full, so alpha is not applied.
    QTest::newRow("32-bit, R-G-B-A bit fields in a 124-byte header")
        << bitmapFile(infoHeader(3, 2, 32, 3, 0, 124, { 0xFF, 0xFF00, 0xFF0000, 0xFF000000 }), {},
               hex("ffffff00 00000000 01020300  ff000000 00ff0000 0000ff00"))
        << trueColour();
    // Channels wider than 8 bits must be scaled down: the first word, 0x20080200, holds 512 of
    // 1023 in each channel, which gives 128.
    QTest::newRow("32-bit, 10-bit channels in a 108-byte header")
        << bitmapFile(infoHeader(3, 2, 32, 3, 0, 108, { 0x3FF00000, 0x000FFC00, 0x000003FF }), {},
               hex("00020820 ffffff3f 00000000  0000f03f 00fc0f00 ff030000"))
        << picture(3, { Red, Green, Blue, qRgb(128, 128, 128), White, Black });
    // Entries of 3 bytes put the pixels at 14 + 12 + 12 = 38. Read as entries of 4, the same
    // palette would give wrong colours from the second one on.
    QTest::newRow("core header, 8-bit, palette of triples")
        << bitmapFile(coreHeader(3, 2, 8), palette({ C0, C1, C2, C3 }, true), hex(pixels8)) << eightBit;
    QTest::newRow("core header, 24-bit") << bitmapFile(coreHeader(3, 2, 24), {}, hex(Bgr24BottomUp)) << trueColour();
    // This header ends after the depth, so compression and colours used must count as 0 and not be
    // read from the palette behind it. The palette has 4-byte entries, unlike that of the 12-byte
    // header.
    QTest::newRow("OS/2 16-byte header, 4-bit")
        << bitmapFile(infoHeader(3, 2, 4, 0, 0, 16), palette({ C0, C1, C2 }), hex(pixels4)) << shortPalette;
    QTest::newRow("OS/2 64-byte header, 1-bit")
        << bitmapFile(infoHeader(3, 2, 1, 0, 2, 64), palette({ C0, C1 }), hex(pixels1)) << twoColours;

    const QByteArray p4 = palette({ C0, C1, C2, C3 });
    // From the bottom: three C1 and a C2; then the literal pixels 2 1 2 with a filling byte to
    // keep the codes even, and a C3; then a step of 2 to the right and two C3. The two pixels
    // stepped over take colour 0, and the bytes after the end mark are ignored.
    QTest::newRow("RLE8 runs, absolute run, delta, end of bitmap")
        << bitmapFile(
               infoHeader(4, 3, 8, 1), p4, hex("0301 0102 0000  0003 020102 00 0103 0000  0002 0200 0203 0001 ffff"))
        << picture(4, { C0, C0, C3, C3, C2, C1, C2, C3, C1, C1, C1, C2 });
    // After two pixels the step of 1 right and 1 up leads to column 3 of the middle row, where one
    // C2 is set. The pixels passed over in both rows become C0. The stream just stops, and the
    // picture still counts as valid.
    QTest::newRow("RLE8 delta down, stream without end mark") << bitmapFile(infoHeader(4, 3, 8, 1), p4,
        hex("0201 0002 0101 0102 0000 0403")) << picture(4, { C3, C3, C3, C3, C0, C0, C0, C2, C1, C1, C0, C0 });
    // The last code has a length but no colour, so it sets nothing. The rows never reached are
    // filled with colour 0 instead of the file being refused, unlike an uncompressed file cut
    // short.
    QTest::newRow("RLE8 cut inside a run") << bitmapFile(infoHeader(4, 3, 8, 1), p4, hex("0201 0000 03"))
                                           << picture(4, { C0, C0, C0, C0, C0, C0, C0, C0, C1, C1, C0, C0 });
    // A run of 5 in a row of 2 loses its last three pixels. They must not spill into the next row,
    // which takes C1 and C2 from its three literal pixels.
    QTest::newRow("RLE8 runs past the row end are clipped") << bitmapFile(infoHeader(2, 2, 8, 1), p4,
        hex("0501 0000 0003 010203 00 0001")) << picture(2, { C1, C2, C1, C1 });
    QTest::newRow("RLE8 top-down") << bitmapFile(infoHeader(2, -2, 8, 1), p4, hex("0201 0000 0102 0103 0001"))
                                   << picture(2, { C1, C1, C2, C3 });
    // A run repeats two colours in turn: 05 12 gives 1 2 1 2 1. The five literal pixels take two
    // and a half bytes, so the last half byte is unused, and one more byte makes the count even.
    QTest::newRow("RLE4 runs, absolute run, odd width") << bitmapFile(
        infoHeader(5, 2, 4, 2, 6), palette({ C0, C1, C2, C3, C4, C5 }), hex("0512 0000  0005 345340 00  0001"))
                                                        << picture(5, { C3, C4, C5, C3, C4, C1, C2, C1, C2, C1 });
    // Four pixels are announced but one byte follows, which holds two. Those are kept and the rest
    // is colour 0.
    QTest::newRow("RLE4 absolute run cut short")
        << bitmapFile(infoHeader(4, 1, 4, 2), p4, hex("0004 12")) << picture(4, { C1, C2, C0, C0 });
}

// Each stored form decodes to the same pixels from bytes, from a file, and through the
// scaled loader at the picture's own size.
void TestBitmap::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, expected);

    const QImage decoded = DecodeBitmap(bytes);
    QVERIFY2(!decoded.isNull(), "rejected");
    QCOMPARE(decoded.format(), QImage::Format_RGB32);
    QString diff = firstDifference(decoded, expected);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));

    const QString path = writeFile(QStringLiteral("decode/%1.bmp").arg(QTest::currentDataTag()), bytes);
    diff = firstDifference(LoadBitmap(path), expected);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    // At the picture's own size the scaled loader must change nothing, so the comparison is exact,
    // without the tolerance that scaled() allows.
    diff = firstDifference(LoadBitmapScaled(path, expected.size()), expected);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TestBitmap::invalid_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray valid = validTrueColour();
    QByteArray wrongSignature = valid;
    wrongSignature[1] = 'A';
    // Byte 14 is the low byte of the header's size, right after the 14-byte file header: 40
    // becomes 41, which is no known form.
    QByteArray unknownHeader = valid;
    unknownHeader[14] = 41;

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("This is not a picture at all, only some words.");
    QTest::newRow("signature only") << QByteArray("BM");
    QTest::newRow("wrong signature") << wrongSignature;
    // 30 bytes hold the file header and 16 of the 40 bytes of the next one.
    QTest::newRow("headers cut short") << valid.left(30);
    // Takes the three filling bytes and one byte of the last pixel, which is where a short file
    // stops being acceptable.
    QTest::newRow("pixels cut short") << valid.chopped(4);
    QTest::newRow("unknown header size") << unknownHeader;
    QTest::newRow("zero width") << bitmapFile(infoHeader(0, 2, 24), {}, hex(Bgr24BottomUp));
    QTest::newRow("zero height") << bitmapFile(infoHeader(3, 0, 24), {}, hex(Bgr24BottomUp));
    QTest::newRow("negative width") << bitmapFile(infoHeader(-3, 2, 24), {}, hex(Bgr24BottomUp));
    // This height has no positive counterpart in 32 bits, so turning it round as for a top-down
    // picture would overflow.
    QTest::newRow("most negative height") << bitmapFile(infoHeader(3, INT_MIN, 24), {}, hex(Bgr24BottomUp));
    // The stream is a proper end mark, and run-length data may stop early, so the width alone has
    // to cause the refusal.
    QTest::newRow("side beyond 32768") << bitmapFile(infoHeader(40000, 1, 8, 1), {}, hex("0001"));
    // Each side is below 32768, but together they make 900 million pixels. Testing the sides one
    // by one is not enough.
    QTest::newRow("area beyond the budget") << bitmapFile(infoHeader(30000, 30000, 8, 1), {}, hex("0001"));
    // The header asks for 32768 × 2048 × 4 bytes, 256 MiB, of which the file holds four.
    QTest::newRow("huge uncompressed, tiny file") << bitmapFile(infoHeader(32768, 2048, 32), {}, hex("00000000"));
    QTest::newRow("depth 7") << bitmapFile(infoHeader(3, 2, 7), {}, hex(Bgr24BottomUp));
    QTest::newRow("depth 0") << bitmapFile(infoHeader(3, 2, 0), {}, hex(Bgr24BottomUp));
    QTest::newRow("embedded JPEG") << bitmapFile(infoHeader(3, 2, 24, 4), {}, hex(Bgr24BottomUp));
    QTest::newRow("unknown compression") << bitmapFile(infoHeader(3, 2, 24, 77), {}, hex(Bgr24BottomUp));
    QTest::newRow("bit fields on 24 bits")
        << bitmapFile(infoHeader(3, 2, 24, 3), masks({ 0xFF0000, 0xFF00, 0xFF }), hex(Bgr24BottomUp));
    QTest::newRow("bit fields missing") << bitmapFile(infoHeader(3, 2, 16, 3), {}, {});
    QTest::newRow("RLE8 on 4 bits") << bitmapFile(infoHeader(3, 2, 4, 1), {}, hex("0001"));
    QTest::newRow("RLE4 on 8 bits") << bitmapFile(infoHeader(3, 2, 8, 2), {}, hex("0001"));
    // In a 64-byte header compression 3 means Huffman coding, not bit fields, so the number has to
    // be read together with the header's size.
    QTest::newRow("OS/2 Huffman") << bitmapFile(infoHeader(3, 2, 1, 3, 0, 64), {}, hex("00000000"));
    // The offset is the largest signed 32-bit number, so adding a length to it in that type would
    // overflow before it could be compared with the file's size.
    QTest::newRow("pixel offset beyond the file")
        << bitmapFile(infoHeader(3, 2, 24), {}, hex(Bgr24BottomUp), 0x7FFFFFFF);
}

// A file that exists but holds no valid bitmap is rejected by every entry point with the
// one message, and never crashes or allocates the size its header claims.
void TestBitmap::invalid()
{
    QFETCH(QByteArray, bytes);

    // Bytes in memory give a null picture when they are refused, while the loaders that take a
    // path throw an Error. Callers of the two kinds must check in different ways.
    QVERIFY(DecodeBitmap(bytes).isNull());
    QVERIFY(DecodeBitmapScaled(bytes, QSize(2, 1)).isNull());
    const QString path = writeFile(QStringLiteral("invalid/%1.bmp").arg(QTest::currentDataTag()), bytes);
    const QString expected = QStringLiteral("Bitmap image is not valid");
    QCOMPARE(errorOf([&] { LoadBitmap(path); }), expected);
    // One target is smaller than the 3×2 picture most rows start from and the next is larger, so
    // the refusal is checked both for shrinking and for enlarging.
    QCOMPARE(errorOf([&] { LoadBitmapScaled(path, QSize(2, 1)); }), expected);
    QCOMPARE(errorOf([&] { LoadBitmapScaled(path, QSize(626, 768)); }), expected);
}

void TestBitmap::openErrors_data()
{
    QTest::addColumn<QString>("formedPath");

    writeFile(QStringLiteral("open/pic/b1.bmp"), validTrueColour());
    const QString pipe = m_dir.filePath(QStringLiteral("open/pic/pipe.bmp"));
    // Opening a pipe for reading normally waits until someone writes to it, so a loader that did
    // not look at the kind of file first could hang here instead of failing.
    QVERIFY(QFileInfo::exists(pipe) || ::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QTest::newRow("missing") << QStringLiteral("./pic/b99.bmp");
    QTest::newRow("missing folder") << QStringLiteral("./nothing/b1.bmp");
    QTest::newRow("a folder") << QStringLiteral("./pic");
    // The lookup can match the folder "pic" on disk, yet the message must still say "./PIC/", with
    // the capitals and the slash as given.
    QTest::newRow("a folder by another case") << QStringLiteral("./PIC/");
    QTest::newRow("a pipe") << QStringLiteral("./pic/pipe.bmp");
}

// Open failures name the path exactly as formed, not as found on disk.
void TestBitmap::openErrors()
{
    QFETCH(QString, formedPath);

    const QString saved = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.filePath(QStringLiteral("open"))));
    const QString expected = QStringLiteral("Cannot open file %1").arg(formedPath);
    const QString full = errorOf([&] { LoadBitmap(formedPath); });
    const QString scaled = errorOf([&] { LoadBitmapScaled(formedPath, QSize(10, 10)); });
    // The current directory belongs to the whole process. It is put back before the comparisons,
    // because a failed one leaves the function at once and later tests would run in the wrong
    // folder.
    QDir::setCurrent(saved);
    QCOMPARE(full, expected);
    QCOMPARE(scaled, expected);
}

void TestBitmap::unreadableFile()
{
    const QString path = writeFile(QStringLiteral("locked/b1.bmp"), validTrueColour());
    QFile::setPermissions(path, QFileDevice::Permissions());
    QFile probe(path);
    // Some users, such as root, can read the file whatever its permissions. The load would then
    // succeed, so the test is skipped instead of failing.
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("permissions do not stop this user from reading");
    QCOMPARE(errorOf([&] { LoadBitmap(path); }), QStringLiteral("Cannot open file %1").arg(path));
}

// Names match ignoring letter case, folder by folder, both from the current directory
// and joined to a folder.
void TestBitmap::caseInsensitiveLookup()
{
    writeFile(QStringLiteral("book/PIC/B12.BMP"), validTrueColour());
    const QString book = m_dir.filePath(QStringLiteral("book"));
    QString diff = firstDifference(LoadBitmap(book + QStringLiteral("/pic/b12.bmp")), trueColour());
    QVERIFY2(diff.isEmpty(), qPrintable(diff));

    const QString saved = QDir::currentPath();
    QVERIFY(QDir::setCurrent(book));
    const QImage relative = LoadBitmap(QStringLiteral("./pic/b12.bmp"));
    // Backslashes must work as separators too. The target is the picture's own size, so the result
    // can be compared pixel by pixel.
    const QImage backslashes = LoadBitmapScaled(QStringLiteral(".\\Pic\\b12.Bmp"), QSize(3, 2));
    QDir::setCurrent(saved);
    diff = firstDifference(relative, trueColour());
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    diff = firstDifference(backslashes, trueColour());
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TestBitmap::scaled_data()
{
    // The form travels as a plain int, which the test framework can store without the enum being
    // registered, and scaled() casts it back.
    QTest::addColumn<int>("form");
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("target");

    const QSize page(400, 490);
    const QSize box(125, 153);
    QTest::newRow("24-bit, shrunk") << int(Form::Bgr24) << page << box;
    QTest::newRow("24-bit top-down, shrunk") << int(Form::Bgr24TopDown) << page << box;
    QTest::newRow("24-bit, page to picture box ratio") << int(Form::Bgr24) << QSize(1000, 1225) << QSize(313, 384);
    // The sides shrink by different and uneven factors, about 3.3 across and 5.3 down, and a row
    // of 333 pixels needs a filling byte.
    QTest::newRow("24-bit, odd sizes") << int(Form::Bgr24) << QSize(333, 517) << QSize(101, 97);
    QTest::newRow("24-bit, one side kept") << int(Form::Bgr24) << page << QSize(400, 100);
    QTest::newRow("32-bit, shrunk") << int(Form::Bgrx32) << page << box;
    QTest::newRow("16-bit, shrunk") << int(Form::Rgb555) << page << box;
    QTest::newRow("8-bit, shrunk") << int(Form::Grey8) << page << box;
    QTest::newRow("RLE8, shrunk") << int(Form::GreyRle8) << page << box;
    QTest::newRow("24-bit, enlarged") << int(Form::Bgr24) << QSize(40, 30) << QSize(100, 70);
    // The width grows 2.5 times while the height shrinks by a third, so a loader cannot treat the
    // whole job as shrinking or as enlarging.
    QTest::newRow("24-bit, wider and lower") << int(Form::Bgr24) << QSize(40, 30) << QSize(100, 20);
    // Each of the three pixels gathers about 133 columns of all 490 rows, so sums kept in too
    // small a type would overflow here.
    QTest::newRow("24-bit, to a strip of three") << int(Form::Bgr24) << page << QSize(3, 1);
}

// The scaled loaders agree with a full decode followed by Qt's smooth scaling, closely
// enough that nobody could tell them apart on screen.
void TestBitmap::scaled()
{
    QFETCH(int, form);
    QFETCH(QSize, source);
    QFETCH(QSize, target);

    const QByteArray bytes = encode(testPattern(source.width(), source.height()), Form(form));
    const QImage full = DecodeBitmap(bytes);
    QCOMPARE(full.size(), source);
    // The reference is made from the decoded bytes, so what the 16-bit and grey forms lose is lost
    // on both sides and only the scaling is compared.
    const QImage reference = full.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const QImage fromBytes = DecodeBitmapScaled(bytes, target);
    const QString path = writeFile(QStringLiteral("scaled/%1.bmp").arg(QTest::currentDataTag()), bytes);
    const QImage fromFile = LoadBitmapScaled(path, target);
    QCOMPARE(fromBytes.size(), target);
    // File and memory must agree exactly; the tolerance below is only for the difference from Qt's
    // scaling.
    const QString diff = firstDifference(fromFile, fromBytes);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));

    const Difference d = difference(fromBytes, reference);
    // Of 255 levels, no channel may be off by more than 4, and the mean over all channels may be
    // at most 1.5: a few rounding differences pass, a shift of the whole picture does not.
    QVERIFY2(
        d.largest <= 4 && d.mean <= 1.5, qPrintable(QStringLiteral("largest %1, mean %2").arg(d.largest).arg(d.mean)));
}

// A target with no area, or too large to allocate, gives the picture at its own size.
void TestBitmap::scaledWithoutArea()
{
    const QString path = writeFile(QStringLiteral("keep/b1.bmp"), validTrueColour());
    // The last size would need 40 billion bytes at 4 a pixel. Unlike a damaged file, a useless
    // target is no error.
    for (const QSize target : { QSize(), QSize(0, 5), QSize(-1, -1), QSize(100000, 100000) }) {
        const QString diff = firstDifference(LoadBitmapScaled(path, target), trueColour());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }
}

void TestBitmap::newPicture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("format");
    QTest::newRow("small") << QSize(30, 20) << int(QImage::Format_RGB32);
    QTest::newRow("screen-sized") << QSize(1280, 1024) << int(QImage::Format_RGB32);
    // 1023 × 513 × 4 is 2099196 bytes, 2044 more than 2 MiB, so the size is not a whole number of
    // memory pages.
    QTest::newRow("just over 2 MiB, odd width") << QSize(1023, 513) << int(QImage::Format_RGB32);
    QTest::newRow("large, with alpha") << QSize(1000, 800) << int(QImage::Format_ARGB32_Premultiplied);
}

// Pictures from NewPicture behave as any QImage: every pixel writable, copies that part
// when one of them is written, and freed when the last copy goes.
void TestBitmap::newPicture()
{
    QFETCH(QSize, size);
    QFETCH(int, format);
    QImage picture = NewPicture(size, QImage::Format(format));
    QCOMPARE(picture.size(), size);
    QCOMPARE(int(picture.format()), format);
    // Rows follow each other without filling: at width 1023 a row takes exactly 4092 bytes.
    QCOMPARE(picture.bytesPerLine(), qsizetype(size.width()) * 4);
    picture.fill(qRgb(10, 20, 30));
    // The last pixel ends at the last byte of the picture, so a block allocated too small would be
    // overrun here.
    picture.setPixel(size.width() - 1, size.height() - 1, qRgb(200, 100, 50));

    QImage copy = picture;
    copy.setPixel(0, 0, qRgb(1, 2, 3));
    QCOMPARE(picture.pixel(0, 0), qRgb(10, 20, 30));
    QCOMPARE(copy.pixel(size.width() - 1, size.height() - 1), qRgb(200, 100, 50));
    // The copy got memory of its own when it was written to, so it must stay readable after the
    // first picture has gone.
    picture = QImage();
    QCOMPARE(copy.pixel(1, 1), qRgb(10, 20, 30));
}

QTEST_GUILESS_MAIN(TestBitmap)
#include "tst_bitmap.moc"
