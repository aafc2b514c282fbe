// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/programstart.h"

#include <QProcess>

namespace Lumora {

bool StartProgram(const QString &program, const QString &workingDirectory)
{
    // No shell in between: nothing in the path is interpreted, and no length limit applies.
    return QProcess::startDetached(program, QStringList(), workingDirectory);
}

} // namespace Lumora
