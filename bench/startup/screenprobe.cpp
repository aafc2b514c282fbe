// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenprobe.h"

// Xlib last: its macros (None, Bool, Status...) clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Lumora::Bench {

namespace {

// Compares the middle of the screen with the middle of a picture, over a square of this many
// pixels a side. The constructor connects and reads the screen size once; when the connection
// fails, the display stays null and each look answers false.
constexpr int Patch = 32;

Display *dpy(void *d)
{
    return static_cast<Display *>(d);
}

} // namespace

ScreenProbe::ScreenProbe(const std::string &display)
{
    Display *d = XOpenDisplay(display.c_str());
    if (!d)
        return;
    m_display = d;
    m_width = DisplayWidth(d, DefaultScreen(d));
    m_height = DisplayHeight(d, DefaultScreen(d));
}

ScreenProbe::~ScreenProbe()
{
    if (m_display)
        XCloseDisplay(dpy(m_display));
}

bool ScreenProbe::showsCentred(const QImage &picture) const
{
    if (!m_display || picture.width() < Patch || picture.height() < Patch)
        return false;
    // The patch lands mid-screen: on a 1920-wide screen a 400-wide picture has left 760 and px
    // 184, so the grab starts at 944, which is 960 - 16.
    const int left = (m_width - picture.width()) / 2;
    const int top = (m_height - picture.height()) / 2;
    const int px = picture.width() / 2 - Patch / 2;
    const int py = picture.height() / 2 - Patch / 2;
    Display *d = dpy(m_display);
    XImage *shot = XGetImage(d, DefaultRootWindow(d), left + px, top + py, Patch, Patch, AllPlanes, ZPixmap);
    if (!shot)
        return false;
    bool same = true;
    for (int y = 0; same && y < Patch; ++y) {
        // The mask drops the top byte, which holds alpha in the picture.
        for (int x = 0; same && x < Patch; ++x)
            same = (XGetPixel(shot, x, y) & 0xFFFFFF) == (picture.pixel(px + x, py + y) & 0xFFFFFF);
    }
    XDestroyImage(shot);
    return same;
}

} // namespace Lumora::Bench
