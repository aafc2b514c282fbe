// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns a piece written as a melody and a chord chart into a General MIDI arrangement:
// each voice plays one role (the tune, a pad, a bass line, broken chords, offbeats,
// drums...) over the chords, with an introduction bar and a closing chord.
//
// Melody notation: notes "E5:4", "F#5:8.", "Bb4:16", rests "r:2"; a note without a
// duration keeps the previous one; "|" marks a bar line and is checked. Chord chart:
// bars separated by "|", each holding one or more chords ("C", "Am", "G7", "Dm7",
// "Fmaj7", "Bdim", "Dsus4") that share the bar equally.

#include "midifile.h"

#include <QList>
#include <QString>

namespace Lumora::Book {

enum class Role { Melody, MelodyLow, Pad, Bass, Arpeggio, FastArpeggio, Waltz, Offbeat, Sparkle, Drums, Timpani };

struct Voice
{
    QString name;
    Role role;
    int program; // General MIDI program, 0-based; ignored for drums
    int channel;
    int octave = 4;
    int velocity = 70;
    int pan = 64;
    QList<int> playsIn = {}; // indices into the play order; empty: every section
};

struct Section
{
    QString melody;
    QString chords;
};

struct PieceScore
{
    QString fileName;
    QString title;
    double bpm = 100; // quarter notes per minute
    int beatsPerBar = 4; // time signature numerator
    int beatUnit = 4; // time signature denominator: 4 or 8
    QList<Section> sections;
    QList<int> order; // sections in playing order
    QList<Voice> voices;
    int introBars = 1;
    int volume = 110; // channel volume of every voice, to even out the pieces' loudness
};

class Arranger
{
public:
    explicit Arranger(PieceScore score);

    // False, with the reason, when the notation is inconsistent (bar lines, lengths, symbols).
    bool build(MidiFile *out, QString *error);
    // Playing time of the built piece in seconds.
    double seconds() const { return m_seconds; }

private:
    struct Note
    {
        int tick;
        int length;
        int key;
    };
    struct Chord
    {
        int start;
        int length;
        int root; // pitch class
        QList<int> intervals;
    };
    bool parseMelody(const QString &text, int start, int bars, QList<Note> *notes, QString *error) const;
    bool parseChords(const QString &text, int start, QList<Chord> *chords, int *bars, QString *error) const;
    void accompany(MidiFile *out, int track, const Voice &voice, const Chord &chord) const;
    int velocity(const Voice &voice, int tick) const;

    PieceScore m_score;
    int m_beat = 480;
    int m_pulse = 480;
    int m_bar = 1920;
    double m_seconds = 0;
};

} // namespace Lumora::Book
