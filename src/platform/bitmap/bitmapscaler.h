#pragma once
// Shrinks a picture row by row, by area averaging, without ever holding it at full size:
// each source row is folded into the (at most two) target rows it covers, and a target
// row is written out as soon as all of its source rows have arrived. Rows may arrive in
// any order of rows that is monotonic (top-down or bottom-up), as a bitmap stores them.

#include <QImage>
#include <QRgb>
#include <QSize>

#include <vector>

namespace Lumora {

class BitmapScaler
{
public:
    // target must be no larger than source in either direction.
    BitmapScaler(QSize source, QSize target);

    // False when the target picture could not be allocated.
    bool isValid() const { return !m_result.isNull(); }

    // Adds source row y (0 = top): width pixels of B, G, R bytes, `step` (3 or 4) apart.
    void addBgrRow(int y, const uchar *pixels, int step);
    // Adds source row y given as QRgb values.
    void addRgbRow(int y, const QRgb *pixels);

    // The target picture (Format_RGB32), complete once every source row was added.
    QImage result() const { return m_result; }

private:
    struct Span
    {
        int first; // first source pixel, covered by firstWeight
        int full; // pixels after it covered whole
        quint32 firstWeight;
        quint32 lastWeight; // the pixel after the whole ones; 0 when none
    };

    template<int Step, int B, int G, int R>
    void sumRow(const uchar *pixels);
    void foldRow(int y);

    QSize m_source;
    QSize m_target;
    std::vector<Span> m_spans;
    std::vector<quint32> m_rowSums; // the current source row, shrunk across: B, G, R
    std::vector<quint64> m_accumulators[2]; // target rows in progress, by parity
    quint32 m_rowWeights[2] = {0, 0};
    double m_scale = 0;
    QImage m_result;
};

} // namespace Lumora
