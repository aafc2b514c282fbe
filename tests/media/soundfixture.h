// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test sounds built on the spot: standard MIDI files from a few events, wave files (and
// other libsndfile types) from a generator, and level measurements of rendered buffers.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <sndfile.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

namespace SoundFixture {

inline QByteArray variableLength(quint32 value)
{
    QByteArray bytes(1, char(value & 0x7F));
    while (value >>= 7)
        bytes.prepend(char((value & 0x7F) | 0x80));
    return bytes;
}

inline QByteArray bigEndian(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xFF));
    return out;
}

class MidiTrack
{
public:
    MidiTrack &event(quint32 delta, std::initializer_list<int> bytes)
    {
        m_bytes += variableLength(delta);
        for (int b : bytes)
            m_bytes.append(char(b));
        return *this;
    }
    MidiTrack &tempo(quint32 delta, quint32 microsecondsPerQuarter)
    {
        m_bytes += variableLength(delta) + QByteArray("\xFF\x51\x03", 3) + bigEndian(microsecondsPerQuarter, 3);
        return *this;
    }
    MidiTrack &sysex(quint32 delta, const QByteArray &body)
    {
        m_bytes += variableLength(delta) + char(0xF0) + variableLength(quint32(body.size())) + body;
        return *this;
    }
    MidiTrack &end(quint32 delta = 0)
    {
        m_bytes += variableLength(delta) + QByteArray("\xFF\x2F\x00", 3);
        return *this;
    }
    QByteArray chunk() const { return "MTrk" + bigEndian(quint32(m_bytes.size()), 4) + m_bytes; }

private:
    QByteArray m_bytes;
};

inline QByteArray midiFile(int format, int division, const QList<MidiTrack> &tracks)
{
    QByteArray bytes = "MThd" + bigEndian(6, 4) + bigEndian(quint32(format), 2) + bigEndian(quint32(tracks.size()), 2)
        + bigEndian(quint32(division), 2);
    for (const MidiTrack &track : tracks)
        bytes += track.chunk();
    return bytes;
}

inline QByteArray riffWrapped(const QByteArray &smf)
{
    auto le32 = [](quint32 v) {
        QByteArray b;
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
        return b;
    };
    QByteArray data = "data" + le32(quint32(smf.size())) + smf;
    if (smf.size() % 2)
        data.append('\0');
    return "RIFF" + le32(quint32(4 + data.size())) + "RMID" + data;
}

// A piano and drum tune: two beats at 120 beats a minute, then two at 240, so it lasts
// exactly 1.5 s (66150 frames at 44.1 kHz) and its timing depends on the tempo map.
constexpr qint64 TuneFrames = 66150;

inline QByteArray tune()
{
    MidiTrack track;
    track.tempo(0, 500000).event(0, { 0xC0, 0 }).event(0, { 0xB0, 7, 127 });
    int note = 60;
    for (int beat = 0; beat < 4; ++beat) {
        if (beat == 2)
            track.tempo(0, 250000);
        // Running status: the second note-on has no status byte.
        track.event(0, { 0x90, note, 110 }).event(0, { note + 4, 100 }).event(0, { 0x99, 36, 120 });
        track.event(470, { 0x80, note, 0 }).event(0, { 0x80, note + 4, 0 }).event(0, { 0x89, 36, 0 });
        track.event(10, { 0xB0, 64, 0 });
        note += 2;
    }
    track.end(0);
    return midiFile(0, 480, { track });
}

// Drums only, on channel 9: they sound only where channel 9 is a drum channel.
inline QByteArray drumTune()
{
    MidiTrack track;
    for (int i = 0; i < 4; ++i)
        track.event(0, { 0x99, 38, 127 }).event(240, { 0x89, 38, 0 });
    track.end(0);
    return midiFile(0, 480, { track });
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Writes frames of sound; sample(frame, channel) gives each value in [-1, 1].
inline bool writeSound(const QString &path, int rate, int channels, int frames,
    const std::function<float(int, int)> &sample, int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16)
{
    SF_INFO info {};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    std::vector<float> data(size_t(frames) * size_t(channels));
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            data[size_t(f) * size_t(channels) + size_t(c)] = sample(f, c);
    const bool ok = sf_writef_float(file, data.data(), frames) == frames;
    sf_close(file);
    return ok;
}

// The click: 30 ms of a decaying 2 kHz tone, mono at 22.05 kHz (661 frames), so opening
// it also resamples; at 44.1 kHz it lasts 1322 frames.
constexpr int ClickRate = 22050;
constexpr int ClickFrames = 661;
constexpr qint64 ClickEngineFrames = 1322;

inline float clickSample(int frame, int)
{
    const double t = double(frame) / ClickRate;
    return float(0.8 * std::exp(-t * 100.0) * std::sin(2.0 * M_PI * 2000.0 * t + 0.5));
}

inline bool writeClick(const QString &path)
{
    return writeSound(path, ClickRate, 1, ClickFrames, clickSample);
}

struct Level
{
    double rms = 0;
    double peak = 0;
    qint64 firstSounding = -1; // frames, -1 when silent throughout
    qint64 lastSounding = -1;
    bool finite = true;
};

// Level of interleaved stereo samples; a frame "sounds" above threshold.
inline Level measure(const float *stereo, qint64 frames, double threshold = 1e-4)
{
    Level level;
    double sum = 0;
    for (qint64 f = 0; f < frames; ++f) {
        for (int c = 0; c < 2; ++c) {
            const double v = stereo[2 * f + c];
            if (!std::isfinite(v))
                level.finite = false;
            sum += v * v;
            level.peak = std::max(level.peak, std::abs(v));
            if (std::abs(v) > threshold) {
                if (level.firstSounding < 0)
                    level.firstSounding = f;
                level.lastSounding = f;
            }
        }
    }
    level.rms = frames > 0 ? std::sqrt(sum / double(2 * frames)) : 0;
    return level;
}

inline Level measure(const std::vector<float> &stereo, double threshold = 1e-4)
{
    return measure(stereo.data(), qint64(stereo.size() / 2), threshold);
}

} // namespace SoundFixture
