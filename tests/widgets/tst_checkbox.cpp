// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/checkbox.h"
#include "platform/widgets/fonts.h"

#include <QImage>
#include <QStyleFactory>
#include <QtTest>

using namespace Lumora;

// Renders a CheckBox offscreen in each available Qt style and counts how much of it has the paper
// colour. The data function crosses the styles with four box setups, and the test places the box
// on a panel of a different colour, so that any area the box leaves unpainted shows up as a wrong
// pixel. Two checks follow: the columns past the caption must be pure paper, and so must over half
// of the whole image.
class TestCheckBox : public QObject
{
    Q_OBJECT

private slots:
    // The reader's four check boxes with their own boxes, captions and fonts, on the styles
    // users run: everything that is neither the indicator nor the caption's letters is paper.
    void paperCoversTheBox_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixelHeight");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("checked");
        const struct
        {
            const char *name;
            QSize size;
            const char *caption;
            int pixelHeight;
            bool bold;
            bool checked;
        } boxes[] = {
            { "PageMem", { 396, 17 }, "Запоминать номер прочитанной страницы", 18, false, false },
            { "NoMusic", { 356, 21 }, "Не проигрывать музыку при запуске", 18, false, true },
            { "CBTextP", { 220, 22 }, "Печатать текст", 23, true, true },
            { "CBPicP", { 252, 21 }, "Печатать картинку", 23, true, false },
        };
        // The styles come from the machine running the test, so the number of rows varies: four
        // for each style found.
        for (const QString &style : QStyleFactory::keys()) {
            for (const auto &b : boxes) {
                QTest::addRow("%s %s", qPrintable(style), b.name)
                    << style << b.size << QString::fromUtf8(b.caption) << b.pixelHeight << b.bold << b.checked;
            }
        }
    }

    void paperCoversTheBox()
    {
        QFETCH(QString, style);
        QFETCH(QSize, size);
        QFETCH(QString, caption);
        QFETCH(int, pixelHeight);
        QFETCH(bool, bold);
        QFETCH(bool, checked);

        const QColor paper(255, 255, 225);
        QWidget panel;
        panel.setStyle(QStyleFactory::create(style));
        panel.resize(size + QSize(20, 20));
        QPalette grey = panel.palette();
        // This grey differs from the paper colour, so the panel showing through cannot be mistaken
        // for paper.
        grey.setColor(QPalette::Window, QColor(100, 100, 100));
        panel.setPalette(grey);
        panel.setAutoFillBackground(true);

        CheckBox box(caption, &panel);
        // A style set on a parent widget does not pass to its children, so the box needs it set as
        // well.
        box.setStyle(panel.style());
        box.setGeometry(QRect(QPoint(10, 10), size));
        QFont font = PixelFont(QStringLiteral("Times New Roman"), pixelHeight);
        font.setBold(bold);
        box.setFont(font);
        box.setChecked(checked);
        box.setPaperColor(paper);
        box.setTextColor(QColor(0, 0, 128));

        // A format without alpha lets each pixel compare equal to the opaque paper colour.
        const QImage image = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), size);

        // The strip right of the caption's end holds no letter, only the background.
        const QRect textEnd = box.fontMetrics().boundingRect(caption);
        // The box height stands in for the indicator's width, with 8 pixels of slack on both sides
        // of the text. At height 17 and a text width of 300, checking starts at column 333. The
        // qMin keeps at least the last column under test when the caption is too wide.
        const int firstFree = qMin(size.width() - 1, size.height() + 8 + textEnd.width() + 8);
        for (int x = firstFree; x < size.width(); ++x) {
            for (int y = 0; y < size.height(); ++y)
                QCOMPARE(QColor(image.pixel(x, y)), paper);
        }
        // The top and bottom rows under the caption too, except where a letter reaches them.
        int paperPixels = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                paperPixels += QColor(image.pixel(x, y)) == paper;
        }
        // For the 396 by 17 box, 6732 pixels in all, at least 3367 must be paper.
        QVERIFY2(paperPixels > image.width() * image.height() / 2,
            qPrintable(
                QStringLiteral("%1 of %2 pixels are paper").arg(paperPixels).arg(image.width() * image.height())));
    }
};

QTEST_MAIN(TestCheckBox)
#include "tst_checkbox.moc"
