#pragma once
// Where the registry lives on disk, and its safe loading and saving.
//
// The file is "lumora/registry.reg" in the user's configuration folder: $XDG_CONFIG_HOME
// when it is an absolute path, else ~/.config. The location is taken from the
// environment when the object is made.
//
// load() never fails. A missing file is an empty hive. A damaged one (not a regular file,
// unreadable, too large, or not a well-formed hive) is renamed aside to
// "registry.reg.damaged-<yyyyMMdd-HHmmss>" next to it, a notice saying so is left for
// takeProblem(), and an empty hive is returned in its place. When the damaged file cannot
// be set aside, save() refuses to write over it, so nothing is ever lost; its notice is
// given once for the same file.
//
// save() replaces the file as a whole through a temporary file and a rename, so a reader
// of it, or a process killed while saving, only ever sees the old or the new contents.
// It never writes through a link or anything but a regular file.

#include "platform/registry/hive.h"

#include <QString>

namespace Lumora {

class HiveFile
{
public:
    HiveFile();

    const QString &path() const { return m_path; }

    Hive load();
    // False when the file could not be written, or would be too large to load again; the
    // file on disk is then unchanged.
    bool save(const Hive &hive);

    // The notice about the last damaged file found, once; empty when there is none.
    static QString takeProblem();

private:
    void setAside(const QString &why);

    QString m_path;
    bool m_blocked = false;
};

} // namespace Lumora
