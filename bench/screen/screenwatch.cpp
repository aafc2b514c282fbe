// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenwatch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <cstdlib>
#include <poll.h>
#include <vector>

namespace Lumora::Bench {

namespace {

// Times how an X desktop reacts to a key by faking the key through XTEST and timing the XDamage
// events that follow, and reads colours back from the root window. All of it shares one
// connection, whose event queue carries the damage reports. A measurement therefore runs in order:
// forgetChanges empties the queue, pressKey returns the start time, and lastChangeBefore consumes
// events until the screen rests.
Display *dpy(void *display)
{
    return static_cast<Display *>(display);
}

} // namespace

// Compares the low 24 bits channel by channel, with the tolerance inclusive: at 12, 0xd02020
// matches 0xc82020 (8 apart in red) but not 0xc02020 (16 apart).
bool SameColour(unsigned a, unsigned b, int tolerance)
{
    for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > tolerance)
            return false;
    }
    return true;
}

ScreenWatch::ScreenWatch(const std::string &display)
{
    Display *d = XOpenDisplay(display.c_str());
    if (!d)
        return;
    // Stored before the extension checks, so the destructor closes the connection even when one of
    // them fails.
    m_display = d;
    int error = 0;
    int opcode = 0;
    int event = 0;
    int major = 0;
    int minor = 0;
    if (!XDamageQueryExtension(d, &m_damageEvent, &error) || !XTestQueryExtension(d, &event, &error, &major, &minor)
        || !XQueryExtension(d, "XTEST", &opcode, &event, &error))
        return;
    const Window root = DefaultRootWindow(d);
    m_width = DisplayWidth(d, DefaultScreen(d));
    m_height = DisplayHeight(d, DefaultScreen(d));
    // Every change to any window reaches the root's contents: one report per drawn rectangle.
    m_damage = XDamageCreate(d, root, XDamageReportRawRectangles);
    XSync(d, False);
    m_open = true;
}

ScreenWatch::~ScreenWatch()
{
    if (!m_display)
        return;
    if (m_damage)
        XDamageDestroy(dpy(m_display), m_damage);
    XCloseDisplay(dpy(m_display));
}

void ScreenWatch::forgetChanges()
{
    Display *d = dpy(m_display);
    // The round trip brings in damage the server has already reported; without it, late events
    // would count towards the next key.
    XSync(d, False);
    while (XPending(d)) {
        XEvent event;
        XNextEvent(d, &event);
    }
}

ScreenWatch::Clock::time_point ScreenWatch::pressKey(const std::string &keySymbol)
{
    Display *d = dpy(m_display);
    const KeyCode code = XKeysymToKeycode(d, XStringToKeysym(keySymbol.c_str()));
    // The clock is read after the key lookup but before sending, so the measured time includes
    // delivery of the key.
    const Clock::time_point sent = Clock::now();
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    XFlush(d);
    return sent;
}

// The quiet spell first runs from the call itself, so false means nothing changed in that time,
// and last is left untouched. With quiet at 100 ms and changes at 30 and 80 ms, it returns at
// about 180 ms with last at 80.
bool ScreenWatch::lastChangeBefore(std::chrono::milliseconds quiet, Clock::time_point limit, Clock::time_point &last)
{
    Display *d = dpy(m_display);
    bool changed = false;
    Clock::time_point since = Clock::now();
    for (;;) {
        // Xlib may already hold events read from the socket, which poll would not see, so the
        // queue is drained before each wait.
        while (XPending(d)) {
            XEvent event;
            XNextEvent(d, &event);
            if (event.type == m_damageEvent + XDamageNotify) {
                changed = true;
                last = since = Clock::now();
            }
        }
        const Clock::time_point now = Clock::now();
        if (now - since >= quiet || now >= limit)
            return changed;
        // The cast to milliseconds truncates; the added one keeps a remainder under 1 ms from
        // becoming a busy loop.
        const auto wait = std::min(since + quiet, limit) - now;
        pollfd p { ConnectionNumber(d), POLLIN, 0 };
        ::poll(&p, 1, int(std::chrono::duration_cast<std::chrono::milliseconds>(wait).count()) + 1);
    }
}

// A failed capture gives 0, the same value as black.
unsigned ScreenWatch::pixel(int x, int y) const
{
    Display *d = dpy(m_display);
    XImage *image = XGetImage(d, DefaultRootWindow(d), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    const unsigned value = unsigned(XGetPixel(image, 0, 0)) & 0xffffff;
    XDestroyImage(image);
    return value;
}

bool ScreenWatch::findColour(unsigned colour, int tolerance, int &x, int &y) const
{
    Display *d = dpy(m_display);
    XImage *image = XGetImage(d, DefaultRootWindow(d), 0, 0, unsigned(m_width), unsigned(m_height), AllPlanes, ZPixmap);
    if (!image)
        return false;
    // The median of the matching pixels on each axis: the middle of the largest patch, even
    // when a few pixels elsewhere (a button, a border) happen to share the colour.
    std::vector<int> xs;
    std::vector<int> ys;
    for (int py = 0; py < m_height; py += 2) {
        for (int px = 0; px < m_width; px += 2) {
            if (!SameColour(unsigned(XGetPixel(image, px, py)) & 0xffffff, colour, tolerance))
                continue;
            xs.push_back(px);
            ys.push_back(py);
        }
    }
    XDestroyImage(image);
    if (xs.empty())
        return false;
    std::nth_element(xs.begin(), xs.begin() + xs.size() / 2, xs.end());
    std::nth_element(ys.begin(), ys.begin() + ys.size() / 2, ys.end());
    x = xs[xs.size() / 2];
    y = ys[ys.size() / 2];
    // The medians are taken separately, so together they may name a point outside the colour, as
    // between two patches. The point is read again, and x and y are overwritten even if this
    // fails.
    return SameColour(pixel(x, y), colour, tolerance);
}

} // namespace Lumora::Bench
