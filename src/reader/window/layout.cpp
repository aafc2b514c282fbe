// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's one layout pass. Each edge or size is set by its own call, in a fixed
// order, so that a pass cut short by a missing file leaves exactly the controls it had not
// reached in their design boxes.

#include "reader/window/layout.h"

#include "platform/widgets/bitbtn.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/geometry.h"
#include "platform/widgets/listbox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"
#include "reader/look/palette.h"
#include "reader/window/tfmmain.h"

#include <QGuiApplication>
#include <QScreen>

namespace Lumora {

QSize ReadScreenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(0, 0);
}

// A friend of the window: the pass places its private controls.
struct LayoutPass
{

    // On a screen too small for the spread a width or height can come out negative; it is 0
    // instead, so the formulas that build on it stay within the screen and nothing inverts.
    static qint32 size(qint32 v) { return v < 0 ? 0 : v; }

    static void setWidth(QWidget *w, qint32 v) { SetWidth(w, size(v)); }

    static void setHeight(QWidget *w, qint32 v) { SetHeight(w, size(v)); }

    static void LayoutToolbar(TFmMain &w)
    {
        const qint32 AreaWidth = w.state().AreaWidth;
        const qint32 ToolbarTop = w.state().AreaHeight - 50;
        SetLeft(w.SBNext, AreaWidth - 62);
        SetTop(w.SBNext, ToolbarTop);
        SetLeft(w.SBPrev, AreaWidth - 162);
        SetTop(w.SBPrev, ToolbarTop);
        SetTop(w.SBClose, ToolbarTop);
        SetLeft(w.SBContent, AreaWidth - 112);
        SetTop(w.SBContent, ToolbarTop);
        for (SpeedButton *b : { w.SBAbout, w.SBMus, w.SBSet, w.SBPrint, w.SBFoto })
            SetTop(b, ToolbarTop);
        // Reading aloud stands with the page buttons, in the free space left of them.
        SetLeft(w.SBRead, AreaWidth - 212);
        SetTop(w.SBRead, ToolbarTop);
        SetLeft(w.LbPNum, AreaWidth / 2 - 100);
        SetTop(w.LbPNum, ToolbarTop);
    }

    static void LayoutGreenMark(TFmMain &w)
    {
        w.ImGreen->loadFromFile(QStringLiteral("./data/green.bmp"));
        SetTop(w.ImGreen, 50);
        SetLeft(w.ImGreen, 0);
    }

    static void LayoutRules(TFmMain &w)
    {
        const qint32 AreaWidth = w.state().AreaWidth;
        const qint32 AreaHeight = w.state().AreaHeight;
        w.ImTopMiddle->loadFromFile(QStringLiteral("./data/MiddleHor.bmp"));
        setWidth(w.ImTopMiddle, AreaWidth - 22);
        setHeight(w.ImTopMiddle, 10);
        SetTop(w.ImTopMiddle, 50);
        SetLeft(w.ImTopMiddle, 11);

        w.ImMiddleBottom->loadFromFile(QStringLiteral("./data/MiddleHor.bmp"));
        setWidth(w.ImMiddleBottom, AreaWidth - 22);
        setHeight(w.ImMiddleBottom, 10);
        SetTop(w.ImMiddleBottom, AreaHeight - 60);
        SetLeft(w.ImMiddleBottom, 11);

        w.ImMiddle->loadFromFile(QStringLiteral("./data/MiddleVert.bmp"));
        setWidth(w.ImMiddle, 10);
        setHeight(w.ImMiddle, AreaHeight - 118);
        SetTop(w.ImMiddle, 59);
        SetLeft(w.ImMiddle, AreaWidth / 2 - 10);
    }

    static void LayoutFrame(TFmMain &w)
    {
        const qint32 AreaWidth = w.state().AreaWidth;
        const qint32 AreaHeight = w.state().AreaHeight;
        w.ImTop->loadFromFile(QStringLiteral("./data/Top.bmp"));
        SetLeft(w.ImTop, 0);
        SetTop(w.ImTop, 0);
        setWidth(w.ImTop, AreaWidth);
        setHeight(w.ImTop, 12);

        w.ImBottom->loadFromFile(QStringLiteral("./data/Bottom.bmp"));
        SetLeft(w.ImBottom, 0);
        SetTop(w.ImBottom, AreaHeight - 12);
        setWidth(w.ImBottom, AreaWidth);
        setHeight(w.ImBottom, 12);

        w.ImLeft->loadFromFile(QStringLiteral("./data/Left.bmp"));
        SetLeft(w.ImLeft, 0);
        SetTop(w.ImLeft, 0);
        setWidth(w.ImLeft, 12);
        setHeight(w.ImLeft, AreaHeight);

        w.ImRight->loadFromFile(QStringLiteral("./data/Right.bmp"));
        SetLeft(w.ImRight, AreaWidth - 12);
        SetTop(w.ImRight, 0);
        setWidth(w.ImRight, 12);
        setHeight(w.ImRight, AreaHeight);

        // The corners size themselves to their pictures; their sizes are read after the load.
        w.ImTopLeft->loadFromFile(QStringLiteral("./data/TopLeft.bmp"));
        SetTop(w.ImTopLeft, 0);
        SetLeft(w.ImTopLeft, 0);

        w.ImTopRight->loadFromFile(QStringLiteral("./data/TopRight.bmp"));
        SetTop(w.ImTopRight, 0);
        SetLeft(w.ImTopRight, AreaWidth - w.ImTopRight->width());

        w.ImBottomLeft->loadFromFile(QStringLiteral("./data/BottomLeft.bmp"));
        SetTop(w.ImBottomLeft, AreaHeight - w.ImBottomLeft->height());
        SetLeft(w.ImBottomLeft, 0);

        w.ImBottomRight->loadFromFile(QStringLiteral("./data/BottomRight.bmp"));
        SetTop(w.ImBottomRight, AreaHeight - w.ImBottomRight->height());
        SetLeft(w.ImBottomRight, AreaWidth - w.ImBottomRight->width());
    }

    static void LayoutTitle(TFmMain &w)
    {
        setWidth(w.Label, w.state().AreaWidth - 24);
        setHeight(w.Label, 38);
        SetLeft(w.Label, 12);
        SetTop(w.Label, 12);
        QFont font = w.Label->font();
        font.setFamily(QStringLiteral("CyrillicOld"));
        w.Label->setFont(font);
        SetFontPoints(w.Label, 22);
    }

    static void LayoutOrnaments(TFmMain &w)
    {
        ReaderState &s = w.state();
        w.ImRushT->loadFromFile(QStringLiteral("./data/rusht.bmp"));
        w.ImRushB->loadFromFile(QStringLiteral("./data/rushb.bmp"));
        w.ImRushTT->loadFromFile(QStringLiteral("./data/rusht.bmp"));
        w.ImRushBT->loadFromFile(QStringLiteral("./data/rushb.bmp"));
        for (PictureBox *p : { w.ImRushT, w.ImRushB, w.ImRushTT, w.ImRushBT })
            p->setAutoSize(false);

        s.OrnamentWidth = size(s.AreaWidth / 2 - 22);
        s.OrnamentHeight = s.OrnamentWidth * OrnamentAspectHeight / OrnamentAspectWidth;
        const qint32 lowerTop = s.AreaHeight - (s.OrnamentHeight + 60);
        const auto place = [&s](PictureBox *p, qint32 top, qint32 left) {
            setWidth(p, s.OrnamentWidth);
            setHeight(p, s.OrnamentHeight);
            SetTop(p, top);
            SetLeft(p, left);
        };
        place(w.ImRushT, 60, 12);
        place(w.ImRushB, lowerTop, 12);
        place(w.ImRushTT, 60, s.AreaWidth / 2 + 5);
        place(w.ImRushBT, lowerTop, s.AreaWidth / 2 + 5);
    }

    // The left edge of the page picture: centred in the left ornament's span, each half
    // truncated by itself.
    static qint32 pictureLeft(const ReaderState &s) { return (s.OrnamentWidth - s.PictureWidth) / 2 + 12; }

    static void LayoutPicture(TFmMain &w)
    {
        ReaderState &s = w.state();
        s.PictureHeight = size(s.AreaHeight - 120 - 2 * s.OrnamentHeight);
        s.PictureWidth = s.PictureHeight * PictureAspectWidth / PictureAspectHeight;
        setHeight(w.Img, s.PictureHeight);
        setWidth(w.Img, s.PictureWidth);
        SetTop(w.Img, s.OrnamentHeight + 60);
        SetLeft(w.Img, pictureLeft(s));
    }

    static void LayoutText(TFmMain &w)
    {
        const ReaderState &s = w.state();
        setWidth(w.Text, s.PictureWidth + 15);
        setHeight(w.Text, s.PictureHeight);
        SetLeft(w.Text, s.AreaWidth / 2 + (s.OrnamentWidth - s.PictureWidth) / 2);
        SetTop(w.Text, s.OrnamentHeight + 60);
        w.Text->setPaperColor(PaperColor());
    }

    // The contents list and the About panel share one box over both halves, starting at the
    // picture's left edge.
    static void placeOverBothHalves(const ReaderState &s, QWidget *box)
    {
        setWidth(box, s.AreaWidth - (s.OrnamentWidth - s.PictureWidth + 24));
        setHeight(box, s.PictureHeight);
        SetTop(box, s.OrnamentHeight + 60);
        SetLeft(box, pictureLeft(s));
    }

    static void LayoutContents(TFmMain &w)
    {
        placeOverBothHalves(w.state(), w.LBContent);
        w.LBContent->setPaperColor(PaperColor());
    }

    static void LayoutAbout(TFmMain &w)
    {
        placeOverBothHalves(w.state(), w.PnlAbout);
        SetLeft(w.PnlAbout->BitBtn6, (w.PnlAbout->width() - w.PnlAbout->BitBtn6->width()) / 2);
        SetTop(w.PnlAbout->BitBtn6, w.PnlAbout->height() - w.PnlAbout->BitBtn6->height() - 10);
        w.PnlAbout->MmA->setPaperColor(PaperColor());
        w.PnlAbout->MmA->loadFromFile(QStringLiteral("./data/about.txt"));
    }

    static void LayoutClosePanel(TFmMain &w)
    {
        const ReaderState &s = w.state();
        setWidth(w.PnlClose, 408);
        setHeight(w.PnlClose, 140);
        SetTop(w.PnlClose, s.AreaHeight / 2 - 50);
        SetLeft(w.PnlClose, s.AreaWidth / 2 - 204);
    }

    // Every dialog panel gets the close panel's left edge whatever its width, so only the
    // 408-pixel close panel is centred.
    static void LayoutDialogs(TFmMain &w)
    {
        const ReaderState &s = w.state();
        w.OpenClickSound();
        SetTop(w.PnlPrint, s.AreaHeight / 2 - 50);
        SetLeft(w.PnlPrint, s.AreaWidth / 2 - 204);
        SetTop(w.PnlMus, s.AreaHeight / 2 - 50);
        SetLeft(w.PnlMus, s.AreaWidth / 2 - 204);
        SetLeft(w.SettingsPan, s.AreaWidth / 2 - 204);
        SetTop(w.SettingsPan, s.AreaHeight / 2 - 95);
        w.LoadMusicList();
    }

    // The gallery's children are placed relative to the panel, from its size as read back.
    static void LayoutGallery(TFmMain &w)
    {
        const ReaderState &s = w.state();
        setWidth(w.PnlFoto, s.AreaWidth - 24);
        setHeight(w.PnlFoto, s.AreaHeight - 72);
        SetTop(w.PnlFoto, 60);
        SetLeft(w.PnlFoto, 12);
        const qint32 GalleryWidth = w.PnlFoto->width();
        const qint32 GalleryHeight = w.PnlFoto->height();

        SetTop(w.PnlFoto->SBFNext, GalleryHeight - 40);
        SetLeft(w.PnlFoto->SBFNext, GalleryWidth - 42);
        SetTop(w.PnlFoto->SBFPrev, GalleryHeight - 40);
        SetLeft(w.PnlFoto->SBFPrev, GalleryWidth - 83);
        SetTop(w.PnlFoto->SBFClose, GalleryHeight - 40);
        SetLeft(w.PnlFoto->SBFClose, 4);
        SetTop(w.PnlFoto->SBFPrint, GalleryHeight - 40);
        SetLeft(w.PnlFoto->SBFPrint, 44);

        setWidth(w.PnlFoto->MmFDiz, GalleryWidth - 168);
        setHeight(w.PnlFoto->MmFDiz, 70);
        SetTop(w.PnlFoto->MmFDiz, GalleryHeight - 72);
        SetLeft(w.PnlFoto->MmFDiz, 84);
        w.PnlFoto->MmFDiz->setPaperColor(PaperColor());

        const qint32 PhotoWidth = size(800 * (GalleryHeight - 82) / 550);
        setWidth(w.PnlFoto->ImFoto, PhotoWidth);
        setHeight(w.PnlFoto->ImFoto, GalleryHeight - 82);
        SetTop(w.PnlFoto->ImFoto, 4);
        SetLeft(w.PnlFoto->ImFoto, (GalleryWidth - PhotoWidth) / 2);

        setWidth(w.PnlFoto->LBFList, GalleryWidth);
        w.LoadGalleryList();
    }
};

void TFmMain::LayoutMainWindow()
{
    // The window takes the screen's size; the client area is read back from it as it now
    // stands and used everywhere after.
    LayoutPass::setWidth(this, m_services.screenSize.width());
    LayoutPass::setHeight(this, m_services.screenSize.height());
    m_state.AreaWidth = width();
    m_state.AreaHeight = height();

    ImBG->loadFromFile(QStringLiteral("./data/bg.bmp"));
    LayoutPass::LayoutToolbar(*this);
    LayoutPass::LayoutGreenMark(*this);
    LayoutPass::LayoutRules(*this);
    LayoutPass::LayoutFrame(*this);
    LayoutPass::LayoutTitle(*this);
    LayoutPass::LayoutOrnaments(*this);
    LayoutPass::LayoutPicture(*this);
    LayoutPass::LayoutText(*this);
    LayoutPass::LayoutContents(*this);
    LayoutPass::LayoutAbout(*this);
    LayoutPass::LayoutClosePanel(*this);
    LayoutPass::LayoutDialogs(*this);
    LayoutPass::LayoutGallery(*this);

    Img->show();
    Text->show();
    Label->show();
}

} // namespace Lumora
