// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/panels/printpanel.h"

#include "assets/builtinpictures.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/bitbtn.h"
#include "platform/widgets/checkbox.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/textlabel.h"
#include "reader/look/describe.h"

namespace Lumora {

// Lays out the two print switches and two buttons, and passes the button clicks on as signals. The
// switches are joined to nothing here: the print code reads them through the public pointers when
// it fills the page report.
PrintPanel::PrintPanel(QWidget *parent)
    : Panel(parent)
{
    DescribeOverlay(this, "PnlPrint", { 388, -210, 421, 243 }, QString(), true);
    MakePicture(
        this, "Image4", { 4, 4, 413, 235 }, { .stretch = true, .align = Align::Client, .builtin = "PanelBackground" });
    MakePicture(this, "Image5", { 12, 5, 400, 41 },
        { .center = true, .transparent = true, .autoSize = true, .builtin = "PanelBand" });
    MakeLabel(this, "Label3", { 166, 41, 98, 35 }, QStringLiteral("Печать"), TimesFont(30, true), false);
    // Holds a picture for the report and is no part of the visible layout: it spans x 160 to 217
    // at the height of BitBtn8, which reaches x 193, so it stays hidden.
    ImEmpty = MakePicture(this, "ImEmpty", { 160, 192, 57, 49 }, {});
    ImEmpty->hide();
    // The two bevels, at y 80 and 168, frame the switches, which take up 99 to 161.
    Make<Bevel>(this, "Bevel3", { 20, 80, 381, 9 });
    Make<Bevel>(this, "Bevel4", { 20, 168, 381, 9 });
    CBTextP = MakeCheckBox(this, "CBTextP", { 93, 99, 220, 22 }, QStringLiteral("Печатать текст"), true);
    CBTextP->setFont(TimesFont(23, true));
    BitBtn8
        = MakeBitBtn(this, "BitBtn8", { 8, 192, 185, 42 }, QStringLiteral("Закрыть"), BitBtnKind::Abort, TimesFont(20));
    CBPicP = MakeCheckBox(this, "CBPicP", { 93, 140, 252, 21 }, QStringLiteral("Печатать картинку"), false);
    CBPicP->setFont(TimesFont(23, true));
    BitBtn9 = MakeBitBtn(
        this, "BitBtn9", { 230, 192, 185, 41 }, QStringLiteral("Печать/Просмотр"), BitBtnKind::Custom, TimesFont(20));
    BitBtn9->setGlyph(BuiltinPicture(QStringLiteral("GlyphPrinter")), 2);
    // Tab visits BitBtn8 between the two switches, although it stands below both.
    setTabOrder(CBTextP, BitBtn8);
    setTabOrder(BitBtn8, CBPicP);
    setTabOrder(CBPicP, BitBtn9);

    // The click does not hide the panel; the receiver of closeRequested has to.
    connect(BitBtn8, &QAbstractButton::clicked, this, &PrintPanel::closeRequested);
    connect(BitBtn9, &QAbstractButton::clicked, this, &PrintPanel::printRequested);
}

} // namespace Lumora
