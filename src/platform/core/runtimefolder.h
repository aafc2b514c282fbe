// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's runtime folder, $XDG_RUNTIME_DIR, where the toolkit and the session's
// libraries keep sockets and locks. A login session sets it; a program started without
// one (from a service, a bare shell, a container) has none, and the toolkit then warns on
// every start. EnsureRuntimeFolder gives such a program a private one: the folder
// "runtime-<user id>" under tempFolder, made with mode 0700 where it is missing, and the
// variable set to it for this process and the programs it starts.
// A folder of that name is used only when it is a real folder (not a link), owned by the
// user and closed to everyone else; anything else there is left alone and the variable
// stays unset. A variable already set is never changed.

#include <QString>

namespace Lumora {

// Call before the application object exists. Returns the runtime folder in force, empty
// when there is none.
QString EnsureRuntimeFolder(const QString &tempFolder);

} // namespace Lumora
