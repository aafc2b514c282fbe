// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An EPUB's zip container, written by libzip: "mimetype" first and stored, every other entry
// in the order added, each stamped with one time, so that the same entries give the same
// bytes. Entries wait in a temporary folder, not in memory, so that a long book costs no
// more memory than a short one. write() builds the file beside its final name and moves it there only once it is
// whole; on any failure nothing is left and the file that was there is untouched. Raises
// Lumora::Error "Cannot write <file>: <reason>".

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

namespace Lumora {

class EpubArchive
{
public:
    EpubArchive();
    // Entries that gain nothing from deflating (pictures, sound) are stored. Raises
    // Lumora::Error when the temporary folder cannot take it.
    void add(const QString &path, const QByteArray &bytes, bool compress = true);
    bool contains(const QString &path) const;
    qint64 size() const; // the entries' bytes before compression
    void write(const QString &file, qint64 modifiedSeconds) const;

private:
    struct Entry
    {
        QString path;
        QString spooled;
        qint64 size = 0;
        bool compress = true;
    };
    QTemporaryDir m_spool;
    QList<Entry> m_entries;
};

} // namespace Lumora
