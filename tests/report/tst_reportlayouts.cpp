// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page report and the photo report as they print: where their ink falls on A4, in
// millimetres, for every combination of the print options, and in a real PDF.

#include "inkpage.h"

#include "platform/core/cp1251.h"
#include "reader/print/reportlayouts.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace Lumora;
using InkPage::inkMm;

namespace {

constexpr qreal Tol = 0.15; // mm

// Stored places, in millimetres.
const QRectF PagePicture(78.32, 40.22, 52.92, 64.82);
const qreal PageTextLeft = 10.58, PageTextRight = 199.23, PageTextHeight = 165.36;
const qreal PageBandTop = 258.64;
const QRectF PageTitle(10, 260.76, 190.08, 7.62); // QRLabel1's strip across the band
const QRectF PageHeading(10, 274.30, 190.08, 7.62); // QRLabel2's strip
const QRectF PhotoPicture(37.04, 43.04, 141.11, 97.01);
const QRectF PhotoText(12.70, 141.46, 186.27, 137.58);
const qreal PhotoBandTop = 258.78;
const QRectF PhotoCaption(10, 269.36, 189.79, 7.76); // QRLabel4's strip

QList<QByteArray> cp1251Lines(const QStringList &lines)
{
    QList<QByteArray> bytes;
    for (const QString &line : lines)
        bytes.append(ToCp1251(line));
    return bytes;
}

QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Строка номер %1").arg(i);
    return lines;
}

const QStringList Story {
    QStringLiteral("Жил-был в дремучем лесу маленький ёжик по имени Колючка. Каждое утро он "
                   "выходил из своей норки, умывался росой и отправлялся искать грибы и ягоды."),
    QString(),
    QStringLiteral("Однажды он встретил старую сову, которая знала все тропинки леса."),
};

qreal centre(const QRectF &r)
{
    return (r.left() + r.right()) / 2;
}

bool near(const QRectF &a, const QRectF &b, qreal tol)
{
    return qAbs(a.left() - b.left()) < tol && qAbs(a.top() - b.top()) < tol && qAbs(a.right() - b.right()) < tol
        && qAbs(a.bottom() - b.bottom()) < tol;
}

QString mm(const QRectF &r)
{
    return QStringLiteral("%1..%2 across, %3..%4 down").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom());
}

qreal lineMm(const ReportMemo &memo, const QImage &page)
{
    return QFontMetricsF(memo.font(), &page).height() / InkPage::pxPerMm(page);
}

// The page report as the print options leave it.
void applyOptions(PageReport &r, bool text, bool picture)
{
    r.QRImage1.setPicture(picture ? InkPage::sweepPicture() : QImage());
    r.QRMemo1.setTop(picture ? PageReport::MemoTopBelowPicture : PageReport::MemoTopAtPicture);
    r.QRMemo1.setEnabled(text);
}

// Where a label's ink falls in its strip of the band; null when it printed nothing.
QRectF labelInk(const QImage &page, const QRectF &strip)
{
    return inkMm(page, strip);
}

} // namespace

class TestReportLayouts : public QObject
{
    Q_OBJECT

private slots:
    void pageReportFollowsOptions_data();
    void pageReportFollowsOptions();
    void longPageTextStopsAtLastWholeLine_data();
    void longPageTextStopsAtLastWholeLine();
    void bandLabelsStayReadableUnderLongText_data();
    void bandLabelsStayReadableUnderLongText();
    void photoReportPrintsPictureCentredTextAndCaption();
    void eachReportPrintsOnePdfPage_data();
    void eachReportPrintsOnePdfPage();
};

void TestReportLayouts::pageReportFollowsOptions_data()
{
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("picture");
    QTest::newRow("text only (as at start)") << true << false;
    QTest::newRow("text and picture") << true << true;
    QTest::newRow("picture only") << false << true;
    QTest::newRow("neither") << false << false;
}

void TestReportLayouts::pageReportFollowsOptions()
{
    QFETCH(bool, text);
    QFETCH(bool, picture);

    PageReport r;
    r.QRLabel2.setCaption(QStringLiteral("Глава первая. Ёжик"));
    r.QRMemo1.setLines(cp1251Lines(Story));
    applyOptions(r, text, picture);
    const QImage page = InkPage::render(r.QuickRep1);
    QList<QRectF> allowed { PageTitle, PageHeading };

    // The picture fills 78.3..131.2 across and 40.2..105.0 down, or nothing is there.
    // The sweep has no grey: its blue or red channel stands well apart from the others.
    const QRectF pictureInk = InkPage::boundsMm(
        page, PagePicture, [](QRgb p) { return qAbs(qBlue(p) - qGreen(p)) > 30 || qAbs(qRed(p) - qGreen(p)) > 30; });
    if (picture) {
        QVERIFY2(near(pictureInk, PagePicture, Tol), qPrintable(mm(pictureInk)));
        allowed << PagePicture;
    }

    // The text starts at 110.1 below the picture, or at 40.2 in its place, left-aligned.
    const qreal top = picture ? 110.07 : 40.22;
    const QRectF textBox(PageTextLeft, top, PageTextRight - PageTextLeft, PageTextHeight);
    const QRectF textInk = InkPage::boundsMm(page, textBox, [](QRgb p) { return qGray(p) < 100; });
    if (text) {
        QVERIFY2(!textInk.isNull(), "the page text printed");
        QVERIFY2(textInk.top() >= top && textInk.top() < top + lineMm(r.QRMemo1, page), qPrintable(mm(textInk)));
        QCOMPARE_LT(textInk.left() - PageTextLeft, 1.0);
        QCOMPARE_LE(textInk.right(), PageTextRight);
        allowed << textBox;
    } else if (!picture) {
        QVERIFY(inkMm(page, textBox).isNull());
    }

    // Both band labels print, centred in the band from 258.6 to 287.0.
    for (const QRectF &strip : { PageTitle, PageHeading }) {
        const QRectF ink = labelInk(page, strip);
        QVERIFY2(!ink.isNull(), qPrintable(mm(strip)));
        QCOMPARE_LT(qAbs(centre(ink) - 105.04), 1.5);
        QVERIFY(ink.top() >= PageBandTop && ink.bottom() <= 287.0);
    }
    // Nothing anywhere else.
    QCOMPARE(InkPage::inkOutside(page, allowed), 0);
}

void TestReportLayouts::longPageTextStopsAtLastWholeLine_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<qreal>("bottom"); // where the text's room ends, mm
    QTest::newRow("text at 40.2, box ends at 205.6") << false << 40.22 + PageTextHeight;
    QTest::newRow("text at 110.1, stops at the band") << true << PageBandTop;
}

void TestReportLayouts::longPageTextStopsAtLastWholeLine()
{
    QFETCH(bool, picture);
    QFETCH(qreal, bottom);

    PageReport r;
    r.QRMemo1.setLines(cp1251Lines(numberedLines(400)));
    applyOptions(r, true, picture);
    const QImage page = InkPage::render(r.QuickRep1);

    const qreal top = r.QRMemo1.top() / 10;
    const QRectF room(PageTextLeft, top, PageTextRight - PageTextLeft, bottom - top);
    const QList<QPair<qreal, qreal>> rows = InkPage::inkRowsMm(page, room);
    // As many whole lines as fit, the last ending inside the room, and no ink below it
    // other than the band's labels.
    const qreal line = InkPage::pitchMm(rows);
    QCOMPARE(rows.size(), int((bottom - top) / line));
    QCOMPARE_LE(rows.last().second, bottom);
    QCOMPARE_GT(rows.last().second, bottom - line - Tol);
    QList<QRectF> allowed { room, PageTitle, PageHeading };
    if (picture)
        allowed << PagePicture;
    QCOMPARE(InkPage::inkOutside(page, allowed), 0);
}

void TestReportLayouts::bandLabelsStayReadableUnderLongText_data()
{
    QTest::addColumn<bool>("photo");
    QTest::newRow("page report, text below the picture") << false;
    QTest::newRow("photo report") << true;
}

void TestReportLayouts::bandLabelsStayReadableUnderLongText()
{
    QFETCH(bool, photo);
    PageReport pageReport;
    PhotoReport photoReport;
    ReportMemo &memo = photo ? photoReport.QRMemo2 : pageReport.QRMemo1;
    const Report &report = photo ? photoReport.QuickRep2 : pageReport.QuickRep1;
    const qreal bandTop = photo ? PhotoBandTop : PageBandTop;
    if (!photo)
        applyOptions(pageReport, true, true);
    memo.setLines(cp1251Lines(numberedLines(400)));
    const QImage withText = InkPage::render(report);
    memo.setEnabled(false);
    const QImage bandOnly = InkPage::render(report);

    // The band's strip prints exactly as without any text: no text, no white box over it.
    const QRect strip = InkPage::pixelsOf(withText, QRectF(0, bandTop, 210, 297 - bandTop));
    QCOMPARE(withText.copy(strip), bandOnly.copy(strip));
    QVERIFY(!inkMm(withText, QRectF(0, bandTop - 10, 210, 10)).isNull()); // text up to the band
}

void TestReportLayouts::photoReportPrintsPictureCentredTextAndCaption()
{
    PhotoReport r;
    r.QRLabel4.setCaption(QStringLiteral("Карта Зорелии"));
    r.QRMemo2.setLines(cp1251Lines(Story));
    r.QRImage2.setPicture(InkPage::sweepPicture(300, 90));
    const QImage page = InkPage::render(r.QuickRep2);

    // The picture fills 37.0..178.1 across and 43.0..140.0 down.
    const QRectF picture = inkMm(page, PhotoPicture.adjusted(-2, -2, 2, 0));
    QVERIFY2(near(picture, PhotoPicture, Tol), qPrintable(mm(picture)));

    // The description starts at 141.5 and every printed line is centred in its box.
    const QRectF room = PhotoText.adjusted(0, 0, 0, PhotoBandTop - PhotoText.bottom());
    const QList<QPair<qreal, qreal>> rows = InkPage::inkRowsMm(page, room);
    QVERIFY(rows.size() >= 3);
    QVERIFY(rows.first().first >= PhotoText.top() && rows.first().first < PhotoText.top() + lineMm(r.QRMemo2, page));
    for (const auto &row : rows) {
        const QRectF ink = inkMm(page, QRectF(room.left(), row.first, room.width(), row.second - row.first));
        QCOMPARE_LT(qAbs(centre(ink) - centre(PhotoText)), 1.5);
    }

    // The caption is centred in the band, and nothing prints anywhere else.
    const QRectF caption = labelInk(page, PhotoCaption);
    QVERIFY(!caption.isNull());
    QCOMPARE_LT(qAbs(centre(caption) - 104.89), 1.5);
    QCOMPARE(InkPage::inkOutside(page, { PhotoPicture, room, PhotoCaption }), 0);
}

void TestReportLayouts::eachReportPrintsOnePdfPage_data()
{
    QTest::addColumn<bool>("photo");
    QTest::newRow("page report") << false;
    QTest::newRow("photo report") << true;
}

void TestReportLayouts::eachReportPrintsOnePdfPage()
{
    QFETCH(bool, photo);
    if (!InkPage::havePdfToPng())
        QSKIP("pdftoppm (poppler-utils) is needed to look at the PDF");

    // LUMORA_REPORT_PDF_DIR keeps the PDFs and their PNG pages for people to look at.
    QTemporaryDir temp;
    const QString keep = qEnvironmentVariable("LUMORA_REPORT_PDF_DIR");
    const QDir dir(keep.isEmpty() ? temp.path() : keep);
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    const QString pdf = dir.filePath(photo ? QStringLiteral("photo-report.pdf") : QStringLiteral("page-report.pdf"));

    PageReport pageReport;
    PhotoReport photoReport;
    QStringList text = Story;
    text << numberedLines(400);
    if (photo) {
        photoReport.QRLabel4.setCaption(QStringLiteral("Карта Зорелии"));
        photoReport.QRMemo2.setLines(cp1251Lines(text));
        photoReport.QRImage2.setPicture(InkPage::sweepPicture(300, 90));
    } else {
        pageReport.QRLabel2.setCaption(QStringLiteral("Глава первая. Ёжик"));
        pageReport.QRMemo1.setLines(cp1251Lines(text));
        applyOptions(pageReport, true, true);
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    (photo ? photoReport.QuickRep2 : pageReport.QuickRep1).print(printer);

    // However long the text, one A4 page, with the picture where the layout puts it.
    const QList<QImage> pages = InkPage::pdfPages(pdf, 50);
    QCOMPARE(pages.size(), 1);
    QCOMPARE_LT(qAbs(pages[0].width() - 413), 2); // 210 mm at 50 dpi
    QCOMPARE_LT(qAbs(pages[0].height() - 585), 2);
    const QRectF box = photo ? PhotoPicture : PagePicture;
    const QRectF picture = inkMm(pages[0], box.adjusted(-2, -2, 2, 0));
    QVERIFY2(near(picture, box, 0.8), qPrintable(mm(picture)));
    const QRectF caption = labelInk(pages[0], photo ? PhotoCaption : PageHeading);
    QCOMPARE_LT(qAbs(centre(caption) - 105), 1.5);
}

QTEST_MAIN(TestReportLayouts)
#include "tst_reportlayouts.moc"
