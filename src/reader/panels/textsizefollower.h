// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the reading text boxes at the book's text size. The reference box (the page text)
// is the size: the book's text size is whatever the reference box shows, and a new size the
// book announces moves every box by the same number of points from where it is.

#include "reader/book/bookobserver.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <initializer_list>

namespace Lumora {

class Book;

class TextSizeFollower : public QObject, public BookObserver
{
    Q_OBJECT

public:
    TextSizeFollower(Book &book, QWidget *reference, std::initializer_list<QWidget *> others);
    ~TextSizeFollower() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void textSizeChanged(qint32 points) override;

    Book &m_book;
    QPointer<QWidget> m_reference;
    QList<QPointer<QWidget>> m_boxes;
    // The size the boxes were last moved from.
    qint32 m_points = 0;
};

} // namespace Lumora
