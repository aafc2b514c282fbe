// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button with a glyph beside its caption. The stock kinds OK, Cancel, Retry and
// Abort show the stock glyph strip the caller hands with the kind (the program's own art;
// the platform draws none); OK also makes it a default button (Enter) and Cancel a cancel
// button (Esc), as InstallDialogKeys (dialogkeys.h) applies them. A glyph strip holds the
// normal and disabled images side by side; its bottom-left colour is transparent.

#include "platform/widgets/button.h"

#include <QImage>

namespace Lumora {

enum class BitBtnKind { Custom, OK, Cancel, Retry, Abort };

class BitBtn : public Button
{
    Q_OBJECT

public:
    explicit BitBtn(QWidget *parent = nullptr);
    explicit BitBtn(const QString &caption, QWidget *parent = nullptr);

    // A stock kind shows stockGlyph, a strip of two images; Custom keeps the glyph it has.
    void setKind(BitBtnKind kind, const QImage &stockGlyph = QImage());
    BitBtnKind kind() const { return m_kind; }

    void setGlyph(const QImage &strip, int numGlyphs);
    const QImage &glyphStrip() const { return m_strip; }
    int numGlyphs() const { return m_numGlyphs; }

private:
    void updateIcon();

    BitBtnKind m_kind = BitBtnKind::Custom;
    QImage m_strip;
    int m_numGlyphs = 0;
};

} // namespace Lumora
