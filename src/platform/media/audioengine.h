// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mixer behind every MediaPlayer. It holds the open sound devices, mixes the playing
// ones into stereo buffers and hands them to its output: the sound card through SDL2 on
// SDL's audio thread, or a silent sink that consumes samples in real time where no sound
// card opens; in Manual mode nothing pulls but the caller (tests drive time with pull()).
//
// Start-up is kept off the caller's path: the constructor only scans for a SoundFont and
// starts a worker thread, which opens the output and then loads the SoundFont. A program
// that has its first window to show may hold that worker back until start(): devices can
// be opened and played meanwhile, and sound once it runs. A MIDI device may be opened and
// played while the SoundFont still loads; it stands at its start until the synthesizer is
// ready (or, should the load fail, runs on in silence).
//
// Besides whole sounds and MIDI pieces, a device may be a stream: a producer thread appends
// mono samples at its own rate as they are made, and the mixer resamples and plays them as
// they arrive, playing silence while it waits for more (its position then stands still),
// until the producer marks the end and the rest has played.
//
// Every device has a gain (0..1, default 1) that follows a new value over a short ramp, so
// that a change never clicks. MIDI pieces share one synthesizer: the gain of the loudest
// playing piece applies to all of them.
//
// Every member may be called from any thread; devices are normally driven from the UI
// thread through MediaPlayer. One lock guards the devices; the audio thread holds it only
// while it mixes one buffer.

#include "platform/media/soundfontfolders.h"

#include <QString>
#include <QStringList>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Lumora {

class AudioOutput;
class MidiSequence;
class MidiSynth;
class SampledSound;

class AudioEngine
{
public:
    enum class Output { Automatic, Silent, Manual };
    enum class SoundFontState { Loading, Ready, Missing, Failed };

    struct Options
    {
        Output output = Output::Automatic;
        QStringList soundFontFolders = defaultSoundFontFolders();
        // The output and the SoundFont wait for start() (or for a wait below).
        bool startWhenTold = false;
    };

    struct DeviceStatus
    {
        bool playing = false;
        qint64 position = 0; // frames at Audio::SampleRate
        qint64 length = 0; // of a stream: the frames appended so far
        bool ended = true; // a stream: the producer has marked its end
    };

    // Observes every mixed buffer on the mixing thread, with the lock held: keep it short.
    using MixObserver = std::function<void(const float *stereo, int frames)>;
    // Called once on the mixing thread, with the lock held: keep it short (post a queued
    // call, wake a thread) and never call the engine from it.
    using Cue = std::function<void()>;

    AudioEngine();
    explicit AudioEngine(Options options);
    ~AudioEngine();
    AudioEngine(const AudioEngine &) = delete;
    AudioEngine &operator=(const AudioEngine &) = delete;

    // Manual mode: mixes the next frames into out (interleaved stereo) and advances every
    // playing device by that much. Other modes leave the devices alone and give silence.
    void pull(float *out, int frames);
    std::vector<float> pull(int frames);

    // Starts the output and the SoundFont load that the options held back; after the
    // first call, and after shutdown(), it changes nothing.
    void start();
    // Stops the output and the worker thread; devices stay open but no longer advance.
    void shutdown();

    // Blocks until the output runs; its name then is "SDL <driver>", "silent" or "manual".
    // Both waits start what the options held back.
    QString waitUntilStarted();
    // Blocks until the SoundFont load has ended; true when the synthesizer is ready.
    bool waitForSoundFont();
    SoundFontState soundFontState() const;

    void setMixObserver(MixObserver observer);

    // Devices, as MediaPlayer uses them. The add functions raise Lumora::Error when no
    // SoundFont can serve a MIDI device, or when every channel block is taken.
    quint64 addSampled(std::shared_ptr<const SampledSound> sound);
    quint64 addMidi(std::shared_ptr<const MidiSequence> sequence);
    // A stream of mono samples at sourceRate (Hz), not yet playing; play() starts it.
    // Its samples are resampled as they come (StreamResampler), which holds back under a
    // millisecond of them; endStream() lets the last of them through.
    quint64 addStream(int sourceRate);
    // Appends to a stream; ignored for any other device, a removed one or an ended stream.
    void appendStream(quint64 device, const qint16 *samples, int count);
    // No more samples will come: the stream stops playing when the rest has played.
    void endStream(quint64 device);
    void remove(quint64 device);
    // At the end, play rewinds to the start first; while playing it changes nothing.
    void play(quint64 device);
    // Halts the device where it is.
    void stop(quint64 device);
    // Clamped to 0..1; reached over RampFrames.
    void setGain(quint64 device, float gain);
    float gain(quint64 device) const;
    static constexpr int RampFrames = 882; // 20 ms
    DeviceStatus status(quint64 device) const;
    // Calls cue after the mix of the buffer in which the device's position reaches frame, or
    // in which it stands at its end, not playing (a stream: ended and played out), so that
    // a listener hears of it when the sound does, and not before; at the next mix when
    // either already holds. A device may hold several cues, each called once; remove()
    // drops them uncalled.
    void addCue(quint64 device, qint64 frame, Cue cue);

private:
    struct Voice;
    struct Stream;

    void startUp(QString applicationName);
    void mix(float *out, int frames);
    void mixChunk(float *out, int frames);
    void callDueCues();
    void mixMidi(float *out, int frames);
    void mixStream(Voice &voice, float *out, int frames);
    void dispatchDue(Voice &voice);
    void rewind(Voice &voice);
    Voice *find(quint64 device) const;

    const Options m_options;
    QString m_soundFontPath;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::unique_ptr<Voice>> m_voices;
    quint64 m_nextDevice = 1;
    quint32 m_usedBlocks = 0;
    std::unique_ptr<MidiSynth> m_synth;
    SoundFontState m_soundFontState = SoundFontState::Loading;
    QString m_soundFontError;
    QString m_outputName;
    bool m_outputStarted = false;
    bool m_workerStarted = false;
    bool m_shutDown = false;
    MixObserver m_observer;
    std::vector<float> m_scratch;
    float m_midiGain = 1.0f;

    // Written by the worker, read once it has been joined.
    std::unique_ptr<AudioOutput> m_output;
    std::thread m_worker;
};

} // namespace Lumora
