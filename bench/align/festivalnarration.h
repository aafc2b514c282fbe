// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Narrations by a voice unlike the reader's: Festival's Russian unit-selection voice, made
// from a human speaker's recordings, speaks the page, and its word times come from the
// utterance it built. The take is then changed the ways real takes differ from one another
// (pace, pitch, a pace that drifts, longer pauses, breaths and a cough, a word said twice,
// a word or a line left out, a music bed, a cheap microphone, a room), with every word's
// true start carried through each change.

#include "narration.h"
#include "platform/speech/speechtext.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <rubberband/RubberBandStretcher.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace FestivalNarration {

struct Take
{
    std::vector<float> mono;
    int sampleRate = 0;
    std::vector<double> start; // per word of the text (TextWords), seconds; -1 where not heard
    std::vector<double> end;
    std::vector<int> sentenceEnd; // the words that end a sentence or a line
};

inline QString letters(const QString &s)
{
    QString out;
    for (const QChar c : s)
        if (c.isLetterOrNumber())
            out += c.toLower();
    return out;
}

// The page spoken by Festival's Russian voice; empty when Festival or the voice is missing.
inline Take speak(const QString &text)
{
    Take take;
    QTemporaryDir dir;
    if (!dir.isValid())
        return take;
    // A line without a closing mark (the title) still ends a phrase for Festival.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        line = line.trimmed();
        if (!line.isEmpty() && !QStringLiteral(".!?…:;").contains(line.back()))
            line += QLatin1Char('.');
    }
    // Festival's Russian letter rules know letters, digits and the plain marks only.
    QString spoken;
    for (const QChar c : lines.join(QLatin1Char(' '))) {
        if (c.isLetterOrNumber() || QStringLiteral(" .,!?:;-").contains(c))
            spoken += c;
        else
            spoken += c == QChar(0x2026) ? QLatin1Char('.') : QLatin1Char(' ');
    }
    const QString wave = dir.filePath(QStringLiteral("take.wav"));
    const QString script = dir.filePath(QStringLiteral("take.scm"));
    {
        QFile f(script);
        if (!f.open(QIODevice::WriteOnly))
            return take;
        QTextStream s(&f);
        s << "(voice_msu_ru_nsh_clunits)\n(set! utt (Utterance Text \"" << spoken << "\"))\n(utt.synth utt)\n"
          << "(utt.save.wave utt \"" << wave << "\" 'riff)\n"
          << "(mapcar (lambda (tok) (let ((ws (item.daughters (item.relation tok 'Token)))) (if ws (format t "
             "\"T\\t%s\\t%f\\t%f\\n\" (item.name tok) (item.feat (car ws) \"word_start\") (item.feat (car (last "
             "ws)) \"word_end\"))))) (utt.relation.items utt 'Token))\n";
    }
    QProcess festival;
    festival.start(QStringLiteral("festival"), { QStringLiteral("--batch"), script });
    if (!festival.waitForFinished(120000) || festival.exitCode() != 0)
        return take;
    const QStringList out = QString::fromUtf8(festival.readAllStandardOutput()).split(QLatin1Char('\n'));

    SF_INFO info {};
    SNDFILE *file = sf_open(QFile::encodeName(wave).constData(), SFM_READ, &info);
    if (!file)
        return take;
    std::vector<float> frames(size_t(info.frames) * size_t(info.channels));
    sf_readf_float(file, frames.data(), info.frames);
    sf_close(file);
    take.sampleRate = info.samplerate;
    take.mono.resize(size_t(info.frames));
    for (size_t i = 0; i < take.mono.size(); ++i)
        take.mono[i] = frames[i * size_t(info.channels)];
    float peak = 1e-6f;
    for (float x : take.mono)
        peak = std::max(peak, std::abs(x));
    for (float &x : take.mono)
        x *= 0.7f / peak;

    // Festival's tokens against the text's words, letter by letter.
    struct Token
    {
        int from = 0; // in the letters of the page
        double start = 0, end = 0;
    };
    std::vector<Token> tokens;
    int at = 0;
    for (const QString &line : out) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() != 4 || f[0] != QLatin1String("T"))
            continue;
        tokens.push_back({ at, f[2].toDouble(), f[3].toDouble() });
        at += int(letters(f[1]).size());
    }
    const QList<Lumora::TextSpan> words = Lumora::TextWords(text);
    take.start.assign(size_t(words.size()), -1);
    take.end.assign(size_t(words.size()), -1);
    int position = 0;
    size_t t = 0;
    for (qsizetype k = 0; k < words.size(); ++k) {
        const QString word = text.mid(words[k].start, words[k].length);
        while (t < tokens.size() && tokens[t].from < position)
            ++t;
        if (t < tokens.size() && tokens[t].from == position) {
            take.start[size_t(k)] = tokens[t].start;
            take.end[size_t(k)] = tokens[t].end;
        }
        position += int(letters(word).size());
        // A sentence or a line ends after this word.
        const int next = k + 1 < words.size() ? words[k + 1].start : int(text.size());
        const QString between = text.mid(words[k].end(), next - words[k].end());
        if (k + 1 == words.size() || between.contains(QLatin1Char('\n')) || between.contains(QLatin1Char('.'))
            || between.contains(QLatin1Char('!')) || between.contains(QLatin1Char('?'))
            || between.contains(QChar(0x2026)))
            take.sentenceEnd.push_back(int(k));
    }
    // Each start moved on to where the word's sound begins.
    for (size_t k = 0; k < take.start.size(); ++k) {
        if (take.start[k] < 0)
            continue;
        const auto from = qint64(take.start[k] * take.sampleRate);
        const auto limit = qint64(take.end[k] * take.sampleRate);
        take.start[k] = double(Narration::onset(take.mono, take.sampleRate, from, limit)) / take.sampleRate;
    }
    return take;
}

// Samples [from, to) replaced by inserted; the times after the cut move with it.
inline void splice(Take &take, double from, double to, const std::vector<float> &inserted)
{
    const auto a = std::min(take.mono.size(), size_t(std::max(0.0, from) * take.sampleRate));
    const auto b = std::clamp(size_t(std::max(0.0, to) * take.sampleRate), a, take.mono.size());
    take.mono.erase(take.mono.begin() + qsizetype(a), take.mono.begin() + qsizetype(b));
    take.mono.insert(take.mono.begin() + qsizetype(a), inserted.begin(), inserted.end());
    const double shift = double(qint64(inserted.size()) - qint64(b - a)) / take.sampleRate;
    // By the sample a word starts on: a word that starts right at the cut (Festival ends a
    // word where the next begins, and the cut goes halfway between) moves with the samples
    // after it.
    for (size_t k = 0; k < take.start.size(); ++k) {
        if (take.start[k] >= 0 && std::llround(take.start[k] * take.sampleRate) >= qint64(b)) {
            take.start[k] += shift;
            take.end[k] += shift;
        }
    }
}

// The middle of the pause after word k: where a cut or an insertion between words goes.
inline double gapAfter(const Take &take, size_t k)
{
    for (size_t q = k + 1; q < take.start.size(); ++q)
        if (take.start[q] >= 0)
            return (take.end[k] + take.start[q]) / 2;
    return take.end[k];
}

inline double gapBefore(const Take &take, size_t k)
{
    for (size_t q = k; q-- > 0;)
        if (take.end[q] >= 0)
            return (take.end[q] + take.start[k]) / 2;
    return std::max(0.0, take.start[k] - 0.05);
}

// Words first..last left out.
inline void skip(Take &take, size_t first, size_t last)
{
    const double from = gapBefore(take, first), to = gapAfter(take, last);
    splice(take, from, to, {});
    for (size_t k = first; k <= last; ++k)
        take.start[k] = take.end[k] = -1;
}

// Word k said again right after itself.
inline void repeat(Take &take, size_t k)
{
    const double from = gapBefore(take, k), to = gapAfter(take, k);
    const auto a = size_t(from * take.sampleRate), b = size_t(to * take.sampleRate);
    std::vector<float> again(take.mono.begin() + qsizetype(a), take.mono.begin() + qsizetype(b));
    std::vector<float> twice = again;
    twice.insert(twice.end(), again.begin(), again.end());
    const double s = take.start[k], e = take.end[k];
    splice(take, from, to, twice);
    take.start[k] = s;
    take.end[k] = e;
}

// The pause after each sentence held for seconds(i) (i counting the sentences).
template <typename Seconds> void holdPauses(Take &take, Seconds seconds)
{
    for (size_t i = take.sentenceEnd.size(); i-- > 1;) {
        const auto k = size_t(take.sentenceEnd[i - 1]);
        if (take.end[k] < 0)
            continue;
        const double at = gapAfter(take, k);
        splice(take, at, at, std::vector<float>(size_t(seconds(i - 1) * take.sampleRate), 0.0f));
    }
}

// A soft burst of noise (a breath) or a loud short one (a cough) at seconds, in a pause.
inline void burst(Take &take, double at, double seconds, float level, float colour)
{
    Narration::Random random(unsigned(at * 1000) + 7);
    const auto from = size_t(at * take.sampleRate);
    const auto length = size_t(seconds * take.sampleRate);
    float low = 0;
    for (size_t i = 0; i < length && from + i < take.mono.size(); ++i) {
        low = colour * low + (1 - colour) * random.next();
        take.mono[from + i] += level * float(std::sin(std::numbers::pi * double(i) / double(length))) * low;
    }
}

// The stretches between the sentences read each at its own pace (ratio: the new length
// against the old), pitch moved by pitchScale, with Rubber Band's offline stretcher.
template <typename Ratio> void stretch(Take &take, Ratio ratioOf, double pitchScale)
{
    std::vector<double> cuts { 0.0 };
    for (size_t i = 0; i + 1 < take.sentenceEnd.size(); ++i)
        if (take.end[size_t(take.sentenceEnd[i])] >= 0)
            cuts.push_back(gapAfter(take, size_t(take.sentenceEnd[i])));
    cuts.push_back(double(take.mono.size()) / take.sampleRate);
    std::vector<float> out;
    std::vector<double> start = take.start, end = take.end;
    double outAt = 0;
    for (size_t p = 0; p + 1 < cuts.size(); ++p) {
        const double ratio = ratioOf(p);
        const auto a = size_t(cuts[p] * take.sampleRate);
        const auto b = std::min(take.mono.size(), size_t(cuts[p + 1] * take.sampleRate));
        if (b <= a)
            continue;
        using RB = RubberBand::RubberBandStretcher;
        RB rb(size_t(take.sampleRate), 1, RB::OptionProcessOffline | RB::OptionEngineFaster, ratio, pitchScale);
        const size_t count = b - a;
        rb.setExpectedInputDuration(count);
        rb.setMaxProcessSize(count);
        const float *in = take.mono.data() + a;
        rb.study(&in, count, true);
        rb.process(&in, count, true);
        std::vector<float> piece;
        for (int ready = rb.available(); ready > 0; ready = rb.available()) {
            std::vector<float> chunk(static_cast<size_t>(ready));
            float *o = chunk.data();
            chunk.resize(rb.retrieve(&o, chunk.size()));
            piece.insert(piece.end(), chunk.begin(), chunk.end());
        }
        const double pieceStart = double(a) / take.sampleRate;
        for (size_t k = 0; k < start.size(); ++k) {
            if (take.start[k] >= pieceStart && take.start[k] < cuts[p + 1]) {
                start[k] = outAt + (take.start[k] - pieceStart) * ratio;
                end[k] = outAt + (take.end[k] - pieceStart) * ratio;
            }
        }
        out.insert(out.end(), piece.begin(), piece.end());
        outAt = double(out.size()) / take.sampleRate;
    }
    take.mono = std::move(out);
    take.start = std::move(start);
    take.end = std::move(end);
}

inline double rms(const std::vector<float> &s)
{
    double sum = 0;
    size_t loud = 0;
    for (float x : s)
        if (std::abs(x) > 0.01f) {
            sum += double(x) * x;
            ++loud;
        }
    return loud ? std::sqrt(sum / double(loud)) : 0;
}

// Chords under the speech at level dB against the speech's own level.
inline void musicBed(Take &take, double level)
{
    const double amplitude = rms(take.mono) * std::pow(10.0, level / 20) * std::sqrt(2.0);
    const double chords[][3] = { { 220.0, 277.2, 329.6 }, { 196.0, 246.9, 293.7 }, { 174.6, 220.0, 261.6 } };
    for (size_t i = 0; i < take.mono.size(); ++i) {
        const double t = double(i) / take.sampleRate;
        const auto chord = size_t(t / 2.5) % 3;
        double music = 0;
        for (double hz : chords[chord])
            music += std::sin(2 * std::numbers::pi * hz * t) + 0.3 * std::sin(4 * std::numbers::pi * hz * t);
        take.mono[i] += float(amplitude * music / 3.9);
    }
}

inline void hiss(Take &take, double level, unsigned seed)
{
    Narration::Random random(seed);
    float low = 0;
    for (float &x : take.mono) {
        low = 0.5f * low + 0.5f * random.next();
        x += float(level) * low;
    }
}

// A cheap microphone on a telephone line: 300 Hz to 3.4 kHz, at 8 kHz, a little clipped.
inline void telephone(Take &take)
{
    // Second-order sections: a high-pass at 300 Hz and a low-pass at 3.4 kHz, twice each.
    auto biquad = [&take](bool high, double hz) {
        const double w = 2 * std::numbers::pi * hz / take.sampleRate;
        const double alpha = std::sin(w) / (2 * 0.707), c = std::cos(w);
        const double b0 = high ? (1 + c) / 2 : (1 - c) / 2, b1 = high ? -(1 + c) : 1 - c, b2 = b0;
        const double a0 = 1 + alpha, a1 = -2 * c, a2 = 1 - alpha;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (float &x : take.mono) {
            const double y = (b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            x = float(y);
        }
    };
    for (int pass = 0; pass < 2; ++pass) {
        biquad(true, 300);
        biquad(false, 3400);
    }
    for (float &x : take.mono)
        x = float(std::tanh(2.5 * x) / 2.5);
    take.mono = Narration::resampled(take.mono, take.sampleRate, 8000);
    take.sampleRate = 8000;
}

} // namespace FestivalNarration
