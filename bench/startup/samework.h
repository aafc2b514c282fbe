// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reader's work besides its controls, for the same-work start-up baseline: the background
// drawn over the whole window, the page picture in a box of the page's place, and a MIDI
// piece played through FluidSynth into silence from the next turn of the event loop on.

#include <QImage>
#include <QString>

#include <atomic>
#include <thread>

class QWidget;

namespace Lumora::Bench {

class SameWork
{
public:
    SameWork(
        QWidget &window, const QString &background, const QString &page, const QString &midi, const QString &soundFont);
    ~SameWork();
    SameWork(const SameWork &) = delete;
    SameWork &operator=(const SameWork &) = delete;

private:
    void play(const QString &midi, const QString &soundFont);

    std::atomic<bool> m_stop = false;
    std::thread m_sound;
};

} // namespace Lumora::Bench
