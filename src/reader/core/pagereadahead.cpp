// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/core/pagereadahead.h"

#include "platform/bitmap/backgroundthread.h"
#include "platform/core/paths.h"
#include "platform/core/textfile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <tuple>

namespace Lumora {

// Reads page files on one worker thread and hands a result out only while its file is unchanged.
// readAhead() fills m_wanted and m_queue and wakes run(), which passes the keys one by one to
// readOne(); finished files land in m_held, where takePicture() and takeText() find them through
// takeHeld(). m_mutex guards this shared state and is let go while a file is read. Reported
// changes are numbered by m_serial, which tells whether one came after a read began.
bool PageReadAhead::KeyLess::operator()(const Key &a, const Key &b) const
{
    // Whatever in a reading alters the picture has to take part here, or two boxes with different
    // readings would share one entry.
    const auto tied = [](const Key &k) {
        return std::make_tuple(
            int(k.kind), k.reading.kept.width(), k.reading.kept.height(), k.reading.shrinkOnly, k.reading.ratio);
    };
    if (a.formedPath != b.formedPath)
        return a.formedPath < b.formedPath;
    return tied(a) < tied(b);
}

PageReadAhead::PageReadAhead() = default;

PageReadAhead::~PageReadAhead()
{
    {
        // Set under the lock, or the worker could test the flag just before the change and then
        // sleep through the notification. A read under way is finished before the join returns.
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

QString PageReadAhead::changeKey(const QString &onDisk)
{
    // A change to any name that a case-insensitive lookup could take for this file counts:
    // the folder as found on disk, the name folded.
    const QString clean = QDir::cleanPath(onDisk);
    // With the folder /book/Pages, "/book/Pages/P1.TXT" becomes "/book/Pages/p1.txt", and so does
    // a change reported for P1.txt there.
    const QString folder = FolderOf(clean);
    return folder + QLatin1Char('/') + clean.mid(folder.size() + 1).toCaseFolded();
}

void PageReadAhead::followChanges()
{
    bool everything = false;
    const QStringList changed = m_changes.changes(everything);
    if (everything) {
        // The new serial also spoils a read now under way, which is not in m_held yet: readOne()
        // finds it greater than the serial it started with.
        m_everythingChanged = ++m_serial;
        m_held.clear();
        return;
    }
    for (const QString &path : changed) {
        const QString key = changeKey(path);
        m_lastChange[key] = ++m_serial;
        for (auto it = m_held.begin(); it != m_held.end();)
            it = changeKey(it->second.onDisk) == key ? m_held.erase(it) : std::next(it);
    }
}

void PageReadAhead::readAhead(const QList<Page> &pages)
{
    QList<Key> wanted;
    for (const Page &page : pages) {
        for (Key key : { Key { Kind::Picture, page.picture, page.reading }, Key { Kind::Text, page.text, {} } }) {
            // Two keys are the same when neither is less than the other, as the map sees it, so a
            // picture shared by two pages is read once.
            const bool known = std::any_of(
                wanted.cbegin(), wanted.cend(), [&](const Key &k) { return !KeyLess()(k, key) && !KeyLess()(key, k); });
            if (!known && QFileInfo(key.formedPath).isAbsolute())
                wanted.append(key);
        }
    }
    {
        const std::lock_guard lock(m_mutex);
        for (auto it = m_held.begin(); it != m_held.end();) {
            const bool keep = std::any_of(wanted.cbegin(), wanted.cend(),
                [&](const Key &k) { return !KeyLess()(k, it->first) && !KeyLess()(it->first, k); });
            it = keep ? std::next(it) : m_held.erase(it);
        }
        m_wanted = wanted;
        m_queue.clear();
        for (const Key &key : wanted) {
            if (m_held.find(key) == m_held.end())
                m_queue.append(key);
        }
        if (!m_worker.joinable() && !m_queue.isEmpty())
            m_worker = std::thread([this] { run(); });
    }
    m_wake.notify_all();
}

void PageReadAhead::run()
{
    BecomeBackgroundThread("page-ahead");
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || (!m_holding && !m_queue.isEmpty()); });
        if (m_stop)
            return;
        const Key key = m_queue.takeFirst();
        // Covers the file being read: its key has left m_queue and readOne() lets go of the lock,
        // so waitUntilDone() would otherwise return too early on the last file.
        m_busy = true;
        readOne(key, lock);
        m_busy = false;
        m_idle.notify_all();
    }
}

// Called and returning with the lock held; the file is read without it.
void PageReadAhead::readOne(const Key &key, std::unique_lock<std::mutex> &lock)
{
    lock.unlock();
    const QString onDisk = ResolveOnDisk(key.formedPath);
    lock.lock();
    // The folder is watched before the file is first looked at, so that every change from
    // then on is reported.
    if (!m_changes.watch(FolderOf(onDisk)))
        return;
    followChanges();
    const quint64 started = m_serial;
    lock.unlock();

    Held held;
    held.onDisk = onDisk;
    held.fingerprint = FileChanges::Fingerprint(onDisk);
    bool read = !held.fingerprint.isEmpty();
    if (read) {
        try {
            if (key.kind == Kind::Picture)
                held.picture = PictureBox::Read(key.formedPath, key.reading);
            else
                held.lines = LoadLines(key.formedPath);
        } catch (...) {
            // The turn to this page reads the file again and meets the error there.
            read = false;
        }
    }
    // A file rewritten during the read is caught by its changed fingerprint, even if no report of
    // the change has come yet.
    read = read && FileChanges::Fingerprint(onDisk) == held.fingerprint;

    lock.lock();
    followChanges();
    const auto changed = m_lastChange.find(changeKey(onDisk));
    // With started at 4, a change to this file taken in since then has serial 5 or more and the
    // result is dropped; one numbered 4 or less was taken in before the file was read and does no
    // harm.
    const bool untouched
        = m_everythingChanged <= started && (changed == m_lastChange.end() || changed->second <= started);
    const bool stillWanted = std::any_of(
        m_wanted.cbegin(), m_wanted.cend(), [&](const Key &k) { return !KeyLess()(k, key) && !KeyLess()(key, k); });
    if (read && untouched && stillWanted)
        m_held[key] = std::move(held);
}

std::optional<PageReadAhead::Held> PageReadAhead::takeHeld(const Key &key)
{
    if (!QFileInfo(key.formedPath).isAbsolute())
        return std::nullopt;
    {
        const std::lock_guard lock(m_mutex);
        if (m_held.find(key) == m_held.end())
            return std::nullopt;
    }
    // Looked up as the turn's own read would look it up, before the changes are taken in:
    // a change made before this lookup is then reported below.
    const QString onDisk = ResolveOnDisk(key.formedPath);
    // Done without the lock, so that the disk does not hold up the worker. The entry may go in the
    // meantime, which is why it is looked for again below.
    const QByteArray fingerprint = FileChanges::Fingerprint(onDisk);
    const std::lock_guard lock(m_mutex);
    followChanges();
    const auto it = m_held.find(key);
    if (it == m_held.end())
        return std::nullopt;
    if (it->second.onDisk != onDisk || it->second.fingerprint != fingerprint) {
        m_held.erase(it);
        return std::nullopt;
    }
    // Kept until the next request drops it: the picture is shared with its box, not copied.
    return it->second;
}

std::optional<QImage> PageReadAhead::takePicture(const QString &formedPath, const PictureBox::Reading &reading)
{
    const std::optional<Held> held = takeHeld(Key { Kind::Picture, formedPath, reading });
    if (!held)
        return std::nullopt;
    return held->picture;
}

std::optional<QList<QByteArray>> PageReadAhead::takeText(const QString &formedPath)
{
    // Text keys carry the default reading, just as readAhead() builds them; with another the
    // lookup would find nothing.
    const std::optional<Held> held = takeHeld(Key { Kind::Text, formedPath, {} });
    if (!held)
        return std::nullopt;
    return held->lines;
}

void PageReadAhead::setHeld(bool held)
{
    {
        const std::lock_guard lock(m_mutex);
        m_holding = held;
    }
    // Both sides are woken: the worker may go on once released, and waitUntilDone() returns when
    // holding begins, even if a file is still being read.
    m_wake.notify_all();
    m_idle.notify_all();
}

void PageReadAhead::waitUntilDone()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_holding || (m_queue.isEmpty() && !m_busy); });
}

int PageReadAhead::heldFiles() const
{
    const std::lock_guard lock(m_mutex);
    // A page's picture and its text count as two.
    return int(m_held.size());
}

} // namespace Lumora
