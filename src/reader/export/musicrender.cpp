// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/export/musicrender.h"

#include "platform/core/error.h"
#include "platform/media/audioformat.h"
#include "platform/media/midisequence.h"
#include "platform/media/midisynth.h"
#include "platform/media/soundfontfolders.h"

#include <QFile>
#include <QFileInfo>

namespace Lumora {

namespace {

// What the last notes may ring on for after the file's end, and how often that is looked at.
constexpr qint64 MaxReleaseFrames = qint64(Audio::SampleRate) * 4;
// The release is rendered in whole steps, so it may run past the limit by up to 1023 frames.
constexpr int ReleaseStep = 1024;

} // namespace

MusicRenderer::MusicRenderer()
{
    const QString soundFont = findSoundFont(defaultSoundFontFolders());
    if (soundFont.isEmpty())
        throw Error(QStringLiteral("No General MIDI SoundFont is installed"));
    m_synth = MidiSynth::load(soundFont);
}

// Defined here, where MidiSynth is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
MusicRenderer::~MusicRenderer() = default;

std::vector<float> MusicRenderer::render(const QString &midiFile)
{
    QFile file(midiFile);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Cannot open file %1.").arg(midiFile));
    const MidiSequence sequence = MidiSequence::parse(file.readAll(), QFileInfo(midiFile).fileName());

    // The synthesizer is kept from one piece to the next, so its state is reset before each.
    m_synth->resetBlock(0);
    std::vector<float> out;
    out.reserve(size_t(sequence.lengthFrames() + MaxReleaseFrames) * 2);
    qint64 frame = 0;
    // Appends stereo sound up to the given frame in blocks of at most 4096: 10000 frames are
    // rendered as 4096, 4096 and 1808. Does nothing if that frame is already reached.
    const auto renderTo = [&](qint64 until) {
        while (frame < until) {
            const int n = int(qMin<qint64>(until - frame, 4096));
            const size_t at = out.size();
            out.resize(at + size_t(n) * 2);
            m_synth->render(out.data() + at, n);
            frame += n;
        }
    };
    for (const MidiSequence::Event &e : sequence.events()) {
        // Sound up to the event is rendered before the event is sent, so it takes effect at its
        // own frame; events on the same frame follow each other with nothing rendered between.
        renderTo(e.frame);
        if (e.status == MidiSequence::ResetStatus)
            m_synth->resetBlock(0);
        else
            m_synth->send(0, e);
    }
    renderTo(sequence.lengthFrames());
    const qint64 end = frame + MaxReleaseFrames;
    while (m_synth->isSounding() && frame < end)
        renderTo(frame + ReleaseStep);
    // Notes still ringing when the limit was reached are cut here, so they don't carry on in the
    // synthesizer.
    m_synth->silenceBlock(0);
    return out;
}

} // namespace Lumora
