// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drop-down list of Windows-1251 entries whose text cannot be typed. userChanged is
// emitted when the user picks an entry, never for setItemIndex or setLines.

#include <QByteArray>
#include <QComboBox>
#include <QList>

namespace Lumora {

class ComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBox(QWidget *parent = nullptr);

    void setLines(const QList<QByteArray> &lines);
    void clearLines();
    // Reads the file with LoadLines; raises "Cannot open file %s" and keeps the entries.
    void loadFromFile(const QString &formedPath);
    QList<QByteArray> lines() const { return m_lines; }
    // Empty for an index outside the list.
    QByteArray line(int index) const;

    // The chosen entry, -1 when none.
    int itemIndex() const { return currentIndex(); }
    void setItemIndex(int index);

signals:
    void userChanged();

private:
    QList<QByteArray> m_lines;
};

} // namespace Lumora
