// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About panel: the book's About text over the page area, closed by its button or a
// double-click on the panel or the text.

#include "platform/widgets/panel.h"

namespace Lumora {

class BitBtn;
class Memo;

class AboutPanel : public Panel
{
    Q_OBJECT

public:
    explicit AboutPanel(QWidget *parent = nullptr);

    Memo *MmA = nullptr;
    BitBtn *BitBtn6 = nullptr;

signals:
    void closeRequested();
};

} // namespace Lumora
