// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print panel: print the page's text, its picture, or both, through the preview.

#include "platform/widgets/panel.h"

namespace Lumora {

class BitBtn;
class CheckBox;
class PictureBox;

class PrintPanel : public Panel
{
    Q_OBJECT

public:
    explicit PrintPanel(QWidget *parent = nullptr);

    // The empty picture printed when the page's picture is not.
    PictureBox *ImEmpty = nullptr;
    CheckBox *CBTextP = nullptr;
    BitBtn *BitBtn8 = nullptr;
    CheckBox *CBPicP = nullptr;
    BitBtn *BitBtn9 = nullptr;

signals:
    void closeRequested(); // "Закрыть"
    void printRequested(); // "Печать/Просмотр"
};

} // namespace Lumora
