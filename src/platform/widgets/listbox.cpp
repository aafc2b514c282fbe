// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/listbox.h"

#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/core/textfile.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace Lumora {

// Shows a single-selection list of byte strings and reports the user's picks. Every change of
// content goes through setLines() or addLine(), which update m_lines and the widget's items
// together, so that a row number is also an index into m_lines. The mouse and key handlers let
// QListWidget change the selection first, then read it back with itemIndex() and emit picked().
// Changing the items through the base class would break the match between rows and bytes.
ListBox::ListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setUniformItemSizes(true);
    setBorder(true);
}

void ListBox::setLines(const QList<QByteArray> &lines)
{
    QListWidget::clear();
    m_lines = lines;
    addItems(FromCp1251(lines));
}

void ListBox::addLine(const QByteArray &line)
{
    m_lines.append(line);
    addItem(FromCp1251(line));
}

void ListBox::clearLines()
{
    setLines({});
}

void ListBox::loadFromFile(const QString &formedPath)
{
    // LoadLines runs before setLines() clears anything, which is why a failed load leaves the old
    // entries in place.
    setLines(LoadLines(formedPath));
}

QByteArray ListBox::line(int index) const
{
    if (index < 0 || index >= m_lines.size())
        Lumora::raise(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_lines.at(index);
}

int ListBox::itemIndex() const
{
    // Asks for the selected item, not the current row, since a list can have a current row with
    // nothing selected.
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void ListBox::selectEntry(int index)
{
    if (index < 0 || index >= QListWidget::count()) {
        clearSelection();
        // The current row is dropped too, so that no entry remains as the keyboard's starting
        // point.
        setCurrentRow(-1);
        return;
    }
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(index));
}

void ListBox::setBorder(bool on)
{
    m_border = on;
    if (on) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
}

void ListBox::setPaperColor(const QColor &color)
{
    m_paper = color;
    applyPalette();
}

void ListBox::setTextColor(const QColor &color)
{
    m_text = color;
    applyPalette();
}

void ListBox::applyPalette()
{
    QPalette pal = palette();
    for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        // A colour never set is invalid and leaves the palette's own in place; a text colour skips
        // the disabled group, which keeps its usual look.
        if (m_paper.isValid())
            pal.setColor(group, QPalette::Base, m_paper);
        if (m_text.isValid() && group != QPalette::Disabled)
            pal.setColor(group, QPalette::Text, m_text);
    }
    setPalette(pal);
}

// A press of the left button on an entry picks it, even the one already highlighted, as the
// list reports its selection at the press; other buttons select nothing.
void ListBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const bool onEntry = itemAt(event->position().toPoint()) != nullptr;
    // Slots run by the selection change or the press may delete the list, so members are touched
    // afterwards only if the guard still holds.
    QPointer<ListBox> self(this);
    QListWidget::mousePressEvent(event);
    if (self && onEntry && itemIndex() >= 0)
        emit picked();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // Handled as one more press, so two quick clicks on an entry emit picked() twice.
    mousePressEvent(event);
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    // Only a key that moves the selection counts: Down on the last entry leaves the index as it
    // was and emits nothing.
    const int before = itemIndex();
    QPointer<ListBox> self(this);
    QListWidget::keyPressEvent(event);
    if (self && itemIndex() != before && itemIndex() >= 0)
        emit picked();
}

} // namespace Lumora
