// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Looks at the screen of an X display: whether a picture is on screen, centred, judged by an
// exact match of a square patch around its middle. One small image request per look.

#include <QImage>
#include <string>

namespace Lumora::Bench {

class ScreenProbe
{
public:
    explicit ScreenProbe(const std::string &display);
    ~ScreenProbe();
    ScreenProbe(const ScreenProbe &) = delete;
    ScreenProbe &operator=(const ScreenProbe &) = delete;

    bool isOpen() const { return m_display != nullptr; }
    bool showsCentred(const QImage &picture) const;

private:
    void *m_display = nullptr; // the Xlib connection, kept opaque so Xlib's macros stay in the .cpp
    int m_width = 0;
    int m_height = 0;
};

} // namespace Lumora::Bench
