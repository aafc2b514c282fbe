// The check's page boxes are the real window's: the main window, laid out at the screen
// sizes that matter, puts its page picture, page text and gallery picture exactly where
// PageBoxesFor says.

#include "readerharness.h"

#include "reader/check/pageboxes.h"

#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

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
    }

    void matchesWindow()
    {
        QFETCH(QSize, screen);
        ReaderHarness h;
        h.services.screenSize = screen;
        TFmMain &w = h.start();
        const auto boxOf = [&w](const char *name) {
            const QWidget *c = w.findChild<QWidget *>(QLatin1String(name));
            return c ? QRect(c->mapTo(&w, QPoint(0, 0)), c->size()) : QRect();
        };
        const PageBoxes boxes = PageBoxesFor(screen);
        QCOMPARE(boxes.picture, boxOf("Img"));
        QCOMPARE(boxes.text, boxOf("Text"));
        QCOMPARE(boxes.galleryPicture, boxOf("ImFoto"));
    }
};

QTEST_MAIN(TestPageBoxes)
#include "tst_pageboxes.moc"
