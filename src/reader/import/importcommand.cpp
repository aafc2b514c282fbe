// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/import/importcommand.h"

#include "platform/core/paths.h"
#include "reader/book/contentpaths.h"
#include "reader/check/contentcheck.h"
#include "reader/command/readercommand.h"
#include "reader/import/bookimport.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace Lumora {

namespace {

// Expects both paths in the form canonical() gives. The slash added to the outer path keeps
// "/books/ab" from counting as inside "/books/a"; a path counts as inside itself.
bool inside(const QString &inner, const QString &outer)
{
    return inner == outer || inner.startsWith(outer.endsWith(u'/') ? outer : outer + u'/');
}

// Resolves links and ".." so that two spellings of one folder compare equal. Qt gives an empty
// path for what does not exist, as a new target may not, and the cleaned absolute path stands in
// then.
QString canonical(const QString &path)
{
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : c;
}

QString formatFault(const ImportFault &f)
{
    return QStringLiteral("error: %1: %2: %3").arg(f.file, f.where, f.message);
}

// Only 1 takes the singular: "1 page", but "0 pages" and "2 pages".
QString counted(int n, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

// Why the book's folder cannot take a book, or nothing.
QString targetProblem(const QFileInfo &target, const QFileInfo &source)
{
    // A target that does not exist yet passes here, since the import makes it.
    if (target.exists() && !target.isDir())
        return QStringLiteral("%1: not a folder").arg(target.filePath());
    const QString t = canonical(target.filePath()), s = canonical(source.filePath());
    // Checked both ways round: a source within the target could lie in a folder that is replaced
    // and removed, and a target within the source would put the new tree among the files it is
    // made from.
    if (inside(t, s) || inside(s, t))
        return QStringLiteral("the source and the book's folder lie one inside the other");
    // Only a book's content folders are replaced (the rest stays): folders of those names
    // that hold something else are never emptied.
    if (!target.isDir() || FileExists(JoinPath(target.absoluteFilePath(), QStringLiteral("./data/pages.dat"))))
        return QString();
    QStringList taken;
    const QFileInfoList entries
        = QDir(target.filePath()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo &entry : entries) {
        // Compared in lower case, as the import does when it decides what to replace, so both
        // agree on which folders are content.
        if (ContentPaths::Folders().contains(entry.fileName().toLower()))
            taken.append(entry.fileName() + u'/');
    }
    if (taken.isEmpty())
        return QString();
    return QStringLiteral("%1 holds %2 but no book (no data/pages.dat): import into a new folder or a book's folder")
        .arg(target.filePath(), taken.join(QStringLiteral(", ")));
}

} // namespace

// Problems with the arguments, the base or the target's folder end the command before anything is
// read or written. After that the import runs, its outcome goes out both as lines and as a JSON
// document, and a book that was written is checked at once.
int RunImport(const QStringList &arguments, const QString &programFolder, QTextStream &out, QTextStream &err)
{
    CommandRun run(SyntaxOf(ReaderCommand::Kind::Import), out, err);
    const std::optional<CommandArguments> args = run.parse(arguments, programFolder);
    if (!args)
        return ExitUsageFault;

    ImportOptions options;
    options.source = args->folders.at(0);
    options.target = args->folders.at(1);
    // Without --base the program's own folder serves as the base book.
    options.base
        = args->values.contains(QStringLiteral("--base")) ? args->valueOf(QStringLiteral("--base")) : programFolder;
    if (args->has(QStringLiteral("--crop")))
        options.fitting = PictureFitting::Crop;
    if (!QFileInfo(options.base).isDir())
        return run.usageFault(QStringLiteral("%1: the base book is no folder").arg(options.base));
    const QFileInfo target(options.target);
    const QString problem = targetProblem(target, QFileInfo(options.source));
    if (!problem.isEmpty())
        return run.usageFault(problem);
    // Made absolute only after the checks above, so a usage fault shows the path as the user gave
    // it.
    options.base = QFileInfo(options.base).absoluteFilePath();

    const ImportResult result = BookImport::Run(options);
    QJsonObject document;
    document.insert(QStringLiteral("source"), QFileInfo(options.source).absoluteFilePath());
    document.insert(QStringLiteral("written"), result.faults.isEmpty());
    if (!result.faults.isEmpty()) {
        QJsonArray faults;
        for (const ImportFault &f : result.faults) {
            run.line(formatFault(f));
            faults.append(QJsonObject { { QStringLiteral("severity"), QStringLiteral("error") },
                { QStringLiteral("file"), f.file }, { QStringLiteral("where"), f.where },
                { QStringLiteral("message"), f.message } });
        }
        // BookImport::Run() reports a fault only when the target did not get the new tree, so one
        // fault is enough for this line.
        run.line(QStringLiteral("nothing was written: %1 in %2")
                     .arg(counted(int(faults.size()), "fault", "faults"), options.source));
        document.insert(QStringLiteral("folder"), QDir::cleanPath(target.absoluteFilePath()));
        document.insert(QStringLiteral("faults"), faults);
        return run.finish(document, ExitFailed);
    }

    QString line = QStringLiteral("imported: %1: %2, %3, %4, %5")
                       .arg(options.target, counted(result.pages, "page", "pages"),
                           counted(result.galleryItems, "gallery item", "gallery items"),
                           counted(result.recordings, "recording", "recordings"),
                           counted(result.musicEntries, "music entry", "music entries"));
    if (!result.fromBase.isEmpty())
        line += QStringLiteral("; from the base book: ") + result.fromBase.join(QStringLiteral(", "));
    run.line(line);
    // The check reads the finished book from disk at its final place, not the builder's data.
    ContentCheck check(options.target);
    const QList<Finding> findings = check.run();
    for (const Finding &f : findings)
        run.line(FormatFinding(f));
    QJsonObject checked = FindingsToJson(check.folder(), findings).object();
    // The check's keys go into the top level of the document, where a key of the same name would
    // replace one set earlier.
    for (auto it = checked.constBegin(); it != checked.constEnd(); ++it)
        document.insert(it.key(), it.value());
    document.insert(QStringLiteral("imported"),
        QJsonObject { { QStringLiteral("pages"), result.pages },
            { QStringLiteral("galleryItems"), result.galleryItems },
            { QStringLiteral("recordings"), result.recordings },
            { QStringLiteral("musicEntries"), result.musicEntries },
            { QStringLiteral("fromBase"), QJsonArray::fromStringList(result.fromBase) } });
    // Errors found by the check make the command fail although the book was written; "written" in
    // the document stays true then. Findings that are not counted as errors leave the exit clean.
    return run.finish(document, ErrorCount(findings) > 0 ? ExitFailed : ExitClean);
}

} // namespace Lumora
