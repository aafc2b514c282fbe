// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/media/readingcontroller.h"

#include "platform/core/errorbox.h"
#include "platform/core/guard.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"
#include "reader/book/book.h"
#include "reader/book/storednames.h"
#include "reader/readaloud/readaloud.h"

#include <QApplication>
#include <QMouseEvent>

namespace Lumora {

namespace {

const QString kReadHint = QStringLiteral("Читать вслух");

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
    , m_session(book)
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
    m_titlePalette = m_controls.title->palette();
    m_titleTransparent = m_controls.title->transparent();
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
    if (name == QLatin1String(StoredNames::SpeechRate))
        apply(m_session.paceChanged(value));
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
    apply(m_session.press());
}

void ReadingController::ReadKeyPressed()
{
    if (keysAct())
        SBReadClick();
}

void ReadingController::ReplayKeyPressed()
{
    if (keysAct())
        apply(m_session.replay());
}

void ReadingController::StepKeyPressed(int direction)
{
    if (keysAct())
        apply(m_session.step(direction));
}

void ReadingController::TextClicked(int position)
{
    apply(m_session.click(position));
}

void ReadingController::StopReading()
{
    apply(m_session.stop());
}

void ReadingController::CloseVoice()
{
    StopReading();
    m_readAloud->shutDown();
}

void ReadingController::ReadingMeetsOverlay(bool overlayTurnsPage)
{
    apply(m_session.overlayOpened(overlayTurnsPage));
}

void ReadingController::PageAboutToShow()
{
    apply(m_session.pageAboutToShow());
}

void ReadingController::PageShown()
{
    apply(m_session.pageShown());
}

void ReadingController::PageReadToEnd()
{
    apply(m_session.ended());
}

void ReadingController::MarkHeard(int start, int length)
{
    m_session.heard(start, length);
    showMarks();
}

void ReadingController::apply(const ReadingSession::Effect &effect)
{
    using Kind = ReadingSession::Speech::Kind;
    const ReadingSession::Speech &speech = effect.speech;
    if (effect.rate != 0)
        m_readAloud->setRate(effect.rate);
    if (speech.kind == Kind::Stop) {
        m_readAloud->stop();
    } else if (speech.kind == Kind::Read || speech.kind == Kind::Word) {
        const QString &text = m_session.text().text;
        const qint32 story = m_book.StoryNumber(m_book.CurrentPage());
        if (speech.kind == Kind::Read)
            m_readAloud->start(text, story, m_book.ProgramFolder(), speech.from, speech.to);
        else
            m_readAloud->sayWord(text, story, m_book.ProgramFolder(), { speech.from, speech.to - speech.from });
    }
    m_controls.button->setChecked(m_session.isReadingOn());
    showMarks();
    if (effect.turnPage < 0)
        m_book.PrevPage();
    else if (effect.turnPage > 0)
        m_book.NextPage();
}

void ReadingController::showMarks()
{
    const ReadingSession::Marks &marks = m_session.marks();
    markTitle(marks.title);
    QList<Memo::Mark> shown;
    if (marks.sentence.length > 0)
        shown.append({ marks.sentence.start, marks.sentence.length, marks.waiting ? WaitingColor() : SentenceColor() });
    if (marks.word.length > 0)
        shown.append({ marks.word.start, marks.word.length, WordColor() });
    if (shown.isEmpty())
        m_controls.text->clearMark();
    else
        m_controls.text->setMarks(shown);
}

void ReadingController::markTitle(bool marked)
{
    if (marked == m_titleMarked)
        return;
    m_titleMarked = marked;
    // The title line takes the sentence's pale gold behind it, and its own look back after.
    if (marked) {
        m_controls.title->setBackgroundColor(SentenceColor());
    } else {
        m_controls.title->setPalette(m_titlePalette);
        m_controls.title->setTransparent(m_titleTransparent);
    }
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
