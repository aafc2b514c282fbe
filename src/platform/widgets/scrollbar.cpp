// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/scrollbar.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace Lumora {

namespace {

// The application's style, with a scroll bar drawn a band at a time into a picture of the
// band's height, then set in place: every fill is then too short to be shared out among
// threads. Pictures, not clips: the style sets clips of its own while it draws. Everything
// else, and the scroll bar's state (hovered, pressed), is the style's own.
class BandedStyle : public QProxyStyle
{
public:
    BandedStyle()
        : QProxyStyle(QApplication::style()->name())
    {
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
        const QWidget *widget) const override
    {
        // A horizontal bar is a few rows high: drawn whole, it is never shared out.
        const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
        if (control != CC_ScrollBar || !bar || bar->orientation != Qt::Vertical || !painter->device()) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect area = option->rect;
        const int length = area.height();
        const qreal ratio = painter->device()->devicePixelRatioF();
        const int band = std::max(1, int(ScrollBar::BandRows / ratio));
        for (int from = 0; from < length; from += band) {
            const int span = std::min(band, length - from);
            const QRect piece(area.left(), area.top() + from, area.width(), span);
            QImage picture((QSizeF(piece.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
            picture.setDevicePixelRatio(ratio);
            picture.fill(Qt::transparent);
            QPainter bandPainter(&picture);
            bandPainter.setRenderHints(painter->renderHints());
            bandPainter.translate(-piece.topLeft());
            QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
            bandPainter.end();
            painter->drawImage(piece.topLeft(), picture);
        }
    }
};

} // namespace

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
    , m_style(std::make_unique<BandedStyle>())
{
    setStyle(m_style.get());
}

ScrollBar::~ScrollBar()
{
    // The style outlives its last use by this widget.
    setStyle(nullptr);
}

} // namespace Lumora
