// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap/filechanges.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Lumora {

namespace {

// Every way a file's bytes, its readability or what its name leads to can change.
constexpr quint32 Watched = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO
    | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

} // namespace

// Non-blocking, so that changes() can drain the queue and return instead of waiting for the next
// event. If inotify gives no descriptor, m_fd stays negative: watch() then returns false and
// changes() an empty list.
FileChanges::FileChanges()
    : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
}

FileChanges::~FileChanges()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FileChanges::watch(const QString &folder)
{
    if (m_fd < 0)
        return false;
    const QString clean = QDir::cleanPath(folder);
    // A folder already watched gives the same descriptor again, so the insert below replaces its
    // entry. IN_ONLYDIR makes a path that is not a folder fail here.
    const int wd = inotify_add_watch(m_fd, QFile::encodeName(clean).constData(), Watched);
    if (wd < 0)
        return false;
    m_folders.insert(wd, clean);
    return true;
}

QStringList FileChanges::changes(bool &everything)
{
    everything = false;
    QStringList changed;
    if (m_fd < 0)
        return changed;
    // Aligned because the events are read in place through a cast pointer.
    alignas(inotify_event) char buffer[16 * 1024];
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // An empty queue ends the loop here, as read fails with EAGAIN.
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            // Stepped before the checks, so that each continue below moves on to the next event.
            // len counts the name with its padding.
            at += ssize_t(sizeof(inotify_event) + event->len);
            if (event->mask & IN_Q_OVERFLOW) {
                everything = true;
                continue;
            }
            // A folder's own end; the watches this object removed itself end so too.
            if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) {
                // IN_IGNORED events caused by the removals below arrive in a later call, when
                // m_folders no longer holds their descriptors, so they do not set everything
                // again.
                everything = everything || m_folders.contains(event->wd);
                continue;
            }
            const QString folder = m_folders.value(event->wd);
            // Without a name the event concerns the folder itself, such as a change of its
            // attributes.
            if (folder.isEmpty() || event->len == 0)
                continue;
            // A path is appended once per event, so one write can list it several times.
            changed.append(folder + QLatin1Char('/') + QFile::decodeName(event->name));
        }
    }
    if (everything) {
        // What was watched can no longer be told apart from what went: start afresh.
        for (auto it = m_folders.cbegin(); it != m_folders.cend(); ++it)
            inotify_rm_watch(m_fd, it.key());
        m_folders.clear();
    }
    return changed;
}

QByteArray FileChanges::Fingerprint(const QString &path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    // Eight 64-bit values leave no padding between them, so equal fields give equal bytes.
    const qint64 fields[] = { qint64(info.st_dev), qint64(info.st_ino), qint64(info.st_size),
        qint64(info.st_mtim.tv_sec), qint64(info.st_mtim.tv_nsec), qint64(info.st_ctim.tv_sec),
        qint64(info.st_ctim.tv_nsec), qint64(info.st_mode) };
    return QByteArray(reinterpret_cast<const char *>(fields), sizeof fields);
}

QByteArray FileChanges::ContentFingerprint(int fd)
{
    struct stat info = {};
    if (fd < 0 || ::fstat(fd, &info) != 0)
        return {};
    // The change time is left out because a rename or removal can update it too.
    const qint64 fields[] = { qint64(info.st_size), qint64(info.st_mtim.tv_sec), qint64(info.st_mtim.tv_nsec) };
    return QByteArray(reinterpret_cast<const char *>(fields), sizeof fields);
}

} // namespace Lumora
