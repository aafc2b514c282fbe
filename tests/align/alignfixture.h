// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A short page for the aligner: the test book's first page given a text of its own, and
// its narration by another voice than the reader's, whose word times are known.

#include "bookfixture.h"
#include "narration.h"
#include "platform/core/cp1251.h"

namespace AlignFixture {

inline const QString Title = QStringLiteral("Утро");
inline const QString Text
    = QStringLiteral("Зорелия проснулась рано. Солнце светило в окно, и кот Уголёк потягивался на лавке.\n"
                     "Бабушка уже пекла румяные пирожки, а за рекой звонко пели птицы.");
// As the window hands the page to the voice.
inline QString PageText()
{
    return Title + QLatin1Char('\n') + Text;
}

// The page's text written as story 1's (page 1 of the test book, titled "Утро").
inline void WriteStory(Lumora::Test::BookFixture &book)
{
    QString crlf = Text;
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    book.write(QStringLiteral("text/b1.txt"), Lumora::ToCp1251(crlf + QStringLiteral("\r\n")));
}

inline Narration::Narration Narrate(
    int wordsPerMinute = 150, int sampleRate = 44100, double leadSeconds = 1.5, double music = 0.015)
{
    Narration::Room room;
    room.sampleRate = sampleRate;
    room.leadSeconds = leadSeconds;
    room.music = music;
    return Narration::narrate(PageText(), { QStringLiteral("ru+f3"), wordsPerMinute, 60 }, room);
}

} // namespace AlignFixture
