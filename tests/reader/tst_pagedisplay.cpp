// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "readerharness.h"

#include "platform/core/error.h"

#include "platform/core/cp1251.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/textlabel.h"

#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

// Follows a page from the book's files to the controls: picture, text, title and page number. Each
// test builds its own ReaderHarness and edits files through h.book. An edit made before start() is
// part of the book as it opens. An edit made after it meets a window that already shows page 1,
// which is then the state to compare with. Cyrillic goes to disk through ToCp1251, and text()
// brings the memo's first line back through FromCp1251.
class TestPagedisplay : public QObject
{
    Q_OBJECT

    static QString text(const TFmMain &w) { return FromCp1251(w.control<Memo>("Text")->lines().value(0)); }

private slots:
    // Pages name stories; several pages may show one story, numbered afresh from the line.
    void storiesByIndex()
    {
        ReaderHarness h;
        // The line's position is the page and its number is the story, so story 5 serves pages 1
        // and 3. A leading space and a leading zero are accepted: " 5" gives 5 and "012" gives 12.
        h.book.write(QStringLiteral("data/pages.dat"), "5\r\n3\r\n 5\r\n012\r\n");
        for (int s : { 3, 5, 12 }) {
            // File names carry the plain number, so the index line "012" has to lead to b12.bmp,
            // not b012.bmp.
            h.book.writeBitmap(QStringLiteral("pic/b%1.bmp").arg(s), BookFixture::storyColor(s));
            h.book.write(QStringLiteral("text/b%1.txt").arg(s), ToCp1251(QStringLiteral("История %1").arg(s)));
        }
        TFmMain &w = h.start();
        QCOMPARE(w.book().PageCount(), 4);
        // Expected story for each page, counted from zero: page 3 reads stories[2], which is 5.
        const int stories[] = { 5, 3, 5, 12 };
        for (int page = 1; page <= 4; ++page) {
            w.book().setCurrentPage(page);
            QCOMPARE(
                ReaderHarness::pictureColor(w.control<PictureBox>("Img")), BookFixture::storyColor(stories[page - 1]));
            QCOMPARE(text(w), QStringLiteral("История %1").arg(stories[page - 1]));
            // The caption counts pages, not stories: page 3 shows story 5 but still says 3.
            QCOMPARE(w.control<TextLabel>("LbPNum")->caption(), QStringLiteral("Страница№ %1").arg(page));
        }
        QVERIFY(h.recorder.errors.isEmpty());
    }

    // Picture and text fall back to the error files independently.
    void fallbacks_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("text");
        QTest::newRow("no text") << true << false;
        QTest::newRow("no picture") << false << true;
        QTest::newRow("neither") << false << false;
    }

    void fallbacks()
    {
        QFETCH(bool, picture);
        QFETCH(bool, text);
        ReaderHarness h;
        // Only story 2's files go, so the opening display of page 1 is not affected.
        if (!picture)
            h.book.remove(QStringLiteral("pic/b2.bmp"));
        if (!text)
            h.book.remove(QStringLiteral("text/b2.txt"));
        TFmMain &w = h.start();
        w.book().setCurrentPage(2);
        QCOMPARE(ReaderHarness::pictureColor(w.control<PictureBox>("Img")),
            picture ? BookFixture::storyColor(2) : BookFixture::errorColor());
        // The class name is needed because the fetched bool text hides the helper of the same
        // name.
        QCOMPARE(TestPagedisplay::text(w), text ? QStringLiteral("История 2") : QStringLiteral("Страница не найдена"));
    }

    // Each failure ends the display at its step and leaves the screen as that step found it.
    void failures_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("pictureChanged");
        // The harness book has three pages, so pages 4 and 0 have no index line. The number is
        // then taken from an empty string, hence the empty quotes in the message.
        QTest::newRow("beyond the index") << "" << 4 << "'' is not a valid integer value" << false;
        QTest::newRow("below 1") << "" << 0 << "'' is not a valid integer value" << false;
        // Unlike a leading space, a trailing one is refused, and the message quotes the line with
        // its space.
        QTest::newRow("bad line") << "badline" << 2 << "'2 ' is not a valid integer value" << false;
        QTest::newRow("damaged picture") << "damaged" << 2 << "Bitmap image is not valid" << false;
        QTest::newRow("no picture, no error picture")
            << "noerrorpic" << 2 << "Cannot open file %1/pic/berror.bmp" << false;
        // The one row where the picture changes: it is drawn before the text is looked for, so
        // story 2's picture is already up when the text step fails.
        QTest::newRow("no text, no error text") << "noerrortext" << 2 << "Cannot open file %1/text/berror.txt" << true;
    }

    void failures()
    {
        QFETCH(QString, setup);
        QFETCH(int, page);
        QFETCH(QString, error);
        QFETCH(bool, pictureChanged);
        ReaderHarness h;
        TFmMain &w = h.start();
        // A clean start shows that the error caught later comes from this row's setup.
        QVERIFY(h.recorder.errors.isEmpty());
        if (setup == QLatin1String("badline")) {
            h.book.write(QStringLiteral("data/pages.dat"), "1\r\n2 \r\n3\r\n");
            // The index is loaded separately from showing a page, so the rewritten file must be
            // loaded again. The other setups need no reload, since pictures and texts are read at
            // each show.
            w.pageView().LoadPageIndex();
        } else if (setup == QLatin1String("damaged")) {
            h.book.write(QStringLiteral("pic/b2.bmp"), "BM not really a bitmap");
        } else if (setup == QLatin1String("noerrorpic")) {
            h.book.remove(QStringLiteral("pic/b2.bmp"));
            h.book.remove(QStringLiteral("pic/berror.bmp"));
        } else if (setup == QLatin1String("noerrortext")) {
            h.book.remove(QStringLiteral("text/b2.txt"));
            h.book.remove(QStringLiteral("text/berror.txt"));
        }
        // Taken after the setup and just before the page change, so any difference found below
        // comes from the failed display alone.
        const QString titleBefore = w.control<TextLabel>("Label")->caption();
        const QString numberBefore = w.control<TextLabel>("LbPNum")->caption();
        const QString textBefore = text(w);
        try {
            w.book().setCurrentPage(page);
            QFAIL("no error raised");
        } catch (const Error &e) {
            // Fills %1 with the book folder; messages without a %1 come through unchanged.
            QCOMPARE(e.message(), error.arg(h.book.folder()));
        }
        QCOMPARE(ReaderHarness::pictureColor(w.control<PictureBox>("Img")),
            pictureChanged ? BookFixture::storyColor(2) : BookFixture::storyColor(1));
        // Text, title and number stay as they were in every row, even when the picture has
        // changed, so none of them may be set before the text has been read.
        QCOMPARE(text(w), textBefore);
        QCOMPARE(w.control<TextLabel>("Label")->caption(), titleBefore);
        QCOMPARE(w.control<TextLabel>("LbPNum")->caption(), numberBefore);
    }

    // Titles are taken as they stand; pages beyond the title list have an empty title.
    void titles()
    {
        ReaderHarness h;
        // Two titles for three pages: page 1 checks that outer spaces survive, page 3 that a
        // missing title gives an empty caption while the number still shows.
        h.book.write(QStringLiteral("label/label.dat"), ToCp1251(QStringLiteral("  Утро с пробелом \r\nДорога\r\n")));
        TFmMain &w = h.start();
        QCOMPARE(w.control<TextLabel>("Label")->caption(), QStringLiteral("  Утро с пробелом "));
        w.book().setCurrentPage(3);
        QCOMPARE(w.control<TextLabel>("Label")->caption(), QString());
        QCOMPARE(w.control<TextLabel>("LbPNum")->caption(), QStringLiteral("Страница№ 3"));
    }

    // Files are read afresh at every show.
    void noCaching()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        h.book.write(QStringLiteral("text/b1.txt"), ToCp1251(QStringLiteral("Новый текст")));
        // Page 1 is already on screen, so the new text can only come from reading the file again.
        w.pageView().ShowPage(1);
        QCOMPARE(text(w), QStringLiteral("Новый текст"));
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file.
QTEST_MAIN(TestPagedisplay)
#include "tst_pagedisplay.moc"
