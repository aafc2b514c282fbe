// SPDX-FileCopyrightText: 2027 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolkit's accessibility bridge connects to the desktop's session bus when the window
// builds its first control, and the window waits for it: a millisecond where the bus runs,
// several where it is started on demand for the display. StartSessionBusConnection makes
// that same connection (the toolkit keeps one per process) on a thread of its own while
// the toolkit starts, so that the bridge finds it made.

#include <thread>

namespace Lumora {

// Call once, before the application object exists; returns at once. The thread is the
// caller's: joined when the result goes, or before by join(). A desktop without a bus
// costs the thread one failed attempt, as it would have cost the bridge.
[[nodiscard]] std::jthread StartSessionBusConnection();

} // namespace Lumora
