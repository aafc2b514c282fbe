// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/import/makertext.h"

#include "platform/core/cp1251.h"
#include "reader/check/contentsniff.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>

namespace Lumora {

namespace {

// Far beyond any page; it keeps a stray large file from being read whole.
constexpr qint64 MaxTextBytes = 16 * 1024 * 1024;

// Builds the encoding table by running the 256 byte values through FromCp1251, so encoding and
// decoding share one mapping. The table is made on the first call and then reused.
const QHash<char32_t, char> &cp1251Bytes()
{
    static const QHash<char32_t, char> table = [] {
        QHash<char32_t, char> t;
        for (int b = 0; b < 256; ++b) {
            // In Windows-1251 the byte 0xC0 is "А" (U+0410), so that turn of the loop stores
            // 0x0410 with 0xC0. A byte that decodes to U+FFFD has no character and gets no entry,
            // which lets Encode refuse U+FFFD as it does other unknown characters.
            const QString c = FromCp1251(QByteArray(1, char(b)));
            if (c.size() == 1 && c.at(0) != QChar(0xFFFD))
                t.insert(c.at(0).unicode(), char(b));
        }
        return t;
    }();
    return table;
}

// Marks that word processors put in, and the forms Windows-1251 has for them; 0: dropped.
char32_t typographicForm(char32_t c)
{
    // A replacement is not final: Encode still looks it up in the table. A character with no case
    // here comes back unchanged and is accepted or refused there.
    switch (c) {
    case 0x2010: // hyphen
    case 0x2011: // non-breaking hyphen
    case 0x2212: // minus sign
        return u'-';
    case 0x2012: // figure dash
        return 0x2013;
    case 0x2015: // horizontal bar
        return 0x2014;
    case 0x201B: // high reversed-9 quotation mark
    case 0x2032: // prime
        return 0x2019;
    case 0x201F: // double high reversed-9 quotation mark
        return 0x201D;
    case 0x2033: // double prime
        return u'"';
    case 0x202F: // narrow no-break space
    case 0x2007: // figure space
        return 0x00A0;
    case 0x2002:
    case 0x2003:
    case 0x2004:
    case 0x2005:
    case 0x2006:
    case 0x2008:
    case 0x2009:
    case 0x200A:
        return u' ';
    case 0x200B: // zero-width space and joiners, a byte-order mark inside the text
    case 0x200C:
    case 0x200D:
    case 0x2060:
    case 0xFEFF:
        return 0;
    default:
        return c;
    }
}

QStringList splitLines(const QString &text)
{
    // CR LF counts as one line end, so "a\r\n\r\nb" gives "a", "" and "b". Empty text gives an
    // empty list.
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(line);
            line.clear();
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else {
            line.append(c);
        }
    }
    // Text after the last line end is still a line, but a line end at the very end adds no empty
    // one: "a\n" gives just "a".
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

} // namespace

std::optional<QStringList> MakerText::ReadLines(const QString &path, MakerTextFault *fault)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *fault = { 0, QStringLiteral("cannot be read: %1").arg(file.errorString()) };
        return std::nullopt;
    }
    // Checked before readAll, so an oversized file never reaches memory. Exactly 16 MB still
    // passes.
    if (file.size() > MaxTextBytes) {
        *fault = { 0, QStringLiteral("is %1 MB, too large for a text").arg(file.size() / 1048576) };
        return std::nullopt;
    }
    return DecodeLines(file.readAll(), fault);
}

std::optional<QStringList> MakerText::DecodeLines(const QByteArray &bytes, MakerTextFault *fault)
{
    // The order of the tests matters. A mark settles the encoding; without one the bytes are
    // tested as UTF-8, and Windows-1251 comes last because its branch has no failure of its own.
    const ByteOrderMark mark = ByteOrderMarkOf(bytes);
    QString text;
    if (mark == ByteOrderMark::Utf16LittleEndian || mark == ByteOrderMark::Utf16BigEndian) {
        QStringDecoder decoder(
            mark == ByteOrderMark::Utf16LittleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        // The two bytes of the mark are cut off first. Assigning to a QString is what runs the
        // decoding, so hasError has to be asked afterwards.
        text = decoder.decode(bytes.mid(2));
        if (decoder.hasError()) {
            *fault = { 0, QStringLiteral("is not valid UTF-16 after its byte-order mark") };
            return std::nullopt;
        }
    } else if (mark == ByteOrderMark::Utf8 || IsUtf8Text(bytes)) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        text = decoder.decode(mark == ByteOrderMark::Utf8 ? bytes.mid(3) : bytes);
        if (decoder.hasError()) {
            *fault = { 0, QStringLiteral("is not valid UTF-8 after its byte-order mark") };
            return std::nullopt;
        }
    } else {
        text = FromCp1251(bytes);
    }
    return splitLines(text);
}

std::optional<QByteArray> MakerText::Encode(const QString &line, MakerTextFault *fault)
{
    const QHash<char32_t, char> &table = cp1251Bytes();
    QByteArray out;
    out.reserve(line.size());
    // Going by code points keeps a surrogate pair together, so a character beyond U+FFFF is looked
    // up and reported as one.
    for (const char32_t original : line.toUcs4()) {
        const char32_t c = typographicForm(original);
        if (c == 0)
            continue;
        // A non-breaking hyphen arrives here as "-" and is found. Control characters are in the
        // table too, hence the separate test below, which lets the tab through.
        const auto it = table.constFind(c);
        // A NUL would end the text where the reader reads it.
        if (it == table.constEnd() || (c < 0x20 && c != u'\t')) {
            // The message gives the character as the maker typed it, not its replacement. The code
            // is padded to four digits: 0x7 becomes "0007", 0x2713 stays "2713".
            const QString code = QString::number(quint32(original), 16).toUpper().rightJustified(4, u'0');
            fault->message = c < 0x20
                ? QStringLiteral("the control character U+%1 has no place in a book's text").arg(code)
                : QStringLiteral("the character \"%1\" (U+%2) has no Windows-1251 form")
                      .arg(QString::fromUcs4(&original, 1), code);
            return std::nullopt;
        }
        out.append(*it);
    }
    return out;
}

std::optional<QByteArray> MakerText::EncodeLines(const QStringList &lines, int firstLine, MakerTextFault *fault)
{
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QByteArray> line = Encode(lines.at(i), fault);
        if (!line) {
            fault->line = firstLine + int(i);
            return std::nullopt;
        }
        // An empty line still adds its CR LF, so blank lines inside a text survive. An empty list
        // gives an empty array, which is a success and not a fault.
        out += *line + "\r\n";
    }
    return out;
}

} // namespace Lumora
