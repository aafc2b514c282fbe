// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap/bitmap.h"
#include "platform/bitmap/picturepreload.h"
#include "platform/core/error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Lumora;

namespace {

// 40 x 20: a red left half and a blue right half.
QImage sample()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    return image;
}

// What loading the picture in place would give: the picture, or the error's message.
QString loadThere(const QString &path, QSize kept, bool shrinkOnly, QImage *picture)
{
    // Returns an empty string on success and the message of the Error otherwise, so that a test
    // can compare outcomes as plain strings. When the load throws, the assignment never happens
    // and the picture keeps its earlier value.
    try {
        *picture = shrinkOnly ? LoadBitmapShrunk(path, kept) : LoadBitmapScaled(path, kept);
    } catch (const Error &e) {
        return e.message();
    }
    return QString();
}

QString take(PicturePreload &preload, const QString &path, QSize kept, bool shrinkOnly, std::optional<QImage> *picture)
{
    // Has the same shape as loadThere, so the two strings compare directly. An empty optional with
    // an empty string means that the preload had nothing to give, which is different from an
    // error.
    try {
        *picture = preload.take(path, kept, shrinkOnly);
    } catch (const Error &e) {
        return e.message();
    }
    return QString();
}

} // namespace

// The tests share the process-wide current folder: initTestCase moves it to m_dir, and each
// "./data/..." path counts from there. A test that changes the folder has to put it back before it
// ends.
class TestPicturePreload : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The folder that was current before the tests; cleanupTestCase returns there, so m_dir is no
    // longer the current folder when it is deleted.
    QString m_previous;

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("data"))));
        QVERIFY(sample().save(m_dir.filePath(QStringLiteral("data/Pic.bmp")), "BMP"));
        QFile damaged(m_dir.filePath(QStringLiteral("data/bad.bmp")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // Starts with the "BM" signature but has only 20 bytes, fewer than the 14 + 40 of the
        // usual two headers. The file therefore opens, and the error has to come from its content.
        damaged.write("BM this is no bitmap");
        damaged.close();
        m_previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(m_previous); }

    // A picture read ahead is the picture, or the error, that reading it at its step gives.
    void sameAsReadingItThere_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("kept");
        QTest::addColumn<bool>("shrinkOnly");
        QTest::newRow("own size, letter case ignored") << "./data/pic.BMP" << QSize() << false;
        QTest::newRow("shrunk") << "./data/Pic.bmp" << QSize(10, 6) << false;
        QTest::newRow("enlarged one way") << "./data/Pic.bmp" << QSize(80, 10) << false;
        // 80 x 10 is wider and lower than the 40 x 20 sample, so one direction would grow while
        // the other shrinks.
        QTest::newRow("only shrunk, the other way kept") << "./data/Pic.bmp" << QSize(80, 10) << true;
        QTest::newRow("missing") << "./data/gone.bmp" << QSize() << false;
        QTest::newRow("damaged") << "./data/bad.bmp" << QSize(10, 6) << false;
        // With the row above, this sends the damaged file through both loaders: LoadBitmapScaled
        // there, LoadBitmapShrunk here.
        QTest::newRow("damaged, only shrunk") << "./data/bad.bmp" << QSize(80, 10) << true;
    }

    void sameAsReadingItThere()
    {
        QFETCH(QString, path);
        QFETCH(QSize, kept);
        QFETCH(bool, shrinkOnly);
        QImage expected;
        const QString expectedError = loadThere(path, kept, shrinkOnly, &expected);
        // Built outside any try block: a picture that cannot be read must not throw here, only
        // when it is taken.
        PicturePreload preload(m_dir.path(), { { path, kept, shrinkOnly } });
        std::optional<QImage> taken;
        const QString error = take(preload, path, kept, shrinkOnly, &taken);
        QCOMPARE(error, expectedError);
        // When both sides failed with the same message there is no picture to compare.
        if (expectedError.isEmpty()) {
            QVERIFY(taken.has_value());
            QCOMPARE(*taken, expected);
        }
    }

    // A picture listed twice is read once and drawn from one image; each listing is taken once.
    void listedTwiceIsOnePicture()
    {
        const QString path = QStringLiteral("./data/Pic.bmp");
        PicturePreload preload(m_dir.path(), { { path, QSize() }, { path, QSize() } });
        const std::optional<QImage> first = preload.take(path, QSize());
        const std::optional<QImage> second = preload.take(path, QSize());
        QVERIFY(first && second);
        // Copies of a QImage keep one cacheKey while they share their data; two separate reads
        // would give equal pixels but different keys.
        QCOMPARE(first->cacheKey(), second->cacheKey());
        QVERIFY(!preload.take(path, QSize()));
    }

    // Nothing is handed out that the step would not read: another size, another path, or a
    // relative path once another folder is current.
    void answersOnlyForWhatItRead()
    {
        const QString relative = QStringLiteral("./data/Pic.bmp");
        const QString absolute = m_dir.filePath(QStringLiteral("data/Pic.bmp"));
        PicturePreload preload(m_dir.path(), { { relative, QSize(10, 6) }, { absolute, QSize() } });
        // Three misses in a row: another size, another shrinkOnly, another path. None may use up
        // the listing, because the last line of this test still takes it.
        QVERIFY(!preload.take(relative, QSize(12, 6)));
        QVERIFY(!preload.take(relative, QSize(10, 6), true));
        QVERIFY(!preload.take(QStringLiteral("./data/Other.bmp"), QSize(10, 6)));
        QTemporaryDir elsewhere;
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        const std::optional<QImage> stale = preload.take(relative, QSize(10, 6));
        const std::optional<QImage> whole = preload.take(absolute, QSize());
        // Goes back before the checks: a failing QVERIFY returns at once and would leave later
        // tests in the wrong folder.
        QVERIFY(QDir::setCurrent(m_dir.path()));
        QVERIFY(!stale);
        QVERIFY(whole);
        QCOMPARE(whole->size(), QSize(40, 20));
        // The listing refused while the other folder was current is still there and answers again.
        QCOMPARE(preload.take(relative, QSize(10, 6))->size(), QSize(10, 6));
    }
};

// A QCoreApplication is enough here, since QImage needs no window system.
QTEST_GUILESS_MAIN(TestPicturePreload)
#include "tst_picturepreload.moc"
