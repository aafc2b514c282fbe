// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/hivefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <utility>

namespace Lumora {

namespace {

QString configFolder()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value is ignored, as the base-directory convention asks: it would make
    // the file's place depend on the current directory.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return QDir::cleanPath(xdg);
    return QDir::homePath() + QLatin1String("/.config");
}

} // namespace

QString HiveNotices::take()
{
    return std::exchange(m_pending, QString());
}

void HiveNotices::add(const QString &notice)
{
    if (!m_pending.isEmpty())
        m_pending += u'\n';
    m_pending += notice;
}

bool HiveNotices::firstReport(const QString &identity)
{
    if (m_reported.contains(identity))
        return false;
    m_reported.insert(identity);
    return true;
}

HiveFile::HiveFile(HiveNotices &notices, const QString &book)
    : m_notices(notices)
    , m_path(book.isEmpty() ? sharedPath()
                            : configFolder() + QLatin1String("/lumora/") + book + QLatin1String("/registry.reg"))
{
}

QString HiveFile::sharedPath()
{
    return configFolder() + QLatin1String("/lumora/registry.reg");
}

bool HiveFile::takeOverShared()
{
    const QString shared = sharedPath();
    if (m_path == shared)
        return false;
    const QFileInfo own(m_path);
    const QFileInfo old(shared);
    if (own.exists() || own.isSymLink() || old.isSymLink() || !old.isFile())
        return false;
    if (!QDir().mkpath(own.absolutePath()))
        return false;
    // A rename: a second book starting at the same moment finds the shared file gone.
    return QDir().rename(shared, m_path);
}

Hive HiveFile::load()
{
    const QFileInfo info(m_path);
    if (!info.exists() && !info.isSymLink())
        return Hive();

    // Only a regular file is opened: reading a link could leave the folder, and a pipe or
    // a device could block or never end.
    if (info.isSymLink() || !info.isFile()) {
        setAside(QStringLiteral("it is not a regular file"));
        return Hive();
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        setAside(QStringLiteral("it cannot be read"));
        return Hive();
    }
    const QByteArray bytes = file.read(Hive::MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        setAside(QStringLiteral("it cannot be read"));
        return Hive();
    }
    file.close();

    QString why;
    if (auto hive = Hive::parse(bytes, &why))
        return std::move(*hive);
    setAside(why);
    return Hive();
}

bool HiveFile::save(const Hive &hive)
{
    if (m_blocked)
        return false;
    const QFileInfo info(m_path);
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return false;
    // A file that load() would refuse as too large is never written.
    const QByteArray bytes = hive.serialize();
    if (bytes.size() > Hive::MaxFileSize)
        return false;
    if (!QDir().mkpath(info.absolutePath()))
        return false;

    QSaveFile file(m_path);
    // Unbuffered: a write the disk refuses (full, or over a size limit) fails here, where it
    // cancels the save. Buffered, the last of it fails only in commit's flush, which Qt
    // does not count against the commit, and a file cut short would replace the hive.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void HiveFile::setAside(const QString &why)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = m_path + QLatin1String(".damaged-") + stamp;
    for (int n = 1; n <= 100; ++n) {
        const QString target = n == 1 ? base : base + u'-' + QString::number(n);
        const QFileInfo taken(target);
        if (taken.exists() || taken.isSymLink())
            continue;
        // A plain rename: it moves a link itself, never what it points at.
        if (QDir().rename(m_path, target)) {
            m_notices.add(QStringLiteral("The registry file %1 was damaged (%2); it was kept as %3 and a "
                                         "new one was started")
                              .arg(m_path, why, target));
            return;
        }
        break;
    }

    m_blocked = true;
    const QFileInfo info(m_path);
    const QString identity = m_path + u'|' + QString::number(info.size()) + u'|'
        + QString::number(info.lastModified().toMSecsSinceEpoch());
    // The same file is not reported at every access.
    if (!m_notices.firstReport(identity))
        return;
    m_notices.add(QStringLiteral("The registry file %1 is damaged (%2) and could not be moved aside; "
                                 "settings are not saved until it is removed")
                      .arg(m_path, why));
}

} // namespace Lumora
