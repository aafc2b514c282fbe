// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A real page and a real gallery item of the sample book printed through QPrinter into PDF
// files, turned into PNG pages by poppler, for people to look at and for a coarse check of
// where the ink fell. Runs only when the disc folder holds the book; the files are written
// into the folder "look" beside this test's executable.

#include "inkpage.h"
#include "readerharness.h"

#include "platform/report/reportpreview.h"
#include "platform/widgets/bitbtn.h"
#include "platform/widgets/checkbox.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"
#include "reader/print/reportlayouts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QPrinter>
#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;
using InkPage::inkMm;

namespace {

constexpr int Dpi = 50;
constexpr qreal Tol = 1.2; // mm, two pixels and a little at 50 dpi

const QRectF PagePicture(78.32, 40.22, 52.92, 64.82);
const QRectF PageTextBelowPicture(10.58, 110.07, 188.65, 258.64 - 110.07);
const QRectF PageBand(10, 258.64, 190.08, 28.36);
const QRectF PhotoPicture(37.04, 43.04, 141.11, 97.01);
const QRectF PhotoText(12.70, 141.46, 186.27, 258.78 - 141.46);
const QRectF PhotoBand(10, 258.78, 189.79, 28.22);

QString discFolder()
{
    const QString disc = qEnvironmentVariable("LUMORA_DISC_DIR");
    for (const char *part : { "pic", "text", "fotos", "data/pages.dat", "data/co.ttf" })
        if (disc.isEmpty() || !QFileInfo::exists(disc + QLatin1Char('/') + QLatin1String(part)))
            return QString();
    return disc;
}

bool near(const QRectF &a, const QRectF &b)
{
    return qAbs(a.left() - b.left()) < Tol && qAbs(a.top() - b.top()) < Tol && qAbs(a.right() - b.right()) < Tol
        && qAbs(a.bottom() - b.bottom()) < Tol;
}

QString mm(const QRectF &r)
{
    return QStringLiteral("%1..%2 across, %3..%4 down").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom());
}

} // namespace

class TestPrintlook : public QObject
{
    Q_OBJECT

    QString m_disc;
    QString m_out;

    // Runs command with the preview replaced by printing into pdf; the PDF's pages as PNG.
    QList<QImage> printToPdf(ReaderHarness &h, const std::function<void()> &command, const QString &name)
    {
        const QString pdf = m_out + QLatin1Char('/') + name + QStringLiteral(".pdf");
        QFile::remove(pdf);
        for (const QString &old : QDir(m_out).entryList({ name + QStringLiteral(".pdf-page*.png") }))
            QFile::remove(m_out + QLatin1Char('/') + old);
        h.preview.handler = [&pdf](const Report &report, QWidget *) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            report.print(printer);
        };
        command();
        h.preview.handler = {};
        if (!QFileInfo::exists(pdf))
            return {};
        return InkPage::pdfPages(pdf, Dpi);
    }

private slots:
    void initTestCase()
    {
        m_disc = discFolder();
        if (m_disc.isEmpty())
            QSKIP("the disc folder holds no sample book");
        if (!InkPage::havePdfToPng())
            QSKIP("pdftoppm is not installed");
        m_out = QCoreApplication::applicationDirPath() + QStringLiteral("/look");
        QVERIFY(QDir().mkpath(m_out));
        // The reader makes the book's two fonts available on start; the recording desktop
        // only notes that, so they are added here.
        for (const char *font : { "/data/co.ttf", "/data/Times.ttf" })
            QFontDatabase::addApplicationFont(m_disc + QLatin1String(font));
    }

    // The second page with its text and picture: one A4 page, picture in its box, text
    // below it, the titles in the band at the foot.
    void pageReport()
    {
        ReaderHarness h;
        TFmMain &w = h.startAt(m_disc + QStringLiteral("/Lumora"));
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
        w.control<SpeedButton>("SBNext")->click();
        w.control<SpeedButton>("SBPrint")->click();
        w.control<CheckBox>("CBPicP")->setChecked(true);

        const QList<QImage> pages = printToPdf(
            h, [&] { w.control<BitBtn>("BitBtn9")->click(); }, QStringLiteral("page-report"));
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
        QCOMPARE(pages.size(), 1);
        const QImage &page = pages[0];
        // A4 portrait; poppler rounds the pixel size up.
        QVERIFY2(qAbs(page.width() - 210 / 25.4 * Dpi) < 1 && qAbs(page.height() - 297 / 25.4 * Dpi) < 1,
            qPrintable(QStringLiteral("%1 x %2 pixels").arg(page.width()).arg(page.height())));
        qInfo("page report: \"%s\", %lld text lines; PNG beside %s", qPrintable(w.pageReport().QRLabel2.caption()),
            qint64(w.pageReport().QRMemo1.lines().size()), qPrintable(m_out));

        const QRectF picture = inkMm(page, PagePicture.adjusted(-4, -4, 4, 4));
        QVERIFY2(near(picture, PagePicture), qPrintable(mm(picture)));
        const QRectF text = inkMm(page, PageTextBelowPicture);
        QVERIFY2(!text.isNull() && text.top() < PageTextBelowPicture.top() + 3, qPrintable(mm(text)));
        QVERIFY(!inkMm(page, PageBand).isNull());
        QCOMPARE(InkPage::inkOutside(page, { PagePicture, PageTextBelowPicture, PageBand }), 0);
    }

    // The third gallery item: picture, centred description, caption in the band.
    void photoReport()
    {
        ReaderHarness h;
        TFmMain &w = h.startAt(m_disc + QStringLiteral("/Lumora"));
        w.control<SpeedButton>("SBFoto")->click();
        w.control<SpeedButton>("SBFNext")->click();
        w.control<SpeedButton>("SBFNext")->click();
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));

        const QList<QImage> pages = printToPdf(
            h, [&] { w.control<SpeedButton>("SBFPrint")->click(); }, QStringLiteral("photo-report"));
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
        QCOMPARE(pages.size(), 1);
        const QImage &page = pages[0];
        qInfo("photo report: \"%s\", %lld description lines", qPrintable(w.photoReport().QRLabel4.caption()),
            qint64(w.photoReport().QRMemo2.lines().size()));

        const QRectF picture = inkMm(page, PhotoPicture.adjusted(-4, -4, 4, 1.2));
        QVERIFY2(near(picture, PhotoPicture), qPrintable(mm(picture)));
        const QRectF text = inkMm(page, PhotoText);
        QVERIFY2(!text.isNull() && qAbs(text.center().x() - PhotoText.center().x()) < 3, qPrintable(mm(text)));
        QVERIFY(!inkMm(page, PhotoBand).isNull());
        QCOMPARE(InkPage::inkOutside(page, { PhotoPicture, PhotoText, PhotoBand }), 0);
    }
};

QTEST_MAIN(TestPrintlook)
#include "tst_printlook.moc"
