// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/panels/contentslist.h"

#include "reader/look/describe.h"

namespace Lumora {

// Turns a picked row into a page number, and a page number back into a highlighted row.
ContentsList::ContentsList(QWidget *parent)
    : ListBox(parent)
{
    Describe(this, "LBContent", { 40, 72, 73, 73 });
    setBorder(false);
    setFont(TimesFont(16, true));
    setAccessibleName(QStringLiteral("Содержание"));
    hide();
    connect(this, &ListBox::picked, this, [this] { emit pagePicked(qint32(itemIndex()) + 1); });
}

// Appends without clearing, so rows match pages only if the list starts empty.
void ContentsList::fill(const QList<QByteArray> &titles)
{
    for (const QByteArray &title : titles)
        addLine(title);
}

void ContentsList::selectPage(qint32 page)
{
    // Widened first so the lowest qint32 can't overflow. With 9 entries, page 3 gives entry 2;
    // pages 0 and 10 give -1.
    const qint64 entry = qint64(page) - 1;
    selectEntry(entry >= 0 && entry < count() ? int(entry) : -1);
}

} // namespace Lumora
