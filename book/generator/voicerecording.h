// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The book maker's recording of a story, made by code: the page as the reader hands it to
// the voice (its title, a line break, its text, read from the disc folder's laid-out
// texts), spoken by a narrator of its own (another voice of the speech library, slower
// and deeper than the reader's), with a second of quiet at the ends and a small room's
// reverberation and hiss, written as voice/b<N>.wav (44.1 kHz, 16-bit mono). Its word
// labels are not made here: "Lumora --align" writes them, as a book maker would.

#include <QString>

namespace Lumora::Book {

// The stories that get a recording.
inline constexpr int RecordedStories[] = { 90 };

bool writeVoiceRecordings(const QString &disc, QString *error);

} // namespace Lumora::Book
