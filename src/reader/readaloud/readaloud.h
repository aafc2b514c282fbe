// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a page aloud and reports what is being heard, for the page text box to mark.
//
// start() reads the text as the page text box holds it: with the book maker's own
// recording when the content folder has one for the page's story (voice/b<N>.wav, found
// as the page's picture is, letter case ignored), else with the synthesized voice. Beside
// the recording, voice/b<N>.txt (Audacity labels) marks its spans; a label file that does
// not fit the text is passed over with a note in the log. A recording that cannot be
// opened, or played at the pace asked (without the stretcher's library), gives errorText
// once (per file, for the life of this object) and the voice reads instead.
//
// While it reads, the music player (if one is set) plays at DuckedVolume and gets its own
// volume back when reading ends; other players are left alone.
//
// Everything runs on the thread that owns the object: the synthesizer works on its own
// thread, and the sound tells this one, by a queued call, when the next word (or label,
// or the end) is reached, so that a highlight comes when its word is heard and nothing
// wakes in between. With a Manual engine the calls come from pull(), on the puller's thread.

#include "platform/speech/speechsynthesizer.h"
#include "reader/readaloud/voicelabels.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace Lumora {

class AudioEngine;
class MediaPlayer;
class SoundSpanPlayer;
class Utterance;

class ReadAloud : public QObject
{
    Q_OBJECT

public:
    static constexpr float DuckedVolume = 0.3f;

    struct Options
    {
        // The speech library's file name (tests name one that does not exist).
        QString speechLibrary = SpeechSynthesizer::defaultLibrary();
    };

    explicit ReadAloud(std::shared_ptr<AudioEngine> engine, QObject *parent = nullptr);
    ReadAloud(std::shared_ptr<AudioEngine> engine, Options options, QObject *parent = nullptr);
    ~ReadAloud() override;

    // Asks the synthesizer's thread to open the speech library (the first time only);
    // availabilityKnown follows on this object's thread. Call it once the window shows.
    void checkAvailability();

    // Starts reading pageText (title and text, as shown) for the page of story, from UTF-16
    // position from up to position to (-1: the end); while reading already, what was read
    // stops first. contentFolder is the book's content folder. The book maker's recording
    // reads the whole page, or from the label holding `from` to the one holding the last
    // word before `to` when its labels fit the text; a part of a page whose recording has
    // no labels is read by the voice.
    void start(const QString &pageText, qint32 story, const QString &contentFolder, int from = 0, int to = -1);
    // Says one word of pageText: the recording's span when a label marks that word alone,
    // else the voice. The word is marked while it sounds; finished() follows.
    void sayWord(const QString &pageText, qint32 story, const QString &contentFolder, TextSpan word);
    // Stops at once; no finished().
    void stop();
    // Stops, and ends the threads reading uses (the synthesizer's, the recording's stretch),
    // waiting for them: the process is about to end. Nothing is read after it.
    void shutDown();
    bool isReading() const { return m_reading; }
    // The span of the text being read or said (the last one, once reading has ended).
    TextSpan span() const { return m_span; }
    // True while the book maker's recording is being played rather than the voice.
    bool isPlayingRecording() const { return m_recording != nullptr; }

    // Words per minute of the voice, from the next page on; clamped to the synthesizer's range.
    // The recording follows at the same pace: DefaultRate plays it as made, and any other
    // rate plays it that much slower or faster, its pitch kept.
    void setRate(int wordsPerMinute);
    int rate() const { return m_rate; }
    double recordingPace() const;

    // The background music, which steps back while reading; nullptr for none.
    void setMusicPlayer(MediaPlayer *music);

signals:
    void availabilityKnown(bool available, const QString &reason);
    // The span of the text given to start() being heard now, in UTF-16 positions; a
    // length of 0 means nothing is marked.
    void highlight(int start, int length);
    // The end of the page was reached (not on stop(), nor when the voice failed to start).
    void finished();
    // The player's error text for a recording that cannot be played.
    void errorText(const QString &text);

private:
    enum class Span { Reading, Word };
    void begin(const QString &pageText, qint32 story, const QString &contentFolder, TextSpan span, Span kind);
    bool startRecording(qint32 story, const QString &contentFolder, TextSpan span, Span kind);
    // Opens the page's recording and its labels, once per page; false when there is none
    // or it cannot be played.
    bool openRecording(qint32 story, const QString &contentFolder);
    // errorText(message), the first time the recording sound fails.
    void reportRecording(const QString &sound, const QString &message);
    void startVoice(TextSpan span);
    // Silences whatever plays, keeping the reading state.
    void halt();
    // Ends reading; finished() only when the end of the page was reached.
    void end(bool reachedEnd);
    void mark(TextSpan span);
    void duck(bool ducked);
    // Brings the marks and the end up to the sound's position now, and asks to be called
    // again at the next word, label or end.
    void followSound();
    // Asks the sound (or the synthesizer, while the next word is still to come) to call
    // followSound() when something is next to change.
    void followLater();
    // What the sound calls, from any thread: followSound() on this object's, unless what
    // was read has changed since.
    std::function<void()> wakeUp();

    std::shared_ptr<AudioEngine> m_engine;
    std::unique_ptr<SpeechSynthesizer> m_synthesizer;
    int m_rate = SpeechSynthesizer::DefaultRate;
    QPointer<MediaPlayer> m_music;
    float m_musicVolume = 1.0f;
    bool m_ducked = false;

    bool m_reading = false;
    // Counts what has been read: a wake-up asked for by an earlier one is passed over.
    quint64 m_generation = 0;
    QString m_text;
    TextSpan m_span;
    TextSpan m_marked;

    std::shared_ptr<Utterance> m_utterance;
    int m_voiceOffset = 0; // where the utterance's text begins in m_text
    std::vector<Utterance::Word> m_words;
    size_t m_heard = 0; // words whose frame has been reached
    bool m_complete = false; // every word of the utterance is in m_words

    // The page's recording, opened once, its labels matched to m_text, and the span of it
    // that plays.
    std::unique_ptr<MediaPlayer> m_source;
    QString m_sourceFile;
    QString m_sourceText;
    QList<VoiceLabel> m_labels;
    std::unique_ptr<SoundSpanPlayer> m_recording;
    QSet<QString> m_reportedRecordings;
};

} // namespace Lumora
