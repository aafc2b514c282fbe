// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the programs can reach a display before the toolkit tries (which, failing, ends
// the process with an abort), as far as it can be told for nothing: no display named, or a
// Wayland socket that does not answer. Empty otherwise (an X server is not asked: see
// DisplayFailureReport), and when the toolkit is told to use a platform without a display
// (offscreen and the like); else one line for the terminal, e.g. "no display: DISPLAY is not set".

#include <QString>
#include <QtGlobal>

namespace Lumora {

QString DisplayProblem();

// While it lives (the application object being made), the toolkit's failure to open the
// display ends the process with one line on the terminal, "<program>: cannot open display
// :7", and status 1, instead of the toolkit's abort; the plugin's notes on the way are kept
// off the terminal.
class DisplayFailureReport
{
public:
    explicit DisplayFailureReport(const char *program);
    ~DisplayFailureReport();
    DisplayFailureReport(const DisplayFailureReport &) = delete;
    DisplayFailureReport &operator=(const DisplayFailureReport &) = delete;
};

} // namespace Lumora
