// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/align/wordaligner.h"

#include "reader/align/acousticfeatures.h"
#include "reader/align/timewarp.h"
#include "reader/align/voiceadaptation.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace Lumora {

namespace {

// A recording whose loud twentieth stays below this (dB of the speech band) holds nothing
// said.
constexpr float SilentLevel = -60.0f;
constexpr int EdgesPerFrame = 2; // AcousticFeatures::FrameSeconds / EdgeSeconds
// How far from where the warp puts a word's start its edge is looked for.
constexpr int SearchEdges = 20; // 100 ms
// Closer than this to the warp's start, the dip between two words is taken instead.
constexpr int DipEdges = 6; // 30 ms
// A word shorter than this in the reference (100 ms) is too short to tell whether the
// recording holds it.
constexpr int MeasurableFrames = 10;
// No word is shorter than this: the reader looks at the recording's position every 30 ms.
constexpr int ShortestWordEdges = 8; // 40 ms
// How many times the reference is moved into the recording's voice and warped again
// (LUMORA_ALIGN_ROUNDS overrides it, for tuning).
constexpr int AdaptationRounds = 2;
// A pause after a word this long ends the word's label where the pause begins.
constexpr int PauseEdges = 16; // 80 ms
// What the last warp pays for jumping over words the recording does not say, against the
// distance of unrelated frames: as much for each reference frame jumped over, and twenty
// frames' worth for the jump. Matched frames of the same words lie at about four fifths of
// that distance; a stretch the recording does not hold costs the warp more than that
// (its frames against the pause where the path would wait, and the step penalty).
constexpr double SkipShare = 1.0;
constexpr double JumpShare = 20.0;
// Words jumped over are warped again where the recording holds at least this share of
// their speech (at its pace) between their neighbours.
constexpr double RoomShare = 0.5;
// What each frame of speech the warp leaves out at either end costs, against the distance
// of unrelated frames.
constexpr float LeftOutShare = 2.0f;
// The longest pause the warp sees (300 ms): the rest of a longer one is cut out of its view.
constexpr int KeptPauseFrames = 30;

// The first and last of three loud frames in a row; (0, size - 1) when there are none.
std::pair<int, int> speechSpan(const std::vector<float> &levels, float threshold)
{
    const int n = int(levels.size());
    int first = -1, last = -1;
    for (int i = 0; i + 2 < n && first < 0; ++i)
        if (levels[size_t(i)] > threshold && levels[size_t(i + 1)] > threshold && levels[size_t(i + 2)] > threshold)
            first = i;
    for (int i = n - 1; i >= 2 && last < 0; --i)
        if (levels[size_t(i)] > threshold && levels[size_t(i - 1)] > threshold && levels[size_t(i - 2)] > threshold)
            last = i;
    if (first < 0 || last < first)
        return { 0, std::max(0, n - 1) };
    return { first, last };
}

struct RefWord
{
    int start = 0; // frames
    int end = 0;
};

// The reference's words in frames: each from its first loud frame at or after the word
// event (the library marks a word where the pause before it begins) to the pause after it.
std::vector<RefWord> referenceWords(
    const SpeechReference::Speech &reference, const std::vector<float> &levels, float threshold, int speechEnd)
{
    const size_t n = reference.wordStarts.size();
    const double perFrame = reference.sampleRate * AcousticFeatures::FrameSeconds;
    const int frames = int(levels.size());
    std::vector<int> starts(n, -1);
    for (size_t k = 0; k < n; ++k)
        if (reference.wordStarts[k] >= 0)
            starts[k] = std::min(frames - 1, int(double(reference.wordStarts[k]) / perFrame));
    // Words the library gave no event share the time between their neighbours.
    for (size_t k = 0; k < n; ++k) {
        if (starts[k] >= 0)
            continue;
        size_t next = k;
        while (next < n && starts[next] < 0)
            ++next;
        const int from = k > 0 ? starts[k - 1] : 0;
        const int to = next < n ? starts[next] : speechEnd;
        for (size_t m = k; m < next; ++m)
            starts[m] = from + int(double(to - from) * double(m - k + 1) / double(next - k + 1));
        k = next - 1;
    }
    std::vector<RefWord> words(n);
    for (size_t k = 0; k < n; ++k) {
        const int limit = k + 1 < n ? std::max(starts[k], starts[k + 1]) : std::max(starts[k], speechEnd + 1);
        int s = starts[k];
        while (s < limit - 1 && levels[size_t(s)] <= threshold)
            ++s;
        int e = limit;
        while (e > s + 1 && levels[size_t(e - 1)] <= threshold)
            --e;
        words[k] = { s, std::max(e, s + 1) };
    }
    return words;
}

// Silent runs of the speech band within [from, to): (first quiet edge, first loud edge).
std::vector<std::pair<int, int>> quietRuns(const std::vector<float> &levels, float threshold, int from, int to)
{
    std::vector<std::pair<int, int>> runs;
    from = std::max(from, 0);
    to = std::min(to, int(levels.size()));
    int i = from;
    while (i < to) {
        if (levels[size_t(i)] > threshold) {
            ++i;
            continue;
        }
        int j = i;
        while (j < int(levels.size()) && levels[size_t(j)] <= threshold)
            ++j;
        int b = i;
        while (b > 0 && levels[size_t(b - 1)] <= threshold)
            --b;
        runs.push_back({ b, j });
        i = j;
    }
    return runs;
}

// Where word starts near edge t, between the limits: the end of the nearest pause, or the
// quietest moment close to t.
int settleStart(const std::vector<float> &levels, float threshold, int t, int low, int high)
{
    const int n = int(levels.size());
    low = std::clamp(low, 0, n - 1);
    high = std::clamp(high, low, n - 1);
    t = std::clamp(t, low, high);
    int best = -1;
    for (const auto &[quiet, loud] : quietRuns(levels, threshold, low, high + 1)) {
        if (loud > high || loud < low)
            continue;
        if (best < 0 || std::abs(loud - t) < std::abs(best - t))
            best = loud;
    }
    if (best >= 0)
        return best;
    float lowest = 1e9f;
    best = t;
    for (int e = std::max(low, t - DipEdges); e <= std::min(high, t + DipEdges); ++e) {
        const float a = levels[size_t(std::max(0, e - 1))];
        const float b = levels[size_t(e)];
        const float c = levels[size_t(std::min(n - 1, e + 1))];
        const float smooth = (a + b + c) / 3;
        if (smooth < lowest) {
            lowest = smooth;
            best = e;
        }
    }
    return best;
}

// The mean distance of frames paired at random across the two sounds' speech: what
// "unrelated" looks like for these two voices and rooms.
float chanceDistance(
    const AcousticFeatures &ref, std::pair<int, int> refSpan, const AcousticFeatures &rec, std::pair<int, int> recSpan)
{
    quint32 state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    double sum = 0;
    constexpr int Pairs = 2000;
    for (int p = 0; p < Pairs; ++p) {
        const int i = refSpan.first + int(next() % quint32(refSpan.second - refSpan.first + 1));
        const int j = recSpan.first + int(next() % quint32(recSpan.second - recSpan.first + 1));
        sum += AcousticFeatures::distance(ref, i, rec, j);
    }
    return float(sum / Pairs);
}

// The mean frame distance along the best warp of reference frames [a, b) onto recording
// frames [c, d), both ends held.
float warpCost(const AcousticFeatures &ref, int a, int b, const AcousticFeatures &rec, int c, int d)
{
    const int rows = b - a, columns = d - c;
    if (rows <= 0 || columns <= 0)
        return 1e9f;
    constexpr float Infinite = 1e30f;
    std::vector<float> previous(size_t(columns), Infinite), current(size_t(columns), Infinite);
    std::vector<int> steps(size_t(columns), 0), stepsBefore(size_t(columns), 0);
    for (int r = 0; r < rows; ++r) {
        for (int q = 0; q < columns; ++q) {
            const float dist = AcousticFeatures::distance(ref, a + r, rec, c + q);
            float best = r == 0 && q == 0 ? 0.0f : Infinite;
            int length = 0;
            if (r > 0 && q > 0 && previous[size_t(q - 1)] < best) {
                best = previous[size_t(q - 1)];
                length = stepsBefore[size_t(q - 1)];
            }
            if (r > 0 && previous[size_t(q)] + 0.5f * dist < best) {
                best = previous[size_t(q)] + 0.5f * dist;
                length = stepsBefore[size_t(q)];
            }
            if (q > 0 && current[size_t(q - 1)] + 0.5f * dist < best) {
                best = current[size_t(q - 1)] + 0.5f * dist;
                length = steps[size_t(q - 1)];
            }
            current[size_t(q)] = best + dist;
            steps[size_t(q)] = length + 1;
        }
        std::swap(previous, current);
        std::swap(stepsBefore, steps);
    }
    return previous[size_t(columns - 1)] / float(std::max(1, stepsBefore[size_t(columns - 1)]));
}

} // namespace

WordAligner::Result WordAligner::align(
    const std::vector<float> &recording, int sampleRate, const SpeechReference::Speech &reference)
{
    Result result;
    result.seconds = sampleRate > 0 ? double(recording.size()) / sampleRate : 0;
    const size_t n = reference.wordStarts.size();
    result.words.resize(n);
    if (n == 0 || recording.empty() || reference.samples.empty())
        return result;
    result.referenceSeconds = double(reference.samples.size()) / reference.sampleRate;

    AcousticFeatures ref(reference.samples.data(), reference.samples.size(), reference.sampleRate);
    const AcousticFeatures rec(recording.data(), recording.size(), sampleRate);
    const float refThreshold = AcousticFeatures::speechThreshold(ref.frameLevels());
    const float recThreshold = AcousticFeatures::speechThreshold(rec.frameLevels());
    {
        std::vector<float> levels = rec.frameLevels();
        const auto loud = levels.begin() + std::ptrdiff_t(0.95 * double(levels.size() - 1));
        std::nth_element(levels.begin(), loud, levels.end());
        result.heard = *loud > SilentLevel;
    }
    const auto refSpan = speechSpan(ref.frameLevels(), refThreshold);
    const auto recSpan = speechSpan(rec.frameLevels(), recThreshold);
    const std::vector<RefWord> words = referenceWords(reference, ref.frameLevels(), refThreshold, refSpan.second);

    const int refBegin = std::min(refSpan.first, words.front().start);
    const int refEnd = std::max(refSpan.second, words.back().end - 1);
    const int refLength = refEnd - refBegin + 1;
    const int recLength = recSpan.second - recSpan.first + 1;
    // The recording's pace against the voice's, over their speech alone: a reader who holds
    // long pauses between sentences says the words themselves no slower.
    const auto loudFrames = [](const std::vector<float> &levels, float threshold, std::pair<int, int> span) {
        int loud = 0;
        for (int i = span.first; i <= span.second; ++i)
            loud += levels[size_t(i)] > threshold;
        return loud;
    };
    const int refSpeech = loudFrames(ref.frameLevels(), refThreshold, refSpan);
    const int recSpeech = loudFrames(rec.frameLevels(), recThreshold, recSpan);
    double pace = refSpeech > 0 && recSpeech > 0 ? double(recSpeech) / refSpeech : double(recLength) / refLength;
    // The path may stray from the straight line by a quarter of the speech and a second and
    // a half, up to twelve seconds; never less than the line climbs in three frames.
    const int halfBand = std::max(std::min(150 + std::max(refLength, recLength) / 4, 1200), int(3 * pace) + 150);
    float chance = 0;
    TimeWarp::Costs costs;
    costs.leftOut.resize(size_t(rec.frames()));
    for (size_t k = 1; k < n; ++k)
        if (words[k].start > words[k - 1].start)
            costs.wordStarts.push_back(words[k].start);
    costs.referencePause.assign(size_t(ref.frames()), false);
    for (size_t k = 1; k < n; ++k)
        for (int i = words[k - 1].end; i < words[k].start; ++i)
            costs.referencePause[size_t(i)] = ref.frameLevels()[size_t(i)] <= refThreshold;
    for (int j = 0; j < rec.frames(); ++j)
        costs.recordingQuiet.push_back(rec.frameLevels()[size_t(j)] <= recThreshold);
    // The warp sees the recording with its long pauses cut short: however long a reader
    // pauses between sentences, the path need not wait through it, and the straight line
    // its band follows stays near the speech.
    std::vector<int> kept;
    for (int j = 0; j < rec.frames();) {
        int e = j;
        while (e < rec.frames() && rec.frameLevels()[size_t(e)] <= recThreshold)
            ++e;
        if (e - j > KeptPauseFrames) {
            for (int q = j; q < j + KeptPauseFrames / 2; ++q)
                kept.push_back(q);
            for (int q = e - KeptPauseFrames / 2; q < e; ++q)
                kept.push_back(q);
        } else {
            for (int q = j; q < e; ++q)
                kept.push_back(q);
        }
        if (e < rec.frames())
            kept.push_back(e);
        j = e + 1;
    }
    const AcousticFeatures packed = rec.selected(kept);
    const auto packedOf = [&](int j) { return int(std::lower_bound(kept.begin(), kept.end(), j) - kept.begin()); };
    TimeWarp::Costs packedCosts = costs;
    packedCosts.leftOut.resize(kept.size());
    packedCosts.recordingQuiet.resize(kept.size());
    for (size_t q = 0; q < kept.size(); ++q)
        packedCosts.recordingQuiet[q] = costs.recordingQuiet[size_t(kept[q])];
    const auto warpWith = [&](const AcousticFeatures &from, bool jumps) {
        chance = chanceDistance(from, refSpan, rec, recSpan);
        // Speech left out at the ends costs twice as much as speech matched with something
        // unlike it: no less, or the path would rather leave out a title or a first line said
        // unlike the voice (or after a breath) and squeeze its words into the next one's.
        for (int j = 0; j < rec.frames(); ++j)
            costs.leftOut[size_t(j)] = rec.frameLevels()[size_t(j)] > recThreshold ? LeftOutShare * chance : 0.0f;
        for (size_t q = 0; q < kept.size(); ++q)
            packedCosts.leftOut[q] = costs.leftOut[size_t(kept[q])];
        packedCosts.skipCost = jumps ? float(SkipShare) * chance : 0.0f;
        packedCosts.jumpCost = float(JumpShare) * chance;
        TimeWarp warp(
            from, refBegin, refEnd, packed, packedOf(recSpan.first), packedOf(recSpan.second), halfBand, packedCosts);
        warp.renumber(kept);
        return warp;
    };
    static const int rounds = qEnvironmentVariableIsSet("LUMORA_ALIGN_ROUNDS")
        ? qEnvironmentVariableIntValue("LUMORA_ALIGN_ROUNDS")
        : AdaptationRounds;
    TimeWarp warp = warpWith(ref, rounds <= 0);
    // The reference moved into the recording's voice by what the warp pairs, and warped
    // again. Only the last warp may jump over words: before the reference is in the
    // recording's voice, its frames lie nearly as far from the words said as from anything,
    // and a path that jumps over the whole page can cost no more than one that reads it.
    {
        const VoiceAdaptation classes(ref, refBegin, refEnd);
        const AcousticFeatures own = ref;
        for (int round = 0; round < rounds; ++round) {
            ref = classes.adapt(own, rec, warp);
            warp = warpWith(ref, round + 1 == rounds);
        }
    }
    // Where the warp puts each word, in the recording's frames, and how well it matches.
    struct Mapped
    {
        int start = 0;
        int end = 0;
        float distance = 0;
    };
    std::vector<Mapped> mapped(n);
    for (size_t k = 0; k < n; ++k) {
        const RefWord &w = words[k];
        mapped[k].start = warp.matchOf(w.start).first;
        mapped[k].end = warp.matchOf(w.end - 1).last + 1;
        double sum = 0;
        for (int i = w.start; i < w.end; ++i)
            sum += warp.matchOf(i).distance;
        mapped[k].distance = float(sum / std::max(1, w.end - w.start));
    }
    // A stretch the warp jumped over where the recording has the room and the speech for
    // it (a word said unlike the voice's, or under reverberation): warped again on its own
    // into that room. Its words are kept only where they are found there (below).
    std::vector<bool> refilled(n, false);
    for (size_t a = 0; a < n;) {
        if (mapped[a].start >= 0) {
            ++a;
            continue;
        }
        size_t b = a;
        while (b + 1 < n && mapped[b + 1].start < 0)
            ++b;
        const int from = std::max(0, a > 0 ? mapped[a - 1].end : recSpan.first);
        const int to = std::min(rec.frames(), b + 1 < n ? mapped[b + 1].start : recSpan.second + 1);
        int refLoud = 0, recLoud = 0;
        for (size_t k = a; k <= b; ++k)
            for (int i = words[k].start; i < words[k].end; ++i)
                refLoud += ref.frameLevels()[size_t(i)] > refThreshold;
        for (int j = from; j < to; ++j)
            recLoud += rec.frameLevels()[size_t(j)] > recThreshold;
        if (to - from >= 3 && refLoud > 0 && recLoud >= RoomShare * pace * refLoud) {
            TimeWarp::Costs local;
            local.leftOut = costs.leftOut;
            const TimeWarp part(
                ref, words[a].start, words[b].end - 1, rec, from, to - 1, std::max(10, (to - from) / 3), local);
            for (size_t k = a; k <= b; ++k) {
                const RefWord &w = words[k];
                mapped[k].start = std::clamp(part.matchOf(w.start).first, from, to - 1);
                mapped[k].end = std::clamp(part.matchOf(w.end - 1).last + 1, mapped[k].start + 1, to);
                double sum = 0;
                for (int i = w.start; i < w.end; ++i)
                    sum += part.matchOf(i).distance;
                mapped[k].distance = float(sum / std::max(1, w.end - w.start));
                refilled[k] = true;
            }
        }
        a = b + 1;
    }

    // How much closer than chance the words' frames lie along the warp.
    {
        double sum = 0;
        int frames = 0;
        for (size_t k = 0; k < n; ++k) {
            if (mapped[k].start < 0)
                continue;
            sum += double(mapped[k].distance) * (words[k].end - words[k].start);
            frames += words[k].end - words[k].start;
        }
        result.fit = chance > 0 ? 1.0 - sum / std::max(1, frames) / double(chance) : 0;
    }
    // The pace again over the words the warp did not jump over: a line left out is not
    // read faster. (A warp that jumps over most of the page has found little of it; its
    // pace says nothing.)
    {
        int jumped = 0;
        for (size_t k = 0; k < n; ++k)
            if (mapped[k].start < 0)
                for (int i = words[k].start; i < words[k].end; ++i)
                    jumped += ref.frameLevels()[size_t(i)] > refThreshold;
        if (jumped > 0 && jumped < 0.4 * refSpeech && recSpeech > 0)
            pace = double(recSpeech) / (refSpeech - jumped);
    }
    // How much of each word the warp squeezed out, and how alike its frames are.
    std::vector<double> expected(n), squeezed(n);
    for (size_t k = 0; k < n; ++k) {
        const int refFrames = words[k].end - words[k].start;
        const int recFrames = mapped[k].end - mapped[k].start;
        expected[k] = pace * refFrames;
        squeezed[k] = std::max(0.0, expected[k] - recFrames);
        Word &word = result.words[k];
        // Matched frames of the same words lie at about four fifths of the unrelated
        // distance, and rarely beyond nine tenths.
        word.match = std::clamp((1.0 - double(mapped[k].distance) / chance) / 0.2, 0.0, 1.0);
        word.placed = mapped[k].start >= 0;
        // A word said at a pace far from the page's own is matched with something else:
        // a recording of another text bends the warp all over.
        const bool measurable = refFrames >= MeasurableFrames;
        if (measurable && std::abs(std::log(std::max(1, recFrames) / expected[k])) > std::log(1.5))
            word.match = 0;
    }
    // Left out: where words in a row come out short (read words keep more than half their
    // length at the recording's pace: the sample book's narrations, never under 0.48), the
    // warp has squeezed out what the recording does not hold, spread over the words around
    // it. The longest words whose length that explains are the ones missing; the others
    // keep their places.
    for (size_t k = 0; k < n;) {
        const auto shortWord = [&](size_t q) {
            return result.words[q].placed && expected[q] >= MeasurableFrames * pace && squeezed[q] > 0.3 * expected[q];
        };
        if (!shortWord(k)) {
            ++k;
            continue;
        }
        size_t end = k;
        double missing = 0;
        while (end < n && result.words[end].placed && (shortWord(end) || expected[end] < MeasurableFrames * pace)) {
            missing += squeezed[end];
            ++end;
        }
        std::vector<size_t> candidates;
        for (size_t q = k; q < end; ++q)
            if (expected[q] >= MeasurableFrames * pace)
                candidates.push_back(q);
        std::sort(candidates.begin(), candidates.end(), [&](size_t a, size_t b) { return expected[a] > expected[b]; });
        bool left = false;
        for (size_t q : candidates) {
            if (missing < 0.5 * expected[q])
                continue;
            result.words[q].placed = false;
            missing -= expected[q];
            left = true;
        }
        // The warp's word edges in such a stretch lean on the missing word's frames: the
        // words said share the stretch by their lengths instead.
        if (left) {
            double total = 0;
            for (size_t q = k; q < end; ++q)
                total += result.words[q].placed ? expected[q] : 0;
            const int from = mapped[k].start;
            const double scale = total > 0 ? (mapped[end - 1].end - from) / total : 0;
            double cursor = from;
            for (size_t q = k; q < end; ++q) {
                if (!result.words[q].placed)
                    continue;
                mapped[q].start = int(cursor);
                cursor += expected[q] * scale;
                mapped[q].end = int(cursor);
            }
        }
        k = end;
    }

    // A word said twice: the warp takes one saying for the word, or part of each, and
    // stretches the word before it over the rest. Where the two words together run longer
    // than their share by most of the word's length, and the word is heard both where the
    // warp puts it and a word's length or more before, it is placed at its first saying and
    // lit through both.
    for (size_t k = 1; k < n; ++k) {
        const size_t p = k - 1;
        if (!result.words[k].placed || !result.words[p].placed || expected[k] < 2 * MeasurableFrames * pace)
            continue;
        const double extra = (mapped[k].end - mapped[p].start) - (expected[p] + expected[k]);
        if (extra < 0.6 * expected[k])
            continue;
        const int length = int(expected[k]);
        const int from = mapped[p].start + int(0.6 * expected[p]);
        const int to = mapped[k].end - length;
        std::vector<std::pair<int, float>> costs;
        float best = 1e9f;
        for (int c = from; c <= to; c += 2) {
            costs.push_back({ c, warpCost(ref, words[k].start, words[k].end, rec, c, c + length) });
            best = std::min(best, costs.back().second);
        }
        // Two sayings: stretches that say the word about as well as the best one, a word's
        // length or more apart.
        // Each of them speech throughout, not a breath or a pause.
        const auto spoken = [&](int c) {
            int loud = 0;
            for (int j = c; j < c + length && j < rec.frames(); ++j)
                loud += rec.frameLevels()[size_t(j)] > recThreshold;
            return loud >= 0.8 * length;
        };
        int first = -1, last = -1;
        for (const auto &[c, cost] : costs)
            if (cost <= 1.1f * best && spoken(c)) {
                if (first < 0)
                    first = c;
                last = c;
            }
        if (first < 0 || last - first < 0.8 * length || first >= mapped[k].start)
            continue;
        mapped[k].start = first;
        mapped[p].end = std::min(mapped[p].end, first);
        ++k; // the word after keeps the place the warp gave it
    }

    // Whether the recording says each word there, or something else: the stretch the warp
    // gives a word is held against the word and against other words of the page as the
    // voice says them. A stretch of the page's own word is closer to that word than to
    // the others, whatever the speaker; a stretch of another text, of noise or of music
    // favours its own word only by chance (about one time in Competitors + 1).
    {
        constexpr int Competitors = 8;
        std::vector<size_t> measurable;
        for (size_t k = 0; k < n; ++k)
            if (words[k].end - words[k].start >= MeasurableFrames)
                measurable.push_back(k);
        std::vector<double> score(n, -1);
        for (size_t k = 0; k < n; ++k) {
            const Word &word = result.words[k];
            const int from = mapped[k].start, to = mapped[k].end;
            if (!word.placed || words[k].end - words[k].start < MeasurableFrames || to - from < 3
                || measurable.size() < 3)
                continue;
            const float own = warpCost(ref, words[k].start, words[k].end, rec, from, to);
            float rival = 1e9f;
            const size_t m = measurable.size();
            const size_t at = size_t(std::find(measurable.begin(), measurable.end(), k) - measurable.begin());
            for (int c = 1; c <= Competitors && size_t(c) < m; ++c) {
                const size_t q = measurable[(at + size_t(c) * std::max<size_t>(1, m / (Competitors + 1))) % m];
                if (q == k)
                    continue;
                rival = std::min(rival, warpCost(ref, words[q].start, words[q].end, rec, from, to));
            }
            // Half when the word is as close as the closest other word, whole a sixth closer.
            score[k] = std::clamp(0.5 + 3.0 * double(rival - own) / double(rival), 0.0, 1.0);
        }
        // A word too short to tell takes its neighbours' word for it.
        for (size_t k = 0; k < n; ++k) {
            if (!result.words[k].placed) {
                result.words[k].match = 0;
                continue;
            }
            if (score[k] >= 0) {
                result.words[k].match = score[k];
                continue;
            }
            double sum = 0;
            int count = 0;
            for (size_t p = k; p-- > 0 && count < 1;)
                if (score[p] >= 0) {
                    sum += score[p];
                    ++count;
                }
            for (size_t q = k + 1; q < n && count < 2; ++q)
                if (score[q] >= 0) {
                    sum += score[q];
                    ++count;
                }
            result.words[k].match = count ? sum / count : 0.5;
        }
        // A word warped again into the room the first warp left is kept only where it lies
        // closer to its own sound than to the page's other words.
        for (size_t k = 0; k < n; ++k)
            if (refilled[k] && result.words[k].match < 0.5) {
                result.words[k].placed = false;
                result.words[k].match = 0;
            }
    }

    // Each start settled at the nearest pause's end or dip, within halfway to its
    // neighbours; then each end at the pause after the word, or the next word's start.
    const std::vector<float> &edges = rec.edgeLevels();
    const float edgeThreshold = AcousticFeatures::speechThreshold(edges);
    const int lastEdge = int(edges.size()) - 1;
    std::vector<int> start(n, -1), end(n, -1);
    for (size_t k = 0; k < n; ++k) {
        if (!result.words[k].placed)
            continue;
        const int t = mapped[k].start * EdgesPerFrame;
        int low = t - SearchEdges, high = t + SearchEdges;
        for (size_t p = k; p-- > 0;)
            if (result.words[p].placed) {
                low = std::max(low, (mapped[p].start * EdgesPerFrame + t) / 2 + 1);
                break;
            }
        for (size_t q = k + 1; q < n; ++q)
            if (result.words[q].placed) {
                high = std::min(high, (mapped[q].start * EdgesPerFrame + t) / 2);
                break;
            }
        start[k] = settleStart(edges, edgeThreshold, t, low, high);
    }
    // In order, and each word long enough to be seen lit.
    int previous = -ShortestWordEdges;
    for (size_t k = 0; k < n; ++k) {
        if (start[k] < 0)
            continue;
        start[k] = std::max(start[k], previous + ShortestWordEdges);
        previous = start[k];
    }
    for (size_t k = 0; k < n; ++k) {
        if (start[k] < 0)
            continue;
        int next = -1;
        for (size_t q = k + 1; q < n && next < 0; ++q)
            next = start[q];
        const int mappedEnd = std::clamp(mapped[k].end * EdgesPerFrame, start[k] + 1, lastEdge + 1);
        int e = next >= 0 ? next : mappedEnd;
        // The word's sound ends at the first long pause after its start.
        for (const auto &[quiet, loud] : quietRuns(edges, edgeThreshold, start[k] + 1, e)) {
            if (quiet > start[k] && loud - quiet >= PauseEdges) {
                e = quiet;
                break;
            }
        }
        if (next < 0 && e == mappedEnd) {
            // The last word: to the pause after it, however far the warp ended.
            for (const auto &[quiet, loud] : quietRuns(edges, edgeThreshold, start[k] + 1, lastEdge + 1))
                if (quiet > start[k] && loud - quiet >= PauseEdges) {
                    e = quiet;
                    break;
                }
        }
        end[k] = std::max(e, start[k] + ShortestWordEdges);
    }

    double matched = 0;
    for (size_t k = 0; k < n; ++k) {
        Word &word = result.words[k];
        if (!word.placed)
            continue;
        word.start = start[k] * AcousticFeatures::EdgeSeconds;
        word.end = std::min(end[k] * AcousticFeatures::EdgeSeconds, result.seconds);
        // Every label lies within the recording and runs forwards: a word the recording's
        // end leaves no room for is not placed at all.
        if (word.end <= word.start || word.start >= result.seconds) {
            word.placed = false;
            word.match = 0;
            continue;
        }
        ++result.placed;
        result.found += word.match >= FoundMatch;
        matched += word.match;
    }
    for (size_t k = 0; k < n; ++k) {
        if (result.words[k].placed)
            continue;
        if (!result.unplaced.isEmpty() && result.unplaced.last().last == int(k) - 1)
            result.unplaced.last().last = int(k);
        else
            result.unplaced.append({ int(k), int(k) });
    }
    result.confidence = matched / double(n);
    return result;
}

} // namespace Lumora
