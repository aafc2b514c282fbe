// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/midisynth.h"

#include "platform/core/error.h"
#include "platform/media/audioformat.h"
#include "platform/media/soundcalls.h"

#include <QFile>
#include <QLoggingCategory>

#include <mutex>

namespace Lumora {

namespace {

Q_LOGGING_CATEGORY(lcSynth, "lumora.media.synth", QtInfoMsg)

constexpr int ChannelsPerBlock = 16;
constexpr int DrumChannel = 9;
constexpr int Polyphony = 128;

void logFromSynth(int level, const char *message, void *)
{
    if (level <= FLUID_ERR)
        qCWarning(lcSynth, "%s", message);
    else
        qCDebug(lcSynth, "%s", message);
}

void routeSynthLog()
{
    // The library writes to stderr by default; its log setting is process-wide.
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluidSynth().fluid_set_log_function(level, level <= FLUID_WARN ? logFromSynth : nullptr, nullptr);
    });
}

} // namespace

std::unique_ptr<MidiSynth> MidiSynth::load(const QString &soundFontPath)
{
    routeSynthLog();
    std::unique_ptr<MidiSynth> synth(new MidiSynth);
    synth->m_settings = fluidSynth().new_fluid_settings();
    fluidSynth().fluid_settings_setnum(synth->m_settings, "synth.sample-rate", Audio::SampleRate);
    fluidSynth().fluid_settings_setint(synth->m_settings, "synth.midi-channels", Blocks * ChannelsPerBlock);
    // The engine's lock already serialises every call.
    fluidSynth().fluid_settings_setint(synth->m_settings, "synth.threadsafe-api", 0);
    // Pinning the samples in memory fails without privileges and gains nothing here.
    fluidSynth().fluid_settings_setint(synth->m_settings, "synth.lock-memory", 0);
    // Each voice costs about 10 KiB whether it sounds or not. The sample book's pieces
    // sound at most 90 at once, counting the notes still dying away; past 128 the quietest
    // dying notes make way, which is not heard.
    fluidSynth().fluid_settings_setint(synth->m_settings, "synth.polyphony", Polyphony);
    // Only the instruments a piece selects are read from the SoundFont, when it selects
    // them: a General MIDI SoundFont holds a hundred and more, a piece uses a handful.
    fluidSynth().fluid_settings_setint(synth->m_settings, "synth.dynamic-sample-loading", 1);
    synth->m_synth = fluidSynth().new_fluid_synth(synth->m_settings);
    if (!synth->m_synth)
        raise(QStringLiteral("The MIDI synthesizer cannot be started"));
    for (int block = 0; block < Blocks; ++block)
        fluidSynth().fluid_synth_set_channel_type(
            synth->m_synth, block * ChannelsPerBlock + DrumChannel, CHANNEL_TYPE_DRUM);
    if (fluidSynth().fluid_synth_sfload(synth->m_synth, QFile::encodeName(soundFontPath).constData(), 1)
        == FLUID_FAILED)
        raise(QStringLiteral("The SoundFont \"%1\" cannot be loaded").arg(soundFontPath));
    return synth;
}

MidiSynth::~MidiSynth()
{
    if (m_synth)
        fluidSynth().delete_fluid_synth(m_synth);
    fluidSynth().delete_fluid_settings(m_settings);
}

void MidiSynth::resetBlock(int block)
{
    for (int c = 0; c < ChannelsPerBlock; ++c) {
        const int ch = block * ChannelsPerBlock + c;
        fluidSynth().fluid_synth_all_sounds_off(m_synth, ch);
        fluidSynth().fluid_synth_cc(m_synth, ch, 121, 0); // reset all controllers
        // What 121 leaves alone: bank, volume, pan, expression, effects, parameter number.
        fluidSynth().fluid_synth_cc(m_synth, ch, 0, 0);
        fluidSynth().fluid_synth_cc(m_synth, ch, 32, 0);
        fluidSynth().fluid_synth_cc(m_synth, ch, 7, 100);
        fluidSynth().fluid_synth_cc(m_synth, ch, 10, 64);
        fluidSynth().fluid_synth_cc(m_synth, ch, 11, 127);
        fluidSynth().fluid_synth_cc(m_synth, ch, 91, 40);
        fluidSynth().fluid_synth_cc(m_synth, ch, 93, 0);
        fluidSynth().fluid_synth_cc(m_synth, ch, 101, 127);
        fluidSynth().fluid_synth_cc(m_synth, ch, 100, 127);
        fluidSynth().fluid_synth_pitch_wheel_sens(m_synth, ch, 2);
        fluidSynth().fluid_synth_pitch_bend(m_synth, ch, 8192);
        fluidSynth().fluid_synth_program_change(m_synth, ch, 0);
    }
}

void MidiSynth::silenceBlock(int block)
{
    for (int c = 0; c < ChannelsPerBlock; ++c)
        fluidSynth().fluid_synth_all_sounds_off(m_synth, block * ChannelsPerBlock + c);
}

void MidiSynth::send(int block, const MidiSequence::Event &e)
{
    if (e.status == MidiSequence::ResetStatus) {
        resetBlock(block);
        return;
    }
    const int ch = block * ChannelsPerBlock + (e.status & 0x0F);
    switch (e.status & 0xF0) {
    case 0x80:
        fluidSynth().fluid_synth_noteoff(m_synth, ch, e.data1);
        break;
    case 0x90:
        fluidSynth().fluid_synth_noteon(m_synth, ch, e.data1, e.data2);
        break;
    case 0xA0:
        fluidSynth().fluid_synth_key_pressure(m_synth, ch, e.data1, e.data2);
        break;
    case 0xB0:
        fluidSynth().fluid_synth_cc(m_synth, ch, e.data1, e.data2);
        break;
    case 0xC0:
        fluidSynth().fluid_synth_program_change(m_synth, ch, e.data1);
        break;
    case 0xD0:
        fluidSynth().fluid_synth_channel_pressure(m_synth, ch, e.data1);
        break;
    case 0xE0:
        fluidSynth().fluid_synth_pitch_bend(m_synth, ch, e.data1 | e.data2 << 7);
        break;
    default:
        break;
    }
}

void MidiSynth::render(float *out, int frames)
{
    fluidSynth().fluid_synth_write_float(m_synth, frames, out, 0, 2, out, 1, 2);
}

bool MidiSynth::isSounding() const
{
    return fluidSynth().fluid_synth_get_active_voice_count(m_synth) > 0;
}

} // namespace Lumora
