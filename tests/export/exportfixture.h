// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Books to export: the test book made complete for the check, with the book maker's
// recordings where a case asks for them (one labelled word by word, one sentence by
// sentence) and as many pages as it asks for.

#include "../check/checkfixture.h"
#include "../readaloud/voicefixture.h"

#include "platform/core/cp1251.h"
#include "reader/readaloud/readaloudtext.h"

namespace Lumora::Test {

struct ExportBook
{
    int pages = 3;
    bool wordLabels = false; // story 1 recorded, labelled word by word
    bool sentenceLabels = false; // story 2 recorded, labelled by sentence
};

// The page's read-aloud text as the fixture writes it.
inline QString FixtureTitle(int page)
{
    static const QStringList titles { QStringLiteral("Утро"), QStringLiteral("Дорога"), QStringLiteral("Дом") };
    return page <= titles.size() ? titles[page - 1] : QStringLiteral("Глава %1").arg(page);
}

inline QString FixtureText(int story)
{
    return QStringLiteral("Жил-был ёж %1. Он спал в норе!\nУтром ёж проснулся.").arg(story);
}

inline bool MakeExportBook(BookFixture &book, const ExportBook &shape)
{
    AddFonts(book);
    QByteArray pages, titles;
    for (int page = 1; page <= shape.pages; ++page) {
        pages += QByteArray::number(page) + "\r\n";
        titles += ToCp1251(FixtureTitle(page)) + "\r\n";
        if (page > 3)
            book.writeBitmap(QStringLiteral("pic/b%1.bmp").arg(page), QColor(40, 90 + page % 100, 160));
        book.write(
            QStringLiteral("text/b%1.txt").arg(page), ToCp1251(FixtureText(page)).replace("\n", "\r\n") + "\r\n");
    }
    book.write(QStringLiteral("data/pages.dat"), pages);
    book.write(QStringLiteral("label/label.dat"), titles);
    const auto record = [&book](int story, VoiceFixture::Labels labels) {
        QDir().mkpath(book.path(QStringLiteral("voice")));
        const QString text = ReadAloudText::of(FixtureTitle(story), FixtureText(story)).text;
        return VoiceFixture::makeVoice(text, book.path(QStringLiteral("voice/b%1.wav").arg(story)),
            book.path(QStringLiteral("voice/b%1.txt").arg(story)), labels);
    };
    if (shape.wordLabels && !record(1, VoiceFixture::Labels::Words))
        return false;
    if (shape.sentenceLabels && !record(2, VoiceFixture::Labels::Sentences))
        return false;
    return true;
}

} // namespace Lumora::Test
