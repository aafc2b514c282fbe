// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/settings/storedvalues.h"

#include "platform/speech/speechsynthesizer.h"

#include <limits>

namespace Lumora {

namespace {

using K = StoredValueRow::Kind;
constexpr qint32 Lowest = std::numeric_limits<qint32>::min();
constexpr qint32 Highest = std::numeric_limits<qint32>::max();

// clang-format off
const StoredValueRow kRows[] = {
    // name          kind       default                          range                                                          check box
    { "SavePage",   K::Switch, 0,                               0,                               1,                               "PageMem" },
    { "PageNum",    K::Page,   1,                               Lowest,                          Highest,                         nullptr },
    { "Music",      K::Switch, 0,                               0,                               1,                               "NoMusic" },
    // The voice's words a minute.
    { "SpeechRate", K::Number, SpeechSynthesizer::DefaultRate, SpeechSynthesizer::MinimumRate, SpeechSynthesizer::MaximumRate, nullptr },
};
// clang-format on

} // namespace

std::span<const StoredValueRow> StoredValueRows()
{
    return kRows;
}

} // namespace Lumora
