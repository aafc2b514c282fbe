// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "arranger.h"

#include <QRegularExpression>
#include <QStringList>

namespace Lumora::Book {

namespace {

// Turns a piece's text notation into timed MIDI notes on a grid of 480 ticks per quarter note.
// Building first parses the chords and melody of every section in playing order, laying them end
// to end on one absolute tick line, and only then writes one track per voice. Melodic voices copy
// the parsed notes, while the other roles derive theirs from the chords. Parsing chords comes
// before parsing the melody, because the bar count it yields is what the melody's length is
// checked against.
constexpr int Tpq = 480;

// Expects a letter from A to G in either case; a null accidental leaves the note natural. Adding
// 12 before the remainder wraps both ends: Cb gives -1 and becomes 11, B# gives 12 and becomes 0.
int pitchClass(QChar letter, QChar accidental)
{
    static const int base[7] = { 9, 11, 0, 2, 4, 5, 7 }; // A B C D E F G
    int pc = base[letter.toUpper().unicode() - 'A'];
    if (accidental == QLatin1Char('#'))
        ++pc;
    else if (accidental == QLatin1Char('b'))
        --pc;
    return (pc + 12) % 12;
}

// Chord tones as MIDI keys around the given octave (C4 = 60), kept within a ninth above the octave's C.
QList<int> voicing(int root, const QList<int> &intervals, int octave)
{
    QList<int> keys;
    // Roots above G drop an octave so that chords stay in a similar range: in octave 4, G starts
    // at 67 but A at 57 rather than 69.
    const int base = 12 * (octave + 1) + (root > 7 ? root - 12 : root);
    for (int i : intervals)
        keys << base + i;
    return keys;
}

} // namespace

Arranger::Arranger(PieceScore score)
    : m_score(std::move(score))
{
    m_beat = Tpq * 4 / m_score.beatUnit;
    // In eighth-note metres the felt pulse is three beats. 6/8 gives a beat of 240, a pulse of 720
    // and a bar of 1440, so two pulses; 4/4 gives 480, 480 and 1920.
    m_pulse = m_score.beatUnit == 8 ? 3 * m_beat : m_beat;
    m_bar = m_score.beatsPerBar * m_beat;
}

// Walks the tokens with a running tick: notes and rests both advance it, but only notes are
// stored. The current length carries over from one token to the next, rests included, and starts
// as a quarter in every section.
bool Arranger::parseMelody(const QString &text, int start, int bars, QList<Note> *notes, QString *error) const
{
    static const QRegularExpression token(QStringLiteral("^(?:([A-Ga-g])([#b]?)(-?\\d)|r)(?::(\\d+)(\\.?))?$"));
    int tick = start;
    int length = Tpq;
    const QStringList tokens = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString &t : tokens) {
        if (t == QLatin1String("|")) {
            // Measured from the section's start, so a note held across a bar line is refused at
            // that line.
            if ((tick - start) % m_bar != 0) {
                *error
                    = QStringLiteral("%1: bar line at tick %2 is not on a bar").arg(m_score.fileName).arg(tick - start);
                return false;
            }
            continue;
        }
        const QRegularExpressionMatch m = token.match(t);
        if (!m.hasMatch()) {
            *error = QStringLiteral("%1: bad note %2").arg(m_score.fileName, t);
            return false;
        }
        if (!m.captured(4).isEmpty()) {
            const int denominator = m.captured(4).toInt();
            // Only lengths that are a whole number of ticks pass: 3 gives 640, while 7 does not
            // divide 1920. A number too large for int reads as 0 and is refused too. A dot then
            // adds half, so "8." is 240 + 120 = 360.
            if (denominator <= 0 || (Tpq * 4) % denominator != 0) {
                *error = QStringLiteral("%1: bad length in %2").arg(m_score.fileName, t);
                return false;
            }
            length = Tpq * 4 / denominator;
            if (!m.captured(5).isEmpty())
                length += length / 2;
        }
        if (!m.captured(1).isEmpty()) {
            const int key = 12 * (m.captured(3).toInt() + 1)
                + pitchClass(m.captured(1).at(0), m.captured(2).isEmpty() ? QChar() : m.captured(2).at(0));
            notes->append(Note { tick, length, key });
        }
        tick += length;
    }
    // The next section starts where the chords end, so a shorter or longer melody would drift away
    // from its harmony.
    if (tick - start != bars * m_bar) {
        *error = QStringLiteral("%1: melody lasts %2 ticks, the chords %3")
                     .arg(m_score.fileName)
                     .arg(tick - start)
                     .arg(bars * m_bar);
        return false;
    }
    return true;
}

// Gives each chord an absolute start tick, and reports through bars how many bars the text holds.
// On failure the list may already hold earlier chords, so the caller must drop it.
bool Arranger::parseChords(const QString &text, int start, QList<Chord> *chords, int *bars, QString *error) const
{
    static const QRegularExpression symbol(QStringLiteral("^([A-G])([#b]?)(m7|maj7|m|7|dim|sus4|6)?$"));
    const QStringList barTexts = text.split(QLatin1Char('|'));
    *bars = int(barTexts.size());
    for (int b = 0; b < barTexts.size(); ++b) {
        const QStringList names = barTexts[b].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // A leading, trailing or doubled "|" makes an empty bar and is refused. Three chords in a
        // 4/4 bar get 640 ticks each, but seven cannot share 1920 evenly.
        if (names.isEmpty() || m_bar % names.size() != 0) {
            *error = QStringLiteral("%1: bar %2 of the chords is empty or cannot be shared")
                         .arg(m_score.fileName)
                         .arg(b + 1);
            return false;
        }
        const int share = m_bar / int(names.size());
        for (int i = 0; i < names.size(); ++i) {
            const QRegularExpressionMatch m = symbol.match(names[i]);
            if (!m.hasMatch()) {
                *error = QStringLiteral("%1: bad chord %2").arg(m_score.fileName, names[i]);
                return false;
            }
            const QString kind = m.captured(3);
            // A symbol without a suffix keeps this major triad.
            QList<int> iv = { 0, 4, 7 };
            if (kind == QLatin1String("m"))
                iv = { 0, 3, 7 };
            else if (kind == QLatin1String("7"))
                iv = { 0, 4, 7, 10 };
            else if (kind == QLatin1String("m7"))
                iv = { 0, 3, 7, 10 };
            else if (kind == QLatin1String("maj7"))
                iv = { 0, 4, 7, 11 };
            else if (kind == QLatin1String("dim"))
                iv = { 0, 3, 6 };
            else if (kind == QLatin1String("sus4"))
                iv = { 0, 5, 7 };
            else if (kind == QLatin1String("6"))
                iv = { 0, 4, 7, 9 };
            const int root = pitchClass(m.captured(1).at(0), m.captured(2).isEmpty() ? QChar() : m.captured(2).at(0));
            chords->append(Chord { start + b * m_bar + i * share, share, root, iv });
        }
    }
    return true;
}

// Accents the first beat of a bar by 10 and other pulses by 4. The unevenness multiplies the tick
// by a large odd constant and takes the top four bits, so the same tick gets the same offset from
// -2 to 2 on every build. With a base of 70, tick 0 gives 70 + 10 - 2 = 78 and tick 480 in 4/4
// gives 70 + 4 - 2 = 72. The tick must be absolute, with bars starting at multiples of m_bar.
int Arranger::velocity(const Voice &voice, int tick) const
{
    const int inBar = tick % m_bar;
    int v = voice.velocity;
    if (inBar == 0)
        v += 10;
    else if (inBar % m_pulse == 0)
        v += 4;
    // A small, repeatable unevenness, as a player's touch.
    v += int((unsigned(tick) * 2654435761u >> 28) % 5) - 2;
    return qBound(1, v, 127);
}

// Writes one voice's part for a single chord. Patterns restart at each chord, so a chord change is
// heard at once; build() also calls this for the introduction and for some closing chords.
void Arranger::accompany(MidiFile *out, int track, const Voice &voice, const Chord &chord) const
{
    const QList<int> tones = voicing(chord.root, chord.intervals, voice.octave);
    const int end = chord.start + chord.length;
    switch (voice.role) {
    case Role::Pad:
        // Stopping 10 ticks early releases a key before the next chord may strike it again.
        for (int k : tones)
            out->note(track, chord.start, chord.length - 10, voice.channel, k, velocity(voice, chord.start) - 8);
        break;
    case Role::Bass: {
        // Four-pulse bars get a bass note every two pulses, three-pulse bars one per bar, and
        // others one per pulse.
        const int group = (m_bar / m_pulse == 4) ? 2 * m_pulse : (m_bar / m_pulse == 3 ? m_bar : m_pulse);
        const int rootKey = 12 * (voice.octave + 1) + chord.root;
        int i = 0;
        for (int t = chord.start; t < end; t += group, ++i) {
            // Alternates the root with the chord's fifth, taken below the root: a C chord in
            // octave 2 plays 36, then 36 + 7 - 12 = 31.
            const int key = (i % 2 == 0)
                ? rootKey
                : rootKey + chord.intervals.value(2, 7) - (chord.intervals.value(2, 7) > 5 ? 12 : 0);
            out->note(track, t, qMin(group, end - t) - 20, voice.channel, key, velocity(voice, t));
        }
        break;
    }
    case Role::Arpeggio:
    case Role::FastArpeggio: {
        const int step = voice.role == Role::FastArpeggio ? Tpq / 4 : Tpq / 2;
        QList<int> up = tones;
        // The root an octave up gives a triad its fourth step, so C in octave 4 runs 60, 64, 67,
        // 72, 67, 64. In a four-note chord the fourth step is its own last tone instead.
        up << tones.first() + 12;
        static const int pattern[6] = { 0, 1, 2, 3, 2, 1 };
        int i = 0;
        for (int t = chord.start; t < end; t += step, ++i) {
            const int key = up[qMin(pattern[i % 6], int(up.size()) - 1)];
            // Each note lasts two steps and so overlaps the next, but is cut at the chord's end to
            // keep harmonies from mixing. Every second note is 6 softer.
            out->note(track, t, qMin(step * 2, end - t), voice.channel, key, velocity(voice, t) - (i % 2) * 6);
        }
        break;
    }
    case Role::Waltz:
    case Role::Offbeat:
        for (int t = chord.start; t < end; t += m_pulse) {
            const bool downbeat = (t % m_bar) == 0;
            // In 3/4 this leaves chords on the second and third beats, with the first free for the
            // bass.
            if (voice.role == Role::Waltz && downbeat)
                continue;
            const int at = voice.role == Role::Offbeat ? t + m_pulse / 2 : t;
            for (int k : tones)
                out->note(track, at, m_pulse * 2 / 5, voice.channel, k, velocity(voice, t) - 6);
        }
        break;
    case Role::Sparkle: {
        // Starting from the chord's place in the piece, rather than from 0, varies which chord
        // tone comes first.
        int i = (chord.start / (2 * m_pulse)) % 3;
        for (int t = chord.start; t < end; t += 2 * m_pulse, ++i)
            out->note(
                track, t + m_pulse / 2, m_pulse, voice.channel, tones[i % tones.size()] + 12, velocity(voice, t) - 10);
        break;
    }
    case Role::Timpani:
        // A chord that begins inside a bar gets no stroke.
        if (chord.start % m_bar == 0)
            out->note(track, chord.start, m_pulse, voice.channel, 12 * (voice.octave + 1) + chord.root,
                velocity(voice, chord.start));
        break;
    case Role::Drums:
        for (int t = chord.start; t < end; t += m_pulse) {
            // Key 36 sounds at full strength on the first beat, and 20 softer on other pulses of
            // two- and four-pulse bars; three-pulse bars leave those out. Key 54 fills the
            // half-pulses in every metre.
            if (t % m_bar == 0)
                out->note(track, t, Tpq / 4, 9, 36, velocity(voice, t));
            else if (m_bar / m_pulse == 2 || m_bar / m_pulse == 4)
                out->note(track, t, Tpq / 4, 9, 36, velocity(voice, t) - 20);
            out->note(track, t + m_pulse / 2, Tpq / 4, 9, 54, velocity(voice, t) - 15);
        }
        break;
    // build() writes these from the parsed notes.
    case Role::Melody:
    case Role::MelodyLow:
        break;
    }
}

// No track is added until every section has parsed, so a false return leaves at most the title,
// tempo and time signature in out.
bool Arranger::build(MidiFile *out, QString *error)
{
    out->setTitle(m_score.title);
    out->setTempo(0, m_score.bpm);
    out->setTimeSignature(0, m_score.beatsPerBar, m_score.beatUnit);
    if (m_score.order.isEmpty() || m_score.sections.isEmpty()) {
        *error = QStringLiteral("%1: no sections").arg(m_score.fileName);
        return false;
    }

    // Lay the sections end to end after the introduction.
    QList<QList<Note>> melodies;
    QList<QList<Chord>> harmonies;
    // Whole bars before and within each section keep every section start on a multiple of m_bar,
    // which the tick remainders in velocity() and accompany() rely on.
    int tick = m_score.introBars * m_bar;
    for (int index : m_score.order) {
        if (index < 0 || index >= m_score.sections.size()) {
            *error = QStringLiteral("%1: no section %2").arg(m_score.fileName).arg(index);
            return false;
        }
        const Section &s = m_score.sections[index];
        QList<Chord> chords;
        int bars = 0;
        if (!parseChords(s.chords, tick, &chords, &bars, error))
            return false;
        QList<Note> notes;
        if (!parseMelody(s.melody, tick, bars, &notes, error))
            return false;
        melodies << notes;
        harmonies << chords;
        tick += bars * m_bar;
    }
    const int endTick = tick;
    // Neither list can be empty here: the order has an entry, and each parsed bar holds at least
    // one chord.
    const Chord first = harmonies.first().first();
    const Chord last = harmonies.last().last();

    for (const Voice &v : m_score.voices) {
        const int track = out->addTrack(v.name);
        if (v.role != Role::Drums)
            out->program(track, 0, v.channel, v.program);
        out->controller(track, 0, v.channel, 7, m_score.volume);
        out->controller(track, 0, v.channel, 10, v.pan);
        out->controller(track, 0, v.channel, 91, 64);
        out->controller(track, 0, v.channel, 93, v.role == Role::Pad ? 30 : 8);
        const bool melodic = v.role == Role::Melody || v.role == Role::MelodyLow;
        if (!melodic) {
            // The introduction repeats the piece's first chord for a full bar each time, whatever
            // playsIn says.
            for (int b = 0; b < m_score.introBars; ++b)
                accompany(out, track, v, Chord { b * m_bar, m_bar, first.root, first.intervals });
        }
        for (int k = 0; k < melodies.size(); ++k) {
            // k is a position in the play order, not a section number: with order 0, 1, 0, the
            // value 2 picks only the repeat of section 0.
            if (!v.playsIn.isEmpty() && !v.playsIn.contains(k))
                continue;
            if (melodic) {
                const int shift = v.role == Role::MelodyLow ? -12 : 0;
                // The 12 ticks taken off separate repeated notes: a quarter sounds for 468 of its
                // 480 ticks.
                for (const Note &n : melodies[k])
                    out->note(track, n.tick, n.length - 12, v.channel, n.key + shift, velocity(v, n.tick));
            } else {
                for (const Chord &c : harmonies[k])
                    accompany(out, track, v, c);
            }
        }
        // The closing chord: held by the pads and the bass, struck once by the rest.
        const Chord closing { endTick, m_bar, last.root, last.intervals };
        // Pads and bass ring for a bar and a half at their plain velocity. Arpeggios and timpani
        // play their usual pattern for one bar, and the melody holds the root. The remaining roles
        // are silent here.
        if (v.role == Role::Pad || v.role == Role::Bass) {
            const QList<int> tones = v.role == Role::Pad ? voicing(last.root, last.intervals, v.octave)
                                                         : QList<int> { 12 * (v.octave + 1) + last.root };
            for (int key : tones)
                out->note(track, endTick, m_bar * 3 / 2, v.channel, key, v.velocity);
        } else if (v.role == Role::Arpeggio || v.role == Role::FastArpeggio || v.role == Role::Timpani) {
            accompany(out, track, v, closing);
        } else if (v.role == Role::Melody) {
            out->note(track, endTick, m_bar, v.channel, 12 * (v.octave + 1) + last.root, v.velocity - 10);
        }
    }
    // Counts up to the end of the longest closing notes. Nine 4/4 bars, introduction included,
    // give 17280 + 2880 = 20160 ticks, or 42 quarters, which last 25.2 seconds at 100 bpm.
    m_seconds = (endTick + m_bar * 3 / 2) / double(Tpq) * 60.0 / m_score.bpm;
    return true;
}

} // namespace Lumora::Book
