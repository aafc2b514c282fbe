// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A book maker's text made into the book's Windows-1251. The maker's file may be UTF-8
// (with or without a byte-order mark), UTF-16 with its mark, or Windows-1251 already; its
// lines may end in CR LF, CR or LF. Typographic marks the code page lacks take the form it
// has (a non-breaking hyphen becomes "-", a horizontal bar "—", a narrow no-break space the
// no-break space, zero-width marks go); any other character it lacks is a fault that names
// the line and the character.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace Lumora {

struct MakerTextFault
{
    int line = 0; // from 1; 0 for the file as a whole
    QString message;
};

class MakerText
{
public:
    // The file's lines, decoded; nothing with the fault when it cannot be read or decoded.
    static std::optional<QStringList> ReadLines(const QString &path, MakerTextFault *fault);
    static std::optional<QStringList> DecodeLines(const QByteArray &bytes, MakerTextFault *fault);

    // One line (no line ends) in Windows-1251; nothing with the character in *fault's
    // message when the code page lacks one (the fault's line is left to the caller).
    static std::optional<QByteArray> Encode(const QString &line, MakerTextFault *fault);

    // Lines in Windows-1251 with CR LF after each; the first line that does not encode is
    // the fault, numbered from firstLine.
    static std::optional<QByteArray> EncodeLines(const QStringList &lines, int firstLine, MakerTextFault *fault);
};

} // namespace Lumora
