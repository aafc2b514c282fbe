// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/error.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picturebox.h"

#include <QFile>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

using namespace Lumora;

namespace {

// Checks what a PictureBox paints, how it sizes itself, what it keeps of a loaded file and which
// mouse events it holds back. The drawing tests set a box up, give it a picture and paint it into
// an image through a helper, then read single pixels back. The target is filled beforehand with a
// value the pictures do not use, so a pixel the box left alone can be told from a painted one.
// Slots ending in _data supply rows to the slot of the same name, which fetches the columns by
// name and type, so both must change together.
const QRgb Sentinel = qRgb(1, 2, 3);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);
// No test tells the box which colour is the key; the test pictures only carry it in their
// bottom-left pixel.
const QRgb Key = qRgb(0, 128, 0);

// 4 x 2: red left half, blue right half, with the bottom-left pixel in the key colour.
QImage sample()
{
    // RGB32 has no alpha channel, so a hole in the drawn picture can come only from matching the
    // key colour.
    QImage image(4, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, x < 2 ? Red : Blue);
    // Has to follow the loop, which paints this pixel red.
    image.setPixel(0, 1, Key);
    return image;
}

// What the box draws over a background of the sentinel colour.
QImage rendered(PictureBox &box)
{
    QImage out(box.size(), QImage::Format_RGB32);
    out.fill(Sentinel);
    // The empty region stands for the whole box. The empty flags matter: by default render() also
    // paints the widget's background, which would cover the sentinel colour where the picture does
    // not reach.
    box.render(&out, QPoint(), QRegion(), QWidget::RenderFlags());
    return out;
}

// Counts the mouse events that arrive here. QWidget's own double-click handler calls the press
// handler; this override does not, so the two counts stay separate.
class RecordingParent : public QWidget
{
public:
    int presses = 0;
    int doubleClicks = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseDoubleClickEvent(QMouseEvent *) override { ++doubleClicks; }
};

} // namespace

// Qt Test runs the private slots as tests. The class has no fields and each test builds its own
// boxes, so no test depends on what another left behind.
class TestPictureBox : public QObject
{
    Q_OBJECT

private slots:
    void modes_data()
    {
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("center");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QSize>("boxSize");
        // Pixels of the box: (point, expected colour).
        QTest::addColumn<QList<QPoint>>("points");
        // Runs parallel to the points: colours[i] is expected at points[i], so both lists of a row
        // need the same length.
        QTest::addColumn<QList<QRgb>>("colours");

        // The 4 x 2 picture covers x 0 to 3 and y 0 to 1; (4, 0) and (0, 2) are the first pixels
        // beyond it.
        QTest::newRow("plain: top left, unscaled") << false << false << false << QSize(8, 6)
                                                   << QList<QPoint> { { 0, 0 }, { 3, 0 }, { 0, 1 }, { 4, 0 }, { 0, 2 } }
                                                   << QList<QRgb> { Red, Blue, Key, Sentinel, Sentinel };
        // The offsets are (8 - 4) / 2 = 2 and (6 - 2) / 2 = 2, so the picture covers x 2 to 5 and
        // y 2 to 3. The last three points lie one pixel outside it.
        QTest::newRow("centred") << false << true << false << QSize(8, 6)
                                 << QList<QPoint> { { 2, 2 }, { 5, 2 }, { 2, 3 }, { 1, 2 }, { 6, 2 }, { 2, 1 } }
                                 << QList<QRgb> { Red, Blue, Key, Sentinel, Sentinel, Sentinel };
        // The offset goes negative: (2 - 4) / 2 = -1. Box column 0 shows picture column 1 and box
        // column 1 shows picture column 2, so the key pixel in picture column 0 is cut off and (0,
        // 1) is red.
        QTest::newRow("centred and clipped")
            << false << true << false << QSize(2, 2) << QList<QPoint> { { 0, 0 }, { 1, 0 }, { 0, 1 } }
            << QList<QRgb> { Red, Blue, Red };
        // Each picture pixel becomes a block of 10 x 15. The points sit near the corners, well
        // away from the block borders. Keeping the aspect would give 40 x 20 and leave (1, 28)
        // unpainted.
        QTest::newRow("stretched, aspect not kept")
            << true << false << false << QSize(40, 30) << QList<QPoint> { { 1, 1 }, { 38, 1 }, { 38, 28 }, { 1, 28 } }
            << QList<QRgb> { Red, Blue, Blue, Key };
        QTest::newRow("transparent leaves the key colour out")
            << false << false << true << QSize(8, 6) << QList<QPoint> { { 0, 0 }, { 1, 1 }, { 0, 1 } }
            << QList<QRgb> { Red, Red, Sentinel };
        QTest::newRow("transparent and centred")
            << false << true << true << QSize(8, 6) << QList<QPoint> { { 2, 2 }, { 2, 3 }, { 3, 3 } }
            << QList<QRgb> { Red, Sentinel, Red };
        // The key pixel grows to x 0 to 9 and y 15 to 29, so (1, 28) falls inside the hole.
        QTest::newRow("transparent and stretched")
            << true << false << true << QSize(40, 30) << QList<QPoint> { { 1, 28 }, { 38, 28 } }
            << QList<QRgb> { Sentinel, Blue };
    }

    void modes()
    {
        QFETCH(bool, stretch);
        QFETCH(bool, center);
        QFETCH(bool, transparent);
        QFETCH(QSize, boxSize);
        QFETCH(QList<QPoint>, points);
        QFETCH(QList<QRgb>, colours);
        PictureBox box;
        box.resize(boxSize);
        box.setPicture(sample());
        box.setStretch(stretch);
        box.setCenter(center);
        box.setTransparent(transparent);
        const QImage image = rendered(box);
        for (int i = 0; i < points.size(); ++i)
            QCOMPARE(QColor(image.pixel(points[i])), QColor(colours[i]));
        // A box that tells the window it is opaque (nothing under it is painted) must paint
        // every pixel; a stretched, opaque picture does, and says so.
        bool covers = true;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                covers = covers && image.pixel(x, y) != Sentinel;
        const bool opaque = box.testAttribute(Qt::WA_OpaquePaintEvent);
        if (!covers)
            QVERIFY(!opaque);
        // The claim follows the settings, not the pixels: the centred 2 x 2 box is fully painted
        // by its picture and still must not call itself opaque.
        QCOMPARE(opaque, stretch && !transparent);
    }

    // The stretched picture follows the box when the box is resized (no stale cached scaling).
    void stretchFollowsResize()
    {
        PictureBox box;
        box.setStretch(true);
        box.resize(40, 30);
        box.setPicture(sample());
        // Draws once at 40 x 30 so that a scaled copy, if the box keeps one, exists before the
        // resize. Without this the test could not notice a stale one.
        rendered(box);
        box.resize(80, 10);
        const QImage image = rendered(box);
        // At 80 x 10 a picture pixel covers 20 x 5, so blue starts at x = 40. A leftover 40 x 30
        // scaling would not reach x = 78 and would already be blue at x = 20.
        QCOMPARE(QColor(image.pixel(78, 8)), QColor(Blue));
        QCOMPARE(QColor(image.pixel(20, 1)), QColor(Red));
        // A null picture clears the box: nothing is drawn, even with stretching on.
        box.setPicture(QImage());
        QCOMPARE(QColor(rendered(box).pixel(20, 1)), QColor(Sentinel));
    }

    void autoSize()
    {
        PictureBox box;
        box.resize(100, 100);
        box.setPicture(sample());
        QCOMPARE(box.size(), QSize(100, 100));
        // Takes effect at once on the picture already held, without waiting for the next
        // setPicture().
        box.setAutoSize(true);
        QCOMPARE(box.size(), QSize(4, 2));
        QImage big(30, 20, QImage::Format_RGB32);
        big.fill(Qt::white);
        box.setPicture(big);
        QCOMPARE(box.size(), QSize(30, 20));
        // Switching auto-size off keeps the size; later pictures no longer change it.
        box.setAutoSize(false);
        QCOMPARE(box.size(), QSize(30, 20));
        box.setPicture(sample());
        QCOMPARE(box.size(), QSize(30, 20));
    }

    void loadFromFile()
    {
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("Pic.bmp"));
        QVERIFY(sample().save(good, "BMP"));
        PictureBox box;
        box.setAutoSize(true);
        // The file was saved as Pic.bmp, so on a case-sensitive file system this load works only
        // if the name is matched without regard to case.
        box.loadFromFile(dir.filePath(QStringLiteral("pic.BMP")));
        QCOMPARE(box.picture().size(), QSize(4, 2));
        QCOMPARE(box.size(), QSize(4, 2));
        QCOMPARE(QColor(box.picture().pixel(3, 0)), QColor(Blue));
    }

    // A stretched, opaque box reads the file at its own size and shows it unchanged; boxes
    // that need the whole picture (transparent, auto-size, not stretched) keep it whole.
    void loadFromFileKeepsWhatTheBoxShows_data()
    {
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("autoSize");
        QTest::addColumn<QSize>("kept");
        // The file is 40 x 20 and the box 10 x 6; of these rows only this one lets the load keep
        // fewer pixels than the file has.
        QTest::newRow("stretched") << true << false << false << QSize(10, 6);
        QTest::newRow("stretched, transparent") << true << true << false << QSize(40, 20);
        QTest::newRow("stretched, auto-size") << true << false << true << QSize(40, 20);
        QTest::newRow("centred") << false << false << false << QSize(40, 20);
    }

    void loadFromFileKeepsWhatTheBoxShows()
    {
        QFETCH(bool, stretch);
        QFETCH(bool, transparent);
        QFETCH(bool, autoSize);
        QFETCH(QSize, kept);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wide.bmp"));
        QVERIFY(sample().scaled(40, 20).save(path, "BMP"));
        PictureBox box;
        // Size and modes are set before the load, because the size at which the picture is kept
        // depends on them.
        box.resize(10, 6);
        box.setStretch(stretch);
        box.setTransparent(transparent);
        box.setAutoSize(autoSize);
        box.loadFromFile(path);
        QCOMPARE(box.picture().size(), kept);
        // With auto-size the box no longer has the 10 x 6 size the points are chosen for. Scaled
        // to 10 wide, blue starts at x = 5, so (8, 1) is blue; unscaled it starts at x = 20 and
        // the same point would be red.
        if (stretch && !autoSize) {
            // Whichever way it was kept, the stretched picture fills the box.
            const QImage out = rendered(box);
            QCOMPARE(QColor(out.pixel(1, 1)), QColor(Red));
            QCOMPARE(QColor(out.pixel(8, 1)), QColor(Blue));
        }
    }

    // A box that enlarges its picture as it draws it keeps at most the file's own pixels on
    // each side, and shows what a box holding the picture at its own size shows.
    void enlargeWhenDrawn_data()
    {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("kept");
        QTest::newRow("larger both ways") << QSize(97, 45) << QSize(40, 20);
        // The limit applies to each side by itself: min(25, 40) = 25 columns and min(51, 20) = 20
        // rows.
        QTest::newRow("narrower, taller") << QSize(25, 51) << QSize(25, 20);
        QTest::newRow("smaller both ways") << QSize(10, 6) << QSize(10, 6);
        QTest::newRow("the file's size") << QSize(40, 20) << QSize(40, 20);
    }

    void enlargeWhenDrawn()
    {
        QFETCH(QSize, box);
        QFETCH(QSize, kept);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wide.bmp"));
        QImage picture(40, 20, QImage::Format_RGB32);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x)
                picture.setPixel(x, y, qRgb(x * 6, y * 12, (x * y) % 256));
        QVERIFY(picture.save(path, "BMP"));
        PictureBox enlarging;
        enlarging.resize(box);
        enlarging.setStretch(true);
        enlarging.setEnlargeWhenDrawn(true);
        enlarging.loadFromFile(path);
        QCOMPARE(enlarging.picture().size(), kept);
        // The reference box differs only in leaving the enlarging switch alone. It holds the
        // picture at the box's size, so both boxes should look the same although they hold
        // different pixels.
        PictureBox holding;
        holding.resize(box);
        holding.setStretch(true);
        holding.loadFromFile(path);
        QCOMPARE(holding.picture().size(), box);
        const QImage shown = rendered(enlarging);
        const QImage expected = rendered(holding);
        int worst = 0;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x) {
                const QRgb a = shown.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                // Keeps the largest difference of any channel at any pixel, so one bad pixel fails
                // the test and the message tells by how much.
                worst = std::max({ worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                    std::abs(qBlue(a) - qBlue(b)) });
            }
        QVERIFY2(worst <= 1, qPrintable(QStringLiteral("differs by %1").arg(worst)));
    }

    // Repainting scattered parts of a box (each drawn in bands, part by part) gives the
    // pixels of the whole box drawn at once there, and leaves every other pixel alone: the
    // same pixels where the picture is drawn as it is held, within one step of each channel
    // where it is enlarged as it is drawn.
    void repaintedPartsMatchTheWhole_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("enlargeWhenDrawn");
        QTest::addColumn<bool>("center");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("enlarged as drawn") << QSize(40, 30) << true << true << false << false << 1;
        QTest::newRow("held at the box's size") << QSize(300, 250) << true << false << false << false << 0;
        QTest::newRow("scaled once to the box") << QSize(40, 30) << true << false << false << false << 0;
        // The margins are (300 - 260) / 2 = 20 and (250 - 210) / 2 = 20 pixels, and the repainted
        // parts reach into them, so pixels the picture does not cover are compared too.
        QTest::newRow("centred") << QSize(260, 210) << false << false << true << false << 0;
        QTest::newRow("transparent") << QSize(280, 240) << false << false << false << true << 0;
    }

    void repaintedPartsMatchTheWhole()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(bool, stretch);
        QFETCH(bool, enlargeWhenDrawn);
        QFETCH(bool, center);
        QFETCH(bool, transparent);
        QFETCH(int, tolerance);
        QImage picture(pictureSize, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 6 % 256, y * 8 % 256, (x * y) % 256));
        picture.setPixel(0, picture.height() - 1, Key);
        PictureBox box;
        box.resize(300, 250);
        box.setStretch(stretch);
        box.setEnlargeWhenDrawn(enlargeWhenDrawn);
        box.setCenter(center);
        box.setTransparent(transparent);
        box.setPicture(picture);
        // The region's top left lands at the offset given.
        const auto renderedIn = [&box](const QRegion &region) {
            // Starts fully transparent, so an untouched pixel reads as 0, and alpha shows whether
            // a pixel was painted.
            QImage out(box.size(), QImage::Format_ARGB32_Premultiplied);
            out.fill(Qt::transparent);
            // render() moves the region's top left to the offset. Passing that same corner keeps
            // each pixel at its box coordinates; for the parts below it is (0, 3), and a zero
            // offset would shift the result up by three rows.
            box.render(&out, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
            return out;
        };
        const QImage whole = renderedIn(QRegion(box.rect()));
        // The first part ends at y = 39 where the last begins at y = 40, and that one ends at y =
        // 169 where the second begins. The one-pixel row at y = 100 crosses it and sticks out on
        // both sides, so seams and overlaps are covered.
        const QRegion parts
            = QRegion(5, 3, 280, 37) + QRegion(120, 170, 61, 79) + QRegion(0, 100, 300, 1) + QRegion(10, 40, 200, 130);
        const QImage out = renderedIn(parts);
        int worst = 0;
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                const QRgb a = out.pixel(x, y);
                if (!parts.contains(QPoint(x, y))) {
                    QCOMPARE(a, QRgb(0));
                    continue;
                }
                const QRgb b = whole.pixel(x, y);
                // Alpha is compared as well, so a hole or margin must match in both images and not
                // merely have the same colour.
                worst = std::max({ worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                    std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b)) });
            }
        QVERIFY2(worst <= tolerance, qPrintable(QStringLiteral("differs by %1").arg(worst)));
    }

    // A failed load raises the loader's message and leaves the picture on show as it was.
    void failedLoadKeepsPicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("create");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QByteArray() << false << QStringLiteral("Cannot open file %1");
        QTest::newRow("damaged") << QByteArray("BM this is no bitmap") << true
                                 << QStringLiteral("Bitmap image is not valid");
        // Has the same bytes as the missing file; only the create column separates an empty file
        // from none at all.
        QTest::newRow("empty") << QByteArray() << true << QStringLiteral("Bitmap image is not valid");
    }

    void failedLoadKeepsPicture()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, create);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.bmp"));
        // The block ends the life of the QFile, which closes it and writes out its buffer before
        // the box reads the path.
        if (create) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        PictureBox box;
        // With auto-size on, a failed load that had already replaced the picture would also show
        // in the box's size.
        box.setAutoSize(true);
        box.setPicture(sample());
        try {
            box.loadFromFile(path);
            QFAIL("no error raised");
        } catch (const Error &e) {
            // Only the missing-file message has a place for the path. Calling arg() on a text
            // without a marker makes Qt print a warning.
            QCOMPARE(e.message(), message.contains(QLatin1String("%1")) ? message.arg(path) : message);
        }
        QCOMPARE(box.picture().size(), QSize(4, 2));
        QCOMPARE(QColor(box.picture().pixel(0, 1)), QColor(Key));
        QCOMPARE(box.size(), QSize(4, 2));
    }

    // Presses, clicks and double-clicks on a picture stop at the picture.
    void mouseDoesNotReachParent()
    {
        RecordingParent parent;
        parent.resize(100, 100);
        PictureBox box(&parent);
        box.setGeometry(10, 10, 50, 50);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QSignalSpy clicked(&box, &PictureBox::clicked);
        QSignalSpy doubleClicked(&box, &PictureBox::doubleClicked);

        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicked.size(), 1);
        QTest::mouseDClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(doubleClicked.size(), 1);
        // Qt passes a mouse event that a widget ignores on to its parent, so a count above zero
        // would mean the box had let one through.
        QCOMPARE(parent.presses, 0);
        QCOMPARE(parent.doubleClicks, 0);
        // The release ending a double-click is no second click.
        QCOMPARE(clicked.size(), 1);
    }

    // The About panel: a double-click on its background picture does nothing; one on the
    // panel's uncovered frame is the panel's.
    void panelBackgroundDoubleClick()
    {
        Panel panel;
        panel.setBevels(Panel::BevelKind::Raised, Panel::BevelKind::Lowered, 2, 0);
        panel.resize(200, 100);
        PictureBox background(&panel);
        // Leaves a strip of 4 pixels free on each side: 4 + 192 = 196 of 200 across, 4 + 92 = 96
        // of 100 down.
        background.setGeometry(4, 4, 192, 92);
        background.setStretch(true);
        background.setPicture(sample());
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QSignalSpy panelDouble(&panel, &Panel::doubleClicked);
        QTest::mouseDClick(&background, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(panelDouble.size(), 0);
        // The point (1, 50) lies in the free strip on the left. This also proves that the panel
        // does send the signal, without which the zero above would mean little.
        QTest::mouseDClick(&panel, Qt::LeftButton, {}, QPoint(1, 50));
        QCOMPARE(panelDouble.size(), 1);
    }
};

// Supplies main() with the QApplication that widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestPictureBox)
#include "tst_picturebox.moc"
