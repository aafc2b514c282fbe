// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shrinks a picture row by row, by area averaging, without ever holding it at full size:
// each source row is added, weighted by how much of it each target row covers, into the
// (at most two) target rows it overlaps; a target row is then shrunk across and written
// out as soon as all of its source rows have arrived. Rows may come top-down or
// bottom-up, as a bitmap stores them.

#include <QImage>
#include <QRgb>
#include <QSize>

#include <vector>

namespace Lumora {

class BitmapScaler
{
public:
    // target must be no larger than source in either direction. step is the distance in
    // bytes between the pixels of the rows that will be added: 3 or 4.
    BitmapScaler(QSize source, QSize target, int step);

    // False when the target picture could not be allocated.
    bool isValid() const { return !m_result.isNull(); }

    // Adds source row y (0 = top): width pixels of B, G, R bytes, `step` bytes apart.
    void addBgrRow(int y, const uchar *pixels);
    // Adds source row y given as QRgb values (the scaler must have step 4).
    void addRgbRow(int y, const QRgb *pixels);

    // The target picture (Format_RGB32), complete once every source row was added.
    QImage result() const { return m_result; }

private:
    struct Span
    {
        int first; // offset of the first source pixel's first byte, covered by firstWeight
        int full; // pixels after it covered whole
        quint32 firstWeight;
        quint32 lastWeight; // the pixel after the whole ones; 0 when none
    };

    template <typename Acc, typename Sum> void writeRow(int row, const Acc *acc, double scale);
    template <int Step> void writeRowPairs(int row, const quint16 *acc, double scale);
    void finishRow(int slot, quint64 row);

    QSize m_source;
    QSize m_target;
    int m_step;
    std::vector<Span> m_spans;
    // The same spans as weights on pairs of neighbouring pixels, for the vector path:
    // target pixel dx reads m_pairs pairs from m_pairStart[dx], each weighted by the two
    // 16-bit halves of m_pairWeights[dx * m_pairs + k]. Empty when that path is not used.
    int m_pairs = 0;
    std::vector<int> m_pairStart;
    std::vector<qint32> m_pairWeights;
    // Down the picture a full source row weighs m_rowWeight. When that is at least 1 the
    // target rows in progress add up in 15 bits (fast); otherwise, for extreme shrinking,
    // in 32 bits with exact weights.
    quint32 m_rowWeight = 0;
    bool m_narrow = true;
    std::vector<quint16> m_narrowRows[2]; // target rows in progress, by parity
    std::vector<quint32> m_wideRows[2];
    quint64 m_covered[2] = { 0, 0 }; // how much of each target row has arrived, exactly
    quint32 m_weightSum[2] = { 0, 0 }; // the weights added into each, to divide by
    std::vector<uchar> m_bgrx; // a QRgb row as bytes, where QRgb is not stored B, G, R
    QImage m_result;
};

} // namespace Lumora
