// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands beside the reading (--check, --align, --export-epub, --import) live in a
// library of their own, in the executable's folder, that the executable opens only when one
// of them runs: starting the book maps none of their code, nor the libraries under them.
//
// The library offers one entry, LumoraCommandMain: the main of a command's kind (an int of
// ReaderCommand::Kind), null for a kind that is not one of these commands.

#include "reader/command/readercommand.h"

#include <QString>
#include <QStringList>

class QTextStream;

namespace Lumora {

using CommandMain
    = int (*)(const QStringList &arguments, const QString &programFolder, QTextStream &out, QTextStream &err);
using CommandMainLookup = CommandMain (*)(int kind);

// True for the kinds the library runs.
constexpr bool RunsFromCommandLibrary(ReaderCommand::Kind kind)
{
    using K = ReaderCommand::Kind;
    return kind == K::Check || kind == K::Align || kind == K::ExportEpub || kind == K::Import;
}

} // namespace Lumora
