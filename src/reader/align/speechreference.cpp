// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/align/speechreference.h"

#include "platform/core/dynamiclibrary.h"
#include "platform/core/error.h"
#include "platform/media/soundlibraryerror.h"
#include "platform/speech/speechcalls.h"
#include "platform/speech/speechtext.h"

#include <QHash>

#include <mutex>

namespace Lumora {

namespace {

// One opened and initialised library per file name, kept for the rest of the run as the
// synthesizer keeps its own.
struct Opened
{
    explicit Opened(const QString &fileName)
        : library(fileName, ResolveEspeakCalls, SoundLibraryFailure())
    {
    }
    DynamicLibrary<EspeakCalls> library;
    const EspeakCalls *calls = nullptr;
    int sampleRate = 0;
    QString error;
};

std::mutex &openedMutex()
{
    static std::mutex mutex;
    return mutex;
}

Opened &opened(const QString &fileName)
{
    static QHash<QString, Opened *> libraries;
    Opened *&entry = libraries[fileName];
    if (entry)
        return *entry;
    entry = new Opened(fileName);
    try {
        entry->calls = &entry->library.calls();
    } catch (const Error &e) {
        entry->error = e.message();
        return *entry;
    }
    // Synchronous: every sample comes through the callback, on this thread, as fast as the
    // library makes it.
    const int rate
        = entry->calls->espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 200, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        entry->error = QStringLiteral("the speech library found no voice data");
        return *entry;
    }
    entry->sampleRate = rate;
    return *entry;
}

struct Collect
{
    SpeechReference::Speech *speech = nullptr;
    std::vector<int> offsets; // code point -> UTF-16 position
    QList<TextSpan> words;
    qsizetype nextWord = 0;
};

thread_local Collect *t_collect = nullptr;

int collectCallback(short *samples, int count, espeak_EVENT *events)
{
    Collect *c = t_collect;
    if (!c)
        return 1;
    for (espeak_EVENT *event = events; event && event->type != espeakEVENT_LIST_TERMINATED; ++event) {
        if (event->type != espeakEVENT_WORD)
            continue;
        // Each event marks the first word of the text not ended before its position (the
        // library counts code points from 1), and only words after the last one marked. An
        // event that points back into the words already marked marks nothing: the library
        // gives one, of no length, where a paragraph begins, and repeats a place for the
        // second half of a number; given to the next word, it would set every word after
        // it one word early.
        const int codePoint = event->text_position;
        if (codePoint < 1 || size_t(codePoint) > c->offsets.size() - 1)
            continue;
        const int at = c->offsets[size_t(codePoint - 1)];
        if (c->nextWord > 0 && at < c->words[c->nextWord - 1].end())
            continue;
        qsizetype i = c->nextWord;
        while (i < c->words.size() && c->words[i].end() <= at)
            ++i;
        if (i >= c->words.size())
            continue;
        c->nextWord = i + 1;
        c->speech->wordStarts[size_t(i)] = event->sample;
    }
    if (samples && count > 0) {
        std::vector<float> &out = c->speech->samples;
        out.reserve(out.size() + size_t(count));
        for (int i = 0; i < count; ++i)
            out.push_back(float(samples[i]) / 32768.0f);
    }
    return 0;
}

} // namespace

SpeechReference::SpeechReference(QString library)
    : m_library(std::move(library))
{
}

SpeechReference::Speech SpeechReference::speak(
    const QString &text, int wordsPerMinute, const QString &voice, int pitch) const
{
    Speech speech;
    const std::lock_guard lock(openedMutex());
    Opened &library = opened(m_library);
    if (!library.error.isEmpty()) {
        speech.error = library.error;
        return speech;
    }
    const EspeakCalls &calls = *library.calls;
    if (calls.espeak_SetVoiceByName(voice.toUtf8().constData()) != EE_OK) {
        speech.error = QStringLiteral("the speech library has no voice \"%1\"").arg(voice);
        return speech;
    }
    Collect collect;
    collect.speech = &speech;
    collect.offsets = CodePointOffsets(text);
    collect.words = TextWords(text);
    speech.sampleRate = library.sampleRate;
    speech.wordStarts.assign(size_t(collect.words.size()), -1);
    calls.espeak_SetSynthCallback(collectCallback);
    calls.espeak_SetParameter(
        espeakRATE, std::clamp(wordsPerMinute, SpeechSynthesizer::MinimumRate, SpeechSynthesizer::MaximumRate), 0);
    calls.espeak_SetParameter(espeakPITCH, std::clamp(pitch, 0, 100), 0);
    const QByteArray utf8 = text.toUtf8();
    t_collect = &collect;
    const espeak_ERROR result = calls.espeak_Synth(
        utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    t_collect = nullptr;
    // Back to the reader's voice at its own pitch, for whoever speaks next in this process.
    calls.espeak_SetParameter(espeakPITCH, 50, 0);
    if (voice != QLatin1String("ru"))
        calls.espeak_SetVoiceByName("ru");
    if (result != EE_OK) {
        speech = Speech();
        speech.error = QStringLiteral("the speech library failed (%1)").arg(int(result));
    }
    return speech;
}

} // namespace Lumora
