// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a view of the book hears: each change the book announces, with the new value. Every
// call has an empty default, so an observer takes only what it shows. An observer may raise
// the platform's error; it reaches whoever changed the value.

#include <QString>

namespace Lumora {

class BookObserver
{
public:
    virtual ~BookObserver() = default;

    virtual void currentPageChanged(qint32 page) { Q_UNUSED(page); }
    virtual void musicChosen(qint32 index) { Q_UNUSED(index); }
    virtual void textSizeChanged(qint32 points) { Q_UNUSED(points); }
    // A value kept between runs, by its stored name.
    virtual void storedValueChanged(const QString &name, qint32 value)
    {
        Q_UNUSED(name);
        Q_UNUSED(value);
    }
};

} // namespace Lumora
