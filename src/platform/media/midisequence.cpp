// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/midisequence.h"

#include "platform/core/error.h"
#include "platform/media/audioformat.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace Lumora {

namespace {

// Beyond about eight months of music a time stamp can only come from a damaged file.
constexpr double MaxFrames = 1e12;

// One message of a track, timed in ticks from the track's start. TrackReader fills these,
// MidiSequence::parse merges and sorts them, and Clock turns their ticks into frames. Tempo
// entries only steer the Clock and do not reach the finished sequence.
struct RawEvent
{
    enum Kind : quint8 { Channel, Reset, Tempo };
    qint64 tick = 0;
    Kind kind = Channel;
    quint8 status = 0;
    quint8 data1 = 0;
    quint8 data2 = 0;
    quint32 tempo = 0;
};

struct Track
{
    std::vector<RawEvent> events;
    // The time of the end-of-track mark, or of the last event when there is none. It can lie after
    // the last stored event, so closing silence counts in the length.
    qint64 endTick = 0;
};

// Being noreturn lets readVariable and unwrapRiff end on this call without returning a value.
[[noreturn]] void damaged(const QString &name, const char *reason)
{
    raise(QStringLiteral("The MIDI file \"%1\" is damaged: %2").arg(name, QLatin1String(reason)));
}

// The resets put every channel back to its defaults; anything else a system exclusive
// message says is specific to one synthesizer and could reach channels of another device.
bool isReset(const uchar *d, qsizetype n)
{
    // d starts after the 0xF0 and the length field. Each length test stands first in its chain,
    // which keeps the indexing inside the message.
    const bool gm = n >= 4 && d[0] == 0x7E && d[2] == 0x09 && (d[3] == 0x01 || d[3] == 0x03);
    const bool gs
        = n >= 7 && d[0] == 0x41 && d[2] == 0x42 && d[3] == 0x12 && d[4] == 0x40 && d[5] == 0x00 && d[6] == 0x7F;
    const bool xg = n >= 7 && d[0] == 0x43 && (d[1] & 0xF0) == 0x10 && d[2] == 0x4C && d[3] == 0x00 && d[4] == 0x00
        && d[5] == 0x7E && d[6] == 0x00;
    return gm || gs || xg;
}

// Walks one track chunk with m_pos as the only cursor, checking with need() before bytes are
// touched. It keeps a pointer to the bytes and a reference to the name, so both must outlive it.
class TrackReader
{
public:
    TrackReader(const uchar *data, qsizetype size, const QString &name)
        : m_data(data)
        , m_size(size)
        , m_name(name)
    {
    }

    Track read()
    {
        Track track;
        qint64 tick = 0;
        quint8 running = 0;
        while (m_pos < m_size) {
            // Times are stored as gaps since the previous event, so tick never falls within a
            // track.
            tick += readVariable();
            const quint8 lead = byte();
            quint8 status = lead;
            // A lead byte below 0x80 is already the first data byte of a message that reuses the
            // last channel status. It stays unread here so that dataByte() takes it: after 90 3C
            // 40, the bytes 00 3E 40 are a gap of 0 and a note-on for key 3E.
            if (lead >= 0x80) {
                ++m_pos;
            } else if (running != 0) {
                status = running;
            } else {
                damaged(m_name, "an event has no status byte");
            }

            if (status < 0xF0) {
                running = status;
                const quint8 kind = status & 0xF0;
                RawEvent e;
                e.tick = tick;
                e.status = status;
                e.data1 = dataByte();
                // Program change and channel pressure carry one data byte; reading a second would
                // swallow the next event's time.
                if (kind != 0xC0 && kind != 0xD0)
                    e.data2 = dataByte();
                track.events.push_back(e);
            } else if (status == 0xF0 || status == 0xF7) {
                const qsizetype length = readVariable();
                need(length);
                if (status == 0xF0 && isReset(m_data + m_pos, length)) {
                    RawEvent e;
                    e.tick = tick;
                    e.kind = RawEvent::Reset;
                    track.events.push_back(e);
                }
                m_pos += length;
            } else if (status == 0xFF) {
                need(1);
                const quint8 type = m_data[m_pos++];
                const qsizetype length = readVariable();
                need(length);
                const uchar *d = m_data + m_pos;
                m_pos += length;
                // End of track: the rest of the chunk is ignored, but the gap read before this
                // mark is already in tick.
                if (type == 0x2F)
                    break;
                // Microseconds per quarter note, high byte first: 07 A1 20 gives 458752 + 41216 +
                // 32 = 500000. A short payload gives 0, which the next test drops, so the earlier
                // tempo holds.
                const quint32 tempo = length >= 3 ? quint32(d[0]) << 16 | quint32(d[1]) << 8 | d[2] : 0;
                if (type == 0x51 && tempo != 0) {
                    RawEvent e;
                    e.tick = tick;
                    e.kind = RawEvent::Tempo;
                    e.tempo = tempo;
                    track.events.push_back(e);
                }
            } else {
                damaged(m_name, "it holds a byte that is no MIDI event");
            }
        }
        track.endTick = tick;
        return track;
    }

private:
    quint8 byte()
    {
        need(1);
        return m_data[m_pos];
    }

    quint8 dataByte()
    {
        const quint8 b = byte();
        if (b >= 0x80)
            damaged(m_name, "a data byte is out of range");
        ++m_pos;
        return b;
    }

    void need(qsizetype count)
    {
        // Comparing with the bytes left, rather than adding count to m_pos, cannot overflow.
        if (count > m_size - m_pos)
            damaged(m_name, "an event runs past the end of its track");
    }

    // Seven bits per byte, high group first, with the top bit set on all but the last: 81 48 gives
    // 1 * 128 + 72 = 200. Four bytes cap the result at 268435455.
    qsizetype readVariable()
    {
        quint32 value = 0;
        for (int i = 0; i < 4; ++i) {
            const quint8 b = byte();
            ++m_pos;
            value = value << 7 | (b & 0x7F);
            if (!(b & 0x80))
                return value;
        }
        damaged(m_name, "a length or time is longer than four bytes");
    }

    const uchar *m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    const QString &m_name;
};

// Converts ticks to frames along a tempo map: "units" count microseconds times the
// division, exactly, so a long piece gathers no rounding error.
class Clock
{
public:
    Clock(quint16 division, const QString &name)
        : m_name(name)
    {
        // The top bit marks SMPTE time: the high byte is the negated frame rate, the low byte the
        // ticks per frame. 0xE728 gives 25 * 40 = 1000 ticks a second. m_division then stays 0,
        // which tells the other methods to ignore the tempo.
        if (division & 0x8000) {
            const int fps = -int(qint8(division >> 8));
            const int ticksPerFrame = division & 0xFF;
            if ((fps != 24 && fps != 25 && fps != 29 && fps != 30) || ticksPerFrame == 0)
                damaged(name, "its time division is invalid");
            m_ticksPerSecond = (fps == 29 ? 29.97 : double(fps)) * ticksPerFrame;
        } else {
            m_division = division;
        }
    }

    // Ticks must not go backwards. Call this before setTempo, so that the stretch just passed is
    // counted at the tempo that held during it.
    void advanceTo(qint64 tick)
    {
        const double delta = double(tick - m_tick);
        // With division 480 and tempo 500000, 480 ticks add 240000000 units; frame() divides by
        // 480 * 1e6 and gets 0.5 seconds.
        m_units += m_division != 0 ? delta * m_tempo : delta;
        m_tick = tick;
    }

    void setTempo(quint32 tempo) { m_tempo = tempo; }

    qint64 frame() const
    {
        const double seconds = m_division != 0 ? m_units / (double(m_division) * 1e6) : m_units / m_ticksPerSecond;
        const double frames = std::round(seconds * Audio::SampleRate);
        // The negated comparison also catches NaN, and it must come before the cast, which is
        // undefined for values qint64 cannot hold.
        if (!(frames < MaxFrames))
            damaged(m_name, "its timing is out of range");
        return qint64(frames);
    }

private:
    const QString &m_name;
    quint32 m_division = 0;
    double m_ticksPerSecond = 0;
    double m_tempo = 500000;
    qint64 m_tick = 0;
    double m_units = 0;
};

QByteArray unwrapRiff(const QByteArray &bytes, const QString &name)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < 12 || bytes.mid(8, 4) != "RMID")
        damaged(name, "its RIFF wrapper is not a MIDI wrapper");
    qsizetype pos = 12;
    while (pos + 8 <= size) {
        const qint64 length = qFromLittleEndian<quint32>(p + pos + 4);
        // A data chunk that claims more than the file holds is cut to what is there.
        if (bytes.mid(pos, 4) == "data")
            return bytes.mid(pos + 8, qsizetype(std::min<qint64>(length, size - pos - 8)));
        // RIFF chunks are padded to an even size: a length of 5 advances by 8 + 5 + 1 = 14.
        pos += 8 + length + (length & 1);
    }
    damaged(name, "its RIFF wrapper holds no MIDI data");
}

} // namespace

MidiSequence MidiSequence::parse(const QByteArray &fileBytes, const QString &nameForErrors)
{
    const QString &name = nameForErrors;
    const QByteArray bytes = fileBytes.startsWith("RIFF") ? unwrapRiff(fileBytes, name) : fileBytes;
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype size = bytes.size();

    if (!bytes.startsWith("MThd"))
        damaged(name, "it does not begin with a MIDI header");
    // The size test comes first because the others read four bytes at offset 4.
    if (size < 14 || qFromBigEndian<quint32>(p + 4) < 6 || qFromBigEndian<quint32>(p + 4) > quint32(size - 8))
        damaged(name, "its header is too short");
    const quint16 format = qFromBigEndian<quint16>(p + 8);
    const quint16 division = qFromBigEndian<quint16>(p + 12);
    if (format > 2)
        damaged(name, "its format number is unknown");
    if (division == 0)
        damaged(name, "its time division is zero");

    std::vector<Track> tracks;
    qsizetype pos = 8 + qsizetype(qFromBigEndian<quint32>(p + 4));
    while (pos + 8 <= size) {
        const bool isTrack = bytes.mid(pos, 4) == "MTrk";
        const qint64 length = qFromBigEndian<quint32>(p + pos + 4);
        // A cut-off track is an error, while a cut-off chunk of another kind just ends the walk.
        if (length > size - pos - 8) {
            if (isTrack)
                damaged(name, "a track runs past the end of the file");
            break;
        }
        if (isTrack)
            tracks.push_back(TrackReader(p + pos + 8, qsizetype(length), name).read());
        pos += 8 + qsizetype(length);
    }
    if (tracks.empty())
        damaged(name, "it holds no tracks");

    // Format 2 tracks are separate pieces in a row; the others sound together.
    std::vector<Track> parts;
    if (format == 2) {
        parts = std::move(tracks);
    } else {
        Track merged;
        for (Track &t : tracks) {
            merged.events.insert(merged.events.end(), t.events.begin(), t.events.end());
            merged.endTick = std::max(merged.endTick, t.endTick);
        }
        // Stability keeps events of one tick in track order, so a tempo or program change in an
        // earlier track still precedes a later track's note.
        std::stable_sort(merged.events.begin(), merged.events.end(),
            [](const RawEvent &a, const RawEvent &b) { return a.tick < b.tick; });
        parts.push_back(std::move(merged));
    }

    MidiSequence sequence;
    qint64 offset = 0;
    for (const Track &part : parts) {
        // Each part gets a fresh clock, so a format 2 track restarts at tick 0 and the default
        // tempo, shifted by offset.
        Clock clock(division, name);
        for (const RawEvent &raw : part.events) {
            clock.advanceTo(raw.tick);
            if (raw.kind == RawEvent::Tempo) {
                clock.setTempo(raw.tempo);
                continue;
            }
            Event e;
            e.frame = offset + clock.frame();
            e.status = raw.kind == RawEvent::Reset ? ResetStatus : raw.status;
            e.data1 = raw.data1;
            e.data2 = raw.data2;
            sequence.m_events.push_back(e);
        }
        clock.advanceTo(part.endTick);
        offset += clock.frame();
        // Format 2 parts that each pass the limit in frame() can still exceed it together.
        if (!(double(offset) < MaxFrames))
            damaged(name, "its timing is out of range");
    }
    sequence.m_lengthFrames = offset;
    return sequence;
}

} // namespace Lumora
