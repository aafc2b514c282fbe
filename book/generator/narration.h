// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Narrations whose word times are known, made as a book maker's recording sounds: the
// text spoken by another voice of the speech library than the reader's, at another pace
// and pitch, with silence and a breath at the ends, the room's reverberation and noise and
// a quiet music bed, at the sample rate asked for. A word's true start is where its sound
// begins in the clean speech, from the library's word event on.
//
// The same narration can lose a word or say one twice, and is written as a wave file of
// any channel count and sample format.

#include "reader/align/speechreference.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Narration {

struct Voice
{
    QString name = QStringLiteral("ru+f3");
    int wordsPerMinute = 150;
    int pitch = 60;
};

struct Room
{
    int sampleRate = 44100;
    double leadSeconds = 1.5; // silence before the first word, a breath in it
    double tailSeconds = 1.0;
    double noise = 0.004; // the room's hiss, RMS
    double music = 0.015; // the music bed's amplitude
    double reverb = 0.25; // the share of the reverberation
    unsigned seed = 1;
};

struct Narration
{
    std::vector<float> mono;
    int sampleRate = 0;
    std::vector<double> truth; // seconds per word; -1 where the word is not heard
};

class Random
{
public:
    explicit Random(unsigned seed)
        : m_state(seed * 2654435761u + 1)
    {
    }
    // Uniform in -1..1.
    float next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return float(int(m_state >> 8) - (1 << 23)) / float(1 << 23);
    }

private:
    unsigned m_state;
};

// Where the sound at or after sample from (and before limit) first passes -40 dB over 2 ms.
inline qint64 onset(const std::vector<float> &s, int rate, qint64 from, qint64 limit)
{
    const int window = std::max(1, rate / 500);
    for (qint64 i = std::max<qint64>(0, from); i + window <= limit && i + window <= qint64(s.size());
         i += window / 2 + 1) {
        double sum = 0;
        for (int k = 0; k < window; ++k)
            sum += double(s[size_t(i + k)]) * s[size_t(i + k)];
        if (std::sqrt(sum / window) > 0.01)
            return i;
    }
    return from;
}

// Linear interpolation to another rate, after a short low-pass when going down.
inline std::vector<float> resampled(const std::vector<float> &in, int from, int to)
{
    if (from == to || in.empty())
        return in;
    std::vector<float> source = in;
    if (to < from) {
        const int taps = int(std::ceil(double(from) / to));
        for (size_t i = source.size(); i-- > 0;) {
            double sum = 0;
            int count = 0;
            for (int k = 0; k < taps && i >= size_t(k); ++k, ++count)
                sum += in[i - size_t(k)];
            source[i] = float(sum / count);
        }
    }
    const auto out = size_t(double(source.size()) * to / from);
    std::vector<float> result(out);
    for (size_t i = 0; i < out; ++i) {
        const double at = double(i) * from / to;
        const auto i0 = std::min(size_t(at), source.size() - 1);
        const size_t i1 = std::min(i0 + 1, source.size() - 1);
        const double f = at - double(i0);
        result[i] = float(source[i0] * (1 - f) + source[i1] * f);
    }
    return result;
}

// A small room: four combs and two all-passes.
inline void reverberate(std::vector<float> &s, int rate, double share)
{
    if (share <= 0)
        return;
    const double combs[] = { 0.0297, 0.0371, 0.0411, 0.0437 };
    std::vector<float> wet(s.size(), 0.0f);
    for (double seconds : combs) {
        const auto delay = size_t(seconds * rate);
        std::vector<float> line(s.size(), 0.0f);
        for (size_t i = 0; i < s.size(); ++i)
            line[i] = s[i] + (i >= delay ? 0.78f * line[i - delay] : 0.0f);
        for (size_t i = 0; i < s.size(); ++i)
            wet[i] += line[i] / 4;
    }
    for (double seconds : { 0.005, 0.0017 }) {
        const auto delay = size_t(seconds * rate);
        std::vector<float> out(wet.size(), 0.0f);
        for (size_t i = 0; i < wet.size(); ++i) {
            const float delayed = i >= delay ? out[i - delay] : 0.0f;
            const float input = i >= delay ? wet[i - delay] : 0.0f;
            out[i] = -0.7f * wet[i] + input + 0.7f * delayed;
        }
        wet.swap(out);
    }
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = float((1 - share) * s[i] + share * wet[i]);
}

// Speaks text as the narrator and lays it into the room. Empty when the library cannot speak.
inline Narration narrate(const QString &text, const Voice &voice = {}, const Room &room = {})
{
    Narration n;
    const Lumora::SpeechReference::Speech speech
        = Lumora::SpeechReference().speak(text, voice.wordsPerMinute, voice.name, voice.pitch);
    if (!speech.error.isEmpty() || speech.samples.empty())
        return n;
    const int rate = speech.sampleRate;
    // The library's word starts moved on to where the sound begins.
    std::vector<double> starts;
    for (size_t k = 0; k < speech.wordStarts.size(); ++k) {
        if (speech.wordStarts[k] < 0) {
            starts.push_back(-1);
            continue;
        }
        qint64 limit = qint64(speech.samples.size());
        for (size_t q = k + 1; q < speech.wordStarts.size(); ++q)
            if (speech.wordStarts[q] >= 0) {
                limit = speech.wordStarts[q];
                break;
            }
        starts.push_back(double(onset(speech.samples, rate, speech.wordStarts[k], limit)) / rate);
    }

    Random random(room.seed);
    const auto lead = size_t(room.leadSeconds * rate);
    const auto tail = size_t(room.tailSeconds * rate);
    std::vector<float> s(lead + speech.samples.size() + tail, 0.0f);
    for (size_t i = 0; i < speech.samples.size(); ++i)
        s[lead + i] = 0.8f * speech.samples[i];
    // A breath: a soft swell of filtered noise half a second before the first word.
    if (lead > size_t(rate)) {
        const size_t from = lead - size_t(0.8 * rate);
        const auto length = size_t(0.35 * rate);
        float low = 0;
        for (size_t i = 0; i < length; ++i) {
            low = 0.7f * low + 0.3f * random.next();
            s[from + i] += float(0.03 * std::sin(std::numbers::pi * double(i) / double(length))) * low;
        }
    }
    reverberate(s, rate, room.reverb);
    n.mono = resampled(s, rate, room.sampleRate);
    n.sampleRate = room.sampleRate;
    // The room's hiss, a little darker than white, and chords that change every two seconds.
    float low = 0;
    const double chords[][3] = { { 220.0, 277.2, 329.6 }, { 196.0, 246.9, 293.7 }, { 174.6, 220.0, 261.6 } };
    for (size_t i = 0; i < n.mono.size(); ++i) {
        low = 0.5f * low + 0.5f * random.next();
        const double t = double(i) / room.sampleRate;
        const auto chord = size_t(t / 2) % 3;
        const double swell = 0.6 + 0.4 * std::sin(std::numbers::pi * std::fmod(t, 2.0) / 2.0);
        double music = 0;
        for (double hz : chords[chord])
            music += std::sin(2 * std::numbers::pi * hz * t);
        n.mono[i] += float(room.noise * 1.7 * low + room.music * swell * music / 3);
    }
    for (double start : starts)
        n.truth.push_back(start < 0 ? -1 : start + room.leadSeconds);
    return n;
}

inline size_t sampleAt(const Narration &n, double seconds)
{
    return std::min(n.mono.size(), size_t(std::max(0.0, seconds) * n.sampleRate));
}

// The stretch of word k: from its start to the next known start.
inline std::pair<double, double> wordStretch(const Narration &n, size_t k)
{
    double end = double(n.mono.size()) / n.sampleRate;
    for (size_t q = k + 1; q < n.truth.size(); ++q)
        if (n.truth[q] >= 0) {
            end = n.truth[q];
            break;
        }
    return { n.truth[k], end };
}

// The narration without word k: its stretch is cut out, the words after it move up.
inline Narration withoutWord(const Narration &n, size_t k)
{
    Narration out = n;
    const auto [from, to] = wordStretch(n, k);
    const size_t a = sampleAt(n, from), b = sampleAt(n, to);
    out.mono.erase(out.mono.begin() + qsizetype(a), out.mono.begin() + qsizetype(b));
    const double cut = double(b - a) / n.sampleRate;
    out.truth[k] = -1;
    for (size_t q = k + 1; q < out.truth.size(); ++q)
        if (out.truth[q] >= 0)
            out.truth[q] -= cut;
    return out;
}

// The narration with word k said twice: its stretch again right after it.
inline Narration withWordTwice(const Narration &n, size_t k)
{
    Narration out = n;
    const auto [from, to] = wordStretch(n, k);
    const size_t a = sampleAt(n, from), b = sampleAt(n, to);
    out.mono.insert(out.mono.begin() + qsizetype(b), n.mono.begin() + qsizetype(a), n.mono.begin() + qsizetype(b));
    const double added = double(b - a) / n.sampleRate;
    for (size_t q = k + 1; q < out.truth.size(); ++q)
        if (out.truth[q] >= 0)
            out.truth[q] += added;
    return out;
}

// Writes the narration as a wave file (its folder made as needed): channels copies of it (the second a little
// quieter), format a libsndfile subtype such as SF_FORMAT_PCM_16 or SF_FORMAT_FLOAT.
inline bool writeWave(const QString &path, const Narration &n, int channels = 1, int format = SF_FORMAT_PCM_16)
{
    QDir().mkpath(QFileInfo(path).path());
    SF_INFO info {};
    info.samplerate = n.sampleRate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | format;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    std::vector<float> frames(n.mono.size() * size_t(channels));
    for (size_t i = 0; i < n.mono.size(); ++i)
        for (int c = 0; c < channels; ++c)
            frames[i * size_t(channels) + size_t(c)] = std::clamp(n.mono[i] * (c == 0 ? 1.0f : 0.8f), -1.0f, 1.0f);
    const auto count = sf_count_t(n.mono.size());
    const bool ok = sf_writef_float(file, frames.data(), count) == count;
    sf_close(file);
    return ok;
}

} // namespace Narration
