// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A panel with an outer and an inner bevel and a border gap between them, and a caption
// drawn in its middle (under any children). doubleClicked is emitted for a double-click on
// the part of the panel its children leave uncovered.

#include <QFrame>
#include <QString>

namespace Lumora {

class Panel : public QFrame
{
    Q_OBJECT

public:
    enum class BevelKind { None, Raised, Lowered };

    explicit Panel(QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }
    void setCaptionAlignment(Qt::Alignment alignment);

    // The client area starts inside the outer bevel, the border gap and the inner bevel.
    void setBevels(BevelKind outer, BevelKind inner, int bevelWidth, int borderWidth);
    int bevelWidth() const { return m_bevelWidth; }
    int borderWidth() const { return m_borderWidth; }
    // The width of the whole frame: bevels and border gap.
    int frameThickness() const;

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString m_caption;
    Qt::Alignment m_captionAlignment = Qt::AlignCenter;
    BevelKind m_outer = BevelKind::Raised;
    BevelKind m_inner = BevelKind::None;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
};

} // namespace Lumora
