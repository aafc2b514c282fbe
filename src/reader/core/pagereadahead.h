// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pages next to the one on show, read ahead on a thread of their own ("page-ahead"):
// each page's picture read and brought to its box's size as the box would read it, and its
// text read into lines, so that turning to either is a swap.
//
// Nothing waits on it: take*() answer at once, with the result only when it is done and the
// file is untouched since it was read (its folder's change reports name nothing, it still
// lies where the formed path leads, and the system still tells the same of it); otherwise
// nothing, and the caller reads the file itself, meeting any error as it would have without
// the read-ahead. A failed read is never handed out. Only absolute formed paths are read
// ahead (a relative one would depend on the current directory).
//
// At most the files of the pages last asked for are held; a new request drops the rest,
// and what is under way for a page no longer asked for is dropped when it ends. The thread
// is started with the first request and joined by the destructor.

#include "platform/bitmap/filechanges.h"
#include "platform/widgets/picturebox.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace Lumora {

class PageReadAhead
{
public:
    struct Page
    {
        QString picture; // the formed path
        PictureBox::Reading reading; // as the page's box reads it
        QString text;
    };

    PageReadAhead();
    ~PageReadAhead();
    PageReadAhead(const PageReadAhead &) = delete;
    PageReadAhead &operator=(const PageReadAhead &) = delete;

    // Reads these pages ahead, in the order given, in place of any asked for before.
    void readAhead(const QList<Page> &pages);

    std::optional<QImage> takePicture(const QString &formedPath, const PictureBox::Reading &reading);
    std::optional<QList<QByteArray>> takeText(const QString &formedPath);

    // For tests and benchmarks: while held, no new read starts; waitUntilDone() returns once
    // nothing is left to read or under way (at once while held).
    void setHeld(bool held);
    void waitUntilDone();
    // The files held, done reading.
    int heldFiles() const;

private:
    enum class Kind { Picture, Text };
    struct Key
    {
        Kind kind = Kind::Picture;
        QString formedPath;
        PictureBox::Reading reading;
    };
    struct KeyLess
    {
        bool operator()(const Key &a, const Key &b) const;
    };
    struct Held
    {
        QString onDisk; // where the formed path led
        QByteArray fingerprint;
        QImage picture;
        QList<QByteArray> lines;
    };

    void run();
    void readOne(const Key &key, std::unique_lock<std::mutex> &lock);
    std::optional<Held> takeHeld(const Key &key);
    // Takes in what the system reports changed, under the lock.
    void followChanges();
    static QString changeKey(const QString &onDisk);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    QList<Key> m_wanted; // the files of the pages last asked for
    QList<Key> m_queue; // those still to read
    std::map<Key, Held, KeyLess> m_held;
    FileChanges m_changes;
    quint64 m_serial = 0; // counts the changes reported
    std::map<QString, quint64> m_lastChange; // file (as changeKey) → serial of its last change
    quint64 m_everythingChanged = 0; // serial of the last change that spoils every read
    bool m_busy = false;
    bool m_holding = false;
    bool m_stop = false;
    std::thread m_worker;
};

} // namespace Lumora
