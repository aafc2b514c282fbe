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
#include "reader/book/contentpaths.h"
#include "reader/layout/overlaybox.h"
#include "reader/layout/screenlayout.h"
#include "reader/layout/windowpicture.h"
#include "reader/look/palette.h"
#include "reader/panels/aboutpanel.h"
#include "reader/panels/contentslist.h"
#include "reader/panels/gallerypanel.h"
#include "reader/window/tfmmain.h"

#include <QGuiApplication>
#include <QScreen>

namespace Lumora {

QSize ReadScreenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(0, 0);
}

// A friend of the window: the pass places its private controls, every number taken from the
// screen layout of its client area.
struct LayoutPass
{
    TFmMain &w;
    const ScreenLayout &l;

    // Reads a picture into a box that is about to show it at shownAt. The window is built
    // before it shows, under the splash: each file is opened and checked here, at its step,
    // and its pixels are read when the window first draws them.
    static void load(PictureBox *box, const QString &formedPath, QSize shownAt)
    {
        box->loadWhenDrawn(formedPath, shownAt.expandedTo(QSize(0, 0)));
    }

    // A picture of the window into its box: a stretched one read for the box it is about to
    // take, not its design box; the others at the box's size as it stands.
    void load(WindowPictureId id) const
    {
        const WindowPicture &row = WindowPictureOf(id);
        PictureBox *box = w.findChild<PictureBox *>(QLatin1String(row.control), Qt::FindDirectChildrenOnly);
        Q_ASSERT(box);
        load(box, row.file(), row.look == WindowPicture::Look::Stretched ? row.box(l).size() : box->size());
    }

    static void setWidth(QWidget *c, qint32 v) { SetWidth(c, v < 0 ? 0 : v); }

    static void setHeight(QWidget *c, qint32 v) { SetHeight(c, v < 0 ? 0 : v); }

    // A box set as width, height, left, top, each by its own call.
    static void sizeThenLeftTop(QWidget *c, const QRect &box)
    {
        setWidth(c, box.width());
        setHeight(c, box.height());
        SetLeft(c, box.x());
        SetTop(c, box.y());
    }

    void LayoutToolbar()
    {
        SetLeft(w.SBNext, l.nextLeft);
        SetTop(w.SBNext, l.toolbarTop);
        SetLeft(w.SBPrev, l.previousLeft);
        SetTop(w.SBPrev, l.toolbarTop);
        SetTop(w.SBClose, l.toolbarTop);
        SetLeft(w.SBContent, l.contentsLeft);
        SetTop(w.SBContent, l.toolbarTop);
        for (SpeedButton *b : { w.SBAbout, w.SBMus, w.SBSet, w.SBPrint, w.SBFoto })
            SetTop(b, l.toolbarTop);
        // Reading aloud stands with the page buttons, in the free space left of them.
        SetLeft(w.SBRead, l.readAloudLeft);
        SetTop(w.SBRead, l.toolbarTop);
        SetLeft(w.LbPNum, l.pageNumberLeft);
        SetTop(w.LbPNum, l.toolbarTop);
    }

    void LayoutGreenMark()
    {
        load(WindowPictureId::GreenMark);
        SetTop(w.ImGreen, l.greenMark.y());
        SetLeft(w.ImGreen, l.greenMark.x());
    }

    // A box set as width, height, top, left.
    static void sizeThenTopLeft(QWidget *c, const QRect &box)
    {
        setWidth(c, box.width());
        setHeight(c, box.height());
        SetTop(c, box.y());
        SetLeft(c, box.x());
    }

    void LayoutRules()
    {
        load(WindowPictureId::UpperRule);
        sizeThenTopLeft(w.ImTopMiddle, l.upperRule);
        load(WindowPictureId::LowerRule);
        sizeThenTopLeft(w.ImMiddleBottom, l.lowerRule);
        load(WindowPictureId::VerticalRule);
        sizeThenTopLeft(w.ImMiddle, l.verticalRule);
    }

    // A box set as left, top, width, height.
    static void leftTopThenSize(QWidget *c, const QRect &box)
    {
        SetLeft(c, box.x());
        SetTop(c, box.y());
        setWidth(c, box.width());
        setHeight(c, box.height());
    }

    // The corners size themselves to their pictures; their sizes are read after the load.
    void placeCorner(PictureBox *c, Qt::Corner which)
    {
        const QPoint at = l.corner(which, c->size());
        SetTop(c, at.y());
        SetLeft(c, at.x());
    }

    void LayoutFrame()
    {
        load(WindowPictureId::FrameTop);
        leftTopThenSize(w.ImTop, l.frameTop);
        load(WindowPictureId::FrameBottom);
        leftTopThenSize(w.ImBottom, l.frameBottom);
        load(WindowPictureId::FrameLeft);
        leftTopThenSize(w.ImLeft, l.frameLeft);
        load(WindowPictureId::FrameRight);
        leftTopThenSize(w.ImRight, l.frameRight);

        load(WindowPictureId::CornerTopLeft);
        placeCorner(w.ImTopLeft, Qt::TopLeftCorner);
        load(WindowPictureId::CornerTopRight);
        placeCorner(w.ImTopRight, Qt::TopRightCorner);
        load(WindowPictureId::CornerBottomLeft);
        placeCorner(w.ImBottomLeft, Qt::BottomLeftCorner);
        load(WindowPictureId::CornerBottomRight);
        placeCorner(w.ImBottomRight, Qt::BottomRightCorner);
    }

    void LayoutTitle()
    {
        sizeThenLeftTop(w.Label, l.title);
        QFont font = w.Label->font();
        font.setFamily(QStringLiteral("CyrillicOld"));
        w.Label->setFont(font);
        SetFontPoints(w.Label, 22);
    }

    void LayoutOrnaments()
    {
        // Each ornament shows twice; both boxes of one are drawn from one picture.
        load(WindowPictureId::OrnamentUpperLeft);
        load(WindowPictureId::OrnamentLowerLeft);
        load(WindowPictureId::OrnamentUpperRight);
        load(WindowPictureId::OrnamentLowerRight);
        for (PictureBox *p : { w.ImRushT, w.ImRushB, w.ImRushTT, w.ImRushBT })
            p->setAutoSize(false);

        sizeThenTopLeft(w.ImRushT, l.ornamentUpperLeft);
        sizeThenTopLeft(w.ImRushB, l.ornamentLowerLeft);
        sizeThenTopLeft(w.ImRushTT, l.ornamentUpperRight);
        sizeThenTopLeft(w.ImRushBT, l.ornamentLowerRight);
    }

    void LayoutPicture()
    {
        setHeight(w.Img, l.picture.height());
        setWidth(w.Img, l.picture.width());
        SetTop(w.Img, l.picture.y());
        SetLeft(w.Img, l.picture.x());
    }

    void LayoutText()
    {
        sizeThenLeftTop(w.Text, l.text);
        w.Text->setPaperColor(PaperColor());
    }

    // The overlays that step places, as the table of overlays gives them.
    void placeOverlays(OverlayBox::Step step) const
    {
        for (const OverlayBox &row : OverlayBoxes()) {
            if (row.step != step)
                continue;
            QWidget *overlay = w.findChild<QWidget *>(QLatin1String(row.overlay), Qt::FindDirectChildrenOnly);
            if (!overlay)
                qFatal("The table of overlays places an overlay %s that the window does not have", row.overlay);
            const QRect box = row.box(l);
            switch (row.placing) {
            case OverlayBox::Placing::SizeThenTopLeft:
                sizeThenTopLeft(overlay, box);
                break;
            case OverlayBox::Placing::TopThenLeft:
                SetTop(overlay, box.y());
                SetLeft(overlay, box.x());
                break;
            case OverlayBox::Placing::LeftThenTop:
                SetLeft(overlay, box.x());
                SetTop(overlay, box.y());
                break;
            }
        }
    }

    void LayoutContents()
    {
        // The contents list and the About panel share one box over both halves.
        placeOverlays(OverlayBox::Step::Contents);
        w.LBContent->setPaperColor(PaperColor());
    }

    void LayoutAbout()
    {
        placeOverlays(OverlayBox::Step::About);
        const QPoint button = AboutCloseButtonAt(w.PnlAbout->size(), w.PnlAbout->BitBtn6->size());
        SetLeft(w.PnlAbout->BitBtn6, button.x());
        SetTop(w.PnlAbout->BitBtn6, button.y());
        w.PnlAbout->MmA->setPaperColor(PaperColor());
        w.PnlAbout->MmA->loadFromFile(ContentPaths::AboutText());
    }

    void LayoutClosePanel() { placeOverlays(OverlayBox::Step::Close); }

    // The dialog panels and the family lock's gate, between the click sound and the music list.
    void LayoutDialogs()
    {
        w.OpenClickSound();
        placeOverlays(OverlayBox::Step::Dialogs);
        w.LoadMusicList();
    }

    // The gallery's children are placed relative to the panel, from its size as read back.
    void LayoutGallery()
    {
        GalleryPanel *g = w.PnlFoto;
        placeOverlays(OverlayBox::Step::Gallery);
        const GalleryBoxes c = GalleryBoxesFor(g->size());

        SetTop(g->SBFNext, c.next.y());
        SetLeft(g->SBFNext, c.next.x());
        SetTop(g->SBFPrev, c.previous.y());
        SetLeft(g->SBFPrev, c.previous.x());
        SetTop(g->SBFClose, c.close.y());
        SetLeft(g->SBFClose, c.close.x());
        SetTop(g->SBFPrint, c.print.y());
        SetLeft(g->SBFPrint, c.print.x());

        sizeThenTopLeft(g->MmFDiz, c.description);
        g->MmFDiz->setPaperColor(PaperColor());
        sizeThenTopLeft(g->ImFoto, c.picture);

        setWidth(g->LBFList, c.listWidth);
        w.LoadGalleryList();
    }
};

void TFmMain::LayoutMainWindow()
{
    // The window takes the screen's size; the client area is read back from it as it now
    // stands and used everywhere after.
    LayoutPass::setWidth(this, m_services.screenSize.width());
    LayoutPass::setHeight(this, m_services.screenSize.height());
    m_state.layout = ScreenLayoutFor(size());

    LayoutPass pass { *this, m_state.layout };
    // The background fills the client area, which is the area just read back.
    pass.load(WindowPictureId::Background);
    pass.LayoutToolbar();
    pass.LayoutGreenMark();
    pass.LayoutRules();
    pass.LayoutFrame();
    pass.LayoutTitle();
    pass.LayoutOrnaments();
    pass.LayoutPicture();
    pass.LayoutText();
    pass.LayoutContents();
    pass.LayoutAbout();
    pass.LayoutClosePanel();
    pass.LayoutDialogs();
    pass.LayoutGallery();

    Img->show();
    Text->show();
    Label->show();
}

} // namespace Lumora
