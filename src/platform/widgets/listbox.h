// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list box of Windows-1251 entries (kept as bytes, decoded for display). picked is
// emitted whenever the user changes the selection: by a click on an entry (the one already
// highlighted included) or from the keyboard; never for selectEntry.

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QListWidget>

namespace Lumora {

class ListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit ListBox(QWidget *parent = nullptr);

    void setLines(const QList<QByteArray> &lines);
    void addLine(const QByteArray &line);
    void clearLines();
    // Reads the file with LoadLines; raises "Cannot open file %s" and keeps the entries.
    void loadFromFile(const QString &formedPath);
    QList<QByteArray> lines() const { return m_lines; }

    int count() const { return m_lines.size(); }
    // Raises "List index out of bounds (%d)" for an index outside the list.
    QByteArray line(int index) const;

    // The selected entry, -1 when none.
    int itemIndex() const;
    // Selects the entry and scrolls it into view (-1 clears the selection); emits nothing.
    void selectEntry(int index);

    void setBorder(bool on);
    bool hasBorder() const { return m_border; }
    void setPaperColor(const QColor &color);
    void setTextColor(const QColor &color);

signals:
    void picked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyPalette();

    QList<QByteArray> m_lines;
    QColor m_paper;
    QColor m_text;
    bool m_border = true;
};

} // namespace Lumora
