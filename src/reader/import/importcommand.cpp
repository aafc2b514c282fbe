// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/import/importcommand.h"

#include "platform/core/paths.h"
#include "reader/book/contentpaths.h"
#include "reader/check/contentcheck.h"
#include "reader/import/bookimport.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace Lumora {

namespace {

constexpr int UsageFault = 2;

int usage(QTextStream &err, const QString &problem)
{
    err << "Lumora: " << problem << '\n' << "usage: Lumora --import SOURCE FOLDER [--base BOOK] [--crop] [--json]\n";
    err.flush();
    return UsageFault;
}

QString canonical(const QString &path)
{
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : c;
}

bool inside(const QString &inner, const QString &outer)
{
    return inner == outer || inner.startsWith(outer.endsWith(u'/') ? outer : outer + u'/');
}

QString formatFault(const ImportFault &f)
{
    return QStringLiteral("error: %1: %2: %3").arg(f.file, f.where, f.message);
}

QString plural(int n, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

} // namespace

int RunImport(const QStringList &arguments, const QString &programFolder, QTextStream &out, QTextStream &err)
{
    ImportOptions options;
    bool json = false;
    bool import = false;
    QStringList folders;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg == QLatin1String("--import")) {
            import = true;
        } else if (arg == QLatin1String("--json")) {
            json = true;
        } else if (arg == QLatin1String("--crop")) {
            options.fitting = PictureFitting::Crop;
        } else if (arg == QLatin1String("--base")) {
            if (i + 1 >= arguments.size())
                return usage(err, QStringLiteral("--base needs a book's folder"));
            options.base = arguments.at(++i);
        } else if (arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")) {
            return usage(err, QStringLiteral("unknown option %1").arg(arg));
        } else {
            folders.append(arg);
        }
    }
    if (!import)
        return usage(err, QStringLiteral("--import is missing"));
    if (folders.size() < 2)
        return usage(err, QStringLiteral("the source folder and the book's folder are both needed"));
    if (folders.size() > 2)
        return usage(err, QStringLiteral("one source and one book's folder only: %1").arg(folders.at(2)));
    options.source = folders.at(0);
    options.target = folders.at(1);
    if (options.base.isEmpty())
        options.base = programFolder;

    const QFileInfo source(options.source);
    if (!source.isDir())
        return usage(err, QStringLiteral("%1: no such folder").arg(options.source));
    const QFileInfo base(options.base);
    if (!base.isDir())
        return usage(err, QStringLiteral("%1: the base book is no folder").arg(options.base));
    const QFileInfo target(options.target);
    if (target.exists() && !target.isDir())
        return usage(err, QStringLiteral("%1: not a folder").arg(options.target));
    if (inside(canonical(options.target), canonical(options.source))
        || inside(canonical(options.source), canonical(options.target)))
        return usage(err, QStringLiteral("the source and the book's folder lie one inside the other"));
    // Only a book's content folders are replaced (the rest stays): folders of those names
    // that hold something else are never emptied.
    if (target.isDir() && !FileExists(JoinPath(target.absoluteFilePath(), QStringLiteral("./data/pages.dat")))) {
        QStringList taken;
        for (const QFileInfo &entry :
            QDir(options.target).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
            if (ContentPaths::Folders().contains(entry.fileName().toLower()))
                taken.append(entry.fileName() + u'/');
        }
        if (!taken.isEmpty()) {
            return usage(err,
                QStringLiteral("%1 holds %2 but no book (no data/pages.dat): import into a new folder or a book's "
                               "folder")
                    .arg(options.target, taken.join(QStringLiteral(", "))));
        }
    }
    options.base = QFileInfo(options.base).absoluteFilePath();

    const ImportResult result = BookImport::Run(options);
    QList<Finding> findings;
    QString folder = QDir::cleanPath(target.absoluteFilePath());
    if (result.faults.isEmpty()) {
        ContentCheck check(options.target);
        findings = check.run();
        folder = check.folder();
    }

    if (json) {
        QJsonArray faults;
        for (const ImportFault &f : result.faults) {
            faults.append(QJsonObject { { QStringLiteral("severity"), QStringLiteral("error") },
                { QStringLiteral("file"), f.file }, { QStringLiteral("where"), f.where },
                { QStringLiteral("message"), f.message } });
        }
        QJsonObject document = FindingsToJson(folder, findings).object();
        document.insert(QStringLiteral("source"), source.absoluteFilePath());
        document.insert(QStringLiteral("written"), result.faults.isEmpty());
        document.insert(QStringLiteral("faults"), faults);
        if (result.faults.isEmpty()) {
            document.insert(QStringLiteral("imported"),
                QJsonObject { { QStringLiteral("pages"), result.pages },
                    { QStringLiteral("galleryItems"), result.galleryItems },
                    { QStringLiteral("recordings"), result.recordings },
                    { QStringLiteral("musicEntries"), result.musicEntries },
                    { QStringLiteral("fromBase"), QJsonArray::fromStringList(result.fromBase) } });
        } else {
            QJsonObject summary = document.value(QStringLiteral("summary")).toObject();
            summary.insert(QStringLiteral("status"), 1);
            document.insert(QStringLiteral("summary"), summary);
        }
        out << QJsonDocument(document).toJson(QJsonDocument::Indented);
    } else if (!result.faults.isEmpty()) {
        for (const ImportFault &f : result.faults)
            out << formatFault(f) << '\n';
        out << "nothing was written: " << plural(int(result.faults.size()), "fault", "faults") << " in "
            << options.source << '\n';
    } else {
        out << "imported: " << options.target << ": " << plural(result.pages, "page", "pages") << ", "
            << plural(result.galleryItems, "gallery item", "gallery items") << ", "
            << plural(result.recordings, "recording", "recordings") << ", "
            << plural(result.musicEntries, "music entry", "music entries");
        if (!result.fromBase.isEmpty())
            out << "; from the base book: " << result.fromBase.join(QStringLiteral(", "));
        out << '\n';
        for (const Finding &f : findings)
            out << FormatFinding(f) << '\n';
    }
    out.flush();
    return !result.faults.isEmpty() || ErrorCount(findings) > 0 ? 1 : 0;
}

} // namespace Lumora
