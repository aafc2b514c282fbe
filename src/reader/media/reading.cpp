// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading aloud: the toolbar's "Читать вслух" button and its key. While reading is on,
// the page on show is read from its title, its words marked in the page text as they are
// heard; a page turn reads the new page, and the end of a page turns to the next until the
// last page's end. Any overlay stops it; the contents list only pauses it, since a pick
// there is a page turn.

#include "reader/window/tfmmain.h"

#include "platform/core/error.h"
#include "platform/core/errorbox.h"
#include "platform/core/guard.h"
#include "platform/media/mediaplayer.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"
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

bool TFmMain::IsReadAloudKey(int key, Qt::KeyboardModifiers modifiers)
{
    // The key that carries both "Ч" and "X": the same key in the Russian and the Latin
    // layout, and the first letter of "Читать".
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return key == Qt::Key_X || key == 0x0427 || key == 0x0447;
}

void TFmMain::CreateReadAloud()
{
    ReadAloud::Options options;
    if (!m_services.speechLibrary.isEmpty())
        options.speechLibrary = m_services.speechLibrary;
    m_readAloud = new ReadAloud(m_services.audio, options, this);
    m_readAloud->setObjectName(QStringLiteral("ReadAloud"));
    m_readAloud->setMusicPlayer(PnlMus->MPMus);
    SBRead->setCheckable(true);
    connect(m_readAloud, &ReadAloud::highlight, this, &TFmMain::MarkHeard);
    connect(m_readAloud, &ReadAloud::availabilityKnown, this, &TFmMain::SpeechAvailable);
    ConnectGuarded(m_readAloud, &ReadAloud::finished, this, errorBox(), [this] { PageReadToEnd(); });
    connect(m_readAloud, &ReadAloud::errorText, this, [this](const QString &text) { errorBox().show(text); });
}

void TFmMain::SpeechAvailable(bool available, const QString &reason)
{
    SBRead->setEnabled(available);
    // The reason names the function itself ("Чтение вслух недоступно: ...").
    SBRead->setHint(available ? kReadHint : reason);
    if (!available)
        StopReading();
}

void TFmMain::SBReadClick()
{
    ClickSound();
    if (m_readingOn)
        StopReading();
    else
        StartReading();
}

void TFmMain::StartReading()
{
    m_readingOn = true;
    SBRead->setChecked(true);
    const QString title = Label->caption();
    // The title is read first; the marks fall in the page text after it.
    m_titleLength = int(title.size()) + 1;
    m_readAloud->start(title + QLatin1Char('\n') + Text->toPlainText(), m_book.StoryNumber(m_book.CurrentPage()),
        m_book.ProgramFolder());
}

void TFmMain::StopReading()
{
    m_readingOn = false;
    SBRead->setChecked(false);
    m_readAloud->stop();
    Text->clearMark();
}

void TFmMain::PauseReading()
{
    m_readAloud->stop();
    Text->clearMark();
}

void TFmMain::ReadingMeetsOverlay(Mode mode)
{
    if (!m_readingOn)
        return;
    if (mode == Mode::Contents)
        PauseReading();
    else
        StopReading();
}

void TFmMain::PageReadToEnd()
{
    Text->clearMark();
    if (!m_readingOn)
        return;
    if (m_book.CurrentPage() < m_book.PageCount())
        NextPage();
    else
        StopReading();
}

void TFmMain::MarkHeard(int start, int length)
{
    const int inText = start - m_titleLength;
    if (length <= 0 || inText < 0)
        Text->clearMark();
    else
        Text->setMark(inText, length, HeardColor());
}

} // namespace Lumora
