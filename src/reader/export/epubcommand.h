// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of the export: "Lumora --export-epub [FOLDER] [--out FILE] [--no-voice]
// [--json]". It runs the content check on FOLDER (the program's own by default) first: with
// any error it lists the findings as the check does, writes nothing and returns 1; warnings
// are listed and the export goes on. One line per page on the way (a progress line on a
// terminal), a summary at the end; with --json one document instead. 0 when the EPUB was
// written, 1 when it could not be (nothing is left behind), 2 for a usage fault.

#include <QStringList>
#include <QTextStream>

namespace Lumora {

int RunExportEpub(const QStringList &arguments, const QString &programFolder, QTextStream &out, QTextStream &err);

} // namespace Lumora
