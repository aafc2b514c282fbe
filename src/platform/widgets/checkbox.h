// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A check box with its own background colour and text colour. Its caption is its
// accessible name.

#include <QCheckBox>
#include <QColor>

namespace Lumora {

class CheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CheckBox(QWidget *parent = nullptr);
    explicit CheckBox(const QString &caption, QWidget *parent = nullptr);

    void setPaperColor(const QColor &color);
    QColor paperColor() const { return m_paper; }
    void setTextColor(const QColor &color);
    QColor textColor() const;

private:
    QColor m_paper;
};

} // namespace Lumora
