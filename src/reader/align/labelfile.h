// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label file the aligner writes beside a recording, in Audacity's label-track text:
// one word a line, "start<TAB>end<TAB>word", times in seconds with six decimals and a
// decimal point, the words in the text's order, UTF-8. What reading aloud reads back with
// MatchVoiceLabels().
//
// write() replaces the file whole or not at all: the new text goes to a file of its own
// beside it, which takes the old one's name only once every byte is written.

#include "platform/speech/speechtext.h"
#include "reader/align/wordaligner.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace Lumora {

class LabelFile
{
public:
    // The labels of the placed words; words are the text's (TextWords(text)), one per entry
    // of alignment.words.
    static QByteArray format(const QString &text, const QList<TextSpan> &words, const WordAligner::Result &alignment);

    // Writes bytes to the file at path (on disk), atomically; false with *error set (the
    // system's reason) when it cannot, the old file left as it was.
    static bool write(const QString &path, const QByteArray &bytes, QString *error);
};

} // namespace Lumora
