// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player with one sound device at a time, bound to one file.
//
// setFileName stores the path to open next. open() closes any open device first, then
// opens one for the file (looked up ignoring letter case), the device chosen by the file
// name's extension: ".mid", ".midi", ".rmi" and ".kar" (any letter case) go to the MIDI
// synthesizer, anything else to the sampled-sound decoder. open() returns when the device
// is ready; on failure it leaves no device open and raises Lumora::Error, %1 being the
// file name as set:
//   No sound file is named
//   The file "%1" was not found
//   "%1" is a folder, not a sound file
//   The file "%1" cannot be read
//   The file "%1" is of a type that no sound device plays
//   The sound file "%1" uses an encoding that no sound device plays
//   The MIDI file "%1" is damaged: <reason>  /  The sound file "%1" is damaged: <reason>
//   The MIDI file "%1" is too large to play  /  The sound file "%1" is too long to play
//   No General MIDI SoundFont is installed, so MIDI music cannot play
//   The SoundFont "<its path>" cannot be loaded
//   Too many MIDI files are open at once
//   Unknown error code (where nothing better is known)
// play() starts playback from the current position and returns at once (at the end of the
// file it first rewinds to the start; while already playing it changes nothing); stop()
// halts playback and keeps the position. play() and stop() raise "No MCI device open"
// when no device is open. Nothing is reported when a piece ends: it stays open at its end.
//
// All members are called from the thread that owns the player; the sound itself is mixed
// on the audio engine's thread, so several players sound together.

#include <QObject>
#include <QString>

#include <memory>

namespace Lumora {

class AudioEngine;
class SampledSound;

class MediaPlayer : public QObject
{
    Q_OBJECT

public:
    enum class Device { None, Midi, Sampled };
    Q_ENUM(Device)

    // Plays through the given engine: the program's own, or in tests one whose output they
    // pull themselves.
    explicit MediaPlayer(std::shared_ptr<AudioEngine> engine, QObject *parent = nullptr);
    ~MediaPlayer() override;

    void setFileName(const QString &fileName);
    QString fileName() const { return m_fileName; }

    void open();
    void play();
    void stop();
    // Releases the device, if any; never raises.
    void close();

    bool isOpen() const { return m_voice != 0; }
    bool isPlaying() const;
    Device device() const { return m_device; }

    // Position and length of the open device in milliseconds (0 with no device).
    qint64 position() const;
    qint64 length() const;
    // The same in frames at AudioEngine::SampleRate, exact.
    qint64 positionFrames() const;
    qint64 lengthFrames() const;

    // The device's gain, 0..1 (default 1): kept for every device the player opens, and
    // changed over a short ramp while one plays.
    void setVolume(float volume);
    float volume() const { return m_volume; }

    // True when the file name's extension selects the MIDI synthesizer.
    static bool isMidiFileName(const QString &fileName);

    AudioEngine &engine() const { return *m_engine; }
    // The decoded sound of an open sampled device (for playing parts of it); null otherwise.
    std::shared_ptr<const SampledSound> sampledSound() const { return m_sound; }

signals:
    // Emitted by every play() on an open device, whether or not the sound was already on.
    void playRequested();

private:
    std::shared_ptr<AudioEngine> m_engine;
    QString m_fileName;
    quint64 m_voice = 0;
    std::shared_ptr<const SampledSound> m_sound;
    Device m_device = Device::None;
    float m_volume = 1.0f;
};

} // namespace Lumora
