#include "platform/bitmap/bitmapscaler.h"

#include <algorithm>

namespace Lumora {

// Weights are exact integers: across, a source pixel is `target width` units wide and a
// target pixel `source width` units; down, the same with heights. A target pixel's
// weights therefore always add up to source width × source height, and rounding never
// drifts along a row.

BitmapScaler::BitmapScaler(QSize source, QSize target)
    : m_source(source)
    , m_target(target)
    , m_result(target, QImage::Format_RGB32)
{
    if (m_result.isNull())
        return;
    const qint64 sw = source.width();
    const qint64 tw = target.width();
    m_spans.resize(size_t(tw));
    for (qint64 dx = 0; dx < tw; ++dx) {
        const qint64 start = dx * sw;
        const qint64 end = start + sw;
        const qint64 first = start / tw;
        const qint64 last = end / tw;
        Span &s = m_spans[size_t(dx)];
        s.first = int(first);
        s.firstWeight = quint32(tw - start % tw);
        s.full = int(last - first - 1);
        s.lastWeight = quint32(end % tw);
    }
    m_rowSums.assign(size_t(tw) * 3, 0);
    m_accumulators[0].assign(size_t(tw) * 3, 0);
    m_accumulators[1].assign(size_t(tw) * 3, 0);
    m_scale = 1.0 / (double(sw) * double(source.height()));
}

template<int Step, int B, int G, int R>
void BitmapScaler::sumRow(const uchar *pixels)
{
    const quint32 tw = quint32(m_target.width());
    quint32 *out = m_rowSums.data();
    for (const Span &s : m_spans) {
        const uchar *p = pixels + s.first * Step;
        quint32 b = p[B] * s.firstWeight;
        quint32 g = p[G] * s.firstWeight;
        quint32 r = p[R] * s.firstWeight;
        quint32 fb = 0, fg = 0, fr = 0;
        for (int k = 0; k < s.full; ++k) {
            p += Step;
            fb += p[B];
            fg += p[G];
            fr += p[R];
        }
        b += fb * tw;
        g += fg * tw;
        r += fr * tw;
        if (s.lastWeight != 0) {
            p += Step;
            b += p[B] * s.lastWeight;
            g += p[G] * s.lastWeight;
            r += p[R] * s.lastWeight;
        }
        out[0] = b;
        out[1] = g;
        out[2] = r;
        out += 3;
    }
}

void BitmapScaler::addBgrRow(int y, const uchar *pixels, int step)
{
    if (m_result.isNull() || y < 0 || y >= m_source.height())
        return;
    if (step == 3)
        sumRow<3, 0, 1, 2>(pixels);
    else
        sumRow<4, 0, 1, 2>(pixels);
    foldRow(y);
}

void BitmapScaler::addRgbRow(int y, const QRgb *pixels)
{
    if (m_result.isNull() || y < 0 || y >= m_source.height())
        return;
    const auto *bytes = reinterpret_cast<const uchar *>(pixels);
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN)
        sumRow<4, 0, 1, 2>(bytes);
    else
        sumRow<4, 3, 2, 1>(bytes);
    foldRow(y);
}

void BitmapScaler::foldRow(int y)
{
    const quint64 sh = quint64(m_source.height());
    const quint64 th = quint64(m_target.height());
    const quint64 start = quint64(y) * th;
    const quint64 end = start + th;
    const quint64 row = start / sh;
    const quint64 boundary = (row + 1) * sh;

    struct Share
    {
        quint64 row;
        quint64 weight;
    };
    Share shares[2] = {{row, std::min(end, boundary) - start}, {row + 1, 0}};
    if (end > boundary)
        shares[1].weight = end - boundary;

    const size_t n = m_rowSums.size();
    for (const Share &share : shares) {
        if (share.weight == 0 || share.row >= th)
            continue;
        const int slot = int(share.row & 1);
        quint64 *acc = m_accumulators[slot].data();
        const quint32 *sums = m_rowSums.data();
        for (size_t i = 0; i < n; ++i)
            acc[i] += share.weight * sums[i];
        m_rowWeights[slot] += quint32(share.weight);
        if (m_rowWeights[slot] < sh)
            continue;
        // Every source row of this target row has arrived: write it and free the slot.
        auto *out = reinterpret_cast<QRgb *>(m_result.scanLine(int(share.row)));
        for (int x = 0, i = 0; x < m_target.width(); ++x, i += 3) {
            const auto channel = [&](int k) { return qMin(255, int(double(acc[i + k]) * m_scale + 0.5)); };
            out[x] = qRgb(channel(2), channel(1), channel(0));
        }
        std::fill(acc, acc + n, 0);
        m_rowWeights[slot] = 0;
    }
}

} // namespace Lumora
