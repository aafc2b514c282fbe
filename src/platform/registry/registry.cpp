#include "platform/registry/registry.h"

#include "platform/core/error.h"
#include "platform/registry/hive.h"
#include "platform/registry/hivefile.h"

#include <QtEndian>

#include <algorithm>

namespace Lumora {

namespace {

Registry::WriteFault s_writeFault;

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
    const bool isString = data.type == Hive::RegSz || data.type == Hive::RegExpandSz || data.type == Hive::RegMultiSz;
    if (isString && hive.encoding() == Hive::Encoding::Utf16Le)
        return data.bytes.size() / 2;
    return data.bytes.size();
}

} // namespace

Registry::Registry() = default;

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

    HiveFile file;
    Hive hive = file.load();
    if (!hive.hasKey(full)) {
        if (!canCreate)
            return false;
        hive.addKey(full);
        if (!file.save(hive))
            return false;
    }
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
    return HiveFile().load().value(m_currentKey, name).has_value();
}

qint32 Registry::readInteger(const QString &name) const
{
    if (!hasCurrentKey())
        failedToGet(name);
    const Hive hive = HiveFile().load();
    const auto data = hive.value(m_currentKey, name);
    // The size is checked before the type, as a query into a 4-byte buffer fails first.
    if (!data || narrowSize(hive, *data) > 4)
        failedToGet(name);
    if (data->type != Hive::RegDword)
        raise(QStringLiteral("Invalid data type for '%1'").arg(name));
    // A shorter value reads as if padded with zero bytes.
    char bytes[4] = {};
    std::copy_n(data->bytes.constData(), std::min<qsizetype>(data->bytes.size(), 4), bytes);
    return qint32(qFromLittleEndian<quint32>(bytes));
}

void Registry::writeInteger(const QString &name, qint32 value)
{
    if (!hasCurrentKey())
        failedToSet(name);
    HiveFile file;
    Hive hive = file.load();
    Hive::Data data;
    data.type = Hive::RegDword;
    data.bytes.resize(4);
    qToLittleEndian<quint32>(quint32(value), data.bytes.data());
    hive.setValue(m_currentKey, name, data);
    if ((s_writeFault && s_writeFault(name)) || !file.save(hive))
        failedToSet(name);
}

QString Registry::hivePath()
{
    return HiveFile().path();
}

QString Registry::takeHiveProblem()
{
    return HiveFile::takeProblem();
}

void Registry::setWriteFault(WriteFault fault)
{
    s_writeFault = std::move(fault);
}

} // namespace Lumora
