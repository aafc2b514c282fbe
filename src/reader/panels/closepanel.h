// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The close confirmation, "Закрыть программу?" with "Да" and "Нет".

#include "platform/widgets/panel.h"

namespace Lumora {

class BitBtn;

class ClosePanel : public Panel
{
    Q_OBJECT

public:
    explicit ClosePanel(QWidget *parent = nullptr);

    BitBtn *BitBtn4 = nullptr, *BitBtn5 = nullptr;

signals:
    void confirmed(); // "Да"
    void declined(); // "Нет"
};

} // namespace Lumora
