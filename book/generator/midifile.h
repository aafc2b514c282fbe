// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Standard MIDI File (format 1) under construction: a conductor track with tempo,
// metre and title, and one track per instrument. Events at the same tick are written
// note-offs first, so repeated notes never cut each other off.

#include <QByteArray>
#include <QList>
#include <QString>

namespace Lumora::Book {

class MidiFile
{
public:
    explicit MidiFile(int ticksPerQuarter = 480);

    int ticksPerQuarter() const { return m_tpq; }
    // The conductor track (track 0) exists from the start.
    void setTitle(const QString &title);
    void setTempo(int tick, double quarterBpm);
    void setTimeSignature(int tick, int numerator, int denominator);
    // Returns the new track's index.
    int addTrack(const QString &name);
    void program(int track, int tick, int channel, int program);
    void controller(int track, int tick, int channel, int controller, int value);
    void note(int track, int tick, int duration, int channel, int key, int velocity);

    QByteArray toBytes() const;

private:
    struct Event
    {
        int tick;
        int order; // ties at one tick: meta 0, note-off 1, controls 2, note-on 3
        int sequence;
        QByteArray bytes;
    };
    void add(int track, int tick, int order, QByteArray bytes);

    int m_tpq;
    int m_sequence = 0;
    QList<QList<Event>> m_tracks;
};

} // namespace Lumora::Book
