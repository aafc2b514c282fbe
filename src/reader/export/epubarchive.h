// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An EPUB's zip container, written by libzip: "mimetype" first and stored, every other entry
// in the order added, each stamped with one time, so that the same entries give the same
// bytes. write() builds the file beside its final name and moves it there only once it is
// whole; on any failure nothing is left and the file that was there is untouched. Raises
// Lumora::Error "Cannot write <file>: <reason>".

#include <QByteArray>
#include <QList>
#include <QString>

namespace Lumora {

class EpubArchive
{
public:
    // Entries that gain nothing from deflating (pictures, sound) are stored.
    void add(const QString &path, QByteArray bytes, bool compress = true);
    bool contains(const QString &path) const;
    qint64 size() const; // the entries' bytes before compression
    void write(const QString &file, qint64 modifiedSeconds) const;

private:
    struct Entry
    {
        QString path;
        QByteArray bytes;
        bool compress = true;
    };
    QList<Entry> m_entries;
};

} // namespace Lumora
