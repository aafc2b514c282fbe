// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture made to its box's proportions: fitted whole on the paper or cropped to fill,
// never distorted, never enlarged, never beyond the largest size worth keeping.

#include "reader/import/picturefit.h"

#include <QtTest>

using namespace Lumora;

Q_DECLARE_METATYPE(PictureFitting)

namespace {

const QSize Page(400, 490);
const QSize Largest(1448, 1776);
const QColor Paper(255, 255, 225);

} // namespace

class TestPictureFit : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<PictureFitting>("fitting");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("wide, fitted: paper above and below")
            << QSize(800, 600) << PictureFitting::Fit << QSize(800, 980);
        QTest::newRow("tall, fitted: paper at the sides") << QSize(300, 900) << PictureFitting::Fit << QSize(735, 900);
        QTest::newRow("wide, cropped at the sides") << QSize(800, 600) << PictureFitting::Crop << QSize(490, 600);
        QTest::newRow("tall, cropped above and below") << QSize(300, 900) << PictureFitting::Crop << QSize(300, 368);
        QTest::newRow("at the box's proportions: kept") << QSize(400, 490) << PictureFitting::Fit << QSize(400, 490);
        QTest::newRow("small: not enlarged") << QSize(40, 30) << PictureFitting::Fit << QSize(40, 49);
        QTest::newRow("huge: to the largest") << QSize(6000, 4000) << PictureFitting::Fit << QSize(1448, 1774);
        QTest::newRow("one pixel") << QSize(1, 1) << PictureFitting::Fit << QSize(1, 1);
    }

    void sizes()
    {
        QFETCH(QSize, source);
        QFETCH(PictureFitting, fitting);
        QFETCH(QSize, expected);
        QCOMPARE(FittedPictureSize(source, Page, Largest, fitting), expected);
    }

    // Fitted, a square stays a square: its colour spans as many rows as columns, centred,
    // with paper around it.
    void fittedIsUndistorted()
    {
        QImage square(300, 300, QImage::Format_ARGB32);
        square.fill(Qt::red);
        square.setPixelColor(0, 0, Qt::transparent);
        const QImage out = FitPicture(square, Page, Largest, PictureFitting::Fit, Paper);
        QCOMPARE(out.size(), QSize(300, 368));
        int top = -1, bottom = -1;
        for (int y = 0; y < out.height(); ++y) {
            if (out.pixelColor(150, y) == QColor(Qt::red)) {
                bottom = y;
                if (top < 0)
                    top = y;
            }
        }
        QCOMPARE(bottom - top + 1, 300);
        QCOMPARE(top, 34);
        QCOMPARE(out.pixelColor(150, 0), Paper);
        QCOMPARE(out.pixelColor(150, 367), Paper);
        // A transparent pixel shows the paper.
        QCOMPARE(out.pixelColor(0, top), Paper);
    }

    // Cropped, the box is filled edge to edge with the picture's middle.
    void croppedFillsTheBox()
    {
        QImage wide(800, 600, QImage::Format_RGB32);
        wide.fill(Qt::blue);
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 155; ++x)
                wide.setPixelColor(x, y, Qt::green);
        const QImage out = FitPicture(wide, Page, Largest, PictureFitting::Crop, Paper);
        QCOMPARE(out.size(), QSize(490, 600));
        QCOMPARE(out.pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(out.pixelColor(489, 599), QColor(Qt::blue));
    }
};

QTEST_MAIN(TestPictureFit)
#include "tst_picturefit.moc"
