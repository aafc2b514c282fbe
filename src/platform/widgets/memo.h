// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A multi-line text box over Windows-1251 lines: the bytes are kept, decoded for display.
// With word wrap on, every wrapped piece of a long line counts as a line of its own in
// lines(), lineCount() and line(), wrapped at the memo's own width with its font whether it
// is showing or not; with word wrap off each line is one line however long.
// keyDown is emitted for every key press before the memo handles the key itself.
// A memo inside a hidden panel keeps new content as lines and lays it out as text when it is
// first shown (or marked): its lines() are the new ones at once.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPlainTextEdit>

namespace Lumora {

class Memo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit Memo(QWidget *parent = nullptr);

    // Replaces the whole content and shows it from the top, the cursor at the start.
    void setLines(const QList<QByteArray> &lines);
    void clearLines();
    // Reads the file with LoadLines; raises "Cannot open file %s" and keeps the content.
    void loadFromFile(const QString &formedPath);

    QList<QByteArray> lines() const;
    int lineCount() const;
    // Empty for an index outside the lines.
    QByteArray line(int index) const;

    void setWordWrap(bool on);
    bool wordWrap() const { return m_wordWrap; }
    void setCentered(bool on);
    void setBorder(bool on);
    bool hasBorder() const { return m_border; }
    void setPaperColor(const QColor &color);
    QColor paperColor() const;
    void setTextColor(const QColor &color);
    void setScrollBarVertical(bool on);
    // Off: the memo takes the focus only by a click, never by Tab.
    void setTabStop(bool on);
    void setReadOnly(bool on);

    // Marks characters [start, start + length) of the text as shown (the lines joined by
    // "\n") with a background colour, and scrolls as little as needed to bring the mark into
    // view; a range outside the text is cut to it. Setting new content clears the mark.
    void setMark(int start, int length, const QColor &color);
    // Several marks at once, drawn in order (a later one over an earlier one); the view
    // scrolls to bring the last of them into view, unless the user has text selected.
    struct Mark
    {
        int start = 0;
        int length = 0;
        QColor color;
    };
    void setMarks(const QList<Mark> &marks);
    void clearMark();
    bool hasMark() const { return !extraSelections().isEmpty(); }

    // The position in the text (the lines joined by "\n") of the character drawn under
    // point, in the viewport's coordinates; -1 when point is on none (a margin, the space
    // after a line's end, below the text).
    int characterAt(const QPoint &point) const;

    // The width at which lines wrap: the memo's width less its frame, scroll bar and margins.
    int wrapWidth() const;

signals:
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void doubleClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showLines();
    void fillDocument();
    void applyAlignment();
    void applyPalette();
    void wrappedPieces(const QByteArray &line, QList<QByteArray> &out) const;
    const QList<QByteArray> &visualLines() const;

    QList<QByteArray> m_lines;
    // The wrapped lines, kept until the content, the font or the wrap width changes.
    mutable QList<QByteArray> m_wrapped;
    mutable int m_wrappedWidth = -1;
    mutable QFont m_wrappedFont;
    mutable bool m_wrappedValid = false;
    // Lines set while the memo was out of sight, not yet in the document.
    bool m_documentPending = false;
    QColor m_paper;
    QColor m_text;
    bool m_wordWrap = true;
    bool m_centered = false;
    bool m_border = true;
    bool m_scrollBar = false;
};

} // namespace Lumora
