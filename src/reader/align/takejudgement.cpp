// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/align/takejudgement.h"

#include "platform/media/audioformat.h"
#include "platform/speech/speechsynthesizer.h"
#include "reader/align/speechreference.h"

namespace Lumora {

WordAligner::Result TakeJudgement::alignPage(
    const QString &text, const std::vector<float> &stereo, const QString &speechLibrary, QString *error)
{
    const SpeechReference::Speech reference
        = SpeechReference(speechLibrary).speak(text, SpeechSynthesizer::DefaultRate);
    if (!reference.error.isEmpty()) {
        *error = reference.error;
        return {};
    }
    std::vector<float> mono(stereo.size() / 2);
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
    return WordAligner::align(mono, Audio::SampleRate, reference);
}

QString TakeJudgement::refusal(const WordAligner::Result &alignment)
{
    const int words = int(alignment.words.size());
    if (!alignment.heard)
        return QStringLiteral("the recording holds nothing but silence");
    if (alignment.seconds < ShortestShare * alignment.referenceSeconds)
        return QStringLiteral("the recording is too short for the page's text: %1 s for %2 words, which the voice "
                              "reads in %3 s")
            .arg(QString::number(alignment.seconds, 'f', 2))
            .arg(words)
            .arg(QString::number(alignment.referenceSeconds, 'f', 1));
    if (alignment.found < FoundShare * words)
        return QStringLiteral("the recording does not match the page's text: %1 of %2 words found")
            .arg(alignment.found)
            .arg(words);
    return {};
}

} // namespace Lumora
