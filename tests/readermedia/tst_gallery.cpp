// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery: it opens at item 0, steps within its bounds, shows the caption in the title
// line, ignores the keys, reads its files afresh, reports each unreadable file, and a failed
// opening leaves the page view whole.

#include "mediaprobe.h"

#include "platform/core/cp1251.h"
#include "platform/widgets/picturebox.h"

#include <QFile>
#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

// The order counts: the position is the gallery index, and the files of entry i are numbered i +
// 1, so "Карта" at index 1 goes with f2.bmp and f2.txt.
const QStringList Captions = { QStringLiteral("Озеро"), QStringLiteral("Карта"), QStringLiteral("Мост") };

// "<caption> | picture <n> | <description>": the item the panel shows, n being the number
// whose photo colour ImFoto holds (0 for none of 1 to 5, the colours that differ).
QString Shown(TFmMain &w)
{
    // The picture is recognised by its colour. Numbers 1 to 3 belong to the book's own items; the
    // tests write 4 and 5 into replaced files, so a fresh read can be told from an old one.
    const QColor color = ReaderHarness::pictureColor(w.control<PictureBox>("ImFoto"));
    int picture = 0;
    for (int n = 1; n <= 5 && picture == 0; ++n) {
        if (color == BookFixture::photoColor(n))
            picture = n;
    }
    return QStringLiteral("%1 | picture %2 | %3")
        .arg(w.control<TextLabel>("Label")->caption())
        .arg(picture)
        .arg(FromCp1251(w.control<Memo>("MmFDiz")->line(0)));
}

// The expected counterpart of Shown() for an untouched book: Item(1) is "Карта | picture 2 |
// Описание 2". Both %2 markers take the same number.
QString Item(int index)
{
    return QStringLiteral("%1 | picture %2 | Описание %2").arg(Captions.value(index)).arg(index + 1);
}

// Writes the first captions as the gallery list, with CRLF between them and none at the end. The
// tests call it before start(), as the entry count is settled by then.
void WriteGalleryList(BookFixture &book, int entries)
{
    book.write(QStringLiteral("fotos/list.dat"), ToCp1251(Captions.mid(0, entries).join(QStringLiteral("\r\n"))));
}

// Presses the gallery's step buttons: "n" next, "p" previous.
void Step(TFmMain &w, const QString &presses)
{
    // Whatever is not "n" counts as previous, and an empty string presses nothing, which the rows
    // with an empty setup rely on.
    for (const QString &p : presses.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        Act(w, p == QLatin1String("n") ? QStringLiteral("SBFNext") : QStringLiteral("SBFPrev"));
}

} // namespace

// Most tests start a reader on a fresh book, open the gallery with SBFoto and move with Step(),
// then compare Shown() with Item(). Shown() covers caption, picture and description together, so a
// half-finished showing is noticed. The time at which files are changed carries the meaning: the
// gallery list is written before start(), while item files are changed after it, because they are
// read at each showing.
class TestGallery : public QObject
{
    Q_OBJECT

private slots:
    // Opening shows item 0 before the panel shows, whatever was shown at the last closing.
    void opensAtItemZero()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        QCOMPARE(w.book().PhotoCount(), 3);
        QCOMPARE(w.control<ListBox>("LBFList")->count(), 3);
        // The list box holds the entries but stays out of sight; its count must agree with
        // PhotoCount.
        QVERIFY(w.control<ListBox>("LBFList")->isHidden());
        Act(w, QStringLiteral("SBFoto"));
        QCOMPARE(Shown(w), Item(0));
        QVERIFY(!w.control<GalleryPanel>("PnlFoto")->isHidden());
        // Moves away from item 0 before closing, otherwise the second opening could not show that
        // the index is reset.
        Step(w, QStringLiteral("n n"));
        QCOMPARE(Shown(w), Item(2));
        Act(w, QStringLiteral("SBFClose"));

        // The click of SBFoto is used as a probe in the middle of the command. The flag turns true
        // if the panel is still hidden at that moment; the item itself is checked further down.
        bool panelShowedItemZero = false;
        QObject::connect(w.control<MediaPlayer>("MPClick"), &MediaPlayer::playRequested, &w,
            [&] { panelShowedItemZero = w.control<GalleryPanel>("PnlFoto")->isHidden(); });
        Act(w, QStringLiteral("SBFoto"));
        QVERIFY(panelShowedItemZero);
        QCOMPARE(w.book().PhotoIndex(), 0);
        QCOMPARE(Shown(w), Item(0));
        QVERIFY(h.recorder.errors.isEmpty());
    }

    // The step buttons move within the list and never wrap; each press clicks.
    void steps_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<int>("index");
        QTest::newRow("next") << 3 << "n" << 1;
        QTest::newRow("to the last") << 3 << "n n" << 2;
        // The index goes 1, 2, 2, 2: presses beyond the end are dropped.
        QTest::newRow("past the last") << 3 << "n n n n" << 2;
        QTest::newRow("before the first") << 3 << "p p" << 0;
        // The index goes 1, 2, 2, 1. If the surplus press were remembered, the step back would
        // still end at 2.
        QTest::newRow("there and back") << 3 << "n n n p" << 1;
        QTest::newRow("one entry") << 1 << "n p n p p n" << 0;
    }

    void steps()
    {
        QFETCH(int, entries);
        QFETCH(QString, presses);
        QFETCH(int, index);
        ReaderHarness h;
        WriteGalleryList(h.book, entries);
        TFmMain &w = h.start();
        QCOMPARE(w.book().PhotoCount(), entries);
        Act(w, QStringLiteral("SBFoto"));
        // Connected after the opening, so the click of SBFoto is not among those counted.
        ClickLog log(w);
        Step(w, presses);
        // The presses are separated by single spaces, so "n n n n" has 3 spaces and means 4
        // clicks, those at a bound included.
        QCOMPARE(log.count(), int(presses.count(QLatin1Char(' ')) + 1));
        QCOMPARE(w.book().PhotoIndex(), index);
        QCOMPARE(Shown(w), Item(index));
        QVERIFY(h.recorder.errors.isEmpty());
    }

    // At a bound the press only clicks: nothing is read again, the display stays.
    void pressAtBoundOnlyClicks_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("press");
        QTest::newRow("next on the last") << 3 << "n n"
                                          << "n";
        QTest::newRow("previous on the first") << 3 << ""
                                               << "p";
        QTest::newRow("one entry, next") << 1 << ""
                                         << "n";
        QTest::newRow("one entry, previous") << 1 << ""
                                             << "p";
    }

    void pressAtBoundOnlyClicks()
    {
        QFETCH(int, entries);
        QFETCH(QString, setup);
        QFETCH(QString, press);
        ReaderHarness h;
        WriteGalleryList(h.book, entries);
        TFmMain &w = h.start();
        Act(w, QStringLiteral("SBFoto"));
        Step(w, setup);
        const int index = w.book().PhotoIndex();
        const QString before = Shown(w);
        // Changes the files of the item on display, for index 2 f3.txt and f3.bmp. If the press
        // read them again, the new text and colour 4 would show up in Shown().
        h.book.write(QStringLiteral("fotos/f%1.txt").arg(index + 1), ToCp1251(QStringLiteral("Изменено")));
        h.book.writeBitmap(QStringLiteral("fotos/f%1.bmp").arg(index + 1), BookFixture::photoColor(4), QSize(80, 55));
        ClickLog log(w);
        Step(w, press);
        QCOMPARE(log.count(), 1);
        QCOMPARE(w.book().PhotoIndex(), index);
        QCOMPARE(Shown(w), before);
    }

    // The caption takes the title line while the gallery is open; closing shows the
    // current page again in full.
    void captionAndPageTitle()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        // Goes to page 2 first, so that closing the gallery is seen to return to the current page
        // and not to the first one.
        Act(w, QStringLiteral("SBNext"));
        Act(w, QStringLiteral("SBFoto"));
        QCOMPARE(w.control<TextLabel>("Label")->caption(), QStringLiteral("Озеро"));
        QVERIFY(w.control<PictureBox>("ImGreen")->isHidden());
        Step(w, QStringLiteral("n"));
        QCOMPARE(w.control<TextLabel>("Label")->caption(), QStringLiteral("Карта"));
        // Spoils the page number, and the next line rewrites the page's text file. Both can come
        // out right after closing only if the page is really shown again.
        w.control<TextLabel>("LbPNum")->setCaption(QStringLiteral("—"));
        h.book.write(QStringLiteral("text/b2.txt"), ToCp1251(QStringLiteral("Новый текст")));
        Act(w, QStringLiteral("SBFClose"));
        // Photo 1 stays in the state after closing; the index goes back to 0 at the next opening,
        // not here.
        QCOMPARE(WindowState(w),
            QStringLiteral("toolbar all | text enabled shown | over none | title Дорога | page 2 | photo 1 | music 4 "
                           "tune5.mid on | exit no"));
        QVERIFY(!w.control<PictureBox>("ImGreen")->isHidden());
        QCOMPARE(w.control<TextLabel>("LbPNum")->caption(), QStringLiteral("Страница№ 2"));
        QCOMPARE(FromCp1251(w.control<Memo>("Text")->line(0)), QStringLiteral("Новый текст"));
    }

    // While the gallery is open the page keys neither step through it nor turn pages.
    void keysIgnoredWhileOpen_data()
    {
        QTest::addColumn<QString>("key");
        // The names must be in the table of KeyNamed. Another name would become Key_unknown, and
        // the row would pass without testing a real key.
        for (const char *key : { "Right", "Left", "Return", "Enter", "Space", "Backspace" })
            QTest::newRow(key) << QString::fromLatin1(key);
    }

    void keysIgnoredWhileOpen()
    {
        QFETCH(QString, key);
        ReaderHarness h;
        TFmMain &w = h.start();
        // Item 1 has a neighbour on either side and page 2 has one before it, so a step in either
        // direction would change the item.
        ActAll(w, QStringLiteral("SBNext SBFoto SBFNext"));
        const QString before = WindowState(w);
        ClickLog log(w);
        // The handler is called directly and then a real key event is sent, so the key is ignored
        // both in the handler and on the way through the window.
        w.FormKeyDown(KeyNamed(key), {});
        QTest::keyClick(&w, KeyNamed(key));
        QCOMPARE(WindowState(w), before);
        QCOMPARE(Shown(w), Item(1));
        QCOMPARE(log.count(), 0);
    }

    // Each showing reads the item's files again.
    void filesReadAfresh()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        Act(w, QStringLiteral("SBFoto"));
        // Item 1 has not been shown yet, but the gallery is already open: a copy loaded at the
        // opening would give the old text and colour.
        h.book.write(QStringLiteral("fotos/f2.txt"), ToCp1251(QStringLiteral("Новое описание")));
        h.book.writeBitmap(QStringLiteral("fotos/f2.bmp"), BookFixture::photoColor(4), QSize(80, 55));
        Step(w, QStringLiteral("n"));
        QCOMPARE(Shown(w), QStringLiteral("Карта | picture 4 | Новое описание"));
        // Item 0 has been shown before, and only its description changes, so picture 1 must stay
        // beside the new text.
        h.book.write(QStringLiteral("fotos/f1.txt"), ToCp1251(QStringLiteral("Другое")));
        Step(w, QStringLiteral("p"));
        QCOMPARE(Shown(w), QStringLiteral("Озеро | picture 1 | Другое"));
        Act(w, QStringLiteral("SBFClose"));
        // Written while the gallery is closed, so the reopening has to read the picture again as
        // well.
        h.book.writeBitmap(QStringLiteral("fotos/f1.bmp"), BookFixture::photoColor(5), QSize(80, 55));
        Act(w, QStringLiteral("SBFoto"));
        QCOMPARE(Shown(w), QStringLiteral("Озеро | picture 5 | Другое"));
        QVERIFY(h.recorder.errors.isEmpty());
    }

    // An unreadable item file is reported and stops the showing at its step; PhotoIndex has
    // already moved, and the next step goes on from there.
    void unreadableItem_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // empty: the file is removed
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("thenShown");
        // The %1 stands for the book's folder, which is known once the harness exists, so the test
        // fills it in.
        const QString noPicture = QStringLiteral("Cannot open file %1/fotos/f2.bmp.");
        // The picture is read before the caption is set, so item 0 stays on display in full
        // although PhotoIndex is already 1. The next "n" therefore leads to item 2.
        QTest::newRow("picture missing, next")
            << ""
            << "n"
            << "fotos/f2.bmp" << QByteArray() << noPicture << Item(0) << "n" << Item(2);
        QTest::newRow("picture missing, previous")
            << "n n"
            << "p"
            << "fotos/f2.bmp" << QByteArray() << noPicture << Item(2) << "p" << Item(0);
        QTest::newRow("picture not a bitmap") << ""
                                              << "n"
                                              << "fotos/f2.bmp" << QByteArray("GIF89a, not a bitmap")
                                              << "Bitmap image is not valid." << Item(0) << "n" << Item(2);
        // The length is given because the bytes contain zeros; without it the array would end at
        // the first one and hold 3 bytes instead of 6.
        QTest::newRow("picture is a damaged bitmap") << ""
                                                     << "n"
                                                     << "fotos/f2.bmp" << QByteArray("BM\x10\0\0\0", 6)
                                                     << "Bitmap image is not valid." << Item(0) << "n" << Item(2);
        // The description comes last, so caption and picture are already those of item 1 while the
        // text is still that of item 0.
        QTest::newRow("description missing")
            << ""
            << "n"
            << "fotos/f2.txt" << QByteArray() << QStringLiteral("Cannot open file %1/fotos/f2.txt.")
            << QStringLiteral("Карта | picture 2 | Описание 1") << "p" << Item(0);
    }

    void unreadableItem()
    {
        QFETCH(QString, setup);
        QFETCH(QString, press);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        QFETCH(QString, shown);
        QFETCH(QString, then);
        QFETCH(QString, thenShown);
        ReaderHarness h;
        TFmMain &w = h.start();
        Act(w, QStringLiteral("SBFoto"));
        Step(w, setup);
        // Done after the setup steps, because "n n" passes through item 1 and would otherwise
        // report an error too early.
        if (content.isEmpty())
            h.book.remove(file);
        else
            h.book.write(file, content);
        Step(w, press);
        // Compares the whole list, so a second message for the same failure would fail the test.
        // arg() is used just where there is a %1 to fill.
        QCOMPARE(h.recorder.errors,
            QStringList { error.contains(QLatin1String("%1")) ? error.arg(h.book.folder()) : error });
        // Each row arrives at item 1, from 0 with "n" or from 2 with "p", and the failed reading
        // does not take the move back.
        QCOMPARE(w.book().PhotoIndex(), 1);
        QCOMPARE(Shown(w), shown);
        QVERIFY(!w.control<GalleryPanel>("PnlFoto")->isHidden());
        Step(w, then);
        QCOMPARE(Shown(w), thenShown);
        // The step onwards adds no error of its own.
        QCOMPARE(h.recorder.errors.size(), 1);
    }

    // When item 0 cannot be shown the error box shows and the reader stays in the page view
    // with its toolbar: nothing is left hidden. Once the file is back the gallery opens.
    void failedOpening_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // empty: the file is removed
        QTest::addColumn<QString>("error");
        // In this row empty content means an empty list file, not a removed one.
        QTest::newRow("empty gallery list") << "fotos/list.dat" << QByteArray() << "List index out of bounds (0)";
        QTest::newRow("first picture missing") << "fotos/f1.bmp" << QByteArray() << "Cannot open file %1/fotos/f1.bmp.";
        QTest::newRow("first picture not a bitmap")
            << "fotos/f1.bmp" << QByteArray("not a bitmap at all") << "Bitmap image is not valid.";
        QTest::newRow("first description missing")
            << "fotos/f1.txt" << QByteArray() << "Cannot open file %1/fotos/f1.txt.";
    }

    void failedOpening()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        ReaderHarness h;
        const bool emptyList = file == QLatin1String("fotos/list.dat");
        // The list has to be empty before start(), since the entry count comes from there. The
        // item files are damaged after start(), as the opening is what reads them.
        if (emptyList)
            h.book.write(file, QByteArray());
        TFmMain &w = h.start();
        QVERIFY(h.recorder.errors.isEmpty());
        QCOMPARE(w.book().PhotoCount(), emptyList ? 0 : 3);
        if (!emptyList) {
            if (content.isEmpty())
                h.book.remove(file);
            else
                h.book.write(file, content);
        }
        // Taken before the attempt, so that the comparison below covers toolbar, text, overlays
        // and title at once.
        const QString pageView = WindowState(w);
        ClickLog log(w);
        Act(w, QStringLiteral("SBFoto"));
        QCOMPARE(h.recorder.errors,
            QStringList { error.contains(QLatin1String("%1")) ? error.arg(h.book.folder()) : error });
        // The click comes before the item is read, so it is heard even when the opening fails.
        QCOMPARE(log.count(), 1);
        QCOMPARE(WindowState(w), pageView);
        QVERIFY(!w.control<PictureBox>("ImGreen")->isHidden());
        // Turning the page shows that the toolbar not only looks whole but still works.
        Act(w, QStringLiteral("SBNext"));
        QCOMPARE(w.book().CurrentPage(), 2);

        if (!emptyList) {
            // A second, untouched book supplies the intact file, which is copied over the damaged
            // or missing one.
            BookFixture fresh;
            h.book.write(file, [&] {
                QFile f(fresh.path(file));
                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            }());
            Act(w, QStringLiteral("SBFoto"));
            QCOMPARE(Shown(w), Item(0));
            QVERIFY(!w.control<GalleryPanel>("PnlFoto")->isHidden());
            // Still the one error from the failed attempt; the successful opening adds none.
            QCOMPARE(h.recorder.errors.size(), 1);
        }
    }
};

QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
