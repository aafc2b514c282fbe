#pragma once
// The screen size, read once at program start before any window exists. The main window
// places its controls from it (LayoutMainWindow).

#include <QtGlobal>

namespace Lumora {

extern qint32 ScreenWidth;
extern qint32 ScreenHeight;

void ReadScreenSize();

// The page picture's and the ornament's width : height.
constexpr qint32 PictureAspectWidth = 400;
constexpr qint32 PictureAspectHeight = 490;
constexpr qint32 OrnamentAspectHeight = 41;
constexpr qint32 OrnamentAspectWidth = 400;

} // namespace Lumora
