// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A pointer for end-to-end tests on a headless wlroots compositor, which has no input
// devices of its own: it joins the seat as a virtual pointer (the compositor's
// zwlr_virtual_pointer_v1 protocol) and reads commands from its standard input, one a line:
//   click <x> <y>    move to the output's pixel (x, y) and press and release the left button
//   move <x> <y>     move only
// It answers each command with "ok" once the compositor has taken it.
// usage: wlpointer <output width> <output height>
// The protocol's two interfaces are described here by hand, as wayland-scanner would, so
// the helper needs the client library alone.

#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

extern const wl_interface zwlr_virtual_pointer_v1_interface;

const wl_interface *manager_create_types[] = { &wl_seat_interface, &zwlr_virtual_pointer_v1_interface };
const wl_interface *no_types[] = { nullptr, nullptr, nullptr, nullptr, nullptr };

const wl_message manager_requests[] = {
    { "create_virtual_pointer", "?on", manager_create_types },
    { "destroy", "", no_types },
};

const wl_interface zwlr_virtual_pointer_manager_v1_interface = {
    "zwlr_virtual_pointer_manager_v1",
    1,
    2,
    manager_requests,
    0,
    nullptr,
};

const wl_message pointer_requests[] = {
    { "motion", "uff", no_types },
    { "motion_absolute", "uuuuu", no_types },
    { "button", "uuu", no_types },
    { "axis", "uuf", no_types },
    { "frame", "", no_types },
    { "axis_source", "u", no_types },
    { "axis_stop", "uu", no_types },
    { "axis_discrete", "uufi", no_types },
    { "destroy", "", no_types },
};

const wl_interface zwlr_virtual_pointer_v1_interface = {
    "zwlr_virtual_pointer_v1",
    1,
    9,
    pointer_requests,
    0,
    nullptr,
};

enum { MOTION_ABSOLUTE = 1, BUTTON = 2, FRAME = 4, DESTROY = 8 };
enum { BUTTON_LEFT = 0x110 };

wl_seat *seat = nullptr;
wl_proxy *manager = nullptr;

void global(void *, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    if (std::strcmp(interface, "wl_seat") == 0 && !seat)
        seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        manager
            = static_cast<wl_proxy *>(wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

void globalRemove(void *, wl_registry *, uint32_t) { }

const wl_registry_listener registryListener = { global, globalRemove };

uint32_t nowMs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return uint32_t(ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
}

void pauseMs(long ms)
{
    const timespec ts { ms / 1000, (ms % 1000) * 1000000 };
    nanosleep(&ts, nullptr);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: wlpointer <output width> <output height>\n");
        return 2;
    }
    const uint32_t width = uint32_t(std::strtoul(argv[1], nullptr, 10));
    const uint32_t height = uint32_t(std::strtoul(argv[2], nullptr, 10));
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "wlpointer: no Wayland display\n");
        return 1;
    }
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, nullptr);
    wl_display_roundtrip(display);
    if (!manager) {
        std::fprintf(stderr, "wlpointer: the compositor offers no virtual pointer\n");
        return 1;
    }
    wl_proxy *pointer = wl_proxy_marshal_constructor(manager, 0, &zwlr_virtual_pointer_v1_interface, seat, nullptr);
    wl_display_roundtrip(display);

    char line[256];
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("ready\n");
    while (std::fgets(line, sizeof line, stdin)) {
        char command[16];
        unsigned x = 0, y = 0;
        if (std::sscanf(line, "%15s %u %u", command, &x, &y) != 3) {
            std::printf("error: %s", line);
            continue;
        }
        wl_proxy_marshal(pointer, MOTION_ABSOLUTE, nowMs(), x, y, width, height);
        wl_proxy_marshal(pointer, FRAME);
        wl_display_roundtrip(display);
        if (std::strcmp(command, "click") == 0) {
            // A moment between the moves and the buttons, as a hand leaves, so that a
            // client sees the pointer arrive before it is pressed.
            pauseMs(50);
            wl_proxy_marshal(pointer, BUTTON, nowMs(), BUTTON_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
            wl_proxy_marshal(pointer, FRAME);
            wl_display_roundtrip(display);
            pauseMs(50);
            wl_proxy_marshal(pointer, BUTTON, nowMs(), BUTTON_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
            wl_proxy_marshal(pointer, FRAME);
        }
        if (wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "wlpointer: the compositor went away\n");
            return 1;
        }
        std::printf("ok\n");
    }
    wl_proxy_marshal(pointer, DESTROY);
    wl_proxy_destroy(pointer);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
