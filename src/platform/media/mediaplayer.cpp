// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/mediaplayer.h"

#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "platform/media/audioengine.h"
#include "platform/media/audioformat.h"
#include "platform/media/midisequence.h"
#include "platform/media/sampledsound.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace Lumora {

namespace {

// Far beyond any real piece; it only keeps a hostile file from being read into memory.
constexpr qint64 MaxMidiFileBytes = 8 * 1024 * 1024;

[[noreturn]] void raiseNoDevice()
{
    raise(QStringLiteral("No MCI device open"));
}

} // namespace

MediaPlayer::MediaPlayer(std::shared_ptr<AudioEngine> engine, QObject *parent)
    : QObject(parent)
    , m_engine(std::move(engine))
{
}

// The engine is shared and may outlive this player, so the device has to be taken out of it here
// or it would stay there, still playing if it was.
MediaPlayer::~MediaPlayer()
{
    close();
}

void MediaPlayer::setFileName(const QString &fileName)
{
    m_fileName = fileName;
}

bool MediaPlayer::isMidiFileName(const QString &fileName)
{
    // Only what follows the last dot counts, in any case: "SONG.MID" gives "mid" and is MIDI,
    // while "song.mid.wav" gives "wav" and goes to the sample decoder.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == QLatin1String("mid") || suffix == QLatin1String("midi") || suffix == QLatin1String("rmi")
        || suffix == QLatin1String("kar");
}

void MediaPlayer::open()
{
    // The old device goes before any check, so an open that fails leaves the player with no device
    // rather than the previous sound.
    close();
    const QString name = m_fileName;
    if (name.isEmpty())
        raise(QStringLiteral("No sound file is named"));
    const QString path = ResolveOnDisk(name);
    const QFileInfo info(path);
    if (!info.exists())
        raise(QStringLiteral("The file \"%1\" was not found").arg(name));
    if (info.isDir())
        raise(QStringLiteral("\"%1\" is a folder, not a sound file").arg(name));
    // A pipe or a device would block the open; only a regular file is a sound file.
    if (!info.isFile())
        raise(QStringLiteral("The file \"%1\" cannot be read").arg(name));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        raise(QStringLiteral("The file \"%1\" cannot be read").arg(name));

    try {
        if (isMidiFileName(name)) {
            // Checked before readAll(), which would bring the whole file into memory; a file of
            // exactly 8388608 bytes still passes.
            if (file.size() > MaxMidiFileBytes)
                raise(QStringLiteral("The MIDI file \"%1\" is too large to play").arg(name));
            auto sequence = std::make_shared<const MidiSequence>(MidiSequence::parse(file.readAll(), name));
            m_voice = m_engine->addMidi(std::move(sequence));
            m_device = Device::Midi;
        } else {
            // Opening it has shown that the file can be read; the decoder is given the path, not
            // this handle.
            file.close();
            m_sound = SampledSound::decode(path, name);
            m_voice = m_engine->addSampled(m_sound);
            m_device = Device::Sampled;
        }
        // A new device starts at gain 1, so only another volume, set earlier or kept from the last
        // device, has to be passed on.
        if (m_volume != 1.0f)
            m_engine->setGain(m_voice, m_volume);
    } catch (const Error &) {
        throw;
    } catch (const std::exception &) {
        // Out of memory, mostly: nothing more specific is known.
        raise(QStringLiteral("Unknown error code"));
    }
}

void MediaPlayer::play()
{
    // Zero stands for no device; the engine's numbers start at 1.
    if (!m_voice)
        raiseNoDevice();
    m_engine->play(m_voice);
    // Emitted after each call that gets this far, even when the device was already playing.
    emit playRequested();
}

void MediaPlayer::stop()
{
    if (!m_voice)
        raiseNoDevice();
    m_engine->stop(m_voice);
}

void MediaPlayer::close()
{
    // Makes a second close harmless; open() and the destructor rely on this.
    if (!m_voice)
        return;
    m_engine->remove(m_voice);
    m_voice = 0;
    m_sound.reset();
    m_device = Device::None;
}

void MediaPlayer::setVolume(float volume)
{
    // Kept even with no device open, for open() to apply: 1.5 is stored as 1.0.
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_voice)
        m_engine->setGain(m_voice, m_volume);
}

bool MediaPlayer::isPlaying() const
{
    return m_voice && m_engine->status(m_voice).playing;
}

qint64 MediaPlayer::positionFrames() const
{
    return m_voice ? m_engine->status(m_voice).position : 0;
}

qint64 MediaPlayer::lengthFrames() const
{
    return m_voice ? m_engine->status(m_voice).length : 0;
}

qint64 MediaPlayer::position() const
{
    // Rounds down to whole milliseconds: 512 frames give 512000 / 44100 = 11.
    return Audio::framesToMilliseconds(positionFrames());
}

qint64 MediaPlayer::length() const
{
    return Audio::framesToMilliseconds(lengthFrames());
}

} // namespace Lumora
