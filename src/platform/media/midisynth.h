// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The FluidSynth synthesizer that every MIDI device shares, loaded with one SoundFont.
// Its 256 channels form 16 blocks of 16; each open MIDI device owns one block, so two
// pieces never disturb each other's programs and controllers, and one SoundFont load
// serves them all. Channel 9 of every block is a drum channel, as in General MIDI.
//
// Not thread-safe: the audio engine serialises every call under its own lock.

#include "platform/media/midisequence.h"

#include <QString>

#include <memory>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

namespace Lumora {

class MidiSynth
{
public:
    static constexpr int Blocks = 16;

    // Creates the synthesizer and loads the SoundFont (slow: run it off the UI thread).
    // Raises Lumora::Error "The SoundFont "<path>" cannot be loaded" on failure.
    static std::unique_ptr<MidiSynth> load(const QString &soundFontPath);
    ~MidiSynth();
    MidiSynth(const MidiSynth &) = delete;
    MidiSynth &operator=(const MidiSynth &) = delete;

    // Every channel of the block silent and back to its start-up program and controllers.
    void resetBlock(int block);
    // Every sound of the block's channels cut at once.
    void silenceBlock(int block);
    // One event of a sequence, sent to the block's channel of the same number.
    void send(int block, const MidiSequence::Event &event);

    // Renders frames of interleaved stereo, overwriting out.
    void render(float *out, int frames);
    // True while any note or its release still sounds.
    bool isSounding() const;

private:
    MidiSynth() = default;

    fluid_settings_t *m_settings = nullptr;
    fluid_synth_t *m_synth = nullptr;
};

} // namespace Lumora
