// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of the import: "Lumora --import SOURCE FOLDER [--base BOOK] [--crop]
// [--json]". SOURCE holds the maker's files (sourcebook.h), FOLDER receives the content tree
// (bookimport.h), BOOK gives what SOURCE does not (the program's own folder by default);
// --crop fills each picture's box, cutting what lies beyond it, instead of fitting the whole
// picture on the paper colour. After the import the content check runs on FOLDER.
//
// It prints on out one line for the import and the check's findings, or every fault of the
// source and that nothing was written (with --json, one document), and returns 0 when the
// book was written and checks without an error, 1 when the source has faults or the check
// finds an error, 2 for a usage fault (an unknown option, a missing or extra folder, a
// SOURCE that is no folder, a FOLDER that is a file or holds files but no book, FOLDER and
// SOURCE one inside the other), whose message and the usage line go to err.
//
//   imported: ./hedgehog: 4 pages, 2 gallery items, 1 recording, 5 music entries; from the base book: ...
//   error: pages/02.txt: line 3: the character "✓" (U+2713) has no Windows-1251 form

#include <QStringList>
#include <QTextStream>

namespace Lumora {

int RunImport(const QStringList &arguments, const QString &programFolder, QTextStream &out, QTextStream &err);

} // namespace Lumora
