// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report pack: where each kind of item puts its ink on the page, at any resolution and
// on every paged device, and the preview around it.

#include "inkpage.h"

#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/report/report.h"
#include "platform/report/reportband.h"
#include "platform/report/reportimage.h"
#include "platform/report/reportlabel.h"
#include "platform/report/reportmemo.h"
#include "platform/report/reportpreview.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Lumora;
using InkPage::inkMm;

namespace {

// Bound for edge comparisons on pages rendered at the default 10 px/mm, where one pixel is 0.1 mm.
// Tests that look at other resolutions derive or state their own bound.
constexpr qreal Tol = 0.15; // mm; a pixel and a half at 10 px/mm

// The size is in points, so text keeps its millimetres at any resolution: 18 pt is 6.35 mm on a
// coarse page and on a fine one. A pixel size would make the expected positions depend on the
// device.
QFont testFont(int points)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSize(points);
    return font;
}

// The memo stores its lines as raw CP1251 bytes, while the tests write theirs as Unicode literals.
// One entry comes out for each that goes in, so blank lines keep their place in the list.
QList<QByteArray> cp1251Lines(const QStringList &lines)
{
    QList<QByteArray> bytes;
    for (const QString &line : lines)
        bytes.append(ToCp1251(line));
    return bytes;
}

// A page with a grey bottom band holding one centred label, a picture box and a text box.
struct Fixture
{
    Report report;
    ReportBand band;
    ReportLabel label;
    ReportImage image;
    ReportMemo memo;

    // Geometry is in tenths of a millimetre, while the checks use millimetres: the picture at 300,
    // 400 sized 600 by 500 covers 30..90 by 40..90 mm, and the memo covers 20..170 by 100..180 mm.
    // Tests change the members after this registration and expect the change on the page, so the
    // report must reach these very objects; a copied Fixture would have a report still tied to the
    // original's items.
    Fixture()
    {
        band.setWidth(1900);
        band.setHeight(300);
        band.setColor(Qt::lightGray);
        band.setAlignToBottom(true);
        // The zero width is no mistake in the expected layout: the tests look for a white box as
        // wide as the caption, centred in the band. Vertically it runs from 5 to 13 mm below the
        // band's top.
        label.setGeometry(0, 50, 0, 80);
        label.setAlignToBand(true);
        label.setFont(testFont(18));
        band.addItem(&label);
        report.setTitleBand(&band);
        image.setGeometry(300, 400, 600, 500);
        memo.setGeometry(200, 1000, 1500, 800);
        memo.setFont(testFont(11));
        // The picture goes in before the memo. The whitening test relies on this order, since it
        // expects the memo to paint over a picture lying beneath it.
        report.addItem(&image);
        report.addItem(&memo);
    }
};

// Masks off alpha and then wants the exact colour, so blended pixels at the edges of glyphs do not
// normally count as band.
bool isGrey(QRgb p)
{
    return (p & 0xffffff) == (QColor(Qt::lightGray).rgb() & 0xffffff);
}

bool isRed(QRgb p)
{
    return (p & 0xffffff) == 0xff0000;
}

// A few pixels are enough, because the report stretches a picture over its whole box.
QImage solid(QColor color, QSize size = QSize(4, 4))
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

// The horizontal middle only; vertical positions are checked by top and bottom edges.
qreal centre(const QRectF &r)
{
    return (r.left() + r.right()) / 2;
}

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data runs before its namesake and
// fills the table whose rows that test reads with QFETCH, so column names and types must agree
// between the two. Tests that look at a picture or a memo usually colour the band white, which
// keeps its background from counting as ink.
class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void bandSitsOnItsMarginWithCentredLabel_data();
    void bandSitsOnItsMarginWithCentredLabel();
    void pictureStretchesOverItsBox_data();
    void pictureStretchesOverItsBox();
    void textWrapsAndStopsAtLastWholeLine_data();
    void textWrapsAndStopsAtLastWholeLine();
    void centredTextKeepsEachLineCentred();
    void textBoxWhitensItsBoxOnlyWhileEnabled_data();
    void textBoxWhitensItsBoxOnlyWhileEnabled();
    void pageItemsNeverCoverTheBand();
    void sameMillimetresAtEveryResolution();
    void pagedDevicesMeasureFromPaperCorner_data();
    void pagedDevicesMeasureFromPaperCorner();
    void loadLinesReadsFileOrRaisesKeepingLines();
    void previewShowsOnePageAndReturnsWhenClosed();
    void previewHandlerStandsInForDialog();
};

void TestReport::bandSitsOnItsMarginWithCentredLabel_data()
{
    QTest::addColumn<bool>("alignToBottom");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qreal>("bandTopMm");

    // The band is 30 mm high and keeps 10 mm from the paper's edge: 297 - 10 - 30 = 257 at the
    // bottom, and 10 at the top.
    QTest::newRow("bottom, short") << true << QStringLiteral("Ёж") << 257.0;
    QTest::newRow("bottom, cyrillic") << true << QStringLiteral("Зорелия") << 257.0;
    QTest::newRow("top") << false << QStringLiteral("Глава первая") << 10.0;
    // Eighty letters pass the band's 190 mm as soon as each is wider than about 2.4 mm, which
    // capitals at 18 pt are. The label must then stay within the band's sides.
    QTest::newRow("wider than band") << true << QStringLiteral("Ш").repeated(80) << 257.0;
}

void TestReport::bandSitsOnItsMarginWithCentredLabel()
{
    QFETCH(bool, alignToBottom);
    QFETCH(QString, caption);
    QFETCH(qreal, bandTopMm);

    Fixture f;
    f.band.setAlignToBottom(alignToBottom);
    f.label.setCaption(caption);
    const QImage page = InkPage::render(f.report);
    const QRectF bandMm(10, bandTopMm, 190, 30);

    // The band's background covers exactly its rectangle.
    const QRectF grey = InkPage::boundsMm(page, QRectF(), isGrey);
    QVERIFY2(qAbs(grey.top() - bandMm.top()) < Tol && qAbs(grey.bottom() - bandMm.bottom()) < Tol,
        qPrintable(QStringLiteral("band %1..%2").arg(grey.top()).arg(grey.bottom())));
    QCOMPARE_LT(qAbs(grey.left() - 10), Tol);
    QCOMPARE_LT(qAbs(grey.right() - 200), Tol);

    // The label whitens its box (text width by stored height), centred in the band.
    const QRectF white = InkPage::boundsMm(page, bandMm, [](QRgb p) { return InkPage::isWhite(p); });
    // The band around the label is grey, so the bounds of the white pixels inside the band are the
    // label's own box. A null result would mean that no box was whitened.
    QVERIFY(!white.isNull());
    QCOMPARE_LT(qAbs(white.top() - (bandTopMm + 5)), Tol);
    QCOMPARE_LT(qAbs(white.bottom() - (bandTopMm + 13)), Tol);
    // 105 mm is the middle of the band, which runs from 10 to 200, and also the middle of the 210
    // mm page.
    QCOMPARE_LT(qAbs(centre(white) - 105), Tol);
    QVERIFY(white.left() >= 10 - Tol && white.right() <= 200 + Tol);

    // Black text lies in the white box, and nothing at all outside the band.
    const QRectF text = InkPage::boundsMm(page, bandMm, [](QRgb p) { return qGray(p) < 100; });
    // QRectF::contains() is false for a null rectangle, so this also fails when no dark text was
    // printed.
    QVERIFY(white.contains(text));
    // Looser than Tol because this measures the ink of the glyphs, whose side bearings shift it a
    // little from the middle of the text's width.
    QCOMPARE_LT(qAbs(centre(text) - 105), 1.0);
    // The fixture's picture box and memo are still empty here, so this also shows that items
    // without content leave no ink.
    QCOMPARE(InkPage::inkOutside(page, { bandMm }), 0);
}

void TestReport::pictureStretchesOverItsBox_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("one pixel") << QSize(1, 1);
    QTest::newRow("wide") << QSize(400, 50);
    QTest::newRow("tall") << QSize(30, 500);
}

void TestReport::pictureStretchesOverItsBox()
{
    // The size of one colour half; the picture is twice as wide. "one pixel" therefore gives a 2
    // by 1 picture and "wide" an 800 by 50 one.
    QFETCH(QSize, size);
    Fixture f;
    f.band.setColor(Qt::white);
    // Left half red, right half blue: stretching without keeping proportions puts the seam
    // in the middle of the box whatever the picture's shape.
    QImage picture(size.width() * 2, size.height(), QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    f.image.setPicture(picture);

    const QImage page = InkPage::render(f.report);
    const QRectF box(30, 40, 60, 50);
    const QRectF ink = inkMm(page);
    QCOMPARE_LT(qAbs(ink.left() - box.left()), Tol);
    QCOMPARE_LT(qAbs(ink.top() - box.top()), Tol);
    QCOMPARE_LT(qAbs(ink.right() - box.right()), Tol);
    QCOMPARE_LT(qAbs(ink.bottom() - box.bottom()), Tol);
    // Comparing red with blue, instead of asking for pure red, still sorts pixels that scaling
    // blended at the seam. The box spans 30..90 mm, so the seam belongs at 60, with a wider bound
    // to allow for that blending.
    const QRectF red = InkPage::boundsMm(page, box, [](QRgb p) { return qRed(p) > qBlue(p); });
    QCOMPARE_LT(qAbs(red.right() - 60), 0.3);

    // An emptied box prints nothing.
    f.image.clearPicture();
    QVERIFY(inkMm(InkPage::render(f.report)).isNull());
}

void TestReport::textWrapsAndStopsAtLastWholeLine_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("expectedLines"); // -1: as many as fit in the box

    // Expected counts are runs of inked rows, not entries in the list. A new row whose letters
    // leave a blank strip within one line, such as under a detached accent, would be counted
    // twice.
    QTest::newRow("few lines") << QStringList { QStringLiteral("Жил-был"), QStringLiteral("лесу") } << 2;
    // Three entries but two expected runs, because a blank line has no ink. Its place is checked
    // separately by the distance between the two runs.
    QTest::newRow("blank line keeps its place")
        << QStringList { QStringLiteral("Один"), QString(), QStringLiteral("Три") } << 2;
    QStringList many;
    for (int i = 1; i <= 300; ++i)
        many << QStringLiteral("Строка %1").arg(i);
    // The box is 80 mm high and 11 pt is about 3.9 mm, so it holds roughly twenty lines at most
    // and 300 are sure to overflow it.
    QTest::newRow("longer than the box") << many << -1;
    QTest::newRow("one long line wraps") << QStringList { QStringLiteral("слово ").repeated(400) } << -1;
    QTest::newRow("one unbroken word wraps anywhere") << QStringList { QStringLiteral("Ш").repeated(1000) } << -1;
}

void TestReport::textWrapsAndStopsAtLastWholeLine()
{
    QFETCH(QStringList, lines);
    QFETCH(int, expectedLines);

    Fixture f;
    f.band.setColor(Qt::white);
    f.memo.setLines(cp1251Lines(lines));
    const QImage page = InkPage::render(f.report);
    const QRectF box(20, 100, 150, 80);
    // Metrics taken for the page image are in that image's pixels, so dividing by its pixels per
    // millimetre gives the line height in millimetres.
    const qreal lineMm = QFontMetricsF(f.memo.font(), &page).height() / InkPage::pxPerMm(page);

    // Every bit of ink lies inside the box, from its top.
    QCOMPARE(InkPage::inkOutside(page, { box }), 0);
    // For overflowing text the expected count comes from the pitch of these same rows. With a
    // pitch of 4.5 mm, 80 / 4.5 is 17.8 and 17 whole lines are expected; a partly cut eighteenth
    // line would add a run and fail.
    const QList<QPair<qreal, qreal>> rows = InkPage::inkRowsMm(page, box);
    QVERIFY(!rows.isEmpty());
    QVERIFY(rows.first().first >= box.top() && rows.first().first < box.top() + lineMm);
    // Printed lines: as listed, or exactly as many whole lines as the box holds.
    if (expectedLines < 0)
        QCOMPARE(rows.size(), int(box.height() / InkPage::pitchMm(rows)));
    else
        QCOMPARE(rows.size(), expectedLines);
    // Three entries occur only in the blank-line row of the table. The third line starts two line
    // heights below the first; 0.3 mm allows for first letters of different height.
    if (lines.size() == 3) // the blank line leaves a gap of one line
        QCOMPARE_GT(rows.last().first - rows.first().first, 2 * lineMm - 0.3);
    // Single entries are the two wrapping rows, by words and inside a word. The widest printed
    // line must pass 135 of the box's 150 mm.
    if (lines.size() == 1) // wrapped lines use the box's width
        QCOMPARE_GT(inkMm(page, box).width(), 0.9 * box.width());
}

void TestReport::centredTextKeepsEachLineCentred()
{
    Fixture f;
    f.memo.setAlignment(Qt::AlignHCenter);
    f.memo.setLines(cp1251Lines(
        { QStringLiteral("Ш"), QStringLiteral("ШШШШШШШШШШ"), QString(), QStringLiteral("слово ").repeated(60) }));
    const QImage page = InkPage::render(f.report);
    const QRectF box(20, 100, 150, 80);
    const QList<QPair<qreal, qreal>> rows = InkPage::inkRowsMm(page, box);
    // Two short lines plus at least two from the wrapped one; the blank line adds none. With
    // fewer, the loop below would not be testing wrapped lines.
    QVERIFY(rows.size() >= 4);
    // Each printed line, wrapped ones included, is centred on the box's middle.
    for (const auto &row : rows) {
        // A strip as wide as the box and as high as one run isolates a single printed line, so a
        // badly placed line cannot hide inside the bounds of a wider one.
        const QRectF ink = inkMm(page, QRectF(box.left(), row.first, box.width(), row.second - row.first));
        // Ink is measured, not text width, so side bearings and the space after a wrapped word may
        // move the middle slightly; hence 1.5 mm.
        QCOMPARE_LT(qAbs(centre(ink) - centre(box)), 1.5);
    }
}

void TestReport::textBoxWhitensItsBoxOnlyWhileEnabled_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void TestReport::textBoxWhitensItsBoxOnlyWhileEnabled()
{
    QFETCH(bool, enabled);
    Fixture f;
    f.band.setColor(Qt::white);
    // A red picture under the text box shows where the box paints white.
    f.image.setGeometry(0, 0, 2100, 2000);
    f.image.setPicture(solid(Qt::red));
    f.memo.setLines(cp1251Lines({ QStringLiteral("Текст") }));
    f.memo.setEnabled(enabled);

    const QImage page = InkPage::render(f.report);
    const QRectF box(20, 100, 150, 80);
    // One millimetre in from each side keeps pixels rounded across the box's edge out of the
    // check. The picture covers this whole area, so anything not red here was painted by the memo.
    const QRectF red = box.adjusted(1, 1, -1, -1);
    const QRectF unred = InkPage::boundsMm(page, red, [](QRgb p) { return !isRed(p); });
    if (enabled) {
        QCOMPARE_LT(qAbs(unred.top() - red.top()), Tol); // whitened from its top...
        QCOMPARE_LT(qAbs(unred.bottom() - red.bottom()), Tol); // ...to its bottom
        // White alone would also pass the two checks above, so dark pixels are looked for to prove
        // that the text was printed too.
        QVERIFY(!InkPage::boundsMm(page, box, [](QRgb p) { return qGray(p) < 100; }).isNull());
    } else {
        QVERIFY(unred.isNull()); // nothing printed over the picture
    }
}

void TestReport::pageItemsNeverCoverTheBand()
{
    Fixture f;
    f.label.setCaption(QStringLiteral("Зорелия"));
    f.memo.setGeometry(200, 2000, 1500, 900); // reaches 30 mm into the band
    // This box spans 175..205 by 250..290 mm: its top 7 mm lie above the band and the rest reaches
    // into it. It starts to the right of the memo's edge at 170, so it does not disturb the
    // counting of text rows.
    f.image.setGeometry(1750, 2500, 300, 400);
    f.image.setPicture(solid(Qt::red));
    QStringList many;
    for (int i = 1; i <= 100; ++i)
        many << QStringLiteral("Строка %1").arg(i);
    f.memo.setLines(cp1251Lines(many));
    const QImage withItems = InkPage::render(f.report);

    // With both items disabled the same report gives the reference for the band, so the comparison
    // needs no knowledge of how the band itself is drawn.
    f.memo.setEnabled(false);
    f.image.setEnabled(false);
    const QImage bandOnly = InkPage::render(f.report);

    // The band's strip is exactly as the band alone paints it.
    const QRect strip = InkPage::pixelsOf(withItems, QRectF(0, 257, 210, 30));
    QCOMPARE(withItems.copy(strip), bandOnly.copy(strip));
    // Above it, the text box still prints whole lines down to the band's top.
    const QList<QPair<qreal, qreal>> rows = InkPage::inkRowsMm(withItems, QRectF(20, 200, 150, 57));
    QVERIFY(!rows.isEmpty());
    QCOMPARE_LE(rows.last().second, 257.0);
    // The usable height is now the 57 mm from the memo's top to the band, not its own 90 mm. At a
    // pitch of 4.5 mm that is 12 whole lines.
    QCOMPARE(rows.size(), int((257 - 200) / InkPage::pitchMm(rows)));
    // The picture must be cut at the band, not dropped: red has to remain between 250 and 257 mm.
    QVERIFY(!InkPage::boundsMm(withItems, QRectF(175, 250, 35, 7), isRed).isNull());
}

void TestReport::sameMillimetresAtEveryResolution()
{
    Fixture f;
    f.label.setCaption(QStringLiteral("Зорелия"));
    f.image.setPicture(InkPage::sweepPicture());
    f.memo.setLines(cp1251Lines({ QStringLiteral("Первая строка"), QStringLiteral("Вторая строка") }));

    // The finest rendering is the reference, since its own rounding error is smallest.
    const QImage fine = InkPage::render(f.report, 12);
    for (qreal pxPerMm : { 4.0, 7.5 }) {
        const QImage coarse = InkPage::render(f.report, pxPerMm);
        // One and a half pixels of the coarser page: 0.375 mm at 4 px/mm and 0.2 mm at 7.5.
        const qreal tol = 1.5 / pxPerMm;
        // The picture, the memo and the band are compared one by one, because bounds over the
        // whole page would hide a shift of an item lying inside them.
        for (const QRectF &region : { QRectF(30, 40, 60, 50), QRectF(20, 100, 150, 80), QRectF(10, 257, 190, 30) }) {
            const QRectF a = inkMm(fine, region);
            const QRectF b = inkMm(coarse, region);
            QVERIFY2(qAbs(a.left() - b.left()) < tol && qAbs(a.top() - b.top()) < tol
                    && qAbs(a.right() - b.right()) < tol && qAbs(a.bottom() - b.bottom()) < tol,
                qPrintable(QStringLiteral("%1 px/mm differs at %2,%3: %4 %5 %6 %7 vs %8 %9 %10 %11")
                               .arg(pxPerMm)
                               .arg(region.x())
                               .arg(region.y())
                               .arg(a.left())
                               .arg(a.top())
                               .arg(a.right())
                               .arg(a.bottom())
                               .arg(b.left())
                               .arg(b.top())
                               .arg(b.right())
                               .arg(b.bottom())));
        }
    }
}

void TestReport::pagedDevicesMeasureFromPaperCorner_data()
{
    QTest::addColumn<bool>("throughPrinter");
    QTest::newRow("QPrinter to PDF") << true;
    QTest::newRow("QPdfWriter") << false;
}

// A painter on a QPrinter or QPdfWriter normally starts at the page margins, not at the paper's
// corner. Printing to both and measuring the rendered PDF shows whether the report makes up for
// that offset.
void TestReport::pagedDevicesMeasureFromPaperCorner()
{
    QFETCH(bool, throughPrinter);
    if (!InkPage::havePdfToPng())
        QSKIP("pdftoppm (poppler-utils) is needed to look at the PDF");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    Fixture f;
    f.band.setColor(Qt::white);
    f.label.setCaption(QStringLiteral("Зорелия"));
    f.image.setPicture(InkPage::sweepPicture());
    QStringList many;
    for (int i = 1; i <= 300; ++i)
        many << QStringLiteral("Строка %1").arg(i);
    f.memo.setLines(cp1251Lines(many));
    // Each device lives only inside its branch, so it is destroyed before pdfPages reads the file.
    // The two also work at different resolutions, which must not change the millimetres.
    if (throughPrinter) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        f.report.print(printer);
    } else {
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        f.report.print(writer);
    }

    // One A4 page, the picture box 30..90 by 40..90 mm from the paper's corner.
    const QList<QImage> pages = InkPage::pdfPages(pdf, 100);
    // Overflowing text is cut, not carried to a second page. The check also guards the pages[0]
    // accesses below.
    QCOMPARE(pages.size(), 1);
    QCOMPARE_LT(qAbs(pages[0].width() - 827), 2); // 210 mm at 100 dpi
    QCOMPARE_LT(qAbs(pages[0].height() - 1169), 2);
    // The region leaves 5 mm around the expected box, so a shifted or enlarged picture is measured
    // as such and not clipped to the right answer.
    const QRectF picture = inkMm(pages[0], QRectF(25, 35, 70, 60));
    // A pixel at 100 dpi is 0.254 mm, so this is about a pixel and a half.
    const qreal tol = 0.4;
    QVERIFY2(qAbs(picture.left() - 30) < tol && qAbs(picture.top() - 40) < tol && qAbs(picture.right() - 90) < tol
            && qAbs(picture.bottom() - 90) < tol,
        qPrintable(QStringLiteral("picture at %1,%2..%3,%4")
                       .arg(picture.left())
                       .arg(picture.top())
                       .arg(picture.right())
                       .arg(picture.bottom())));
    // The long text ends above the band and the band's label is centred in it.
    QCOMPARE(
        InkPage::inkOutside(pages[0], { QRectF(30, 40, 60, 50), QRectF(20, 100, 150, 157), QRectF(10, 257, 190, 30) }),
        0);
    // The band is white here, so the label's text is the only ink in this region.
    QCOMPARE_LT(qAbs(centre(inkMm(pages[0], QRectF(10, 257, 190, 30))) - 105), 1.0);
}

void TestReport::loadLinesReadsFileOrRaisesKeepingLines()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("b1.txt")));
    // Opened without QIODevice::Text, so the carriage returns and line feeds reach the disk
    // exactly as written on any platform.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xCF\xE5\xF0\xE2\xE0\xFF\r\n\r\nend");
    file.close();

    ReportMemo memo;
    // The file was created in lower case and is asked for in upper case, so on a case-sensitive
    // file system the load has to find it regardless of case. Bytes must come back undecoded,
    // without line endings, with the blank line kept and the last line accepted without a line
    // break.
    memo.loadLines(dir.filePath(QStringLiteral("B1.TXT")));
    QCOMPARE(memo.lines(), (QList<QByteArray> { "\xCF\xE5\xF0\xE2\xE0\xFF", "", "end" }));

    const QString missing = dir.filePath(QStringLiteral("b2.txt"));
    try {
        memo.loadLines(missing);
        QFAIL("a missing file must raise");
    } catch (const Error &error) {
        QCOMPARE(error.message(), QStringLiteral("Cannot open file %1").arg(missing));
    }
    // The three lines loaded earlier must survive the failed load.
    QCOMPARE(memo.lines().size(), 3);
}

void TestReport::previewShowsOnePageAndReturnsWhenClosed()
{
    Fixture f;
    f.label.setCaption(QStringLiteral("Зорелия"));
    f.image.setPicture(InkPage::sweepPicture());
    // Stays -1 if the dialog has no preview widget, which sets that failure apart from a wrong
    // page count.
    int pages = -1;
    bool sawDialog = false;
    // Runs inside the dialog's own event loop, once it is showing.
    QTimer::singleShot(0, [&] {
        // The timer is armed before preview() because that call blocks until the dialog closes. It
        // fires once, so the dialog must already be the active modal widget by then.
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        sawDialog = true;
        if (auto *view = dialog->findChild<QPrintPreviewWidget *>())
            pages = view->pageCount();
        // Ends the dialog's event loop; without it preview() would not return and the test would
        // hang.
        dialog->reject();
    });
    ReportPreview dialog;
    f.report.preview(dialog);
    QVERIFY(sawDialog);
    QCOMPARE(pages, 1);
}

void TestReport::previewHandlerStandsInForDialog()
{
    // A preview handed in stands in for the dialog, and its error reaches the caller.
    struct StandIn final : ReportPreview
    {
        void exec(const Report &report, QWidget *) override
        {
            // Recorded before the possible error, so a failing call is noted as well.
            shown.append(&report);
            if (fail)
                raise(QStringLiteral("Printing failed"));
        }
        QList<const Report *> shown;
        bool fail = false;
    };
    Fixture f;
    StandIn standIn;
    f.report.preview(standIn);
    // Compares addresses: the handler must receive this very report, exactly once.
    QCOMPARE(standIn.shown, (QList<const Report *> { &f.report }));
    standIn.fail = true;
    QVERIFY_THROWS_EXCEPTION(Error, f.report.preview(standIn));
}

// With widgets in use this macro creates a QApplication, which the fonts and the preview dialog
// need. The moc file is included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(TestReport)
#include "tst_report.moc"
