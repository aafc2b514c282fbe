// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's static description: its pictures and toolbar as tables, its own
// windowed controls, and the overlay panels (each describes its own controls; the table of
// overlay panels builds them), all in stacking (creation) order. Events are wired in fmmain_events.cpp; the start-up
// layout places most of these controls anew.

#include "reader/window/tfmmain.h"

#include "platform/media/mediaplayer.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/bitbtn.h"
#include "platform/widgets/button.h"
#include "platform/widgets/checkbox.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/geometry.h"
#include "platform/widgets/listbox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"
#include "reader/layout/windowpicture.h"
#include "reader/look/describe.h"
#include "reader/panels/aboutpanel.h"
#include "reader/panels/contentslist.h"
#include "reader/window/overlaypanels.h"
#include "reader/window/titlelabel.h"

#include <algorithm>
#include <span>

namespace Lumora {

namespace {

using GL = SpeedButton::GlyphLayout;

PictureLook LookOf(const WindowPicture &picture)
{
    using L = WindowPicture::Look;
    PictureLook look;
    look.stretch = picture.look == L::Stretched;
    look.center = picture.look == L::Centred;
    look.autoSize = picture.look == L::AtOwnSize;
    look.transparent = picture.transparent;
    if (picture.fillsArea) {
        look.enlargeWhenDrawn = true;
        look.align = Align::Client;
    }
    return look;
}

} // namespace

// The window's description as tables. A friend of the window: the rows name its private
// controls.
struct WindowDescription
{
    // The window's pictures with their design boxes.
    struct PictureRow;
    // The toolbar, back to front: design box, hint, glyph strip and its number of states.
    struct ToolbarRow;
    static std::span<const PictureRow> Pictures();
    static std::span<const ToolbarRow> Toolbar();
};

struct WindowDescription::PictureRow
{
    PictureBox *TFmMain::*member;
    const char *name;
    QRect box;
};

std::span<const WindowDescription::PictureRow> WindowDescription::Pictures()
{
    // Their looks and their stacking are the window's pictures' table's (layout/windowpicture.h).
    static const PictureRow rows[] = {
        { &TFmMain::ImBG, "ImBG", { 0, 0, 798, 525 } },
        { &TFmMain::ImRushT, "ImRushT", { 130, 61, 85, 23 } },
        { &TFmMain::ImBottom, "ImBottom", { 224, 378, 190, 11 } },
        { &TFmMain::ImTop, "ImTop", { 142, 1, 405, 12 } },
        { &TFmMain::ImLeft, "ImLeft", { 22, 162, 13, 178 } },
        { &TFmMain::ImRight, "ImRight", { 585, 129, 12, 201 } },
        { &TFmMain::ImMiddleBottom, "ImMiddleBottom", { 122, 349, 112, 10 } },
        { &TFmMain::ImTopMiddle, "ImTopMiddle", { 149, 113, 105, 9 } },
        { &TFmMain::ImMiddle, "ImMiddle", { 339, 185, 10, 72 } },
        { &TFmMain::ImRushB, "ImRushB", { 150, 297, 83, 23 } },
        { &TFmMain::Img, "Img", { 142, 178, 89, 72 } },
        { &TFmMain::ImGreen, "ImGreen", { 19, 79, 100, 156 } },
        { &TFmMain::ImRushTT, "ImRushTT", { 463, 57, 84, 23 } },
        { &TFmMain::ImRushBT, "ImRushBT", { 434, 302, 83, 22 } },
        { &TFmMain::ImBottomRight, "ImBottomRight", { 711, 174, 12, 12 } },
        { &TFmMain::ImBottomLeft, "ImBottomLeft", { 692, 174, 12, 12 } },
        { &TFmMain::ImTopRight, "ImTopRight", { 692, 191, 12, 12 } },
        { &TFmMain::ImTopLeft, "ImTopLeft", { 711, 191, 12, 12 } },
    };
    return rows;
}

struct WindowDescription::ToolbarRow
{
    SpeedButton *TFmMain::*member;
    const char *name;
    QRect box;
    const char *hint;
    const char *glyph;
    int states;
    GL layout;
};

std::span<const WindowDescription::ToolbarRow> WindowDescription::Toolbar()
{
    static const ToolbarRow rows[] = {
        { &TFmMain::SBAbout, "SBAbout", { 130, 256, 40, 38 }, "О программе", "GlyphAbout", 3, GL::Bottom },
        { &TFmMain::SBMus, "SBMus", { 91, 256, 40, 38 }, "Управление музыкой", "GlyphMusic", 3, GL::Bottom },
        { &TFmMain::SBPrev, "SBPrev", { 278, 262, 41, 38 }, "На предыдущую страницу", "GlyphPrev", 3, GL::Bottom },
        { &TFmMain::SBContent, "SBContent", { 317, 422, 41, 38 }, "Содержание", "GlyphContents", 3, GL::Bottom },
        { &TFmMain::SBNext, "SBNext", { 356, 262, 41, 38 }, "На следующую страницу", "GlyphNext", 3, GL::Bottom },
        { &TFmMain::SBClose, "SBClose", { 11, 256, 39, 38 }, "Выход", "GlyphExit", 3, GL::Left },
        { &TFmMain::SBFoto, "SBFoto", { 50, 256, 40, 38 }, "Фотографии и карты библейских мест", "GlyphGallery", 3,
            GL::Bottom },
        { &TFmMain::SBSet, "SBSet", { 170, 256, 40, 38 }, "Дополнительные настройки", "GlyphSettings", 1, GL::Bottom },
        { &TFmMain::SBPrint, "SBPrint", { 210, 256, 39, 38 }, "Печать", "GlyphPrinter", 2, GL::Left },
        { &TFmMain::SBRead, "SBRead", { 250, 256, 40, 38 }, "Читать вслух", "GlyphReadAloud", 3, GL::Bottom },
    };
    return rows;
}

void TFmMain::CreateControls()
{
    const QFont windowFont = PixelFont(QStringLiteral("MS Sans Serif"), 11);
    setFont(windowFont);

    // The pictures back to front, each with its look.
    for (const WindowPicture *picture : WindowPicturesBackToFront()) {
        const auto rows = WindowDescription::Pictures();
        const auto row = std::find_if(rows.begin(), rows.end(),
            [picture](const WindowDescription::PictureRow &r) { return qstrcmp(r.name, picture->control) == 0; });
        Q_ASSERT(row != rows.end());
        this->*row->member = MakePicture(this, row->name, row->box, LookOf(*picture));
    }
    Img->hide();
    // The title line draws the marks over capitals whole (titlelabel.h).
    Label = Make<TitleLabel>(this, "Label", { 294, 30, 49, 17 });
    Label->setFont(windowFont);
    Label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label->setCaption(QStringLiteral("Label"));
    LbPNum
        = MakeLabel(this, "LbPNum", { 36, 279, 178, 29 }, QStringLiteral("Страница№ 111"), TimesFont(25, true), true);
    for (const WindowDescription::ToolbarRow &row : WindowDescription::Toolbar()) {
        this->*row.member
            = MakeSpeedButton(this, row.name, row.box, QString::fromUtf8(row.hint), row.glyph, row.states, row.layout);
    }

    // Windowed controls of the window, back to front.
    Panel *const panel1 = Make<Panel>(this, "Panel1", { 128, 32, 345, 161 });
    panel1->setCaption(QStringLiteral("Panel1"));
    panel1->hide();

    // Two hidden memos of the window description; the book model holds the lists now.
    Memo *const labelList = MakeMemo(this, "LabelList", { 8, 485, 798, 24 }, TimesFont(15), false);
    labelList->setReadOnly(true);
    labelList->setBorder(false);
    labelList->setPaperColor(Qt::white);
    labelList->setCentered(true);
    labelList->setTabStop(false);
    labelList->setLines({ QByteArrayLiteral("Label List") });
    labelList->hide();

    Memo *const pageIndex = MakeMemo(this, "PageIndex", { 308, 206, 73, 22 }, windowFont, true);
    pageIndex->setTabStop(false);
    pageIndex->setLines({ QByteArrayLiteral("PageIndex") });
    pageIndex->hide();

    Text = MakeMemo(this, "Text", { 310, 146, 105, 30 }, TimesFont(15, true), true);
    Text->setTabStop(false);
    Text->setReadOnly(true);
    Text->setBorder(false);
    Text->setScrollBarVertical(true);
    Text->setLines({ QByteArrayLiteral("Text") });
    Text->hide();

    LBContent = new ContentsList(this);

    MPClick = new MediaPlayer(m_services.audio, this);
    MPClick->setObjectName(QStringLiteral("MPClick"));

    // The overlay panels, back to front, and the family lock's gate above them.
    OverlayPanels::Build(*this);

    // Names a screen reader announces for the controls that have no caption of their own.
    Text->setAccessibleName(QStringLiteral("Текст страницы"));
    Img->setAccessibleName(QStringLiteral("Картинка страницы"));

    setTabOrder(LBContent, PnlAbout);
}

} // namespace Lumora
