// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace Lumora::Art {

// Pixel helpers that take artwork with alpha to bitmaps without it. Artwork drawn on a canvas is
// recoloured by Greyed or Pressed, flattened by Keyed and joined by Side; ThreeStateStrip runs
// that whole path. Quantise and To256Colours are the separate route to indexed images. The image
// functions leave their input unchanged and return a new image, while Noise is the one piece here
// that carries state from call to call.
QImage Canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so the fill is required.
    image.fill(Qt::transparent);
    return image;
}

void Smooth(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

QImage Keyed(const QImage &art, const QColor &edgeBackground)
{
    // Straight alpha is needed here: premultiplied channels would be scaled by alpha a second time
    // in the blend below.
    const QImage src = art.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    // rgb() gives an opaque value, as qRgb does, so the two can be compared directly further down.
    const QRgb key = KeyColor().rgb();
    for (int y = 0; y < src.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int a = qAlpha(in[x]);
            // The result has no alpha, so each pixel is either key or artwork. Alpha 63 becomes
            // key; alpha 64 is kept, and black at 64 over a 239 background comes out as 179.
            if (a < 64) {
                line[x] = key;
                continue;
            }
            const double t = a / 255.0;
            int r = int(std::lround(qRed(in[x]) * t + edgeBackground.red() * (1 - t)));
            int g = int(std::lround(qGreen(in[x]) * t + edgeBackground.green() * (1 - t)));
            int b = int(std::lround(qBlue(in[x]) * t + edgeBackground.blue() * (1 - t)));
            // Keep artwork off the key colour even where blending would land on it.
            if (qRgb(r, g, b) == key)
                g = 1;
            line[x] = qRgb(r, g, b);
        }
    }
    return out;
}

QImage Greyed(const QImage &art)
{
    QImage out = art.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Maps luminance 0 to 255 onto 96 to 216, so black turns to 96, mid grey 128 to 156
            // and white to 216. Alpha is kept, which leaves the outline unchanged.
            const int g = 96 + qGray(line[x]) * 120 / 255;
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Pressed(const QImage &art)
{
    QImage out = art.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            // Multiplies before dividing, since 4 / 5 alone would be zero in integers. A channel
            // of 200 becomes 160.
            line[x] = qRgba(qRed(c) * 4 / 5, qGreen(c) * 4 / 5, qBlue(c) * 4 / 5, qAlpha(c));
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Measures first, then draws: the strip is as wide as all images together and as high as the
// tallest. Images are aligned at the top, so the space under a shorter one stays in the key
// colour.
QImage Side(const QList<QImage> &images)
{
    int w = 0, h = 0;
    for (const QImage &i : images) {
        w += i.width();
        h = std::max(h, i.height());
    }
    QImage strip(w, h, QImage::Format_RGB32);
    strip.fill(KeyColor());
    QPainter p(&strip);
    int x = 0;
    for (const QImage &i : images) {
        p.drawImage(x, 0, i);
        x += i.width();
    }
    return strip;
}

// Keying comes last for each state, otherwise the key pixels would be greyed or darkened too. The
// pressed image blends its edges towards a darker face, about 217 instead of 239.
QImage ThreeStateStrip(const QImage &art)
{
    return Side(
        { Keyed(art, FaceColor()), Keyed(Greyed(art), FaceColor()), Keyed(Pressed(art), FaceColor().darker(110)) });
}

// Quantise stores positions in this list, so the order decides the index values. The key colour is
// itself an entry, at index 13, and therefore survives quantising exactly.
QList<QRgb> Vga16()
{
    return { qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0), qRgb(0, 0, 128), qRgb(128, 0, 128),
        qRgb(0, 128, 128), qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0),
        qRgb(255, 255, 0), qRgb(0, 0, 255), qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255) };
}

// Compares each pixel with the whole palette by squared RGB distance. The palette may hold at most
// 256 entries, because the index is stored in one byte.
QImage Quantise(const QImage &image, const QList<QRgb> &palette)
{
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    QImage out(src.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < src.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        uchar *line = out.scanLine(y);
        for (int x = 0; x < src.width(); ++x) {
            int best = 0;
            long bestDistance = -1;
            for (int i = 0; i < palette.size(); ++i) {
                const long dr = qRed(in[x]) - qRed(palette[i]);
                const long dg = qGreen(in[x]) - qGreen(palette[i]);
                const long db = qBlue(in[x]) - qBlue(palette[i]);
                const long d = dr * dr + dg * dg + db * db;
                // The strict comparison lets the earlier entry win a tie: in the 16-colour
                // palette, grey 160 is equally far from 192 and 128 and takes 192, which is listed
                // first.
                if (bestDistance < 0 || d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            line[x] = uchar(best);
        }
    }
    return out;
}

QImage To256Colours(const QImage &image)
{
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> used;
    QHash<QRgb, int> seen;
    for (int y = 0; y < src.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            if (!seen.contains(in[x])) {
                seen.insert(in[x], used.size());
                used.append(in[x]);
            }
        }
    }
    // Each pixel finds its own colour at distance zero here, so this path loses nothing.
    if (used.size() <= 256)
        return Quantise(src, used);
    // More than 256 colours: group them by their top four bits per channel and keep the
    // average colour of the 256 most used groups.
    struct Group
    {
        long r = 0, g = 0, b = 0, n = 0;
    };
    QHash<int, Group> groups;
    for (int y = 0; y < src.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            // Packs the three four-bit values into a 12-bit number, at most 4096 groups. For (200,
            // 100, 50) the parts are 12, 6 and 3, giving 3171.
            const int id = ((qRed(in[x]) >> 4) << 8) | ((qGreen(in[x]) >> 4) << 4) | (qBlue(in[x]) >> 4);
            Group &g = groups[id];
            g.r += qRed(in[x]);
            g.g += qGreen(in[x]);
            g.b += qBlue(in[x]);
            ++g.n;
        }
    }
    QList<std::pair<long, int>> ranked;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        ranked.append({ it.value().n, it.key() });
    // QHash has no fixed iteration order, so equal counts are settled by group number to keep the
    // palette the same on every run.
    std::sort(ranked.begin(), ranked.end(),
        [](const auto &a, const auto &b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
    QList<QRgb> palette;
    // A group exists only once a pixel has been counted in it, so n is at least 1 in the division.
    // Pixels of groups that miss the cut go to the nearest palette colour kept.
    for (int i = 0; i < ranked.size() && i < 256; ++i) {
        const Group &g = groups[ranked[i].second];
        palette.append(qRgb(int(g.r / g.n), int(g.g / g.n), int(g.b / g.n)));
    }
    return Quantise(src, palette);
}

// The state must never be zero, since zero would only produce zero; the constructor rules it out
// and these steps cannot turn a nonzero state into it. Changing a shift or the order changes every
// texture.
quint32 Noise::next()
{
    // xorshift32
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state;
}

// Gives a at t = 0 and b at t = 1, with t outside that range clamped. Channels of 100 and 200 at
// 0.25 give 125. The result is opaque whatever alpha the inputs have.
QColor Mix(const QColor &a, const QColor &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor(int(std::lround(a.red() * (1 - t) + b.red() * t)),
        int(std::lround(a.green() * (1 - t) + b.green() * t)), int(std::lround(a.blue() * (1 - t) + b.blue() * t)));
}

} // namespace Lumora::Art
