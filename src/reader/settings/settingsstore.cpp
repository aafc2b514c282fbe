// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/settings/settingsstore.h"

#include "platform/registry/hivefile.h"
#include "platform/registry/registry.h"

namespace Lumora {

// Hands each settings call to a registry object that open() replaces, while the notices object
// stays for the store's whole life. Call open() before the value calls, since it selects the key
// they work on.
RegistrySettingsStore::RegistrySettingsStore()
    : m_notices(std::make_unique<HiveNotices>())
    , m_registry(std::make_unique<Registry>(*m_notices))
{
}

// Defined here because the owned types are only declared in the header, and unique_ptr needs them
// complete to delete them.
RegistrySettingsStore::~RegistrySettingsStore() = default;

QString RegistrySettingsStore::open()
{
    m_registry = std::make_unique<Registry>(*m_notices);
    m_registry->setRootKey(Registry::RootKey::HKEY_LOCAL_MACHINE);
    m_registry->openKey(QStringLiteral("\\Software\\Morvane\\Quilleth"), true);
    return m_registry->takeHiveProblem();
}

bool RegistrySettingsStore::valueExists(const QString &name) const
{
    return m_registry->valueExists(name);
}

qint32 RegistrySettingsStore::readInteger(const QString &name) const
{
    return m_registry->readInteger(name);
}

void RegistrySettingsStore::writeInteger(const QString &name, qint32 value)
{
    m_registry->writeInteger(name, value);
}

} // namespace Lumora
