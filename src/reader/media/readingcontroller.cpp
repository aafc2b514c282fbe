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

namespace Lumora {

namespace {

const QString kReadHint = QStringLiteral("Читать вслух");

// The mark behind the word being heard: a warm gold that reads as a marker pen on the
// cream paper, darker text staying legible on it.
QColor HeardColor()
{
    return QColor(255, 214, 102);
}

} // namespace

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
    m_book.addObserver(this);
}

ReadingController::~ReadingController()
{
    m_book.removeObserver(this);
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

void ReadingController::SBReadClick()
{
    m_click();
    if (m_readingOn)
        StopReading();
    else
        StartReading();
}

void ReadingController::ReadKeyPressed()
{
    if (!m_controls.button->isHidden() && m_controls.button->isEnabled())
        SBReadClick();
}

void ReadingController::StartReading()
{
    m_readingOn = true;
    m_controls.button->setChecked(true);
    const QString title = m_controls.title->caption();
    // The title is read first; the marks fall in the page text after it.
    m_titleLength = int(title.size()) + 1;
    m_readAloud->start(title + QLatin1Char('\n') + m_controls.text->toPlainText(),
        m_book.StoryNumber(m_book.CurrentPage()), m_book.ProgramFolder());
}

void ReadingController::StopReading()
{
    m_readingOn = false;
    m_controls.button->setChecked(false);
    m_readAloud->stop();
    m_controls.text->clearMark();
}

void ReadingController::PauseReading()
{
    m_readAloud->stop();
    m_controls.text->clearMark();
}

void ReadingController::ReadingMeetsOverlay(bool overlayTurnsPage)
{
    if (!m_readingOn)
        return;
    if (overlayTurnsPage)
        PauseReading();
    else
        StopReading();
}

void ReadingController::PageAboutToShow()
{
    // A page that fails to show ends the reading: it is not started again.
    m_resumeOnShow = m_readingOn;
    if (m_readingOn)
        StopReading();
}

void ReadingController::PageShown()
{
    if (!m_resumeOnShow)
        return;
    m_resumeOnShow = false;
    StartReading();
}

void ReadingController::PageReadToEnd()
{
    m_controls.text->clearMark();
    if (!m_readingOn)
        return;
    if (m_book.CurrentPage() < m_book.PageCount())
        m_book.NextPage();
    else
        StopReading();
}

void ReadingController::MarkHeard(int start, int length)
{
    const int inText = start - m_titleLength;
    if (length <= 0 || inText < 0)
        m_controls.text->clearMark();
    else
        m_controls.text->setMark(inText, length, HeardColor());
}

} // namespace Lumora
