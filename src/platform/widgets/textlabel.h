// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text label: plain text only, a transparent background by default, an optional colour,
// and auto-size (the box follows the text; its top-left corner stays where it is).

#include <QColor>
#include <QLabel>

namespace Lumora {

class TextLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TextLabel(QWidget *parent = nullptr);
    TextLabel(const QString &caption, QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    QString caption() const { return text(); }

    void setAutoSize(bool on);
    bool autoSize() const { return m_autoSize; }

    void setTransparent(bool on);
    bool transparent() const { return m_transparent; }
    void setBackgroundColor(const QColor &color);

    void setTextColor(const QColor &color);
    QColor textColor() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitToText();

    bool m_autoSize = false;
    bool m_transparent = true;
};

} // namespace Lumora
