// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values the reader keeps between runs, one row each, in the order they are written:
// the stored name, what kind of value it is, its default and range, and the settings
// panel's control that shows it (a check box for a switch, a slider for a number; the
// family lock binds its own switch, behind its gate). Loading reads the rows in this
// order, except the remembered page, which is read last because it depends on the switch before it. A new stored value
// is its name in reader/book/storednames.h, one row here and, for a switch, its check box on
// the panel.

#include <QtGlobal>

#include <span>

namespace Lumora {

struct StoredValueRow
{
    enum class Kind {
        Switch, // 0 or 1; any stored value but 0 is on
        Number, // clamped to minimum..maximum on load
        Page, // the book's current page: always written, taken on load only when the page
              // is remembered and the book has it
        TextSize, // the page text's size in points: written as it is, given back on load
                  // within minimum..maximum; with none stored the form's size stays
    };
    const char *name;
    Kind kind;
    qint32 defaultValue;
    qint32 minimum;
    qint32 maximum;
    const char *control; // the settings panel's check box (a switch) or slider (a number), or null
    // For a number shown on a slider: the values of its steps, from its left end.
    std::span<const qint32> steps = {};
};

std::span<const StoredValueRow> StoredValueRows();

// The step of steps nearest to value (the first of two as near).
int NearestStep(std::span<const qint32> steps, qint32 value);

} // namespace Lumora
