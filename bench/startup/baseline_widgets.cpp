// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A plain Qt Widgets program with as many controls as the reader's main window (98), of the
// same kinds and in the same places (on the window or on hidden overlay panels), shown
// maximised with the same splash picture centred above it.
//
//   startup_baseline_widgets SPLASH [--same-work BACKGROUND PAGE MIDI SOUNDFONT]
//
// With --same-work it also does what the reader does besides its controls: it draws the
// background stretched over the window (enlarged as it is drawn, from the file's pixels) and
// the page picture read to its box, and once the splash is up it plays the MIDI piece through
// FluidSynth (opened at run time, as the reader opens it) with the SoundFont given, rendered
// at the pace of a sound card into silence.

#include "samework.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <memory>

namespace {

int Controls = 0;

template <typename W> W *add(QWidget *parent, int i)
{
    auto *w = new W(parent);
    w->setGeometry(10 + (i * 37) % 700, 10 + (i * 53) % 500, 40, 38);
    ++Controls;
    return w;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(798, 525);

    // Six overlay panels and two holders of the report layouts, hidden as in the reader.
    QList<QFrame *> panels;
    for (int i = 0; i < 8; ++i) {
        QFrame *panel = add<QFrame>(&window, i);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->resize(420, 240);
        panel->hide();
        panels << panel;
    }
    const auto parentOf = [&](int i) -> QWidget * { return i % 3 == 0 ? panels.at(i % 8) : &window; };
    int i = 0;
    for (int n = 0; n < 30; ++n, ++i)
        add<QLabel>(parentOf(i), i); // picture boxes
    for (int n = 0; n < 7; ++n, ++i)
        add<QLabel>(parentOf(i), i)->setText(QStringLiteral("Страница"));
    for (int n = 0; n < 13; ++n, ++i)
        add<QToolButton>(parentOf(i), i)->setAutoRaise(true);
    for (int n = 0; n < 5; ++n, ++i)
        add<QPlainTextEdit>(parentOf(i), i)->setPlainText(QStringLiteral("Text"));
    for (int n = 0; n < 2; ++n, ++i)
        add<QListWidget>(parentOf(i), i)->addItems({ QStringLiteral("Утро"), QStringLiteral("Дорога") });
    add<QComboBox>(parentOf(i), i)->addItems({ QStringLiteral("a.mid"), QStringLiteral("b.mid") });
    ++i;
    for (int n = 0; n < 2; ++n, ++i)
        add<QWidget>(parentOf(i), i)->hide(); // media players
    for (int n = 0; n < 11; ++n, ++i)
        add<QPushButton>(parentOf(i), i)->setText(QStringLiteral("Закрыть"));
    for (int n = 0; n < 4; ++n, ++i)
        add<QCheckBox>(parentOf(i), i)->setText(QStringLiteral("Печатать текст"));
    for (int n = 0; n < 4; ++n, ++i)
        add<QFrame>(parentOf(i), i)->setFrameStyle(QFrame::HLine | QFrame::Raised); // bevels
    for (int n = 0; n < 11; ++n, ++i)
        add<QWidget>(panels.at(0), i); // report layout parts
    Q_ASSERT(Controls == 98);

    window.setWindowState(Qt::WindowMaximized);
    window.show();

    const QPixmap picture(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    QLabel splash(&window, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Dialog);
    splash.setPixmap(picture);
    splash.resize(picture.size());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    splash.move(
        screen.x() + (screen.width() - picture.width()) / 2, screen.y() + (screen.height() - picture.height()) / 2);
    splash.show();

    std::unique_ptr<Lumora::Bench::SameWork> work;
    if (argc > 6 && QString::fromLocal8Bit(argv[2]) == QLatin1String("--same-work"))
        work = std::make_unique<Lumora::Bench::SameWork>(window, QString::fromLocal8Bit(argv[3]),
            QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]), QString::fromLocal8Bit(argv[6]));
    return app.exec();
}
