// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title line: a text label whose line is drawn whole. A book's font may give its
// capitals' marks ("Ё", "Й") more height than the ascent it declares, and a plain label
// cuts the text at the line's top; this one brings the text down inside its box until the
// marks, as drawn, keep a little room above them, and does not cut them.

#include "platform/widgets/textlabel.h"

namespace Lumora {

class TitleLabel : public TextLabel
{
    Q_OBJECT

public:
    explicit TitleLabel(QWidget *parent = nullptr);

    // How far the text comes down, in pixels, for the font now set; measured when first
    // asked for (the first paint), not at every change of font on the way.
    int drop() const;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    mutable int m_drop = -1; // not yet measured
};

} // namespace Lumora
