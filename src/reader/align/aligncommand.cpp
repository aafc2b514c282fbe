// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/align/aligncommand.h"

#include "platform/core/error.h"
#include "platform/core/integer.h"
#include "reader/command/readercommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Lumora {

namespace {

// The one spelling of a status, used for both the printed line and the JSON. The switch has no
// default, so a compiler can warn when a status is added. Failed breaks out to the return below,
// which would also catch a value outside the enumeration.
QString statusName(BookAligner::Story::Status status)
{
    switch (status) {
    case BookAligner::Story::Status::Aligned:
        return QStringLiteral("aligned");
    case BookAligner::Story::Status::Kept:
        return QStringLiteral("kept");
    case BookAligner::Story::Status::Failed:
        break;
    }
    return QStringLiteral("error");
}

QString line(const BookAligner::Story &s)
{
    QString text = statusName(s.status) + QStringLiteral(": ") + s.file + QStringLiteral(": story ")
        + QString::number(s.number) + QStringLiteral(": ");
    // A kept or failed story ends with its message, since it has no placement to report. A story
    // refused after alignment may still carry counts, and these are left out here too.
    if (s.status != BookAligner::Story::Status::Aligned)
        return text + s.message;
    text += QStringLiteral("%1 of %2 words placed in %3 s of recording, confidence %4")
                .arg(s.placed)
                .arg(s.words)
                .arg(QString::number(s.seconds, 'f', 1))
                .arg(QString::number(s.confidence, 'f', 2));
    QStringList unplaced;
    // The page's text goes in by the last arg(), so a percent sign in it cannot be taken for a
    // marker still to be filled. A stretch of one word has first equal to last and is named by a
    // single number.
    for (const BookAligner::Unplaced &u : s.unplaced)
        unplaced.append(u.first == u.last ? QStringLiteral("word %1 \"%2\"").arg(u.first).arg(u.text)
                                          : QStringLiteral("words %1–%2 \"%3\"").arg(u.first).arg(u.last).arg(u.text));
    if (!unplaced.isEmpty())
        text += QStringLiteral("; not found in the recording, left unmarked: ") + unplaced.join(QStringLiteral(", "));
    // The words whose place the recording does not bear out, for the book maker to listen to.
    QStringList doubtful;
    // Caps the line at five doubtful words: of eight, five are named and "and 3 more" follows,
    // while exactly five get no such ending. The JSON lists them all.
    constexpr qsizetype Named = 5;
    for (qsizetype i = 0; i < s.doubtful.size() && i < Named; ++i) {
        const BookAligner::Doubtful &d = s.doubtful[i];
        doubtful.append(
            QStringLiteral("word %1 \"%2\" at %3 s").arg(d.number).arg(d.text).arg(QString::number(d.start, 'f', 2)));
    }
    if (s.doubtful.size() > Named)
        doubtful.append(QStringLiteral("and %1 more").arg(s.doubtful.size() - Named));
    if (!doubtful.isEmpty())
        text += QStringLiteral("; placed but doubtful: ") + doubtful.join(QStringLiteral(", "));
    return text;
}

// The same story as one entry of the JSON's "stories". Story, status and file are there for any
// status; beyond these a kept or failed story has only its message, so whoever reads the JSON must
// look at the status before asking for counts.
QJsonObject storyJson(const BookAligner::Story &s)
{
    QJsonObject o {
        { QStringLiteral("story"), s.number },
        { QStringLiteral("status"), statusName(s.status) },
        { QStringLiteral("file"), s.file },
    };
    if (s.status != BookAligner::Story::Status::Aligned) {
        o.insert(QStringLiteral("message"), s.message);
        return o;
    }
    QJsonArray unplaced;
    for (const BookAligner::Unplaced &u : s.unplaced)
        unplaced.append(QJsonObject { { QStringLiteral("first"), u.first }, { QStringLiteral("last"), u.last },
            { QStringLiteral("text"), u.text } });
    o.insert(QStringLiteral("words"), s.words);
    o.insert(QStringLiteral("placed"), s.placed);
    // Seconds are rounded to milliseconds and confidences to hundredths: 24.0567 becomes 24.057,
    // and 0.9764 becomes 0.98.
    o.insert(QStringLiteral("seconds"), std::round(s.seconds * 1000) / 1000);
    o.insert(QStringLiteral("confidence"), std::round(s.confidence * 100) / 100);
    o.insert(QStringLiteral("unplaced"), unplaced);
    o.insert(QStringLiteral("found"), s.found);
    // One entry per word of the page: how surely the recording says it where it is placed
    // (0..1), null where it is left unplaced.
    QJsonArray perWord;
    // A negative match is the -1 that align() stores for an unplaced word. A placed word whose
    // match is 0 stays the number 0, so it can be told from null.
    for (double m : s.matches)
        perWord.append(m < 0 ? QJsonValue() : QJsonValue(std::round(m * 100) / 100));
    o.insert(QStringLiteral("word_confidence"), perWord);
    QJsonArray doubtful;
    for (const BookAligner::Doubtful &d : s.doubtful)
        doubtful.append(QJsonObject { { QStringLiteral("word"), d.number }, { QStringLiteral("text"), d.text },
            { QStringLiteral("start"), std::round(d.start * 1000) / 1000 },
            { QStringLiteral("confidence"), std::round(d.match * 100) / 100 } });
    o.insert(QStringLiteral("doubtful"), doubtful);
    if (!s.format.isEmpty())
        o.insert(QStringLiteral("format"), s.format);
    return o;
}

} // namespace

// Aligns the stories one after another and prints each line as soon as its story is done. A story
// that fails is only counted and the next one follows, but a raised Error ends the whole run;
// label files written by then stay on disk.
int RunAlign(const QStringList &arguments, const QString &programFolder, QTextStream &out, QTextStream &err,
    BookAligner::Options options)
{
    CommandRun run(SyntaxOf(ReaderCommand::Kind::Align), out, err);
    const std::optional<CommandArguments> args = run.parse(arguments, programFolder);
    if (!args)
        return ExitUsageFault;
    const QString folder = args->folders.first();
    // The switch can turn force on but cannot turn off a force that the caller has set.
    options.force = options.force || args->has(QStringLiteral("--force"));
    QList<qint32> named;
    for (const QString &value : args->valuesOf(QStringLiteral("--story"))) {
        // Read as the page index reads a story number.
        const std::optional<qint32> story = TryStrToInt(value.toLatin1());
        if (!story)
            return run.usageFault(QStringLiteral("--story %1: not a story number").arg(value));
        // A story named twice is aligned once, at its first place: 90, 80, 90 runs as 90, 80.
        // Without this the second 90 would, unless forced, find the labels just written and be
        // reported as kept.
        if (!named.contains(*story))
            named.append(*story);
    }

    QList<BookAligner::Story> stories;
    QString folderShown = folder;
    try {
        BookAligner aligner(folder, options);
        // The aligner's folder is the absolute, tidied path. It is copied because the aligner ends
        // with this block, while the JSON is put together after it.
        folderShown = aligner.folder();
        // Named stories run in the order given and are not checked beforehand, so one without a
        // page or a recording gives an error line instead of being passed over.
        const QList<qint32> wanted = named.isEmpty() ? aligner.recordedStories() : named;
        for (qint32 story : wanted) {
            stories.append(aligner.align(story));
            run.line(line(stories.last()));
        }
    } catch (const Error &e) {
        // The page index or the titles: without them no page's text is known.
        return run.failure(e.message());
    }

    // Each comparison adds 0 or 1, and the three counts together make up the number of stories.
    int failed = 0, aligned = 0, kept = 0;
    QJsonArray list;
    for (const BookAligner::Story &s : std::as_const(stories)) {
        failed += s.status == BookAligner::Story::Status::Failed;
        aligned += s.status == BookAligner::Story::Status::Aligned;
        kept += s.status == BookAligner::Story::Status::Kept;
        list.append(storyJson(s));
    }
    // One failed story is enough for the failing status. Kept stories do not count against the
    // run, nor does a run that finds no story at all.
    const int status = failed > 0 ? ExitFailed : ExitClean;
    if (stories.isEmpty())
        run.line(QStringLiteral("no story has a recording (voice/b<N>.wav beside a page's story)"));
    const QJsonObject summary { { QStringLiteral("aligned"), aligned }, { QStringLiteral("kept"), kept },
        { QStringLiteral("failed"), failed }, { QStringLiteral("status"), status } };
    return run.finish(QJsonObject { { QStringLiteral("folder"), folderShown }, { QStringLiteral("stories"), list },
                          { QStringLiteral("summary"), summary } },
        status);
}

} // namespace Lumora
