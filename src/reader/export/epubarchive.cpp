// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/export/epubarchive.h"

#include "platform/core/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Lumora {

void EpubArchive::add(const QString &path, QByteArray bytes, bool compress)
{
    m_entries.append({ path, std::move(bytes), compress });
}

bool EpubArchive::contains(const QString &path) const
{
    for (const Entry &e : m_entries)
        if (e.path == path)
            return true;
    return false;
}

qint64 EpubArchive::size() const
{
    qint64 total = 0;
    for (const Entry &e : m_entries)
        total += e.bytes.size();
    return total;
}

void EpubArchive::write(const QString &file, qint64 modifiedSeconds) const
{
    const auto fail
        = [&file](const QString &reason) { return Error(QStringLiteral("Cannot write %1: %2").arg(file, reason)); };
    const QFileInfo target(file);
    if (target.isDir())
        throw fail(QStringLiteral("it is a folder"));
    QTemporaryFile part(target.absoluteDir().filePath(target.fileName() + QStringLiteral(".XXXXXX.part")));
    if (!part.open())
        throw fail(part.errorString());
    part.close();

    int code = 0;
    zip_t *zip = zip_open(QFile::encodeName(part.fileName()).constData(), ZIP_TRUNCATE, &code);
    if (!zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString reason = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        throw fail(reason);
    }
    const auto zipFailure = [&]() {
        const QString reason = QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        return fail(reason);
    };
    const auto addEntry = [&](const QString &path, const QByteArray &bytes, bool compress) {
        zip_source_t *source = zip_source_buffer(zip, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (!source)
            throw zipFailure();
        const zip_int64_t index = zip_file_add(zip, path.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            throw zipFailure();
        }
        if (zip_set_file_compression(zip, zip_uint64_t(index), compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 9) != 0
            || zip_file_set_mtime(zip, zip_uint64_t(index), time_t(modifiedSeconds), 0) != 0)
            throw zipFailure();
    };
    static const QByteArray mimetype = QByteArrayLiteral("application/epub+zip");
    addEntry(QStringLiteral("mimetype"), mimetype, false);
    for (const Entry &e : m_entries)
        addEntry(e.path, e.bytes, e.compress);
    if (zip_close(zip) != 0)
        throw zipFailure();

    // Moved into place whole, in one step that replaces the file that was there.
    if (std::rename(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(file).constData()) != 0)
        throw fail(QString::fromLocal8Bit(std::strerror(errno)));
    part.setAutoRemove(false);
    // A temporary file is private; the book is for everyone to read, as other new files are.
    QFile::setPermissions(
        file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

} // namespace Lumora
