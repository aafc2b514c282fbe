// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building controls from their description: each helper makes one control with its object
// name (the name the window description gives it), its design box and its settings, on
// parent. The main window and every panel describe their controls with these. They hand the
// platform's widgets the program's built-in pictures (glyph strips, the stock push-button
// glyphs) by name.

#include "platform/widgets/geometry.h"
#include "platform/widgets/speedbutton.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

namespace Lumora {

class BitBtn;
class CheckBox;
class Memo;
class Panel;
class PictureBox;
class TextLabel;
enum class BitBtnKind;

template <typename W> W *Describe(W *w, const char *name, QRect box)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(box);
    return w;
}

template <typename W> W *Make(QWidget *parent, const char *name, QRect box)
{
    return Describe(new W(parent), name, box);
}

struct PictureLook
{
    bool stretch = false, center = false, transparent = false, autoSize = false, enlargeWhenDrawn = false;
    Align align = Align::None;
    const char *builtin = nullptr;
};

PictureBox *MakePicture(QWidget *parent, const char *name, QRect box, PictureLook look);
TextLabel *MakeLabel(QWidget *parent, const char *name, QRect box, const QString &caption, const QFont &font,
    bool autoSize, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop, QColor color = {});
SpeedButton *MakeSpeedButton(QWidget *parent, const char *name, QRect box, const QString &hint, const char *glyph,
    int states, SpeedButton::GlyphLayout layout);
BitBtn *MakeBitBtn(
    QWidget *parent, const char *name, QRect box, const QString &caption, BitBtnKind kind, const QFont &font);
CheckBox *MakeCheckBox(QWidget *parent, const char *name, QRect box, const QString &caption, bool checked);
Memo *MakeMemo(QWidget *parent, const char *name, QRect box, const QFont &font, bool wordWrap);

// An overlay panel: raised outer and lowered inner bevel, hidden until its command opens it.
void DescribeOverlay(Panel *panel, const char *name, QRect box, const QString &caption, bool thinBevels);

// "Times New Roman" at px pixels.
QFont TimesFont(int px, bool bold = false, bool italic = false);

} // namespace Lumora
