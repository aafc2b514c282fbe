// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/readaloud/readaloud.h"

#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "platform/core/textfile.h"
#include "platform/media/audioengine.h"
#include "platform/media/mediaplayer.h"
#include "platform/media/sampledsound.h"
#include "platform/media/soundspanplayer.h"
#include "platform/speech/utterance.h"
#include "reader/book/contentpaths.h"

#include <QFile>
#include <QLoggingCategory>

#include <algorithm>
#include <limits>

namespace Lumora {

namespace {

// Plays a page from a recording or through the synthesizer and turns sound positions into
// highlight signals. start() and sayWord() both go through begin(), which silences the old sound,
// tries the recording, falls back to the voice and arms the first wake-up. From there
// followSound() and followLater() take turns: one brings the mark up to the position heard, the
// other asks to be called at the next change, until end() is reached. halt() raises m_generation,
// so a queued call left from an earlier reading does nothing.
Q_LOGGING_CATEGORY(lcReadAloud, "lumora.readaloud", QtInfoMsg)

} // namespace

ReadAloud::ReadAloud(std::shared_ptr<AudioEngine> engine, QObject *parent)
    : ReadAloud(std::move(engine), Options(), parent)
{
}

ReadAloud::ReadAloud(std::shared_ptr<AudioEngine> engine, Options options, QObject *parent)
    : QObject(parent)
    , m_engine(std::move(engine))
    , m_synthesizer(std::make_unique<SpeechSynthesizer>(m_engine, options.speechLibrary))
{
}

ReadAloud::~ReadAloud()
{
    // The utterance and the recording go first, while the synthesizer and the engine they came
    // from still exist. duck(false) is needed because halt() leaves the music lowered.
    halt();
    m_source.reset();
    duck(false);
    // The synthesizer goes before the engine it streams into.
    m_synthesizer.reset();
}

void ReadAloud::checkAvailability()
{
    QPointer<ReadAloud> self(this);
    m_synthesizer->checkAvailability([self](SpeechSynthesizer::Availability availability) {
        // From the synthesizer's thread to this object's; dropped if the object is gone.
        QMetaObject::invokeMethod(
            self.data(),
            [self, availability] {
                if (self)
                    emit self->availabilityKnown(availability.available, availability.reason);
            },
            Qt::QueuedConnection);
    });
}

void ReadAloud::setRate(int wordsPerMinute)
{
    m_rate = std::clamp(wordsPerMinute, SpeechSynthesizer::MinimumRate, SpeechSynthesizer::MaximumRate);
}

void ReadAloud::setMusicPlayer(MediaPlayer *music)
{
    if (m_music == music)
        return;
    // m_musicVolume holds one player's volume at a time, so the old player gets its own back
    // before the pointer changes, and the new one is lowered afterwards if reading is under way.
    const bool ducked = m_ducked;
    duck(false);
    m_music = music;
    duck(ducked);
}

void ReadAloud::duck(bool ducked)
{
    // Ducking twice would save the lowered volume as the player's own: 1.0 would become 0.3, then
    // 0.09, and 0.3 would be restored at the end. begin() relies on this check when one reading
    // replaces another.
    if (ducked == m_ducked)
        return;
    // Set even when there is no player, so that setMusicPlayer() lowers one that arrives in the
    // middle of a reading.
    m_ducked = ducked;
    if (!m_music)
        return;
    if (ducked) {
        m_musicVolume = m_music->volume();
        m_music->setVolume(DuckedVolume * m_musicVolume);
    } else {
        m_music->setVolume(m_musicVolume);
    }
}

double ReadAloud::recordingPace() const
{
    // A ratio: 1.0 at DefaultRate, 2.0 at twice that. The cast keeps the fraction that integer
    // division would drop.
    return double(m_rate) / SpeechSynthesizer::DefaultRate;
}

void ReadAloud::start(const QString &pageText, qint32 story, const QString &contentFolder, int from, int to)
{
    // Positions outside the text are pulled into it. With 100 characters, from 40 and to 20 give
    // an empty span at 40. Using begin as the lower bound for end also keeps std::clamp's rule
    // that the low bound is not above the high one.
    const int size = int(pageText.size());
    const int begin = std::clamp(from, 0, size);
    const int end = to < 0 ? size : std::clamp(to, begin, size);
    this->begin(pageText, story, contentFolder, { begin, end - begin }, Span::Reading);
}

void ReadAloud::sayWord(const QString &pageText, qint32 story, const QString &contentFolder, TextSpan word)
{
    const int size = int(pageText.size());
    const int begin = std::clamp(word.start, 0, size);
    const int end = std::clamp(word.end(), begin, size);
    this->begin(pageText, story, contentFolder, { begin, end - begin }, Span::Word);
}

void ReadAloud::begin(const QString &pageText, qint32 story, const QString &contentFolder, TextSpan span, Span kind)
{
    halt();
    // Set before startRecording(), because openRecording() compares this text with the cached one
    // and matches the labels against it.
    m_text = pageText;
    m_span = span;
    if (!startRecording(story, contentFolder, span, kind))
        startVoice(span);
    duck(true);
    // Must be true before followLater(), which otherwise returns without arming a wake-up, and the
    // reading would neither move its mark nor end.
    m_reading = true;
    followLater();
}

bool ReadAloud::openRecording(qint32 story, const QString &contentFolder)
{
    const QString sound = JoinPath(contentFolder, ContentPaths::Recording(story));
    // The text is part of the key because m_labels was matched to it: the same file with a changed
    // text is opened and matched again. Saying several words of one page reuses the open
    // recording. A failed open leaves m_source null, so the next call tries again.
    if (m_source && m_sourceFile == sound && m_sourceText == m_text)
        return true;
    m_source.reset();
    m_labels.clear();
    if (!FileExists(sound))
        return false;
    auto player = std::make_unique<MediaPlayer>(m_engine);
    player->setFileName(sound);
    try {
        player->open();
    } catch (const Error &e) {
        qCWarning(lcReadAloud) << "the recording cannot be played, the voice reads instead:" << e.message();
        reportRecording(sound, e.message());
        return false;
    }
    // Spans are played from the sampled sound's frames, so a player without one leaves the page to
    // the voice.
    if (!player->sampledSound())
        return false;

    const QString labels = JoinPath(contentFolder, ContentPaths::RecordingLabels(story));
    if (FileExists(labels)) {
        // Read as every text of the book is: only a regular file, and a failed read is an
        // error rather than a short text (a pipe or a device there must not hang the page).
        try {
            VoiceLabels matched = MatchVoiceLabels(LoadLines(labels).join('\n'), m_text);
            if (!matched.problem.isEmpty())
                qCWarning(lcReadAloud).noquote() << "the label file" << labels << "is passed over:" << matched.problem;
            m_labels = std::move(matched.labels);
        } catch (const Error &e) {
            qCWarning(lcReadAloud).noquote() << e.message() << "- the recording plays unmarked";
        }
    }
    m_source = std::move(player);
    m_sourceFile = sound;
    m_sourceText = m_text;
    return true;
}

void ReadAloud::reportRecording(const QString &sound, const QString &message)
{
    const QString key = ResolveOnDisk(sound);
    if (!m_reportedRecordings.contains(key)) {
        // Recorded before the signal, so that a slot which starts the same page again does not get
        // the message a second time.
        m_reportedRecordings.insert(key);
        emit errorText(message);
    }
}

bool ReadAloud::startRecording(qint32 story, const QString &contentFolder, TextSpan span, Span kind)
{
    if (!openRecording(story, contentFolder))
        return false;
    const auto sound = m_source->sampledSound();
    qint64 from = 0;
    qint64 to = sound->frames();
    const bool whole = kind == Span::Reading && span.start == 0 && span.end() >= int(m_text.size());
    if (!whole) {
        // Only labels place a part of the page in the recording.
        const VoiceLabel *first = nullptr;
        const VoiceLabel *last = nullptr;
        for (const VoiceLabel &label : std::as_const(m_labels)) {
            // A label without text would still pass the overlap test below: one at 5 lies inside a
            // span of 0 to 10.
            if (label.span.length == 0)
                continue;
            // A word needs a label of exactly its span, while a reading takes the labels that
            // overlap it. With labels 0-5, 6-11 and 12-20, a span of 8-14 plays from the second's
            // startFrame to the third's endFrame.
            if (kind == Span::Word) {
                if (label.span == span)
                    first = last = &label;
            } else if (label.span.end() > span.start && label.span.start < span.end()) {
                if (!first)
                    first = &label;
                last = &label;
            }
        }
        if (!first)
            return false;
        from = first->startFrame;
        to = last->endFrame;
    }
    try {
        m_recording = std::make_unique<SoundSpanPlayer>(m_engine, sound, from, to, recordingPace());
    } catch (const Error &e) {
        // As for a recording that cannot be opened: said once, and the voice reads.
        qCWarning(lcReadAloud) << "the recording cannot be played at this pace, the voice reads instead:"
                               << e.message();
        reportRecording(m_sourceFile, e.message());
        return false;
    }
    m_recording->play();
    return true;
}

void ReadAloud::startVoice(TextSpan span)
{
    // The synthesizer gets only this slice and counts from its start. If the slice begins at 40, a
    // word at 3 is marked at 43 by followSound().
    m_voiceOffset = span.start;
    m_utterance = m_synthesizer->speak(m_text.mid(span.start, span.length), m_rate);
}

void ReadAloud::halt()
{
    ++m_generation;
    if (m_utterance) {
        m_utterance->cancel();
        m_utterance.reset();
    }
    m_recording.reset();
    m_words.clear();
    m_heard = 0;
    m_complete = false;
    m_voiceOffset = 0;
    mark({});
}

void ReadAloud::stop()
{
    if (m_reading)
        end(false);
}

void ReadAloud::shutDown()
{
    stop();
    // stop() keeps the opened recording for reuse, so it is released separately.
    m_source.reset();
    m_synthesizer->shutDown();
}

void ReadAloud::end(bool reachedEnd)
{
    halt();
    duck(false);
    m_reading = false;
    // Emitted last: a slot may call start() at once, and nothing after it here would undo the new
    // reading.
    if (reachedEnd)
        emit finished();
}

void ReadAloud::mark(TextSpan span)
{
    // followSound() calls this at each wake-up, so an unchanged span must not be signalled again.
    if (span == m_marked)
        return;
    m_marked = span;
    emit highlight(span.start, span.length);
}

std::function<void()> ReadAloud::wakeUp()
{
    // The sound and the synthesizer drop their wake-ups before halt() has returned, and
    // the object's pending calls go with it: `this` outlives every one that is called.
    return [this, generation = m_generation] {
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                // Compared on this object's thread when the call runs. The lambda carries a copy
                // of the number, so the sound's thread does not read m_generation.
                if (generation == m_generation)
                    followSound();
            },
            Qt::QueuedConnection);
    };
}

void ReadAloud::followLater()
{
    if (!m_reading)
        return;
    if (m_recording) {
        // The next label to begin (one beginning here too: its mark is still to show) or to
        // end after the frame heard, else the end.
        const qint64 position = m_recording->positionFrames();
        qint64 next = std::numeric_limits<qint64>::max();
        for (const VoiceLabel &label : std::as_const(m_labels)) {
            if (label.startFrame < m_recording->fromFrame() || label.startFrame >= m_recording->toFrame())
                continue;
            // At position 500, a marked label of frames 100-900 offers its end, 900, and one of
            // 700-1200 offers its start, so the cue is 700. A label that starts exactly at the
            // position and is already marked offers its end instead, or the cue would fall on the
            // same frame again.
            if (label.startFrame >= position && label.span != m_marked)
                next = std::min(next, label.startFrame);
            else if (label.endFrame > position)
                next = std::min(next, label.endFrame);
        }
        m_recording->addCue(next, wakeUp());
        return;
    }
    if (!m_utterance)
        return;
    if (m_heard < m_words.size()) {
        m_engine->addCue(m_utterance->device(), m_words[m_heard].frame, wakeUp());
    } else if (!m_complete) {
        // The next word is still to be made (or the synthesis to begin): the synthesizer
        // calls when it is in, or at the end.
        m_utterance->notifyWhenPast(m_words.size(), wakeUp());
    } else if (const quint64 device = m_utterance->device()) {
        m_engine->addCue(device, std::numeric_limits<qint64>::max(), wakeUp());
    }
}

void ReadAloud::followSound()
{
    if (!m_reading)
        return;
    if (m_recording) {
        const qint64 position = m_recording->positionFrames();
        TextSpan span;
        // Where labels overlap, the later one in the list wins. Between labels the span stays
        // empty and the mark is cleared, whereas the voice keeps its last word marked until the
        // next is reached.
        for (const VoiceLabel &label : std::as_const(m_labels))
            if (label.startFrame <= position && position < label.endFrame
                && label.startFrame >= m_recording->fromFrame() && label.startFrame < m_recording->toFrame())
                span = label.span;
        mark(span);
        if (!m_recording->isPlaying())
            end(true);
        else
            followLater();
        return;
    }
    if (!m_utterance)
        return;
    // Read before the words, so that once it holds no word is left behind.
    const bool complete = m_utterance->isComplete();
    for (Utterance::Word &word : m_utterance->words(m_words.size()))
        m_words.push_back(word);
    m_complete = complete;
    const quint64 device = m_utterance->device();
    if (!device) {
        // Synthesis failed before it made a sound.
        if (complete) {
            qCWarning(lcReadAloud).noquote() << "the page cannot be read aloud:" << m_utterance->error();
            // No finished(), so a listener that turns the page at the end does not go on through
            // pages that were not heard.
            end(false);
        } else {
            followLater();
        }
        return;
    }
    const AudioEngine::DeviceStatus status = m_engine->status(device);
    // One wake-up may pass several words: with frames 100, 300 and 500 and position 320, m_heard
    // goes from 0 to 2 and only the second word is marked.
    while (m_heard < m_words.size() && m_words[m_heard].frame <= status.position)
        ++m_heard;
    if (m_heard > 0) {
        TextSpan span = m_words[m_heard - 1].span;
        span.start += m_voiceOffset;
        mark(span);
    }
    if (complete && status.ended && !status.playing)
        end(true);
    else
        followLater();
}

} // namespace Lumora
