// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The click sound: a short synthesized wooden tap, 16-bit mono PCM wave.

#include <QString>

namespace Lumora::Book {

bool writeClickWave(const QString &path, QString *error);

} // namespace Lumora::Book
