// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/align/timewarp.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Lumora {

namespace {

enum Step : std::uint8_t { Start, Both, Reference, Recording, Jump };

// What a step that holds one sound still while the other moves costs beyond its frames'
// distance: without it, a path could wait on a frame that is a little like everything
// (the quiet between words) while the other sound runs on for seconds. A word left out
// still passes: its frames cost this much each, less than matching them with the wrong
// words would.
constexpr float StepPenalty = 3.0f;

} // namespace

TimeWarp::TimeWarp(const AcousticFeatures &reference, int refBegin, int refEnd, const AcousticFeatures &recording,
    int recBegin, int recEnd, int halfBand, const Costs &costs)
    : m_refBegin(refBegin)
{
    const int rows = refEnd - refBegin + 1;
    const int columns = recording.frames();
    if (rows <= 0 || columns <= 0)
        return;
    const int width = 2 * halfBand + 1;
    const double slope = rows > 1 ? double(recEnd - recBegin) / (rows - 1) : 0.0;
    auto lowOf = [&](int r) { return int(recBegin + slope * r) - halfBand; };
    const auto leftOut = [&](int j) { return size_t(j) < costs.leftOut.size() ? costs.leftOut[size_t(j)] : 0.0f; };

    // The rows where a word begins (a jump lands there, or leaves from the row before).
    std::vector<int> boundaryOf(size_t(rows) + 1, -1);
    std::vector<int> boundaries;
    if (costs.skipCost > 0)
        for (int start : costs.wordStarts) {
            const int r = start - refBegin;
            if (r > 0 && r < rows && boundaryOf[size_t(r)] < 0) {
                boundaryOf[size_t(r)] = int(boundaries.size());
                boundaries.push_back(r);
            }
        }

    constexpr float Infinite = std::numeric_limits<float>::infinity();
    std::vector<float> previous(size_t(columns), Infinite);
    std::vector<float> current(size_t(columns), Infinite);
    std::vector<std::uint8_t> steps(size_t(rows) * size_t(width), Start);
    // What leaving out the recording's frames before j costs.
    std::vector<double> before(size_t(columns) + 1, 0.0);
    for (int j = 0; j < columns; ++j)
        before[size_t(j) + 1] = before[size_t(j)] + leftOut(j);
    const auto after = [&](int c) { return before[size_t(columns)] - before[size_t(c) + 1]; };

    // The cheapest way to reach each column at the end of some earlier word, less skipCost
    // for each row up to where it left off, and the row it left from (-1: before the first).
    std::vector<double> jumpBest(size_t(columns), std::numeric_limits<double>::infinity());
    std::vector<int> jumpRow(size_t(columns), -1);
    std::vector<int> jumpFrom(boundaries.size() * size_t(width), -1);
    if (!boundaries.empty())
        for (int j = 0; j < columns; ++j)
            jumpBest[size_t(j)] = before[size_t(j) + 1] + costs.jumpCost;
    // The cheapest end: the last row, or the row before a word from which the rest is
    // jumped over.
    double bestEnd = Infinite;
    int endRow = -1, endColumn = -1;
    const auto considerEnd = [&](int r, const std::vector<float> &row) {
        const double skipped = r < rows - 1 ? costs.jumpCost + double(costs.skipCost) * (rows - 1 - r) : 0.0;
        for (int c = 0; c < columns; ++c) {
            const double total = row[size_t(c)] + after(c) + skipped;
            if (total < bestEnd) {
                bestEnd = total;
                endRow = r;
                endColumn = c;
            }
        }
    };

    for (int r = 0; r < rows; ++r) {
        const int i = refBegin + r;
        const int low = lowOf(r);
        const int from = std::max(0, low);
        const int to = std::min(columns - 1, low + width - 1);
        const int previousLow = r > 0 ? lowOf(r - 1) : 0;
        const int boundary = boundaryOf[size_t(r)];
        if (boundary >= 0) {
            // The row before this word may be jumped from, to here or later.
            considerEnd(r - 1, previous);
            for (int j = 0; j < columns; ++j) {
                const double via = double(previous[size_t(j)]) - double(costs.skipCost) * r + costs.jumpCost;
                if (via < jumpBest[size_t(j)]) {
                    jumpBest[size_t(j)] = via;
                    jumpRow[size_t(j)] = r - 1;
                }
            }
        }
        std::fill(current.begin(), current.end(), Infinite);
        for (int j = from; j <= to; ++j) {
            const float d = AcousticFeatures::distance(reference, i, recording, j);
            // The first row may begin anywhere, at the cost of what it leaves out.
            float best = r == 0 ? d + float(before[size_t(j)]) : Infinite;
            Step step = Start;
            if (r > 0) {
                // A diagonal step weighs twice, so that a path is not cheaper for cutting
                // corners.
                const float both = j > 0 && j - 1 >= previousLow ? previous[size_t(j - 1)] + 2 * d : Infinite;
                const float ref = previous[size_t(j)] + d + StepPenalty;
                if (both <= ref && both < best) {
                    best = both;
                    step = Both;
                } else if (ref < best) {
                    best = ref;
                    step = Reference;
                }
            }
            if (boundary >= 0 && j > 0) {
                const float jumped = float(jumpBest[size_t(j - 1)] + double(costs.skipCost) * r) + 2 * d;
                if (jumped < best) {
                    best = jumped;
                    step = Jump;
                    jumpFrom[size_t(boundary) * size_t(width) + size_t(j - low)] = jumpRow[size_t(j - 1)];
                }
            }
            if (j > from) {
                const bool held = size_t(i) < costs.referencePause.size() && costs.referencePause[size_t(i)]
                    && size_t(j) < costs.recordingQuiet.size() && costs.recordingQuiet[size_t(j)];
                const float rec = current[size_t(j - 1)] + d + (held ? 0.0f : StepPenalty);
                if (rec < best) {
                    best = rec;
                    step = Recording;
                }
            }
            current[size_t(j)] = best;
            steps[size_t(r) * size_t(width) + size_t(j - low)] = step;
        }
        std::swap(previous, current);
    }
    // And so may the last row end.
    considerEnd(rows - 1, previous);

    m_matches.assign(size_t(rows), Match { -1, -1, 0 });
    std::vector<int> counts(size_t(rows), 0);
    int r = endRow;
    int j = endColumn;
    while (j >= 0 && r >= 0) {
        const Step step = Step(steps[size_t(r) * size_t(width) + size_t(j - lowOf(r))]);
        Match &m = m_matches[size_t(r)];
        if (m.last < 0)
            m.last = j;
        m.first = j;
        m.distance += AcousticFeatures::distance(reference, refBegin + r, recording, j);
        ++counts[size_t(r)];
        if (step == Start)
            break;
        if (step == Jump) {
            r = jumpFrom[size_t(boundaryOf[size_t(r)]) * size_t(width) + size_t(j - lowOf(r))];
            --j;
        } else if (step == Both) {
            --r;
            --j;
        } else if (step == Reference) {
            --r;
        } else {
            --j;
        }
    }
    for (int k = 0; k < rows; ++k) {
        Match &m = m_matches[size_t(k)];
        if (counts[size_t(k)])
            m.distance /= float(counts[size_t(k)]);
    }
}

void TimeWarp::renumber(const std::vector<int> &original)
{
    for (Match &m : m_matches) {
        if (m.first < 0)
            continue;
        m.first = original[size_t(m.first)];
        m.last = original[size_t(m.last)];
    }
}

const TimeWarp::Match &TimeWarp::matchOf(int i) const
{
    const int r = std::clamp(i - m_refBegin, 0, int(m_matches.size()) - 1);
    return m_matches[size_t(r)];
}

} // namespace Lumora
