// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1251 text: content bytes stay bytes in the model and are decoded for display only.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace Lumora {

QString FromCp1251(const QByteArray &bytes);
QStringList FromCp1251(const QList<QByteArray> &lines);
// Characters with no Windows-1251 form become '?'.
QByteArray ToCp1251(const QString &text);

} // namespace Lumora
