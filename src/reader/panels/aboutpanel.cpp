// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/panels/aboutpanel.h"

#include "platform/widgets/bitbtn.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/picturebox.h"
#include "reader/look/describe.h"

namespace Lumora {

// Builds the About overlay's widgets and joins its ways of closing into one signal; the
// constructor neither hides the panel nor supplies the text, leaving both to the user of
// closeRequested and MmA.
AboutPanel::AboutPanel(QWidget *parent)
    : Panel(parent)
{
    DescribeOverlay(this, "PnlAbout", { -173, -120, 416, 168 }, QString(), false);
    // Made before the memo and the button, since later siblings stack above earlier ones. Its
    // rectangle starts where the memo's ends, 4 + 115 = 119.
    MakePicture(
        this, "Image1", { 4, 119, 408, 45 }, { .stretch = true, .align = Align::Client, .builtin = "PanelBackground" });
    MmA = MakeMemo(this, "MmA", { 4, 4, 408, 115 }, TimesFont(16, false, true), false);
    MmA->setReadOnly(true);
    MmA->setBorder(false);
    MmA->setCentered(true);
    MmA->setScrollBarVertical(true);
    MmA->clearLines();
    SetAnchors(MmA, true, true, true, true);
    BitBtn6 = MakeBitBtn(
        this, "BitBtn6", { 150, 124, 98, 33 }, QStringLiteral("Закрыть"), BitBtnKind::Cancel, TimesFont(15, true));
    MmA->setAccessibleName(QStringLiteral("О программе"));
    setTabOrder(MmA, BitBtn6);

    connect(BitBtn6, &QAbstractButton::clicked, this, &AboutPanel::closeRequested);
    connect(this, &Panel::doubleClicked, this, &AboutPanel::closeRequested);
    // The memo covers part of the panel, so its double-clicks are wired separately.
    connect(MmA, &Memo::doubleClicked, this, &AboutPanel::closeRequested);
}

} // namespace Lumora
