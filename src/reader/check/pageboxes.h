#pragma once
// Where the main window puts the page picture, the page text and the gallery picture on a
// screen of a given size, by the window's own layout arithmetic (signed 32-bit values,
// division truncating toward zero, a product formed before it is divided, a size that
// would come out negative taken as 0). Pure arithmetic, no window: the content check asks
// it for the boxes a picture is stretched into and a page text is wrapped in. A test builds
// the real window and holds the two to the same boxes.

#include <QRect>
#include <QSize>

namespace Lumora {

struct PageBoxes
{
    QRect picture; // the page picture, in the window
    QRect text; // the page text
    QRect galleryPicture; // the gallery's picture, in the window (its panel placed in it)
};

PageBoxes PageBoxesFor(QSize screen);

// The proportions the page picture box and the gallery picture box are made in.
inline constexpr int PagePictureAspectWidth = 400;
inline constexpr int PagePictureAspectHeight = 490;
inline constexpr int GalleryPictureAspectWidth = 800;
inline constexpr int GalleryPictureAspectHeight = 550;

} // namespace Lumora
