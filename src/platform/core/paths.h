// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Content paths. A formed path is what the reader builds from a folder and a relative
// literal ("./pic/b12.bmp"); it is what error messages show. Lookup on disk ignores letter
// case component by component, so "./Fotos/f1.bmp" finds "FOTOS/F1.BMP". Both "/" and "\"
// separate names.

#include <QString>

namespace Lumora {

// The literal less its leading "./" (or ".\"), joined to folder with one separator.
QString JoinPath(const QString &folder, const QString &literal);

// The path of an existing file or folder on disk that matches formedPath ignoring letter
// case; formedPath itself (separators normalised) when nothing matches. A relative path
// is resolved against the current directory.
QString ResolveOnDisk(const QString &formedPath);

// True only when formedPath names an existing file; a folder does not count.
bool FileExists(const QString &formedPath);

// The folder part of a path, without a trailing separator except at the root.
QString FolderOf(const QString &path);

} // namespace Lumora
