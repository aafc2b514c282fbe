// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/settings/storedvalues.h"

#include "platform/speech/speechsynthesizer.h"
#include "reader/book/storednames.h"

#include <cstdlib>
#include <limits>

namespace Lumora {

namespace {

using K = StoredValueRow::Kind;
constexpr qint32 Lowest = std::numeric_limits<qint32>::min();
constexpr qint32 Highest = std::numeric_limits<qint32>::max();

// The pace control's five steps, in words a minute, from slower to faster: three quarters,
// seven eighths, the voice's own, five quarters and half as fast again. A book maker's
// recording plays at the same fraction of its own pace.
constexpr qint32 kPaceSteps[] = { 94, 109, SpeechSynthesizer::DefaultRate, 156, 188 };

// clang-format off
const StoredValueRow kRows[] = {
    // name          kind       default                          range                                                          control, steps
    { StoredNames::SavePage, K::Switch, 0,                               0,                               1,                               "PageMem" },
    { StoredNames::PageNum, K::Page,   1,                               Lowest,                          Highest,                         nullptr },
    { StoredNames::Music, K::Switch, 0,                               0,                               1,                               "NoMusic" },
    // The voice's words a minute.
    { StoredNames::SpeechRate, K::Number, SpeechSynthesizer::DefaultRate, SpeechSynthesizer::MinimumRate, SpeechSynthesizer::MaximumRate, "PaceBar", kPaceSteps },
    // Reading waits after each sentence.
    { StoredNames::SentencePause, K::Switch, 0,                           0,                               1,                               "SentencePause" },
    // The page text's size: the buttons' steps of 4 points reach no further than these.
    { StoredNames::TextSize, K::TextSize, 0,                             8,                               22,                              nullptr },
    // Leaving the book, the settings and printing ask a grown-up first (the switch "Детский
    // замок", bound by the family lock).
    { StoredNames::FamilyLock, K::Switch, 0,                               0,                               1,                               nullptr },
};
// clang-format on

} // namespace

std::span<const StoredValueRow> StoredValueRows()
{
    return kRows;
}

int NearestStep(std::span<const qint32> steps, qint32 value)
{
    int nearest = 0;
    for (int i = 1; i < int(steps.size()); ++i)
        if (std::abs(qint64(steps[i]) - value) < std::abs(qint64(steps[nearest]) - value))
            nearest = i;
    return nearest;
}

} // namespace Lumora
