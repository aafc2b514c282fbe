// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/window/tfmload.h"

#include "platform/bitmap/picturepreload.h"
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

#include <optional>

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
    // A Wayland compositor neither keeps a window on top on request nor lets it place
    // itself, and it stacks the main window, which maps only once the splash has painted,
    // above the splash. A popup of the main window is always shown above its parent, at
    // the place asked for relative to it, on every compositor.
    if (parent && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);

    m_picture = new PictureBox(this);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setGeometry(0, 0, 399, 492);
    m_picture->setAutoSize(true);
    m_picture->setCursor(Qt::PointingHandCursor);
    connect(m_picture, &PictureBox::clicked, this, [this] { Guarded(m_errorBox, [this] { closeOnClick(); }); });

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(2000);
    connect(m_timer, &QTimer::timeout, this, [this] { Guarded(m_errorBox, [this] { countTick(); }); });
    m_timer->start();
}

void TFmLoad::Start(const QString &executablePath, PicturePreload *preload)
{
    try {
        loadPicture(executablePath, preload);
    } catch (const Error &e) {
        m_errorBox.show(e.message());
    }
}

QString TFmLoad::PicturePath(const QString &executablePath)
{
    return JoinPath(FolderOf(executablePath), QStringLiteral("\\data\\FirstP.bmp"));
}

void TFmLoad::loadPicture(const QString &executablePath, PicturePreload *preload)
{
    const QString path = PicturePath(executablePath);
    // The picture box sizes itself to the picture, so it keeps the picture at its own size.
    if (std::optional<QImage> picture = preload ? preload->take(path, QSize()) : std::nullopt)
        m_picture->setPicture(*picture);
    else
        m_picture->loadFromFile(path);
    // The picture box has sized itself to the picture; the window follows it.
    resize(m_picture->size());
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
        m_timer->stop();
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

void TFmLoad::countTick()
{
    if (m_splashTicks >= 2)
        accept();
    else
        m_splashTicks += 1;
}

void TFmLoad::closeOnClick()
{
    accept();
}

} // namespace Lumora
