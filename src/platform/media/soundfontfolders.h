// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the system keeps its SoundFonts, and which of them plays General MIDI.

#include <QString>
#include <QStringList>

namespace Lumora {

// The system's SoundFont folders, most usual first.
QStringList defaultSoundFontFolders();

// The General MIDI SoundFont in the first folder that has one: "default-GM.sf2" (or
// ".sf3") where present, else the first other SoundFont by name; empty when none exists.
QString findSoundFont(const QStringList &folders);

} // namespace Lumora
