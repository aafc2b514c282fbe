// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/settings/settingsstore.h"

#include "platform/registry/hivefile.h"
#include "platform/registry/registry.h"
#include "reader/book/bookidentity.h"

#include <QDir>
#include <QFileInfo>

namespace Lumora {

// Keeps a book's integers under one registry key, in a hive chosen by a folder name derived from
// the content folder. An empty content folder gives an empty name, and open then skips the
// takeover step. The constructor only creates the Registry; open selects the root and key, so it
// has to come before the reads and writes, which go straight to m_registry.
RegistrySettingsStore::RegistrySettingsStore(const QString &contentFolder)
    : m_notices(std::make_unique<HiveNotices>())
    , m_book(contentFolder.isEmpty() ? QString() : BookFolderName(contentFolder))
{
    m_registry = std::make_unique<Registry>(*m_notices, m_book);
}

// The identity's name wins; without one the last part of the cleaned absolute path serves. A name
// "../a b" becomes ".._a b" and then "_a b"; one with nothing left becomes "book".
QString RegistrySettingsStore::BookFolderName(const QString &contentFolder)
{
    const BookIdentity identity = BookIdentity::Read(contentFolder);
    QString name = identity.isEmpty() ? QFileInfo(QDir::cleanPath(QDir(contentFolder).absolutePath())).fileName()
                                      : identity.name;
    // One component that stays in the settings folder: no separators, no control
    // characters, no leading dot (hidden, or "..").
    for (QChar &c : name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            c = u'_';
    }
    name = name.trimmed();
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    name.truncate(100);
    return name.trimmed().isEmpty() ? QStringLiteral("book") : name.trimmed();
}

RegistrySettingsStore::~RegistrySettingsStore() = default;

QString RegistrySettingsStore::open()
{
    // Done on the first open only, and before the new Registry is made on the same hive name.
    // m_opened is set afterwards, so a takeover that throws is tried again by the next open.
    if (!m_opened && !m_book.isEmpty()) {
        HiveNotices unused;
        HiveFile(unused, m_book).takeOverShared();
    }
    m_opened = true;
    m_registry = std::make_unique<Registry>(*m_notices, m_book);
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
