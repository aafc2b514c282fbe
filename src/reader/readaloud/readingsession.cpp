// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/readaloud/readingsession.h"

#include "platform/core/error.h"
#include "reader/book/book.h"
#include "reader/book/storednames.h"
#include "reader/readaloud/sentences.h"

#include <QLoggingCategory>

#include <algorithm>

namespace Lumora {

namespace {

Q_LOGGING_CATEGORY(lcReading, "lumora.reading", QtInfoMsg)

// The word under a position of text, or an empty span.
TextSpan WordAt(const QString &text, int position)
{
    if (position < 0)
        return {};
    for (const TextSpan &word : TextWords(text))
        if (word.start <= position && position < word.end())
            return word;
    return {};
}

ReadingSession::Speech Stopped()
{
    return { ReadingSession::Speech::Kind::Stop };
}

} // namespace

ReadingSession::ReadingSession(const Book &book, PageText pageText)
    : m_book(book)
    , m_pageText(std::move(pageText))
{
    if (!m_pageText)
        m_pageText = [&book](qint32 page) { return ReadAloudText::ofPage(book, page); };
}

bool ReadingSession::isReadingOn() const
{
    return m_state == State::Reading || m_state == State::Waiting || m_state == State::Paused;
}

const ReadAloudText &ReadingSession::text()
{
    if (!m_loaded) {
        m_loaded = true;
        m_text = ReadAloudText::of({}, {});
        const qint32 page = m_book.CurrentPage();
        if (m_book.HasPage(page)) {
            // The page view has shown this text a moment ago; should it be gone since, the
            // page is read as the empty page it now is rather than stopping the reader.
            try {
                m_text = m_pageText(page);
            } catch (const Error &e) {
                qCWarning(lcReading).noquote() << e.message();
                m_text = ReadAloudText::fromContent(m_book.Title(page), {});
            }
        }
        m_sentences = m_text.pageSentences();
        if (m_sentence >= m_sentences.size())
            m_sentence = -1;
    }
    return m_text;
}

const QList<TextSpan> &ReadingSession::sentences()
{
    text();
    return m_sentences;
}

ReadingSession::Effect ReadingSession::press()
{
    if (m_state == State::Waiting)
        return goOn();
    if (m_state == State::Reading || m_state == State::Paused)
        return stop();
    return start();
}

ReadingSession::Effect ReadingSession::start()
{
    return readFrom(0, true, false);
}

ReadingSession::Effect ReadingSession::stop()
{
    m_state = State::Idle;
    m_marks = {};
    return { Stopped() };
}

ReadingSession::Effect ReadingSession::stopSaying()
{
    const bool saying = m_state != State::Idle && m_state != State::Turning;
    m_state = State::Idle;
    m_marks = {};
    return { saying ? Stopped() : Speech {} };
}

ReadingSession::Effect ReadingSession::readFrom(int position, bool withTitle, bool once)
{
    const ReadAloudText &page = text();
    m_state = once ? State::SayingSentence : State::Reading;
    m_sentence = SentenceAt(m_sentences, position);
    m_readTo = -1;
    if ((once || m_book.StoredValue(QLatin1String(StoredNames::SentencePause)) != 0) && m_sentence >= 0)
        m_readTo = m_sentences[m_sentence].end();
    // The sentence shows at once, before its first word is heard; from the top of the page
    // the title is read first, and it is the title that shows.
    m_marks = {};
    if (withTitle && !page.title.isEmpty())
        m_marks.title = true;
    else if (m_sentence >= 0)
        m_marks.sentence = m_sentences[m_sentence];
    const int from = withTitle ? 0 : page.titleLength + position;
    const int to = m_readTo < 0 ? -1 : page.titleLength + m_readTo;
    return { { Speech::Kind::Read, from, to } };
}

ReadingSession::Effect ReadingSession::goOn()
{
    if (m_sentence + 1 < sentences().size())
        return readFrom(m_sentences[m_sentence + 1].start, false, false);
    m_state = State::Reading;
    m_readTo = -1;
    return ended();
}

ReadingSession::Effect ReadingSession::click(int position)
{
    const ReadAloudText &page = text();
    const TextSpan word = WordAt(page.pageText(), position);
    if (word.length == 0) {
        // Off the words, a click only lets waiting reading go on.
        if (m_state == State::Waiting)
            return goOn();
        return {};
    }
    if (isReadingOn())
        return readFrom(word.start, false, false);
    m_state = State::SayingWord;
    m_sentence = SentenceAt(m_sentences, word.start);
    m_readTo = word.end();
    m_marks = {};
    return { { Speech::Kind::Word, page.titleLength + word.start, page.titleLength + word.end() } };
}

ReadingSession::Effect ReadingSession::pageAboutToShow()
{
    const bool resume = isReadingOn();
    Effect effect = stopSaying();
    // A page that fails to show ends the reading: it is not started again.
    if (resume)
        m_state = State::Turning;
    m_loaded = false;
    m_sentence = -1;
    m_sentences.clear();
    return effect;
}

ReadingSession::Effect ReadingSession::pageShown()
{
    const int step = std::exchange(m_stepOnShow, 0);
    const bool resume = m_state == State::Turning;
    m_loaded = false;
    if (resume)
        m_state = State::Idle;
    if (step != 0) {
        if (sentences().isEmpty())
            return resume ? readFrom(0, true, false) : Effect {};
        // The sentence on the far side of the turn is said, and reading goes on from there:
        // a step goes from sentence to sentence, past the title.
        const TextSpan &sentence = step < 0 ? m_sentences.last() : m_sentences.first();
        return readFrom(sentence.start, false, !resume);
    }
    if (resume)
        return readFrom(0, true, false);
    return {};
}

ReadingSession::Effect ReadingSession::overlayOpened(bool turnsPage)
{
    // A page being shown is read all the same once it shows.
    if (m_state == State::Turning)
        return {};
    if (!isReadingOn())
        return stopSaying();
    if (!turnsPage)
        return stop();
    m_state = State::Paused;
    m_marks = {};
    return { Stopped() };
}

ReadingSession::Effect ReadingSession::ended()
{
    if (m_state == State::SayingWord || m_state == State::SayingSentence) {
        m_state = State::Idle;
        m_marks = {};
        return {};
    }
    // Nothing else was being said: nothing has ended.
    if (m_state != State::Reading)
        return {};
    const bool pageEnd = m_readTo < 0 || m_sentence + 1 >= sentences().size();
    if (!pageEnd) {
        // The pause after a sentence: the next one waits, marked, for the reader.
        m_state = State::Waiting;
        m_marks = {};
        m_marks.sentence = m_sentences[m_sentence + 1];
        m_marks.waiting = true;
        return {};
    }
    m_marks = {};
    if (m_book.CurrentPage() < m_book.PageCount())
        return { {}, +1 };
    return stop();
}

ReadingSession::Effect ReadingSession::step(int direction)
{
    direction = direction < 0 ? -1 : 1;
    const bool once = !isReadingOn();
    const QList<TextSpan> &all = sentences();
    const int target = m_sentence < 0 && direction > 0 ? 0 : m_sentence + direction;
    if (target >= 0 && target < all.size())
        return readFrom(all[target].start, false, once);
    // Past the page's last or first sentence: the page turns, as reading turns it, and the
    // sentence on the far side is said.
    if (!m_book.HasPage(m_book.CurrentPage() + direction)) {
        // The book's first or last sentence: said again, as the replay key would.
        if (all.isEmpty())
            return {};
        return readFrom((target < 0 ? all.first() : all.last()).start, false, once);
    }
    m_stepOnShow = direction;
    return { {}, direction };
}

ReadingSession::Effect ReadingSession::replay()
{
    const QList<TextSpan> &all = sentences();
    if (all.isEmpty())
        return {};
    const int sentence = std::clamp(m_sentence, 0, int(all.size()) - 1);
    return readFrom(all[sentence].start, false, !isReadingOn());
}

ReadingSession::Effect ReadingSession::paceChanged(int wordsPerMinute)
{
    // The pace reaches the voice from the next span it is given; what is said goes on.
    Effect effect;
    effect.rate = wordsPerMinute;
    return effect;
}

void ReadingSession::heard(int start, int length)
{
    if (m_state != State::Reading && m_state != State::SayingSentence && m_state != State::SayingWord)
        return;
    const int inText = start - text().titleLength;
    if (length > 0 && inText >= 0) {
        markWord(inText, length);
        return;
    }
    if (length > 0) {
        // A word of the title.
        m_marks = {};
        m_marks.title = true;
        return;
    }
    // Between words the title or the sentence alone stays marked; a word said alone leaves
    // nothing.
    if (m_marks.title)
        return;
    m_marks = {};
    if (m_state != State::SayingWord && m_sentence >= 0 && m_sentence < m_sentences.size())
        m_marks.sentence = m_sentences[m_sentence];
}

void ReadingSession::markWord(int wordStart, int wordLength)
{
    m_marks = {};
    const int sentence = SentenceAt(m_sentences, wordStart);
    if (sentence >= 0 && m_state != State::SayingWord) {
        m_sentence = sentence;
        m_marks.sentence = m_sentences[sentence];
    }
    if (wordLength > 0)
        m_marks.word = { wordStart, wordLength };
}

} // namespace Lumora
