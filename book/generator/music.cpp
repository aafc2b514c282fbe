// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "music.h"

#include "arranger.h"

#include <QDir>
#include <QSaveFile>

namespace Lumora::Book {

namespace {

// General MIDI programs used by the book (0-based).
enum Program {
    // These values become the data byte of a program change, which counts from 0, so Celesta at 8
    // is instrument 9 in lists that count from 1. The enum is unscoped so that its names convert
    // to the int that voice() takes; Role::Timpani and the program Timpani are therefore different
    // things.
    Celesta = 8,
    Glockenspiel = 9,
    MusicBox = 10,
    Vibraphone = 11,
    Accordion = 21,
    NylonGuitar = 24,
    AcousticBass = 32,
    Cello = 42,
    Contrabass = 43,
    Pizzicato = 45,
    Harp = 46,
    Timpani = 47,
    Strings = 48,
    SlowStrings = 49,
    Choir = 52,
    FrenchHorn = 60,
    Oboe = 68,
    Bassoon = 70,
    Clarinet = 71,
    Flute = 73,
    Recorder = 74,
    WarmPad = 89,
};

// Builds one instrument line of a piece. Program and pan belong to a MIDI channel, not to a track,
// so each voice of a piece needs a channel of its own. playsIn holds positions in the piece's
// order list, not section numbers: morning() uses 3 although it has just two sections.
Voice voice(const QString &name, Role role, int program, int channel, int octave, int velocity, QList<int> playsIn = {})
{
    Voice v;
    v.name = name;
    v.role = role;
    v.program = program;
    v.channel = channel;
    v.octave = octave;
    v.velocity = velocity;
    v.playsIn = std::move(playsIn);
    // Spreads the voices around the centre, 64, with odd channels above it and even channels
    // below. Channel 3 gives 64 + 21 = 85 and channel 4 gives 64 - 28 = 36. The remainder stays
    // under 30, so the result lies within 35 to 93 whatever non-negative channel is passed.
    v.pan = 64 + (channel % 2 ? 1 : -1) * (channel * 7 % 30);
    return v;
}

PieceScore morning()
{
    PieceScore s;
    // fileName is both the name on disk and the line in mus.lst, so each character must be one
    // that toCp1251 can convert.
    s.fileName = QStringLiteral("Утро в Ясноречье.mid");
    s.title = QStringLiteral("Утро в Ясноречье");
    s.bpm = 99;
    s.volume = 124;
    s.beatsPerBar = 6;
    s.beatUnit = 8;
    // A section pairs a melody with its chords, and both strings must have the same number of
    // bars. A note is pitch, octave, colon and note value, with a dot adding half: here "C5:8 F5:4
    // F5:8 G5:8 A5:8" and "C6:4. A5:4." each fill six eighths. Two chords between bar lines share
    // that bar, as "F Bb" does under "C6:4. D6:4.".
    s.sections = {
        { QStringLiteral("C5:8 F5:4 F5:8 G5:8 A5:8 | C6:4. A5:4. | Bb5:8 A5:8 G5:8 F5:8 G5:8 A5:8 | G5:2. | "
                         "C5:8 F5:4 F5:8 G5:8 A5:8 | C6:4. D6:4. | C6:8 Bb5:8 A5:8 G5:8 A5:8 G5:8 | F5:2. |"),
            QStringLiteral("F | F | Bb | C | F | F Bb | C7 | F") },
        { QStringLiteral("A5:4 Bb5:8 C6:4 A5:8 | Bb5:4 A5:8 G5:4. | G5:4 A5:8 Bb5:4 G5:8 | A5:4 G5:8 F5:4. | "
                         "D6:4 C6:8 Bb5:4 A5:8 | G5:4 A5:8 Bb5:4. | A5:8 G5:8 F5:8 E5:8 F5:8 G5:8 | F5:2. |"),
            QStringLiteral("F | Gm | C7 | F | Bb | C | C7 | F") },
    };
    // The entries index sections, so the first section is heard three times. The playsIn lists
    // below vary those repeats: the strings are listed from the second pass, the clarinet from the
    // third and the glockenspiel for the last alone.
    s.order = { 0, 0, 1, 0 };
    s.voices = {
        voice(QStringLiteral("Oboe"), Role::Melody, Oboe, 0, 5, 92),
        voice(QStringLiteral("Clarinet"), Role::MelodyLow, Clarinet, 1, 4, 58, { 2, 3 }),
        voice(QStringLiteral("Strings"), Role::Pad, SlowStrings, 2, 4, 46, { 1, 2, 3 }),
        voice(QStringLiteral("Bassoon"), Role::Bass, Bassoon, 3, 2, 68),
        voice(QStringLiteral("Pizzicato"), Role::Arpeggio, Pizzicato, 4, 4, 62),
        voice(QStringLiteral("Glockenspiel"), Role::Sparkle, Glockenspiel, 5, 5, 50, { 3 }),
    };
    return s;
}

PieceScore mill()
{
    PieceScore s;
    s.fileName = QStringLiteral("Мельница.mid");
    s.title = QStringLiteral("Мельница");
    s.bpm = 126;
    s.volume = 124;
    s.beatsPerBar = 2;
    // Each bar holds two quarters. The closing "r:4" is a rest that completes its bar, and the
    // opening "C5:16 D5:16" of the second section together fills one eighth.
    s.sections = {
        { QStringLiteral("A4:8 C5:8 E5:8 A5:8 | G5:8 E5:8 C5:4 | D5:8 F5:8 A5:8 F5:8 | E5:8 D5:8 C5:8 B4:8 | "
                         "A4:8 C5:8 E5:8 A5:8 | G5:8 E5:8 C5:8 E5:8 | D5:8 B4:8 G4:8 B4:8 | A4:4 r:4 |"),
            QStringLiteral("Am | C | Dm | G | Am | C | G | Am") },
        { QStringLiteral("C5:16 D5:16 E5:8 E5:8 E5:8 | D5:8 C5:8 D5:4 | E5:8 G5:8 G5:8 E5:8 | D5:8 C5:8 B4:4 | "
                         "C5:16 D5:16 E5:8 E5:8 E5:8 | D5:8 C5:8 D5:8 E5:8 | F5:8 E5:8 D5:8 B4:8 | C5:4 r:4 |"),
            QStringLiteral("C | G | C | G | C | G | G7 | C") },
    };
    s.order = { 0, 0, 1, 1, 0 };
    // Positions 2 and 3 in the order are the two passes of the second section, so the pizzicato is
    // listed for exactly those. The drums use channel 9, the General MIDI percussion channel when
    // counting from 0; moved elsewhere, their keys would sound as pitched notes.
    s.voices = {
        voice(QStringLiteral("Accordion"), Role::Melody, Accordion, 0, 4, 92),
        voice(QStringLiteral("Guitar"), Role::Offbeat, NylonGuitar, 4, 4, 72),
        voice(QStringLiteral("Bass"), Role::Bass, AcousticBass, 3, 2, 82),
        voice(QStringLiteral("Pizzicato"), Role::FastArpeggio, Pizzicato, 5, 4, 50, { 2, 3 }),
        voice(QStringLiteral("Drums"), Role::Drums, 0, 9, 0, 72),
    };
    return s;
}

PieceScore forest()
{
    PieceScore s;
    s.fileName = QStringLiteral("Шепчущий лес.mid");
    s.title = QStringLiteral("Шепчущий лес");
    s.bpm = 80;
    s.volume = 127;
    s.sections = {
        { QStringLiteral("E5:4. F#5:8 G5:4 B5:4 | A5:2 G5:4 F#5:4 | E5:4. D5:8 E5:4 G5:4 | F#5:1 | "
                         "E5:4. F#5:8 G5:4 B5:4 | D6:2 C#6:4 B5:4 | A5:4 G5:4 F#5:4 D5:4 | E5:1 |"),
            QStringLiteral("Em | Am D | Em | D | Em | G A | D | Em") },
        { QStringLiteral("B5:4 A5:4 G5:4 A5:4 | B5:2 E5:2 | C6:4 B5:4 A5:4 G5:4 | F#5:1 | "
                         "G5:4 A5:4 B5:4 D6:4 | E6:2 B5:2 | A5:4 G5:4 F#5:4 G5:4 | E5:1 |"),
            QStringLiteral("Em | Em | Am | B7 | G | Em | D | Em") },
    };
    // The second section is heard once, at position 1, the only place where the clarinet is
    // listed. The harp joins there and is listed for the return of the first section too.
    s.order = { 0, 1, 0 };
    s.voices = {
        voice(QStringLiteral("Recorder"), Role::Melody, Recorder, 0, 5, 86),
        voice(QStringLiteral("Clarinet"), Role::MelodyLow, Clarinet, 1, 4, 56, { 1 }),
        voice(QStringLiteral("Strings"), Role::Pad, SlowStrings, 2, 4, 48),
        voice(QStringLiteral("Cello"), Role::Bass, Cello, 3, 2, 62),
        voice(QStringLiteral("Harp"), Role::Arpeggio, Harp, 4, 3, 54, { 1, 2 }),
        voice(QStringLiteral("Vibraphone"), Role::Sparkle, Vibraphone, 5, 5, 56),
    };
    return s;
}

PieceScore heron()
{
    PieceScore s;
    s.fileName = QStringLiteral("Белая цапля.mid");
    s.title = QStringLiteral("Белая цапля");
    s.bpm = 108;
    s.volume = 112;
    s.beatsPerBar = 3;
    // Adjacent literals are joined before the score is read, so a bar may continue across a source
    // line, as "E5:2 " and "C#5:4" do below. The trailing space must stay, or the two notes would
    // run together.
    s.sections = {
        { QStringLiteral(
              "F#5:2 A5:4 | G5:4 F#5:4 E5:4 | D5:2 E5:4 | F#5:2. | G5:2 B5:4 | A5:4 G5:4 F#5:4 | E5:2 F#5:4 | E5:2. |"),
            QStringLiteral("D | Em | D | D | G | D | A | A") },
        { QStringLiteral("F#5:2 A5:4 | G5:4 F#5:4 E5:4 | D5:2 B4:4 | A4:2. | B4:4 D5:4 G5:4 | F#5:4 E5:4 D5:4 | E5:2 "
                         "C#5:4 | D5:2. |"),
            QStringLiteral("D | Em | Bm | A | G | D | A7 | D") },
        { QStringLiteral(
              "B5:2 A5:4 | G5:2 F#5:4 | E5:4 F#5:4 G5:4 | A5:2. | B5:2 A5:4 | G5:2 E5:4 | F#5:4 E5:4 C#5:4 | D5:2. |"),
            QStringLiteral("G | Em | A7 | D | G | Em | A7 | D") },
    };
    s.order = { 0, 1, 2, 1 };
    // The celesta is listed for position 2 only, which is the single pass of the third section.
    s.voices = {
        voice(QStringLiteral("Clarinet"), Role::Melody, Clarinet, 0, 5, 88),
        voice(QStringLiteral("Harp"), Role::FastArpeggio, Harp, 4, 4, 56),
        voice(QStringLiteral("Strings"), Role::Pad, Strings, 2, 4, 46, { 1, 2, 3 }),
        voice(QStringLiteral("Contrabass"), Role::Bass, Contrabass, 3, 2, 64),
        voice(QStringLiteral("Celesta"), Role::Sparkle, Celesta, 5, 5, 50, { 2 }),
    };
    return s;
}

PieceScore zorelia()
{
    PieceScore s;
    s.fileName = QStringLiteral("Зорелия.mid");
    s.title = QStringLiteral("Зорелия");
    s.bpm = 96;
    s.volume = 104;
    s.beatsPerBar = 3;
    s.sections = {
        { QStringLiteral("D5:4 G5:4 A5:4 | B5:2 A5:4 | G5:4 E5:4 D5:4 | E5:2. | C5:4 E5:4 G5:4 | B4:2 D5:4 | A4:4 C5:4 "
                         "B4:4 | A4:2. |"),
            QStringLiteral("G | G | C | C | C | G | D7 | D") },
        { QStringLiteral("D5:4 G5:4 A5:4 | B5:2 D6:4 | C6:4 B5:4 A5:4 | G5:2 E5:4 | D5:4 E5:4 G5:4 | A5:2 B5:4 | A5:4 "
                         "F#5:4 E5:4 | G5:2. |"),
            QStringLiteral("G | G | Am | Em | G | D | D7 | G") },
        { QStringLiteral(
              "E5:2 F#5:4 | G5:2 E5:4 | B5:2 A5:4 | G5:2. | A5:2 B5:4 | C6:2 A5:4 | G5:4 F#5:4 E5:4 | D5:2. |"),
            QStringLiteral("Em | Em | Em | C | Am | Am | Em | D") },
    };
    // Positions 1 and 3 both play the second section, so the clarinet's { 1, 3 } gives it the same
    // part each time. A change to this list means checking the playsIn values against it.
    s.order = { 0, 1, 2, 1 };
    s.voices = {
        voice(QStringLiteral("Flute"), Role::Melody, Flute, 0, 5, 90),
        voice(QStringLiteral("Clarinet"), Role::MelodyLow, Clarinet, 1, 4, 58, { 1, 3 }),
        voice(QStringLiteral("Strings"), Role::Pad, Strings, 2, 4, 50),
        voice(QStringLiteral("Cello"), Role::Bass, Cello, 3, 2, 70),
        voice(QStringLiteral("Harp"), Role::Arpeggio, Harp, 4, 3, 62),
        voice(QStringLiteral("Celesta"), Role::Sparkle, Celesta, 5, 5, 54, { 2, 3 }),
    };
    return s;
}

PieceScore starMountain()
{
    PieceScore s;
    s.fileName = QStringLiteral("Звёздная гора.mid");
    s.title = QStringLiteral("Звёздная гора");
    s.bpm = 84;
    s.volume = 96;
    // The second section repeats the last eight bars of the first, melody and chords alike, so an
    // edit to one normally belongs in both.
    s.sections = {
        { QStringLiteral("C5:2 G4:4 C5:4 | E5:2. D5:4 | C5:4 D5:4 E5:4 G5:4 | A5:1 | G5:2 E5:4 C5:4 | D5:2. E5:4 | "
                         "F5:4 E5:4 D5:4 B4:4 | C5:1 | "
                         "A4:2 C5:4 E5:4 | A5:2. G5:4 | F5:4 E5:4 D5:4 F5:4 | E5:1 | C5:2 E5:4 G5:4 | C6:2. B5:4 | "
                         "A5:4 G5:4 F5:4 D5:4 | C5:1 |"),
            QStringLiteral("C | C | C | F | C | G | G7 | C | Am | Am | Dm | E | C | C | F G | C") },
        { QStringLiteral("A4:2 C5:4 E5:4 | A5:2. G5:4 | F5:4 E5:4 D5:4 F5:4 | E5:1 | C5:2 E5:4 G5:4 | C6:2. B5:4 | "
                         "A5:4 G5:4 F5:4 D5:4 | C5:1 |"),
            QStringLiteral("Am | Am | Dm | E | C | C | F G | C") },
    };
    s.order = { 0, 1 };
    // The repeat is scored differently: the harp is listed for the first pass, the second horn and
    // the choir for the second. The two horns share a program but not a channel, which lets them
    // differ in pan.
    s.voices = {
        voice(QStringLiteral("Horn"), Role::Melody, FrenchHorn, 0, 5, 92),
        voice(QStringLiteral("Horn 2"), Role::MelodyLow, FrenchHorn, 1, 4, 62, { 1 }),
        voice(QStringLiteral("Strings"), Role::Pad, Strings, 2, 4, 56),
        voice(QStringLiteral("Contrabass"), Role::Bass, Contrabass, 3, 2, 72),
        voice(QStringLiteral("Harp"), Role::Arpeggio, Harp, 4, 3, 56, { 0 }),
        voice(QStringLiteral("Choir"), Role::Pad, Choir, 5, 4, 50, { 1 }),
        voice(QStringLiteral("Timpani"), Role::Timpani, Timpani, 6, 2, 78),
    };
    return s;
}

PieceScore lullaby()
{
    PieceScore s;
    s.fileName = QStringLiteral("Колыбельная.mid");
    s.title = QStringLiteral("Колыбельная");
    s.bpm = 84;
    s.volume = 127;
    s.sections = {
        { QStringLiteral("E5:4 C5:4 E5:4 C5:4 | D5:4 B4:4 C5:2 | E5:4 E5:4 A5:4 G5:4 | F5:4 D5:4 E5:2 | "
                         "C5:4 C5:4 D5:4 E5:4 | F5:4 E5:4 D5:2 | B4:4 C5:4 D5:4 E5:4 | C5:4 B4:4 A4:2 |"),
            QStringLiteral("Am | G C | Am | Dm E | C | F Dm | G E7 | Am") },
    };
    // The one section is played three times. Variety comes from playsIn: celesta and harp are
    // added at position 1, and the strings at position 2.
    s.order = { 0, 0, 0 };
    s.voices = {
        voice(QStringLiteral("Music box"), Role::Melody, MusicBox, 0, 5, 82),
        voice(QStringLiteral("Celesta"), Role::MelodyLow, Celesta, 1, 4, 50, { 1, 2 }),
        voice(QStringLiteral("Warm pad"), Role::Pad, WarmPad, 2, 4, 44),
        voice(QStringLiteral("Cello"), Role::Bass, Cello, 3, 2, 56),
        voice(QStringLiteral("Harp"), Role::Arpeggio, Harp, 4, 3, 48, { 1, 2 }),
        voice(QStringLiteral("Strings"), Role::Pad, SlowStrings, 5, 3, 40, { 2 }),
    };
    return s;
}

// Windows-1251 for the Russian letters and ASCII that the music list uses.
bool toCp1251(const QString &text, QByteArray *out)
{
    // The letters from U+0410 to U+044F are contiguous in both encodings, so a fixed offset maps
    // them: U+0423 becomes 0xC0 + 0x13 = 0xD3. U+0401 and U+0451 lie outside that run and need
    // their own cases; the name in starMountain() uses the latter. Bytes are appended to what out
    // already holds, and a failure leaves the part converted so far.
    for (QChar ch : text) {
        const ushort u = ch.unicode();
        if (u < 0x80)
            out->append(char(u));
        else if (u >= 0x410 && u <= 0x44F)
            out->append(char(0xC0 + (u - 0x410)));
        else if (u == 0x401)
            out->append(char(0xA8));
        else if (u == 0x451)
            out->append(char(0xB8));
        else
            return false;
    }
    return true;
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed or short
    // write leaves an existing file as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, f.errorString());
        return false;
    }
    return true;
}

} // namespace

// Stops at the first failure and describes it through error, which must not be null. Pieces
// written before that point stay in the folder.
bool writeMusicFolder(const QString &folder, QString *error)
{
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create %1").arg(folder);
        return false;
    }
    // The reader starts entry 4 (the fifth line) by itself: the book's own theme.
    const QList<PieceScore> pieces = { morning(), mill(), forest(), heron(), zorelia(), starMountain(), lullaby() };
    // Collects one line per piece in the order of pieces, so moving a piece also changes its entry
    // number in the list.
    QByteArray list;
    for (const PieceScore &score : pieces) {
        // A new MidiFile for each piece starts with an empty conductor track and no events from
        // the piece before.
        MidiFile midi;
        Arranger arranger(score);
        if (!arranger.build(&midi, error))
            return false;
        // Both limits are allowed. As a guide, mill() plays five passes of eight two-beat bars, 80
        // beats, which at 126 a minute is about 38 s. Changing bpm, order or a section's length
        // can push a piece out of range and stop the run.
        if (arranger.seconds() < 30 || arranger.seconds() > 90) {
            *error = QStringLiteral("%1 lasts %2 s, outside 30 to 90 s").arg(score.fileName).arg(arranger.seconds());
            return false;
        }
        if (!writeFile(folder + QLatin1Char('/') + score.fileName, midi.toBytes(), error))
            return false;
        if (!toCp1251(score.fileName, &list)) {
            *error = QStringLiteral("%1 cannot be written in Windows-1251").arg(score.fileName);
            return false;
        }
        // Every entry ends with CR LF, including the last.
        list.append("\r\n");
    }
    // The list is written last, so a new mus.lst names only files that this run has already saved.
    return writeFile(folder + QStringLiteral("/mus.lst"), list, error);
}

} // namespace Lumora::Book
