// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/memo.h"

#include "platform/core/cp1251.h"
#include "platform/core/textfile.h"
#include "platform/widgets/scrollbar.h"

#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace Lumora {

namespace {

// Shows byte lines as text, marks ranges of it, and reports the lines as they wrap. setLines()
// stores the bytes in m_lines, and showLines() decodes them into the document; the line queries go
// through visualLines(), which lays the stored lines out again by itself and caches the pieces in
// m_wrapped. That layout must agree with the display, so this margin is both given to the document
// and subtracted in wrapWidth(). Setters that affect wrapping clear m_wrappedValid.
const int DocumentMargin = 2;

} // namespace

Memo::Memo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    document()->setDocumentMargin(DocumentMargin);
    setVerticalScrollBar(new ScrollBar(Qt::Vertical, this));
    setWordWrap(true);
    setBorder(true);
    setScrollBarVertical(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabStop(true);
    setUndoRedoEnabled(false);
    setTabChangesFocus(true);
    applyPalette();
}

void Memo::setLines(const QList<QByteArray> &lines)
{
    m_lines = lines;
    m_wrappedValid = false;
    showLines();
}

void Memo::clearLines()
{
    setLines({});
}

void Memo::loadFromFile(const QString &formedPath)
{
    setLines(LoadLines(formedPath));
}

void Memo::setMark(int start, int length, const QColor &color)
{
    setMarks({ { start, length, color } });
}

void Memo::setMarks(const QList<Mark> &marks)
{
    fillDocument();
    const int size = document()->characterCount() - 1;
    QList<QTextEdit::ExtraSelection> selections;
    int from = 0;
    int to = 0;
    for (const Mark &each : marks) {
        from = qBound(0, each.start, size);
        to = qBound(from, int(qMin<qint64>(qint64(from) + qMax(0, each.length), size)), size);
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(document());
        mark.cursor.setPosition(from);
        mark.cursor.setPosition(to, QTextCursor::KeepAnchor);
        mark.format.setBackground(each.color);
        selections.append(mark);
    }
    setExtraSelections(selections);
    if (marks.isEmpty())
        return;
    // A selection the user has made with the mouse stays where it is, and so does the
    // view: scrolling to the mark would move the cursor and drop the selection.
    if (textCursor().hasSelection())
        return;
    // The end first, then the start: a mark taller than the box shows from its start.
    QTextCursor at(document());
    at.setPosition(to);
    setTextCursor(at);
    ensureCursorVisible();
    at.setPosition(from);
    setTextCursor(at);
    ensureCursorVisible();
}

int Memo::characterAt(const QPoint &point) const
{
    // Nothing of a memo out of sight is drawn under any point.
    if (m_documentPending)
        return -1;
    const QTextCursor near = cursorForPosition(point);
    const int position = near.position();
    const int size = document()->characterCount() - 1;
    // The character to either side of the nearest cursor place may be the one under point.
    for (const int candidate : { position, position - 1 }) {
        if (candidate < 0 || candidate >= size)
            continue;
        const QChar c = document()->characterAt(candidate);
        if (c == QChar::ParagraphSeparator || c == QLatin1Char('\n'))
            continue;
        QTextCursor left(document());
        left.setPosition(candidate);
        QTextCursor right(document());
        right.setPosition(candidate + 1);
        const QRect a = cursorRect(left);
        QRect b = cursorRect(right);
        // A character at the end of a wrapped line: its right edge is on the next line.
        if (b.top() != a.top())
            b = QRect(a.left() + fontMetrics().horizontalAdvance(c), a.top(), 1, a.height());
        const int x0 = qMin(a.left(), b.left());
        const int x1 = qMax(a.left(), b.left());
        if (point.x() >= x0 && point.x() < x1 && point.y() >= a.top() && point.y() <= a.bottom())
            return candidate;
    }
    return -1;
}

void Memo::clearMark()
{
    setExtraSelections({});
}

void Memo::showLines()
{
    clearMark();
    m_documentPending = true;
    // Laying out a long text costs a millisecond or two; in a panel no one can see, it waits
    // for the panel. A memo of its own is filled at once.
    if (isWindow() || isVisibleTo(window()))
        fillDocument();
}

void Memo::fillDocument()
{
    if (!m_documentPending)
        return;
    m_documentPending = false;
    setPlainText(FromCp1251(m_lines).join(QLatin1Char('\n')));
    applyAlignment();
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::Start);
    setTextCursor(cursor);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

int Memo::wrapWidth() const
{
    int width = contentsRect().width();
    // Uses the bar's size hint, not its actual geometry, which may not be laid out while the memo
    // is hidden. With contents 200 wide, no bar and a margin of 2, the result is 196.
    if (m_scrollBar)
        width -= verticalScrollBar()->sizeHint().width();
    return width - 2 * DocumentMargin;
}

void Memo::wrappedPieces(const QByteArray &line, QList<QByteArray> &out) const
{
    const QString text = FromCp1251(line);
    // Pieces are found in the decoded text but cut from the bytes, which works only if both have
    // the same length; otherwise the line stays whole. An empty line is added as it is and so
    // still counts as one line.
    if (text.isEmpty() || text.size() != line.size()) {
        out.append(line);
        return;
    }
    // The same breaking rule the display uses (word boundary, else anywhere), so that the
    // counted pieces are the lines a reader sees.
    QTextLayout layout(text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    // At least 1, because a memo not yet sized or very narrow can have a wrap width of zero or
    // less.
    const qreal width = qMax(1, wrapWidth());
    for (;;) {
        QTextLine piece = layout.createLine();
        if (!piece.isValid())
            break;
        piece.setLineWidth(width);
        out.append(line.mid(piece.textStart(), piece.textLength()));
    }
    layout.endLayout();
}

const QList<QByteArray> &Memo::visualLines() const
{
    if (!m_wordWrap)
        return m_lines;
    const int width = wrapWidth();
    // Width and font are compared on each call, so a resize needs no handler of its own to refresh
    // the pieces. The returned reference is to m_wrapped, whose contents are replaced at the next
    // rebuild, so callers should not hold on to it.
    if (!m_wrappedValid || m_wrappedWidth != width || m_wrappedFont != font()) {
        m_wrapped.clear();
        for (const QByteArray &line : m_lines)
            wrappedPieces(line, m_wrapped);
        m_wrappedWidth = width;
        m_wrappedFont = font();
        m_wrappedValid = true;
    }
    return m_wrapped;
}

QList<QByteArray> Memo::lines() const
{
    return visualLines();
}

int Memo::lineCount() const
{
    return visualLines().size();
}

QByteArray Memo::line(int index) const
{
    const QList<QByteArray> &all = visualLines();
    return index >= 0 && index < all.size() ? all.at(index) : QByteArray();
}

void Memo::setWordWrap(bool on)
{
    m_wordWrap = on;
    m_wrappedValid = false;
    setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void Memo::setCentered(bool on)
{
    m_centered = on;
    applyAlignment();
}

void Memo::applyAlignment()
{
    // Starts from the document's present option so that only the alignment changes.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(m_centered ? Qt::AlignHCenter : Qt::AlignLeft);
    document()->setDefaultTextOption(option);
}

void Memo::setBorder(bool on)
{
    m_border = on;
    if (on) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    // The frame takes its width from contentsRect(), and with it from the wrap width.
    m_wrappedValid = false;
}

void Memo::setPaperColor(const QColor &color)
{
    m_paper = color;
    applyPalette();
}

QColor Memo::paperColor() const
{
    return palette().color(QPalette::Active, QPalette::Base);
}

void Memo::setTextColor(const QColor &color)
{
    m_text = color;
    applyPalette();
}

void Memo::applyPalette()
{
    QPalette pal = palette();
    for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        if (m_paper.isValid())
            pal.setColor(group, QPalette::Base, m_paper);
        if (m_text.isValid() && group != QPalette::Disabled)
            pal.setColor(group, QPalette::Text, m_text);
    }
    // A disabled memo keeps its paper and draws its text greyed.
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    setPalette(pal);
}

void Memo::setScrollBarVertical(bool on)
{
    m_scrollBar = on;
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_wrappedValid = false;
}

void Memo::setTabStop(bool on)
{
    setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void Memo::setReadOnly(bool on)
{
    // The base call sets the interaction flags itself, so it has to come before the wider set
    // chosen below; when turned off, it alone restores editing.
    QPlainTextEdit::setReadOnly(on);
    // A read-only memo still has a text cursor that the arrow keys move.
    if (on)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void Memo::keyPressEvent(QKeyEvent *event)
{
    // A slot connected to keyDown may delete the memo, for instance by closing its window, and the
    // base handler must not run then.
    QPointer<Memo> self(this);
    emit keyDown(event->key(), event->modifiers());
    if (self)
        QPlainTextEdit::keyPressEvent(event);
}

void Memo::mouseDoubleClickEvent(QMouseEvent *event)
{
    QPointer<Memo> self(this);
    QPlainTextEdit::mouseDoubleClickEvent(event);
    if (self)
        emit doubleClicked();
}

void Memo::showEvent(QShowEvent *event)
{
    fillDocument();
    QPlainTextEdit::showEvent(event);
}

void Memo::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    // Called after the base class has handled the change; the next query lays the lines out again
    // in the new font.
    if (event->type() == QEvent::FontChange)
        m_wrappedValid = false;
}

} // namespace Lumora
