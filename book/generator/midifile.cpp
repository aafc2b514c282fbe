// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midifile.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace Lumora::Book {

namespace {

// Splits v into seven-bit groups, most significant first, and sets the high bit on every byte
// except the last. For 480 the low group is 0x60 and 3 remains above it, giving 83 60. Zero still
// yields one byte.
QByteArray varLength(quint32 v)
{
    QByteArray out;
    out.prepend(char(v & 0x7F));
    while ((v >>= 7))
        out.prepend(char((v & 0x7F) | 0x80));
    return out;
}

QByteArray meta(int type, const QByteArray &data)
{
    QByteArray b;
    b.append(char(0xFF));
    b.append(char(type));
    b.append(varLength(quint32(data.size())));
    b.append(data);
    return b;
}

// The masks keep the channel in 0 to 15 and the data bytes below 0x80, since a set high bit would
// read as a new status byte. Program changes carry a single data byte and pass twoBytes as false.
QByteArray channelEvent(int status, int channel, int a, int b, bool twoBytes = true)
{
    QByteArray out;
    out.append(char(status | (channel & 0x0F)));
    out.append(char(a & 0x7F));
    if (twoBytes)
        out.append(char(b & 0x7F));
    return out;
}

} // namespace

MidiFile::MidiFile(int ticksPerQuarter)
    : m_tpq(ticksPerQuarter)
{
    m_tracks.append(QList<Event>());
}

// track must be 0 or an index returned by addTrack; it is not range checked here. The sequence
// number runs across all tracks and records call order for the sort in toBytes.
void MidiFile::add(int track, int tick, int order, QByteArray bytes)
{
    m_tracks[track].append(Event { tick, order, m_sequence++, std::move(bytes) });
}

void MidiFile::setTitle(const QString &title)
{
    add(0, 0, 0, meta(0x03, title.toUtf8()));
}

void MidiFile::setTempo(int tick, double quarterBpm)
{
    // Tempo is stored as whole microseconds per quarter note in three bytes: 120 gives 500000, or
    // 07 A1 20.
    const quint32 usPerQuarter = quint32(60000000.0 / quarterBpm + 0.5);
    QByteArray d;
    d.append(char((usPerQuarter >> 16) & 0xFF));
    d.append(char((usPerQuarter >> 8) & 0xFF));
    d.append(char(usPerQuarter & 0xFF));
    add(0, tick, 0, meta(0x51, d));
}

void MidiFile::setTimeSignature(int tick, int numerator, int denominator)
{
    // The denominator is stored as a power of two, so 8 becomes 3.
    int power = 0;
    while ((1 << power) < denominator)
        ++power;
    QByteArray d;
    d.append(char(numerator));
    d.append(char(power));
    d.append(char(24));
    d.append(char(8));
    add(0, tick, 0, meta(0x58, d));
}

int MidiFile::addTrack(const QString &name)
{
    m_tracks.append(QList<Event>());
    const int index = int(m_tracks.size()) - 1;
    add(index, 0, 0, meta(0x03, name.toUtf8()));
    return index;
}

void MidiFile::program(int track, int tick, int channel, int prog)
{
    add(track, tick, 2, channelEvent(0xC0, channel, prog, 0, false));
}

void MidiFile::controller(int track, int tick, int channel, int ctl, int value)
{
    add(track, tick, 2, channelEvent(0xB0, channel, ctl, value));
}

void MidiFile::note(int track, int tick, int duration, int channel, int key, int velocity)
{
    // Such notes are dropped silently. Velocity is kept at 1 or more below, because a note-on with
    // velocity 0 means note-off.
    if (key < 0 || key > 127 || duration <= 0)
        return;
    add(track, tick, 3, channelEvent(0x90, channel, key, qBound(1, velocity, 127)));
    add(track, tick + duration, 1, channelEvent(0x80, channel, key, 64));
}

QByteArray MidiFile::toBytes() const
{
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly); // big endian, as MIDI files are
    stream.writeRawData("MThd", 4);
    stream << quint32(6) << quint16(1) << quint16(m_tracks.size()) << quint16(m_tpq);
    for (QList<Event> events : m_tracks) {
        // std::sort is not stable, so the sequence number settles the remaining ties in call order
        // and keeps the output repeatable.
        std::sort(events.begin(), events.end(), [](const Event &a, const Event &b) {
            if (a.tick != b.tick)
                return a.tick < b.tick;
            if (a.order != b.order)
                return a.order < b.order;
            return a.sequence < b.sequence;
        });
        // The chunk length comes before the events, so the body is built first. Times are stored
        // as distances: events at ticks 480 and 720 get 480 and 240.
        QByteArray body;
        int last = 0;
        for (const Event &e : events) {
            body.append(varLength(quint32(e.tick - last)));
            body.append(e.bytes);
            last = e.tick;
        }
        body.append(varLength(0));
        body.append(meta(0x2F, QByteArray()));
        stream.writeRawData("MTrk", 4);
        stream << quint32(body.size());
        stream.writeRawData(body.constData(), int(body.size()));
    }
    return out;
}

} // namespace Lumora::Book
