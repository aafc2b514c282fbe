// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the programs can reach a display before the toolkit tries (which, failing, ends
// the process with an abort). Empty when the windowing system the toolkit will use answers,
// or when the toolkit is told to use one this cannot probe (offscreen and the like); else
// one line for the terminal, e.g. "cannot open display :7".

#include <QString>

namespace Lumora {

QString DisplayProblem();

} // namespace Lumora
