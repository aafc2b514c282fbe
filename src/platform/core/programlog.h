// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's log file. What the program notes about things a reader cannot change while
// reading (no sound card, the SoundFont's complaints, a missing voice) goes there instead of
// the terminal, where it would only be noise; whoever looks into a problem reads the file.
// StartProgramLog routes the messages of the given logging categories (a name or the start
// of a name ending in '.') to the file, begun anew with the first message of a run; a run
// with nothing to say leaves an earlier log as it was. Messages of every other category keep
// the way they had (the terminal, or the journal). Where the file cannot be written, the
// messages take that way too.

#include <QString>
#include <QStringList>

namespace Lumora {

// <$XDG_STATE_HOME, by default ~/.local/state>/lumora/<program>.log
QString ProgramLogPath(const QString &program);

// Call once, early in main; messages from any thread.
void StartProgramLog(const QString &path, const QStringList &categories);

} // namespace Lumora
