// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the reader keeps its stored values (the table of them is storedvalues.h): one key
// of the registry,
// HKEY_LOCAL_MACHINE\Software\Morvane\Quilleth, read and written afresh each time. Each
// book has a hive of its own (the same format, the same key inside), in a folder named for
// the book: its name from its identity file, else its content folder's name. The first
// book to open its store where none of its own exists takes over the hive all books shared
// before, so a family's stored values stay with the book they were reading.
//
// open() opens (creating) the key before a load or a save and returns a notice for the
// error box when a damaged store was found and set aside, else an empty text. The value
// calls then raise the registry's own errors ("Failed to set data for '%s'", ...).

#include <QString>

#include <memory>

namespace Lumora {

class HiveNotices;
class Registry;

class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual QString open() = 0;
    virtual bool valueExists(const QString &name) const = 0;
    virtual qint32 readInteger(const QString &name) const = 0;
    virtual void writeInteger(const QString &name, qint32 value) = 0;
};

class RegistrySettingsStore : public SettingsStore
{
public:
    // contentFolder: the book's content folder; empty keeps the hive every book shared.
    explicit RegistrySettingsStore(const QString &contentFolder = QString());
    ~RegistrySettingsStore() override;

    // The folder name of a book's hive: its identity's name, else the name of its content
    // folder, made one safe path component ("book" when nothing is left).
    static QString BookFolderName(const QString &contentFolder);

    QString open() override;
    bool valueExists(const QString &name) const override;
    qint32 readInteger(const QString &name) const override;
    void writeInteger(const QString &name, qint32 value) override;

private:
    // A damaged store is reported once for the whole run.
    std::unique_ptr<HiveNotices> m_notices;
    std::unique_ptr<Registry> m_registry;
    QString m_book;
    bool m_opened = false;
};

} // namespace Lumora
