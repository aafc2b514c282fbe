// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading list files and text files: the whole file, split into lines of raw bytes.
// Line ends are CR LF, CR or LF (LF followed by CR is two ends); a line end at the very
// end adds no line; a NUL byte ends the text; no byte-order mark is recognised.

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>

namespace Lumora {

QList<QByteArray> SplitLines(const QByteArray &bytes);

// Reads the file at formedPath (looked up ignoring letter case) and splits it into lines.
// Raises "Cannot open file %s" with the path as formed when it is not a regular file (a
// folder, a pipe, a device), when it does not open, or when a read fails part-way.
QList<QByteArray> LoadLines(const QString &formedPath);

// Reads an open device to its end and splits it into lines; a failed read raises the
// same error for formedPath as LoadLines.
QList<QByteArray> ReadLines(QIODevice &device, const QString &formedPath);

} // namespace Lumora
