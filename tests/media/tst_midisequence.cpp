// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading MIDI files: timing along tempo maps and time divisions, the file layouts, and
// the reason given for each kind of damage.

#include "platform/core/error.h"
#include "platform/media/midisequence.h"
#include "soundfixture.h"

#include <QTest>

using namespace Lumora;
using namespace SoundFixture;

// Builds MIDI files in memory and hands them to MidiSequence::parse(), then checks the event
// frames and total length at 44.1 kHz, or the message of the Error thrown. timing() and damaged()
// take their files and expected results from the rows of their _data functions.
// resetsAndOtherSysex() stands apart and checks which messages survive, by status byte rather than
// by time.
class TestMidiSequence : public QObject
{
    Q_OBJECT

private slots:
    void timing_data();
    void timing();
    void resetsAndOtherSysex();
    void damaged_data();
    void damaged();
};

using Frames = QList<qint64>;

void TestMidiSequence::timing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Frames>("eventFrames");
    QTest::addColumn<qint64>("length");

    // An empty frame list tells timing() to check the length alone.
    QTest::newRow("tempo map: 120 then 240 bpm") << tune() << Frames {} << TuneFrames;

    // 25 frames of 40 ticks: one tick per millisecond.
    MidiTrack smpte;
    smpte.event(0, { 0x90, 60, 100 }).event(1000, { 0x80, 60, 0 }).end(500);
    // The high byte 0xE7 is -25 as a signed number and the low byte 0x28 is 40, giving 1000 ticks
    // a second. Tick 1000 falls on frame 44100, and the end at tick 1500 on 66150.
    QTest::newRow("SMPTE division") << midiFile(0, quint16(0xE728), { smpte }) << Frames { 0, 44100 } << qint64(66150);

    // A tempo in the first track governs the notes of the second.
    MidiTrack conductor;
    // One second per quarter note of 480 ticks puts the notes at 44100 and 88200. Under the
    // default half second they would fall at 22050 and 44100.
    conductor.tempo(0, 1000000).end(960);
    MidiTrack notes;
    notes.event(480, { 0x90, 60, 100 }).event(480, { 0x80, 60, 0 }).end(0);
    QTest::newRow("format 1 shares one tempo map")
        << midiFile(1, 480, { conductor, notes }) << Frames { 44100, 88200 } << qint64(88200);

    MidiTrack first;
    first.event(480, { 0x90, 60, 100 }).end(0);
    MidiTrack second;
    // The second track starts where the first ends, at 22050. Its own tempo of a quarter second
    // adds 11025 frames, which gives 33075.
    second.tempo(0, 250000).event(480, { 0x80, 60, 0 }).end(0);
    QTest::newRow("format 2 plays tracks in a row")
        << midiFile(2, 480, { first, second }) << Frames { 22050, 33075 } << qint64(33075);

    QTest::newRow("RIFF wrapper") << riffWrapped(midiFile(0, 96, { MidiTrack().event(96, { 0xC0, 5 }).end(96) }))
                                  << Frames { 22050 } << qint64(44100);

    // Without the mark, the track ends at its last event: 192 ticks at 96 per quarter are two
    // quarters, or one second.
    QTest::newRow("no end-of-track mark")
        << midiFile(0, 96, { MidiTrack().event(192, { 0xD0, 64 }) }) << Frames { 44100 } << qint64(44100);
}

void TestMidiSequence::timing()
{
    QFETCH(QByteArray, file);
    QFETCH(Frames, eventFrames);
    QFETCH(qint64, length);

    const MidiSequence sequence = MidiSequence::parse(file, QStringLiteral("t.mid"));
    // Each event sits at the frame its tick maps to under the tempo then in force.
    if (!eventFrames.isEmpty()) {
        Frames actual;
        // Only channel events are expected here; tempo changes and end marks shape the times but
        // have no entry in the rows' lists.
        for (const auto &e : sequence.events())
            actual.append(e.frame);
        QCOMPARE(actual, eventFrames);
    }
    QCOMPARE(sequence.lengthFrames(), length);
}

void TestMidiSequence::resetsAndOtherSysex()
{
    // All messages share tick 0, so the checks by index also require that events at the same time
    // keep their order in the file.
    MidiTrack track;
    track
        .sysex(0, QByteArray("\x7E\x7F\x09\x01\xF7", 5)) // General MIDI on
        .sysex(0, QByteArray("\x41\x10\x42\x12\x40\x00\x7F\x00\x41\xF7", 10)) // GS reset
        .sysex(0, QByteArray("\x41\x10\x42\x12\x40\x01\x30\x00\x0F\xF7", 10)) // a GS reverb setting
        .event(0, { 0x90, 60, 1 })
        .end(0);
    const MidiSequence sequence = MidiSequence::parse(midiFile(0, 96, { track }), QStringLiteral("t.mid"));
    // Resets survive as reset events; other system exclusive messages are dropped.
    QCOMPARE(sequence.events().size(), size_t(3));
    QCOMPARE(sequence.events()[0].status, MidiSequence::ResetStatus);
    QCOMPARE(sequence.events()[1].status, MidiSequence::ResetStatus);
    QCOMPARE(sequence.events()[2].status, quint8(0x90));
}

void TestMidiSequence::damaged_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reason");

    // The rows below damage this file by offset: the header takes 14 bytes, with the format in
    // bytes 8 and 9 and the time division in 12 and 13. Each edit works on a copy because
    // replace() changes its object in place.
    const QByteArray good = midiFile(0, 96, { MidiTrack().event(0, { 0x90, 60, 100 }).end(0) });

    QTest::newRow("empty") << QByteArray() << "it does not begin with a MIDI header";
    QTest::newRow("a wave file") << QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16)
                                 << "its RIFF wrapper is not a MIDI wrapper";
    QTest::newRow("RIFF without data") << QByteArray("RIFF\x04\0\0\0RMID", 12) << "its RIFF wrapper holds no MIDI data";
    QTest::newRow("short header") << good.left(12) << "its header is too short";
    QTest::newRow("format 3") << QByteArray(good).replace(9, 1, "\x03") << "its format number is unknown";
    QTest::newRow("zero division") << QByteArray(good).replace(12, 2, QByteArray(2, '\0'))
                                   << "its time division is zero";
    // 0xE5 is -27 as a signed number, and SMPTE divisions allow only 24, 25, 29 and 30 frames a
    // second.
    QTest::newRow("bad SMPTE rate") << QByteArray(good).replace(12, 2, "\xE5\x28") << "its time division is invalid";
    QTest::newRow("no tracks") << good.left(14) << "it holds no tracks";
    QTest::newRow("truncated track") << good.left(good.size() - 2) << "a track runs past the end of the file";
    // A data byte may open an event only under running status, and here no earlier event has set
    // one.
    QTest::newRow("data byte first") << midiFile(0, 96, { MidiTrack().event(0, { 0x40, 0x40 }).end(0) })
                                     << "an event has no status byte";
    QTest::newRow("note cut short") << midiFile(0, 96, { MidiTrack().event(0, { 0x90, 60 }) })
                                    << "an event runs past the end of its track";
    QTest::newRow("status as data") << midiFile(0, 96, { MidiTrack().event(0, { 0x90, 0x90, 1 }).end(0) })
                                    << "a data byte is out of range";
    QTest::newRow("system common byte") << midiFile(0, 96, { MidiTrack().event(0, { 0xF3, 1 }).end(0) })
                                        << "it holds a byte that is no MIDI event";
    // The first track is valid, so the error must come from the appended one. Its four 0x81 bytes
    // each announce another byte, which makes the delta time five bytes long.
    QTest::newRow("five-byte delta") << midiFile(0, 96, { MidiTrack().event(0, { 0x90, 60, 1 }) })
            + QByteArray().append("MTrk\0\0\0\x06\x81\x81\x81\x81\x01\x00", 14)
                                     << "a length or time is longer than four bytes";
}

void TestMidiSequence::damaged()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    try {
        // No such file is needed, as parse() works on the bytes; the name must come back unchanged
        // in the message.
        MidiSequence::parse(file, QStringLiteral("./midi/x.mid"));
        QFAIL("parsed a damaged file");
    } catch (const Error &e) {
        QCOMPARE(e.message(), QStringLiteral("The MIDI file \"./midi/x.mid\" is damaged: ") + reason);
    }
}

QTEST_GUILESS_MAIN(TestMidiSequence)
#include "tst_midisequence.moc"
