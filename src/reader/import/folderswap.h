// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two folders of one file system trading places at once, so that a reader of either path
// sees the old tree or the new one, never a mix or nothing. Where the file system cannot
// exchange them in one step, the second is renamed aside, the first put in its place and
// the second moved to where the first was, undone when a step fails.

#include <QString>

namespace Lumora {

// True when a now lies at b and b at a; false (and both where they were) otherwise.
bool ExchangeFolders(const QString &a, const QString &b);

} // namespace Lumora
