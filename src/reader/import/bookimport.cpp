// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/import/bookimport.h"

#include "platform/bitmap/bmpwriter.h"
#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "platform/core/textfile.h"
#include "reader/book/book.h"
#include "reader/book/bookidentity.h"
#include "reader/book/contentpaths.h"
#include "reader/check/contentcheck.h"
#include "reader/check/pageboxes.h"
#include "reader/import/folderswap.h"
#include "reader/layout/screenlayout.h"
#include "reader/layout/windowpicture.h"
#include "reader/look/palette.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

namespace Lumora {

namespace {

// A proportion rather than a size: build() allows the cover up to twice this, 800 × 906.
constexpr QSize CoverAspect(400, 453);
// Passed to picture() as both the proportion and the largest size, which is what makes the result
// exactly this size.
constexpr QSize GreetingSize(400, 490);
// The start index counts from 0, so the list needs one entry more than its value for that entry to
// exist.
constexpr int MusicListLeast = Book::StartMusicIndex + 1;
// Far beyond any picture or sound of a book; a larger file is not read into memory.
constexpr qint64 MaxCopiedBytes = 512 * 1024 * 1024;

// Places a path as the book writes it under a folder: ".\data\cover.bmp" in "/t" becomes
// "/t/data/cover.bmp". The loop takes off repeated "./" and "/" at the front, so a literal that
// begins with a slash is still joined to the folder.
QString pathIn(const QString &folder, const QString &literal)
{
    QString relative = literal;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (relative.startsWith(QLatin1String("./")) || relative.startsWith(QLatin1Char('/')))
        relative = relative.mid(relative.startsWith(QLatin1Char('/')) ? 1 : 2);
    return folder + QLatin1Char('/') + relative;
}

// Tells licence files by name, whatever the case: "Font.LICENSE.txt", "License-fonts" and
// "COPYING" all match.
bool isCompanion(const QString &name)
{
    const QString lower = name.toLower();
    return lower.endsWith(QLatin1String(".license.txt")) || lower.startsWith(QLatin1String("license"))
        || lower.startsWith(QLatin1String("copying"));
}

// Writes a whole content tree into a folder that Run() has made. A step that fails records a fault
// and the work goes on, so one run reports as many problems as it can; Run() then discards the
// tree if there was any. The options, the source and the result are held by reference and must
// outlive the builder.
class Builder
{
public:
    Builder(const ImportOptions &options, const SourceBook &source, const QString &tree, ImportResult &result)
        : m_options(options)
        , m_source(source)
        , m_tree(tree)
        , m_result(result)
        , m_sourceDir(source.folder)
    {
    }

    void build()
    {
        const PageBoxes largest = PageBoxesFor(ContentCheck::LargestScreen);
        // Pictures are kept at up to twice the size of their box on the largest screen the content
        // check knows.
        const QSize pageLargest = largest.picture.size() * 2;
        const QSize galleryLargest = largest.galleryPicture.size() * 2;

        QByteArray index, titles;
        for (qsizetype i = 0; i < m_source.pages.size(); ++i) {
            const SourceBook::Page &page = m_source.pages.at(i);
            const qint32 story = qint32(i + 1);
            index += QByteArray::number(story) + "\r\n";
            titles += page.title + "\r\n";
            put(ContentPaths::PageText(story), page.body);
            picture(page.picture, ContentPaths::PagePicture(story), QSize(PictureAspectWidth, PictureAspectHeight),
                pageLargest);
            if (!page.recording.isEmpty()) {
                copy(page.recording, ContentPaths::Recording(story));
                ++m_result.recordings;
            }
            if (!page.labels.isEmpty())
                copy(page.labels, ContentPaths::RecordingLabels(story));
        }
        m_result.pages = int(m_source.pages.size());
        put(ContentPaths::PageIndex(), index);
        put(ContentPaths::Titles(), titles);

        QByteArray captions;
        for (qsizetype k = 0; k < m_source.gallery.size(); ++k) {
            const SourceBook::Page &item = m_source.gallery.at(k);
            // Gallery items count from 0, unlike the stories.
            const QString base = ContentPaths::PhotoBase(qint32(k));
            captions += item.title + "\r\n";
            put(ContentPaths::PhotoText(base), item.body);
            picture(item.picture, ContentPaths::PhotoPicture(base),
                QSize(GalleryPictureAspectWidth, GalleryPictureAspectHeight), galleryLargest);
        }
        m_result.galleryItems = int(m_source.gallery.size());
        put(ContentPaths::GalleryList(), captions);

        music();

        if (!m_source.about.isEmpty())
            put(ContentPaths::AboutText(), m_source.about);
        else
            fromBase(ContentPaths::AboutText(), QStringLiteral("About text"));
        if (!m_source.greeting.isEmpty())
            picture(m_source.greeting, ContentPaths::SplashPicture(), GreetingSize, GreetingSize);
        else
            fromBase(ContentPaths::SplashPicture(), QStringLiteral("greeting picture"));

        // Without a name no identity file is written, and a cover the maker gave is not used
        // either.
        if (!m_source.name.isEmpty()) {
            BookIdentity identity;
            identity.name = FromCp1251(m_source.identityName);
            identity.galleryHint = FromCp1251(m_source.galleryHint);
            if (!m_source.cover.isEmpty()) {
                identity.cover = QStringLiteral("./data/cover.bmp");
                picture(m_source.cover, identity.cover, CoverAspect, CoverAspect * 2);
            }
            put(BookIdentity::File(), identity.toBytes());
        }

        // From here on everything comes from the base book, with no choice of the maker's own.
        // Each file that is missing there is a fault and so stops the import.
        for (const QString &literal : DecorationFiles())
            fromBase(literal, QStringLiteral("decoration"));
        for (const QString &literal : ContentPaths::FontFiles())
            fromBase(literal, QStringLiteral("fonts"));
        fromBase(ContentPaths::ClickSound(), QStringLiteral("click"));
        fromBase(ContentPaths::ErrorPicture(), QStringLiteral("error page"));
        fromBase(ContentPaths::ErrorText(), QStringLiteral("error page"));
        // The fonts' licences travel with them.
        const QString baseData = ResolveOnDisk(pathIn(m_options.base, QStringLiteral("data")));
        // Only files directly in the data folder are looked at. They are taken in the order of
        // their names.
        for (const QFileInfo &f : QDir(baseData).entryInfoList(QDir::Files, QDir::Name)) {
            if (isCompanion(f.fileName()))
                copy(f.absoluteFilePath(), QStringLiteral("./data/") + f.fileName());
        }
    }

private:
    // Any fault recorded here makes Run() give up the new tree, so this is only for what must stop
    // the import.
    void fault(const QString &file, const QString &message)
    {
        m_result.faults.append({ file, QStringLiteral("source"), message });
    }

    QString relative(const QString &path) const { return m_sourceDir.relativeFilePath(path); }

    // Every file of the new tree is written here. The folders on the way are made first, and
    // QSaveFile puts the file under its name only on commit, so a failed write leaves no half
    // file. Callers may ignore the result, as the fault is already recorded.
    bool put(const QString &literal, const QByteArray &bytes)
    {
        const QString path = pathIn(m_tree, literal);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            fault(QStringLiteral("."), QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
            return false;
        }
        return true;
    }

    bool copy(const QString &from, const QString &literal)
    {
        QFile file(from);
        // The size is asked before reading, since the whole file goes through memory on its way to
        // put().
        if (!file.open(QIODevice::ReadOnly) || file.size() > MaxCopiedBytes) {
            fault(relative(from), QStringLiteral("cannot be read: %1").arg(file.errorString()));
            return false;
        }
        return put(literal, file.readAll());
    }

    void fromBase(const QString &literal, const QString &what)
    {
        // Finds the file as it is spelled on disk, while the copy takes the name the book's own
        // path gives it.
        const QString found = ResolveOnDisk(pathIn(m_options.base, literal));
        if (!QFileInfo(found).isFile()) {
            fault(QStringLiteral("."),
                QStringLiteral("the base book %1 has no %2 (its %3): give another with --base")
                    .arg(QDir::toNativeSeparators(m_options.base), pathIn(QStringLiteral("."), literal), what));
            return;
        }
        // A kind made up of several files, such as the fonts, is named once in the summary, and
        // only when a copy succeeded.
        if (copy(found, literal) && !m_result.fromBase.contains(what))
            m_result.fromBase.append(what);
    }

    // Reads a picture, fits it to the proportion within the largest size and writes it as a
    // bitmap. A picture that cannot be read or encoded becomes a fault, and no file is written for
    // it.
    void picture(const QString &from, const QString &literal, QSize aspect, QSize largest)
    {
        QImageReader reader(from);
        // The format is told from the file's bytes, so a picture with the wrong extension can
        // still be read.
        reader.setDecideFormatFromContent(true);
        reader.setAutoTransform(true); // a photo taken upright is shown upright
        const QImage image = reader.read();
        if (image.isNull()) {
            fault(relative(from), QStringLiteral("cannot be read as a picture: %1").arg(reader.errorString()));
            return;
        }
        QImage fitted = FitPicture(image, aspect, largest, m_options.fitting, PaperColor());
        // Equal sizes ask for an exact result, as the greeting picture does. A fitted picture of
        // 200 × 245 is then enlarged to 400 × 490; the other pictures keep the size they were
        // fitted to.
        if (fitted.size() != largest && largest == aspect)
            fitted = fitted.scaled(largest, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QByteArray bytes = EncodeBmp(fitted);
        if (bytes.isEmpty()) {
            fault(relative(from), QStringLiteral("cannot be made a bitmap"));
            return;
        }
        put(literal, bytes);
    }

    // The music comes whole from one side: the maker's pieces with a list made here, or the base
    // book's list with the pieces it names. The two are never mixed.
    void music()
    {
        if (m_source.music.isEmpty()) {
            // The base book's list and every piece it names.
            const QString list = ResolveOnDisk(pathIn(m_options.base, ContentPaths::MusicList()));
            QList<QByteArray> entries;
            // An unreadable list is turned into a fault here, so that it is reported with the
            // others instead of ending the build by an exception.
            try {
                entries = LoadLines(list);
            } catch (const Error &e) {
                fault(QStringLiteral("."),
                    QStringLiteral("the base book %1 has no music list: %2").arg(m_options.base, e.message()));
                return;
            }
            copy(list, ContentPaths::MusicList());
            // A list may name a piece more than once, as the repeated short lists made below do.
            // Each piece is copied once, and names that differ only in case count as the same
            // piece.
            QSet<QString> copied;
            for (const QByteArray &entry : std::as_const(entries)) {
                const QString name = FromCp1251(entry);
                if (copied.contains(name.toLower()))
                    continue;
                copied.insert(name.toLower());
                // The entry is read as Windows-1251 first and as UTF-8 when no such file is found.
                // Either way the copy is named by the Windows-1251 reading, the same one for every
                // piece.
                QString found = ResolveOnDisk(pathIn(m_options.base, ContentPaths::MusicFile(name)));
                if (!QFileInfo(found).isFile())
                    found = ResolveOnDisk(pathIn(m_options.base, ContentPaths::MusicFile(QString::fromUtf8(entry))));
                if (!QFileInfo(found).isFile()) {
                    fault(QStringLiteral("."),
                        QStringLiteral("the base book %1 has no %2, which its music list names")
                            .arg(m_options.base, ContentPaths::MusicFile(name)));
                    continue;
                }
                copy(found, ContentPaths::MusicFile(name));
            }
            // Counts the lines of the list, repeats included, not the files copied.
            m_result.musicEntries = int(entries.size());
            m_result.fromBase.append(QStringLiteral("music"));
            return;
        }
        QByteArray list;
        // The pieces and their entries run in parallel: entry i is the list's line for piece i, so
        // both lists must have the same length.
        for (qsizetype i = 0; i < m_source.music.size(); ++i) {
            copy(m_source.music.at(i), ContentPaths::MusicFile(QFileInfo(m_source.music.at(i)).fileName()));
            list += m_source.musicEntries.at(i) + "\r\n";
        }
        qsizetype lines = m_source.music.size();
        for (; lines < MusicListLeast; ++lines)
            list += m_source.musicEntries.at(lines % m_source.music.size()) + "\r\n";
        m_result.musicEntries = int(lines);
        put(ContentPaths::MusicList(), list);
    }

    const ImportOptions &m_options;
    const SourceBook &m_source;
    QString m_tree;
    ImportResult &m_result;
    QDir m_sourceDir;
};

// Moves what the target holds beside its content tree into the new tree, so that it stays.
bool keepOthers(const QString &target, const QString &tree, QStringList *moved)
{
    const QStringList content = ContentPaths::Folders();
    const QFileInfoList entries
        = QDir(target).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    // Names are compared in lower case, so a folder "Data" counts as content too: it stays in the
    // old tree and is replaced with it.
    for (const QFileInfo &entry : entries) {
        if (content.contains(entry.fileName().toLower()))
            continue;
        // The new tree lies beside the target, so this is a move within one folder's file system,
        // not a copy. On failure, moved still names what has gone over, which putBack() needs.
        if (!QDir().rename(entry.absoluteFilePath(), tree + QLatin1Char('/') + entry.fileName()))
            return false;
        moved->append(entry.fileName());
    }
    return true;
}

// Undoes keepOthers(), also when it stopped halfway, by moving back just the names it recorded.
void putBack(const QString &target, const QString &tree, const QStringList &moved)
{
    for (const QString &name : moved)
        QDir().rename(tree + QLatin1Char('/') + name, target + QLatin1Char('/') + name);
}

} // namespace

// Reads the source, builds the new tree in a temporary folder and only then touches the target.
// Each early return comes before that last step, with the reason in the faults.
ImportResult BookImport::Run(const ImportOptions &options)
{
    ImportResult result;
    const SourceBook source = SourceBook::Read(options.source);
    result.faults = source.faults;
    if (!result.faults.isEmpty())
        return result;

    const QFileInfo target(options.target);
    const QString parent = target.absolutePath();
    if (!QDir().mkpath(parent)) {
        result.faults.append(
            { QStringLiteral("."), QStringLiteral("target"), QStringLiteral("cannot make the folder %1").arg(parent) });
        return result;
    }
    // Made in the target's parent so that the final rename or exchange stays within one file
    // system. For a target "book" the name is ".book.import-" and six characters filled in by Qt.
    // The folder is removed on return unless told otherwise, which clears up after a failed build.
    QTemporaryDir tree(parent + QStringLiteral("/.") + target.fileName() + QStringLiteral(".import-XXXXXX"));
    if (!tree.isValid()) {
        result.faults.append({ QStringLiteral("."), QStringLiteral("target"),
            QStringLiteral("cannot make a folder beside %1: %2").arg(target.absoluteFilePath(), tree.errorString()) });
        return result;
    }
    Builder(options, source, tree.path(), result).build();
    if (!result.faults.isEmpty())
        return result;
    // A temporary folder is open to its owner alone. This one becomes the book's folder, so it
    // gets the usual rwxr-xr-x, and it must have it before it is put in place.
    QFile::setPermissions(tree.path(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);

    const QString targetPath = target.absoluteFilePath();
    bool placed = false;
    // With no old tree there is nothing to keep or exchange: one rename places the new one, and
    // nothing is left at the temporary path to remove.
    if (!target.exists()) {
        placed = QDir().rename(tree.path(), targetPath);
        if (placed)
            tree.setAutoRemove(false);
    } else {
        QStringList moved;
        // The order matters: the target's other files go into the new tree first, so that the
        // exchange brings them back to the target's path. If they cannot all be moved, the
        // exchange is not tried.
        placed = keepOthers(targetPath, tree.path(), &moved) && ExchangeFolders(tree.path(), targetPath);
        // Relies on ExchangeFolders() leaving both folders where they were when it fails, so the
        // paths still mean the same trees.
        if (!placed)
            putBack(targetPath, tree.path(), moved);
        // The old tree now lies where the new one was built, and goes with it.
    }
    if (!placed) {
        result.faults.append({ QStringLiteral("."), QStringLiteral("target"),
            QStringLiteral("cannot put the new tree in place of %1; it is unchanged").arg(targetPath) });
    }
    return result;
}

} // namespace Lumora
