// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One X display as the on-screen benchmark sees it: keys sent through XTEST, every change
// to the screen reported through XDamage, and pixels read back to tell what is shown.

#include <chrono>
#include <string>

namespace Lumora::Bench {

class ScreenWatch
{
public:
    using Clock = std::chrono::steady_clock;

    explicit ScreenWatch(const std::string &display);
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch &) = delete;
    ScreenWatch &operator=(const ScreenWatch &) = delete;

    // False without the display or either extension.
    bool isOpen() const { return m_open; }

    // Drops the changes reported so far.
    void forgetChanges();
    // Presses and releases the key (an X key symbol name: "Right", "n"); the time it was sent.
    Clock::time_point pressKey(const std::string &keySymbol);
    // Waits until the screen has been still for quiet, at most until limit; the time of the
    // last change seen, or none when nothing changed.
    bool lastChangeBefore(std::chrono::milliseconds quiet, Clock::time_point limit, Clock::time_point &last);

    // The pixel at (x, y) as 0xRRGGBB.
    unsigned pixel(int x, int y) const;
    // The middle of the area showing colour (each channel within tolerance), or false.
    bool findColour(unsigned colour, int tolerance, int &x, int &y) const;

private:
    void *m_display = nullptr; // Display *, kept opaque so Xlib's macros stay in the .cpp
    unsigned long m_damage = 0;
    int m_damageEvent = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_open = false;
};

// Whether two 0xRRGGBB colours agree in each channel within tolerance.
bool SameColour(unsigned a, unsigned b, int tolerance);

} // namespace Lumora::Bench
