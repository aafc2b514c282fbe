// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A wave file's header read from its first bytes: the formats book makers record in, a
// recording cut short, headers that do not hold together, and files that are no wave.

#include "reader/align/waveheader.h"

#include <QtEndian>
#include <QtTest>

using namespace Lumora;

namespace {

// Writes the number low byte first, as RIFF files hold their sizes, whatever the byte order of the
// machine: 16 becomes 10 00 00 00.
QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le16(quint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}

// The size field counts the body alone. An odd body is followed by one zero byte that the size
// leaves out, so "INFOabc" is stored with size 7 but takes 8 bytes, and the next chunk starts on
// an even offset.
QByteArray chunk(const char *id, const QByteArray &body)
{
    return QByteArray(id, 4) + le32(quint32(body.size())) + body + (body.size() % 2 ? QByteArray(1, 0) : QByteArray());
}

// Builds the 16 bytes common to wave formats, with extra appended for the longer forms. The frame
// size and byte rate are derived: 2 channels of 24 bits give 6 bytes a frame and 288000 bytes a
// second at 48 kHz.
QByteArray format(quint16 tag, int channels, int rate, int bits, const QByteArray &extra = {})
{
    const int block = channels * bits / 8;
    return le16(tag) + le16(quint16(channels)) + le32(quint32(rate)) + le32(quint32(rate * block))
        + le16(quint16(block)) + le16(quint16(bits)) + extra;
}

// The RIFF size covers "WAVE" and the chunks but not the 8 bytes before them. It follows the bytes
// really present, so in a recording cut short only the data chunk promises too much.
QByteArray wave(const QByteArray &chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

// The data chunk's header promising promised bytes, followed by held bytes.
QByteArray data(quint32 promised, int held)
{
    return "data" + le32(promised) + QByteArray(held, 0);
}

} // namespace

class TestWaveHeader : public QObject
{
    Q_OBJECT

private slots:
    void reads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("description");
        QTest::addColumn<qint64>("promised");
        QTest::addColumn<qint64>("held");
        // The tag 0xFFFE moves the real sample type into the extension: 22 more bytes, 24 valid
        // bits, speaker mask 3, then an identifier whose first two bytes, here 1, mean plain PCM.
        // The literal's length is given because it contains zero bytes and would otherwise end at
        // the first.
        const QByteArray extensible24 = format(0xFFFE, 2, 48000, 24,
            le16(22) + le16(24) + le32(3) + le16(1)
                + QByteArray("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14));
        QTest::newRow("mono 16-bit") << wave(chunk("fmt ", format(1, 1, 44100, 16)) + data(8820, 8820))
                                     << "44100 Hz, 1 channel, 16-bit" << qint64(4410) << qint64(4410);
        // The list body has 7 bytes, so the reader must step over its pad byte to find the format
        // chunk. 600 bytes at 6 a frame make 100 frames.
        QTest::newRow("stereo 24-bit, extensible, a list chunk first")
            << wave(chunk("LIST", "INFOabc") + chunk("fmt ", extensible24) + data(6 * 100, 6 * 100))
            << "48000 Hz, 2 channels, 24-bit" << qint64(100) << qint64(100);
        QTest::newRow("float") << wave(chunk("fmt ", format(3, 1, 16000, 32)) + data(400, 400))
                               << "16000 Hz, 1 channel, 32-bit float" << qint64(100) << qint64(100);
        // Two 16-bit channels take 4 bytes a frame: 4000 bytes promised are 1000 frames, the 1000
        // held are 250.
        QTest::newRow("cut short") << wave(chunk("fmt ", format(1, 2, 44100, 16)) + data(4000, 1000))
                                   << "44100 Hz, 2 channels, 16-bit" << qint64(1000) << qint64(250);
        // With the length still 0, the promise is taken from the 300 bytes that follow, 150 frames
        // of 2 bytes, so the file does not count as cut short.
        QTest::newRow("never finished: length 0 runs to the end")
            << wave(chunk("fmt ", format(1, 1, 22050, 16)) + data(0, 300)) << "22050 Hz, 1 channel, 16-bit"
            << qint64(150) << qint64(150);
    }

    void reads()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, description);
        QFETCH(qint64, promised);
        QFETCH(qint64, held);
        const WaveHeader header = WaveHeader::read(bytes, bytes.size());
        QVERIFY(header.isWave());
        QVERIFY2(header.problem().isEmpty(), qPrintable(header.problem()));
        QCOMPARE(header.description(), description);
        QCOMPARE(header.promisedFrames(), promised);
        QCOMPARE(header.heldFrames(), held);
        QCOMPARE(header.isCutShort(), held < promised);
        // Only the head of a long file is read: the file's size tells how much it holds.
        const qsizetype head = bytes.indexOf("data") + 8;
        // The head ends right after the data chunk's id and length, without a single sample, so
        // the held frames can come only from the total size passed beside it.
        const WaveHeader fromHead = WaveHeader::read(bytes.left(head), bytes.size());
        QCOMPARE(fromHead.heldFrames(), held);
    }

    void refuses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("wave");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("FLAC") << QByteArray("fLaC\0\0\0\x22", 8) << false;
        QTest::newRow("RIFF of another kind") << QByteArray("RIFF\4\0\0\0AVI ") << false;
        QTest::newRow("no format chunk") << wave(data(10, 10)) << true;
        // The chunk announces 16 bytes and the file ends after 6 of them.
        QTest::newRow("format cut short") << wave(QByteArray("fmt ") + le32(16) + QByteArray(6, 1)) << true;
        QTest::newRow("no channels") << wave(chunk("fmt ", format(1, 0, 44100, 16)) + data(10, 10)) << true;
        // One channel of 4 bits makes the frame size 4 / 8 = 0 in whole numbers, so the reader
        // must refuse before it divides by it.
        QTest::newRow("compressed samples") << wave(chunk("fmt ", format(2, 1, 44100, 4)) + data(10, 10)) << true;
        // The size is 16 short of 2^32: added to a position in 32 bits it would wrap and point
        // backwards, instead of past the end of the file.
        QTest::newRow("a chunk longer than the file")
            << wave(chunk("fmt ", format(1, 1, 8000, 8)) + "junk" + le32(0xFFFFFFF0) + "data") << true;
    }

    void refuses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, wave);
        const WaveHeader header = WaveHeader::read(bytes, bytes.size());
        QCOMPARE(header.isWave(), wave);
        // A wave that does not hold together says why; nothing else claims a sound.
        QCOMPARE(!header.problem().isEmpty(), wave);
        QCOMPARE(header.heldFrames(), 0);
    }
};

QTEST_GUILESS_MAIN(TestWaveHeader)
#include "tst_waveheader.moc"
