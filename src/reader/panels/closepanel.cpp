// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/panels/closepanel.h"

#include "platform/widgets/bitbtn.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/textlabel.h"
#include "reader/look/describe.h"

namespace Lumora {

// Builds the exit question and passes each button's click on as its own signal; nothing here hides
// the panel or ends the program, so the answer takes effect only through what is connected to
// confirmed and declined.
ClosePanel::ClosePanel(QWidget *parent)
    : Panel(parent)
{
    DescribeOverlay(this, "PnlClose", { 147, 203, 411, 150 }, QStringLiteral("Закрыть программу?"), false);
    setFont(TimesFont(16, true));
    // The background comes first so that the band, caption and buttons stack above it; its
    // rectangle leaves 4 on each side, as 4 + 403 + 4 = 411.
    MakePicture(this, "ImBgClose", { 4, 4, 403, 142 },
        { .stretch = true, .align = Align::Client, .builtin = "PanelBackground" });
    MakePicture(this, "ImCloseRush", { 5, 6, 400, 41 },
        { .center = true, .transparent = true, .autoSize = true, .builtin = "PanelBand" });
    MakeLabel(
        this, "LbCloseCaption", { 90, 57, 239, 29 }, QStringLiteral("Закрыть программу?"), TimesFont(25, true), false);
    BitBtn4
        = MakeBitBtn(this, "BitBtn4", { 28, 96, 117, 34 }, QStringLiteral("Да"), BitBtnKind::OK, TimesFont(16, true));
    BitBtn5 = MakeBitBtn(
        this, "BitBtn5", { 269, 96, 116, 33 }, QStringLiteral("Нет"), BitBtnKind::Cancel, TimesFont(16, true));
    // Both buttons must exist by now; Tab goes from "Да" to "Нет".
    setTabOrder(BitBtn4, BitBtn5);

    connect(BitBtn4, &QAbstractButton::clicked, this, &ClosePanel::confirmed);
    connect(BitBtn5, &QAbstractButton::clicked, this, &ClosePanel::declined);
}

} // namespace Lumora
