// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private X desktop for the start-up benchmark: Xvfb at a given size with openbox as the
// window manager, so windows are mapped, stacked and placed as on a real desktop. Started by
// the constructor, stopped by the destructor; display() is empty when it could not start.

#include <string>
#include <sys/types.h>

namespace Lumora::Bench {

class XSession
{
public:
    XSession(int width, int height);
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    const std::string &display() const { return m_display; }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    int m_width;
    int m_height;
    std::string m_display;
    pid_t m_server = -1;
    pid_t m_windowManager = -1;
};

} // namespace Lumora::Bench
