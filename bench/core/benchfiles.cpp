// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "benchfiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace Lumora::Bench {

namespace {

void writeOrDie(QFile &file, const char *data, qint64 size)
{
    if (file.write(data, size) != size)
        qFatal("cannot write %s", qPrintable(file.fileName()));
}

// Appends the low byte first, whatever the machine's own byte order: the quint32 54 becomes 36 00
// 00 00 in hex.
template <typename T> void putLe(std::vector<char> &out, T value)
{
    for (size_t i = 0; i < sizeof(T); ++i)
        out.push_back(char((quint64(value) >> (8 * i)) & 0xFF));
}

} // namespace

namespace {

std::vector<std::function<void()>> &releases()
{
    static std::vector<std::function<void()>> list;
    return list;
}

} // namespace

void AtBenchEnd(std::function<void()> release)
{
    releases().push_back(std::move(release));
}

void RunBenchEnd()
{
    // Last registered goes first, as with destructors, so a release may still use what was
    // registered before it. The list is then emptied and a second call does nothing.
    for (auto it = releases().rbegin(); it != releases().rend(); ++it)
        (*it)();
    releases().clear();
}

double Fastest(const std::vector<double> &times)
{
    // min_element returns end() for an empty range, which must not be dereferenced.
    return times.empty() ? 0.0 : *std::min_element(times.begin(), times.end());
}

QString BenchFolder()
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        qFatal("no temporary folder for the benchmark files");
    return dir.path();
}

void WritePageBitmap(const QString &path, int seed)
{
    // Bitmap rows are padded to a multiple of four bytes. 2000 pixels take 6000 bytes, already a
    // multiple, while a width of 3 would give 9 bytes and a stride of 12.
    const qint64 stride = (qint64(PageWidth) * 3 + 3) / 4 * 4;
    const qint64 pixelBytes = stride * PageHeight;
    std::vector<char> header;
    header.push_back('B');
    header.push_back('M');
    // The pixels start after a 14-byte file header and a 40-byte info header, hence 54; the file
    // size comes to 54 + 6000 * 2450 = 14700054.
    putLe<quint32>(header, quint32(54 + pixelBytes));
    putLe<quint32>(header, 0);
    putLe<quint32>(header, 54);
    putLe<quint32>(header, 40);
    putLe<qint32>(header, PageWidth);
    putLe<qint32>(header, PageHeight);
    putLe<quint16>(header, 1);
    putLe<quint16>(header, 24);
    for (int i = 0; i < 6; ++i)
        putLe<quint32>(header, 0);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot create %s", qPrintable(path));
    writeOrDie(file, header.data(), qint64(header.size()));
    std::vector<char> row(size_t(stride), 0);
    quint32 noise = 2463534242u + quint32(seed) * 977u;
    for (int y = 0; y < PageHeight; ++y) {
        for (int x = 0; x < PageWidth; ++x) {
            // An xorshift step: a state of zero would stay zero for good, and the start values for
            // seeds 1 to 8 are all nonzero.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            const int grain = int(noise & 15);
            row[size_t(3 * x)] = char((x / 8 + seed * 31 + grain) & 0xFF);
            row[size_t(3 * x + 1)] = char((y / 10 + seed * 17 + grain) & 0xFF);
            row[size_t(3 * x + 2)] = char(((x + y) / 16 + seed * 53) & 0xFF);
        }
        writeOrDie(file, row.data(), stride);
    }
}

const QStringList &PagePictures()
{
    static const QStringList pictures = [] {
        QStringList list;
        for (int i = 1; i <= PageFiles; ++i) {
            const QString path = BenchFolder() + QStringLiteral("/page%1.bmp").arg(i);
            WritePageBitmap(path, i);
            list << path;
        }
        return list;
    }();
    return pictures;
}

const QString &LargeListFile()
{
    static const QString path = [] {
        const QString p = BenchFolder() + QStringLiteral("/large.lst");
        QByteArray text;
        quint32 state = 12345;
        // The size is tested before each line, so the last one may run past 4 MiB by up to 120
        // bytes.
        while (text.size() < 4 * 1024 * 1024) {
            state = state * 1103515245u + 12345u;
            // Lengths run from 0 to 119, so a line can be empty. They come from the upper bits
            // because the low bits of such a generator repeat after short cycles.
            const int length = int((state >> 16) % 120);
            for (int i = 0; i < length; ++i)
                text += char(0xC0 + (i * 7 + int(state)) % 64); // Cyrillic letters in Windows-1251
            text += "\r\n";
        }
        QFile file(p);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot create %s", qPrintable(p));
        writeOrDie(file, text.constData(), text.size());
        return p;
    }();
    return path;
}

} // namespace Lumora::Bench
