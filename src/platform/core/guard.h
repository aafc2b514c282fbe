// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every event handler runs through Guarded: an Error raised inside ends the handler at that
// step and is shown in the error box it is given; nothing crosses the toolkit's event loop.

#include "platform/core/error.h"
#include "platform/core/errorbox.h"

#include <QObject>
#include <exception>
#include <type_traits>
#include <utility>

namespace Lumora {

template <typename F> void Guarded(ErrorBox &box, F &&handler)
{
    try {
        std::forward<F>(handler)();
    } catch (const Error &e) {
        box.show(e.message());
    } catch (const std::exception &e) {
        box.show(QString::fromLocal8Bit(e.what()));
    }
}

// Runs handler and drops any Error without a message (the one place that does so is the
// music panel's "off" command).
template <typename F> void Silenced(F &&handler)
{
    try {
        std::forward<F>(handler)();
    } catch (const Error &) {
    }
}

// Like connect() itself, a handler may take fewer arguments than the signal gives: it gets
// all of them or none.
template <typename Handler, typename... Args> void CallWithSignalArguments(const Handler &handler, Args &&...args)
{
    if constexpr (std::is_invocable_v<const Handler &, Args...>)
        handler(std::forward<Args>(args)...);
    else
        handler();
}

// connect() whose slot runs through Guarded; box must outlive the connection.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection ConnectGuarded(Sender *sender, Signal signal, QObject *context, ErrorBox &box, Handler handler)
{
    return QObject::connect(sender, signal, context, [&box, handler](auto &&...args) {
        Guarded(box, [&] { CallWithSignalArguments(handler, std::forward<decltype(args)>(args)...); });
    });
}

} // namespace Lumora
