// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of contents: one entry per page title, opened over the page area in place of
// the page text. It is a list box on the window itself rather than a framed panel, so it
// has no panel of its own around it. Entry i is page i + 1.

#include "platform/widgets/listbox.h"

namespace Lumora {

class ContentsList : public ListBox
{
    Q_OBJECT

public:
    explicit ContentsList(QWidget *parent = nullptr);

    void fill(const QList<QByteArray> &titles);
    // Highlights the page's entry; a page without an entry leaves nothing highlighted and
    // the list at its top.
    void selectPage(qint32 page);

signals:
    // The user picked an entry: the page it stands for.
    void pagePicked(qint32 page);
};

} // namespace Lumora
