// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/panels/settingspanel.h"

#include "platform/widgets/bevel.h"
#include "platform/widgets/bitbtn.h"
#include "platform/widgets/button.h"
#include "platform/widgets/checkbox.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/textlabel.h"
#include "reader/look/describe.h"
#include "reader/look/palette.h"

#include <QSlider>

namespace Lumora {

// Lays out the settings and turns the clicks of "Закрыть" and the two text-size buttons into
// signals. The checkboxes and the pace slider have no signal of the panel; their state is read and
// set through the public pointers. The size buttons ask only for smaller or larger, and the size
// itself is not kept here. Positions are fixed numbers with gaps of a few pixels, so moving one
// control means checking its neighbours.
SettingsPanel::SettingsPanel(QWidget *parent)
    : Panel(parent)
{
    DescribeOverlay(this, "SettingsPan", { 284, -42, 461, 307 }, QString(), true);
    MakePicture(
        this, "Image2", { 4, 4, 453, 299 }, { .stretch = true, .align = Align::Client, .builtin = "PanelBackground" });
    MakePicture(this, "Image3", { 28, 13, 400, 41 },
        { .center = true, .transparent = true, .autoSize = true, .builtin = "PanelBand" });
    MakeLabel(this, "Label1", { 159, 51, 149, 35 }, QStringLiteral("Настройки"), TimesFont(30, true), false);
    MakeLabel(this, "Label2", { 176, 104, 131, 22 }, QStringLiteral("Размер шрифта"), TimesFont(20), false,
        Qt::AlignHCenter | Qt::AlignTop, NavyColor());
    Make<Bevel>(this, "Bevel1", { 16, 160, 425, 9 });
    Make<Bevel>(this, "Bevel2", { 16, 232, 425, 9 });
    PageMem = MakeCheckBox(
        this, "PageMem", { 21, 208, 396, 17 }, QStringLiteral("Запоминать номер прочитанной страницы"), false);
    PageMem->setFont(TimesFont(18));
    BitBtn7 = MakeBitBtn(
        this, "BitBtn7", { 144, 256, 164, 42 }, QStringLiteral("Закрыть"), BitBtnKind::Abort, TimesFont(17, true));
    NoMusic = MakeCheckBox(
        this, "NoMusic", { 21, 172, 356, 21 }, QStringLiteral("Не проигрывать музыку при запуске"), false);
    NoMusic->setFont(TimesFont(18));
    Button1 = Make<Button>(this, "Button1", { 24, 128, 193, 25 });
    Button1->setText(QStringLiteral("Мельче"));
    Button1->setFont(PixelFont(QStringLiteral("Verdana"), 17));
    Button1->setCursor(Qt::PointingHandCursor);
    Button2 = Make<Button>(this, "Button2", { 248, 128, 193, 25 });
    Button2->setText(QStringLiteral("Крупнее"));
    Button2->setFont(PixelFont(QStringLiteral("Verdana"), 17));
    Button2->setCursor(Qt::PointingHandCursor);
    // Reading aloud, in the two free corners beside "Закрыть", clear of every control above.
    LbPace = MakeLabel(this, "LbPace", { 16, 244, 124, 20 }, QStringLiteral("Темп чтения"), TimesFont(17), false,
        Qt::AlignHCenter | Qt::AlignTop, NavyColor());
    // Label and slider must end before x 144, where BitBtn7 begins: the label ends at 16 + 124 =
    // 140, the slider at 20 + 116 = 136.
    PaceBar = Make<QSlider>(this, "PaceBar", { 20, 266, 116, 28 });
    PaceBar->setOrientation(Qt::Horizontal);
    // Five positions, 0 slowest and 4 fastest. The start value 2 is the middle, with two steps to
    // either side. What pace a position means is not decided here.
    PaceBar->setRange(0, 4);
    PaceBar->setValue(2);
    // Qt's default page step is 10, which would throw the slider from the middle straight to an
    // end on Page Up or a click in the groove.
    PaceBar->setPageStep(1);
    PaceBar->setTickPosition(QSlider::TicksBelow);
    PaceBar->setTickInterval(1);
    PaceBar->setCursor(Qt::PointingHandCursor);
    PaceBar->setAccessibleName(QStringLiteral("Темп чтения вслух"));
    // The bare value from 0 to 4 does not tell which way is faster, so the direction is put into
    // words.
    PaceBar->setAccessibleDescription(QStringLiteral("Влево медленнее, вправо быстрее"));
    PaceBar->setToolTip(QStringLiteral("Темп чтения вслух: влево медленнее, вправо быстрее"));
    // BitBtn7 ends at 144 + 164 = 308, so the box starts at 316 and has 128 for its caption, which
    // is broken into two lines.
    SentencePause
        = MakeCheckBox(this, "SentencePause", { 316, 250, 128, 42 }, QStringLiteral("Пауза после\nпредложения"), false);
    SentencePause->setFont(TimesFont(17));
    // Says in full, on one line, what the short caption leaves out: the pause follows each
    // sentence.
    SentencePause->setAccessibleName(QStringLiteral("Пауза после каждого предложения"));
    // The family lock, in the free corner right of "Настройки", above the text-size label.
    FamilyLock = MakeCheckBox(this, "FamilyLock", { 316, 58, 128, 42 }, QStringLiteral("Детский\nзамок"), false);
    // The box fits between its neighbours: the title ends at x 308 and the box starts at 316, and
    // it ends at y 58 + 42 = 100, above the size label at 104.
    FamilyLock->setFont(TimesFont(17));
    FamilyLock->setAccessibleName(QStringLiteral("Детский замок"));
    // The same sentence is the tooltip below; change both together.
    FamilyLock->setAccessibleDescription(
        QStringLiteral("Выход из книги, настройки и печать только после ответа взрослого"));
    FamilyLock->setToolTip(QStringLiteral("Выход из книги, настройки и печать только после ответа взрослого"));
    // Each call puts its second control right after its first, so the calls have to run as one
    // chain. A new control needs its own link here.
    setTabOrder(PageMem, BitBtn7);
    setTabOrder(BitBtn7, NoMusic);
    setTabOrder(NoMusic, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, PaceBar);
    setTabOrder(PaceBar, SentencePause);
    setTabOrder(SentencePause, FamilyLock);

    connect(BitBtn7, &QAbstractButton::clicked, this, &SettingsPanel::closeRequested);
    connect(Button1, &QAbstractButton::clicked, this, &SettingsPanel::smallerRequested);
    connect(Button2, &QAbstractButton::clicked, this, &SettingsPanel::largerRequested);
}

} // namespace Lumora
