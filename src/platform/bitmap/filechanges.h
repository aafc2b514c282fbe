// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Changes to the files of watched folders, as the system reports them: a file written,
// truncated, its attributes changed, created, removed or renamed into or out of the folder.
// A change is reported by the time the call that made it has returned, so a file read
// after watch() and not named by changes() since holds what was read. Not thread-safe:
// callers share one object under their own lock.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace Lumora {

class FileChanges
{
public:
    FileChanges();
    ~FileChanges();
    FileChanges(const FileChanges &) = delete;
    FileChanges &operator=(const FileChanges &) = delete;

    // False when the folder's changes cannot be followed (no such folder, no watch left).
    bool watch(const QString &folder);

    // The paths (folder + "/" + name) changed since the last call. everything is set when
    // changes may have been lost, or a watched folder itself went or moved: nothing read
    // before can then be trusted, and the folders are no longer watched.
    QStringList changes(bool &everything);

    // What the system knows of the regular file at path (device, inode, size, times of the
    // last write and change), empty when there is none: a second guard for a file system
    // that reports no changes.
    static QByteArray Fingerprint(const QString &path);
    // The size and last write time of the open file fd, empty when unknown: what changes when
    // the file is written where it lies, and not when it is renamed, replaced or removed.
    static QByteArray ContentFingerprint(int fd);

private:
    int m_fd = -1;
    QHash<int, QString> m_folders; // watch → folder
};

} // namespace Lumora
