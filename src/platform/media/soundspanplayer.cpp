// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/soundspanplayer.h"

#include "platform/core/threadname.h"
#include "platform/media/audioengine.h"
#include "platform/media/audioformat.h"
#include "platform/media/sampledsound.h"
#include "platform/media/tempostretcher.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Lumora {

SoundSpanPlayer::SoundSpanPlayer(
    std::shared_ptr<AudioEngine> engine, std::shared_ptr<const SampledSound> sound, qint64 from, qint64 to, double pace)
    : m_engine(std::move(engine))
    , m_sound(std::move(sound))
{
    const qint64 frames = m_sound->frames();
    m_from = std::clamp<qint64>(from, 0, frames);
    m_to = std::clamp<qint64>(to, m_from, frames);
    m_pace = std::clamp(pace, TempoStretcher::SlowestPace, TempoStretcher::FastestPace);
    // Within half a per cent of 1 a stretch would not be heard; the frames play as they are.
    m_stretched = std::abs(m_pace - 1.0) > 0.005;
    if (!m_stretched) {
        m_pace = 1.0;
        const auto begin = m_sound->samples().begin() + long(m_from * Audio::Channels);
        const auto end = m_sound->samples().begin() + long(m_to * Audio::Channels);
        m_device = m_engine->addSampled(SampledSound::fromSamples(std::vector<float>(begin, end)));
        return;
    }
    // Here rather than on the stretching thread, so that a missing library is this
    // caller's error.
    TempoStretcher::openLibrary();
    m_device = m_engine->addStream(Audio::SampleRate);
    m_thread = std::thread([this] {
        NameThisThread("lumora-stretch");
        stretchInto();
    });
}

SoundSpanPlayer::~SoundSpanPlayer()
{
    m_wait.stop();
    m_engine->stop(m_device);
    if (m_thread.joinable())
        m_thread.join();
    m_engine->remove(m_device);
}

void SoundSpanPlayer::play()
{
    m_engine->play(m_device);
}

bool SoundSpanPlayer::isPlaying() const
{
    const AudioEngine::DeviceStatus status = m_engine->status(m_device);
    return status.playing || (m_stretched && !status.ended);
}

qint64 SoundSpanPlayer::positionFrames() const
{
    const qint64 heard = m_engine->status(m_device).position;
    // At pace 0.75, 44100 stream frames heard are 33075 frames of the sound. The minimum keeps
    // rounding from passing the end.
    return std::min(m_to, m_from + qint64(std::llround(double(heard) * m_pace)));
}

void SoundSpanPlayer::addCue(qint64 frame, std::function<void()> cue)
{
    // The first frame of the device at which positionFrames() reaches frame; past the span
    // only its end calls.
    qint64 device = std::numeric_limits<qint64>::max();
    if (frame <= m_to) {
        device = std::max<qint64>(0, qint64(std::ceil((double(frame - m_from) - 0.5) / m_pace)));
        while (m_from + qint64(std::llround(double(device) * m_pace)) < frame)
            ++device;
    }
    m_engine->addCue(m_device, device, std::move(cue));
}

void SoundSpanPlayer::stretchInto()
{
    TempoStretcher stretcher(m_pace, Audio::SampleRate);
    const std::vector<float> &stereo = m_sound->samples();
    std::vector<float> mono(TempoStretcher::BlockFrames);
    std::vector<float> out;
    std::vector<qint16> pcm;
    for (qint64 at = m_from; at < m_to && !m_wait.isStopped();) {
        const int count = int(std::min<qint64>(TempoStretcher::BlockFrames, m_to - at));
        for (int i = 0; i < count; ++i) {
            const size_t frame = size_t(at + i) * Audio::Channels;
            mono[size_t(i)] = 0.5f * (stereo[frame] + stereo[frame + 1]);
        }
        at += count;
        out.clear();
        stretcher.feed(mono.data(), count, at >= m_to, out);
        pcm.resize(out.size());
        std::transform(out.begin(), out.end(), pcm.begin(),
            [](float s) { return qint16(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)); });
        m_engine->appendStream(m_device, pcm.data(), int(pcm.size()));
        // No further ahead of the ear than needed: a stop or a new span wastes nothing.
        const AudioEngine::DeviceStatus status = m_engine->status(m_device);
        if (status.length - status.position >= AheadFrames)
            m_wait.untilPlayed(*m_engine, m_device, status.length - AheadFrames + 1);
    }
    if (m_from == m_to) {
        out.clear();
        stretcher.feed(nullptr, 0, true, out);
    }
    m_engine->endStream(m_device);
}

} // namespace Lumora
