// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scroll bar drawn in bands looks exactly as the toolkit's own in the same state, and
// its drawing wakes no thread of the toolkit's pool.

#include "platform/widgets/scrollbar.h"

#include <QDir>
#include <QImage>
#include <QtTest>

using namespace Lumora;

namespace {

QImage drawn(QScrollBar &bar, QSize size, int value, int maximum, int pageStep)
{
    bar.resize(size);
    bar.setRange(0, maximum);
    bar.setPageStep(pageStep);
    bar.setValue(value);
    return bar.grab().toImage();
}

int threads()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

} // namespace

class TestScrollBar : public QObject
{
    Q_OBJECT

private slots:
    // Drawing the bar of the page text starts no thread; the toolkit's own bar does. First,
    // while the toolkit's pool has started none.
    void wakesNoThreadPool()
    {
        const int before = threads();
        ScrollBar banded(Qt::Vertical);
        drawn(banded, QSize(17, 768), 0, 400, 700);
        QCOMPARE(threads(), before);
        QScrollBar plain(Qt::Vertical);
        drawn(plain, QSize(17, 768), 0, 400, 700);
        QVERIFY(threads() > before);
    }

    // Every pixel is the toolkit's: the bands meet without a seam and leave nothing out.
    void looksAsTheToolkitsOwn_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("pageStep");
        QTest::newRow("page text bar, at the top") << int(Qt::Vertical) << QSize(17, 768) << 0 << 400 << 700;
        QTest::newRow("scrolled to the middle") << int(Qt::Vertical) << QSize(17, 768) << 200 << 400 << 300;
        QTest::newRow("at the end, odd height") << int(Qt::Vertical) << QSize(17, 611) << 999 << 999 << 20;
        QTest::newRow("shorter than a band") << int(Qt::Vertical) << QSize(17, 30) << 0 << 10 << 5;
        QTest::newRow("horizontal") << int(Qt::Horizontal) << QSize(500, 17) << 50 << 100 << 30;
    }

    void looksAsTheToolkitsOwn()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        QFETCH(int, value);
        QFETCH(int, maximum);
        QFETCH(int, pageStep);
        QScrollBar plain { Qt::Orientation(orientation) };
        ScrollBar banded { Qt::Orientation(orientation) };
        const QImage expected = drawn(plain, size, value, maximum, pageStep);
        const QImage actual = drawn(banded, size, value, maximum, pageStep);
        QCOMPARE(actual.size(), expected.size());
        QVERIFY(actual == expected);
    }
};

QTEST_MAIN(TestScrollBar)
#include "tst_scrollbar.moc"
