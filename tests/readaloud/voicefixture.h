// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Speech made for tests: a text spoken by the synthesizer into an engine in Manual mode,
// pulled only as fast as it is made (so it never runs dry), and a page's recording with
// its label file written from it.

#include "platform/media/audioengine.h"
#include "platform/media/audioformat.h"
#include "platform/speech/speechsynthesizer.h"

#include <QFile>
#include <QString>
#include <QThread>

#include <sndfile.h>

#include <vector>

namespace VoiceFixture {

struct Spoken
{
    std::vector<float> stereo;
    std::vector<Lumora::Utterance::Word> words;
    QString error;
    qint64 frames() const { return qint64(stereo.size() / 2); }
};

// Pulls what the utterance's stream holds until it is complete and has played out.
inline Spoken pullToEnd(Lumora::AudioEngine &engine, Lumora::Utterance &utterance)
{
    Spoken spoken;
    for (;;) {
        const bool complete = utterance.isComplete();
        const quint64 device = utterance.device();
        if (!device) {
            if (complete)
                break;
            QThread::msleep(1);
            continue;
        }
        const Lumora::AudioEngine::DeviceStatus status = engine.status(device);
        const qint64 ready = status.length - status.position;
        if (ready > 0) {
            const std::vector<float> buffer = engine.pull(int(std::min<qint64>(ready, 4096)));
            spoken.stereo.insert(spoken.stereo.end(), buffer.begin(), buffer.end());
        } else if (complete) {
            break;
        } else {
            QThread::msleep(1);
        }
    }
    spoken.words = utterance.words();
    spoken.error = utterance.error();
    return spoken;
}

inline Spoken speak(Lumora::SpeechSynthesizer &synthesizer, Lumora::AudioEngine &engine, const QString &text,
    int rate = Lumora::SpeechSynthesizer::DefaultRate)
{
    const auto utterance = synthesizer.speak(text, rate);
    return pullToEnd(engine, *utterance);
}

inline bool writeWave(const QString &path, const std::vector<float> &stereo)
{
    SF_INFO info {};
    info.samplerate = Lumora::Audio::SampleRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const sf_count_t frames = sf_count_t(stereo.size() / 2);
    const bool ok = sf_writef_float(file, stereo.data(), frames) == frames;
    sf_close(file);
    return ok;
}

enum class Labels { Words, Sentences };

// The labels of spoken text in Audacity's label-track format: one a word, or one a
// sentence (words up to one followed by '.', '!', '?' or a line break), each from its first
// word's frame to the next label's; a label's own line breaks become spaces.
inline QByteArray labelTrack(const QString &text, const Spoken &spoken, Labels labels)
{
    struct Span
    {
        qint64 from;
        int start;
        int end;
    };
    std::vector<Span> spans;
    bool open = false;
    for (const auto &word : spoken.words) {
        if (labels == Labels::Words || !open)
            spans.push_back({ word.frame, word.span.start, word.span.end() });
        spans.back().end = word.span.end();
        const QString after = text.mid(word.span.end(), 1);
        open = labels == Labels::Sentences
            && !(after == QLatin1String(".") || after == QLatin1String("!") || after == QLatin1String("?")
                || after == QLatin1String("\n"));
    }
    QByteArray out;
    for (size_t i = 0; i < spans.size(); ++i) {
        const qint64 to = i + 1 < spans.size() ? spans[i + 1].from : spoken.frames();
        const double rate = Lumora::Audio::SampleRate;
        out += QByteArray::number(double(spans[i].from) / rate, 'f', 6) + '\t'
            + QByteArray::number(double(to) / rate, 'f', 6) + '\t'
            + text.mid(spans[i].start, spans[i].end - spans[i].start).simplified().toUtf8() + '\n';
    }
    return out;
}

// Speaks text and writes it to wavePath, with its labels to labelPath when that is given.
inline bool makeVoice(const QString &text, const QString &wavePath, const QString &labelPath = {},
    Labels labels = Labels::Words, int rate = Lumora::SpeechSynthesizer::DefaultRate)
{
    Lumora::AudioEngine::Options options;
    options.output = Lumora::AudioEngine::Output::Manual;
    options.soundFontFolders = {};
    auto engine = std::make_shared<Lumora::AudioEngine>(options);
    Lumora::SpeechSynthesizer synthesizer(engine);
    const Spoken spoken = speak(synthesizer, *engine, text, rate);
    if (!spoken.error.isEmpty() || spoken.stereo.empty() || !writeWave(wavePath, spoken.stereo))
        return false;
    if (labelPath.isEmpty())
        return true;
    QFile file(labelPath);
    const QByteArray track = labelTrack(text, spoken, labels);
    return file.open(QIODevice::WriteOnly) && file.write(track) == track.size();
}

} // namespace VoiceFixture
