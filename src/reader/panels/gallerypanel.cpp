// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/panels/gallerypanel.h"

#include "platform/widgets/listbox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/speedbutton.h"
#include "reader/look/describe.h"

namespace Lumora {

// Builds the gallery's controls at fixed places inside the panel and turns each button's click
// into a signal of the panel. It loads no photograph and keeps no index: whoever receives the
// signals has to fill the public picture, memo and list. The background is made first because Qt
// stacks a later sibling above an earlier one.
GalleryPanel::GalleryPanel(QWidget *parent)
    : Panel(parent)
{
    using GL = SpeedButton::GlyphLayout;
    DescribeOverlay(this, "PnlFoto", { 332, 237, 357, 212 }, QStringLiteral("PnlFoto"), false);
    MakePicture(this, "ImBgFotos", { 4, 4, 349, 179 },
        { .stretch = true, .align = Align::Client, .builtin = "PanelBackground" });
    SBFNext = MakeSpeedButton(this, "SBFNext", { 295, 162, 40, 31 }, QString(), "GlyphNext", 3, GL::Bottom);
    SBFPrev = MakeSpeedButton(this, "SBFPrev", { 246, 162, 40, 31 }, QString(), "GlyphPrev", 3, GL::Bottom);
    SBFClose = MakeSpeedButton(this, "SBFClose", { 14, 162, 33, 35 }, QString(), "GlyphGalleryClose", 3, GL::Left);
    ImFoto = MakePicture(this, "ImFoto", { 72, 16, 105, 105 }, { .stretch = true });
    SBFPrint = MakeSpeedButton(this, "SBFPrint", { 37, 162, 33, 35 }, QString(), "GlyphPrinter", 2, GL::Left);
    // The four buttons are made with an empty caption, so these names are the words a screen
    // reader has for them.
    SBFNext->setAccessibleName(QStringLiteral("Следующая фотография"));
    SBFPrev->setAccessibleName(QStringLiteral("Предыдущая фотография"));
    SBFClose->setAccessibleName(QStringLiteral("Закрыть фотографии"));
    SBFPrint->setAccessibleName(QStringLiteral("Печать фотографии"));
    LBFList = Make<ListBox>(this, "LBFList", { 4, 183, 349, 25 });
    LBFList->setBorder(false);
    // The rows add up: the background runs from 4 to 183, the list from 183 to 208, and 4 are left
    // to the panel's height of 212.
    SetAlign(LBFList, Align::Bottom);
    LBFList->hide();
    MmFDiz = MakeMemo(this, "MmFDiz", { 56, 128, 137, 41 }, TimesFont(15, true), true);
    MmFDiz->setReadOnly(true);
    MmFDiz->setBorder(false);
    MmFDiz->setPaperColor(Qt::white);
    MmFDiz->setCentered(true);
    // Stands in the memo until a real description replaces it.
    MmFDiz->setLines({ QByteArrayLiteral("MmFDiz") });
    Panel *panel2 = Make<Panel>(this, "Panel2", { 328, -8, 249, 153 });
    panel2->setCaption(QStringLiteral("Panel2"));
    panel2->hide();
    MmFDiz->setAccessibleName(QStringLiteral("Описание"));
    ImFoto->setAccessibleName(QStringLiteral("Фотография"));

    // Signal joined to signal: the checked flag that clicked carries is dropped, as the panel's
    // signals take no argument.
    connect(SBFNext, &QAbstractButton::clicked, this, &GalleryPanel::nextRequested);
    connect(SBFPrev, &QAbstractButton::clicked, this, &GalleryPanel::previousRequested);
    connect(SBFClose, &QAbstractButton::clicked, this, &GalleryPanel::closeRequested);
    connect(SBFPrint, &QAbstractButton::clicked, this, &GalleryPanel::printRequested);
}

} // namespace Lumora
