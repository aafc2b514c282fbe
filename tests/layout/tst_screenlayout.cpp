// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen layout alone, without a window: which part of the screen the spread takes, and
// on a screen taller than wide every box inside the screen, laid out as on a landscape
// screen of the spread's size and moved down to it.

#include "reader/layout/overlaybox.h"
#include "reader/layout/screenlayout.h"

#include <QtTest>

using namespace Lumora;

namespace {

// Every box of the layout, by name, in the area's coordinates.
QList<QPair<QString, QRect>> boxesOf(const ScreenLayout &l)
{
    // The controls placed by their left and top keep their design sizes.
    const QSize toolButton(41, 38);
    const QSize corner(12, 12);
    const QRect gallery = l.gallery;
    const GalleryBoxes &g = l.galleryChildren;
    const auto overlay = [&l](const char *name) { return OverlayBoxOf(name)->box(l); };
    return {
        { "next", QRect(QPoint(l.nextLeft, l.toolbarTop), toolButton) },
        { "previous", QRect(QPoint(l.previousLeft, l.toolbarTop), toolButton) },
        { "contents button", QRect(QPoint(l.contentsLeft, l.toolbarTop), toolButton) },
        { "read aloud", QRect(QPoint(l.readAloudLeft, l.toolbarTop), toolButton) },
        { "page number", QRect(QPoint(l.pageNumberLeft, l.toolbarTop), QSize(200, 38)) },
        { "green mark", QRect(l.greenMark, QSize(100, 156)) },
        { "upper rule", l.upperRule },
        { "lower rule", l.lowerRule },
        { "vertical rule", l.verticalRule },
        { "frame top", l.frameTop },
        { "frame bottom", l.frameBottom },
        { "frame left", l.frameLeft },
        { "frame right", l.frameRight },
        { "top left corner", QRect(l.corner(Qt::TopLeftCorner, corner), corner) },
        { "top right corner", QRect(l.corner(Qt::TopRightCorner, corner), corner) },
        { "bottom left corner", QRect(l.corner(Qt::BottomLeftCorner, corner), corner) },
        { "bottom right corner", QRect(l.corner(Qt::BottomRightCorner, corner), corner) },
        { "title", l.title },
        { "upper left ornament", l.ornamentUpperLeft },
        { "lower left ornament", l.ornamentLowerLeft },
        { "upper right ornament", l.ornamentUpperRight },
        { "lower right ornament", l.ornamentLowerRight },
        { "picture", l.picture },
        { "text", l.text },
        { "contents", l.contents },
        { "close panel", overlay("PnlClose") },
        { "print panel", QRect(overlay("PnlPrint").topLeft(), QSize(421, 243)) },
        { "music panel", QRect(overlay("PnlMus").topLeft(), QSize(409, 186)) },
        { "settings panel", QRect(overlay("SettingsPan").topLeft(), QSize(461, 307)) },
        { "gate", QRect(overlay("PnlGate").topLeft(), QSize(408, 190)) },
        { "gallery", gallery },
        { "gallery next", QRect(g.next + gallery.topLeft(), QSize(40, 31)) },
        { "gallery previous", QRect(g.previous + gallery.topLeft(), QSize(40, 31)) },
        { "gallery close", QRect(g.close + gallery.topLeft(), QSize(33, 35)) },
        { "gallery print", QRect(g.print + gallery.topLeft(), QSize(33, 35)) },
        { "gallery description", g.description.translated(gallery.topLeft()) },
        { "gallery picture", g.picture.translated(gallery.topLeft()) },
    };
}

} // namespace

class TestScreenLayout : public QObject
{
    Q_OBJECT

private slots:
    // A screen at least as wide as it is tall is the spread's own; so is a screen too small
    // to show a page in any shape.
    void wideScreensAreTheSpread_data()
    {
        QTest::addColumn<QSize>("area");
        for (const QSize area : { QSize(1018, 743), QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080),
                 QSize(1018, 900), QSize(1000, 1000), QSize(30, 100), QSize(1, 1) })
            QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(area.width()).arg(area.height()))) << area;
    }

    void wideScreensAreTheSpread()
    {
        QFETCH(QSize, area);
        const ScreenLayout l = ScreenLayoutFor(area);
        QCOMPARE(l.area, area);
        QCOMPARE(l.spread, QRect(QPoint(0, 0), area));
    }

    // A taller screen lays the spread out in the largest 5:4 area, centred top to bottom:
    // every box is where a landscape screen of that size puts it, moved down by the area's
    // top, and inside the screen.
    void tallScreens_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QRect>("spread");
        QTest::newRow("1080x1920") << QSize(1080, 1920) << QRect(0, 528, 1080, 864);
        QTest::newRow("768x1024") << QSize(768, 1024) << QRect(0, 205, 768, 614);
        QTest::newRow("1000x1001") << QSize(1000, 1001) << QRect(0, 100, 1000, 800);
        // Odd leftovers are halved toward the top.
        QTest::newRow("801x1003") << QSize(801, 1003) << QRect(0, 181, 801, 640);
    }

    void tallScreens()
    {
        QFETCH(QSize, area);
        QFETCH(QRect, spread);
        const ScreenLayout tall = ScreenLayoutFor(area);
        QCOMPARE(tall.area, area);
        QCOMPARE(tall.spread, spread);
        const ScreenLayout wide = ScreenLayoutFor(spread.size());
        QCOMPARE(wide.spread, QRect(QPoint(0, 0), spread.size()));
        QCOMPARE((QList<int> { tall.ornamentWidth, tall.ornamentHeight, tall.pictureHeight, tall.pictureWidth }),
            (QList<int> { wide.ornamentWidth, wide.ornamentHeight, wide.pictureHeight, wide.pictureWidth }));

        const QList<QPair<QString, QRect>> tallBoxes = boxesOf(tall);
        const QList<QPair<QString, QRect>> wideBoxes = boxesOf(wide);
        const QRect screen(QPoint(0, 0), area);
        for (qsizetype i = 0; i < tallBoxes.size(); ++i) {
            const auto &[name, box] = tallBoxes.at(i);
            QVERIFY2(box == wideBoxes.at(i).second.translated(spread.topLeft()), qPrintable(name));
            QVERIFY2(screen.contains(box), qPrintable(name));
        }
    }

    // The boxes of a 1080 x 1920 screen, worked out by hand.
    void tallScreenBoxes()
    {
        const ScreenLayout l = ScreenLayoutFor(QSize(1080, 1920));
        QCOMPARE(l.toolbarTop, 1342);
        QCOMPARE((QList<int> { l.nextLeft, l.previousLeft, l.contentsLeft, l.pageNumberLeft }),
            (QList<int> { 1018, 918, 968, 440 }));
        QCOMPARE(l.frameTop, QRect(0, 528, 1080, 12));
        QCOMPARE(l.frameBottom, QRect(0, 1380, 1080, 12));
        QCOMPARE(l.corner(Qt::BottomRightCorner, QSize(20, 16)), QPoint(1060, 1376));
        QCOMPARE(l.title, QRect(12, 540, 1056, 38));
        QCOMPARE(l.picture, QRect(11, 641, 520, 638));
        QCOMPARE(l.text, QRect(539, 641, 535, 638));
        QCOMPARE(OverlayBoxOf("PnlClose")->box(l), QRect(336, 910, 408, 140));
        QCOMPARE(OverlayBoxOf("SettingsPan")->box(l).topLeft(), QPoint(336, 865));
        QCOMPARE(l.gallery, QRect(12, 588, 1056, 792));
        QCOMPARE(l.galleryChildren.picture, QRect(12, 4, 1032, 710));
    }
};

QTEST_GUILESS_MAIN(TestScreenLayout)
#include "tst_screenlayout.moc"
