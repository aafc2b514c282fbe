// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt Widgets program that shows a picture as the reader's splash does: a
// borderless window on top, of the picture's size, centred on the screen.

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QPixmap picture(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    QLabel splash(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Dialog);
    splash.setPixmap(picture);
    splash.resize(picture.size());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    splash.move(
        screen.x() + (screen.width() - picture.width()) / 2, screen.y() + (screen.height() - picture.height()) / 2);
    splash.show();
    return app.exec();
}
