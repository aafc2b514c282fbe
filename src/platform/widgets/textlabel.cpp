// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/textlabel.h"

#include <QEvent>

namespace Lumora {

// Sets up a QLabel for plain captions and, with auto-size on, resizes it to its text. setCaption,
// setAutoSize and a font change all lead to fitToText, which does nothing while auto-size is off.
// Colours live in the widget's palette, and transparency is the absence of automatic background
// filling.
TextLabel::TextLabel(QWidget *parent)
    : TextLabel(QString(), parent)
{
}

TextLabel::TextLabel(const QString &caption, QWidget *parent)
    : QLabel(parent)
{
    // Markup in a caption is shown as typed, not interpreted.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
    setText(caption);
}

void TextLabel::setCaption(const QString &caption)
{
    setText(caption);
    fitToText();
}

void TextLabel::setAutoSize(bool on)
{
    m_autoSize = on;
    fitToText();
}

void TextLabel::setTransparent(bool on)
{
    m_transparent = on;
    setAutoFillBackground(!on);
}

void TextLabel::setBackgroundColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    // The colour shows only when the background is filled, so setting one ends transparency.
    setTransparent(false);
}

void TextLabel::setTextColor(const QColor &color)
{
    QPalette pal = palette();
    // The Disabled group is left alone, so a disabled label keeps its own text colour.
    for (auto group : { QPalette::Active, QPalette::Inactive })
        pal.setColor(group, QPalette::WindowText, color);
    setPalette(pal);
}

QColor TextLabel::textColor() const
{
    return palette().color(QPalette::Active, QPalette::WindowText);
}

void TextLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void TextLabel::fitToText()
{
    if (!m_autoSize)
        return;
    // The box grows and shrinks to the right and downwards; its top-left corner stays.
    const QSize text = fontMetrics().size(Qt::TextSingleLine, this->text());
    const QMargins m = contentsMargins();
    // QLabel's margin() lies on all four sides, hence twice: a 50x13 text with margin 2 and no
    // contents margins gives 54x17.
    resize(text.width() + m.left() + m.right() + 2 * margin(), text.height() + m.top() + m.bottom() + 2 * margin());
}

} // namespace Lumora
