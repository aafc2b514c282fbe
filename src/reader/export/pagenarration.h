// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a published page is read aloud with, and when each part of its text is heard: the
// book maker's recording (voice/b<N>.wav) where the story has one, its clips from its labels
// (a clip per word where the labels mark words one by one, per sentence where they mark
// sentences, the page as one clip without labels); otherwise the reader's voice at its
// default pace, a clip per word from the voice's own word events. The sound is mono.

#include "reader/readaloud/readaloudtext.h"

#include <QString>

#include <vector>

namespace Lumora {

class SpeechReference;

struct PageNarration
{
    enum class Source { None, RecordingWords, RecordingSentences, Recording, Voice };
    struct Clip
    {
        enum class Target { Word, Sentence, Page };
        Target target = Target::Word;
        int index = 0; // into the text's words() or sentences()
        qint64 begin = 0; // frames
        qint64 end = 0;
    };

    Source source = Source::None;
    std::vector<float> samples;
    int sampleRate = 0;
    QList<Clip> clips; // in reading order, none overlapping
    // Why the page is not narrated as it might have been (the voice missing); empty otherwise.
    QString note;

    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

// recording, labels: the formed paths of the story's recording and labels (which may not
// exist); voice: nullptr for no narration by the voice.
PageNarration NarratePage(
    const ReadAloudText &text, const QString &recording, const QString &labels, const SpeechReference *voice);

// Source::... as the summary names it: "recording (words)", "voice", ...
QString SourceName(PageNarration::Source source);

} // namespace Lumora
