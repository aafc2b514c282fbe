// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the settings tests: the hive file written by hand in its text form, the
// three stored values read back, and a longer book.

#include "bookfixture.h"

#include "platform/core/cp1251.h"
#include "platform/registry/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <optional>

namespace Lumora::Test {

inline const QString SettingsKey = QStringLiteral("\\Software\\Morvane\\Quilleth");

// The reader's key as a section of a hand-written hive file.
inline QByteArray SettingsSection(const QByteArray &values)
{
    return "[HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth]\r\n" + values + "\r\n";
}

inline QByteArray Dword(const char *name, quint32 value)
{
    return QByteArray("\"") + name + "\"=dword:" + QByteArray::number(value, 16).rightJustified(8, '0') + "\r\n";
}

// Writes the hive file of the current configuration folder: a header and the sections.
inline void WriteHive(const QByteArray &sections)
{
    const QString path = Registry::hivePath();
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write("REGEDIT4\r\n\r\n" + sections);
}

inline QByteArray HiveBytes()
{
    QFile f(Registry::hivePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool SettingsKeyExists()
{
    Registry r;
    r.setRootKey(Registry::RootKey::HKEY_LOCAL_MACHINE);
    return r.openKey(SettingsKey, false);
}

// The stored number, or nothing when the value (or the key) does not exist.
inline std::optional<qint32> Stored(const QString &name)
{
    Registry r;
    r.setRootKey(Registry::RootKey::HKEY_LOCAL_MACHINE);
    if (!r.openKey(SettingsKey, false) || !r.valueExists(name))
        return std::nullopt;
    return r.readInteger(name);
}

// Replaces the fixture's three pages with pages pages, page p showing story (p - 1) % 3 + 1.
inline void WriteLongBook(BookFixture &book, int pages)
{
    QByteArray index;
    QString titles;
    for (int p = 1; p <= pages; ++p) {
        index += QByteArray::number((p - 1) % 3 + 1) + "\r\n";
        titles += QStringLiteral("Глава %1\r\n").arg(p);
    }
    book.write(QStringLiteral("data/pages.dat"), index);
    book.write(QStringLiteral("label/label.dat"), ToCp1251(titles));
}

} // namespace Lumora::Test
