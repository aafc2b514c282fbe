// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of the content check: "Lumora --check [FOLDER] [--json]". FOLDER is the
// content folder, by default the program's own. It prints one line per finding (or, with
// --json, one JSON document) on out and returns the exit status: 0 when there is no error,
// 1 when there is one, 2 for a usage fault (a folder that does not exist or is a file, an
// unknown option, a second folder), whose message and the usage line go to err.

#include <QStringList>
#include <QTextStream>

namespace Lumora {

int RunContentCheck(const QStringList &arguments, const QString &programFolder, QTextStream &out, QTextStream &err);

} // namespace Lumora
