// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap/bitmapscaler.h"

#include "platform/bitmap/picturememory.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Lumora {

// Coverage is counted in exact integers: across, a source pixel is `target width` units
// wide and a target pixel `source width` units; down, the same with heights. So every
// target pixel covers exactly source width × source height units and nothing drifts.
//
// Adding whole source rows into 16-bit sums is what makes shrinking a large page cheap.
// For that the weight of a full row is scaled to m_rowWeight, chosen so that the weights
// a target row receives add up to at most 128: 255 × 128 stays below 32768, which the
// signed 16-bit multiply-add of the vector path across needs. The weights actually added
// are summed per target row and divided out at the end.

namespace {

constexpr quint32 NarrowBudget = 127;
#if defined(__SSE2__)
// Beyond this many pixel pairs per target pixel the pair tables would outgrow their use.
constexpr qint64 MaxPairs = 32;
#endif

void addWeighted(quint16 *acc, const uchar *row, size_t n, quint16 weight)
{
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i w = _mm_set1_epi16(short(weight));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + i));
        const __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(bytes, zero), w);
        const __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(bytes, zero), w);
        auto *a = reinterpret_cast<__m128i *>(acc + i);
        _mm_storeu_si128(a, _mm_add_epi16(_mm_loadu_si128(a), lo));
        _mm_storeu_si128(a + 1, _mm_add_epi16(_mm_loadu_si128(a + 1), hi));
    }
#endif
    for (; i < n; ++i)
        acc[i] = quint16(acc[i] + row[i] * weight);
}

void addWeighted(quint32 *acc, const uchar *row, size_t n, quint32 weight)
{
    for (size_t i = 0; i < n; ++i)
        acc[i] += row[i] * weight;
}

} // namespace

BitmapScaler::BitmapScaler(QSize source, QSize target, int step)
    : m_source(source)
    , m_target(target)
    , m_step(step)
    , m_result(NewPicture(target))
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
        s.first = int(first * step);
        s.firstWeight = quint32(tw - start % tw);
        s.full = int(last - first - 1);
        s.lastWeight = quint32(end % tw);
    }

    m_rowWeight = quint32(NarrowBudget * qint64(target.height()) / source.height());
    m_narrow = m_rowWeight >= 1;
    if (!m_narrow)
        m_rowWeight = quint32(target.height());

#if defined(__SSE2__)
    // A span touches at most this many source pixels; pairs cover them two by two.
    const qint64 touched = (sw + tw - 1) / tw + 1;
    if (m_narrow && tw < 32768 && (touched + 1) / 2 <= MaxPairs) {
        m_pairs = int((touched + 1) / 2);
        m_pairStart.resize(size_t(tw));
        m_pairWeights.assign(size_t(tw * m_pairs), 0);
        for (qint64 dx = 0; dx < tw; ++dx) {
            const Span &s = m_spans[size_t(dx)];
            std::vector<quint32> weights(size_t(2 * m_pairs), 0);
            weights[0] = s.firstWeight;
            for (int k = 1; k <= s.full; ++k)
                weights[size_t(k)] = quint32(tw);
            weights[size_t(s.full + 1)] = s.lastWeight;
            m_pairStart[size_t(dx)] = s.first;
            for (int k = 0; k < m_pairs; ++k)
                m_pairWeights[size_t(dx * m_pairs + k)]
                    = qint32(weights[size_t(2 * k)] | (weights[size_t(2 * k + 1)] << 16));
        }
    }
#endif

    // Room past the end for the last pairs' reads, whose extra pixels weigh nothing.
    const size_t n = size_t(sw) * size_t(step) + size_t(2 * m_pairs + 2) * size_t(step) + 8;
    for (int slot = 0; slot < 2; ++slot) {
        if (m_narrow)
            m_narrowRows[slot].assign(n, 0);
        else
            m_wideRows[slot].assign(n, 0);
    }
}

void BitmapScaler::addRgbRow(int y, const QRgb *pixels)
{
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        addBgrRow(y, reinterpret_cast<const uchar *>(pixels));
    } else {
        m_bgrx.resize(size_t(m_source.width()) * 4);
        for (int x = 0; x < m_source.width(); ++x) {
            m_bgrx[size_t(4 * x)] = uchar(qBlue(pixels[x]));
            m_bgrx[size_t(4 * x + 1)] = uchar(qGreen(pixels[x]));
            m_bgrx[size_t(4 * x + 2)] = uchar(qRed(pixels[x]));
        }
        addBgrRow(y, m_bgrx.data());
    }
}

void BitmapScaler::addBgrRow(int y, const uchar *pixels)
{
    if (m_result.isNull() || y < 0 || y >= m_source.height())
        return;
    const quint64 sh = quint64(m_source.height());
    const quint64 th = quint64(m_target.height());
    const quint64 start = quint64(y) * th;
    const quint64 end = start + th;
    const quint64 row = start / sh;
    const quint64 boundary = (row + 1) * sh;

    // The row's coverage of the first target row it touches, and of the next one.
    const quint64 covers[2] = { std::min(end, boundary) - start, end > boundary ? end - boundary : 0 };
    quint32 weights[2];
    if (m_narrow) {
        weights[0] = quint32((covers[0] * m_rowWeight + th / 2) / th);
        weights[1] = m_rowWeight - weights[0];
    } else {
        weights[0] = quint32(covers[0]);
        weights[1] = quint32(covers[1]);
    }

    const size_t n = size_t(m_source.width()) * size_t(m_step);
    for (int k = 0; k < 2; ++k) {
        const quint64 target = row + quint64(k);
        if (covers[k] == 0 || target >= th)
            continue;
        const int slot = int(target & 1);
        if (weights[k] != 0) {
            if (m_narrow)
                addWeighted(m_narrowRows[slot].data(), pixels, n, quint16(weights[k]));
            else
                addWeighted(m_wideRows[slot].data(), pixels, n, weights[k]);
            m_weightSum[slot] += weights[k];
        }
        m_covered[slot] += covers[k];
        if (m_covered[slot] >= sh)
            finishRow(slot, target);
    }
}

void BitmapScaler::finishRow(int slot, quint64 row)
{
    const double scale = 1.0 / (double(m_source.width()) * double(std::max<quint32>(m_weightSum[slot], 1)));
    if (m_narrow) {
        const quint16 *acc = m_narrowRows[slot].data();
        if (m_pairs > 0 && m_step == 3)
            writeRowPairs<3>(int(row), acc, scale);
        else if (m_pairs > 0)
            writeRowPairs<4>(int(row), acc, scale);
        else
            writeRow<quint16, quint32>(int(row), acc, scale);
        std::fill(m_narrowRows[slot].begin(), m_narrowRows[slot].end(), 0);
    } else {
        writeRow<quint32, quint64>(int(row), m_wideRows[slot].data(), scale);
        std::fill(m_wideRows[slot].begin(), m_wideRows[slot].end(), 0);
    }
    m_covered[slot] = 0;
    m_weightSum[slot] = 0;
}

template <typename Acc, typename Sum> void BitmapScaler::writeRow(int row, const Acc *acc, double scale)
{
    const Sum tw = Sum(m_target.width());
    const int step = m_step;
    auto *out = reinterpret_cast<QRgb *>(m_result.scanLine(row));
    for (const Span &s : m_spans) {
        const Acc *p = acc + s.first;
        Sum b = Sum(p[0]) * s.firstWeight;
        Sum g = Sum(p[1]) * s.firstWeight;
        Sum r = Sum(p[2]) * s.firstWeight;
        Sum fb = 0, fg = 0, fr = 0;
        for (int k = 0; k < s.full; ++k) {
            p += step;
            fb += p[0];
            fg += p[1];
            fr += p[2];
        }
        b += fb * tw;
        g += fg * tw;
        r += fr * tw;
        if (s.lastWeight != 0) {
            p += step;
            b += Sum(p[0]) * s.lastWeight;
            g += Sum(p[1]) * s.lastWeight;
            r += Sum(p[2]) * s.lastWeight;
        }
        const auto channel = [scale](Sum v) { return std::min(255, int(double(v) * scale + 0.5)); };
        *out++ = qRgb(channel(r), channel(g), channel(b));
    }
}

template <int Step> void BitmapScaler::writeRowPairs(int row, const quint16 *acc, double scale)
{
#if defined(__SSE2__)
    // Two neighbouring pixels loaded together are interleaved channel by channel
    // (B B G G R R . .), so one signed multiply-add weighs both into 32-bit B, G, R sums.
    auto *out = reinterpret_cast<QRgb *>(m_result.scanLine(row));
    const __m128 factor = _mm_set1_ps(float(scale));
    const int pairs = m_pairs;
    const qint32 *weights = m_pairWeights.data();
    for (int dx = 0; dx < m_target.width(); ++dx, weights += pairs) {
        const quint16 *p = acc + m_pairStart[size_t(dx)];
        __m128i sum = _mm_setzero_si128();
        for (int k = 0; k < pairs; ++k, p += 2 * Step) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            const __m128i both = _mm_unpacklo_epi16(v, _mm_srli_si128(v, 2 * Step));
            sum = _mm_add_epi32(sum, _mm_madd_epi16(both, _mm_set1_epi32(weights[k])));
        }
        __m128i px = _mm_cvtps_epi32(_mm_mul_ps(_mm_cvtepi32_ps(sum), factor));
        px = _mm_packs_epi32(px, px);
        px = _mm_packus_epi16(px, px);
        out[dx] = 0xFF000000u | (quint32(_mm_cvtsi128_si32(px)) & 0x00FFFFFFu);
    }
#else
    writeRow<quint16, quint32>(row, acc, scale);
#endif
}

} // namespace Lumora
