// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture half of a page turn: a 2000×2450 24-bit page read from disk and brought to
// the picture box, against the plainest possible full-size load of the same file.

#include "benchfiles.h"

#include "platform/bitmap/bitmap.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace Lumora::Bench;

quint32 le32(const uchar *p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

// The baseline: read the whole file and copy its B, G, R bytes into a full-size RGB32
// picture with a plain loop, trusting the header.
void PlainDecode(benchmark::State &state)
{
    const QStringList &files = PagePictures();
    int next = 0;
    for (auto _ : state) {
        QFile file(files[next++ % files.size()]);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot open a page picture");
            return;
        }
        const QByteArray bytes = file.readAll();
        const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
        const int w = int(le32(data + 18));
        const int h = int(le32(data + 22));
        const qint64 stride = (qint64(w) * 3 + 3) / 4 * 4;
        const uchar *pixels = data + le32(data + 10);
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y) {
            const uchar *src = pixels + (h - 1 - y) * stride;
            auto *dst = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < w; ++x, src += 3)
                dst[x] = 0xFF000000u | (quint32(src[2]) << 16) | (quint32(src[1]) << 8) | src[0];
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The reader's picture path: load straight into the box's size, then paint it there.
void PagePicture(benchmark::State &state)
{
    const QStringList &files = PagePictures();
    QImage box(BoxWidth, BoxHeight, QImage::Format_RGB32);
    int next = 0;
    for (auto _ : state) {
        const QImage picture = Lumora::LoadBitmapScaled(files[next++ % files.size()], box.size());
        QPainter painter(&box);
        painter.drawImage(0, 0, picture);
        painter.end();
        benchmark::DoNotOptimize(box.constBits());
    }
}

// For comparison: the full-size load followed by smooth scaling to the box.
void PictureFullThenScaled(benchmark::State &state)
{
    const QStringList &files = PagePictures();
    QImage box(BoxWidth, BoxHeight, QImage::Format_RGB32);
    int next = 0;
    for (auto _ : state) {
        const QImage full = Lumora::LoadBitmap(files[next++ % files.size()]);
        const QImage picture = full.scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&box);
        painter.drawImage(0, 0, picture);
        painter.end();
        benchmark::DoNotOptimize(box.constBits());
    }
}

} // namespace

BENCHMARK(PlainDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ComputeStatistics("min", Fastest);
BENCHMARK(PagePicture)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ComputeStatistics("min", Fastest);
BENCHMARK(PictureFullThenScaled)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest);
