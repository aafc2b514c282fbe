// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/hive.h"

#include <QStringList>
#include <QtEndian>

namespace Lumora {

namespace {

// Reads registry text into an ordered list of keys and values, answers and changes them by name,
// and writes them back in the same order. parse() settles the encoding first, then feeds each line
// through keyFor() and putValue(), which setValue() uses too. Folded names serve only as index
// entries pointing at list positions, so the lists keep the original spelling. Outside UTF-16,
// text is held in file form, one character per byte, and the public lookups and edits convert
// their names to it with toFileForm(). Comments and blank lines in the input are not kept.
const QString Regedit4Header = QStringLiteral("REGEDIT4");
const QString Regedit5Header = QStringLiteral("Windows Registry Editor Version 5.00");

// The limits of the system registry itself; they also keep key lookups cheap.
constexpr qsizetype MaxKeyDepth = 512;
constexpr qsizetype MaxKeyNameLength = 255;
// Regedit keeps its hex lines within 80 columns.
constexpr qsizetype HexLineWidth = 77;

// A path must begin with one of these in full, in either case; short forms such as HKLM are
// refused.
const char *const RootNames[] = {
    "HKEY_LOCAL_MACHINE",
    "HKEY_CURRENT_USER",
    "HKEY_CLASSES_ROOT",
    "HKEY_USERS",
    "HKEY_CURRENT_CONFIG",
    "HKEY_DYN_DATA",
    "HKEY_PERFORMANCE_DATA",
};

// In a single-byte file the characters are bytes of an unknown code page: only ASCII
// letters are folded there, as folding more could merge two different names and lose one.
QString foldAscii(QStringView s)
{
    QString out(s.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (QChar c : s)
        *d++ = (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c;
    return out;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView trimBlanks(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

std::optional<quint32> parseHexNumber(QStringView s)
{
    // Eight digits fill 32 bits exactly, so the sum below cannot overflow. Signs and a 0x prefix
    // fail as non-digits.
    if (s.isEmpty() || s.size() > 8)
        return std::nullopt;
    quint32 v = 0;
    for (QChar c : s) {
        const int d = hexDigit(c);
        if (d < 0)
            return std::nullopt;
        v = v * 16 + quint32(d);
    }
    return v;
}

std::optional<QByteArray> parseHexBytes(QStringView s)
{
    QByteArray out;
    s = trimBlanks(s);
    // An empty list is valid data of no bytes, which valueLine() writes as a bare "hex:".
    if (s.isEmpty())
        return out;
    out.reserve(s.size() / 3 + 1);
    qsizetype start = 0;
    // The loop also runs with start at the very end, so a trailing comma yields an empty item and
    // is refused: "01," fails, while "01" leaves start past the end and stops.
    while (start <= s.size()) {
        qsizetype comma = s.indexOf(u',', start);
        if (comma < 0)
            comma = s.size();
        const QStringView item = trimBlanks(s.mid(start, comma - start));
        if (item.isEmpty() || item.size() > 2)
            return std::nullopt;
        const auto v = parseHexNumber(item);
        if (!v)
            return std::nullopt;
        out.append(char(*v));
        start = comma + 1;
    }
    return out;
}

// Reads the quoted text that starts at s[pos]; returns the position after the closing
// quote, or -1 when it does not close or holds an escape other than \\ and \".
qsizetype readQuoted(QStringView s, qsizetype pos, QString *out)
{
    // The opening quote is skipped unchecked; the caller has already seen it. On failure out may
    // hold part of the text.
    ++pos;
    while (pos < s.size()) {
        const QChar c = s[pos];
        if (c == u'"')
            return pos + 1;
        if (c == u'\\') {
            if (pos + 1 >= s.size() || (s[pos + 1] != u'\\' && s[pos + 1] != u'"'))
                return -1;
            out->append(s[pos + 1]);
            pos += 2;
            continue;
        }
        out->append(c);
        ++pos;
    }
    return -1;
}

// The inverse of readQuoted(): it escapes just the two characters that function unescapes, so C:\a
// becomes "C:\\a" and reads back the same.
QString quote(const QString &s)
{
    QString out;
    out.reserve(s.size() + 2);
    out.append(u'"');
    for (QChar c : s) {
        if (c == u'\\' || c == u'"')
            out.append(u'\\');
        out.append(c);
    }
    out.append(u'"');
    return out;
}

QByteArray toUtf16Le(const QString &s)
{
    QByteArray out(s.size() * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(s.utf16(), s.size(), out.data());
    return out;
}

QString fromUtf16Le(const char *p, qsizetype bytes)
{
    // An odd last byte would be dropped by the division, so callers check for an even length
    // first.
    QString out(bytes / 2, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(p, out.size(), out.data());
    return out;
}

// Splits at CR LF, LF or CR; a line end at the very end adds no line.
QList<QStringView> splitLines(const QString &text)
{
    // The views point into text, which must outlive the list.
    QList<QStringView> lines;
    const QStringView all(text);
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < all.size()) {
        const QChar c = all[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(all.mid(start, i - start));
            // CR LF is stepped over as one line end; counting it twice would add empty lines and
            // throw off the line numbers in error messages.
            i += (c == u'\r' && i + 1 < all.size() && all[i + 1] == u'\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < all.size())
        lines.append(all.mid(start));
    return lines;
}

} // namespace

Hive::Hive()
    : m_header(Regedit4Header)
{
}

// The result depends on the encoding, so the encoding must be settled before the first name is
// indexed. In UTF-16 an accented capital matches its small letter; in a byte file the two stay
// different names.
QString Hive::fold(QStringView name) const
{
    if (m_encoding == Encoding::Utf16Le)
        return name.toString().toCaseFolded();
    return foldAscii(name);
}

bool Hive::isValidKeyPath(const QString &path)
{
    const QStringList parts = path.split(u'\\');
    // The extra one is the root, which leaves 512 levels below it.
    if (parts.size() > MaxKeyDepth + 1)
        return false;
    for (const QString &part : parts) {
        // The empty test refuses leading, trailing and doubled backslashes.
        if (part.isEmpty() || part.size() > MaxKeyNameLength)
            return false;
    }
    for (const char *root : RootNames) {
        if (parts.first().compare(QLatin1String(root), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

std::optional<Hive> Hive::parse(const QByteArray &bytes, QString *problem)
{
    auto fail = [problem](const QString &why) -> std::optional<Hive> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    if (bytes.size() > MaxFileSize)
        return fail(QStringLiteral("it is larger than %1 bytes").arg(MaxFileSize));

    Hive hive;
    QString text;
    if (bytes.startsWith("\xFF\xFE")) {
        // The two-byte mark is included in the size but does not change whether it is odd.
        if (bytes.size() % 2 != 0)
            return fail(QStringLiteral("its UTF-16 text has an odd number of bytes"));
        hive.m_encoding = Encoding::Utf16Le;
        text = fromUtf16Le(bytes.constData() + 2, bytes.size() - 2);
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        hive.m_encoding = Encoding::Utf8WithBom;
        // Even with a UTF-8 mark the text is read as Latin-1, which maps each byte to one
        // character and back. An é stays as the two characters C3 and A9, and serialize() restores
        // the same bytes even where they are not valid UTF-8.
        text = QString::fromLatin1(bytes.constData() + 3, bytes.size() - 3);
    } else {
        text = QString::fromLatin1(bytes);
    }

    const QList<QStringView> lines = splitLines(text);
    // The header must be the very first line; a blank line or comment ahead of it fails. It is
    // checked independently of the encoding, so either header may come with any of the three.
    const QStringView header = lines.isEmpty() ? QStringView() : trimBlanks(lines.first());
    if (header == Regedit4Header)
        hive.m_header = Regedit4Header;
    else if (header == Regedit5Header)
        hive.m_header = Regedit5Header;
    else
        return fail(QStringLiteral("it does not start with a REGEDIT4 header"));

    auto badLine = [&fail](qsizetype index) { return fail(QStringLiteral("line %1 does not parse").arg(index + 1)); };

    Key *current = nullptr;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringView line = trimBlanks(lines[i]);
        if (line.isEmpty() || line.front() == u';')
            continue;

        if (line.front() == u'[') {
            // Only the outer brackets are taken off, so a key name may itself contain a closing
            // bracket.
            if (line.size() < 3 || line.back() != u']')
                return badLine(i);
            const QString path = line.mid(1, line.size() - 2).toString();
            // The deleting form "[-HKEY_...]" fails here too, because its first part is not a root
            // name.
            if (!isValidKeyPath(path))
                return badLine(i);
            // A key listed twice gets its earlier entry back, so both sections merge. Adding a key
            // may move the others, but current is replaced at that moment and putValue() adds no
            // keys.
            current = &hive.keyFor(path);
            continue;
        }

        if (line.front() != u'"' && line.front() != u'@')
            return badLine(i);
        if (!current)
            return fail(QStringLiteral("line %1 holds a value outside any key").arg(i + 1));

        QString name;
        // For "@" the name stays empty and reading goes on right after that character. A quoted
        // empty name means the same default value, and valueLine() writes both as "@".
        qsizetype pos = 1;
        if (line.front() == u'"') {
            pos = readQuoted(line, 0, &name);
            if (pos < 0)
                return badLine(i);
        }
        while (pos < line.size() && isBlank(line[pos]))
            ++pos;
        if (pos >= line.size() || line[pos] != u'=')
            return badLine(i);
        ++pos;
        while (pos < line.size() && isBlank(line[pos]))
            ++pos;
        const QStringView rest = line.mid(pos);

        Data data;
        if (rest.startsWith(u'"')) {
            QString s;
            const qsizetype end = readQuoted(rest, 0, &s);
            // One comparison catches both failures: -1 for a bad string, and a smaller position
            // when text follows the closing quote.
            if (end != rest.size())
                return badLine(i);
            data.type = RegSz;
            data.bytes = hive.stringData(s);
        } else if (rest.startsWith(u"dword:", Qt::CaseInsensitive)) {
            const auto v = parseHexNumber(rest.mid(6));
            if (!v)
                return badLine(i);
            data.type = RegDword;
            data.bytes.resize(4);
            // The bytes are stored low end first: dword:0000001f becomes 1f 00 00 00.
            qToLittleEndian<quint32>(*v, data.bytes.data());
        } else if (rest.startsWith(u"hex", Qt::CaseInsensitive)) {
            qsizetype colon = rest.indexOf(u':');
            if (colon < 0)
                return badLine(i);
            const QStringView kind = rest.mid(3, colon - 3);
            if (kind.isEmpty()) {
                data.type = RegBinary;
            } else {
                // The shortest valid kind is one digit in parentheses: "hex(2):" gives type 2, and
                // "hex():" is refused.
                if (kind.size() < 3 || kind.front() != u'(' || kind.back() != u')')
                    return badLine(i);
                const auto type = parseHexNumber(kind.mid(1, kind.size() - 2));
                if (!type)
                    return badLine(i);
                data.type = *type;
            }
            // The data may continue over following lines, each ending in a backslash.
            const qsizetype first = i;
            QString hex = rest.mid(colon + 1).toString();
            // Moving i here makes the outer loop resume after the last continuation line. "01,\"
            // followed by "02" joins to "01,02". A blank line in between is not skipped: it ends
            // the data with a comma, which parseHexBytes() refuses. Errors name the line where the
            // value began.
            while (hex.endsWith(u'\\')) {
                hex.chop(1);
                if (++i >= lines.size())
                    return badLine(first);
                hex.append(trimBlanks(lines[i]));
            }
            const auto bytesRead = parseHexBytes(hex);
            if (!bytesRead)
                return badLine(first);
            data.bytes = *bytesRead;
        } else {
            // Includes "=-", which deletes a value on import and has no place in a hive.
            return badLine(i);
        }
        hive.putValue(*current, name, data);
    }
    return hive;
}

QByteArray Hive::serialize() const
{
    QString text;
    const QLatin1String eol("\r\n");
    text += m_header + eol + eol;
    for (const Key &key : m_keys) {
        text += u'[' + key.path + u']' + eol;
        for (const Value &value : key.values)
            text += valueLine(value) + eol;
        text += eol;
    }

    switch (m_encoding) {
    case Encoding::Utf16Le:
        return QByteArray("\xFF\xFE") + toUtf16Le(text);
    case Encoding::Utf8WithBom:
        return QByteArray("\xEF\xBB\xBF") + text.toLatin1();
    case Encoding::SingleByte:
        break;
    }
    // Nothing is lost here as long as names and data are in file form, where no character is above
    // FF.
    return text.toLatin1();
}

bool Hive::hasKey(const QString &path) const
{
    const QString p = fold(toFileForm(path));
    if (m_keyIndex.contains(p))
        return true;
    // A parent counts as present when only a deeper key is listed: A\B\C makes A\B exist. The
    // added backslash keeps A\Bc from doing the same. value() does not need this, as an unlisted
    // parent holds no values.
    const QString prefix = p + u'\\';
    for (const Key &key : m_keys) {
        if (fold(key.path).startsWith(prefix))
            return true;
    }
    return false;
}

void Hive::addKey(const QString &path)
{
    keyFor(toFileForm(path));
}

std::optional<Hive::Data> Hive::value(const QString &keyPath, const QString &name) const
{
    const Key *key = findKey(toFileForm(keyPath));
    if (!key)
        return std::nullopt;
    const auto it = key->index.constFind(fold(toFileForm(name)));
    if (it == key->index.cend())
        return std::nullopt;
    return key->values[*it].data;
}

void Hive::setValue(const QString &keyPath, const QString &name, const Data &data)
{
    putValue(keyFor(toFileForm(keyPath)), toFileForm(name), data);
}

QString Hive::toFileForm(const QString &name) const
{
    if (m_encoding == Encoding::Utf16Le)
        return name;
    // The UTF-8 bytes of the name become one character each, matching how parse() holds byte
    // files; é turns into C3 and A9.
    return QString::fromLatin1(name.toUtf8());
}

Hive::Key &Hive::keyFor(const QString &fileFormPath)
{
    const QString folded = fold(fileFormPath);
    const auto it = m_keyIndex.constFind(folded);
    if (it != m_keyIndex.cend())
        return m_keys[*it];
    // The size before the append is the new key's position, so the index entry must be made first.
    // The reference returned holds only until another key is added.
    m_keyIndex.insert(folded, m_keys.size());
    m_keys.append(Key { fileFormPath, {}, {} });
    return m_keys.last();
}

const Hive::Key *Hive::findKey(const QString &fileFormPath) const
{
    const auto it = m_keyIndex.constFind(fold(fileFormPath));
    return it == m_keyIndex.cend() ? nullptr : &m_keys[*it];
}

void Hive::putValue(Key &key, const QString &fileFormName, const Data &data)
{
    const QString folded = fold(fileFormName);
    const auto it = key.index.constFind(folded);
    if (it != key.index.cend()) {
        // A repeated name replaces the data in place: the last data wins, while the position and
        // first spelling stay.
        key.values[*it].data = data;
        return;
    }
    key.index.insert(folded, key.values.size());
    key.values.append(Value { fileFormName, data });
}

QByteArray Hive::stringData(const QString &text) const
{
    // The terminator is one character wide in the file's encoding, and dataAsString() expects
    // exactly this form.
    if (m_encoding == Encoding::Utf16Le)
        return toUtf16Le(text) + QByteArray(2, '\0');
    return text.toLatin1() + QByteArray(1, '\0');
}

// The text of string data when it can be written back as a quoted string that parses to
// the very same bytes: one terminator at the end, none before it, and no line break.
std::optional<QString> Hive::dataAsString(const QByteArray &bytes) const
{
    QString s;
    if (m_encoding == Encoding::Utf16Le) {
        // Data that fails here, such as text without its terminator, is written as hex(1) so that
        // its bytes survive.
        if (bytes.size() < 2 || bytes.size() % 2 != 0 || !bytes.endsWith(QByteArray(2, '\0')))
            return std::nullopt;
        s = fromUtf16Le(bytes.constData(), bytes.size() - 2);
    } else {
        if (!bytes.endsWith('\0'))
            return std::nullopt;
        s = QString::fromLatin1(bytes.constData(), bytes.size() - 1);
    }
    for (QChar c : s) {
        if (c == u'\0' || c == u'\r' || c == u'\n')
            return std::nullopt;
    }
    return s;
}

QString Hive::valueLine(const Value &value) const
{
    QString line = value.name.isEmpty() ? QStringLiteral("@") : quote(value.name);
    line += u'=';
    const Data &d = value.data;

    // A dword of any other length cannot be shown as a number without changing its bytes, so it
    // falls through to hex(4).
    if (d.type == RegDword && d.bytes.size() == 4) {
        const quint32 v = qFromLittleEndian<quint32>(d.bytes.constData());
        return line + QStringLiteral("dword:%1").arg(v, 8, 16, QLatin1Char('0'));
    }
    if (d.type == RegSz) {
        if (const auto s = dataAsString(d.bytes))
            return line + quote(*s);
    }

    line += d.type == RegBinary ? QStringLiteral("hex:") : QStringLiteral("hex(%1):").arg(d.type, 0, 16);
    QString out;
    int onLine = 0;
    for (qsizetype i = 0; i < d.bytes.size(); ++i) {
        QString item = QStringLiteral("%1").arg(uchar(d.bytes[i]), 2, 16, QLatin1Char('0'));
        // The last byte gets no comma, since parseHexBytes() would refuse it.
        if (i + 1 < d.bytes.size())
            item += u',';
        // A continuation line holds two blanks and 25 items of three characters, exactly 77, and
        // then the backslash. The onLine test puts at least one byte on each line, so a very long
        // value name cannot lead to a line without data.
        if (onLine > 0 && line.size() + item.size() > HexLineWidth) {
            out += line + QLatin1String("\\\r\n");
            line = QStringLiteral("  ");
            onLine = 0;
        }
        line += item;
        ++onLine;
    }
    return out + line;
}

} // namespace Lumora
