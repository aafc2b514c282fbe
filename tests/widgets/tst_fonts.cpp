// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/fonts.h"

#include <QWidget>
#include <QtTest>

using namespace Lumora;

// Tests the conversion between pixel and point font sizes, both as plain arithmetic and through a
// widget's font. The expected figures follow from 72 points to the inch, so at 96 dots per inch
// points are pixels times 0.75. The resolution is checked first, because Qt Test runs no other
// test function once initTestCase has failed.
class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every figure below is for 96 dots per inch, which the offscreen screen reports.
        QWidget w;
        QCOMPARE(LogicalDpi(&w), 96);
    }

    void pixelsToPoints_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("points");
        // 15 * 72 / 96 = 11.25, which rounds to 11; 25 pixels give 18.75 and round up to 19.
        QTest::newRow("page text 15 px") << 15 << 11;
        QTest::newRow("about and contents 16 px") << 16 << 12;
        QTest::newRow("20 px") << 20 << 15;
        QTest::newRow("25 px rounds up") << 25 << 19;
        QTest::newRow("27 px") << 27 << 20;
        QTest::newRow("window font 11 px") << 11 << 8;
        QTest::newRow("half rounds away from zero") << 2 << 2; // 1.5
    }

    void pixelsToPoints()
    {
        QFETCH(int, pixels);
        QFETCH(int, points);
        QCOMPARE(PixelsToPoints(pixels, 96), points);
        QWidget w;
        w.setFont(PixelFont(QStringLiteral("Times New Roman"), pixels, true));
        QCOMPARE(FontPoints(&w), points);
    }

    // Setting a size stores whole pixels, so the size read back can differ from the size set.
    void setPointsRoundTrip_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("readBack");
        // 15 points are exactly 20 pixels. In the next row 19 points make 25.33, stored as 25
        // pixels, and those read back as 18.75, rounded to 19.
        QTest::newRow("11 + 4") << 15 << 20 << 15;
        QTest::newRow("15 + 4") << 19 << 25 << 19;
        QTest::newRow("12 + 4") << 16 << 21 << 16;
        QTest::newRow("16 + 4") << 20 << 27 << 20;
        QTest::newRow("22 pt title") << 22 << 29 << 22;
        QTest::newRow("1 pt") << 1 << 1 << 1;
    }

    void setPointsRoundTrip()
    {
        QFETCH(int, points);
        QFETCH(int, pixels);
        QFETCH(int, readBack);
        QWidget w;
        // The starting font is italic and not bold, so a setter that built a fresh font would lose
        // the italic checked at the end.
        w.setFont(PixelFont(QStringLiteral("Verdana"), 15, false, true));
        SetFontPoints(&w, points);
        QCOMPARE(w.font().pixelSize(), pixels);
        QCOMPARE(FontPoints(&w), readBack);
        // Family and style survive a size change.
        QCOMPARE(w.font().family(), QStringLiteral("Verdana"));
        QVERIFY(w.font().italic());
    }

    void pixelFontKeepsStyle()
    {
        const QFont f = PixelFont(QStringLiteral("Arial"), 20, false, true);
        QCOMPARE(f.pixelSize(), 20);
        QVERIFY(f.italic());
        QVERIFY(!f.bold());
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
