// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the reader keeps its three settings: one key of the registry,
// HKEY_LOCAL_MACHINE\Software\Morvane\Quilleth, read and written afresh each time.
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
    RegistrySettingsStore();
    ~RegistrySettingsStore() override;

    QString open() override;
    bool valueExists(const QString &name) const override;
    qint32 readInteger(const QString &name) const override;
    void writeInteger(const QString &name, qint32 value) override;

private:
    // A damaged store is reported once for the whole run.
    std::unique_ptr<HiveNotices> m_notices;
    std::unique_ptr<Registry> m_registry;
};

} // namespace Lumora
