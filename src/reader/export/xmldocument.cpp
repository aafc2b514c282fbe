// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/export/xmldocument.h"

#include "reader/export/epublayout.h"

namespace Lumora {

// The writer writes to the buffer and the buffer into m_bytes, so the members must stay declared
// in that order, and the buffer must be open before the declaration is written.
XmlDocument::XmlDocument(bool indented)
    : m_buffer(&m_bytes)
    , m_xml(&m_buffer)
{
    m_buffer.open(QIODevice::WriteOnly);
    m_xml.setAutoFormatting(indented);
    m_xml.setAutoFormattingIndent(1);
    m_xml.writeStartDocument();
}

// To be called once, after the last write: it closes the buffer the writer needs.
QByteArray XmlDocument::finish()
{
    m_xml.writeEndDocument();
    m_buffer.close();
    return m_bytes;
}

void XmlDocument::startXhtml(const QString &language, const QString &title, const QString &styleHref, bool viewport)
{
    m_xml.writeDTD(QStringLiteral("<!DOCTYPE html>"));
    // Namespaces written before a start element belong to the element that follows, so both
    // declarations land on html.
    m_xml.writeDefaultNamespace(XhtmlNamespace);
    m_xml.writeNamespace(OpsNamespace, QStringLiteral("epub"));
    m_xml.writeStartElement(XhtmlNamespace, QStringLiteral("html"));
    m_xml.writeAttribute(QStringLiteral("lang"), language);
    m_xml.writeAttribute(QStringLiteral("xml:lang"), language);
    m_xml.writeStartElement(QStringLiteral("head"));
    // An empty element takes attributes until the next thing is written, so each one's attributes
    // must follow it directly.
    m_xml.writeEmptyElement(QStringLiteral("meta"));
    m_xml.writeAttribute(QStringLiteral("charset"), QStringLiteral("utf-8"));
    m_xml.writeTextElement(QStringLiteral("title"), title);
    if (viewport) {
        m_xml.writeEmptyElement(QStringLiteral("meta"));
        m_xml.writeAttribute(QStringLiteral("name"), QStringLiteral("viewport"));
        m_xml.writeAttribute(QStringLiteral("content"),
            QStringLiteral("width=%1, height=%2").arg(EpubViewport.width()).arg(EpubViewport.height()));
    }
    m_xml.writeEmptyElement(QStringLiteral("link"));
    m_xml.writeAttribute(QStringLiteral("rel"), QStringLiteral("stylesheet"));
    m_xml.writeAttribute(QStringLiteral("type"), QStringLiteral("text/css"));
    m_xml.writeAttribute(QStringLiteral("href"), styleHref);
    // Only head is closed. The html element stays open for the caller's body, and finish() closes
    // it.
    m_xml.writeEndElement(); // head
}

} // namespace Lumora
