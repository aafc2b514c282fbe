// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A piece of the book's music rendered as the reader plays it: its MIDI file through the
// reader's synthesizer with the system's General MIDI SoundFont, into memory, to the end of
// its last note's release (at most a few seconds after its last event).

#include <QString>

#include <memory>
#include <vector>

namespace Lumora {

class MidiSynth;

class MusicRenderer
{
public:
    // Loads the SoundFont; raises Lumora::Error when there is none or it cannot be loaded.
    MusicRenderer();
    ~MusicRenderer();

    // Interleaved stereo at Audio::SampleRate. Raises the reader's error for a file that
    // cannot be read or is not MIDI.
    std::vector<float> render(const QString &midiFile);

private:
    std::unique_ptr<MidiSynth> m_synth;
};

} // namespace Lumora
