// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The story's illustrations, one per story number, each drawn into a 400 x 490
// design space (the page picture's proportions); the caller scales to pixels.

#include <QList>
#include <QPainter>

#include <functional>

namespace Lumora::Book {

struct PageScene
{
    int story;
    std::function<void(QPainter &)> draw;
};

// Every story picture of the book, in page order of first appearance.
QList<PageScene> pageScenes();
// The picture shown when a story has none: a friendly empty frame.
void drawErrorPicture(QPainter &p);

} // namespace Lumora::Book
