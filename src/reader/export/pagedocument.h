// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The documents of the published book, as XHTML at the viewport with every box placed where
// the window places it: the story pages (the title and the text as real text, each sentence
// and each word a span with an id in reading order), the gallery's pages, the music page and
// the colophon; and the Media Overlay that reads a story page aloud, one clip per word (or
// sentence) of its narration.

#include "reader/export/pagenarration.h"
#include "reader/readaloud/readaloudtext.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

namespace Lumora {

// A picture of the page placed in its box. Centred pictures keep their own size inside
// the box and are cut at its edges.
struct PlacedPicture
{
    QString href; // from the page, "../images/bg.png"
    QRect box;
    QSize own; // for centred pictures
    bool centred = false;
    QString alt; // empty: decoration
    bool pagePicture = false;
};

struct PageFrame
{
    QString language; // "ru"
    QString styleHref; // "../css/book.css"
    QList<PlacedPicture> pieces; // back to front; the page picture's place among them marked
};

struct StoryPage
{
    int page = 0; // 1-based, as the page index counts
    ReadAloudText text;
    PlacedPicture picture;
    QRect titleBox;
    QRect textBox;
    QRect pageNumberBox;
    int textPixels = 15; // the text's size on this page
    int lineSpacing = 17;
};

struct GalleryItem
{
    int item = 0;
    QString caption;
    QString description;
    PlacedPicture picture;
    QRect captionBox;
    QRect descriptionBox;
};

struct MusicPiece
{
    QString name;
    QString href;
};

QByteArray StoryPageXhtml(const PageFrame &frame, const StoryPage &page);
QByteArray GalleryPageXhtml(const PageFrame &frame, const GalleryItem &item, const QString &heading);
QByteArray MusicPageXhtml(
    const PageFrame &frame, const QRect &box, const QString &heading, const QList<MusicPiece> &pieces);
QByteArray ColophonXhtml(const PageFrame &frame, const QRect &box, const QString &heading, const QString &about);

// pageHref and audioHref as seen from the overlay.
QByteArray MediaOverlaySmil(
    const QString &pageHref, const QString &audioHref, const ReadAloudText &text, const PageNarration &narration);

// The id of a word or sentence in its page, and of the page's text as a whole.
QString WordId(int index);
QString SentenceId(int index);
inline constexpr const char *PageTextId = "text";

// "12.345s", as clip times and durations are written.
QString ClockValue(double seconds);

} // namespace Lumora
