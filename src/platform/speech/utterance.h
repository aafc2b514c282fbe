// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One text being spoken: the stream device it plays on and the words the synthesizer has
// reached so far, each with the frame of the stream where it begins. The synthesizer's
// thread fills it; any thread may read it or cancel it.

#include "platform/media/playwait.h"
#include "platform/speech/speechtext.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Lumora {

class AudioEngine;

class Utterance
{
public:
    struct Word
    {
        TextSpan span; // in the text as given
        qint64 frame = 0; // from the stream's start, at Audio::SampleRate
    };

    Utterance(std::shared_ptr<AudioEngine> engine, QString text, int wordsPerMinute);
    // Removes its device from the engine.
    ~Utterance();
    Utterance(const Utterance &) = delete;
    Utterance &operator=(const Utterance &) = delete;

    const QString &text() const { return m_text; }
    int wordsPerMinute() const { return m_wordsPerMinute; }

    // The stream device; 0 until synthesis has begun, and after a cancel.
    quint64 device() const;
    // The words found so far, from index first on.
    std::vector<Word> words(size_t first = 0) const;
    // True once every sample and word is in: the stream is ended (or synthesis failed).
    bool isComplete() const;
    // Why synthesis failed; empty when it did not.
    QString error() const;

    // Calls notify once, when more than `words` words are in or the utterance is complete: on
    // the synthesizer's thread as it gets there, or at once on the caller's when it already
    // has. One notification waits at a time; a new one replaces it, and a cancel drops it
    // uncalled (never after cancel() has returned).
    void notifyWhenPast(size_t words, std::function<void()> notify);

    // Silences the stream at once and tells the synthesizer to stop at its next buffer.
    void cancel();
    bool isCancelled() const { return m_cancelled.load(); }

    // For the synthesizer's thread. begin() makes the device and returns it, or 0 when
    // the utterance was cancelled first.
    quint64 begin(int sourceRate);
    void addWord(const Word &word);
    void complete(const QString &error = {});
    // Waits until the stream has played up to frame; false, at once, once cancelled.
    bool waitUntilPlayed(qint64 frame);

private:
    const std::shared_ptr<AudioEngine> m_engine;
    const QString m_text;
    const int m_wordsPerMinute;
    std::atomic<bool> m_cancelled { false };

    mutable std::mutex m_mutex;
    quint64 m_device = 0;
    std::vector<Word> m_words;
    bool m_complete = false;
    QString m_error;
    size_t m_notifyPast = 0;
    std::function<void()> m_notify;
    // The synthesizer's wait for the stream to play on; a cancel stops it.
    PlayWait m_wait;

    // With m_mutex held.
    void notifyIfDue();
};

} // namespace Lumora
