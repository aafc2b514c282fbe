// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/panels/musicpanel.h"

#include "assets/builtinpictures.h"
#include "platform/media/mediaplayer.h"
#include "platform/widgets/bitbtn.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/textlabel.h"
#include "reader/look/describe.h"

namespace Lumora {

// Builds the music panel together with its player, and starts or stops no sound itself. The
// buttons and the list only emit the panel's requests, and the receiver is left to work the public
// player and read the public list.
MusicPanel::MusicPanel(std::shared_ptr<AudioEngine> audio, QWidget *parent)
    : Panel(parent)
{
    DescribeOverlay(this, "PnlMus", { 74, 303, 409, 186 }, QStringLiteral("Музыкальное оформление"), false);
    setFont(TimesFont(16, true));
    MakePicture(
        this, "ImBgMus", { 4, 4, 401, 178 }, { .stretch = true, .align = Align::Client, .builtin = "PanelBackground" });
    MakePicture(this, "ImMusRush", { 4, 5, 400, 41 },
        { .center = true, .transparent = true, .autoSize = true, .builtin = "PanelBand" });
    MakeLabel(this, "LbMusCaption", { 152, 42, 108, 35 }, QStringLiteral("Музыка"), TimesFont(30, true), false);
    // The panel's share in the engine is handed on here, so audio must not be used below this
    // line. The player gets the panel as its parent.
    MPMus = new MediaPlayer(std::move(audio), this);
    MPMus->setObjectName(QStringLiteral("MPMus"));
    CBMus = Make<ComboBox>(this, "CBMus", { 78, 96, 275, 27 });
    CBMus->setCursor(Qt::PointingHandCursor);
    BitBtn1 = MakeBitBtn(
        this, "BitBtn1", { 281, 136, 112, 40 }, QStringLiteral("Отключить"), BitBtnKind::Cancel, TimesFont(15, true));
    BitBtn2 = MakeBitBtn(
        this, "BitBtn2", { 150, 136, 112, 40 }, QStringLiteral("Включить"), BitBtnKind::Retry, TimesFont(15, true));
    BitBtn3 = MakeBitBtn(
        this, "BitBtn3", { 13, 136, 116, 40 }, QStringLiteral("Закрыть"), BitBtnKind::Custom, TimesFont(15, true));
    BitBtn3->setGlyph(BuiltinPicture(QStringLiteral("GlyphClose")), 2);
    CBMus->setAccessibleName(QStringLiteral("Музыка"));
    // Tab goes from the list through the buttons from right to left: x 281, then 150, then 13.
    setTabOrder(CBMus, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);

    connect(BitBtn1, &QAbstractButton::clicked, this, &MusicPanel::offRequested);
    connect(BitBtn2, &QAbstractButton::clicked, this, &MusicPanel::playRequested);
    // Picking an entry and pressing BitBtn2 end in the same signal, so a receiver cannot tell them
    // apart and has to look up the chosen entry in CBMus.
    connect(CBMus, &ComboBox::userChanged, this, &MusicPanel::playRequested);
    connect(BitBtn3, &QAbstractButton::clicked, this, &MusicPanel::closeRequested);
}

} // namespace Lumora
