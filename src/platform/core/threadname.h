// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every thread the programs start carries a name of its own ("lumora-" and what it does),
// so that a debugger, `top -H` or a test that looks at the process's threads tells them
// apart from the toolkit's and the libraries'. The system keeps at most 15 characters.

namespace Lumora {

// Names the calling thread; call it first thing in the thread's body.
void NameThisThread(const char *name);

} // namespace Lumora
