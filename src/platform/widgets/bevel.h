// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A raised line along the top of its box (a light line over a dark one); takes no input.

#include <QWidget>

namespace Lumora {

class Bevel : public QWidget
{
    Q_OBJECT

public:
    explicit Bevel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Lumora
