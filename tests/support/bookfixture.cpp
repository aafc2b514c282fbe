// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bookfixture.h"

#include "platform/bitmap/bmpwriter.h"
#include "platform/core/cp1251.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QImage>
#include <cmath>

namespace Lumora::Test {

// Builds a small book on disk for the reader tests. Generators make bitmap, MIDI and wave bytes in
// memory, and the constructor lays out the full tree through write(), which the other writing
// methods also use. Text with Cyrillic letters is converted to code page 1251 first. Picture
// colours are computed from the story or photo number, so a test can work out the colour it
// expects. Tests may then overwrite or remove single files.
QByteArray SolidBitmap(const QColor &color, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return EncodeBmp(image);
}

// The track is assembled first because its chunk header must state its length in bytes.
QByteArray SimpleMidi(int notes)
{
    QByteArray track;
    // The delta time is written as a single byte, so it must stay below 128; MIDI reads a set high
    // bit as "more bytes follow".
    auto event = [&](quint8 delta, std::initializer_list<quint8> bytes) {
        track.append(char(delta));
        for (quint8 x : bytes)
            track.append(char(x));
    };
    // The three data bytes 07 A1 20 are 500,000 microseconds per quarter note.
    event(0, { 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20 }); // 120 beats a minute
    event(0, { 0xC0, 0x00 });
    for (int i = 0; i < notes; ++i) {
        // Cycles through the keys 60, 64 and 68, then starts again at 60.
        const quint8 key = quint8(60 + (i * 4) % 12);
        event(0, { 0x90, key, 100 });
        // 96 ticks are one quarter note at the division set in the header, so a note lasts half a
        // second and four notes last two.
        event(96, { 0x80, key, 0 });
    }
    event(0, { 0xFF, 0x2F, 0x00 });

    QByteArray b;
    // QDataStream is big-endian by default, as MIDI requires. writeRawData() adds no length prefix
    // of its own.
    QDataStream out(&b, QIODevice::WriteOnly);
    out.writeRawData("MThd", 4);
    out << quint32(6) << quint16(0) << quint16(1) << quint16(96);
    out.writeRawData("MTrk", 4);
    out << quint32(track.size());
    out.writeRawData(track.constData(), int(track.size()));
    return b;
}

QByteArray ToneWave(int milliseconds)
{
    const int rate = 44100;
    // The product is computed in int, so lengths up to 48,695 ms fit. 50 ms gives 2205 frames.
    const int frames = rate * milliseconds / 1000;
    QByteArray b;
    QDataStream out(&b, QIODevice::WriteOnly);
    // RIFF files are little-endian, the opposite of the stream's default.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
    // then two bytes per frame. For 50 ms that is 36 + 4410 = 4446.
    out << quint32(36 + frames * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(frames * 2);
    for (int i = 0; i < frames; ++i)
        out << qint16(12000 * std::sin(2 * M_PI * 1000 * i / rate));
    return b;
}

// The remainders keep the channels within QColor's range. Story 1 gives 57, 91, 153 and story 2
// gives 94, 162, 66.
QColor BookFixture::storyColor(int story)
{
    return QColor((story * 37) % 200 + 20, (story * 71) % 200 + 20, (story * 113) % 200 + 40);
}

// Green is 50, 100 and 150 for photos 1 to 3. The colours repeat after five numbers.
QColor BookFixture::photoColor(int number)
{
    return QColor(10, (number * 50) % 250, 200);
}

BookFixture::BookFixture()
{
    const auto cp = [](const QString &s) { return ToCp1251(s); };
    write(QStringLiteral("data/pages.dat"), "1\r\n2\r\n3\r\n");
    write(QStringLiteral("label/label.dat"), cp(QStringLiteral("Утро\r\nДорога\r\nДом\r\n")));
    for (int story = 1; story <= 3; ++story) {
        writeBitmap(QStringLiteral("pic/b%1.bmp").arg(story), storyColor(story));
        write(QStringLiteral("text/b%1.txt").arg(story),
            cp(QStringLiteral("История %1\r\nвторая строка\r\n").arg(story)));
    }
    writeBitmap(QStringLiteral("pic/berror.bmp"), errorColor());
    write(QStringLiteral("text/berror.txt"), cp(QStringLiteral("Страница не найдена\r\n")));

    write(QStringLiteral("fotos/list.dat"), cp(QStringLiteral("Озеро\r\nКарта\r\nМост\r\n")));
    for (int n = 1; n <= 3; ++n) {
        writeBitmap(QStringLiteral("fotos/f%1.bmp").arg(n), photoColor(n), QSize(80, 55));
        write(QStringLiteral("fotos/f%1.txt").arg(n), cp(QStringLiteral("Описание %1\r\n").arg(n)));
    }

    QByteArray list;
    for (int i = 1; i <= 6; ++i) {
        const QString name = QStringLiteral("tune%1.mid").arg(i);
        // Tune 1 gets three notes and tune 6 gets eight, so the tunes differ in length. The list
        // is built in the same loop and names the files in the order they are written.
        writeMidi(QStringLiteral("midi/") + name, 2 + i);
        list += name.toLatin1() + "\r\n";
    }
    write(QStringLiteral("midi/mus.lst"), list);
    writeWave(QStringLiteral("snd/click.wav"));

    write(QStringLiteral("data/about.txt"), cp(QStringLiteral("О книге\r\nЭта книга сделана для проверки.\r\n")));
    const QStringList decoration = { QStringLiteral("bg"), QStringLiteral("green"), QStringLiteral("MiddleHor"),
        QStringLiteral("MiddleVert"), QStringLiteral("Top"), QStringLiteral("Bottom"), QStringLiteral("Left"),
        QStringLiteral("Right"), QStringLiteral("TopLeft"), QStringLiteral("TopRight"), QStringLiteral("BottomLeft"),
        QStringLiteral("BottomRight"), QStringLiteral("rusht"), QStringLiteral("rushb") };
    for (const QString &name : decoration) {
        QSize size(12, 12);
        if (name == QLatin1String("rusht") || name == QLatin1String("rushb"))
            size = QSize(400, 41);
        else if (name == QLatin1String("green"))
            size = QSize(100, 156);
        else if (name == QLatin1String("bg"))
            size = QSize(64, 48);
        writeBitmap(QStringLiteral("data/") + name + QStringLiteral(".bmp"), QColor(120, 160, 90), size);
    }
    writeBitmap(QStringLiteral("data/FirstP.bmp"), QColor(240, 200, 120), QSize(400, 490));
}

// Replaces an existing file and creates missing folders. A file that cannot be opened ends the
// test program through qFatal(), so no test runs on a partial tree.
void BookFixture::write(const QString &relative, const QByteArray &bytes)
{
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).path());
    QFile f(full);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write fixture file %s", qPrintable(full));
    f.write(bytes);
}

void BookFixture::writeBitmap(const QString &relative, const QColor &color, QSize size)
{
    write(relative, SolidBitmap(color, size));
}

void BookFixture::writeMidi(const QString &relative, int notes)
{
    write(relative, SimpleMidi(notes));
}

void BookFixture::writeWave(const QString &relative, int milliseconds)
{
    write(relative, ToneWave(milliseconds));
}

// Accepts a file or a whole folder. For a path that does not exist, QFile::remove() just fails and
// the result is ignored.
void BookFixture::remove(const QString &relative)
{
    const QString full = path(relative);
    if (QFileInfo(full).isDir())
        QDir(full).removeRecursively();
    else
        QFile::remove(full);
}

} // namespace Lumora::Test
