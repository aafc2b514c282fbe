// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An accessor for one key of the registry at a time, with the old platform's behaviour and
// error texts. The registry is the hive file described in hivefile.h; every call reads it
// afresh and every write replaces it as a whole, keeping the keys and values of other
// programs. Key and value names match ignoring letter case (as hive.h says).
//
// - openKey never raises: it returns false when the key does not exist and canCreate is
//   false, when the path is not a valid key path, or when creating the key cannot be
//   saved. A path starting with "\" is taken from the root, another one from the current
//   key when there is one. Success makes the key current; a failure leaves it as it was.
// - readInteger raises "Failed to get data for '%s'" when there is no current key, the
//   value does not exist or its data is longer than 4 bytes, and "Invalid data type for
//   '%s'" when the value is not a REG_DWORD.
// - writeInteger stores a REG_DWORD of 4 bytes, replacing a value of any type. It raises
//   "Failed to set data for '%s'" when there is no current key or the file cannot be
//   written; the file is then unchanged.
// - The destructor closes the current key.
// - The hive file is the one in the configuration folder, looked up afresh at every call;
//   a registry made over another HiveStorage uses that one instead. What is found wrong
//   with the file goes to the HiveNotices the registry was made with (its own by default).

#include <QString>

#include <memory>

namespace Lumora {

class HiveNotices;
class HiveStorage;

class Registry
{
public:
    enum class RootKey { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

    // The root is HKEY_CURRENT_USER and no key is current.
    Registry();
    explicit Registry(HiveNotices &notices);
    // Over the hive of one book, "lumora/<book>/registry.reg" (see hivefile.h).
    Registry(HiveNotices &notices, const QString &book);
    explicit Registry(HiveStorage &storage);
    ~Registry();
    Registry(const Registry &) = delete;
    Registry &operator=(const Registry &) = delete;

    RootKey rootKey() const { return m_root; }
    // Closes the current key when the root changes.
    void setRootKey(RootKey root);

    bool openKey(const QString &path, bool canCreate);
    void closeKey();
    bool hasCurrentKey() const { return !m_currentKey.isEmpty(); }
    // The current key with its root, "HKEY_LOCAL_MACHINE\Software\..."; empty when none.
    const QString &currentKey() const { return m_currentKey; }

    // False also when there is no current key.
    bool valueExists(const QString &name) const;
    qint32 readInteger(const QString &name) const;
    void writeInteger(const QString &name, qint32 value);

    // The hive file that the calls use now (it follows $XDG_CONFIG_HOME).
    static QString hivePath(const QString &book = QString());
    // A notice that a damaged hive file was found and set aside, given once (see
    // hivefile.h); empty when there is none. The caller shows it in its error box.
    QString takeHiveProblem();

private:
    template <typename F> auto withStorage(F f) const;

    std::unique_ptr<HiveNotices> m_ownNotices;
    HiveNotices *m_notices = nullptr;
    HiveStorage *m_storage = nullptr;
    QString m_book;
    RootKey m_root = RootKey::HKEY_CURRENT_USER;
    QString m_currentKey;
};

} // namespace Lumora
