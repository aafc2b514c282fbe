// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/export/epubpackage.h"

#include "reader/export/pagedocument.h"
#include "reader/export/xmldocument.h"

#include <QFile>
#include <QXmlStreamWriter>

#include <utility>

// The style sheet's resource lives in this static library; it is registered by hand, as
// the linker would otherwise leave it out.
static void initStyleResource()
{
    // The macro declares a function and so cannot be used inside a namespace, which is why this
    // wrapper stands outside Lumora.
    Q_INIT_RESOURCE(epubstyle);
}

namespace Lumora {

namespace {

const QString Opf = QStringLiteral("http://www.idpf.org/2007/opf");
const QString Dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
const QString &Ops = OpsNamespace;

// Writes one EPUB 3 property with its value as element text. refines is "#" and a manifest id when
// the statement concerns a single item; left empty, it concerns the whole publication.
void meta(QXmlStreamWriter &xml, const QString &property, const QString &value, const QString &refines = {})
{
    xml.writeStartElement(QStringLiteral("meta"));
    xml.writeAttribute(QStringLiteral("property"), property);
    if (!refines.isEmpty())
        xml.writeAttribute(QStringLiteral("refines"), refines);
    xml.writeCharacters(value);
    xml.writeEndElement();
}

void navList(QXmlStreamWriter &xml, const QList<NavEntry> &entries)
{
    xml.writeStartElement(QStringLiteral("ol"));
    for (const NavEntry &e : entries) {
        xml.writeStartElement(QStringLiteral("li"));
        xml.writeStartElement(QStringLiteral("a"));
        xml.writeAttribute(QStringLiteral("href"), e.href);
        xml.writeCharacters(e.title);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// A navigation list's element and heading; role: its ARIA role, where the type has one.
void startNav(QXmlStreamWriter &xml, const QString &type, const QString &role, const QString &id, bool hidden,
    const std::pair<QString, QString> &heading)
{
    // Opens the element and leaves it open: the caller writes the list and then ends it. The
    // attributes must precede the heading, because the stream writer accepts them only directly
    // after a start tag.
    xml.writeStartElement(QStringLiteral("nav"));
    xml.writeAttribute(Ops, QStringLiteral("type"), type);
    if (!role.isEmpty())
        xml.writeAttribute(QStringLiteral("role"), role);
    xml.writeAttribute(QStringLiteral("id"), id);
    // A hidden list is not shown when the document is displayed as a page, but reading systems can
    // still use it.
    if (hidden)
        xml.writeAttribute(QStringLiteral("hidden"), QStringLiteral("hidden"));
    xml.writeTextElement(heading.first, heading.second);
}

} // namespace

// Writes metadata, manifest and spine from the finished EpubBook. The items are walked three
// times, for durations, for the manifest and for the reading order, so they must be complete
// before the call.
QByteArray PackageDocument(const EpubBook &book)
{
    XmlDocument doc(true);
    QXmlStreamWriter &xml = doc.xml();
    xml.writeDefaultNamespace(Opf);
    xml.writeStartElement(Opf, QStringLiteral("package"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("3.0"));
    // Names the id of the dc:identifier element below; the two "uid" strings must stay equal or
    // the package has no valid identifier.
    xml.writeAttribute(QStringLiteral("unique-identifier"), QStringLiteral("uid"));
    xml.writeAttribute(QStringLiteral("xml:lang"), book.language);
    // A prefixed property needs its vocabulary declared. The ibooks:soundtrack property on the
    // opening music piece depends on the last of these.
    xml.writeAttribute(QStringLiteral("prefix"),
        QStringLiteral(
            "rendition: http://www.idpf.org/vocab/rendition/# a11y: http://www.idpf.org/epub/vocab/package/a11y/# "
            "ibooks: http://vocabulary.itunes.apple.com/rdf/ibooks/vocabulary-extensions-1.0/"));

    xml.writeStartElement(QStringLiteral("metadata"));
    xml.writeNamespace(Dc, QStringLiteral("dc"));
    xml.writeStartElement(Dc, QStringLiteral("identifier"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("uid"));
    xml.writeCharacters(book.identifier);
    xml.writeEndElement();
    xml.writeTextElement(Dc, QStringLiteral("title"), book.title);
    xml.writeTextElement(Dc, QStringLiteral("language"), book.language);
    meta(xml, QStringLiteral("dcterms:modified"), book.modified);

    // Laid out as the reader lays it out: one page at a time, on a landscape screen.
    meta(xml, QStringLiteral("rendition:layout"), QStringLiteral("pre-paginated"));
    meta(xml, QStringLiteral("rendition:orientation"), QStringLiteral("landscape"));
    meta(xml, QStringLiteral("rendition:spread"), QStringLiteral("none"));

    double total = 0;
    // A negative duration marks an entry that is no overlay. The others get a duration of their
    // own, tied to them by id such as #mo-p001, and count towards the total: 1.5 and 2.25 seconds
    // make 3.75.
    for (const ManifestItem &item : book.items) {
        if (item.overlaySeconds < 0)
            continue;
        meta(xml, QStringLiteral("media:duration"), ClockValue(item.overlaySeconds), QLatin1Char('#') + item.id);
        total += item.overlaySeconds;
    }
    if (book.narrated) {
        // Without refines this is the length of the whole book.
        meta(xml, QStringLiteral("media:duration"), ClockValue(total));
        // Reading systems put this class on the element being spoken, so the style sheet has to
        // use the same name to highlight it.
        meta(xml, QStringLiteral("media:active-class"), QStringLiteral("-epub-media-overlay-active"));
    }

    // What the book holds and how it can be read, as it is.
    meta(xml, QStringLiteral("schema:accessMode"), QStringLiteral("textual"));
    meta(xml, QStringLiteral("schema:accessMode"), QStringLiteral("visual"));
    if (book.narrated)
        meta(xml, QStringLiteral("schema:accessMode"), QStringLiteral("auditory"));
    // Each of these lines names a set of senses that is enough by itself. Text alone suffices only
    // when the pictures are described, and sound with pictures only when every story page is
    // narrated.
    meta(xml, QStringLiteral("schema:accessModeSufficient"), QStringLiteral("textual,visual"));
    if (book.picturesDescribed)
        meta(xml, QStringLiteral("schema:accessModeSufficient"), QStringLiteral("textual"));
    if (book.everyStoryNarrated)
        meta(xml, QStringLiteral("schema:accessModeSufficient"), QStringLiteral("auditory,visual"));
    QStringList features { QStringLiteral("readingOrder"), QStringLiteral("structuralNavigation"),
        QStringLiteral("tableOfContents"), QStringLiteral("pageNavigation") };
    // Lists a feature only when the book has it, so these tests must follow the same flags as the
    // access modes above.
    if (book.narrated)
        features.prepend(QStringLiteral("synchronizedAudioText"));
    if (book.picturesDescribed)
        features.append(QStringLiteral("alternativeText"));
    for (const QString &f : features)
        meta(xml, QStringLiteral("schema:accessibilityFeature"), f);
    meta(xml, QStringLiteral("schema:accessibilityHazard"), QStringLiteral("none"));
    meta(xml, QStringLiteral("schema:accessibilitySummary"), book.summary);
    xml.writeEndElement(); // metadata

    xml.writeStartElement(QStringLiteral("manifest"));
    for (const ManifestItem &item : book.items) {
        // An empty element still takes the attributes written after it and needs no end call,
        // unlike the elements opened with writeStartElement.
        xml.writeEmptyElement(QStringLiteral("item"));
        xml.writeAttribute(QStringLiteral("id"), item.id);
        xml.writeAttribute(QStringLiteral("href"), item.href);
        xml.writeAttribute(QStringLiteral("media-type"), item.mediaType);
        if (!item.properties.isEmpty())
            xml.writeAttribute(QStringLiteral("properties"), item.properties);
        if (!item.overlay.isEmpty())
            xml.writeAttribute(QStringLiteral("media-overlay"), item.overlay);
    }
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("spine"));
    // Reading order is list order. Pictures, sound, fonts, overlays and the navigation document
    // are in the manifest but are skipped here.
    for (const ManifestItem &item : book.items) {
        if (!item.inSpine)
            continue;
        xml.writeEmptyElement(QStringLiteral("itemref"));
        xml.writeAttribute(QStringLiteral("idref"), item.id);
    }
    xml.writeEndElement();
    xml.writeEndElement(); // package
    return doc.finish();
}

// Writes the contents, the page list and the landmarks as three lists in one XHTML document. Only
// the contents are visible; the other two are marked hidden.
QByteArray NavigationDocument(const EpubBook &book, const QString &styleHref)
{
    XmlDocument doc(true);
    QXmlStreamWriter &xml = doc.xml();
    doc.startXhtml(book.language, book.title, styleHref, false);
    xml.writeStartElement(QStringLiteral("body"));
    xml.writeAttribute(QStringLiteral("class"), QStringLiteral("navigation"));

    startNav(xml, QStringLiteral("toc"), QStringLiteral("doc-toc"), QStringLiteral("toc"), false,
        { QStringLiteral("h1"), QStringLiteral("Содержание") });
    navList(xml, book.contents);
    // Ends the nav element that startNav left open; each list below is closed the same way.
    xml.writeEndElement();

    startNav(xml, QStringLiteral("page-list"), QStringLiteral("doc-pagelist"), QStringLiteral("pages"), true,
        { QStringLiteral("h2"), QStringLiteral("Страницы") });
    navList(xml, book.pages);
    xml.writeEndElement();

    // No role is passed, so the attribute is omitted for this list.
    startNav(xml, QStringLiteral("landmarks"), {}, QStringLiteral("landmarks"), true,
        { QStringLiteral("h2"), QStringLiteral("Ориентиры") });
    xml.writeStartElement(QStringLiteral("ol"));
    // Skips a landmark without a target: a book without photos has no appendix entry, and a link
    // to nowhere would be worse than none.
    const auto landmark = [&xml](const QString &type, const NavEntry &e) {
        if (e.href.isEmpty())
            return;
        xml.writeStartElement(QStringLiteral("li"));
        xml.writeStartElement(QStringLiteral("a"));
        xml.writeAttribute(Ops, QStringLiteral("type"), type);
        xml.writeAttribute(QStringLiteral("href"), e.href);
        xml.writeCharacters(e.title);
        xml.writeEndElement();
        xml.writeEndElement();
    };
    landmark(QStringLiteral("bodymatter"), book.bodyStart);
    landmark(QStringLiteral("appendix"), book.appendix);
    landmark(QStringLiteral("colophon"), book.colophon);
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeEndElement(); // body
    xml.writeEndElement(); // html
    return doc.finish();
}

QByteArray ContainerDocument(const QString &packagePath)
{
    XmlDocument doc(true);
    QXmlStreamWriter &xml = doc.xml();
    // Used for both the default namespace and the element, so the names below carry no prefix.
    const QString ns = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:container");
    xml.writeDefaultNamespace(ns);
    xml.writeStartElement(ns, QStringLiteral("container"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("rootfiles"));
    xml.writeEmptyElement(QStringLiteral("rootfile"));
    // Counted from the root of the archive, not from META-INF where this document lies.
    xml.writeAttribute(QStringLiteral("full-path"), packagePath);
    xml.writeAttribute(QStringLiteral("media-type"), QStringLiteral("application/oebps-package+xml"));
    xml.writeEndElement();
    xml.writeEndElement();
    return doc.finish();
}

QByteArray StyleSheet(const QString &titleFontHref, const QString &textFontHref, int titlePixels, int titleLineHeight)
{
    // %1 and %2 the fonts, %3 the title's size and %4 its line height in pixels.
    initStyleResource();
    // The path resolves only after the resource is registered, so the call above must come first.
    QFile sheet(QStringLiteral(":/export/book.css"));
    sheet.open(QIODevice::ReadOnly);
    // Replaces the markers in a single pass, so a percent sign inside a font path is not taken for
    // another marker. In the sheet itself, a percent sign directly followed by a digit is read as
    // a marker; "100%;" is left alone.
    return QString::fromUtf8(sheet.readAll())
        .arg(titleFontHref, textFontHref, QString::number(titlePixels), QString::number(titleLineHeight))
        .toUtf8();
}

} // namespace Lumora
