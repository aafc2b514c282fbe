// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap/picturepreload.h"

#include "platform/bitmap/bitmap.h"

#include <QDir>
#include <QFileInfo>

namespace Lumora {

// Loads a list of pictures on one worker thread and hands them out by path, size and shrink mode.
// The constructor files every distinct job in a map ordered by this comparison, then starts the
// worker, which fills the entries in turn; take() waits until its entry is done. Entries change
// under m_mutex once the worker runs.
bool PicturePreload::KeyLess::operator()(const Key &a, const Key &b) const
{
    if (a.formedPath != b.formedPath)
        return a.formedPath < b.formedPath;
    if (a.kept.width() != b.kept.width())
        return a.kept.width() < b.kept.width();
    if (a.kept.height() != b.kept.height())
        return a.kept.height() < b.kept.height();
    return a.shrinkOnly < b.shrinkOnly;
}

PicturePreload::PicturePreload(const QString &folder, const QList<Job> &jobs)
    : m_folder(QDir::cleanPath(folder))
{
    QList<Key> order;
    for (const Job &job : jobs) {
        // Any empty size becomes QSize(), as in take(), so that 0x40 and 0x0 find the same entry.
        const Key key { job.formedPath, job.kept.isEmpty() ? QSize() : job.kept, job.shrinkOnly };
        Result &result = m_results[key];
        // Counts listings but queues the key once: a job listed three times is loaded once and can
        // be taken three times.
        if (result.takers++ == 0)
            order.append(key);
    }
    // Started last, with the map complete: the worker adds no entries, and it owns its copy of the
    // order.
    m_worker = std::thread([this, order] { run(order); });
}

PicturePreload::~PicturePreload()
{
    // Waits for all remaining jobs, since run() uses the members until it returns.
    m_worker.join();
}

void PicturePreload::run(const QList<Key> &order)
{
    for (const Key &key : order) {
        QImage picture;
        std::exception_ptr error;
        try {
            picture = key.shrinkOnly ? LoadBitmapShrunkIn(m_folder, key.formedPath, key.kept)
                                     : LoadBitmapScaledIn(m_folder, key.formedPath, key.kept);
        } catch (...) {
            // An exception leaving the thread would end the program; kept here, it reaches the
            // taker and the next job still runs.
            error = std::current_exception();
        }
        // Locked only after loading, so finished pictures can be taken meanwhile.
        const std::lock_guard lock(m_mutex);
        Result &result = m_results[key];
        result.picture = std::move(picture);
        result.error = error;
        result.done = true;
        // Waiters may want different jobs, so all are woken to check their own.
        m_ready.notify_all();
    }
}

std::optional<QImage> PicturePreload::take(const QString &formedPath, QSize kept, bool shrinkOnly)
{
    // A relative path read now would be looked up in the current directory: the picture read
    // ahead is that picture only while the current directory is the folder it was read from.
    if (!QFileInfo(formedPath).isAbsolute() && QDir::cleanPath(QDir::currentPath()) != m_folder)
        return std::nullopt;
    std::unique_lock lock(m_mutex);
    const auto it = m_results.find(Key { formedPath, kept.isEmpty() ? QSize() : kept, shrinkOnly });
    if (it == m_results.end() || it->second.takers == 0)
        return std::nullopt;
    m_ready.wait(lock, [&] { return it->second.done; });
    Result &result = it->second;
    const QImage picture = result.picture;
    const std::exception_ptr error = result.error;
    // The last taker leaves nothing behind.
    if (--result.takers == 0) {
        result.picture = QImage();
        result.error = nullptr;
    }
    lock.unlock();
    if (error)
        std::rethrow_exception(error);
    return picture;
}

} // namespace Lumora
