// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/readaloud/readaloudtext.h"

#include "platform/core/cp1251.h"
#include "platform/core/textfile.h"
#include "reader/book/book.h"
#include "reader/readaloud/sentences.h"

#include <QStringList>

namespace Lumora {

// Builds the one string a page is read from and splits it into words and sentences. fromContent()
// and ofPage() both end in of(), so the joined text and titleLength are set together. The title
// "Fox" gives a titleLength of 4, and an empty title still gives 1 for its line end.
ReadAloudText ReadAloudText::of(const QString &title, const QString &pageText)
{
    ReadAloudText t;
    t.title = title;
    t.titleLength = int(title.size()) + 1;
    t.text = title + QLatin1Char('\n') + pageText;
    return t;
}

ReadAloudText ReadAloudText::fromContent(const QByteArray &title, const QList<QByteArray> &lines)
{
    QStringList shown;
    shown.reserve(lines.size());
    for (const QByteArray &line : lines)
        shown.append(FromCp1251(line));
    return of(FromCp1251(title), shown.join(QLatin1Char('\n')));
}

ReadAloudText ReadAloudText::ofPage(const Book &book, qint32 page)
{
    return fromContent(book.Title(page), LoadLines(book.FilesOfPage(page).text));
}

QList<TextSpan> ReadAloudText::words() const
{
    return TextWords(text);
}

QList<TextSpan> ReadAloudText::pageSentences() const
{
    return TextSentences(pageText());
}

QList<TextSpan> ReadAloudText::sentences() const
{
    QList<TextSpan> all = TextSentences(title);
    // Page sentences are counted from the page text's start, so each is shifted: after the title
    // "Fox", one at 0 lands at 4.
    for (const TextSpan &s : pageSentences())
        all.append({ s.start + titleLength, s.length });
    return all;
}

} // namespace Lumora
