// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the registry lives on disk, and its safe loading and saving.
//
// The file is "lumora/<book>/registry.reg" in the user's configuration folder:
// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config, so that each book keeps its
// own; without a book's folder name, "lumora/registry.reg", where every book kept its
// values before (takeOverShared moves that one into a book's place). The location is taken
// from the environment when the object is made.
//
// load() never fails. A missing file is an empty hive. A damaged one (not a regular file,
// unreadable, too large, or not a well-formed hive) is renamed aside to
// "registry.reg.damaged-<yyyyMMdd-HHmmss>" next to it, a notice saying so is left in the
// HiveNotices the file was made with, and an empty hive is returned in its place. When the damaged file cannot
// be set aside, save() refuses to write over it, so nothing is ever lost; its notice is
// given once for the same file.
//
// save() replaces the file as a whole through a temporary file and a rename, so a reader
// of it, or a process killed while saving, only ever sees the old or the new contents.
// It never writes through a link or anything but a regular file.

#include "platform/registry/hive.h"

#include <QSet>
#include <QString>

namespace Lumora {

// What has been found wrong with hive files over a run: the notices not yet taken, and the
// damaged files that could not be set aside and were already reported.
class HiveNotices
{
public:
    // The notices since the last take, one a line; empty when there are none.
    QString take();
    void add(const QString &notice);
    // True the first time only for one damaged file (its path, size and time).
    bool firstReport(const QString &identity);

private:
    QString m_pending;
    QSet<QString> m_reported;
};

// Where a registry keeps its hive: read whole, replaced whole.
class HiveStorage
{
public:
    virtual ~HiveStorage() = default;
    virtual Hive load() = 0;
    // False when the hive could not be stored; what was stored before is then unchanged.
    virtual bool save(const Hive &hive) = 0;
};

class HiveFile final : public HiveStorage
{
public:
    // book: the folder name of the book's own hive (one path component), or empty.
    explicit HiveFile(HiveNotices &notices, const QString &book = QString());

    const QString &path() const { return m_path; }
    // The hive every book shared before each had its own.
    static QString sharedPath();

    // Where this book has no hive yet, the shared one (a regular file) becomes this book's,
    // moved in one step so that one book only takes it; true when it was taken.
    bool takeOverShared();

    Hive load() override;
    // False when the file could not be written, or would be too large to load again; the
    // file on disk is then unchanged.
    bool save(const Hive &hive) override;

private:
    void setAside(const QString &why);

    HiveNotices &m_notices;
    QString m_path;
    bool m_blocked = false;
};

} // namespace Lumora
