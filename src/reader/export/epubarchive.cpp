// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/export/epubarchive.h"

#include "platform/core/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QTemporaryFile>

#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <type_traits>

namespace Lumora {

namespace {

// Every entry a plain file readable by all (rw-r--r--), whatever the folder it waited in.
constexpr zip_uint32_t ReadableFile = zip_uint32_t(0100644) << 16;

// libzip is opened when a book is written, not linked: linked, it and the libraries under it
// (the crypto library the largest) would be loaded by every start of the reader, which never
// writes a zip.
struct ZipCalls
{
    decltype(&zip_open) open;
    decltype(&zip_error_init_with_code) errorInitWithCode;
    decltype(&zip_error_strerror) errorText;
    decltype(&zip_error_fini) errorFini;
    decltype(&zip_strerror) text;
    decltype(&zip_discard) discard;
    decltype(&zip_file_add) fileAdd;
    decltype(&zip_source_free) sourceFree;
    decltype(&zip_set_file_compression) setCompression;
    decltype(&zip_file_set_mtime) setModified;
    decltype(&zip_file_set_external_attributes) setAttributes;
    decltype(&zip_source_buffer) sourceBuffer;
    decltype(&zip_source_file) sourceFile;
    decltype(&zip_close) close;
};

// The calls, or null with the reason the library could not be opened. Opened once and kept
// open for the rest of the run.
const ZipCalls *OpenZipLibrary(QString &reason)
{
    static std::once_flag once;
    static ZipCalls calls {};
    static bool complete = false;
    static QString failure;
    std::call_once(once, [] {
        const QString fileName = QStringLiteral(LUMORA_LIBZIP_SONAME);
        QLibrary library;
        const qsizetype so = fileName.indexOf(QLatin1String(".so."));
        library.setFileNameAndVersion(fileName.left(so), fileName.mid(so + 4));
        if (!library.load()) {
            failure = QStringLiteral("the zip library %1 cannot be loaded (%2)").arg(fileName, library.errorString());
            return;
        }
        const char *missing = nullptr;
        const auto find = [&](auto &call, const char *name) {
            call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(library.resolve(name));
            if (!call && !missing)
                missing = name;
        };
        find(calls.open, "zip_open");
        find(calls.errorInitWithCode, "zip_error_init_with_code");
        find(calls.errorText, "zip_error_strerror");
        find(calls.errorFini, "zip_error_fini");
        find(calls.text, "zip_strerror");
        find(calls.discard, "zip_discard");
        find(calls.fileAdd, "zip_file_add");
        find(calls.sourceFree, "zip_source_free");
        find(calls.setCompression, "zip_set_file_compression");
        find(calls.setModified, "zip_file_set_mtime");
        find(calls.setAttributes, "zip_file_set_external_attributes");
        find(calls.sourceBuffer, "zip_source_buffer");
        find(calls.sourceFile, "zip_source_file");
        find(calls.close, "zip_close");
        if (missing)
            failure = QStringLiteral("the zip library %1 cannot be loaded (no function %2)")
                          .arg(fileName, QLatin1String(missing));
        complete = !missing;
    });
    reason = failure;
    return complete ? &calls : nullptr;
}

} // namespace

EpubArchive::EpubArchive()
    : m_spool(QDir::temp().filePath(QStringLiteral("lumora-epub-XXXXXX")))
{
}

void EpubArchive::add(const QString &path, const QByteArray &bytes, bool compress)
{
    const QString spooled = m_spool.filePath(QString::number(m_entries.size()));
    QFile file(spooled);
    if (!m_spool.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw Error(QStringLiteral("Cannot write %1: %2").arg(spooled, file.errorString()));
    m_entries.append({ path, spooled, bytes.size(), compress });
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
        total += e.size;
    return total;
}

void EpubArchive::write(const QString &file, qint64 modifiedSeconds) const
{
    const auto fail
        = [&file](const QString &reason) { return Error(QStringLiteral("Cannot write %1: %2").arg(file, reason)); };
    const QFileInfo target(file);
    if (target.isDir())
        throw fail(QStringLiteral("it is a folder"));
    QString unavailable;
    const ZipCalls *calls = OpenZipLibrary(unavailable);
    if (!calls)
        throw fail(unavailable);
    const ZipCalls &z = *calls;
    QTemporaryFile part(target.absoluteDir().filePath(target.fileName() + QStringLiteral(".XXXXXX.part")));
    if (!part.open())
        throw fail(part.errorString());
    part.close();

    int code = 0;
    zip_t *zip = z.open(QFile::encodeName(part.fileName()).constData(), ZIP_TRUNCATE, &code);
    if (!zip) {
        zip_error_t error;
        z.errorInitWithCode(&error, code);
        const QString reason = QString::fromUtf8(z.errorText(&error));
        z.errorFini(&error);
        throw fail(reason);
    }
    const auto zipFailure = [&]() {
        const QString reason = QString::fromUtf8(z.text(zip));
        z.discard(zip);
        return fail(reason);
    };
    const auto addEntry = [&](const QString &path, zip_source_t *source, bool compress) {
        if (!source)
            throw zipFailure();
        const zip_int64_t index = z.fileAdd(zip, path.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            z.sourceFree(source);
            throw zipFailure();
        }
        if (z.setCompression(zip, zip_uint64_t(index), compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 9) != 0
            || z.setModified(zip, zip_uint64_t(index), time_t(modifiedSeconds), 0) != 0
            || z.setAttributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, ReadableFile) != 0)
            throw zipFailure();
    };
    static const QByteArray mimetype = QByteArrayLiteral("application/epub+zip");
    addEntry(
        QStringLiteral("mimetype"), z.sourceBuffer(zip, mimetype.constData(), zip_uint64_t(mimetype.size()), 0), false);
    for (const Entry &e : m_entries)
        addEntry(e.path, z.sourceFile(zip, QFile::encodeName(e.spooled).constData(), 0, -1), e.compress);
    if (z.close(zip) != 0)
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
