// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures built into the programs (button glyph strips, panel background and band,
// stock push-button glyphs, the program icon and the launcher's pictures), generated at
// build time as Windows bitmaps and compiled in as resources ":/assets/<name>.bmp".
//
// Names: GlyphExit, GlyphGallery, GlyphMusic, GlyphAbout, GlyphContents, GlyphPrev,
// GlyphNext, GlyphGalleryClose (120 x 38, 3 states), GlyphSettings (31 x 26, 1 state),
// GlyphPrinter (32 x 16, 2 states), GlyphClose (36 x 18, 2 states), PanelBackground
// (128 x 128), PanelBand (400 x 41), ProgramIcon (32 x 32), StockOK, StockCancel,
// StockRetry, StockAbort (36 x 18, 2 states), and for the launcher LauncherBackground
// (400 x 300), LauncherBand (400 x 41), LauncherEdgeTop and LauncherEdgeBottom (400 x 12),
// LauncherEdgeLeft and LauncherEdgeRight (12 x 400), LauncherCorner (100 x 157),
// LauncherCover (400 x 453). The transparent colour of the glyph strips, the band and the
// corner is their bottom-left pixel.

#include <QImage>
#include <QString>
#include <QStringList>

namespace Lumora {

// The picture of that name; a null image for an unknown name. While a picture is held, asking
// for it again gives the same, shared image.
QImage BuiltinPicture(const QString &name);
// Its resource path, ":/assets/<name>.bmp".
QString BuiltinPicturePath(const QString &name);
QStringList BuiltinPictureNames();

} // namespace Lumora
