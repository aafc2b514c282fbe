// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gallery: pictures and maps of the story's places, each drawn into a
// 400 x 275 design space (the gallery picture's 800 : 550 proportions).

#include <QList>
#include <QPainter>

#include <functional>

namespace Lumora::Book {

struct GalleryScene
{
    std::function<void(QPainter &)> draw;
};

// In gallery order: item k is written as f<k+1>.bmp.
QList<GalleryScene> galleryScenes();

} // namespace Lumora::Book
