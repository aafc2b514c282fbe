// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "iconart.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

namespace Lumora::Art {

// Expects the caller to have set smoothing and scale. The pen and brush are left changed on
// return.
void DrawProgramIcon(QPainter &p)
{
    // Sky and sunrise behind the book.
    QLinearGradient sky(0, 0, 0, 20);
    sky.setColorAt(0, QColor(70, 110, 200));
    sky.setColorAt(1, QColor(250, 190, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);
    p.setBrush(QColor(255, 214, 60));
    p.drawEllipse(QPointF(16, 17), 7, 7);
    p.setPen(QPen(QColor(255, 230, 120), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 7; ++i) {
        // With y pointing down, angles from pi to 2 pi lie above the sun. The half step centres
        // the fan, so the fourth of the seven rays points straight up.
        const double a = M_PI + (i + 0.5) * M_PI / 7;
        p.drawLine(QPointF(16 + 9 * std::cos(a), 17 + 9 * std::sin(a)),
            QPointF(16 + 12.5 * std::cos(a), 17 + 12.5 * std::sin(a)));
    }
    // The open book.
    p.setPen(QPen(QColor(90, 50, 20), 1.2));
    // The book is painted over the lower part of the sun, which spans y = 10 to 24, so the sun
    // seems to rise behind it.
    p.setBrush(QColor(140, 40, 30));
    QPainterPath cover;
    cover.moveTo(2, 20);
    cover.lineTo(16, 23);
    cover.lineTo(30, 20);
    cover.lineTo(30, 29);
    cover.lineTo(16, 31);
    cover.lineTo(2, 29);
    cover.closeSubpath();
    p.drawPath(cover);
    p.setBrush(QColor(252, 244, 222));
    QPainterPath left, right;
    left.moveTo(3.5, 19);
    left.cubicTo(8, 17.5, 13, 18.5, 16, 21);
    left.lineTo(16, 29);
    left.cubicTo(13, 27, 8, 26.5, 3.5, 27.5);
    left.closeSubpath();
    right.moveTo(28.5, 19);
    right.cubicTo(24, 17.5, 19, 18.5, 16, 21);
    right.lineTo(16, 29);
    right.cubicTo(19, 27, 24, 26.5, 28.5, 27.5);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(150, 130, 110), 0.7));
    for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(6, 21.5 + i * 1.8), QPointF(13.5, 22.2 + i * 1.8));
        p.drawLine(QPointF(18.5, 22.2 + i * 1.8), QPointF(26, 21.5 + i * 1.8));
    }
}

QImage ProgramIconArt(int size)
{
    QImage art(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before painting.
    art.fill(Qt::transparent);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Dividing by 32.0 keeps the fraction: size 48 scales by 1.5, where whole-number division
    // would give 1.
    p.scale(size / 32.0, size / 32.0);
    DrawProgramIcon(p);
    p.end();
    return art;
}

} // namespace Lumora::Art
