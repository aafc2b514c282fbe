// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The button glyphs: artwork for the tool buttons (40 x 38 per state), the settings gear
// (31 x 26, one state) and the 16-colour glyphs (printer, close and the stock push-button
// kinds), each as a finished strip ready to be written.

#include <QImage>

namespace Lumora::Art {

QImage ExitArt();
QImage GalleryArt();
QImage MusicArt();
QImage AboutArt();
QImage ContentsArt();
QImage PrevArt();
QImage NextArt();
QImage GalleryCloseArt();
QImage ReadAloudArt();

// One keyed state, 31 x 26.
QImage SettingsGlyph();

// Indexed images over the 16-colour palette, two states (normal, disabled) side by side.
QImage PrinterStrip();
QImage CloseStrip();
QImage StockOkStrip();
QImage StockCancelStrip();
QImage StockRetryStrip();
QImage StockAbortStrip();

} // namespace Lumora::Art
