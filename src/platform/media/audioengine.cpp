// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/audioengine.h"

#include "platform/core/error.h"
#include "platform/core/threadname.h"
#include "platform/media/audioformat.h"
#include "platform/media/audiooutput.h"
#include "platform/media/midisequence.h"
#include "platform/media/midisynth.h"
#include "platform/media/sampledsound.h"
#include "platform/media/streamresampler.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

namespace Lumora {

namespace {

// Sums sampled sounds, streams and MIDI pieces into interleaved stereo, with shared voices and
// mixer state guarded by m_mutex. Callers create a voice, get its id and later change its fields
// through that id; positions move forward in the mix. mix() runs on the output's thread, or on the
// caller's in Manual mode, and for each chunk mixes the voices, calls the observer, then calls the
// cues that are due. A worker launched by start() opens the output first and loads the synthesizer
// second, signalling m_changed after both. Teardown has to join that worker before the output it
// wrote may go.
Q_LOGGING_CATEGORY(lcEngine, "lumora.media.engine", QtInfoMsg)

// Mixing works through a fixed scratch buffer, so any pull size is cut into chunks.
constexpr int ChunkFrames = 2048;

// One step of a gain ramp: gain moves towards target by at most 1/RampFrames.
inline float stepGain(float &gain, float target)
{
    // With 882 ramp frames a full swing from 0 to 1 takes 882 calls, and a change from 1 to 0.5
    // takes 441.
    constexpr float step = 1.0f / float(AudioEngine::RampFrames);
    // The min and max stop the last step from overshooting, so gain lands exactly on target. The
    // unscaled mixing paths compare with 1.0f exactly and rely on that.
    if (gain < target)
        gain = std::min(target, gain + step);
    else if (gain > target)
        gain = std::max(target, gain - step);
    return gain;
}

} // namespace

// A stream's samples, mono, at the engine's rate once resampled as they came in. The
// front that has played is dropped now and then, so a long stream holds only what is still
// to play.
struct AudioEngine::Stream
{
    explicit Stream(int sourceRate)
        : resampler(sourceRate)
    {
    }

    StreamResampler resampler;
    // Stream frame f sits at samples[f - dropped]: with 50000 frames dropped, frame 50010 is
    // samples[10].
    std::vector<float> samples;
    qint64 dropped = 0; // frames before samples[0]
    bool ended = false;
};

// One open device. Exactly one of sound, midi and stream is set by the add functions, and the
// mixer picks its path by which one it is. Position and length count frames at the engine's rate
// for all three.
struct AudioEngine::Voice
{
    quint64 id = 0;
    std::shared_ptr<const SampledSound> sound;
    std::shared_ptr<const MidiSequence> midi;
    // Index of the synthesizer channel block a MIDI piece owns until remove(); stays -1 for sounds
    // and streams.
    int block = -1;
    // Index of the first MIDI event not yet sent; it must go back to 0 together with position.
    size_t nextEvent = 0;
    qint64 position = 0;
    qint64 length = 0;
    bool playing = false;
    // The gain in use now, which steps towards targetGain while the voice plays. MIDI voices
    // contribute just their targetGain, since the ramp for them runs on m_midiGain.
    float gain = 1.0f;
    float targetGain = 1.0f;
    std::unique_ptr<Stream> stream;
    std::vector<std::pair<qint64, Cue>> cues; // frame, cue
};

AudioEngine::AudioEngine()
    : AudioEngine(Options())
{
}

AudioEngine::AudioEngine(Options options)
    : m_options(std::move(options))
    , m_scratch(size_t(ChunkFrames) * Audio::Channels)
{
    // Only a directory scan here: whether a SoundFont exists must be known at once, so
    // that opening a MIDI file can say so, but loading it can wait.
    m_soundFontPath = findSoundFont(m_options.soundFontFolders);
    // Loading is set even while the worker is held back, so a MIDI file can be opened before
    // anything has begun to load.
    m_soundFontState = m_soundFontPath.isEmpty() ? SoundFontState::Missing : SoundFontState::Loading;
    // Manual mode has no output to open, so it counts as started from here and waitUntilStarted()
    // does not block.
    m_outputStarted = m_options.output == Output::Manual;
    if (m_outputStarted)
        m_outputName = QStringLiteral("manual");
    // Comes last because the worker reads the members set above.
    if (!m_options.startWhenTold)
        start();
}

void AudioEngine::start()
{
    std::lock_guard lock(m_mutex);
    // Both wait functions call start() each time, so repeated calls must not replace a running
    // thread.
    if (m_workerStarted || m_shutDown)
        return;
    m_workerStarted = true;
    // Manual mode without a SoundFont leaves the worker nothing to do, so no thread is made.
    if (m_outputStarted && m_soundFontState != SoundFontState::Loading)
        return;
    // Read on the caller's thread and copied into the worker, which then need not touch the
    // application object.
    const QString applicationName = QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
    // Assigned with the lock held. shutdown() sets m_shutDown under the same lock, so afterwards
    // it finds either a complete thread to join or none, and no later start() can add one.
    m_worker = std::thread([this, applicationName] {
        NameThisThread("lumora-audio");
        startUp(applicationName);
    });
}

// A std::thread destroyed while joinable ends the program, so the worker has to be joined before
// the members go.
AudioEngine::~AudioEngine()
{
    shutdown();
}

void AudioEngine::startUp(QString applicationName)
{
    if (m_options.output != Output::Manual) {
        auto output = std::make_unique<AudioOutput>([this](float *out, int frames) { mix(out, frames); });
        // Started without the lock, because the output's callback is mix(), which takes it.
        output->start(m_options.output == Output::Silent ? AudioOutput::Kind::Silent : AudioOutput::Kind::Automatic,
            applicationName);
        qCDebug(lcEngine) << "audio output:" << output->name();
        {
            std::lock_guard lock(m_mutex);
            m_outputName = output->name();
            m_outputStarted = true;
            m_output = std::move(output);
        }
        m_changed.notify_all();
    }
    // Read without the lock: once the worker runs, no other thread changes this state. Missing
    // ends the work here.
    if (m_soundFontState != SoundFontState::Loading)
        return;
    std::unique_ptr<MidiSynth> synth;
    QString error;
    try {
        // Loaded into a local without the lock, so that mixing and device calls go on during a
        // long load.
        synth = MidiSynth::load(m_soundFontPath);
    } catch (const Error &e) {
        error = e.message();
    }
    {
        std::lock_guard lock(m_mutex);
        if (synth) {
            m_synth = std::move(synth);
            // Pieces opened during the load got a block but no reset, as there was no synthesizer
            // then; they get it now, before the next mix can send their first events.
            for (const auto &voice : m_voices)
                if (voice->midi)
                    m_synth->resetBlock(voice->block);
            m_soundFontState = SoundFontState::Ready;
        } else {
            qCWarning(lcEngine) << error;
            // Kept as the text addMidi() raises from now on. Pieces already open are then advanced
            // silently by mixChunk().
            m_soundFontError = error;
            m_soundFontState = SoundFontState::Failed;
        }
    }
    m_changed.notify_all();
}

// The order matters: the flag stops a later start(), the join waits for a load in progress, and
// then the output the worker stored can be closed. A second call returns at once.
void AudioEngine::shutdown()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_shutDown)
            return;
        m_shutDown = true;
        // Held back and never started: nothing will load the SoundFont now.
        if (!m_workerStarted && m_soundFontState == SoundFontState::Loading)
            m_soundFontState = SoundFontState::Failed;
    }
    // Wakes waitUntilStarted(), which gives up on m_shutDown, and waitForSoundFont(), which sees
    // Failed if the worker was never started.
    m_changed.notify_all();
    if (m_worker.joinable())
        m_worker.join();
    // Not under the lock: closing waits for a mix in progress, which takes the lock.
    m_output.reset();
}

QString AudioEngine::waitUntilStarted()
{
    start();
    std::unique_lock lock(m_mutex);
    // When shutdown comes before the output has started, the wait ends with an empty name.
    m_changed.wait(lock, [this] { return m_outputStarted || m_shutDown; });
    return m_outputName;
}

bool AudioEngine::waitForSoundFont()
{
    start();
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_soundFontState != SoundFontState::Loading; });
    return m_soundFontState == SoundFontState::Ready;
}

AudioEngine::SoundFontState AudioEngine::soundFontState() const
{
    std::lock_guard lock(m_mutex);
    return m_soundFontState;
}

void AudioEngine::setMixObserver(MixObserver observer)
{
    std::lock_guard lock(m_mutex);
    m_observer = std::move(observer);
}

void AudioEngine::pull(float *out, int frames)
{
    if (m_options.output != Output::Manual) {
        std::fill(out, out + qsizetype(frames) * Audio::Channels, 0.0f);
        return;
    }
    mix(out, frames);
}

std::vector<float> AudioEngine::pull(int frames)
{
    std::vector<float> out(size_t(std::max(frames, 0)) * Audio::Channels);
    pull(out.data(), frames);
    return out;
}

quint64 AudioEngine::addSampled(std::shared_ptr<const SampledSound> sound)
{
    auto voice = std::make_unique<Voice>();
    // Read before the move below empties the pointer.
    voice->length = sound->frames();
    voice->sound = std::move(sound);
    std::lock_guard lock(m_mutex);
    // Ids count up from 1 and are not reused, so the id of a removed device finds nothing rather
    // than a newer one.
    voice->id = m_nextDevice++;
    m_voices.push_back(std::move(voice));
    return m_voices.back()->id;
}

// Both SoundFont checks and the block search come before anything is claimed, so a raised error
// leaves no block marked and no voice added.
quint64 AudioEngine::addMidi(std::shared_ptr<const MidiSequence> sequence)
{
    auto voice = std::make_unique<Voice>();
    voice->length = sequence->lengthFrames();
    voice->midi = std::move(sequence);
    std::lock_guard lock(m_mutex);
    if (m_soundFontState == SoundFontState::Missing)
        raise(QStringLiteral("No General MIDI SoundFont is installed, so MIDI music cannot play"));
    if (m_soundFontState == SoundFontState::Failed)
        raise(m_soundFontError);
    int block = 0;
    // Bit b of m_usedBlocks marks block b as taken, and the lowest clear bit wins: with 0b0101 the
    // loop stops at block 1 and the mask becomes 0b0111.
    while (block < MidiSynth::Blocks && (m_usedBlocks & (1u << block)))
        ++block;
    if (block == MidiSynth::Blocks)
        raise(QStringLiteral("Too many MIDI files are open at once"));
    m_usedBlocks |= 1u << block;
    voice->block = block;
    // The block may have served an earlier piece. While the SoundFont still loads this is left to
    // startUp().
    if (m_synth)
        m_synth->resetBlock(block);
    voice->id = m_nextDevice++;
    m_voices.push_back(std::move(voice));
    return m_voices.back()->id;
}

// Starts with length 0 and not playing. play() may come before the first samples, as a stream that
// has not ended counts as playing even with nothing to play.
quint64 AudioEngine::addStream(int sourceRate)
{
    auto voice = std::make_unique<Voice>();
    voice->stream = std::make_unique<Stream>(sourceRate);
    std::lock_guard lock(m_mutex);
    voice->id = m_nextDevice++;
    m_voices.push_back(std::move(voice));
    return m_voices.back()->id;
}

void AudioEngine::appendStream(quint64 device, const qint16 *samples, int count)
{
    if (count <= 0)
        return;
    std::lock_guard lock(m_mutex);
    Voice *voice = find(device);
    if (!voice || !voice->stream || voice->stream->ended)
        return;
    Stream &stream = *voice->stream;
    stream.resampler.push(samples, count, stream.samples);
    // Length counts from the stream's first frame, including those already dropped: 50000 dropped
    // and 10000 held give 60000.
    voice->length = stream.dropped + qint64(stream.samples.size());
}

void AudioEngine::endStream(quint64 device)
{
    std::lock_guard lock(m_mutex);
    Voice *voice = find(device);
    if (!voice || !voice->stream)
        return;
    Stream &stream = *voice->stream;
    // The last samples are still held back for the filter's look-ahead: let them through.
    if (!stream.ended) {
        // Done once, behind the ended flag, so a repeated call adds no samples.
        stream.resampler.finish(stream.samples);
        voice->length = stream.dropped + qint64(stream.samples.size());
    }
    stream.ended = true;
    // A stream that had already run dry stops here, without waiting for another mix.
    if (voice->position >= voice->length)
        voice->playing = false;
}

void AudioEngine::setGain(quint64 device, float gain)
{
    std::lock_guard lock(m_mutex);
    Voice *voice = find(device);
    if (!voice)
        return;
    voice->targetGain = std::clamp(gain, 0.0f, 1.0f);
    // Silent devices need no ramp: a piece opened at a lower volume starts at it.
    if (!voice->playing)
        voice->gain = voice->targetGain;
}

// Reports the gain asked for, not the point the ramp has reached; 0 for an unknown device.
float AudioEngine::gain(quint64 device) const
{
    std::lock_guard lock(m_mutex);
    const Voice *voice = find(device);
    return voice ? voice->targetGain : 0.0f;
}

void AudioEngine::remove(quint64 device)
{
    // Declared outside the locked scope so that it outlives the lock.
    std::unique_ptr<Voice> removed;
    {
        std::lock_guard lock(m_mutex);
        const auto it
            = std::find_if(m_voices.begin(), m_voices.end(), [device](const auto &v) { return v->id == device; });
        if (it == m_voices.end())
            return;
        removed = std::move(*it);
        m_voices.erase(it);
        if (removed->midi) {
            // Silenced before the block's bit is cleared, so the notes do not sound on into the
            // next piece that takes the block.
            if (m_synth)
                m_synth->silenceBlock(removed->block);
            m_usedBlocks &= ~(1u << removed->block);
        }
    }
    // The sound's samples are freed here, outside the lock the audio thread waits on.
}

void AudioEngine::play(quint64 device)
{
    std::lock_guard lock(m_mutex);
    Voice *voice = find(device);
    if (!voice)
        return;
    if (voice->stream) {
        // A stream cannot rewind: once it has ended and played out, it stays at its end.
        voice->playing = !(voice->stream->ended && voice->position >= voice->length);
        return;
    }
    // A piece of length 0 is still at its end after the rewind, so the check below never starts
    // it.
    if (voice->position >= voice->length)
        rewind(*voice);
    if (voice->position < voice->length)
        voice->playing = true;
}

void AudioEngine::stop(quint64 device)
{
    std::lock_guard lock(m_mutex);
    Voice *voice = find(device);
    if (!voice)
        return;
    voice->playing = false;
    // Notes already begun would otherwise ring on, as their note-off events are not sent while the
    // piece stands still.
    if (voice->midi && m_synth)
        m_synth->silenceBlock(voice->block);
}

AudioEngine::DeviceStatus AudioEngine::status(quint64 device) const
{
    std::lock_guard lock(m_mutex);
    const Voice *voice = find(device);
    // An unknown device reads as not playing, at 0 of 0 frames, and ended.
    if (!voice)
        return {};
    return { voice->playing, voice->position, voice->length, !voice->stream || voice->stream->ended };
}

void AudioEngine::addCue(quint64 device, qint64 frame, Cue cue)
{
    std::lock_guard lock(m_mutex);
    if (Voice *voice = find(device))
        voice->cues.emplace_back(frame, std::move(cue));
}

// The caller must hold m_mutex, and may use the pointer only while it does: remove() can free the
// voice as soon as the lock is released.
AudioEngine::Voice *AudioEngine::find(quint64 device) const
{
    for (const auto &voice : m_voices)
        if (voice->id == device)
            return voice.get();
    return nullptr;
}

void AudioEngine::rewind(Voice &voice)
{
    voice.position = 0;
    voice.nextEvent = 0;
    if (voice.midi && m_synth)
        m_synth->resetBlock(voice.block);
}

void AudioEngine::mix(float *out, int frames)
{
    std::lock_guard lock(m_mutex);
    for (int done = 0; done < frames;) {
        // The scratch buffer holds 2048 frames, so a pull of 5000 is mixed as 2048, 2048 and 904.
        // Cues are checked after each of these, not just at the end of the pull.
        const int n = std::min(frames - done, ChunkFrames);
        float *chunk = out + qsizetype(done) * Audio::Channels;
        mixChunk(chunk, n);
        if (m_observer)
            m_observer(chunk, n);
        callDueCues();
        done += n;
    }
}

void AudioEngine::callDueCues()
{
    for (const auto &voice : m_voices) {
        if (voice->cues.empty())
            continue;
        // A starved stream also stands at its length, but it has not ended, so its later cues keep
        // waiting. At a true end, cues set beyond the length are called too.
        const bool atEnd
            = !voice->playing && voice->position >= voice->length && (!voice->stream || voice->stream->ended);
        auto &cues = voice->cues;
        for (size_t i = 0; i < cues.size();) {
            if (voice->position < cues[i].first && !atEnd) {
                ++i;
                continue;
            }
            // Taken out before the call: a cue is called once.
            const Cue cue = std::move(cues[i].second);
            // The next cue moves into slot i, so i is not advanced here.
            cues.erase(cues.begin() + qsizetype(i));
            cue();
        }
    }
}

void AudioEngine::mixChunk(float *out, int frames)
{
    const qsizetype samples = qsizetype(frames) * Audio::Channels;
    std::fill(out, out + samples, 0.0f);

    for (const auto &voice : m_voices) {
        if (voice->playing && voice->stream)
            mixStream(*voice, out, frames);
        if (!voice->playing || !voice->sound)
            continue;
        // Cut to what is left, so reading stays inside the sound: at frame 4096 of 5000, a request
        // for 2048 gives 904.
        const qint64 n = std::min<qint64>(frames, voice->length - voice->position);
        const float *source = voice->sound->samples().data() + voice->position * Audio::Channels;
        if (voice->gain == 1.0f && voice->targetGain == 1.0f) {
            for (qsizetype i = 0; i < n * Audio::Channels; ++i)
                out[i] += source[i];
        } else {
            for (qsizetype i = 0; i < n; ++i) {
                // One step per frame, shared by left and right, so that the ramp lasts the same
                // time on both channels.
                const float g = stepGain(voice->gain, voice->targetGain);
                out[2 * i] += source[2 * i] * g;
                out[2 * i + 1] += source[2 * i + 1] * g;
            }
        }
        voice->position += n;
        if (voice->position >= voice->length)
            voice->playing = false;
    }

    // While the SoundFont is loading neither branch runs, which is what keeps MIDI pieces at their
    // start.
    if (m_synth) {
        mixMidi(out, frames);
    } else if (m_soundFontState == SoundFontState::Failed) {
        // Without a synthesizer a piece still runs its course, silently, so it ends.
        for (const auto &voice : m_voices) {
            if (!voice->playing || !voice->midi)
                continue;
            voice->position += std::min<qint64>(frames, voice->length - voice->position);
            voice->playing = voice->position < voice->length;
        }
    }

    for (qsizetype i = 0; i < samples; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioEngine::mixStream(Voice &voice, float *out, int frames)
{
    Stream &stream = *voice.stream;
    // While starved the stream adds nothing and its position stands: silence, not an end.
    const qint64 n = std::min<qint64>(frames, voice.length - voice.position);
    // Position counts from the stream's first frame, so the dropped frames are subtracted to index
    // the buffer.
    const float *source = stream.samples.data() + (voice.position - stream.dropped);
    for (qint64 i = 0; i < n; ++i) {
        const float v = source[i] * stepGain(voice.gain, voice.targetGain);
        out[2 * i] += v;
        out[2 * i + 1] += v;
    }
    voice.position += n;
    if (stream.ended && voice.position >= voice.length)
        voice.playing = false;
    // Drop what has played once it is a good part of the buffer, so appends stay cheap.
    const qint64 played = voice.position - stream.dropped;
    // Both conditions must hold: a second's worth played, and at least half the buffer. With
    // 120000 samples held, 50000 played are kept and 60000 are dropped. The erase then never moves
    // more samples than it removes.
    if (played >= Audio::SampleRate && played * 2 >= qint64(stream.samples.size())) {
        stream.samples.erase(stream.samples.begin(), stream.samples.begin() + played);
        stream.dropped += played;
    }
}

// Sends the events up to and including the voice's position. Needs m_synth set, and events ordered
// by frame, because it stops at the first later one.
void AudioEngine::dispatchDue(Voice &voice)
{
    const auto &events = voice.midi->events();
    while (voice.nextEvent < events.size() && events[voice.nextEvent].frame <= voice.position)
        m_synth->send(voice.block, events[voice.nextEvent++]);
}

void AudioEngine::mixMidi(float *out, int frames)
{
    // The synthesizer renders in segments that end at the next event of any playing
    // piece, so every event takes effect at its own frame.
    for (int done = 0; done < frames;) {
        // Always at least one frame, so the loop moves on: dispatchDue() leaves only events beyond
        // the position, and a playing piece has frames left. With 100 frames wanted and an event
        // 30 ahead, the segments are 30 and 70.
        qint64 segment = frames - done;
        bool anyPlaying = false;
        for (const auto &voice : m_voices) {
            if (!voice->playing || !voice->midi)
                continue;
            anyPlaying = true;
            dispatchDue(*voice);
            const auto &events = voice->midi->events();
            if (voice->nextEvent < events.size())
                segment = std::min(segment, events[voice->nextEvent].frame - voice->position);
            segment = std::min(segment, voice->length - voice->position);
        }
        // Rendering goes on after the last piece stops for as long as notes still die away.
        if (!anyPlaying && !m_synth->isSounding())
            return;

        // The loudest playing piece sets the gain; with none playing (notes dying away)
        // the gain stays where it was.
        float targetGain = anyPlaying ? 0.0f : m_midiGain;
        for (const auto &voice : m_voices)
            if (voice->playing && voice->midi)
                targetGain = std::max(targetGain, voice->targetGain);
        // With nothing sounding yet the new gain can apply at once.
        if (!m_synth->isSounding())
            m_midiGain = targetGain;

        float *scratch = m_scratch.data();
        // All blocks are rendered into one signal, which is why the pieces cannot have separate
        // gains.
        m_synth->render(scratch, int(segment));
        float *target = out + qsizetype(done) * Audio::Channels;
        if (m_midiGain == 1.0f && targetGain == 1.0f) {
            for (qsizetype i = 0; i < segment * Audio::Channels; ++i)
                target[i] += scratch[i];
        } else {
            for (qsizetype i = 0; i < segment; ++i) {
                const float g = stepGain(m_midiGain, targetGain);
                target[2 * i] += scratch[2 * i] * g;
                target[2 * i + 1] += scratch[2 * i + 1] * g;
            }
        }

        for (const auto &voice : m_voices) {
            if (!voice->playing || !voice->midi)
                continue;
            voice->position += segment;
            if (voice->position >= voice->length) {
                // The last events (the final note-offs) still belong to the piece.
                dispatchDue(*voice);
                // Stopping the piece does not cut its last notes; they fade through the
                // isSounding() check above.
                voice->playing = false;
            }
        }
        done += int(segment);
    }
}

} // namespace Lumora
