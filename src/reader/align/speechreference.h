// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A page spoken by the reader's voice into memory, for the aligner to compare a recording
// with: the samples at the speech library's own rate and the sample where each word of the
// text (as TextWords() splits it) begins.
//
// The speech library is opened by its soname while the program runs, as reading aloud
// opens it, and set to the Russian voice (or another of its voices) before each text.
// The library keeps its state per process: speak() must not run beside reading aloud or
// another speak() in the same process.

#include "platform/speech/speechsynthesizer.h"

#include <QString>

#include <vector>

namespace Lumora {

class SpeechReference
{
public:
    struct Speech
    {
        std::vector<float> samples; // mono, -1..1
        int sampleRate = 0;
        // One entry per word of the text: its first sample, or -1 where the library gave
        // no word event for it (the second half of some numbers, a word it skips).
        std::vector<qint64> wordStarts;
        // Why nothing was spoken (no library, no voice data, no such voice); empty on success.
        QString error;
    };

    explicit SpeechReference(QString library = SpeechSynthesizer::defaultLibrary());

    // voice: a voice name the library knows, such as "ru" or "ru+f3"; pitch 0..100 (the
    // library's own default is 50).
    Speech speak(const QString &text, int wordsPerMinute = SpeechSynthesizer::DefaultRate,
        const QString &voice = QStringLiteral("ru"), int pitch = 50) const;

private:
    QString m_library;
};

} // namespace Lumora
