// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/layout/overlaybox.h"

#include <QtGlobal>

namespace Lumora {

namespace {

using S = OverlayBox::Step;
using P = OverlayBox::Placing;

// Every dialog panel gets the close panel's left edge whatever its width, so only the
// 408-pixel close panel is centred.
QPoint dialogAt(const ScreenLayout &l, qint32 aboveMiddle)
{
    const QRect &s = l.spread;
    return s.topLeft() + QPoint(s.width() / 2 - 204, s.height() / 2 - aboveMiddle);
}

QRect movedTo(QPoint at)
{
    return QRect(at, QSize(0, 0));
}

// clang-format off
const OverlayBox kRows[] = {
    // overlay        step          placing             box
    { "LBContent",   S::Contents, P::SizeThenTopLeft, [](const ScreenLayout &l) { return l.contents; } },
    // The About panel covers the contents list's box.
    { "PnlAbout",    S::About,    P::SizeThenTopLeft, [](const ScreenLayout &l) { return l.contents; } },
    { "PnlClose",    S::Close,    P::SizeThenTopLeft, [](const ScreenLayout &l) { return QRect(dialogAt(l, 50), QSize(408, 140)); } },
    { "PnlPrint",    S::Dialogs,  P::TopThenLeft,     [](const ScreenLayout &l) { return movedTo(dialogAt(l, 50)); } },
    { "PnlMus",      S::Dialogs,  P::TopThenLeft,     [](const ScreenLayout &l) { return movedTo(dialogAt(l, 50)); } },
    { "SettingsPan", S::Dialogs,  P::LeftThenTop,     [](const ScreenLayout &l) { return movedTo(dialogAt(l, 95)); } },
    // The family lock's gate, as wide as the close confirmation and on its left edge, its
    // middle at the middle of the screen's height as the settings panel's is.
    { "PnlGate",     S::Dialogs,  P::LeftThenTop,     [](const ScreenLayout &l) { return movedTo(dialogAt(l, 95)); } },
    { "PnlFoto",     S::Gallery,  P::SizeThenTopLeft, [](const ScreenLayout &l) { return l.gallery; } },
};
// clang-format on

} // namespace

std::span<const OverlayBox> OverlayBoxes()
{
    return kRows;
}

const OverlayBox *OverlayBoxOf(const char *overlay)
{
    for (const OverlayBox &row : kRows) {
        if (qstrcmp(row.overlay, overlay) == 0)
            return &row;
    }
    return nullptr;
}

} // namespace Lumora
