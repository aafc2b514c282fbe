// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The book's music: original General MIDI pieces, written as Standard MIDI files
// together with the music list that names them.

#include <QString>

namespace Lumora::Book {

// Writes every piece and mus.lst (Windows-1251, CR LF) into folder.
bool writeMusicFolder(const QString &folder, QString *error);

} // namespace Lumora::Book
