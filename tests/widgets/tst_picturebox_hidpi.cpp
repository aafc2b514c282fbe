// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A stretched picture on a high-density screen (two device pixels to each pixel): it is read
// straight to the screen's pixels, so detail finer than a layout pixel survives, which a
// picture scaled to the layout's size and then enlarged would lose.

#include "platform/bitmap/bmpwriter.h"
#include "platform/widgets/picturebox.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Lumora;

namespace {

// Columns one device pixel wide, black and white by turns.
QImage Stripes(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int x = 0; x < size.width(); ++x) {
        for (int y = 0; y < size.height(); ++y)
            image.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    return image;
}

} // namespace

class TestPictureBoxHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void drawnAtDevicePixels_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("read from a file") << true;
        QTest::newRow("handed a picture") << false;
    }

    void drawnAtDevicePixels()
    {
        QFETCH(bool, fromFile);
        QTemporaryDir dir;
        QWidget window;
        window.resize(200, 100);
        auto *box = new PictureBox(&window);
        box->setGeometry(0, 0, 100, 50);
        box->setStretch(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(box->devicePixelRatioF(), 2.0);
        const QImage stripes = Stripes(QSize(200, 100));
        if (fromFile) {
            const QString path = dir.filePath(QStringLiteral("stripes.bmp"));
            QVERIFY(WriteBmp(stripes, path));
            box->loadFromFile(path);
            // Read to the device pixels and no further.
            QCOMPARE(box->picture().size(), QSize(200, 100));
        } else {
            box->setPicture(stripes);
        }
        const QImage shown = box->grab().toImage();
        QCOMPARE(shown.size(), QSize(200, 100));
        // At a whole pixel ratio the picture covers the box to the last device pixel.
        QVERIFY(box->testAttribute(Qt::WA_OpaquePaintEvent));
        int alternations = 0;
        for (int x = 1; x < shown.width(); ++x)
            alternations += qGray(shown.pixel(x, 50)) / 128 != qGray(shown.pixel(x - 1, 50)) / 128;
        // Every device column keeps its own shade.
        QVERIFY2(alternations > 190, qPrintable(QString::number(alternations)));
    }
};

QTEST_MAIN(TestPictureBoxHiDpi)
#include "tst_picturebox_hidpi.moc"
