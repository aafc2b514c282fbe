// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/builtinpictures.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>

using namespace Lumora;

// Checks the built-in pictures twice over: as raw bitmap files, whose header fields are read at
// fixed offsets, and as the decoded images that BuiltinPicture returns. A table gives each
// picture's expected size, depth and number of button states, and the test runs once per row.
// Strips with several states are also examined pixel by pixel. The remaining tests cover names
// that must yield a null image and the sharing of decoded pixels between holders.
class TestBuiltinPictures : public QObject
{
    Q_OBJECT

private slots:
    // Every picture is an uncompressed Windows bitmap of the size and depth the windows use.
    void sizesAndDepths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("bits");
        // The number of equally wide images side by side in the strip. Only values above 1 lead to
        // the pixel checks, so 0 and 1 both stop after the size and header checks.
        QTest::addColumn<int>("states");
        for (const char *glyph : { "GlyphExit", "GlyphGallery", "GlyphMusic", "GlyphAbout", "GlyphContents",
                 "GlyphPrev", "GlyphNext", "GlyphGalleryClose" })
            QTest::newRow(glyph) << QString::fromLatin1(glyph) << QSize(120, 38) << 24 << 3;
        QTest::newRow("GlyphSettings") << QStringLiteral("GlyphSettings") << QSize(31, 26) << 24 << 1;
        QTest::newRow("GlyphPrinter") << QStringLiteral("GlyphPrinter") << QSize(32, 16) << 4 << 2;
        QTest::newRow("GlyphClose") << QStringLiteral("GlyphClose") << QSize(36, 18) << 4 << 2;
        for (const char *stock : { "StockOK", "StockCancel", "StockRetry", "StockAbort" })
            QTest::newRow(stock) << QString::fromLatin1(stock) << QSize(36, 18) << 4 << 2;
        QTest::newRow("PanelBackground") << QStringLiteral("PanelBackground") << QSize(128, 128) << 24 << 0;
        QTest::newRow("PanelBand") << QStringLiteral("PanelBand") << QSize(400, 41) << 24 << 0;
        QTest::newRow("ProgramIcon") << QStringLiteral("ProgramIcon") << QSize(32, 32) << 8 << 0;
        QTest::newRow("LauncherBackground") << QStringLiteral("LauncherBackground") << QSize(400, 300) << 24 << 0;
        QTest::newRow("LauncherBand") << QStringLiteral("LauncherBand") << QSize(400, 41) << 24 << 0;
        QTest::newRow("LauncherEdgeTop") << QStringLiteral("LauncherEdgeTop") << QSize(400, 12) << 24 << 0;
        QTest::newRow("LauncherEdgeBottom") << QStringLiteral("LauncherEdgeBottom") << QSize(400, 12) << 24 << 0;
        QTest::newRow("LauncherEdgeLeft") << QStringLiteral("LauncherEdgeLeft") << QSize(12, 400) << 24 << 0;
        QTest::newRow("LauncherEdgeRight") << QStringLiteral("LauncherEdgeRight") << QSize(12, 400) << 24 << 0;
        QTest::newRow("LauncherCorner") << QStringLiteral("LauncherCorner") << QSize(100, 157) << 24 << 0;
        QTest::newRow("LauncherCover") << QStringLiteral("LauncherCover") << QSize(400, 453) << 24 << 0;
    }

    void sizesAndDepths()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(int, bits);
        QFETCH(int, states);
        QFile file(BuiltinPicturePath(name));
        BuiltinPicture(name); // makes sure the resources are registered
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        // 54 bytes cover the 14-byte file header and the 40-byte info header, so the offsets below
        // count from the start of the file.
        const QByteArray header = file.read(54);
        QCOMPARE(header.left(2), QByteArray("BM"));
        QCOMPARE(qFromLittleEndian<quint32>(header.constData() + 14), 40u);
        QCOMPARE(qFromLittleEndian<qint32>(header.constData() + 18), size.width());
        // A bitmap stored top row first has a negative height and would fail here, so this also
        // pins the bottom-up row order.
        QCOMPARE(qFromLittleEndian<qint32>(header.constData() + 22), size.height());
        QCOMPARE(int(qFromLittleEndian<quint16>(header.constData() + 28)), bits);
        QCOMPARE(qFromLittleEndian<quint32>(header.constData() + 30), 0u); // uncompressed

        const QImage image = BuiltinPicture(name);
        QCOMPARE(image.size(), size);
        if (states > 1) {
            // The states differ, and each state's bottom-left pixel is the transparent colour,
            // which the disabled image does not use for its artwork.
            const int w = size.width() / states;
            // For a 120x38 strip with 3 states, w is 40 and the key is read at (0, 37); the loop
            // below then expects the same colour at (40, 37) and (80, 37).
            const QRgb key = image.pixel(0, size.height() - 1);
            QCOMPARE(image.copy(0, 0, w, size.height()) == image.copy(w, 0, w, size.height()), false);
            for (int s = 0; s < states; ++s)
                QCOMPARE(image.pixel(s * w, size.height() - 1), key);
            // Columns w to 2w - 1 hold the second state, the disabled one. Key pixels are left out
            // of both counts, as they are background and not artwork.
            int grey = 0, coloured = 0;
            for (int y = 0; y < size.height(); ++y)
                for (int x = w; x < 2 * w; ++x) {
                    const QRgb c = image.pixel(x, y);
                    if (c == key)
                        continue;
                    (qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) ? grey : coloured)++;
                }
            // Up to one coloured pixel per ten grey ones is tolerated: 200 grey allow 20 coloured.
            // Without grey > 0 an entirely transparent state would pass, as 0 <= 0.
            QVERIFY2(grey > 0 && coloured * 10 <= grey, "the disabled state is greyed");
        }
    }

    void unknownNameIsNull()
    {
        QVERIFY(BuiltinPicture(QStringLiteral("NoSuchPicture")).isNull());
        // GlyphExit alone is a known name, as the next check shows, so it is the path part that
        // must make this one fail.
        QVERIFY(BuiltinPicture(QStringLiteral("../GlyphExit")).isNull());
        QVERIFY(BuiltinPictureNames().contains(QStringLiteral("GlyphExit")));
    }

    // Panels asking for the same picture share one decoded image; a holder that paints on
    // its copy changes no one else's, and a picture no one holds any more is decoded anew,
    // the same.
    void heldPicturesAreShared()
    {
        QImage original;
        {
            QImage first = BuiltinPicture(QStringLiteral("PanelBackground"));
            const QImage second = BuiltinPicture(QStringLiteral("PanelBackground"));
            QVERIFY(!first.isNull());
            // Equal addresses prove sharing, where equal pixels would not. constBits() is needed
            // because bits() would detach the image and give it its own pixels.
            QCOMPARE(second.constBits(), first.constBits());
            // A deep copy, so that original does not keep the shared pixels alive after the block
            // ends; plain assignment would.
            original = second.copy();
            // setPixel detaches first before writing, so second and later callers must still see
            // the old pixels.
            first.setPixel(0, 0, qRgb(1, 2, 3));
            QCOMPARE(second, original);
            QCOMPARE(BuiltinPicture(QStringLiteral("PanelBackground")), original);
        }
        QCOMPARE(BuiltinPicture(QStringLiteral("PanelBand")).isNull(), false);
        QCOMPARE(BuiltinPicture(QStringLiteral("PanelBackground")), original);
    }
};

QTEST_MAIN(TestBuiltinPictures)
#include "tst_builtinpictures.moc"
