// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Porchlet's greeting window Form1: the book's title, its cover and the buttons "Читать"
// and "Выход" on a borderless window with a 504 x 425 client area, centred on the screen.
//
// "Читать", a click on the cover and the thirtieth tick of Timer1 (1000 ms, counted in Tag)
// run startReader (SpeedButton1Click): it starts "<the launcher's folder>/Lumora" directly,
// with no arguments and that folder as working directory, and closes the window whether or
// not the start succeeded. "Выход" runs askToExit (SpeedButton2Click): the count starts
// again from 0 and the timer stops while the exit question is open; Yes closes the window
// without a start, No lets the timer run again. The question has no owner window, so the
// window keeps taking clicks while it is open. Once the window has closed, nothing starts
// again.
//
// The controls are found by their object names (Image1 to Image9, Label1, SpeedButton1,
// SpeedButton2, Timer1), in painting order from back to front. Starting a program and
// asking the question can be replaced, so tests run neither.

#include "platform/core/errorbox.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QTimer;

namespace Lumora {

class PictureBox;
class QuestionBox;
class SpeedButton;

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    // Starts program in workingDirectory and tells whether it started.
    using ProgramStarter = std::function<bool(const QString &program, const QString &workingDirectory)>;

    // executablePath is the launcher's own full path; the reader lies in its folder.
    explicit TForm1(const QString &executablePath, QWidget *parent = nullptr);
    ~TForm1() override;

    // An empty starter puts StartProgram back.
    void setProgramStarter(ProgramStarter starter);
    // Not owned; nullptr puts the real question box back.
    void setQuestionBox(QuestionBox *box);

    // The reader's path and the working directory startReader passes.
    QString readerPath() const;
    QString readerWorkingDirectory() const;

    // True once the launcher has closed its window for good.
    bool hasEnded() const { return m_ended; }

    // The exit question's text and caption.
    static QString exitQuestion();
    static QString exitCaption();

    // Ticks since the window was created or since the last "Выход" (Tag).
    int tickCount() const { return m_tag; }

    // SpeedButton1Click: starts the reader and closes the window.
    void startReader();
    // SpeedButton2Click: asks whether to exit, the count stopped meanwhile.
    void askToExit();
    // Timer1Timer: counts a tick; the thirtieth starts the reader.
    void countTick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Where the launcher's command errors are shown.
    MessageErrorBox m_errorBox;
    void describe();
    void wireEvents();

    // The controls that take part in its commands.
    SpeedButton *m_readButton = nullptr;
    SpeedButton *m_exitButton = nullptr;
    PictureBox *m_cover = nullptr;
    QTimer *m_timer = nullptr;
    int m_tag = 0;

    QString m_executable;
    ProgramStarter m_start;
    std::unique_ptr<QuestionBox> m_ownQuestion;
    QuestionBox *m_question = nullptr;
    bool m_ended = false;
};

} // namespace Lumora
