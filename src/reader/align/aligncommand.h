// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of the aligner: "Lumora --align [FOLDER] [--story N]... [--force]
// [--json]". FOLDER is the content folder, by default the program's own; without --story
// every story whose recording exists is aligned, in page order. It prints one line per
// story (or, with --json, one JSON document) on out and returns the exit status: 0 when
// every story was aligned (or its label file kept), 1 when any could not be, 2 for a usage
// fault (an unknown option, a second folder, a story that is not a number, a folder that
// does not exist), whose message and the usage line go to err.
//
//   aligned: ./voice/b90.txt: story 90: 52 of 52 words placed in 24.1 s of recording, confidence 0.98
//   kept: ./voice/b80.txt: story 80: the label file exists and is kept (--force replaces it)
//   error: ./voice/b70.wav: story 70: The sound file "…" is damaged: it cannot be decoded.

#include "reader/align/bookaligner.h"

#include <QStringList>
#include <QTextStream>

namespace Lumora {

int RunAlign(const QStringList &arguments, const QString &programFolder, QTextStream &out, QTextStream &err,
    BookAligner::Options options = {});

} // namespace Lumora
