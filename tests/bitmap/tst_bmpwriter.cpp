// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing bitmaps: what the writer stores reads back through the reader's own loader to
// the same pixels at every depth it writes, and what it cannot store it refuses.

#include "platform/bitmap/bitmap.h"
#include "platform/bitmap/bmpwriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace Lumora;

namespace {

// Odd widths, so rows need padding at every depth.
QImage colourful(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x * 40, y * 60, (x * y * 17) & 255, x % 2 ? 255 : 90));
    }
    return image;
}

QImage indexed(int width, int height, int colours)
{
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i)
        table.append(qRgb(i * 15, 255 - i * 15, (i * 77) & 255));
    image.setColorTable(table);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, uint((x + 3 * y) % colours));
    }
    return image;
}

} // namespace

class TestBmpWriter : public QObject
{
    Q_OBJECT

private slots:
    void readsBack_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("bits");
        QTest::newRow("24 bits") << colourful(5, 3, QImage::Format_RGB32) << 24;
        QTest::newRow("24 bits, alpha dropped") << colourful(7, 2, QImage::Format_ARGB32) << 24;
        QTest::newRow("24 bits from RGB888")
            << colourful(3, 4, QImage::Format_RGB32).convertToFormat(QImage::Format_RGB888) << 24;
        QTest::newRow("8 bits, short palette") << indexed(5, 3, 6) << 8;
        QTest::newRow("4 bits, odd width") << indexed(7, 3, 16) << 4;
        QTest::newRow("4 bits, one column") << indexed(1, 4, 3) << 4;
    }

    void readsBack()
    {
        QFETCH(QImage, image);
        QFETCH(int, bits);
        const QByteArray bytes = EncodeBmp(image, bits);
        // The header's file size and bit depth say what was written.
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 2), quint32(bytes.size()));
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 28), quint16(bits));
        // The loader gives every pixel back, opaque.
        const QImage expected = image.convertToFormat(QImage::Format_RGB32);
        const QImage decoded = DecodeBitmap(bytes);
        QCOMPARE(decoded.size(), expected.size());
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x)
                QCOMPARE(decoded.pixel(x, y), expected.pixel(x, y) | 0xFF000000u);
        }
    }

    void refuses_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("bits");
        QTest::newRow("null image") << QImage() << 24;
        QTest::newRow("16 bits") << colourful(2, 2, QImage::Format_RGB32) << 16;
        QTest::newRow("8 bits of a true-colour image") << colourful(2, 2, QImage::Format_RGB32) << 8;
        QTest::newRow("4 bits of 17 colours") << indexed(17, 1, 17) << 4;
    }

    // Nothing is written for a picture that does not fit, and the reason names the file.
    void refuses()
    {
        QFETCH(QImage, image);
        QFETCH(int, bits);
        QVERIFY(EncodeBmp(image, bits).isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.bmp"));
        QString error;
        QVERIFY(!WriteBmp(image, path, bits, &error));
        QVERIFY2(error.startsWith(QStringLiteral("cannot write %1: ").arg(path)), qPrintable(error));
        QVERIFY(!QFile::exists(path));
    }

    void writesTheFile()
    {
        QTemporaryDir dir;
        const QImage image = colourful(4, 4, QImage::Format_RGB32);
        const QString path = dir.filePath(QStringLiteral("p.bmp"));
        QString error;
        QVERIFY2(WriteBmp(image, path, 24, &error), qPrintable(error));
        QCOMPARE(LoadBitmap(path), image);

        const QString inMissingFolder = dir.filePath(QStringLiteral("none/p.bmp"));
        QVERIFY(!WriteBmp(image, inMissingFolder, 24, &error));
        QVERIFY2(error.startsWith(QStringLiteral("cannot write %1: ").arg(inMissingFolder)), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestBmpWriter)
#include "tst_bmpwriter.moc"
