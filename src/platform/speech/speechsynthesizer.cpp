// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speech/speechsynthesizer.h"

#include "platform/core/dynamiclibrary.h"
#include "platform/core/error.h"
#include "platform/core/threadname.h"
#include "platform/media/audioengine.h"
#include "platform/media/audioformat.h"
#include "platform/media/sampleratecalls.h"
#include "platform/media/soundlibraryerror.h"
#include "platform/speech/speechcalls.h"

#include <QHash>
#include <QLoggingCategory>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <thread>

namespace Lumora {

const char *ResolveEspeakCalls(QLibrary &library, EspeakCalls &calls)
{
#define LUMORA_RESOLVE(name)                                                                                           \
    calls.name = reinterpret_cast<decltype(calls.name)>(library.resolve(#name));                                       \
    if (!calls.name)                                                                                                   \
        return #name;
    LUMORA_ESPEAK_CALLS(LUMORA_RESOLVE)
#undef LUMORA_RESOLVE
    return nullptr;
}

namespace {

Q_LOGGING_CATEGORY(lcSpeech, "lumora.speech", QtInfoMsg)

// The library hands over its sound in buffers of this many milliseconds; a cancel takes
// effect at the next one.
constexpr int BufferMilliseconds = 100;

// One opened speech library, initialised once, with the voice chosen. Never destroyed:
// the library stays open for the rest of the run, as the sound libraries do.
struct Engine
{
    explicit Engine(const QString &fileName)
        : library(fileName, ResolveEspeakCalls, SoundLibraryFailure())
    {
    }

    DynamicLibrary<EspeakCalls> library;
    std::once_flag once;
    const EspeakCalls *calls = nullptr;
    int sampleRate = 0;
    SpeechSynthesizer::Availability availability;
};

// The library's state is per process: every call into it, and the synthesis itself, is
// made with this lock held.
std::mutex &libraryMutex()
{
    static std::mutex mutex;
    return mutex;
}

Engine &engineFor(const QString &fileName)
{
    static std::mutex mutex;
    static QHash<QString, Engine *> engines;
    std::lock_guard lock(mutex);
    Engine *&engine = engines[fileName];
    if (!engine)
        engine = new Engine(fileName);
    return *engine;
}

// Opens and initialises the library; with libraryMutex() held.
Engine &openedEngine(const QString &fileName)
{
    Engine &engine = engineFor(fileName);
    std::call_once(engine.once, [&engine, &fileName] {
        auto &availability = engine.availability;
        try {
            engine.calls = &engine.library.calls();
        } catch (const Error &e) {
            qCInfo(lcSpeech) << e.message();
            availability.reason
                = QStringLiteral("Чтение вслух недоступно: не установлена библиотека синтеза речи (%1)").arg(fileName);
            return;
        }
        // Asked not to end the process when its data is missing, it returns an error. The
        // library starts a command queue thread of its own here, once for the process and
        // idle in our synchronous use; it takes its name from the thread that makes it.
        NameThisThread("lumora-espeak");
        const int rate = engine.calls->espeak_Initialize(
            AUDIO_OUTPUT_SYNCHRONOUS, BufferMilliseconds, nullptr, espeakINITIALIZE_DONT_EXIT);
        NameThisThread("lumora-speech");
        if (rate <= 0) {
            qCInfo(lcSpeech) << "the speech library found no voice data:" << rate;
            availability.reason = QStringLiteral("Чтение вслух недоступно: не найдены голоса синтеза речи");
            return;
        }
        if (engine.calls->espeak_SetVoiceByName("ru") != EE_OK) {
            qCInfo(lcSpeech) << "the speech library has no Russian voice";
            availability.reason = QStringLiteral("Чтение вслух недоступно: нет русского голоса синтеза речи");
            return;
        }
        engine.sampleRate = rate;
        availability.available = true;
        // The voice's sound is brought to the mixer's rate: the resampler's library opens
        // here, with the voice, rather than in the way of the first sentence. Should it be
        // missing, the first sentence says so.
        if (rate != Audio::SampleRate) {
            try {
                samplerate();
            } catch (const Error &) {
            }
        }
    });
    return engine;
}

// What the callback needs while one utterance is synthesized; the callback runs on the
// synthesizing thread, inside espeak_Synth.
struct Synthesis
{
    Utterance *utterance = nullptr;
    AudioEngine *engine = nullptr;
    quint64 device = 0;
    int sampleRate = 0;
    std::vector<int> offsets; // code point -> UTF-16 position
    QList<TextSpan> words;
    qsizetype nextWord = 0;
    // The silence before the first sound is not played: it would only delay the start.
    bool sounding = false;
    qint64 skipped = 0; // samples left out at the start
};

// How much sound the synthesis may run ahead of what has been heard.
constexpr qint64 SecondsAhead = 4;

// Quieter than this (about -66 dB) counts as the silence before speech begins.
constexpr int LeadingSilenceLevel = 16;

thread_local Synthesis *t_synthesis = nullptr;

void addWordAt(Synthesis &s, int codePoint, int sample)
{
    // The library counts from 1. It may give a word no length, skip the second half of
    // a hyphenated word or repeat a place (numbers are several spoken words): each event
    // marks the first word of the text that has not ended before it, and only words
    // after the last one marked count. An event that points back into the words already
    // marked marks nothing: the library gives one where a paragraph begins, and given to
    // the next word it would mark every word after it one word early.
    if (codePoint < 1 || size_t(codePoint) > s.offsets.size() - 1)
        return;
    const int at = s.offsets[size_t(codePoint - 1)];
    if (s.nextWord > 0 && at < s.words[s.nextWord - 1].end())
        return;
    qsizetype i = s.nextWord;
    while (i < s.words.size() && s.words[i].end() <= at)
        ++i;
    if (i >= s.words.size())
        return;
    s.nextWord = i + 1;
    const qint64 played = std::max<qint64>(0, sample - s.skipped);
    s.utterance->addWord({ s.words[i], played * Audio::SampleRate / s.sampleRate });
}

int synthCallback(short *samples, int count, espeak_EVENT *events)
{
    Synthesis *s = t_synthesis;
    if (!s || s->utterance->isCancelled())
        return 1;
    if (!s->sounding && samples) {
        int lead = 0;
        while (lead < count && std::abs(samples[lead]) < LeadingSilenceLevel)
            ++lead;
        s->skipped += lead;
        s->sounding = lead < count;
        samples += lead;
        count -= lead;
    }
    for (espeak_EVENT *event = events; event && event->type != espeakEVENT_LIST_TERMINATED; ++event)
        if (event->type == espeakEVENT_WORD)
            addWordAt(*s, event->text_position, event->sample);
    if (samples && count > 0)
        s->engine->appendStream(s->device, samples, count);
    // The library speaks many times faster than it is heard: it waits while the stream
    // holds more than a few seconds not yet played, so a long page does not pile up its
    // whole sound in memory, until the mixer has played down to them. A cancel ends the
    // wait at once.
    const AudioEngine::DeviceStatus status = s->engine->status(s->device);
    if (status.length - status.position > SecondsAhead * Audio::SampleRate
        && !s->utterance->waitUntilPlayed(status.length - SecondsAhead * Audio::SampleRate))
        return 1;
    return s->utterance->isCancelled() ? 1 : 0;
}

} // namespace

QString SpeechSynthesizer::defaultLibrary()
{
    return QStringLiteral(LUMORA_ESPEAK_SONAME);
}

SpeechSynthesizer::SpeechSynthesizer(std::shared_ptr<AudioEngine> engine, QString library)
    : m_engine(std::move(engine))
    , m_library(std::move(library))
{
    m_thread = std::thread([this] {
        NameThisThread("lumora-speech");
        run();
    });
}

SpeechSynthesizer::~SpeechSynthesizer()
{
    shutDown();
}

void SpeechSynthesizer::shutDown()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_tasks.clear();
        if (m_current)
            m_current->cancel();
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void SpeechSynthesizer::run()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
            if (m_stopping)
                return;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        task();
    }
}

void SpeechSynthesizer::checkAvailability(std::function<void(Availability)> done)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) {
            done({});
            return;
        }
        m_tasks.push_back([this, done = std::move(done)] {
            Availability availability;
            {
                std::lock_guard library(libraryMutex());
                availability = openedEngine(m_library).availability;
            }
            done(availability);
        });
    }
    m_wake.notify_all();
}

SpeechSynthesizer::Availability SpeechSynthesizer::availability()
{
    auto answer = std::make_shared<std::promise<Availability>>();
    std::future<Availability> answered = answer->get_future();
    checkAvailability([answer](Availability availability) { answer->set_value(std::move(availability)); });
    return answered.get();
}

std::shared_ptr<Utterance> SpeechSynthesizer::speak(const QString &text, int wordsPerMinute)
{
    auto utterance = std::make_shared<Utterance>(m_engine, text, std::clamp(wordsPerMinute, MinimumRate, MaximumRate));
    {
        std::lock_guard lock(m_mutex);
        if (m_current)
            m_current->cancel();
        m_current = utterance;
        // The task holds the utterance weakly: one dropped by its owner is not spoken.
        m_tasks.push_back([this, weak = std::weak_ptr<Utterance>(utterance)] {
            if (auto utterance = weak.lock())
                synthesize(*utterance);
        });
    }
    m_wake.notify_all();
    return utterance;
}

void SpeechSynthesizer::cancel()
{
    std::lock_guard lock(m_mutex);
    if (m_current)
        m_current->cancel();
    m_current.reset();
}

void SpeechSynthesizer::synthesize(Utterance &utterance)
{
    if (utterance.isCancelled())
        return;
    std::lock_guard library(libraryMutex());
    Engine &engine = openedEngine(m_library);
    if (!engine.availability.available) {
        utterance.complete(engine.availability.reason);
        return;
    }
    Synthesis synthesis;
    synthesis.utterance = &utterance;
    synthesis.engine = m_engine.get();
    synthesis.sampleRate = engine.sampleRate;
    synthesis.offsets = CodePointOffsets(utterance.text());
    synthesis.words = TextWords(utterance.text());
    try {
        synthesis.device = utterance.begin(engine.sampleRate);
    } catch (const Error &e) {
        // The voice's rate needs the resampler, whose library may be missing.
        utterance.complete(e.message());
        return;
    }
    if (!synthesis.device)
        return;

    const EspeakCalls &calls = *engine.calls;
    calls.espeak_SetSynthCallback(synthCallback);
    calls.espeak_SetParameter(espeakRATE, utterance.wordsPerMinute(), 0);
    const QByteArray utf8 = utterance.text().toUtf8();
    t_synthesis = &synthesis;
    const espeak_ERROR result = calls.espeak_Synth(
        utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    t_synthesis = nullptr;
    utterance.complete(result == EE_OK || utterance.isCancelled()
            ? QString()
            : QStringLiteral("The speech library failed (%1)").arg(int(result)));
}

} // namespace Lumora
