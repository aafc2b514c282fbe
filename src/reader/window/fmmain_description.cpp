// The main window's static description: every control with its kind, parent, stacking
// (creation order), design box, texts, hints, fonts, colours and settings. Events are wired
// in fmmain_events.cpp; the start-up layout places most of these controls anew.

#include "reader/window/tfmmain.h"

#include "assets/builtinpictures.h"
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
#include "reader/print/reportlayouts.h"
#include "reader/window/palette.h"

namespace Lumora {

namespace {

template <typename W> W *make(QWidget *parent, const char *name, QRect box)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(box);
    return w;
}

struct Pic
{
    bool stretch = false, center = false, transparent = false, autoSize = false;
    Align align = Align::None;
    const char *builtin = nullptr;
};

PictureBox *picture(QWidget *parent, const char *name, QRect box, Pic p)
{
    auto *w = make<PictureBox>(parent, name, box);
    w->setStretch(p.stretch);
    w->setCenter(p.center);
    w->setTransparent(p.transparent);
    w->setAutoSize(p.autoSize);
    if (p.builtin)
        w->setPicture(BuiltinPicture(QString::fromLatin1(p.builtin)));
    if (p.align != Align::None)
        SetAlign(w, p.align);
    return w;
}

TextLabel *label(QWidget *parent, const char *name, QRect box, const QString &caption, const QFont &font, bool autoSize,
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop, QColor color = {})
{
    auto *w = make<TextLabel>(parent, name, box);
    w->setFont(font);
    w->setAlignment(alignment);
    w->setCaption(caption);
    w->setAutoSize(autoSize);
    if (color.isValid())
        w->setTextColor(color);
    return w;
}

SpeedButton *speedButton(QWidget *parent, const char *name, QRect box, const QString &hint, const char *glyph,
    int states, SpeedButton::GlyphLayout layout)
{
    auto *w = make<SpeedButton>(parent, name, box);
    w->setFlat(true);
    w->setGlyph(BuiltinPicture(QString::fromLatin1(glyph)), states);
    w->setGlyphLayout(layout);
    w->setHint(hint);
    w->setCursor(Qt::PointingHandCursor);
    return w;
}

BitBtn *bitBtn(QWidget *parent, const char *name, QRect box, const QString &caption, BitBtnKind kind, const QFont &font)
{
    auto *w = make<BitBtn>(parent, name, box);
    w->setText(caption);
    w->setKind(kind);
    w->setFont(font);
    w->setCursor(Qt::PointingHandCursor);
    return w;
}

CheckBox *checkBox(QWidget *parent, const char *name, QRect box, const QString &caption, bool checked)
{
    auto *w = make<CheckBox>(parent, name, box);
    w->setText(caption);
    w->setChecked(checked);
    w->setPaperColor(PaperColor());
    w->setTextColor(NavyColor());
    w->setCursor(Qt::PointingHandCursor);
    return w;
}

Panel *overlayPanel(QWidget *parent, const char *name, QRect box, const QString &caption, bool thinBevels)
{
    auto *w = make<Panel>(parent, name, box);
    w->setCaption(caption);
    if (thinBevels)
        w->setBevels(Panel::BevelKind::Raised, Panel::BevelKind::Lowered, 1, 2);
    else
        w->setBevels(Panel::BevelKind::Raised, Panel::BevelKind::Lowered, 2, 0);
    w->hide();
    return w;
}

Memo *memo(QWidget *parent, const char *name, QRect box, const QFont &font, bool wordWrap)
{
    auto *w = make<Memo>(parent, name, box);
    w->setFont(font);
    w->setWordWrap(wordWrap);
    return w;
}

QFont tnr(int px, bool bold = false, bool italic = false)
{
    return PixelFont(QStringLiteral("Times New Roman"), px, bold, italic);
}

} // namespace

void TFmMain::CreateControls()
{
    using GL = SpeedButton::GlyphLayout;
    const QFont windowFont = PixelFont(QStringLiteral("MS Sans Serif"), 11);
    setFont(windowFont);

    // Pictures and labels, back to front.
    ImBG = picture(this, "ImBG", { 0, 0, 798, 525 }, { .stretch = true, .align = Align::Client });
    ImRushT = picture(this, "ImRushT", { 130, 61, 85, 23 }, { .center = true, .transparent = true });
    ImBottom = picture(this, "ImBottom", { 224, 378, 190, 11 }, { .stretch = true });
    ImTop = picture(this, "ImTop", { 142, 1, 405, 12 }, { .stretch = true });
    ImLeft = picture(this, "ImLeft", { 22, 162, 13, 178 }, { .stretch = true });
    ImRight = picture(this, "ImRight", { 585, 129, 12, 201 }, { .stretch = true });
    ImMiddleBottom = picture(this, "ImMiddleBottom", { 122, 349, 112, 10 }, { .stretch = true });
    ImTopMiddle = picture(this, "ImTopMiddle", { 149, 113, 105, 9 }, { .stretch = true });
    ImMiddle = picture(this, "ImMiddle", { 339, 185, 10, 72 }, { .stretch = true });
    ImRushB = picture(this, "ImRushB", { 150, 297, 83, 23 }, { .center = true, .transparent = true });
    Img = picture(this, "Img", { 142, 178, 89, 72 }, { .stretch = true });
    Img->hide();
    ImGreen = picture(this, "ImGreen", { 19, 79, 100, 156 }, { .transparent = true, .autoSize = true });
    ImRushTT = picture(this, "ImRushTT", { 463, 57, 84, 23 }, { .center = true, .transparent = true });
    ImRushBT = picture(this, "ImRushBT", { 434, 302, 83, 22 }, { .center = true, .transparent = true });
    ImBottomRight = picture(this, "ImBottomRight", { 711, 174, 12, 12 }, { .autoSize = true });
    ImBottomLeft = picture(this, "ImBottomLeft", { 692, 174, 12, 12 }, { .autoSize = true });
    ImTopRight = picture(this, "ImTopRight", { 692, 191, 12, 12 }, { .autoSize = true });
    ImTopLeft = picture(this, "ImTopLeft", { 711, 191, 12, 12 }, { .autoSize = true });
    Label = label(this, "Label", { 294, 30, 49, 17 }, QStringLiteral("Label"), windowFont, false,
        Qt::AlignHCenter | Qt::AlignTop);
    LbPNum = label(this, "LbPNum", { 36, 279, 178, 29 }, QStringLiteral("Страница№ 111"), tnr(25, true), true);

    // The toolbar.
    SBAbout = speedButton(
        this, "SBAbout", { 130, 256, 40, 38 }, QStringLiteral("О программе"), "GlyphAbout", 3, GL::Bottom);
    SBMus = speedButton(
        this, "SBMus", { 91, 256, 40, 38 }, QStringLiteral("Управление музыкой"), "GlyphMusic", 3, GL::Bottom);
    SBPrev = speedButton(
        this, "SBPrev", { 278, 262, 41, 38 }, QStringLiteral("На предыдущую страницу"), "GlyphPrev", 3, GL::Bottom);
    SBContent = speedButton(
        this, "SBContent", { 317, 422, 41, 38 }, QStringLiteral("Содержание"), "GlyphContents", 3, GL::Bottom);
    SBNext = speedButton(
        this, "SBNext", { 356, 262, 41, 38 }, QStringLiteral("На следующую страницу"), "GlyphNext", 3, GL::Bottom);
    SBClose = speedButton(this, "SBClose", { 11, 256, 39, 38 }, QStringLiteral("Выход"), "GlyphExit", 3, GL::Left);
    SBFoto = speedButton(this, "SBFoto", { 50, 256, 40, 38 }, QStringLiteral("Фотографии и карты библейских мест"),
        "GlyphGallery", 3, GL::Bottom);
    SBSet = speedButton(this, "SBSet", { 170, 256, 40, 38 }, QStringLiteral("Дополнительные настройки"),
        "GlyphSettings", 1, GL::Bottom);
    SBPrint = speedButton(this, "SBPrint", { 210, 256, 39, 38 }, QStringLiteral("Печать"), "GlyphPrinter", 2, GL::Left);

    // Windowed controls of the window, back to front.
    Panel1 = make<Panel>(this, "Panel1", { 128, 32, 345, 161 });
    Panel1->setCaption(QStringLiteral("Panel1"));
    Panel1->hide();

    LabelList = memo(this, "LabelList", { 8, 485, 798, 24 }, tnr(15), false);
    LabelList->setReadOnly(true);
    LabelList->setBorder(false);
    LabelList->setPaperColor(Qt::white);
    LabelList->setCentered(true);
    LabelList->setTabStop(false);
    LabelList->setLines({ QByteArrayLiteral("Label List") });
    LabelList->hide();

    PageIndex = memo(this, "PageIndex", { 308, 206, 73, 22 }, windowFont, true);
    PageIndex->setTabStop(false);
    PageIndex->setLines({ QByteArrayLiteral("PageIndex") });
    PageIndex->hide();

    Text = memo(this, "Text", { 310, 146, 105, 30 }, tnr(15, true), true);
    Text->setTabStop(false);
    Text->setReadOnly(true);
    Text->setBorder(false);
    Text->setScrollBarVertical(true);
    Text->setLines({ QByteArrayLiteral("Text") });
    Text->hide();

    LBContent = make<ListBox>(this, "LBContent", { 40, 72, 73, 73 });
    LBContent->setBorder(false);
    LBContent->setFont(tnr(16, true));
    LBContent->hide();

    MPClick = new MediaPlayer(this);
    MPClick->setObjectName(QStringLiteral("MPClick"));

    // The music panel.
    PnlMus = overlayPanel(this, "PnlMus", { 74, 303, 409, 186 }, QStringLiteral("Музыкальное оформление"), false);
    PnlMus->setFont(tnr(16, true));
    ImBgMus = picture(PnlMus, "ImBgMus", { 4, 4, 401, 178 },
        { .stretch = true, .align = Align::Client, .builtin = "PanelBackground" });
    ImMusRush = picture(PnlMus, "ImMusRush", { 4, 5, 400, 41 },
        { .center = true, .transparent = true, .autoSize = true, .builtin = "PanelBand" });
    LbMusCaption = label(PnlMus, "LbMusCaption", { 152, 42, 108, 35 }, QStringLiteral("Музыка"), tnr(30, true), false);
    MPMus = new MediaPlayer(PnlMus);
    MPMus->setObjectName(QStringLiteral("MPMus"));
    CBMus = make<ComboBox>(PnlMus, "CBMus", { 78, 96, 275, 27 });
    CBMus->setCursor(Qt::PointingHandCursor);
    BitBtn1 = bitBtn(
        PnlMus, "BitBtn1", { 281, 136, 112, 40 }, QStringLiteral("Отключить"), BitBtnKind::Cancel, tnr(15, true));
    BitBtn2 = bitBtn(
        PnlMus, "BitBtn2", { 150, 136, 112, 40 }, QStringLiteral("Включить"), BitBtnKind::Retry, tnr(15, true));
    BitBtn3
        = bitBtn(PnlMus, "BitBtn3", { 13, 136, 116, 40 }, QStringLiteral("Закрыть"), BitBtnKind::Custom, tnr(15, true));
    BitBtn3->setGlyph(BuiltinPicture(QStringLiteral("GlyphClose")), 2);

    // The gallery panel.
    PnlFoto = overlayPanel(this, "PnlFoto", { 332, 237, 357, 212 }, QStringLiteral("PnlFoto"), false);
    ImBgFotos = picture(PnlFoto, "ImBgFotos", { 4, 4, 349, 179 },
        { .stretch = true, .align = Align::Client, .builtin = "PanelBackground" });
    SBFNext = speedButton(PnlFoto, "SBFNext", { 295, 162, 40, 31 }, QString(), "GlyphNext", 3, GL::Bottom);
    SBFPrev = speedButton(PnlFoto, "SBFPrev", { 246, 162, 40, 31 }, QString(), "GlyphPrev", 3, GL::Bottom);
    SBFClose = speedButton(PnlFoto, "SBFClose", { 14, 162, 33, 35 }, QString(), "GlyphGalleryClose", 3, GL::Left);
    ImFoto = picture(PnlFoto, "ImFoto", { 72, 16, 105, 105 }, { .stretch = true });
    SBFPrint = speedButton(PnlFoto, "SBFPrint", { 37, 162, 33, 35 }, QString(), "GlyphPrinter", 2, GL::Left);
    SBFNext->setAccessibleName(QStringLiteral("Следующая фотография"));
    SBFPrev->setAccessibleName(QStringLiteral("Предыдущая фотография"));
    SBFClose->setAccessibleName(QStringLiteral("Закрыть фотографии"));
    SBFPrint->setAccessibleName(QStringLiteral("Печать фотографии"));
    LBFList = make<ListBox>(PnlFoto, "LBFList", { 4, 183, 349, 25 });
    LBFList->setBorder(false);
    SetAlign(LBFList, Align::Bottom);
    LBFList->hide();
    MmFDiz = memo(PnlFoto, "MmFDiz", { 56, 128, 137, 41 }, tnr(15, true), true);
    MmFDiz->setReadOnly(true);
    MmFDiz->setBorder(false);
    MmFDiz->setPaperColor(Qt::white);
    MmFDiz->setCentered(true);
    MmFDiz->setLines({ QByteArrayLiteral("MmFDiz") });
    Panel2 = make<Panel>(PnlFoto, "Panel2", { 328, -8, 249, 153 });
    Panel2->setCaption(QStringLiteral("Panel2"));
    Panel2->hide();

    // The settings panel.
    SettingsPan = overlayPanel(this, "SettingsPan", { 284, -42, 461, 307 }, QString(), true);
    Image2 = picture(SettingsPan, "Image2", { 4, 4, 453, 299 },
        { .stretch = true, .align = Align::Client, .builtin = "PanelBackground" });
    Image3 = picture(SettingsPan, "Image3", { 28, 13, 400, 41 },
        { .center = true, .transparent = true, .autoSize = true, .builtin = "PanelBand" });
    Label1 = label(SettingsPan, "Label1", { 159, 51, 149, 35 }, QStringLiteral("Настройки"), tnr(30, true), false);
    Label2 = label(SettingsPan, "Label2", { 176, 104, 131, 22 }, QStringLiteral("Размер шрифта"), tnr(20), false,
        Qt::AlignHCenter | Qt::AlignTop, NavyColor());
    Bevel1 = make<Bevel>(SettingsPan, "Bevel1", { 16, 160, 425, 9 });
    Bevel2 = make<Bevel>(SettingsPan, "Bevel2", { 16, 232, 425, 9 });
    PageMem = checkBox(
        SettingsPan, "PageMem", { 21, 208, 396, 17 }, QStringLiteral("Запоминать номер прочитанной страницы"), false);
    PageMem->setFont(tnr(18));
    BitBtn7 = bitBtn(
        SettingsPan, "BitBtn7", { 144, 256, 164, 42 }, QStringLiteral("Закрыть"), BitBtnKind::Abort, tnr(17, true));
    NoMusic = checkBox(
        SettingsPan, "NoMusic", { 21, 172, 356, 21 }, QStringLiteral("Не проигрывать музыку при запуске"), false);
    NoMusic->setFont(tnr(18));
    Button1 = make<Button>(SettingsPan, "Button1", { 24, 128, 193, 25 });
    Button1->setText(QStringLiteral("Мельче"));
    Button1->setFont(PixelFont(QStringLiteral("Verdana"), 17));
    Button1->setCursor(Qt::PointingHandCursor);
    Button2 = make<Button>(SettingsPan, "Button2", { 248, 128, 193, 25 });
    Button2->setText(QStringLiteral("Крупнее"));
    Button2->setFont(PixelFont(QStringLiteral("Verdana"), 17));
    Button2->setCursor(Qt::PointingHandCursor);

    // The close confirmation.
    PnlClose = overlayPanel(this, "PnlClose", { 147, 203, 411, 150 }, QStringLiteral("Закрыть программу?"), false);
    PnlClose->setFont(tnr(16, true));
    ImBgClose = picture(PnlClose, "ImBgClose", { 4, 4, 403, 142 },
        { .stretch = true, .align = Align::Client, .builtin = "PanelBackground" });
    ImCloseRush = picture(PnlClose, "ImCloseRush", { 5, 6, 400, 41 },
        { .center = true, .transparent = true, .autoSize = true, .builtin = "PanelBand" });
    LbCloseCaption = label(
        PnlClose, "LbCloseCaption", { 90, 57, 239, 29 }, QStringLiteral("Закрыть программу?"), tnr(25, true), false);
    BitBtn4 = bitBtn(PnlClose, "BitBtn4", { 28, 96, 117, 34 }, QStringLiteral("Да"), BitBtnKind::OK, tnr(16, true));
    BitBtn5
        = bitBtn(PnlClose, "BitBtn5", { 269, 96, 116, 33 }, QStringLiteral("Нет"), BitBtnKind::Cancel, tnr(16, true));

    // The print panel.
    PnlPrint = overlayPanel(this, "PnlPrint", { 388, -210, 421, 243 }, QString(), true);
    Image4 = picture(PnlPrint, "Image4", { 4, 4, 413, 235 },
        { .stretch = true, .align = Align::Client, .builtin = "PanelBackground" });
    Image5 = picture(PnlPrint, "Image5", { 12, 5, 400, 41 },
        { .center = true, .transparent = true, .autoSize = true, .builtin = "PanelBand" });
    Label3 = label(PnlPrint, "Label3", { 166, 41, 98, 35 }, QStringLiteral("Печать"), tnr(30, true), false);
    ImEmpty = picture(PnlPrint, "ImEmpty", { 160, 192, 57, 49 }, {});
    ImEmpty->hide();
    Bevel3 = make<Bevel>(PnlPrint, "Bevel3", { 20, 80, 381, 9 });
    Bevel4 = make<Bevel>(PnlPrint, "Bevel4", { 20, 168, 381, 9 });
    CBTextP = checkBox(PnlPrint, "CBTextP", { 93, 99, 220, 22 }, QStringLiteral("Печатать текст"), true);
    CBTextP->setFont(tnr(23, true));
    BitBtn8 = bitBtn(PnlPrint, "BitBtn8", { 8, 192, 185, 42 }, QStringLiteral("Закрыть"), BitBtnKind::Abort, tnr(20));
    CBPicP = checkBox(PnlPrint, "CBPicP", { 93, 140, 252, 21 }, QStringLiteral("Печатать картинку"), false);
    CBPicP->setFont(tnr(23, true));
    BitBtn9 = bitBtn(
        PnlPrint, "BitBtn9", { 230, 192, 185, 41 }, QStringLiteral("Печать/Просмотр"), BitBtnKind::Custom, tnr(20));
    BitBtn9->setGlyph(BuiltinPicture(QStringLiteral("GlyphPrinter")), 2);

    // The About panel.
    PnlAbout = overlayPanel(this, "PnlAbout", { -173, -120, 416, 168 }, QString(), false);
    Image1 = picture(PnlAbout, "Image1", { 4, 119, 408, 45 },
        { .stretch = true, .align = Align::Client, .builtin = "PanelBackground" });
    MmA = memo(PnlAbout, "MmA", { 4, 4, 408, 115 }, tnr(16, false, true), false);
    MmA->setReadOnly(true);
    MmA->setBorder(false);
    MmA->setCentered(true);
    MmA->setScrollBarVertical(true);
    MmA->clearLines();
    SetAnchors(MmA, true, true, true, true);
    BitBtn6 = bitBtn(
        PnlAbout, "BitBtn6", { 150, 124, 98, 33 }, QStringLiteral("Закрыть"), BitBtnKind::Cancel, tnr(15, true));

    // The report layouts live on the hidden panels and are never shown as controls.
    Reports1 = std::make_unique<PageReport>();
    Reports2 = std::make_unique<PhotoReport>();

    // Names a screen reader announces for the controls that have no caption of their own.
    Text->setAccessibleName(QStringLiteral("Текст страницы"));
    LBContent->setAccessibleName(QStringLiteral("Содержание"));
    CBMus->setAccessibleName(QStringLiteral("Музыка"));
    MmA->setAccessibleName(QStringLiteral("О программе"));
    MmFDiz->setAccessibleName(QStringLiteral("Описание"));
    Img->setAccessibleName(QStringLiteral("Картинка страницы"));
    ImFoto->setAccessibleName(QStringLiteral("Фотография"));

    // Tab order within the window and within each panel.
    setTabOrder(LBContent, PnlAbout);
    setTabOrder(CBMus, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);
    setTabOrder(PageMem, BitBtn7);
    setTabOrder(BitBtn7, NoMusic);
    setTabOrder(NoMusic, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(BitBtn4, BitBtn5);
    setTabOrder(CBTextP, BitBtn8);
    setTabOrder(BitBtn8, CBPicP);
    setTabOrder(CBPicP, BitBtn9);
    setTabOrder(MmA, BitBtn6);
}

} // namespace Lumora
