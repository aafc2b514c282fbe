// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/export/epubcommand.h"

#include "reader/book/bookidentity.h"
#include "reader/command/readercommand.h"
#include "reader/export/epubexport.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

#include <map>

namespace Lumora {

namespace {

// Runs the EPUB export from the command line and reports it twice over, as lines of text and as
// one JSON document built from the same result. The arguments are parsed and the output path
// settled first, so that a usage fault returns before the exporter is made. While the export runs,
// its callback turns each page into a progress line; afterwards come the findings, the counts and
// the summary. One status, taken from whether the book was written, goes both into the document
// and to the call that ends the run.
QString sizeText(qint64 bytes)
{
    // Kilobytes are rounded up, so a single byte shows as 1 KB and 1536 bytes as 2 KB; from
    // 1048576 bytes on it is megabytes with one decimal, 1572864 giving 1.5 MB.
    return bytes >= 1024 * 1024 ? QStringLiteral("%1 MB").arg(QString::number(bytes / 1048576.0, 'f', 1))
                                : QStringLiteral("%1 KB").arg((bytes + 1023) / 1024);
}

QString pageLine(const EpubExport::Page &p)
{
    QString text = QStringLiteral("page %1: story %2: ").arg(p.page).arg(p.story);
    if (p.narration == PageNarration::Source::None)
        text += QStringLiteral("not narrated");
    else
        text += QStringLiteral("narrated by %1, %2 clips for %3 words, %4 s")
                    .arg(SourceName(p.narration))
                    .arg(p.clips)
                    .arg(p.words)
                    .arg(QString::number(p.seconds, 'f', 1));
    // Mentioned only when the size differs from 15; the JSON form carries it for every page.
    if (p.textPixels != 15)
        text += QStringLiteral("; the text at %1 px to fit its box").arg(p.textPixels);
    return text;
}

// Has the same fields whether or not the page is narrated, so a reader of the JSON need not test
// for them. Seconds are rounded to thousandths, 12.34567 becoming 12.346, where the text line
// shows 12.3.
QJsonObject pageJson(const EpubExport::Page &p)
{
    return {
        { QStringLiteral("page"), p.page },
        { QStringLiteral("story"), p.story },
        { QStringLiteral("narration"), SourceName(p.narration) },
        { QStringLiteral("words"), p.words },
        { QStringLiteral("clips"), p.clips },
        { QStringLiteral("seconds"), std::round(p.seconds * 1000) / 1000 },
        { QStringLiteral("textPixels"), p.textPixels },
    };
}

} // namespace

int RunExportEpub(const QStringList &arguments, const QString &programFolder, QTextStream &out, QTextStream &err)
{
    CommandRun run(SyntaxOf(ReaderCommand::Kind::ExportEpub), out, err);
    const std::optional<CommandArguments> args = run.parse(arguments, programFolder);
    if (!args)
        return ExitUsageFault;
    EpubExport::Options options;
    options.voice = !args->has(QStringLiteral("--no-voice"));
    options.out = args->valueOf(QStringLiteral("--out"));
    if (options.out.isEmpty()) {
        // Named for the book; a name that is no file name in itself keeps the built-in one.
        const QString name = BookIdentity::Read(args->folders.first()).name;
        // An empty name would give just ".epub", a slash or backslash would point into another
        // folder, and a leading dot would make a hidden file on Unix.
        const bool plain = !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.startsWith(u'.');
        options.out = (plain ? name : QStringLiteral("Зорелия")) + QStringLiteral(".epub");
    }
    // Made absolute against the current directory before the check, so the folder tested is the
    // one the exporter is given.
    options.out = QFileInfo(options.out).absoluteFilePath();
    if (!QFileInfo(QFileInfo(options.out).absolutePath()).isDir())
        return run.usageFault(QStringLiteral("%1: no such folder").arg(QFileInfo(options.out).absolutePath()));

    EpubExport exporter(args->folders.first(), options);
    const EpubExport::Result result = exporter.run([&run](const EpubExport::Page &page) { run.step(pageLine(page)); });

    // The check's findings first, as the check lists them; the export's own after them.
    for (const Finding &f : result.findings)
        run.line(FormatFinding(f));
    const int status = result.written ? ExitClean : ExitFailed;

    // A sorted map, so the sources are listed in the same order from run to run.
    std::map<QString, int> bySource;
    int narrated = 0;
    QJsonArray pages;
    for (const EpubExport::Page &p : result.pages) {
        pages.append(pageJson(p));
        // Pages without narration count as pages but under no source. With six pages from source
        // A, one from B and three silent, the summary says 10 pages, 7 narrated (6 by A, 1 by B);
        // with none narrated the brackets are dropped.
        if (p.narration != PageNarration::Source::None) {
            ++narrated;
            ++bySource[SourceName(p.narration)];
        }
    }
    QJsonObject sources;
    QStringList by;
    for (const auto &[name, count] : bySource) {
        sources.insert(name, count);
        by.append(QStringLiteral("%1 by %2").arg(count).arg(name));
    }
    if (result.written) {
        if (!result.note.isEmpty())
            run.line(QStringLiteral("note: pages without a recording are not narrated: ") + result.note);
        run.line(
            QStringLiteral("exported: %1: %2 pages, %3 narrated%4, %5 gallery items, %6 pieces of music, %7")
                .arg(QDir::toNativeSeparators(result.file))
                .arg(result.pages.size())
                .arg(narrated)
                .arg(by.isEmpty() ? QString() : QStringLiteral(" (") + by.join(QStringLiteral(", ")) + QLatin1Char(')'))
                .arg(result.galleryItems)
                .arg(result.musicPieces)
                .arg(sizeText(result.bytes)));
    } else {
        run.line(QStringLiteral("not exported: nothing was written"));
    }

    // The findings' own object is the base, and the pages and the export summary are added to it
    // as further keys.
    QJsonObject document = FindingsToJson(exporter.folder(), result.findings).object();
    document.insert(QStringLiteral("pages"), pages);
    QJsonObject summary {
        { QStringLiteral("written"), result.written },
        { QStringLiteral("pages"), int(result.pages.size()) },
        { QStringLiteral("narrated"), narrated },
        { QStringLiteral("narratedBy"), sources },
        { QStringLiteral("galleryItems"), result.galleryItems },
        { QStringLiteral("musicPieces"), result.musicPieces },
        { QStringLiteral("bytes"), result.bytes },
        { QStringLiteral("status"), status },
    };
    // "file" is present only when a book was written, and "note" only when there is one, so
    // readers of the JSON must allow for either being absent. Unlike the text line, the note is
    // kept here even when nothing was written.
    if (result.written)
        summary.insert(QStringLiteral("file"), result.file);
    if (!result.note.isEmpty())
        summary.insert(QStringLiteral("note"), result.note);
    document.insert(QStringLiteral("export"), summary);
    return run.finish(document, status);
}

} // namespace Lumora
