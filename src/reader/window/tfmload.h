// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash window: one borderless picture, on top, centred on the screen whenever it is
// shown; the main window shows it modally on its first showing. Start reads the picture
// "<executable's folder>\data\FirstP.bmp" and the window takes its size; a picture that
// cannot be loaded is reported in the error box and the empty window keeps its design size
// 399 x 492. Its two-second timer runs from creation, so ticks that come before the
// window is shown count: the third tick closes it (accepted), and so does a click on it;
// Esc does not. The ticks are counted for the whole run and never reset.
// On Wayland, where a window can neither place itself nor stay on top, a splash given the
// main window as its parent is that window's popup, which every compositor shows above it.
// Its controls are found by their object names: the picture "Image1", the timer "Timer1".

#include <QDialog>

class QTimer;

namespace Lumora {

class ErrorBox;
class PictureBox;
class PicturePreload;

class TFmLoad : public QDialog
{
    Q_OBJECT

public:
    // Errors of its start and of its two commands are shown in errorBox.
    explicit TFmLoad(ErrorBox &errorBox, QWidget *parent = nullptr);

    // Loads the picture; the program does so right after the main window's start-up. When
    // pictures were read ahead and hold it, the picture (or its error) comes from there.
    void Start(const QString &executablePath, PicturePreload *preload = nullptr);

    // The splash picture's path as the splash forms it.
    static QString PicturePath(const QString &executablePath);

    // The timer's ticks so far (SplashTicks).
    qint32 splashTicks() const { return m_splashTicks; }

    // One tick of the timer, as Timer1Timer: the third closes the splash.
    void countTick();
    // A click on the picture, as Image1Click: closes the splash.
    void closeOnClick();

signals:
    // The window has painted for the first time: its picture is on screen.
    void firstPainted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // FormCreate: the picture and the size it gives the window.
    void loadPicture(const QString &executablePath, PicturePreload *preload);

    ErrorBox &m_errorBox;
    PictureBox *m_picture = nullptr;
    QTimer *m_timer = nullptr;
    qint32 m_splashTicks = 0;
    bool m_painted = false;
};

} // namespace Lumora
