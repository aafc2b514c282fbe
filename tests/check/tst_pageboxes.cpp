// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The check's page boxes are the real window's: the main window, laid out at the screen
// sizes that matter, puts its page picture, page text and gallery picture exactly where
// PageBoxesFor says, and its page text wraps a text into as many rows as PageTextFitFor
// counts.

#include "readerharness.h"

#include "platform/core/cp1251.h"
#include "platform/widgets/memo.h"
#include "reader/check/pageboxes.h"

#include <QScrollBar>

#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

// Runs the reader's window at a given screen size and holds its measured geometry against what two
// functions work out from that size. One test compares the positions of three boxes, the other the
// wrapping and visible rows of the page text. Each data row starts a window of its own, so no
// layout carries over.
class TestPageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void matchesWindow_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1280x1024") << QSize(1280, 1024);
        QTest::newRow("1920x1200") << QSize(1920, 1200);
        QTest::newRow("1080x1920") << QSize(1080, 1920);
    }

    void matchesWindow()
    {
        QFETCH(QSize, screen);
        ReaderHarness h;
        // The size has to be set before start(), which lays the window out.
        h.services.screenSize = screen;
        TFmMain &w = h.start();
        // Positions are mapped to the window because a widget's own are relative to its parent. A
        // name that is not found gives an empty rectangle, so the comparison fails instead of
        // crashing.
        const auto boxOf = [&w](const char *name) {
            const QWidget *c = w.findChild<QWidget *>(QLatin1String(name));
            return c ? QRect(c->mapTo(&w, QPoint(0, 0)), c->size()) : QRect();
        };
        const PageBoxes boxes = PageBoxesFor(screen);
        QCOMPARE(boxes.picture, boxOf("Img"));
        QCOMPARE(boxes.text, boxOf("Text"));
        QCOMPARE(boxes.galleryPicture, boxOf("ImFoto"));
    }

    void textRowsMatchWindow_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QList<QByteArray>>("lines");
        const QByteArray sentence = ToCp1251(QStringLiteral("Жили-были в Зорелии мельник и его дочь, и была у них "
                                                            "белая цапля, что знала дорогу к Звёздной горе."));
        // The empty line has to count as a row of its own.
        QTest::newRow("short lines") << QSize(1024, 768) << QList<QByteArray> { "One", "", "Two" };
        QTest::newRow("wrapped lines") << QSize(1024, 768) << QList<QByteArray>(40, sentence);
        // Without a space to break at, the word must be split inside.
        QTest::newRow("one long word") << QSize(1024, 768) << QList<QByteArray> { QByteArray(900, 'w') };
        QTest::newRow("wrapped lines, large screen") << QSize(1280, 1024) << QList<QByteArray>(40, sentence);
    }

    void textRowsMatchWindow()
    {
        QFETCH(QSize, screen);
        QFETCH(QList<QByteArray>, lines);
        ReaderHarness h;
        h.services.screenSize = screen;
        TFmMain &w = h.start();
        Memo *text = w.findChild<Memo *>(QStringLiteral("Text"));
        QVERIFY(text);
        text->setLines(lines);
        const PageTextFit fit = PageTextFitFor(lines, screen);
        QCOMPARE(fit.rows, qint64(text->lineCount()));
        // The bar takes its width from the text, so a wrong constant would shift the wrapping.
        QCOMPARE(text->verticalScrollBar()->sizeHint().width(), PageTextScrollBarWidth);
        const int margin = int(text->document()->documentMargin());
        // The margin counts at top and bottom, and the integer division drops a row that is only
        // partly visible.
        QCOMPARE(
            fit.visibleRows, qint64((text->contentsRect().height() - 2 * margin) / text->fontMetrics().lineSpacing()));
    }
};

QTEST_MAIN(TestPageBoxes)
#include "tst_pageboxes.moc"
