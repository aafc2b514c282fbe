// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/window/tfmload.h"

#include "platform/core/error.h"
#include "platform/core/errorbox.h"
#include "platform/core/guard.h"
#include "platform/core/paths.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/picturebox.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

namespace Lumora {

TFmLoad::TFmLoad(ErrorBox &errorBox, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Dialog)
    , m_errorBox(errorBox)
{
    setObjectName(QStringLiteral("FmLoad"));
    setWindowTitle(QStringLiteral("FmLoad"));
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 14));
    setModal(true);
    resize(399, 492);

    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 399, 492);
    Image1->setAutoSize(true);
    Image1->setCursor(Qt::PointingHandCursor);
    connect(Image1, &PictureBox::clicked, this, [this] { Guarded(m_errorBox, [this] { Image1Click(); }); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, [this] { Guarded(m_errorBox, [this] { Timer1Timer(); }); });
    Timer1->start();
}

void TFmLoad::Start(const QString &executablePath)
{
    try {
        FormCreate(executablePath);
    } catch (const Error &e) {
        m_errorBox.show(e.message());
    }
}

void TFmLoad::FormCreate(const QString &executablePath)
{
    Image1->loadFromFile(JoinPath(FolderOf(executablePath), QStringLiteral("\\data\\FirstP.bmp")));
    // Image1 has sized itself to the picture; the window follows it.
    resize(Image1->size());
}

void TFmLoad::showEvent(QShowEvent *event)
{
    // Centred for the size it has when shown, also when the picture could not be loaded.
    // The whole screen counts, not only its work area.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    QDialog::showEvent(event);
}

void TFmLoad::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (!m_painted) {
        m_painted = true;
        emit firstPainted();
    }
}

void TFmLoad::hideEvent(QHideEvent *event)
{
    // A splash that was on screen is never shown again, so its ticks would change nothing.
    // A close before the first showing (a third tick while an error box from creation was
    // up) leaves the timer running, so the splash still closes by itself when it shows.
    if (!event->spontaneous())
        Timer1->stop();
    QDialog::hideEvent(event);
}

void TFmLoad::keyPressEvent(QKeyEvent *event)
{
    // The splash has no cancel button: Esc does not close it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFmLoad::Timer1Timer()
{
    if (SplashTicks >= 2)
        accept();
    else
        SplashTicks += 1;
}

void TFmLoad::Image1Click()
{
    accept();
}

} // namespace Lumora
