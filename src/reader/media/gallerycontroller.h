// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gallery of pictures and maps: the gallery list, one item at a time in the gallery
// panel with its description, its caption in the title line, and the panel's two arrows.
// Each step of showing an item that fails raises the platform's error there.

#include <QObject>

#include <functional>

namespace Lumora {

class Book;
class GalleryPanel;
class TextLabel;

class GalleryController : public QObject
{
    Q_OBJECT

public:
    // title is the window's title line; click sounds the arrows.
    GalleryController(
        Book &book, GalleryPanel &panel, TextLabel &title, std::function<void()> click, QObject *parent = nullptr);

    void LoadGalleryList();
    void ShowPhoto(qint32 k);
    // Opening the gallery: the first item, or on failure the title line as it was.
    void ShowFirstPhoto();
    void SBFNextClick();
    void SBFPrevClick();

private:
    Book &m_book;
    GalleryPanel &m_panel;
    TextLabel &m_title;
    std::function<void()> m_click;
};

} // namespace Lumora
