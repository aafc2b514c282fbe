// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The marks over capitals ("Ё", "Й") are drawn inside the title line, for a page title and
// a gallery caption, at every screen size, with the box where the layout puts it.

#include "readerharness.h"

#include "platform/core/cp1251.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QScopeGuard>
#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

// The rows of img that hold ink (any pixel not fully transparent), first and last; {-1, -1}
// for none.
QPair<int, int> inkRows(const QImage &img)
{
    int first = -1, last = -1;
    for (int y = 0; y < img.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return { first, last };
}

// The title line's text as drawn, on a transparent ground.
QImage drawn(TextLabel *label)
{
    QImage img(label->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    label->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

// The same text in the same font with room all round: the height its ink really takes.
int fullInkHeight(const QString &text, const QFont &font)
{
    QImage img(2000, 400, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(50, 200, text);
    p.end();
    const auto [first, last] = inkRows(img);
    return last - first + 1;
}

} // namespace

class TestTitleMarks : public QObject
{
    Q_OBJECT

private slots:
    void marksInside_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("gallery");
        for (const QSize s : { QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080) }) {
            const QByteArray name = QByteArray::number(s.width()) + 'x' + QByteArray::number(s.height());
            QTest::addRow("%s page title", name.constData()) << s << false;
            QTest::addRow("%s gallery caption", name.constData()) << s << true;
        }
    }

    void marksInside()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, gallery);
        const QString font = qEnvironmentVariable("LUMORA_DISC_DIR") + QStringLiteral("/data/co.ttf");
        if (!QFile::exists(font))
            QSKIP("the sample book's title font is not built");
        const QString title = QStringLiteral("Ёжик и Йод");
        ReaderHarness h;
        QFile f(font);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray fontBytes = f.readAll();
        h.book.write(QStringLiteral("data/co.ttf"), fontBytes);
        // The harness's desktop only notes the fonts it is given: this one the toolkit needs.
        const int fontId = QFontDatabase::addApplicationFontFromData(fontBytes);
        QVERIFY(fontId >= 0);
        const auto removeFont = qScopeGuard([fontId] { QFontDatabase::removeApplicationFont(fontId); });
        h.book.write(QStringLiteral("label/label.dat"), ToCp1251(title + QStringLiteral("\r\nДорога\r\nДом\r\n")));
        h.book.write(QStringLiteral("fotos/list.dat"), ToCp1251(title + QStringLiteral("\r\nЛес\r\n")));
        h.services.screenSize = screen;
        TFmMain &w = h.start();
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
        auto *label = w.control<TextLabel>("Label");
        const QRect box = label->geometry();
        if (gallery)
            w.control<SpeedButton>("SBFoto")->click();
        QCOMPARE(label->caption(), title);
        // Drawn in the book's own font, not a stand-in.
        QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("CyrillicOld"));
        // The box stays where the layout puts it.
        QCOMPARE(label->geometry(), box);
        QCOMPARE(box, QRect(12, 12, w.width() - 24, 38));

        const auto [first, last] = inkRows(drawn(label));
        // Ink below the box's top edge and above its bottom: nothing cut at either.
        QVERIFY2(first > 0, qPrintable(QStringLiteral("ink from row %1").arg(first)));
        QVERIFY2(last < box.height() - 1, qPrintable(QStringLiteral("ink to row %1").arg(last)));
        // As tall as the text with room all round: the dots are all there.
        QCOMPARE(last - first + 1, fullInkHeight(title, label->font()));
        // And higher than the same line without its marks: the dots are where they belong.
        label->setCaption(QStringLiteral("Ежик и Иод"));
        QVERIFY(inkRows(drawn(label)).first > first);
    }
};

QTEST_MAIN(TestTitleMarks)
#include "tst_titlemarks.moc"
