// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/export/pagedocument.h"

#include "reader/export/xmldocument.h"

#include <functional>

namespace Lumora {

namespace {

// Writes the pages of the published book as XHTML, and the SMIL overlay that reads a story page
// aloud. Each page function opens a Document, which leaves body and main open, adds the frame's
// pieces and its own boxes, and takes the bytes from finish(). A story's title and text go through
// one SpanWriter, which marks sentences and words with ids from SentenceId and WordId.
// MediaOverlaySmil builds its targets with the same two functions, so clip indexes must count the
// same words and sentences as the page. Output is streamed: calls run in document order, and an
// element's attributes come before its content.
const QString &Ops = OpsNamespace;

QString px(int v)
{
    return QString::number(v) + QStringLiteral("px");
}

// QRect(10, 20, 300, 40) gives "left:10px;top:20px;width:300px;height:40px;". The closing
// semicolon lets startBox append further declarations.
QString boxStyle(const QRect &box)
{
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
        .arg(px(box.x()), px(box.y()), px(box.width()), px(box.height()));
}

// One XHTML document at the viewport.
class Document
{
public:
    Document(const PageFrame &frame, const QString &title, const QString &bodyClass)
        : m_doc(false)
        , m_xml(m_doc.xml())
    {
        m_doc.startXhtml(frame.language, title, frame.styleHref, true);
        // Body and main are never closed by the page functions; they stay open until finish(), so
        // whatever a page adds lands inside main.
        m_xml.writeStartElement(QStringLiteral("body"));
        m_xml.writeAttribute(QStringLiteral("class"), bodyClass);
        m_xml.writeStartElement(QStringLiteral("main"));
        m_xml.writeAttribute(QStringLiteral("class"), QStringLiteral("spread"));
    }

    QXmlStreamWriter &xml() { return m_xml; }

    // The decoration back to front; the page picture, where the frame marks its place, by
    // pagePicture (or nothing).
    void pieces(const PageFrame &frame, const std::function<void()> &pagePicture)
    {
        for (const PlacedPicture &p : frame.pieces) {
            if (p.pagePicture) {
                // The marked piece only gives the place in the stacking order; its own href and
                // box are not used. Pages that pass no function get nothing here and draw their
                // picture themselves.
                if (pagePicture)
                    pagePicture();
                continue;
            }
            picture(p);
        }
    }

    void picture(const PlacedPicture &p)
    {
        // The div takes the box and the image is placed from the div's corner, not the page's. A
        // 120x140 picture in a 200x100 box gets left 40 and top -20, so it sticks out by 20 pixels
        // above and below, where the box cuts it.
        if (p.centred) {
            m_xml.writeStartElement(QStringLiteral("div"));
            m_xml.writeAttribute(QStringLiteral("class"), QStringLiteral("box centred"));
            m_xml.writeAttribute(QStringLiteral("style"), boxStyle(p.box));
            const QRect inner(
                QPoint((p.box.width() - p.own.width()) / 2, (p.box.height() - p.own.height()) / 2), p.own);
            image(p, inner);
            m_xml.writeEndElement();
            return;
        }
        image(p, p.box);
    }

    // Leaves the element open. The caller may still add attributes, but only before any content,
    // and must write the end element itself.
    void startBox(const QString &element, const QString &cssClass, const QRect &box, const QString &extraStyle = {})
    {
        m_xml.writeStartElement(element);
        m_xml.writeAttribute(QStringLiteral("class"), cssClass);
        m_xml.writeAttribute(QStringLiteral("style"), boxStyle(box) + extraStyle);
    }

    // The span has no visible text: the number is given to assistive software by the label, and
    // the id, "page7" for page 7, is a target for links.
    void pageBreak(int page)
    {
        m_xml.writeStartElement(QStringLiteral("span"));
        m_xml.writeAttribute(Ops, QStringLiteral("type"), QStringLiteral("pagebreak"));
        m_xml.writeAttribute(QStringLiteral("role"), QStringLiteral("doc-pagebreak"));
        m_xml.writeAttribute(QStringLiteral("id"), QStringLiteral("page%1").arg(page));
        m_xml.writeAttribute(QStringLiteral("aria-label"), QString::number(page));
        m_xml.writeEndElement();
    }

    // Lines of text, each a paragraph; an empty line keeps its height.
    void lines(const QString &text)
    {
        // Empty parts are kept by split, so "a\n\nb" makes three paragraphs and an empty text
        // makes one.
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            m_xml.writeStartElement(QStringLiteral("p"));
            if (line.isEmpty())
                m_xml.writeEmptyElement(QStringLiteral("br"));
            else
                m_xml.writeCharacters(line);
            m_xml.writeEndElement();
        }
    }

    QByteArray finish() { return m_doc.finish(); }

private:
    void image(const PlacedPicture &p, const QRect &box)
    {
        m_xml.writeEmptyElement(QStringLiteral("img"));
        m_xml.writeAttribute(QStringLiteral("src"), p.href);
        // Written even when empty, because a missing alt would leave a reading system to announce
        // the file name.
        m_xml.writeAttribute(QStringLiteral("alt"), p.alt);
        if (p.alt.isEmpty())
            m_xml.writeAttribute(QStringLiteral("role"), QStringLiteral("presentation"));
        m_xml.writeAttribute(QStringLiteral("style"), boxStyle(box));
    }

    // Must stay declared before m_xml: members are initialised in this order, and m_xml refers to
    // the writer inside m_doc.
    XmlDocument m_doc;
    QXmlStreamWriter &m_xml;
};

// The text from..to of the read-aloud text, its sentences and words as spans.
class SpanWriter
{
public:
    // Keeps a reference to the text, so the ReadAloudText must outlive the writer. Words and
    // sentences are worked out once for the whole text, and their places in these lists become the
    // ids.
    SpanWriter(QXmlStreamWriter &xml, const ReadAloudText &text)
        : m_xml(xml)
        , m_text(text.text)
        , m_words(text.words())
        , m_sentences(text.sentences())
    {
    }

    // Writes the characters from..to, with to excluded. Only a sentence wholly inside the range
    // gets a span; words of any other are still marked by plain().
    void write(int from, int to)
    {
        int at = from;
        for (int s = 0; s < m_sentences.size(); ++s) {
            const TextSpan sentence = m_sentences[s];
            // For the range 10..50 with sentences 0..9, 12..30 and 31..60, the first is passed
            // over, 10..12 is written plain, the second gets its span, and the third ends too
            // late, so 30..50 follows as plain text.
            if (sentence.start < at || sentence.end() > to)
                continue;
            plain(at, sentence.start);
            m_xml.writeStartElement(QStringLiteral("span"));
            m_xml.writeAttribute(QStringLiteral("id"), SentenceId(s));
            m_xml.writeAttribute(QStringLiteral("class"), QStringLiteral("sentence"));
            plain(sentence.start, sentence.end());
            m_xml.writeEndElement();
            at = sentence.end();
        }
        plain(at, to);
    }

private:
    // Characters, with every word wholly inside them as a span.
    void plain(int from, int to)
    {
        // The loop goes through the whole text's words each time, so that w stays the word's index
        // in the page and not in this range.
        int at = from;
        for (int w = 0; w < m_words.size(); ++w) {
            const TextSpan word = m_words[w];
            if (word.start < at || word.end() > to)
                continue;
            // What lies between words stays outside their spans. With words at 0..2 and 4..7 of
            // "Hi, all", the output is "Hi" as w1, then ", " bare, then "all" as w2.
            m_xml.writeCharacters(m_text.mid(at, word.start - at));
            m_xml.writeStartElement(QStringLiteral("span"));
            m_xml.writeAttribute(QStringLiteral("id"), WordId(w));
            m_xml.writeCharacters(m_text.mid(word.start, word.length));
            m_xml.writeEndElement();
            at = word.end();
        }
        m_xml.writeCharacters(m_text.mid(at, to - at));
    }

    QXmlStreamWriter &m_xml;
    const QString &m_text;
    const QList<TextSpan> m_words;
    const QList<TextSpan> m_sentences;
};

} // namespace

// Indexes count from 0 and ids from 1, so word 0 is "w1". The letter keeps word ids apart from
// sentence ids in the same page.
QString WordId(int index)
{
    return QStringLiteral("w%1").arg(index + 1);
}

// Used for both the span and the overlay's target, so a change of form here reaches both together.
QString SentenceId(int index)
{
    return QStringLiteral("s%1").arg(index + 1);
}

// Rounded to milliseconds, so 12.3456 gives "12.346s". QString::number ignores the user's locale,
// which keeps the decimal separator a point.
QString ClockValue(double seconds)
{
    return QString::number(seconds, 'f', 3) + QLatin1Char('s');
}

QByteArray StoryPageXhtml(const PageFrame &frame, const StoryPage &page)
{
    // A document needs a title, so a page without one is named by its number.
    Document doc(
        frame, page.text.title.isEmpty() ? QString::number(page.page) : page.text.title, QStringLiteral("story"));
    QXmlStreamWriter &xml = doc.xml();
    doc.pageBreak(page.page);
    // Draws the story's picture at its marked place, so later pieces lie over it. A frame with no
    // marked piece shows no picture.
    doc.pieces(frame, [&] { doc.picture(page.picture); });
    // One writer serves both title and text, so ids run on from one to the other and none is
    // repeated.
    SpanWriter spans(xml, page.text);

    doc.startBox(QStringLiteral("h1"), QStringLiteral("title"), page.titleBox);
    // titleLength includes the line break after the title. For "Fox\nOnce" it is 4: the title is
    // 0..3 and the text starts at 4.
    spans.write(0, page.text.titleLength - 1);
    xml.writeEndElement();

    doc.startBox(QStringLiteral("div"), QStringLiteral("text"), page.textBox,
        QStringLiteral("font-size:%1;line-height:%2;").arg(px(page.textPixels), px(page.lineSpacing)));
    xml.writeAttribute(QStringLiteral("id"), QString::fromLatin1(PageTextId));
    const QString &all = page.text.text;
    int lineStart = page.text.titleLength;
    // The end itself is allowed as a start, so a text that ends in a line break gets a last empty
    // paragraph. In "Fox\nOnce" the one line is 4..8, and the next start, 9, ends the loop.
    while (lineStart <= all.size()) {
        int lineEnd = int(all.indexOf(QLatin1Char('\n'), lineStart));
        if (lineEnd < 0)
            lineEnd = int(all.size());
        xml.writeStartElement(QStringLiteral("p"));
        if (lineEnd == lineStart)
            xml.writeEmptyElement(QStringLiteral("br"));
        else
            spans.write(lineStart, lineEnd);
        xml.writeEndElement();
        lineStart = lineEnd + 1;
    }
    xml.writeEndElement(); // text

    doc.startBox(QStringLiteral("p"), QStringLiteral("pagenumber"), page.pageNumberBox);
    // Hidden from assistive software, which already has the number from the page break's label.
    xml.writeAttribute(QStringLiteral("aria-hidden"), QStringLiteral("true"));
    xml.writeCharacters(QStringLiteral("Страница№ ") + QString::number(page.page));
    xml.writeEndElement();
    return doc.finish();
}

QByteArray GalleryPageXhtml(const PageFrame &frame, const GalleryItem &item, const QString &heading)
{
    // The caption names the document; the heading stands in when there is none.
    Document doc(frame, item.caption.isEmpty() ? heading : item.caption, QStringLiteral("gallery"));
    QXmlStreamWriter &xml = doc.xml();
    doc.pieces(frame, {});
    // Written after all the frame's pieces, so it lies on top of them, unlike a story's picture.
    doc.picture(item.picture);
    doc.startBox(QStringLiteral("h1"), QStringLiteral("title"), item.captionBox);
    xml.writeCharacters(item.caption);
    xml.writeEndElement();
    doc.startBox(QStringLiteral("div"), QStringLiteral("description"), item.descriptionBox);
    doc.lines(item.description);
    xml.writeEndElement();
    return doc.finish();
}

QByteArray MusicPageXhtml(
    const PageFrame &frame, const QRect &box, const QString &heading, const QList<MusicPiece> &pieces)
{
    Document doc(frame, heading, QStringLiteral("music"));
    QXmlStreamWriter &xml = doc.xml();
    doc.pieces(frame, {});
    doc.startBox(QStringLiteral("section"), QStringLiteral("paper"), box);
    // Names the section by the h1 below, so both must keep the same id.
    xml.writeAttribute(QStringLiteral("aria-labelledby"), QStringLiteral("heading"));
    // A list longer than its box scrolls, and keys can reach it to scroll it.
    xml.writeAttribute(QStringLiteral("tabindex"), QStringLiteral("0"));
    xml.writeStartElement(QStringLiteral("h1"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("heading"));
    xml.writeCharacters(heading);
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("ol"));
    for (int i = 0; i < pieces.size(); ++i) {
        xml.writeStartElement(QStringLiteral("li"));
        xml.writeStartElement(QStringLiteral("p"));
        // The audio element below points to this id for its name, so the two must be numbered
        // alike.
        xml.writeAttribute(QStringLiteral("id"), QStringLiteral("piece%1").arg(i + 1));
        xml.writeCharacters(pieces[i].name);
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("audio"));
        xml.writeAttribute(QStringLiteral("controls"), QStringLiteral("controls"));
        // Nothing is loaded until the reader starts a piece, which matters with several sound
        // files on one page.
        xml.writeAttribute(QStringLiteral("preload"), QStringLiteral("none"));
        xml.writeAttribute(QStringLiteral("src"), pieces[i].href);
        xml.writeAttribute(QStringLiteral("aria-labelledby"), QStringLiteral("piece%1").arg(i + 1));
        // Content of an audio element is shown only by reading systems that can't play it.
        xml.writeCharacters(pieces[i].name);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    return doc.finish();
}

QByteArray ColophonXhtml(const PageFrame &frame, const QRect &box, const QString &heading, const QString &about)
{
    Document doc(frame, heading, QStringLiteral("colophon"));
    QXmlStreamWriter &xml = doc.xml();
    doc.pieces(frame, {});
    doc.startBox(QStringLiteral("section"), QStringLiteral("paper"), box);
    // The heading isn't written on this page, so it is given as a label rather than by reference.
    xml.writeAttribute(QStringLiteral("aria-label"), heading);
    xml.writeAttribute(QStringLiteral("tabindex"), QStringLiteral("0"));
    doc.lines(about);
    xml.writeEndElement();
    return doc.finish();
}

QByteArray MediaOverlaySmil(
    const QString &pageHref, const QString &audioHref, const ReadAloudText &text, const PageNarration &narration)
{
    Q_UNUSED(text);
    XmlDocument doc(false);
    QXmlStreamWriter &xml = doc.xml();
    const QString smil = QStringLiteral("http://www.w3.org/ns/SMIL");
    // Namespaces declared before the first start element are written on that element, so the root
    // carries both.
    xml.writeDefaultNamespace(smil);
    xml.writeNamespace(Ops, QStringLiteral("epub"));
    xml.writeStartElement(smil, QStringLiteral("smil"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("3.0"));
    xml.writeStartElement(QStringLiteral("body"));
    xml.writeStartElement(QStringLiteral("seq"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("page"));
    // Ties the sequence to the whole text element of the page; each clip below points to a part of
    // it, or to all of it.
    xml.writeAttribute(
        Ops, QStringLiteral("textref"), pageHref + QStringLiteral("#") + QString::fromLatin1(PageTextId));
    int n = 0;
    for (const PageNarration::Clip &clip : narration.clips) {
        QString target;
        // The index counts words or sentences from 0 according to the target, and isn't used for a
        // clip that covers the page.
        switch (clip.target) {
        case PageNarration::Clip::Target::Word:
            target = WordId(clip.index);
            break;
        case PageNarration::Clip::Target::Sentence:
            target = SentenceId(clip.index);
            break;
        case PageNarration::Clip::Target::Page:
            target = QString::fromLatin1(PageTextId);
            break;
        }
        xml.writeStartElement(QStringLiteral("par"));
        xml.writeAttribute(QStringLiteral("id"), QStringLiteral("c%1").arg(++n));
        // Attributes written after an empty element belong to it until the next element starts, so
        // each src must directly follow its own element.
        xml.writeEmptyElement(QStringLiteral("text"));
        xml.writeAttribute(QStringLiteral("src"), pageHref + QLatin1Char('#') + target);
        xml.writeEmptyElement(QStringLiteral("audio"));
        xml.writeAttribute(QStringLiteral("src"), audioHref);
        // Clip bounds are sample positions, and the cast keeps the division from being a
        // whole-number one: 33075 at 22050 Hz gives "1.500s".
        xml.writeAttribute(QStringLiteral("clipBegin"), ClockValue(double(clip.begin) / narration.sampleRate));
        xml.writeAttribute(QStringLiteral("clipEnd"), ClockValue(double(clip.end) / narration.sampleRate));
        xml.writeEndElement();
    }
    // The seq, body and smil elements are still open here and are left to finish().
    return doc.finish();
}

} // namespace Lumora
