// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Labels held against the recording they mark, for the content check: labels that lie
// beyond the recording's end (never lit, or cut short), labels that overlap the one before
// or start before it (the labels run backwards in time), and labels whose span is silent in
// the recording (a label file made for another take). Each kind lists the labels, counted
// from 1 in the file's order of words.

#include "reader/readaloud/voicelabels.h"

#include <QList>

#include <vector>

namespace Lumora {

class LabelReview
{
public:
    // recording: interleaved stereo at Audio::SampleRate, as SampledSound holds it.
    LabelReview(const QList<VoiceLabel> &labels, const std::vector<float> &recording);

    const QList<int> &beyondEnd() const { return m_beyondEnd; }
    const QList<int> &overlapping() const { return m_overlapping; }
    const QList<int> &backwards() const { return m_backwards; }
    const QList<int> &silent() const { return m_silent; }
    qint64 recordingFrames() const { return m_frames; }

private:
    qint64 m_frames = 0;
    QList<int> m_beyondEnd;
    QList<int> m_overlapping;
    QList<int> m_backwards;
    QList<int> m_silent;
};

} // namespace Lumora
