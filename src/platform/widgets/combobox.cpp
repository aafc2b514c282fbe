// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/combobox.h"

#include "platform/core/cp1251.h"
#include "platform/core/textfile.h"

namespace Lumora {

// Holds each entry twice, as the original bytes in m_lines and as decoded text in Qt's own list,
// and setLines replaces both together. line reads the bytes, so callers get them back without a
// conversion.
ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    // activated comes only from the user (mouse or keyboard), never from setCurrentIndex.
    connect(this, &QComboBox::activated, this, [this] { emit userChanged(); });
}

void ComboBox::setLines(const QList<QByteArray> &lines)
{
    const QSignalBlocker blocker(this);
    QComboBox::clear();
    m_lines = lines;
    addItems(FromCp1251(lines));
    // Qt selects the first entry when items are added to an empty list, so the choice is cleared
    // again, still under the blocker.
    setCurrentIndex(-1);
}

void ComboBox::clearLines()
{
    setLines({});
}

void ComboBox::loadFromFile(const QString &formedPath)
{
    setLines(LoadLines(formedPath));
}

QByteArray ComboBox::line(int index) const
{
    return index >= 0 && index < m_lines.size() ? m_lines.at(index) : QByteArray();
}

void ComboBox::setItemIndex(int index)
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

} // namespace Lumora
