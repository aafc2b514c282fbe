#pragma once
// Reading list files and text files: the whole file, split into lines of raw bytes.
// Line ends are CR LF, CR or LF (LF followed by CR is two ends); a line end at the very
// end adds no line; a NUL byte ends the text; no byte-order mark is recognised.

#include <QByteArray>
#include <QList>
#include <QString>

namespace Lumora {

QList<QByteArray> SplitLines(const QByteArray &bytes);

// Reads the file at formedPath (looked up ignoring letter case) and splits it into lines.
// Raises "Cannot open file %s" with the path as formed when it cannot be read.
QList<QByteArray> LoadLines(const QString &formedPath);

} // namespace Lumora
