// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/align/bookaligner.h"

#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/core/errorbox.h"
#include "platform/core/paths.h"
#include "platform/core/textfile.h"
#include "platform/media/audioengine.h"
#include "platform/media/audioformat.h"
#include "platform/media/mediaplayer.h"
#include "platform/media/sampledsound.h"
#include "platform/speech/speechtext.h"
#include "reader/align/fftwcalls.h"
#include "reader/align/labelfile.h"
#include "reader/align/takejudgement.h"
#include "reader/align/waveheader.h"
#include "reader/align/wordaligner.h"
#include "reader/book/contentpaths.h"
#include "reader/readaloud/readaloudtext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Lumora {

// The folder is made absolute and tidied before anything is read, because the paths formed later
// start with it and literal() cuts it off again. Anything raised here leaves no aligner at all, so
// align() can count on a loaded index and titles.
BookAligner::BookAligner(const QString &folder, Options options)
    : m_options(std::move(options))
{
    m_book.setProgramFolder(QDir::cleanPath(QDir(folder).absolutePath()));
    m_book.LoadPageIndex();
    m_book.LoadTitleList();
    // Every story needs the transforms: without their library the command stops here.
    fftw();
}

QString BookAligner::literal(const QString &formed) const
{
    const QString prefix = folder() + QLatin1Char('/');
    return formed.startsWith(prefix) ? QStringLiteral("./") + formed.mid(prefix.size()) : formed;
}

// Searches the pages from 1 upwards and stops at the first match, so a story shown on several
// pages takes its title and text from the earliest. A page whose number cannot be read does not
// end the search.
std::optional<qint32> BookAligner::pageOf(qint32 story) const
{
    for (qint32 page = 1; page <= m_book.PageCount(); ++page) {
        try {
            if (m_book.StoryNumber(page) == story)
                return page;
        } catch (const Error &) {
            // A line that is not a number shows no story; the check names it.
        }
    }
    return std::nullopt;
}

// A story shown on several pages is listed once, at its first page: pages showing 5, 7, 5 give 5,
// 7 if both are recorded.
QList<qint32> BookAligner::recordedStories() const
{
    QList<qint32> stories;
    for (qint32 page = 1; page <= m_book.PageCount(); ++page) {
        qint32 story = 0;
        try {
            story = m_book.StoryNumber(page);
        } catch (const Error &) {
            // Moves on to the next page, so that the 0 set above is not looked up as if it were a
            // story.
            continue;
        }
        if (!stories.contains(story) && FileExists(m_book.contentPath(ContentPaths::Recording(story))))
            stories.append(story);
    }
    return stories;
}

// Makes the cheap checks first, then reads the text, decodes the recording and aligns the two. The
// label file is written only as the last step, so a story that fails earlier leaves existing
// labels as they were, even under force. Errors from the text loader and the player become a
// failed Story, which lets the caller go on with the next.
BookAligner::Story BookAligner::align(qint32 number)
{
    Story story;
    story.number = number;
    const QString recording = m_book.contentPath(ContentPaths::Recording(number));
    const QString labels = m_book.contentPath(ContentPaths::RecordingLabels(number));
    // Stands for the kept and aligned results; fail() puts the file at fault in its place.
    story.file = ContentPaths::RecordingLabels(number);
    // Works on the story by reference and returns a copy, so whatever was gathered before the
    // failure goes along with it.
    const auto fail = [&story](const QString &file, const QString &message) {
        story.status = Story::Status::Failed;
        story.file = file;
        story.message = message;
        return story;
    };

    const std::optional<qint32> page = pageOf(number);
    if (!page)
        return fail(literal(recording), QStringLiteral("no page shows story %1").arg(number));
    // Comes after the page check, so a story that no page shows fails even if it has labels. It
    // comes before any reading, so a kept story has no word count.
    if (FileExists(labels) && !m_options.force) {
        story.status = Story::Status::Kept;
        story.message = QStringLiteral("the label file exists and is kept (--force replaces it)");
        return story;
    }

    // The text as the window hands it to the voice. A story without its own text shows the
    // error text instead, which is not what the book maker read.
    const QString textPath = m_book.StoryTextPath(*page);
    QString text;
    try {
        text = ReadAloudText::fromContent(m_book.Title(*page), LoadLines(textPath)).text;
    } catch (const Error &e) {
        return fail(literal(textPath), ErrorBoxText(e.message()));
    }
    // The spans are positions in text, and the same text goes to the alignment and to the label
    // file. It must not change from here on, or the words would be cut at the wrong places.
    const QList<TextSpan> words = TextWords(text);
    story.words = int(words.size());
    if (words.isEmpty())
        return fail(literal(textPath), QStringLiteral("the page has no words to place"));

    // Opened by the reader's player first, so that a recording it cannot play fails with
    // the text it would show.
    std::shared_ptr<const SampledSound> sound;
    try {
        AudioEngine::Options engineOptions;
        engineOptions.output = AudioEngine::Output::Manual;
        engineOptions.soundFontFolders = {};
        auto engine = std::make_shared<AudioEngine>(engineOptions);
        {
            // The inner block ends the player before its engine is shut down.
            MediaPlayer player(engine);
            player.setFileName(recording);
            player.open();
        }
        engine->shutdown();
        sound = SampledSound::decode(ResolveOnDisk(recording), recording);
    } catch (const Error &e) {
        return fail(literal(recording), ErrorBoxText(e.message()));
    }
    {
        // Only fills in the format for the report. If the file cannot be opened, is no wave file
        // or has a header with a problem, the format stays empty and the story goes on.
        QFile file(ResolveOnDisk(recording));
        if (file.open(QIODevice::ReadOnly)) {
            const WaveHeader header = WaveHeader::read(file.read(WaveHeader::HeadBytes), file.size());
            if (header.isWave() && header.problem().isEmpty())
                story.format = header.description();
        }
    }

    // Asked once per aligner, and the answer, good or bad, serves all later stories. It is asked
    // only after a recording has been decoded, so a run in which every story is kept never starts
    // the synthesizer.
    if (!m_voice) {
        AudioEngine::Options engineOptions;
        engineOptions.output = AudioEngine::Output::Manual;
        engineOptions.soundFontFolders = {};
        auto engine = std::make_shared<AudioEngine>(engineOptions);
        m_voice = SpeechSynthesizer(engine, m_options.speechLibrary).availability();
        engine->shutdown();
    }
    if (!m_voice->available)
        return fail(literal(recording), m_voice->reason);
    QString speechError;
    const WordAligner::Result result
        = TakeJudgement::alignPage(text, sound->samples(), m_options.speechLibrary, &speechError);
    // The speech error comes back beside the result, so it has to be tested before the result is
    // used.
    if (!speechError.isEmpty())
        return fail(literal(recording), speechError);
    story.seconds = result.seconds;
    story.placed = result.placed;
    story.confidence = result.confidence;
    // A stretch counts words from 0 and includes both ends: first 2 and last 4 are reported as
    // words 3 to 5. The text is cut from the start of the first to the end of the last, and
    // simplified() turns a line break between them into a space, which keeps the report on one
    // line.
    for (const WordAligner::Stretch &stretch : result.unplaced) {
        const TextSpan first = words[stretch.first];
        const TextSpan last = words[stretch.last];
        story.unplaced.append(
            { stretch.first + 1, stretch.last + 1, text.mid(first.start, last.end() - first.start).simplified() });
    }
    // Entry k of the result belongs to word k of the page. A placed word is either found, from
    // FoundMatch upwards, or doubtful below it; an unplaced word is neither and gets -1, which
    // lies outside the range of a match.
    for (size_t k = 0; k < result.words.size(); ++k) {
        const WordAligner::Word &w = result.words[k];
        story.found += w.placed && w.match >= WordAligner::FoundMatch;
        if (w.placed && w.match < WordAligner::FoundMatch)
            story.doubtful.append(
                { int(k) + 1, text.mid(words[qsizetype(k)].start, words[qsizetype(k)].length), w.start, w.match });
        story.matches.append(w.placed ? w.match : -1);
    }
    // A take of another text, noise, or a file too short for the page gets no labels.
    if (const QString refused = TakeJudgement::refusal(result); !refused.isEmpty())
        return fail(literal(recording), refused);
    // A result that was not refused may still have placed nothing; this keeps a label file without
    // words from being written.
    if (result.placed == 0)
        return fail(literal(recording), QStringLiteral("no word of the page was found in the recording"));

    // Beside the recording, in its folder as spelt on disk; an existing file under its own
    // spelling.
    const QString target = FileExists(labels) ? ResolveOnDisk(labels)
                                              : QFileInfo(ResolveOnDisk(recording)).absolutePath() + QLatin1Char('/')
            + QFileInfo(ContentPaths::RecordingLabels(number)).fileName();
    QString error;
    if (!LabelFile::write(target, LabelFile::format(text, words, result), &error))
        return fail(literal(labels), QStringLiteral("the label file cannot be written: %1").arg(error));
    // Reached only once the labels are written, so Aligned means that the file is there.
    story.status = Story::Status::Aligned;
    return story;
}

} // namespace Lumora
