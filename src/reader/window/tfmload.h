// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash window: one borderless picture, on top, centred on the screen whenever it is
// shown; the main window shows it modally on its first showing. Start reads the picture
// "<executable's folder>\data\FirstP.bmp" and the window takes its size; a picture that
// cannot be loaded is reported in the error box and the empty window keeps its design size
// 399 x 492. Its two-second timer runs from creation, so ticks that come before the
// window is shown count: the third tick closes it (accepted), and so does a click on it;
// Esc does not.
// SplashTicks counts the ticks for the whole run and is never reset.

#include <QDialog>

class QTimer;

namespace Lumora {

class ErrorBox;
class PictureBox;

class TFmLoad : public QDialog
{
    Q_OBJECT

public:
    // Errors of its start and of its two commands are shown in errorBox.
    explicit TFmLoad(ErrorBox &errorBox, QWidget *parent = nullptr);

    // Loads the picture; the program does so right after the main window's start-up.
    void Start(const QString &executablePath);

    PictureBox *Image1 = nullptr;
    QTimer *Timer1 = nullptr;
    qint32 SplashTicks = 0;

    void FormCreate(const QString &executablePath);
    void Timer1Timer();
    void Image1Click();

signals:
    // The window has painted for the first time: its picture is on screen.
    void firstPainted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    ErrorBox &m_errorBox;
    bool m_painted = false;
};

} // namespace Lumora
