// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/export/epubarchive.h"

#include "platform/core/dynamiclibrary.h"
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

namespace {

// Every entry a plain file readable by all (rw-r--r--), whatever the folder it waited in.
constexpr zip_uint32_t ReadableFile = zip_uint32_t(0100644) << 16;

// libzip is opened when a book is written, not linked: linked, it and the libraries under it
// (the crypto library the largest) would be loaded by every start of the reader, which never
// writes a zip.
#define LUMORA_ZIP_CALLS(X)                                                                                            \
    X(zip_open)                                                                                                        \
    X(zip_error_init_with_code)                                                                                        \
    X(zip_error_strerror)                                                                                              \
    X(zip_error_fini)                                                                                                  \
    X(zip_strerror)                                                                                                    \
    X(zip_discard)                                                                                                     \
    X(zip_file_add)                                                                                                    \
    X(zip_source_free)                                                                                                 \
    X(zip_set_file_compression)                                                                                        \
    X(zip_file_set_mtime)                                                                                              \
    X(zip_file_set_external_attributes)                                                                                \
    X(zip_source_buffer)                                                                                               \
    X(zip_source_file)                                                                                                 \
    X(zip_close)

// One function pointer for each name in LUMORA_ZIP_CALLS, so adding a libzip function to that list
// is enough to give it a member here. For zip_open the macro expands to "decltype(&::zip_open)
// zip_open = nullptr;": the type comes from zip.h, the leading :: reaches the global function
// rather than the member of the same name, and decltype does not evaluate its operand, so no link
// to libzip arises.
struct ZipCalls
{
#define LUMORA_ZIP_CALL(name) decltype(&::name) name = nullptr;
    LUMORA_ZIP_CALLS(LUMORA_ZIP_CALL)
#undef LUMORA_ZIP_CALL
};

// Walks the same list as the struct, so that no member is left out of the lookup; the null return
// is reached only after the last name.
const char *fillZip(QLibrary &library, ZipCalls &calls)
{
    LUMORA_ZIP_CALLS(LUMORA_RESOLVE_CALL)
    return nullptr;
}

// Opened at the first book written and kept open for the rest of the run; raises "the zip
// library %1 cannot be loaded (%2)" when it cannot be.
const ZipCalls &zipLibrary()
{
    // Held by a pointer that is not deleted, so no destructor unloads the library at exit while
    // pointers into it may still be held.
    static auto *library = new DynamicLibrary<ZipCalls>(
        QStringLiteral(LUMORA_LIBZIP_SONAME), fillZip, QStringLiteral("the zip library %1 cannot be loaded (%2)"));
    return library->calls();
}

} // namespace

EpubArchive::EpubArchive()
    : m_spool(QDir::temp().filePath(QStringLiteral("lumora-epub-XXXXXX")))
{
}

// The bytes go to a file of their own in the spool folder, and only the path, the spool name, the
// size and the compress flag stay in memory. A path is not compared with those already added: a
// caller that may repeat one asks contains() first, because libzip refuses a second entry of the
// same name when write() adds it.
void EpubArchive::add(const QString &path, const QByteArray &bytes, bool compress)
{
    // Named by position: 0, 1, 2 and so on. An entry is appended only after its file was written,
    // so an add that throws leaves the count as it was and the next add overwrites that file.
    const QString spooled = m_spool.filePath(QString::number(m_entries.size()));
    QFile file(spooled);
    if (!m_spool.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw Error(QStringLiteral("Cannot write %1: %2").arg(spooled, file.errorString()));
    m_entries.append({ path, spooled, bytes.size(), compress });
}

// An exact, case-sensitive comparison with the added paths. "mimetype" is not among them, since
// write() supplies it itself; adding it here as well would make a duplicate name.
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
    const ZipCalls *calls = nullptr;
    try {
        // Loaded before the part file is created; a load error is raised again through fail() so
        // that it names the book being written.
        calls = &zipLibrary();
    } catch (const Error &e) {
        throw fail(e.message());
    }
    const ZipCalls &z = *calls;
    // Made in the target's own folder, because a rename can replace a file in one step only within
    // one file system. For "Book.epub" the name is "Book.epub.", six random characters and
    // ".part". Until auto-removal is switched off, leaving this function by an exception deletes
    // it.
    QTemporaryFile part(target.absoluteDir().filePath(target.fileName() + QStringLiteral(".XXXXXX.part")));
    if (!part.open())
        throw fail(part.errorString());
    // Closing keeps the file and its name; libzip opens it by that name.
    part.close();

    int code = 0;
    zip_t *zip = z.zip_open(QFile::encodeName(part.fileName()).constData(), ZIP_TRUNCATE, &code);
    if (!zip) {
        // With no archive handle there is nothing to ask for a message, so one is made from the
        // code. The text is copied into a QString before zip_error_fini releases it.
        zip_error_t error;
        z.zip_error_init_with_code(&error, code);
        const QString reason = QString::fromUtf8(z.zip_error_strerror(&error));
        z.zip_error_fini(&error);
        throw fail(reason);
    }
    // Reads the message first, as zip_discard frees the archive that holds it. The handle is dead
    // afterwards, so each use must be thrown at once, and none may follow a successful zip_close.
    const auto zipFailure = [&]() {
        const QString reason = QString::fromUtf8(z.zip_strerror(zip));
        z.zip_discard(zip);
        return fail(reason);
    };
    const auto addEntry = [&](const QString &path, zip_source_t *source, bool compress) {
        if (!source)
            throw zipFailure();
        const zip_int64_t index = z.zip_file_add(zip, path.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        // A successful zip_file_add hands the source over to the archive; after a failed one it
        // still belongs to the caller and has to be freed here.
        if (index < 0) {
            z.zip_source_free(source);
            throw zipFailure();
        }
        if (z.zip_set_file_compression(zip, zip_uint64_t(index), compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 9) != 0
            || z.zip_file_set_mtime(zip, zip_uint64_t(index), time_t(modifiedSeconds), 0) != 0
            || z.zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, ReadableFile) != 0)
            throw zipFailure();
    };
    // Static because zip_source_buffer does not copy: the bytes are read during zip_close, and the
    // final 0 tells libzip not to free them.
    static const QByteArray mimetype = QByteArrayLiteral("application/epub+zip");
    // The EPUB container format wants this entry first and uncompressed, so it must stay ahead of
    // the loop.
    addEntry(QStringLiteral("mimetype"),
        z.zip_source_buffer(zip, mimetype.constData(), zip_uint64_t(mimetype.size()), 0), false);
    // Start 0 and length -1 take the whole file. Its contents are read in zip_close, so the spool
    // files must last until then.
    for (const Entry &e : m_entries)
        addEntry(e.path, z.zip_source_file(zip, QFile::encodeName(e.spooled).constData(), 0, -1), e.compress);
    // The archive is really written here, so read errors and a full disk can surface at this
    // point. A failed close leaves the handle open, and zipFailure() discards it.
    if (z.zip_close(zip) != 0)
        throw zipFailure();

    // Moved into place whole, in one step that replaces the file that was there.
    if (std::rename(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(file).constData()) != 0)
        throw fail(QString::fromLocal8Bit(std::strerror(errno)));
    // Only after the rename: had that failed, the part file would still be there for the
    // destructor to delete.
    part.setAutoRemove(false);
    // A temporary file is private; the book is for everyone to read, as other new files are.
    QFile::setPermissions(
        file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

} // namespace Lumora
