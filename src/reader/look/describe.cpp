// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/look/describe.h"

#include "assets/builtinpictures.h"
#include "platform/widgets/bitbtn.h"
#include "platform/widgets/checkbox.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/textlabel.h"
#include "reader/look/palette.h"

namespace Lumora {

namespace {

// The built-in picture a stock push button shows.
QImage stockGlyph(BitBtnKind kind)
{
    switch (kind) {
    case BitBtnKind::OK:
        return BuiltinPicture(QStringLiteral("StockOK"));
    case BitBtnKind::Cancel:
        return BuiltinPicture(QStringLiteral("StockCancel"));
    case BitBtnKind::Retry:
        return BuiltinPicture(QStringLiteral("StockRetry"));
    case BitBtnKind::Abort:
        return BuiltinPicture(QStringLiteral("StockAbort"));
    // Custom has no stock picture, so it leaves the switch and gets the null image below, as would
    // a value outside the named kinds.
    case BitBtnKind::Custom:
        break;
    }
    return QImage();
}

} // namespace

// Make sets the name and box first, and the look is applied on top, so box is only a starting
// geometry when look asks for auto-size or an alignment.
PictureBox *MakePicture(QWidget *parent, const char *name, QRect box, PictureLook look)
{
    auto *w = Make<PictureBox>(parent, name, box);
    w->setStretch(look.stretch);
    w->setEnlargeWhenDrawn(look.enlargeWhenDrawn);
    w->setCenter(look.center);
    w->setTransparent(look.transparent);
    w->setAutoSize(look.autoSize);
    // A null builtin means no picture yet: the lookup is skipped and the control is returned for
    // the caller to fill.
    if (look.builtin)
        w->setPicture(BuiltinPicture(QString::fromLatin1(look.builtin)));
    // With Align::None the control stays at its design box.
    if (look.align != Align::None)
        SetAlign(w, look.align);
    return w;
}

// Font and caption are both in place before auto-size is switched on, so the label already holds
// its final text by then.
TextLabel *MakeLabel(QWidget *parent, const char *name, QRect box, const QString &caption, const QFont &font,
    bool autoSize, Qt::Alignment alignment, QColor color)
{
    auto *w = Make<TextLabel>(parent, name, box);
    w->setFont(font);
    w->setAlignment(alignment);
    w->setCaption(caption);
    w->setAutoSize(autoSize);
    // The default argument, a default-constructed QColor, is invalid; it means "keep the label's
    // own colour" and is not passed on.
    if (color.isValid())
        w->setTextColor(color);
    return w;
}

// Unlike the builtin of a PictureLook, glyph is looked up without a null test, so callers must
// name a picture. The states count is handed over together with the strip it describes.
SpeedButton *MakeSpeedButton(QWidget *parent, const char *name, QRect box, const QString &hint, const char *glyph,
    int states, SpeedButton::GlyphLayout layout)
{
    auto *w = Make<SpeedButton>(parent, name, box);
    w->setFlat(true);
    w->setGlyph(BuiltinPicture(QString::fromLatin1(glyph)), states);
    w->setGlyphLayout(layout);
    w->setHint(hint);
    w->setCursor(Qt::PointingHandCursor);
    return w;
}

BitBtn *MakeBitBtn(
    QWidget *parent, const char *name, QRect box, const QString &caption, BitBtnKind kind, const QFont &font)
{
    auto *w = Make<BitBtn>(parent, name, box);
    w->setText(caption);
    // The kind picks the glyph as well: OK brings StockOK, while Custom passes a null image.
    w->setKind(kind, stockGlyph(kind));
    w->setFont(font);
    w->setCursor(Qt::PointingHandCursor);
    return w;
}

CheckBox *MakeCheckBox(QWidget *parent, const char *name, QRect box, const QString &caption, bool checked)
{
    auto *w = Make<CheckBox>(parent, name, box);
    w->setText(caption);
    w->setChecked(checked);
    w->setPaperColor(PaperColor());
    w->setTextColor(NavyColor());
    w->setCursor(Qt::PointingHandCursor);
    return w;
}

Memo *MakeMemo(QWidget *parent, const char *name, QRect box, const QFont &font, bool wordWrap)
{
    auto *w = Make<Memo>(parent, name, box);
    w->setFont(font);
    w->setWordWrap(wordWrap);
    return w;
}

// Unlike the Make helpers this creates nothing: the caller passes a panel that already exists, and
// keeps the pointer.
void DescribeOverlay(Panel *panel, const char *name, QRect box, const QString &caption, bool thinBevels)
{
    Describe(panel, name, box);
    panel->setCaption(caption);
    if (thinBevels)
        panel->setBevels(Panel::BevelKind::Raised, Panel::BevelKind::Lowered, 1, 2);
    else
        panel->setBevels(Panel::BevelKind::Raised, Panel::BevelKind::Lowered, 2, 0);
    // Qt shows a child along with its parent unless the child was explicitly hidden, so without
    // this call the overlay would appear with the window.
    panel->hide();
}

QFont TimesFont(int px, bool bold, bool italic)
{
    return PixelFont(QStringLiteral("Times New Roman"), px, bold, italic);
}

} // namespace Lumora
