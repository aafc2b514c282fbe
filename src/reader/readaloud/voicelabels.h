// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label file beside a page's recording, in Audacity's label-track text: one label a
// line, "start<TAB>end<TAB>label", times in seconds with a decimal point; spectral lines
// (starting with a backslash) and blank lines are passed over. Labels are matched in
// order to the words of the page text: each is a word or a run of words (a sentence) of
// it, found at or after the end of the one before, ignoring letter case, "ё" against "е",
// stress marks, punctuation and spacing. A label without words marks nothing.

#include "platform/speech/speechtext.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace Lumora {

struct VoiceLabel
{
    qint64 startFrame = 0; // at Audio::SampleRate
    qint64 endFrame = 0;
    TextSpan span; // in the page text
};

struct VoiceLabels
{
    QList<VoiceLabel> labels;
    // Why the file cannot be used (malformed, or a label not in the text); empty if it can.
    QString problem;
};

// The file's bytes are UTF-8, or Windows-1251 when they are not valid UTF-8.
VoiceLabels MatchVoiceLabels(const QByteArray &file, const QString &pageText);

} // namespace Lumora
