// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The EPUB's package document (its identity, what the reading system needs to lay it out
// and read it aloud, and its accessibility as it is), the navigation document (the contents
// from the page titles, the page list, the landmarks), the container and the style sheet.

#include <QByteArray>
#include <QList>
#include <QString>

namespace Lumora {

struct ManifestItem
{
    QString id;
    QString href; // from the package document
    QString mediaType;
    QString properties; // "nav", "cover-image", "svg" ...
    QString overlay; // the id of the page's Media Overlay
    double overlaySeconds = -1; // for an overlay: its duration
    bool inSpine = false;
};

struct NavEntry
{
    QString title;
    QString href; // from the navigation document
};

struct EpubBook
{
    QString identifier; // "urn:uuid:..."
    QString title;
    QString language;
    QString modified; // "2026-12-16T10:00:00Z"
    QList<ManifestItem> items; // in reading order for those in the spine
    bool narrated = false; // any page read aloud
    bool everyStoryNarrated = false;
    bool picturesDescribed = false; // every page picture has the book maker's description
    QString summary; // the accessibility summary, in the book's language
    QList<NavEntry> contents;
    QList<NavEntry> pages; // the page list: one per page of the page index
    NavEntry bodyStart;
    NavEntry appendix; // the gallery, if any
    NavEntry colophon;
};

QByteArray PackageDocument(const EpubBook &book);
QByteArray NavigationDocument(const EpubBook &book, const QString &styleHref);
QByteArray ContainerDocument(const QString &packagePath);
// The book's look: its two fonts, the page's boxes, the reader's marks.
QByteArray StyleSheet(const QString &titleFontHref, const QString &textFontHref, int titlePixels, int titleLineHeight);

} // namespace Lumora
