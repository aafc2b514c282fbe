// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print commands seen from outside: what reaches the report, what the preview would
// print, and how the window and the taskbar are moved around the preview.

#include "printjournal.h"

#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/media/mediaplayer.h"
#include "platform/widgets/bitbtn.h"
#include "platform/widgets/checkbox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"

#include <QApplication>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;
using InkPage::inkMm;

namespace {

constexpr qreal Tol = 0.4; // mm, two pixels at the journal's resolution

// Stored places on the paper, in millimetres.
const QRectF PagePicture(78.32, 40.22, 52.92, 64.82);
const qreal PageTextLeft = 10.58, PageTextWidth = 188.65;
const qreal PageTextBelowPicture = 110.07, PageTextAtPicture = 40.22;
const QRectF PageBand(10, 258.64, 190.08, 28.36);
const QRectF PageHeadingStrip(10, 274.30, 190.08, 7.62); // QRLabel2
const QRectF PhotoPicture(37.04, 43.04, 141.11, 97.01);
const QRectF PhotoText(12.70, 141.46, 186.27, 258.78 - 141.46); // cut at the band
const QRectF PhotoBand(10, 258.78, 189.79, 28.22);

QColor colourAt(const QImage &page, const QPointF &mm)
{
    return page.pixelColor(qFloor(mm.x() * PrintJournal::PxPerMm), qFloor(mm.y() * PrintJournal::PxPerMm));
}

QStringList text(const QList<QByteArray> &lines)
{
    QStringList out;
    for (const QByteArray &line : lines)
        out << FromCp1251(line);
    return out;
}

QAbstractButton *button(TFmMain &w, const QString &name)
{
    auto *b = w.findChild<QAbstractButton *>(name);
    if (!b)
        qFatal("no button %s", qPrintable(name));
    return b;
}

bool sameFolder(const QString &a, const QString &b)
{
    return QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

// The two print commands: the button that opens their place, the one that prints and the
// report they fill.
void addPrintCommandRows()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("closer");
    QTest::addColumn<QString>("report");
    QTest::newRow("page") << "SBPrint"
                          << "BitBtn9"
                          << "BitBtn8"
                          << "QuickRep1";
    QTest::newRow("photo") << "SBFoto"
                           << "SBFPrint"
                           << "SBFClose"
                           << "QuickRep2";
}

} // namespace

class TestPrintcommands : public QObject
{
    Q_OBJECT

private slots:
    // Window up 1000 pixels and taskbar shown for the preview; afterwards the folder is the
    // current directory again, the taskbar hidden and the window back at 0.
    void previewSequence_data() { addPrintCommandRows(); }

    void previewSequence()
    {
        QFETCH(QString, opener);
        QFETCH(QString, printer);
        QFETCH(QString, report);
        ReaderHarness h;
        TFmMain &w = h.start();
        h.desktop.hideTaskbar();
        button(w, opener)->click();
        const QRect before = w.frameGeometry();
        const QString folder = h.book.folder();
        QTemporaryDir elsewhere;

        PrintJournal journal(h, w);
        QRect during;
        journal.duringPreview = [&] {
            during = w.frameGeometry();
            // The print dialog may leave another folder current.
            QDir::setCurrent(elsewhere.path());
        };
        button(w, printer)->click();

        QCOMPARE(journal.log,
            QStringList({ QStringLiteral("showTaskbar, top -1000, taskbar shown"),
                QStringLiteral("preview %1, top -1000, taskbar shown").arg(report),
                QStringLiteral("setCurrentDirectory %1, top -1000, taskbar shown").arg(folder),
                QStringLiteral("hideTaskbar, top -1000, taskbar hidden") }));
        // Only the top edge moves, and it comes back to 0.
        QCOMPARE(during, before.translated(0, -1000 - before.y()));
        QCOMPARE(w.frameGeometry(), before.translated(0, -before.y()));
        QVERIFY(sameFolder(QDir::currentPath(), folder));
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
        // The command leaves its panel open.
        QVERIFY(!(report == QLatin1String("QuickRep1") ? static_cast<QWidget *>(w.control<PrintPanel>("PnlPrint"))
                                                       : w.control<GalleryPanel>("PnlFoto"))
                     ->isHidden());
    }

    // The real preview dialog: the window stands up and the taskbar shows while it is open,
    // and the command goes on once it closes.
    void realPreviewDialog()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        h.desktop.hideTaskbar();
        w.control<SpeedButton>("SBPrint")->click();
        PrintJournal journal(h, w);
        h.preview.handler = {};
        QString seen;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            seen = dialog ? QStringLiteral("preview dialog, ") + journal.where() : QStringLiteral("no dialog");
            if (dialog)
                dialog->reject();
        });
        w.control<BitBtn>("BitBtn9")->click();

        QCOMPARE(seen, QStringLiteral("preview dialog, top -1000, taskbar shown"));
        QCOMPARE(journal.log.last(), QStringLiteral("hideTaskbar, top -1000, taskbar hidden"));
        QCOMPARE(w.y(), 0);
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
    }

    // A preview that fails gives the window, the taskbar and the folder back before the
    // error box shows.
    void previewFailureRestoresFirst_data() { addPrintCommandRows(); }

    void previewFailureRestoresFirst()
    {
        QFETCH(QString, opener);
        QFETCH(QString, printer);
        QFETCH(QString, report);
        ReaderHarness h;
        TFmMain &w = h.start();
        h.desktop.hideTaskbar();
        button(w, opener)->click();
        const QString folder = h.book.folder();
        QTemporaryDir elsewhere;

        PrintJournal journal(h, w);
        journal.duringPreview = [&] {
            QDir::setCurrent(elsewhere.path());
            raise(QStringLiteral("Printing failed"));
        };
        button(w, printer)->click();

        QCOMPARE(journal.log,
            QStringList({ QStringLiteral("showTaskbar, top -1000, taskbar shown"),
                QStringLiteral("preview %1, top -1000, taskbar shown").arg(report),
                QStringLiteral("setCurrentDirectory %1, top -1000, taskbar shown").arg(folder),
                QStringLiteral("hideTaskbar, top -1000, taskbar hidden"),
                QStringLiteral("error Printing failed., top 0, taskbar hidden") }));
        QVERIFY(sameFolder(QDir::currentPath(), folder));
    }

    // A page without its text file shows the error text, but printing it stops with the
    // text file's own path: no preview, window and taskbar untouched.
    void missingPageText()
    {
        ReaderHarness h;
        h.book.remove(QStringLiteral("text/b1.txt"));
        TFmMain &w = h.start();
        QCOMPARE(FromCp1251(w.control<Memo>("Text")->line(0)), QStringLiteral("Страница не найдена"));
        h.desktop.hideTaskbar();
        w.control<SpeedButton>("SBPrint")->click();
        const int top = w.y();

        PrintJournal journal(h, w);
        w.control<BitBtn>("BitBtn9")->click();

        QCOMPARE(journal.log,
            QStringList { QStringLiteral("error Cannot open file %1/text/b1.txt., top %2, taskbar hidden")
                              .arg(h.book.folder())
                              .arg(top) });
        QVERIFY(journal.previews.isEmpty());
        QVERIFY(w.pageReport().QRMemo1.lines().isEmpty());
        QCOMPARE(w.y(), top);
    }

    // With the picture option on, a page showing the error picture prints the error picture.
    void errorPicturePrints()
    {
        ReaderHarness h;
        h.book.remove(QStringLiteral("pic/b2.bmp"));
        TFmMain &w = h.start();
        w.control<SpeedButton>("SBNext")->click();
        QCOMPARE(ReaderHarness::pictureColor(w.control<PictureBox>("Img")), BookFixture::errorColor());
        w.control<SpeedButton>("SBPrint")->click();
        w.control<CheckBox>("CBPicP")->click();

        PrintJournal journal(h, w);
        w.control<BitBtn>("BitBtn9")->click();

        QCOMPARE(journal.previews.size(), 1);
        QCOMPARE(colourAt(journal.previews[0].page, PagePicture.center()), BookFixture::errorColor());
        QCOMPARE(w.pageReport().QRLabel2.caption(), QStringLiteral("Дорога"));
        QCOMPARE(text(w.pageReport().QRMemo1.lines()), QStringList({ "История 2", "вторая строка" }));
    }

    // A book's identity file names the window, the gallery button's hint and the printed
    // page; without it they stay the built-in ones.
    void bookIdentity_data()
    {
        QTest::addColumn<QByteArray>("identity");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("none") << QByteArray() << QStringLiteral("Зорелия")
                              << QStringLiteral("Фотографии и карты библейских мест");
        QTest::newRow("name and hint") << ToCp1251(QStringLiteral("Ёжик\r\n\r\nФото леса\r\n"))
                                       << QStringLiteral("Ёжик") << QStringLiteral("Фото леса");
    }
    void bookIdentity()
    {
        QFETCH(QByteArray, identity);
        QFETCH(QString, name);
        QFETCH(QString, hint);
        ReaderHarness h;
        if (!identity.isEmpty())
            h.book.write(QStringLiteral("data/book.dat"), identity);
        TFmMain &w = h.start();
        QCOMPARE(w.windowTitle(), name);
        QCOMPARE(w.control<SpeedButton>("SBFoto")->hint(), hint);
        w.control<SpeedButton>("SBPrint")->click();
        PrintJournal journal(h, w);
        w.control<BitBtn>("BitBtn9")->click();
        QCOMPARE(w.pageReport().QRLabel1.caption(), name);
    }

    // The options as ticked at the moment of printing reach the page, the panel still open:
    // each row first prints with the opposite ticks, then changes them and prints again.
    void optionsReachThePage_data()
    {
        QTest::addColumn<bool>("withText");
        QTest::addColumn<bool>("withPicture");
        QTest::newRow("text only (as at start)") << true << false;
        QTest::newRow("text and picture") << true << true;
        QTest::newRow("picture only") << false << true;
        QTest::newRow("neither") << false << false;
    }

    void optionsReachThePage()
    {
        QFETCH(bool, withText);
        QFETCH(bool, withPicture);
        ReaderHarness h;
        TFmMain &w = h.start();
        w.control<SpeedButton>("SBPrint")->click();
        PrintJournal journal(h, w);

        w.control<CheckBox>("CBTextP")->setChecked(!withText);
        w.control<CheckBox>("CBPicP")->setChecked(!withPicture);
        w.control<BitBtn>("BitBtn9")->click();
        QCOMPARE(w.pageReport().QRMemo1.isEnabled(), !withText);
        QCOMPARE(w.pageReport().QRImage1.picture().isNull(), withPicture);

        w.control<CheckBox>("CBTextP")->setChecked(withText);
        w.control<CheckBox>("CBPicP")->setChecked(withPicture);
        w.control<BitBtn>("BitBtn9")->click();
        QVERIFY(!w.control<PrintPanel>("PnlPrint")->isHidden());
        QCOMPARE(journal.previews.size(), 2);
        const QImage &page = journal.previews[1].page;

        const PageReport &r = w.pageReport();
        QCOMPARE(r.QRMemo1.isEnabled(), withText);
        QCOMPARE(r.QRMemo1.top(), withPicture ? PageReport::MemoTopBelowPicture : PageReport::MemoTopAtPicture);
        QCOMPARE(text(r.QRMemo1.lines()), QStringList({ "История 1", "вторая строка" }));
        QCOMPARE(r.QRLabel2.caption(), QStringLiteral("Утро"));

        // The picture fills its box exactly, or the box stays blank.
        if (withPicture) {
            const QRectF ink = inkMm(page, PagePicture.adjusted(-3, -3, 3, 3));
            QVERIFY2(qAbs(ink.left() - PagePicture.left()) < Tol && qAbs(ink.right() - PagePicture.right()) < Tol
                    && qAbs(ink.top() - PagePicture.top()) < Tol && qAbs(ink.bottom() - PagePicture.bottom()) < Tol,
                qPrintable(QStringLiteral("picture ink %1,%2 .. %3,%4")
                               .arg(ink.left())
                               .arg(ink.top())
                               .arg(ink.right())
                               .arg(ink.bottom())));
            QCOMPARE(colourAt(page, PagePicture.center()), BookFixture::storyColor(1));
        } else {
            QVERIFY(inkMm(page, PagePicture).isNull());
        }

        // The text starts at its top, below the picture or in its place, or is not there.
        const qreal textTop = withPicture ? PageTextBelowPicture : PageTextAtPicture;
        const QRectF textColumn(PageTextLeft, textTop, PageTextWidth, PageBand.top() - textTop);
        const QRectF textInk = inkMm(page, textColumn);
        if (withText) {
            QVERIFY2(!textInk.isNull() && textInk.top() >= textTop && textInk.top() < textTop + 3,
                qPrintable(QStringLiteral("text ink from %1 mm").arg(textInk.top())));
            QVERIFY(textInk.bottom() < textTop + 15); // two short lines
        } else {
            QVERIFY(textInk.isNull());
        }

        // The band's page title is there whatever the options; nothing prints elsewhere.
        QVERIFY(!inkMm(page, PageHeadingStrip).isNull());
        QList<QRectF> allowed { PageBand };
        if (withPicture)
            allowed << PagePicture;
        if (withText)
            allowed << textColumn;
        QCOMPARE(InkPage::inkOutside(page, allowed), 0);
    }

    // The gallery item on show prints with its picture, its centred description and its
    // caption, found through the gallery folder whatever its letter case, whatever the
    // print options say.
    void photoPrint_data()
    {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("FOTOS") << "FOTOS";
        QTest::newRow("Fotos") << "Fotos";
        QTest::newRow("fotos") << "fotos";
    }

    void photoPrint()
    {
        QFETCH(QString, folderName);
        ReaderHarness h;
        if (folderName != QLatin1String("fotos"))
            QVERIFY(QDir().rename(h.book.path(QStringLiteral("fotos")), h.book.path(folderName)));
        TFmMain &w = h.start();
        w.control<CheckBox>("CBTextP")->setChecked(false);
        w.control<CheckBox>("CBPicP")->setChecked(false);
        w.control<SpeedButton>("SBFoto")->click();
        w.control<SpeedButton>("SBFNext")->click();
        QCOMPARE(w.control<TextLabel>("Label")->caption(), QStringLiteral("Карта"));

        PrintJournal journal(h, w);
        w.control<SpeedButton>("SBFPrint")->click();

        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
        QCOMPARE(journal.previews.size(), 1);
        QCOMPARE(journal.reportName(journal.previews[0].report), QStringLiteral("QuickRep2"));
        const PhotoReport &r = w.photoReport();
        QCOMPARE(r.QRLabel4.caption(), QStringLiteral("Карта"));
        QCOMPARE(text(r.QRMemo2.lines()), QStringList { "Описание 2" });

        const QImage &page = journal.previews[0].page;
        QCOMPARE(colourAt(page, PhotoPicture.center()), BookFixture::photoColor(2));
        const QRectF description = inkMm(page, PhotoText);
        QVERIFY(!description.isNull());
        QVERIFY2(qAbs(description.center().x() - PhotoText.center().x()) < 1,
            qPrintable(QStringLiteral("description centred at %1 mm").arg(description.center().x())));
        QVERIFY(!inkMm(page, PhotoBand).isNull());
        QCOMPARE(InkPage::inkOutside(page, { PhotoPicture, PhotoText, PhotoBand }), 0);
        QVERIFY(!w.control<GalleryPanel>("PnlFoto")->isHidden());
    }

    // A gallery item that cannot be read stops the print at its step, with no preview and
    // the window untouched; what the earlier steps put in the report stays.
    void photoFailures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes"); // empty: the file is removed
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("description");
        QTest::newRow("description missing")
            << "f1.txt" << QByteArray() << "Cannot open file %1/Fotos/f1.txt." << QStringList();
        QTest::newRow("picture missing") << "f1.bmp" << QByteArray() << "Cannot open file %1/Fotos/f1.bmp."
                                         << QStringList { "Описание 1" };
        QTest::newRow("picture damaged") << "f1.bmp" << QByteArray("BM not a picture at all")
                                         << "Bitmap image is not valid." << QStringList { "Описание 1" };
    }

    void photoFailures()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QFETCH(QStringList, description);
        ReaderHarness h;
        TFmMain &w = h.start();
        h.desktop.hideTaskbar();
        w.control<SpeedButton>("SBFoto")->click();
        w.control<SpeedButton>("SBFNext")->click();
        PrintJournal journal(h, w);
        w.control<SpeedButton>("SBFPrint")->click();
        QCOMPARE(journal.previews.size(), 1);
        w.control<SpeedButton>("SBFPrev")->click();
        if (bytes.isEmpty())
            h.book.remove(QStringLiteral("fotos/") + file);
        else
            h.book.write(QStringLiteral("fotos/") + file, bytes);
        journal.log.clear();

        w.control<SpeedButton>("SBFPrint")->click();

        if (error.contains(QLatin1String("%1")))
            error = error.arg(h.book.folder());
        QCOMPARE(journal.log, QStringList { QStringLiteral("error %1, top 0, taskbar hidden").arg(error) });
        QCOMPARE(journal.previews.size(), 1);
        const PhotoReport &r = w.photoReport();
        QCOMPARE(r.QRLabel4.caption(), QStringLiteral("Озеро"));
        QCOMPARE(text(r.QRMemo2.lines()), description);
        // The picture of the last print stays until one loads.
        const QImage &picture = r.QRImage2.picture();
        QCOMPARE(picture.pixelColor(picture.width() / 2, picture.height() / 2), BookFixture::photoColor(2));
    }

    // Opening and closing the place a print starts from click; the print itself does not.
    void clicks_data() { addPrintCommandRows(); }

    void clicks()
    {
        QFETCH(QString, opener);
        QFETCH(QString, printer);
        QFETCH(QString, closer);
        ReaderHarness h;
        TFmMain &w = h.start();
        QVERIFY(w.control<MediaPlayer>("MPClick")->isOpen());
        PrintJournal journal(h, w);
        QSignalSpy clicks(w.control<MediaPlayer>("MPClick"), &MediaPlayer::playRequested);

        button(w, opener)->click();
        QCOMPARE(clicks.size(), 1);
        button(w, printer)->click();
        QCOMPARE(journal.previews.size(), 1);
        QCOMPARE(clicks.size(), 1);
        button(w, closer)->click();
        QCOMPARE(clicks.size(), 2);
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
    }
};

QTEST_MAIN(TestPrintcommands)
#include "tst_printcommands.moc"
