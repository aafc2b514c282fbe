// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/commandlibrary.h"

#include "reader/align/aligncommand.h"
#include "reader/check/checkcommand.h"
#include "reader/export/epubcommand.h"
#include "reader/import/importcommand.h"

#include <QtGlobal>

namespace {

// Gives the function that runs a command of the asked kind, without running it; RunAlignCommand()
// fits RunAlign() to the exact signature of CommandMain.
int RunAlignCommand(const QStringList &arguments, const QString &programFolder, QTextStream &out, QTextStream &err)
{
    return Lumora::RunAlign(arguments, programFolder, out, err);
}

} // namespace

extern "C" Q_DECL_EXPORT Lumora::CommandMain LumoraCommandMain(int kind)
{
    using K = Lumora::ReaderCommand::Kind;
    // Any int may come in, and one that names no command here ends in null. The cases must agree
    // with RunsFromCommandLibrary().
    switch (K(kind)) {
    case K::Check:
        return Lumora::RunContentCheck;
    case K::Align:
        return RunAlignCommand;
    case K::ExportEpub:
        return Lumora::RunExportEpub;
    case K::Import:
        return Lumora::RunImport;
    default:
        break;
    }
    return nullptr;
}
