// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Speech synthesis into the audio engine. The speech library is opened by the first use,
// on the synthesizer's own thread, never on the caller's; it speaks Russian, and each
// utterance streams into a stream device of the engine as it is made, so that the first
// words sound while the rest is still being synthesized.
//
// speak() returns at once with the utterance, which gathers its words (their places in
// the text and in the stream) as the synthesizer reaches them. A new speak() cancels the
// utterance before it. Cancelling stops the sound at once and the synthesis at its next
// buffer (a tenth of a second of speech). Destroying the synthesizer cancels what it
// speaks and waits for its thread.
//
// The library keeps its state per process: synthesizers take turns with it, one
// utterance at a time.

#include "platform/speech/utterance.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace Lumora {

class AudioEngine;

class SpeechSynthesizer
{
public:
    struct Availability
    {
        bool available = false;
        // Why reading aloud cannot work, in Russian, for a button's hint; empty if it can.
        QString reason;
    };

    // Words per minute. The library's own 175 is quick for young listeners; at 125 a
    // page runs at about 115 words a minute with its pauses, a read-aloud pace.
    static constexpr int DefaultRate = 125;
    static constexpr int MinimumRate = 80;
    static constexpr int MaximumRate = 400;

    // The speech library's soname, as found when the program was configured.
    static QString defaultLibrary();

    // library: the speech library's file name (tests name one that does not exist).
    explicit SpeechSynthesizer(std::shared_ptr<AudioEngine> engine, QString library = defaultLibrary());
    ~SpeechSynthesizer();
    SpeechSynthesizer(const SpeechSynthesizer &) = delete;
    SpeechSynthesizer &operator=(const SpeechSynthesizer &) = delete;

    // Blocks until the synthesizer's thread has opened the library (the first time only).
    Availability availability();
    // The same without blocking: done is called on the synthesizer's thread.
    void checkAvailability(std::function<void(Availability)> done);

    // wordsPerMinute is clamped to MinimumRate..MaximumRate.
    std::shared_ptr<Utterance> speak(const QString &text, int wordsPerMinute = DefaultRate);
    // Cancels the utterance being spoken, if any.
    void cancel();
    // Ends the synthesizer's thread, waiting for it, as the destructor does; nothing is spoken
    // after it, and availability answers "not available" at once.
    void shutDown();

private:
    void run();
    void synthesize(Utterance &utterance);

    const std::shared_ptr<AudioEngine> m_engine;
    const QString m_library;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    std::shared_ptr<Utterance> m_current;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace Lumora
