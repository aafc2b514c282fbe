// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/checkbox.h"

namespace Lumora {

CheckBox::CheckBox(QWidget *parent)
    : CheckBox(QString(), parent)
{
}

CheckBox::CheckBox(const QString &caption, QWidget *parent)
    : QCheckBox(caption, parent)
{
}

void CheckBox::setPaperColor(const QColor &color)
{
    m_paper = color;
    QPalette pal = palette();
    for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        pal.setColor(group, QPalette::Window, color);
    setPalette(pal);
    // A button fills its background from the Button role (the grey button face); the
    // paper is the window colour, so the fill must take that role.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(color.isValid());
}

void CheckBox::setTextColor(const QColor &color)
{
    QPalette pal = palette();
    for (auto group : { QPalette::Active, QPalette::Inactive }) {
        pal.setColor(group, QPalette::WindowText, color);
        pal.setColor(group, QPalette::ButtonText, color);
    }
    setPalette(pal);
}

QColor CheckBox::textColor() const
{
    return palette().color(QPalette::Active, QPalette::WindowText);
}

} // namespace Lumora
