// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/panels/textsizefollower.h"

#include "platform/widgets/fonts.h"
#include "reader/book/book.h"

#include <QEvent>

namespace Lumora {

TextSizeFollower::TextSizeFollower(Book &book, QWidget *reference, std::initializer_list<QWidget *> others)
    : m_book(book)
    , m_reference(reference)
    , m_points(FontPoints(reference))
{
    m_boxes.append(reference);
    for (QWidget *w : others)
        m_boxes.append(w);
    m_book.setTextSize(m_points);
    m_book.addObserver(this);
    reference->installEventFilter(this);
}

TextSizeFollower::~TextSizeFollower()
{
    m_book.removeObserver(this);
}

bool TextSizeFollower::eventFilter(QObject *watched, QEvent *event)
{
    // The page text's size changed by any hand: the book learns it, and the other boxes
    // stay where they are.
    if (watched == m_reference && event->type() == QEvent::FontChange) {
        m_points = FontPoints(m_reference);
        m_book.setTextSize(m_points);
    }
    return QObject::eventFilter(watched, event);
}

void TextSizeFollower::textSizeChanged(qint32 points)
{
    const qint32 change = points - m_points;
    m_points = points;
    if (change == 0)
        return;
    for (const QPointer<QWidget> &box : m_boxes) {
        if (box)
            SetFontPoints(box, FontPoints(box) + change);
    }
}

} // namespace Lumora
