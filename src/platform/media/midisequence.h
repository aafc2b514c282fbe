// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A standard MIDI file read into one time-ordered list of events, each stamped with its
// frame at Audio::SampleRate. Formats 0 and 1 play their tracks together under one tempo
// map, format 2 plays them one after another; SMPTE time division is honoured and a RIFF
// "RMID" wrapper is unwrapped. System exclusive messages are dropped, except the General
// MIDI, GS and XG resets, which become events with status 0xFF (reset the device).
// parse() raises Lumora::Error "The MIDI file "<name>" is damaged: <reason>" for bytes
// that do not form a MIDI file.

#include <QByteArray>
#include <QString>

#include <vector>

namespace Lumora {

class MidiSequence
{
public:
    struct Event
    {
        qint64 frame = 0;
        quint8 status = 0;
        quint8 data1 = 0;
        quint8 data2 = 0;
    };
    static constexpr quint8 ResetStatus = 0xFF;

    static MidiSequence parse(const QByteArray &bytes, const QString &nameForErrors);

    const std::vector<Event> &events() const { return m_events; }
    // The frame of the file's last event, end-of-track marks included.
    qint64 lengthFrames() const { return m_lengthFrames; }

private:
    std::vector<Event> m_events;
    qint64 m_lengthFrames = 0;
};

} // namespace Lumora
