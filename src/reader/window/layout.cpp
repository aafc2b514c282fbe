// Places every control of the main window in proportion to the screen. All values are
// signed 32-bit; "/" truncates toward zero; a product is formed before it is divided and each
// half is truncated by itself. Sizes that would come out negative on a tiny screen are 0.

#include "reader/window/layout.h"

#include "platform/core/integer.h"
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
#include "reader/window/palette.h"
#include "reader/window/tfmmain.h"

#include <QGuiApplication>
#include <QScreen>

namespace Lumora {

qint32 ScreenWidth = 0;
qint32 ScreenHeight = 0;

void ReadScreenSize()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        ScreenWidth = screen->geometry().width();
        ScreenHeight = screen->geometry().height();
    }
}

namespace {

qint32 size(qint32 v)
{
    return v < 0 ? 0 : v;
}

void setW(QWidget *w, qint32 v) { SetWidth(w, size(v)); }
void setH(QWidget *w, qint32 v) { SetHeight(w, size(v)); }

} // namespace

void TFmMain::LayoutMainWindow()
{
    ReaderState &s = m_state;

    // 1-2. The window takes the screen's size; the client area is read back from it.
    setW(this, ScreenWidth);
    setH(this, ScreenHeight);
    s.AreaWidth = width();
    s.AreaHeight = height();
    const qint32 AW = s.AreaWidth;
    const qint32 AH = s.AreaHeight;

    // 3. Background.
    ImBG->loadFromFile(QStringLiteral("./data/bg.bmp"));

    // 4. Toolbar row.
    const qint32 ToolbarTop = AH - 50;
    SetLeft(SBNext, AW - 62);
    SetTop(SBNext, ToolbarTop);
    SetLeft(SBPrev, AW - 162);
    SetTop(SBPrev, ToolbarTop);
    SetTop(SBClose, ToolbarTop);
    SetLeft(SBContent, AW - 112);
    SetTop(SBContent, ToolbarTop);
    for (SpeedButton *b : {SBAbout, SBMus, SBSet, SBPrint, SBFoto})
        SetTop(b, ToolbarTop);
    SetLeft(LbPNum, AW / 2 - 100);
    SetTop(LbPNum, ToolbarTop);

    // 5. Green corner mark.
    ImGreen->loadFromFile(QStringLiteral("./data/green.bmp"));
    SetTop(ImGreen, 50);
    SetLeft(ImGreen, 0);

    // 6. Rules.
    ImTopMiddle->loadFromFile(QStringLiteral("./data/MiddleHor.bmp"));
    setW(ImTopMiddle, AW - 22);
    setH(ImTopMiddle, 10);
    SetTop(ImTopMiddle, 50);
    SetLeft(ImTopMiddle, 11);
    ImMiddleBottom->loadFromFile(QStringLiteral("./data/MiddleHor.bmp"));
    setW(ImMiddleBottom, AW - 22);
    setH(ImMiddleBottom, 10);
    SetTop(ImMiddleBottom, AH - 60);
    SetLeft(ImMiddleBottom, 11);
    ImMiddle->loadFromFile(QStringLiteral("./data/MiddleVert.bmp"));
    setW(ImMiddle, 10);
    setH(ImMiddle, AH - 118);
    SetTop(ImMiddle, 59);
    SetLeft(ImMiddle, AW / 2 - 10);

    // 7. Frame: edges, then corners sized by their pictures.
    ImTop->loadFromFile(QStringLiteral("./data/Top.bmp"));
    SetLeft(ImTop, 0);
    SetTop(ImTop, 0);
    setW(ImTop, AW);
    setH(ImTop, 12);
    ImBottom->loadFromFile(QStringLiteral("./data/Bottom.bmp"));
    SetLeft(ImBottom, 0);
    SetTop(ImBottom, AH - 12);
    setW(ImBottom, AW);
    setH(ImBottom, 12);
    ImLeft->loadFromFile(QStringLiteral("./data/Left.bmp"));
    SetLeft(ImLeft, 0);
    SetTop(ImLeft, 0);
    setW(ImLeft, 12);
    setH(ImLeft, AH);
    ImRight->loadFromFile(QStringLiteral("./data/Right.bmp"));
    SetLeft(ImRight, AW - 12);
    SetTop(ImRight, 0);
    setW(ImRight, 12);
    setH(ImRight, AH);
    ImTopLeft->loadFromFile(QStringLiteral("./data/TopLeft.bmp"));
    SetTop(ImTopLeft, 0);
    SetLeft(ImTopLeft, 0);
    ImTopRight->loadFromFile(QStringLiteral("./data/TopRight.bmp"));
    SetTop(ImTopRight, 0);
    SetLeft(ImTopRight, AW - ImTopRight->width());
    ImBottomLeft->loadFromFile(QStringLiteral("./data/BottomLeft.bmp"));
    SetTop(ImBottomLeft, AH - ImBottomLeft->height());
    SetLeft(ImBottomLeft, 0);
    ImBottomRight->loadFromFile(QStringLiteral("./data/BottomRight.bmp"));
    SetTop(ImBottomRight, AH - ImBottomRight->height());
    SetLeft(ImBottomRight, AW - ImBottomRight->width());

    // 8. Title line.
    setW(Label, AW - 24);
    setH(Label, 38);
    SetLeft(Label, 12);
    SetTop(Label, 12);
    QFont titleFont = Label->font();
    titleFont.setFamily(QStringLiteral("CyrillicOld"));
    Label->setFont(titleFont);
    SetFontPoints(Label, 22);

    // 9. Ornaments.
    ImRushT->loadFromFile(QStringLiteral("./data/rusht.bmp"));
    ImRushB->loadFromFile(QStringLiteral("./data/rushb.bmp"));
    ImRushTT->loadFromFile(QStringLiteral("./data/rusht.bmp"));
    ImRushBT->loadFromFile(QStringLiteral("./data/rushb.bmp"));
    for (PictureBox *p : {ImRushT, ImRushB, ImRushTT, ImRushBT})
        p->setAutoSize(false);
    s.OrnamentWidth = AW / 2 - 22;
    s.OrnamentHeight = s.OrnamentWidth * OrnamentAspectHeight / OrnamentAspectWidth;
    const qint32 OW = s.OrnamentWidth;
    const qint32 OH = s.OrnamentHeight;
    const auto ornament = [&](PictureBox *p, qint32 top, qint32 left) {
        setW(p, OW);
        setH(p, OH);
        SetTop(p, top);
        SetLeft(p, left);
    };
    ornament(ImRushT, 60, 12);
    ornament(ImRushB, AH - (OH + 60), 12);
    ornament(ImRushTT, 60, AW / 2 + 5);
    ornament(ImRushBT, AH - (OH + 60), AW / 2 + 5);

    // 10. Page picture.
    s.PictureHeight = AH - 120 - 2 * OH;
    s.PictureWidth = s.PictureHeight * PictureAspectWidth / PictureAspectHeight;
    const qint32 PH = s.PictureHeight;
    const qint32 PW = s.PictureWidth;
    setH(Img, PH);
    setW(Img, PW);
    SetTop(Img, OH + 60);
    SetLeft(Img, (OW - PW) / 2 + 12);

    // 11. Page text.
    setW(Text, PW + 15);
    setH(Text, PH);
    SetLeft(Text, AW / 2 + (OW - PW) / 2);
    SetTop(Text, OH + 60);
    Text->setPaperColor(PaperColor());

    // 12. Contents list over both halves.
    setW(LBContent, AW - (OW - PW + 24));
    setH(LBContent, PH);
    SetTop(LBContent, OH + 60);
    SetLeft(LBContent, (OW - PW) / 2 + 12);
    LBContent->setPaperColor(PaperColor());

    // 13. About panel in the same box, its close button centred near the bottom.
    setW(PnlAbout, LBContent->width());
    setH(PnlAbout, LBContent->height());
    SetTop(PnlAbout, LBContent->y());
    SetLeft(PnlAbout, LBContent->x());
    SetLeft(BitBtn6, (PnlAbout->width() - BitBtn6->width()) / 2);
    SetTop(BitBtn6, PnlAbout->height() - BitBtn6->height() - 10);
    MmA->setPaperColor(PaperColor());
    MmA->loadFromFile(QStringLiteral("./data/about.txt"));

    // 14. Close confirmation.
    setW(PnlClose, 408);
    setH(PnlClose, 140);
    SetTop(PnlClose, AH / 2 - 50);
    SetLeft(PnlClose, AW / 2 - 204);

    // 15. Click sound, dialog panels, music list.
    OpenClickSound();
    SetTop(PnlPrint, AH / 2 - 50);
    SetLeft(PnlPrint, AW / 2 - 204);
    SetTop(PnlMus, AH / 2 - 50);
    SetLeft(PnlMus, AW / 2 - 204);
    SetLeft(SettingsPan, AW / 2 - 204);
    SetTop(SettingsPan, AH / 2 - 95);
    LoadMusicList();

    // 16. Gallery panel and its children.
    setW(PnlFoto, AW - 24);
    setH(PnlFoto, AH - 72);
    SetTop(PnlFoto, 60);
    SetLeft(PnlFoto, 12);
    const qint32 GalleryWidth = PnlFoto->width();
    const qint32 GalleryHeight = PnlFoto->height();
    SetTop(SBFNext, GalleryHeight - 40);
    SetLeft(SBFNext, GalleryWidth - 42);
    SetTop(SBFPrev, GalleryHeight - 40);
    SetLeft(SBFPrev, GalleryWidth - 83);
    SetTop(SBFClose, GalleryHeight - 40);
    SetLeft(SBFClose, 4);
    SetTop(SBFPrint, GalleryHeight - 40);
    SetLeft(SBFPrint, 44);
    setW(MmFDiz, GalleryWidth - 168);
    setH(MmFDiz, 70);
    SetTop(MmFDiz, GalleryHeight - 72);
    SetLeft(MmFDiz, 84);
    MmFDiz->setPaperColor(PaperColor());
    const qint32 PhotoWidth = 800 * (GalleryHeight - 82) / 550;
    setW(ImFoto, PhotoWidth);
    setH(ImFoto, GalleryHeight - 82);
    SetTop(ImFoto, 4);
    SetLeft(ImFoto, (GalleryWidth - PhotoWidth) / 2);
    setW(LBFList, GalleryWidth);
    LoadGalleryList();

    // 17. The page area appears.
    Img->show();
    Text->show();
    Label->show();
}

} // namespace Lumora
