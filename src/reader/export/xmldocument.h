// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An XML document written into memory, and the opening every XHTML document of the book
// shares: the doctype, the html element in the book's language and the head (its title,
// the viewport a fixed-layout page needs, the style sheet).

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

namespace Lumora {

inline const QString XhtmlNamespace = QStringLiteral("http://www.w3.org/1999/xhtml");
inline const QString OpsNamespace = QStringLiteral("http://www.idpf.org/2007/ops");

class XmlDocument
{
public:
    explicit XmlDocument(bool indented);
    XmlDocument(const XmlDocument &) = delete;
    XmlDocument &operator=(const XmlDocument &) = delete;

    QXmlStreamWriter &xml() { return m_xml; }
    // Closes every element still open.
    QByteArray finish();

    // Opens html and writes its head; the body is the caller's. viewport: the page's size
    // for a fixed-layout page, none for the navigation document.
    void startXhtml(const QString &language, const QString &title, const QString &styleHref, bool viewport);

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    QXmlStreamWriter m_xml;
};

} // namespace Lumora
