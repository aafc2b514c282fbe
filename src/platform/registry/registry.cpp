// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/registry.h"

#include "platform/core/error.h"
#include "platform/registry/hive.h"
#include "platform/registry/hivefile.h"

#include <QtEndian>

#include <algorithm>

namespace Lumora {

namespace {

// HKEY_CURRENT_USER leaves the switch by break, so the return below serves it and any value
// outside the enum. openKey puts the result at the head of the full path.
QString rootName(Registry::RootKey root)
{
    switch (root) {
    case Registry::RootKey::HKEY_LOCAL_MACHINE:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case Registry::RootKey::HKEY_CURRENT_USER:
        break;
    }
    return QStringLiteral("HKEY_CURRENT_USER");
}

[[noreturn]] void failedToGet(const QString &name)
{
    raise(QStringLiteral("Failed to get data for '%1'").arg(name));
}

[[noreturn]] void failedToSet(const QString &name)
{
    raise(QStringLiteral("Failed to set data for '%1'").arg(name));
}

// The data size a narrow-character query reports: string data held as UTF-16 comes back
// as one byte per character.
qsizetype narrowSize(const Hive &hive, const Hive::Data &data)
{
    // Only string types are halved: three characters and a terminator, 8 bytes in a UTF-16LE hive,
    // count as 4. readInteger then gets past its size check and raises the type error instead.
    const bool isString = data.type == Hive::RegSz || data.type == Hive::RegExpandSz || data.type == Hive::RegMultiSz;
    if (isString && hive.encoding() == Hive::Encoding::Utf16Le)
        return data.bytes.size() / 2;
    return data.bytes.size();
}

} // namespace

Registry::Registry()
    : m_ownNotices(std::make_unique<HiveNotices>())
    , m_notices(m_ownNotices.get())
{
}

Registry::Registry(HiveNotices &notices)
    : m_notices(&notices)
{
}

Registry::Registry(HiveNotices &notices, const QString &book)
    : m_notices(&notices)
    , m_book(book)
{
}

// The storage is borrowed and must outlive the registry. withStorage hands the notices only to a
// HiveFile, so takeHiveProblem stays empty here.
Registry::Registry(HiveStorage &storage)
    : m_ownNotices(std::make_unique<HiveNotices>())
    , m_notices(m_ownNotices.get())
    , m_storage(&storage)
{
}

// The HiveFile lives for one call of f, and with it the mark that a damaged file could not be
// moved aside. A change must therefore load and save inside the same f, or save would no longer
// know to refuse.
template <typename F> auto Registry::withStorage(F f) const
{
    if (m_storage)
        return f(*m_storage);
    // The file's place follows the environment as it is now.
    HiveFile file(*m_notices, m_book);
    return f(file);
}

Registry::~Registry()
{
    closeKey();
}

void Registry::setRootKey(RootKey root)
{
    if (root == m_root)
        return;
    closeKey();
    m_root = root;
}

// With HKEY_CURRENT_USER\Software current, "Lumora" gives HKEY_CURRENT_USER\Software\Lumora and
// "\Lumora" gives HKEY_CURRENT_USER\Lumora. An empty path means the current key, or the root when
// there is none.
bool Registry::openKey(const QString &path, bool canCreate)
{
    QString relative = path;
    const bool fromRoot = relative.startsWith(u'\\');
    if (fromRoot)
        relative.remove(0, 1);
    if (relative.endsWith(u'\\'))
        relative.chop(1);
    QString full = (fromRoot || m_currentKey.isEmpty()) ? rootName(m_root) : m_currentKey;
    if (!relative.isEmpty())
        full += u'\\' + relative;
    if (!Hive::isValidKeyPath(full))
        return false;

    const bool found = withStorage([&](HiveStorage &storage) {
        Hive hive = storage.load();
        if (hive.hasKey(full))
            return true;
        if (!canCreate)
            return false;
        // addKey needs a valid path, which the check above has ensured.
        hive.addKey(full);
        return storage.save(hive);
    });
    if (!found)
        return false;
    closeKey();
    m_currentKey = full;
    return true;
}

void Registry::closeKey()
{
    m_currentKey.clear();
}

bool Registry::valueExists(const QString &name) const
{
    if (!hasCurrentKey())
        return false;
    return withStorage([&](HiveStorage &storage) { return storage.load().value(m_currentKey, name).has_value(); });
}

qint32 Registry::readInteger(const QString &name) const
{
    if (!hasCurrentKey())
        failedToGet(name);
    // One load serves both the value and the encoding that narrowSize needs, so the two cannot
    // come from different states of the file.
    const Hive hive = withStorage([](HiveStorage &storage) { return storage.load(); });
    const auto data = hive.value(m_currentKey, name);
    // The size is checked before the type, as a query into a 4-byte buffer fails first.
    if (!data || narrowSize(hive, *data) > 4)
        failedToGet(name);
    if (data->type != Hive::RegDword)
        raise(QStringLiteral("Invalid data type for '%1'").arg(name));
    // A shorter value reads as if padded with zero bytes.
    char bytes[4] = {};
    // Bytes 01 02 become 01 02 00 00, read as 513.
    std::copy_n(data->bytes.constData(), std::min<qsizetype>(data->bytes.size(), 4), bytes);
    return qint32(qFromLittleEndian<quint32>(bytes));
}

void Registry::writeInteger(const QString &name, qint32 value)
{
    if (!hasCurrentKey())
        failedToSet(name);
    Hive::Data data;
    data.type = Hive::RegDword;
    data.bytes.resize(4);
    // The cast keeps the bit pattern: -1 is stored as ff ff ff ff, and readInteger's cast turns it
    // back into -1.
    qToLittleEndian<quint32>(quint32(value), data.bytes.data());
    const bool saved = withStorage([&](HiveStorage &storage) {
        Hive hive = storage.load();
        // If the key has vanished from the hive since openKey, setValue adds its section again.
        hive.setValue(m_currentKey, name, data);
        return storage.save(hive);
    });
    if (!saved)
        failedToSet(name);
}

QString Registry::hivePath(const QString &book)
{
    HiveNotices unused;
    // Making a HiveFile only works out the path, without touching the disk.
    return HiveFile(unused, book).path();
}

QString Registry::takeHiveProblem()
{
    // Registries sharing one HiveNotices share its pending text, so taking it here empties it for
    // them all.
    return m_notices->take();
}

} // namespace Lumora
