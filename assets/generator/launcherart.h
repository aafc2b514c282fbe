// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The launcher's pictures: background, ornament strip, edge strips, corner vine and the
// book's cover.

#include <QImage>

namespace Lumora::Art {

QImage LauncherBackground(); // 400 x 300
QImage LauncherBand(); // 400 x 41, keyed
QImage LauncherEdge(bool horizontal, bool lightSide); // 400 x 12 or 12 x 400
QImage LauncherCorner(); // 100 x 157, keyed
QImage LauncherCover(); // 400 x 453

} // namespace Lumora::Art
