// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/media/readingcontroller.h"

#include "platform/core/errorbox.h"
#include "platform/core/guard.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"
#include "reader/book/book.h"
#include "reader/readaloud/readaloud.h"
#include "reader/readaloud/readaloudtext.h"
#include "reader/readaloud/sentences.h"

#include <QApplication>
#include <QMouseEvent>

namespace Lumora {

namespace {

const QString kReadHint = QStringLiteral("Читать вслух");
const QString kSentencePause = QStringLiteral("SentencePause");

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

} // namespace

// The mark behind the word being heard: a warm gold that reads as a marker pen on the
// cream paper, darker text staying legible on it.
QColor ReadingController::WordColor()
{
    return QColor(255, 214, 102);
}

// Behind the sentence being read: the same gold, much paler, so that the word stands out
// in it and the sentence still shows against the cream.
QColor ReadingController::SentenceColor()
{
    return QColor(255, 236, 176);
}

// Behind the sentence that waits for the reader to go on: a pale sage, a "ready" colour
// that is not the gold of reading.
QColor ReadingController::WaitingColor()
{
    return QColor(214, 236, 196);
}

ReadingController::ReadingController(
    Book &book, const Controls &controls, const Services &services, std::function<void()> click, QObject *parent)
    : QObject(parent)
    , m_book(book)
    , m_controls(controls)
    , m_errorBox(*services.errorBox)
    , m_click(std::move(click))
{
    ReadAloud::Options options;
    if (!services.speechLibrary.isEmpty())
        options.speechLibrary = services.speechLibrary;
    m_readAloud = new ReadAloud(services.audio, options, this);
    m_readAloud->setObjectName(QStringLiteral("ReadAloud"));
    m_readAloud->setMusicPlayer(services.music);
    if (m_book.SpeechRate() != 0)
        m_readAloud->setRate(m_book.SpeechRate());
    m_controls.button->setCheckable(true);
    connect(m_readAloud, &ReadAloud::highlight, this, &ReadingController::MarkHeard);
    connect(m_readAloud, &ReadAloud::availabilityKnown, this, &ReadingController::SpeechAvailable);
    ConnectGuarded(m_readAloud, &ReadAloud::finished, this, m_errorBox, [this] { PageReadToEnd(); });
    connect(m_readAloud, &ReadAloud::errorText, this, [this](const QString &text) { m_errorBox.show(text); });
    m_controls.text->viewport()->installEventFilter(this);
    m_book.addObserver(this);
}

ReadingController::~ReadingController()
{
    m_book.removeObserver(this);
    if (m_controls.text)
        m_controls.text->viewport()->removeEventFilter(this);
    // Reading stops before the page text it marks goes.
    disconnect(m_readAloud, nullptr, this, nullptr);
    delete m_readAloud;
}

void ReadingController::checkAvailability()
{
    m_readAloud->checkAvailability();
}

void ReadingController::storedValueChanged(const QString &name, qint32 value)
{
    if (name == QLatin1String("SpeechRate"))
        m_readAloud->setRate(value);
}

void ReadingController::SpeechAvailable(bool available, const QString &reason)
{
    m_controls.button->setEnabled(available);
    // The reason names the function itself ("Чтение вслух недоступно: ...").
    m_controls.button->setHint(available ? kReadHint : reason);
    if (!available)
        StopReading();
}

bool ReadingController::keysAct() const
{
    return !m_controls.button->isHidden() && m_controls.button->isEnabled();
}

void ReadingController::SBReadClick()
{
    m_click();
    if (m_waiting)
        GoOn();
    else if (m_readingOn)
        StopReading();
    else
        StartReading();
}

void ReadingController::ReadKeyPressed()
{
    if (keysAct())
        SBReadClick();
}

void ReadingController::ReplayKeyPressed()
{
    if (!keysAct())
        return;
    refreshSentences();
    if (m_sentences.isEmpty())
        return;
    const int sentence = std::clamp(m_sentence, 0, int(m_sentences.size()) - 1);
    ReadFrom(m_sentences[sentence].start, false, !m_readingOn);
}

void ReadingController::StepKeyPressed(int direction)
{
    if (keysAct())
        Step(direction < 0 ? -1 : 1);
}

void ReadingController::Step(int direction)
{
    refreshSentences();
    const int target = m_sentence < 0 && direction > 0 ? 0 : m_sentence + direction;
    if (target >= 0 && target < m_sentences.size()) {
        ReadFrom(m_sentences[target].start, false, !m_readingOn);
        return;
    }
    // Past the page's last or first sentence: the page turns, as reading turns it, and
    // the sentence on the far side is said.
    const int page = m_book.CurrentPage() + (target < 0 ? -1 : 1);
    if (!m_book.HasPage(page)) {
        // The book's first or last sentence: said again, as the replay key would.
        if (!m_sentences.isEmpty())
            ReadFrom((target < 0 ? m_sentences.first() : m_sentences.last()).start, false, !m_readingOn);
        return;
    }
    m_stepOnShow = target < 0 ? -1 : 1;
    if (target < 0)
        m_book.PrevPage();
    else
        m_book.NextPage();
}

void ReadingController::TextClicked(int position)
{
    const QString text = m_controls.text->toPlainText();
    const TextSpan word = WordAt(text, position);
    if (word.length == 0) {
        // Off the words, a click only lets waiting reading go on.
        if (m_waiting)
            GoOn();
        return;
    }
    if (m_readingOn) {
        ReadFrom(word.start, false);
        return;
    }
    refreshSentences();
    m_sentence = SentenceAt(m_sentences, word.start);
    m_once = true;
    m_wordOnly = true;
    m_readTo = word.end();
    const ReadAloudText page = ReadAloudText::of(m_controls.title->caption(), text);
    m_titleLength = page.titleLength;
    m_readAloud->sayWord(page.text, m_book.StoryNumber(m_book.CurrentPage()), m_book.ProgramFolder(),
        { word.start + m_titleLength, word.length });
}

void ReadingController::StartReading()
{
    m_readingOn = true;
    m_controls.button->setChecked(true);
    ReadFrom(0, true);
}

void ReadingController::refreshSentences()
{
    m_sentences = ReadAloudText::of(m_controls.title->caption(), m_controls.text->toPlainText()).pageSentences();
    if (m_sentence >= m_sentences.size())
        m_sentence = -1;
}

void ReadingController::ReadFrom(int position, bool withTitle, bool once)
{
    refreshSentences();
    m_waiting = false;
    m_once = once;
    m_wordOnly = false;
    // The title is read first; the marks fall in the page text after it.
    const ReadAloudText page = ReadAloudText::of(m_controls.title->caption(), m_controls.text->toPlainText());
    m_titleLength = page.titleLength;
    m_sentence = SentenceAt(m_sentences, position);
    m_readTo = -1;
    if ((once || m_book.StoredValue(kSentencePause) != 0) && m_sentence >= 0)
        m_readTo = m_sentences[m_sentence].end();
    const int from = withTitle ? 0 : m_titleLength + position;
    const int to = m_readTo < 0 ? -1 : m_titleLength + m_readTo;
    m_readAloud->start(page.text, m_book.StoryNumber(m_book.CurrentPage()), m_book.ProgramFolder(), from, to);
    // The sentence shows at once, before its first word is heard.
    if (m_sentence >= 0)
        showMarks(m_sentences[m_sentence].start, 0);
}

void ReadingController::GoOn()
{
    m_waiting = false;
    if (m_sentence + 1 < m_sentences.size())
        ReadFrom(m_sentences[m_sentence + 1].start, false);
    else
        PageReadToEnd();
}

void ReadingController::StopReading()
{
    m_readingOn = false;
    m_waiting = false;
    m_once = false;
    m_controls.button->setChecked(false);
    m_readAloud->stop();
    m_controls.text->clearMark();
}

void ReadingController::PauseReading()
{
    m_waiting = false;
    m_readAloud->stop();
    m_controls.text->clearMark();
}

void ReadingController::ReadingMeetsOverlay(bool overlayTurnsPage)
{
    if (!m_readingOn) {
        // A word or a sentence being said stops too.
        if (m_once) {
            m_once = false;
            m_readAloud->stop();
            m_controls.text->clearMark();
        }
        return;
    }
    if (overlayTurnsPage)
        PauseReading();
    else
        StopReading();
}

void ReadingController::PageAboutToShow()
{
    // A page that fails to show ends the reading: it is not started again.
    m_resumeOnShow = m_readingOn;
    if (m_readingOn) {
        StopReading();
    } else if (m_once) {
        m_once = false;
        m_readAloud->stop();
    }
    m_sentence = -1;
    m_sentences.clear();
}

void ReadingController::PageShown()
{
    const int step = std::exchange(m_stepOnShow, 0);
    const bool resume = std::exchange(m_resumeOnShow, false);
    if (resume) {
        m_readingOn = true;
        m_controls.button->setChecked(true);
    }
    if (step != 0) {
        refreshSentences();
        if (m_sentences.isEmpty()) {
            if (resume)
                ReadFrom(0, true);
            return;
        }
        const TextSpan &sentence = step < 0 ? m_sentences.last() : m_sentences.first();
        if (step > 0 && resume)
            ReadFrom(0, true);
        else
            ReadFrom(sentence.start, false, !resume);
        return;
    }
    if (resume)
        ReadFrom(0, true);
}

void ReadingController::PageReadToEnd()
{
    const bool pageEnd = m_readTo < 0 || m_sentence + 1 >= m_sentences.size();
    if (m_once || !m_readingOn) {
        m_once = false;
        m_controls.text->clearMark();
        return;
    }
    if (!pageEnd) {
        // The pause after a sentence: the next one waits, marked, for the reader.
        m_waiting = true;
        m_controls.text->setMarks(
            { { m_sentences[m_sentence + 1].start, m_sentences[m_sentence + 1].length, WaitingColor() } });
        return;
    }
    m_controls.text->clearMark();
    if (m_book.CurrentPage() < m_book.PageCount())
        m_book.NextPage();
    else
        StopReading();
}

void ReadingController::MarkHeard(int start, int length)
{
    const int inText = start - m_titleLength;
    if (length > 0 && inText >= 0) {
        showMarks(inText, length);
        return;
    }
    // Between words and during the title, the sentence alone stays marked.
    if (m_sentence >= 0 && m_sentence < m_sentences.size())
        showMarks(m_sentences[m_sentence].start, 0);
    else
        m_controls.text->clearMark();
}

void ReadingController::showMarks(int wordStart, int wordLength)
{
    const int sentence = SentenceAt(m_sentences, wordStart);
    QList<Memo::Mark> marks;
    // A word said alone is marked alone.
    if (sentence >= 0 && !m_wordOnly) {
        m_sentence = sentence;
        marks.append({ m_sentences[sentence].start, m_sentences[sentence].length, SentenceColor() });
    }
    if (wordLength > 0)
        marks.append({ wordStart, wordLength, WordColor() });
    if (marks.isEmpty())
        m_controls.text->clearMark();
    else
        m_controls.text->setMarks(marks);
}

bool ReadingController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_controls.text->viewport())
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        m_pressed = mouse->button() == Qt::LeftButton;
        m_pressedAt = mouse->position().toPoint();
    } else if (event->type() == QEvent::MouseButtonRelease && m_pressed) {
        m_pressed = false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = mouse->position().toPoint();
        // A drag selects text, as it always did; only a click (or a tap) says a word.
        const bool click = (at - m_pressedAt).manhattanLength() < QApplication::startDragDistance()
            && !m_controls.text->textCursor().hasSelection();
        if (click && m_controls.text->isEnabled())
            Guarded(m_errorBox, [&] { TextClicked(m_controls.text->characterAt(m_pressedAt)); });
    }
    return false;
}

} // namespace Lumora
