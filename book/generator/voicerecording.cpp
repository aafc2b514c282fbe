// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "voicerecording.h"

#include "narration.h"
#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/core/textfile.h"

#include <QDir>

namespace Lumora::Book {

namespace {

// Title and text of the first page that shows story, as the window joins them.
QString pageText(const QString &disc, int story)
{
    // The two lists run in parallel: entry p of pages.dat names the story on page p, and entry p
    // of label.dat holds that page's title.
    const QList<QByteArray> pages = LoadLines(disc + QStringLiteral("/data/pages.dat"));
    const QList<QByteArray> titles = LoadLines(disc + QStringLiteral("/label/label.dat"));
    // Stopping at the shorter list keeps titles[p] in range when one file has fewer lines.
    for (qsizetype p = 0; p < pages.size() && p < titles.size(); ++p) {
        // The match is on decimal text, so for story 90 a line " 90 " matches after trimming but
        // "090" does not.
        if (pages[p].trimmed() != QByteArray::number(story))
            continue;
        QStringList text { FromCp1251(titles[p]) };
        for (const QByteArray &line : LoadLines(disc + QStringLiteral("/text/b%1.txt").arg(story)))
            text << FromCp1251(line);
        return text.join(QLatin1Char('\n'));
    }
    // Empty text is how the caller learns that no page matched.
    return {};
}

} // namespace

// Stops at the first failure with the reason in *error, which must not be null; recordings already
// written for earlier stories stay on disc. On success *error is left untouched.
bool writeVoiceRecordings(const QString &disc, QString *error)
{
    if (!QDir().mkpath(disc + QStringLiteral("/voice"))) {
        *error = QStringLiteral("cannot make %1/voice").arg(disc);
        return false;
    }
    for (int story : RecordedStories) {
        QString text;
        try {
            text = pageText(disc, story);
        } catch (const Error &e) {
            *error = e.message();
            return false;
        }
        if (text.isEmpty()) {
            *error = QStringLiteral("no page shows story %1").arg(story);
            return false;
        }
        const Narration::Voice narrator { QStringLiteral("ru+m3"), 105, 42 };
        Narration::Room room;
        room.sampleRate = 44100;
        room.leadSeconds = 1.2;
        room.tailSeconds = 1.0;
        room.noise = 0.002;
        room.music = 0; // the book's own music plays under it
        room.reverb = 0.2;
        // The seed depends on the story alone, so story 90 gets 90 on every run.
        room.seed = unsigned(story);
        const Narration::Narration narration = Narration::narrate(text, narrator, room);
        if (narration.mono.empty()) {
            *error = QStringLiteral("the speech library cannot speak story %1").arg(story);
            return false;
        }
        const QString path = disc + QStringLiteral("/voice/b%1.wav").arg(story);
        if (!Narration::writeWave(path, narration)) {
            *error = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
    }
    return true;
}

} // namespace Lumora::Book
