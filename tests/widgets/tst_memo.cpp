// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/memo.h"

#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Lumora;

namespace {

// The second line is 44 bytes repeated six times less the trailing space, 263 in all, and is the
// one meant to wrap. The empty line after it must survive as a line of its own.
QList<QByteArray> longText()
{
    return { "short", QByteArray("the quick brown fox jumps over the lazy dog ").repeated(6).trimmed(), "", "end" };
}

} // namespace

class TestMemo : public QObject
{
    Q_OBJECT

private slots:
    // With word wrap on, each wrapped piece is a line of its own; the pieces together give
    // the line back.
    void wordWrapCountsPieces()
    {
        Memo memo;
        memo.setFont(PixelFont(QStringLiteral("DejaVu Sans"), 15));
        memo.resize(200, 100);
        memo.setLines(longText());
        // Four lines go in, so a count above 4 shows that wrapping took place.
        QVERIFY(memo.lineCount() > 4);
        QCOMPARE(memo.lines().size(), memo.lineCount());
        QCOMPARE(memo.line(0), QByteArray("short"));
        QByteArray joined;
        // Skips "short" at the front and the empty line and "end" at the back: with 10 lines in
        // all, i runs from 1 to 7. Nothing is put between the pieces, so each break must keep its
        // space for the result to match.
        for (int i = 1; i < memo.lineCount() - 2; ++i)
            joined += memo.line(i);
        QCOMPARE(joined, longText().at(1));
        QCOMPARE(memo.line(memo.lineCount() - 2), QByteArray());
        QCOMPARE(memo.line(memo.lineCount() - 1), QByteArray("end"));

        // Wider memo, fewer pieces; word wrap off, one line per line however long.
        const int narrow = memo.lineCount();
        memo.resize(400, 100);
        QVERIFY(memo.lineCount() < narrow);
        // There is no new setLines() here: turning wrap off must regroup the content already held.
        memo.setWordWrap(false);
        QCOMPARE(memo.lines(), longText());
    }

    // A memo that is never shown (the page index, 73 px wide) wraps at its own width.
    void hiddenMemoWraps()
    {
        // Declared before its memos so that it is destroyed after them. The other way round, the
        // form would delete children that live on the stack.
        QWidget form;
        Memo index(&form);
        index.setGeometry(308, 206, 73, 22);
        index.setFont(PixelFont(QStringLiteral("DejaVu Sans"), 11));
        // Hidden before the lines are set, inside a form that is never shown, so the wrapping
        // cannot wait for a show or paint event.
        index.hide();
        index.setLines({ "1", "12", "123", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16" });
        QCOMPARE(index.line(0), QByteArray("1"));
        QCOMPARE(index.line(1), QByteArray("12"));
        QCOMPARE(index.line(2), QByteArray("123"));
        QVERIFY(index.lineCount() > 4);
        QVERIFY(!index.isVisible());

        // The title list never wraps, whatever the width.
        Memo titles(&form);
        titles.setWordWrap(false);
        titles.resize(20, 20);
        // One word of 300 characters in a memo 20 pixels wide: only a memo that does not wrap at
        // all keeps it whole.
        titles.setLines({ QByteArray(300, 'x'), "b" });
        QCOMPARE(titles.lineCount(), 2);
        QCOMPARE(titles.line(0).size(), 300);
    }

    // A memo in a hidden panel: its lines are the new ones at once; the text it shows, a
    // mark on it and the character under a point are the newest content's, whether the
    // panel is shown before the mark or the mark comes first, and after the content was
    // replaced twice while hidden.
    void memoInHiddenPanel_data()
    {
        QTest::addColumn<bool>("markBeforeShowing");
        QTest::newRow("shown, then marked") << false;
        QTest::newRow("marked while hidden") << true;
    }

    void memoInHiddenPanel()
    {
        QFETCH(bool, markBeforeShowing);
        QWidget form;
        form.resize(300, 200);
        QWidget panel(&form);
        panel.setGeometry(0, 0, 300, 200);
        Memo memo(&panel);
        memo.setGeometry(10, 10, 280, 180);
        memo.setFont(PixelFont(QStringLiteral("DejaVu Sans"), 15));
        memo.setLines({ "old text" });
        panel.hide();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        memo.setLines({ "first" });
        memo.setLines({ ToCp1251(QStringLiteral("Привет")), ToCp1251(QStringLiteral("мир")) });
        QCOMPARE(FromCp1251(memo.line(1)), QStringLiteral("мир"));
        QCOMPARE(memo.characterAt(QPoint(8, 8)), -1);
        if (markBeforeShowing)
            memo.setMark(7, 3, Qt::yellow);
        panel.show();
        QTRY_VERIFY(memo.isVisible());
        QCOMPARE(memo.toPlainText(), QStringLiteral("Привет\nмир"));
        if (!markBeforeShowing) {
            QCOMPARE(memo.textCursor().position(), 0);
            memo.setMark(7, 3, Qt::yellow);
        }
        QCOMPARE(memo.extraSelections().first().cursor.selectedText(), QStringLiteral("мир"));
        // The first character of the first line lies under a point just inside its start.
        const QRect first = memo.cursorRect(QTextCursor(memo.document()));
        QCOMPARE(memo.characterAt(first.center() + QPoint(2, 0)), 0);
    }

    void lineOutsideIsEmpty_data()
    {
        QTest::addColumn<int>("index");
        // The test sets three lines, so 0 to 2 are valid and 3 is the first index outside.
        QTest::newRow("one past the end") << 3;
        QTest::newRow("far beyond") << 1000000;
        QTest::newRow("negative") << -1;
    }

    void lineOutsideIsEmpty()
    {
        QFETCH(int, index);
        Memo memo;
        memo.setLines({ "a", "b", "c" });
        QCOMPARE(memo.line(index), QByteArray());
        memo.clearLines();
        // An empty QTextDocument still has one block, so a bare block count would give 1 here.
        QCOMPARE(memo.lineCount(), 0);
        QCOMPARE(memo.line(0), QByteArray());
    }

    // Lines stay Windows-1251 bytes; the display shows them decoded.
    void windows1251()
    {
        Memo memo;
        // Six bytes for six letters. In UTF-8 the same word takes twelve, so handing back
        // re-encoded text would fail the last comparison.
        const QByteArray bytes("\xCF\xF0\xE8\xE2\xE5\xF2");
        memo.setLines({ bytes, "x" });
        QCOMPARE(memo.toPlainText(), QStringLiteral("Привет\nx"));
        QCOMPARE(memo.line(0), bytes);
    }

    // keyDown comes before the memo's own handling, which still happens.
    void keyDownBeforeOwnHandling()
    {
        Memo memo;
        memo.setReadOnly(true);
        memo.setLines({ "abc" });
        QList<int> positions;
        // The cursor is read inside the slot, while the key is still being handled: 0 there and 1
        // after the click prove the order. A failed QCOMPARE leaves only the lambda, but then
        // nothing is appended and the check on positions fails too.
        connect(&memo, &Memo::keyDown, this, [&](int key, Qt::KeyboardModifiers) {
            QCOMPARE(key, int(Qt::Key_Right));
            positions.append(memo.textCursor().position());
        });
        QTest::keyClick(&memo, Qt::Key_Right);
        QCOMPARE(positions, QList<int> { 0 });
        QCOMPARE(memo.textCursor().position(), 1);
    }

    // New content shows from the top with the cursor at the start.
    void setLinesScrollsToTop()
    {
        Memo memo;
        memo.setScrollBarVertical(true);
        memo.resize(100, 60);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        QList<QByteArray> many;
        for (int i = 0; i < 100; ++i)
            many.append(QByteArray::number(i));
        memo.setLines(many);
        memo.moveCursor(QTextCursor::End);
        // Makes sure the view really moved; otherwise the zero expected below would prove nothing.
        QVERIFY(memo.verticalScrollBar()->value() > 0);
        // The same lines again: the view and cursor must go back to the start even when the
        // content is equal.
        memo.setLines(many);
        QCOMPARE(memo.verticalScrollBar()->value(), 0);
        QCOMPARE(memo.textCursor().position(), 0);
    }

    void loadFromFile()
    {
        QTemporaryDir dir;
        // Stored in capitals and loaded in small letters below, so the load must find the name
        // regardless of case, also where the file system tells the two apart.
        QFile f(dir.filePath(QStringLiteral("ABOUT.TXT")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The last line break ends "two" and must not produce an empty third line.
        f.write("one\r\ntwo\r\n");
        f.close();
        Memo memo;
        memo.setWordWrap(false);
        memo.loadFromFile(dir.filePath(QStringLiteral("about.txt")));
        QCOMPARE(memo.lines(), (QList<QByteArray> { "one", "two" }));

        // A failed load raises and leaves the content alone.
        const QString missing = dir.filePath(QStringLiteral("none.txt"));
        try {
            memo.loadFromFile(missing);
            // QFAIL returns from the test, so a load that raises nothing cannot slip through to
            // the checks below.
            QFAIL("no error raised");
        } catch (const Error &e) {
            QCOMPARE(e.message(), QStringLiteral("Cannot open file %1").arg(missing));
        }
        QCOMPARE(memo.lines(), (QList<QByteArray> { "one", "two" }));
    }

    // Centred lines are drawn in the middle; a disabled memo draws its text grey.
    void centredAndDisabledDrawing()
    {
        Memo memo;
        // A border would count as ink, since any pixel that differs from the paper does.
        memo.setBorder(false);
        memo.setPaperColor(QColor(255, 255, 225));
        memo.setTextColor(Qt::black);
        memo.setFont(PixelFont(QStringLiteral("DejaVu Sans"), 15, true));
        memo.resize(300, 40);
        memo.setCentered(true);
        memo.setLines({ "ii" });
        // Returns the first and last column holding ink, and lowers *ink to the darkest shade met.
        // Starting from (width, -1) lets the first ink pixel set both ends.
        auto inkColumns = [&](const QImage &image, QColor *ink) {
            int left = image.width(), right = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c != QColor(255, 255, 225)) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        if (ink && qGray(c.rgb()) < qGray(ink->rgb()))
                            *ink = c;
                    }
                }
            return std::make_pair(left, right);
        };
        QColor darkest = Qt::white;
        auto [left, right] = inkColumns(memo.grab().toImage(), &darkest);
        QVERIFY(left > 120 && right < 180);
        // Also rules out a memo that drew nothing: a blank image gives (300, -1), which meets both
        // bounds above, but leaves the darkest shade at white.
        QVERIFY(qGray(darkest.rgb()) < 60);

        memo.setEnabled(false);
        QColor darkestDisabled = Qt::white;
        inkColumns(memo.grab().toImage(), &darkestDisabled);
        QVERIFY(qGray(darkestDisabled.rgb()) > 90);
        // Disabling changes the text only; the paper keeps the colour it was given.
        QCOMPARE(memo.grab().toImage().pixelColor(2, 2), QColor(255, 255, 225));
    }

    void noTabStopStillClickable()
    {
        Memo memo;
        memo.setTabStop(false);
        QCOMPARE(memo.focusPolicy(), Qt::ClickFocus);
    }

    // A mark covers exactly the characters asked for, cut to the text, scrolls into view
    // wherever it lies, and goes with new content.
    void markShowsAndScrolls_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("marked");
        QTest::newRow("first word") << 0 << 6 << "строка";
        // Each line takes 10 positions, so 800 is the start of the line with index 80, which is
        // number 10 + 80 = 90.
        QTest::newRow("far down") << 10 * 80 << 9 << "строка 90";
        QTest::newRow("past the end") << 10 * 89 << 1000 << "строка 99";
        // The start moves up to 0 and the length stays 3. Cutting off the part before the text
        // instead would leave nothing to mark.
        QTest::newRow("before the start") << -5 << 3 << "стр";
        // An empty expectation skips the text comparison; the row checks that the largest int is
        // accepted as a length and the start of the mark is in view.
        QTest::newRow("huge length") << 0 << std::numeric_limits<int>::max() << "";
    }

    void markShowsAndScrolls()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, marked);
        Memo memo;
        memo.resize(200, 80);
        memo.setScrollBarVertical(true);
        // "строка 10" .. "строка 99": nine characters and a line break each.
        QList<QByteArray> lines;
        for (int i = 10; i < 100; ++i)
            lines << ToCp1251(QStringLiteral("строка %1").arg(i));
        memo.setLines(lines);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        memo.setMark(start, length, Qt::yellow);
        QVERIFY(memo.hasMark());
        const QTextCursor mark = memo.extraSelections().first().cursor;
        if (!marked.isEmpty())
            QCOMPARE(mark.selectedText(), marked);
        QTextCursor at(memo.document());
        // Only the start of the mark has to be visible, because a long mark cannot fit in the
        // viewport.
        at.setPosition(mark.selectionStart());
        QVERIFY(memo.viewport()->rect().contains(memo.cursorRect(at)));
        memo.setLines({ "new" });
        QVERIFY(!memo.hasMark());
    }
};

QTEST_MAIN(TestMemo)
#include "tst_memo.moc"
