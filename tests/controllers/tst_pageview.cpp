// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page view on bare controls: it follows every page the book announces, shows that
// page's number with its files, turns pages within the book, and leaves the screen as it
// was when a page cannot be shown.

#include "controllerfixture.h"

#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/textlabel.h"
#include "reader/core/pagereadahead.h"
#include "reader/core/pageview.h"
#include "reader/panels/contentslist.h"

#include <QSignalSpy>
#include <QtTest>

#include <cstdio>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

struct Screen
{
    QWidget parent;
    PictureBox *picture = new PictureBox(&parent);
    Memo *text = new Memo(&parent);
    TextLabel *title = new TextLabel(&parent);
    TextLabel *number = new TextLabel(&parent);
    ContentsList *contents = new ContentsList(&parent);

    PageView::Controls controls() { return { picture, text, title, number, contents }; }
    QColor pictureColor() const
    {
        const QImage &img = picture->picture();
        return img.isNull() ? QColor() : img.pixelColor(img.width() / 2, img.height() / 2);
    }
    QString shownText() const { return FromCp1251(text->lines().value(0)); }
};

// What a turn leaves on screen and raises.
struct Outcome
{
    int current = 0;
    QString number;
    QColor picture;
    QString text;
    QString error;
    bool swapped = false; // the picture shown is the one read ahead
};

// Changes the fixture's files the way a book maker might between two turns.
void change(BookFixture &files, const QString &what)
{
    if (what == QLatin1String("picture deleted"))
        files.remove(QStringLiteral("pic/b2.bmp"));
    else if (what == QLatin1String("picture damaged"))
        files.write(QStringLiteral("pic/b2.bmp"), "BM not really a bitmap");
    else if (what == QLatin1String("picture replaced"))
        files.writeBitmap(QStringLiteral("pic/b2.bmp"), Qt::darkCyan); // same size, same file length
    else if (what == QLatin1String("text deleted"))
        files.remove(QStringLiteral("text/b2.txt"));
    else if (what == QLatin1String("text replaced"))
        files.write(QStringLiteral("text/b2.txt"), ToCp1251(QStringLiteral("Другая 2\r\n")));
    else if (what == QLatin1String("error picture gone"))
        files.remove(QStringLiteral("pic/berror.bmp"));
}

// One turn from page `from`, with the read-ahead either finished before the files change
// or held back until after the turn.
Outcome turn(int from, const QString &what, const QString &move, bool readAheadDone)
{
    ControllerFixture f;
    Screen s;
    s.picture->setStretch(true);
    s.picture->resize(20, 25);
    s.text->resize(400, 100);
    s.parent.show();
    PageView view(f.book, s.controls(), f.click());
    view.readAhead().setHeld(!readAheadDone);
    f.book.setCurrentPage(from);
    QCoreApplication::sendPostedEvents();
    view.readAhead().waitUntilDone();
    const int target = move == QLatin1String("next") ? from + 1 : move == QLatin1String("prev") ? from - 1 : 3;
    const std::optional<QImage> ahead = f.book.HasPage(target)
        ? view.readAhead().takePicture(f.book.FilesOfPage(target).picture, s.picture->readingFor(s.picture->size()))
        : std::nullopt;
    change(f.files, what);
    Outcome out;
    try {
        if (move == QLatin1String("next"))
            view.NextPage();
        else if (move == QLatin1String("prev"))
            view.PrevPage();
        else
            view.LBContentClick(3);
    } catch (const Error &error) {
        out.error = error.message();
    }
    view.readAhead().setHeld(false);
    out.current = f.book.CurrentPage();
    out.number = s.number->caption();
    out.picture = s.pictureColor();
    out.text = s.shownText();
    out.swapped = ahead && ahead->cacheKey() == s.picture->picture().cacheKey();
    return out;
}

} // namespace

class TestPageView : public QObject
{
    Q_OBJECT

private slots:
    // Whoever changes the page, the view shows it, and the number shown is that page's.
    void followsTheBook_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("clicks");
        QTest::newRow("book sets page 3") << "set3" << 1 << 3 << 0;
        QTest::newRow("next") << "next" << 1 << 2 << 0;
        QTest::newRow("next button") << "nextButton" << 2 << 3 << 1;
        QTest::newRow("previous button") << "prevButton" << 3 << 2 << 1;
        QTest::newRow("contents pick") << "pick" << 1 << 2 << 0;
        QTest::newRow("first") << "first" << 3 << 1 << 0;
        QTest::newRow("last") << "last" << 1 << 3 << 0;
    }

    void followsTheBook()
    {
        QFETCH(QString, move);
        QFETCH(int, from);
        QFETCH(int, expected);
        QFETCH(int, clicks);
        ControllerFixture f;
        Screen s;
        PageView view(f.book, s.controls(), f.click());
        f.book.setCurrentPage(from);
        if (move == QLatin1String("set3"))
            f.book.setCurrentPage(3);
        else if (move == QLatin1String("next"))
            view.NextPage();
        else if (move == QLatin1String("nextButton"))
            view.ImBtNextClick();
        else if (move == QLatin1String("prevButton"))
            view.ImBtPrevClick();
        else if (move == QLatin1String("pick"))
            view.LBContentClick(2);
        else if (move == QLatin1String("first"))
            view.FirstPage();
        else if (move == QLatin1String("last"))
            view.LastPage();
        QCOMPARE(f.book.CurrentPage(), expected);
        QCOMPARE(s.pictureColor(), BookFixture::storyColor(expected));
        QCOMPARE(s.shownText(), QStringLiteral("История %1").arg(expected));
        QCOMPARE(s.number->caption(), QStringLiteral("Страница№ %1").arg(expected));
        QCOMPARE(f.clicks, clicks);
    }

    // A screen reader hears the book maker's description of the picture on its page, and no
    // other page's.
    void pictureDescription()
    {
        ControllerFixture f;
        f.files.write(QStringLiteral("pic/b2.txt"), ToCp1251(QStringLiteral("Ёжик\r\nпод ёлкой.\r\n")));
        Screen s;
        PageView view(f.book, s.controls(), f.click());
        f.book.setCurrentPage(2);
        QCOMPARE(s.picture->accessibleDescription(), QStringLiteral("Ёжик под ёлкой."));
        f.book.setCurrentPage(3);
        QCOMPARE(s.picture->accessibleDescription(), QString());
    }

    // At either end a turn stays and shows nothing anew.
    void turnsStayWithinTheBook()
    {
        ControllerFixture f;
        Screen s;
        PageView view(f.book, s.controls(), f.click());
        QSignalSpy shown(&view, &PageView::pageShown);
        view.PrevPage();
        f.book.setCurrentPage(3);
        view.NextPage();
        QCOMPARE(f.book.CurrentPage(), 3);
        QCOMPARE(shown.count(), 1);
    }

    // A page that cannot be shown raises to whoever turned to it; the page number and the
    // text keep what they showed, and the show is not reported as done.
    void failedShowKeepsTheScreen()
    {
        ControllerFixture f;
        Screen s;
        PageView view(f.book, s.controls(), f.click());
        f.book.setCurrentPage(1);
        f.files.write(QStringLiteral("pic/b2.bmp"), "BM not really a bitmap");
        QSignalSpy about(&view, &PageView::pageAboutToShow);
        QSignalSpy shown(&view, &PageView::pageShown);
        QVERIFY_THROWS_EXCEPTION(Error, view.NextPage());
        QCOMPARE(f.book.CurrentPage(), 2);
        QCOMPARE(s.number->caption(), QStringLiteral("Страница№ 1"));
        QCOMPARE(s.shownText(), QStringLiteral("История 1"));
        QCOMPARE(about.count(), 1);
        QCOMPARE(shown.count(), 0);
    }

    // A turn to a page read ahead shows what the same turn without the read-ahead shows and
    // raises the same error, whatever happened to the page's files since they were read.
    void readAheadChangesNothingShown_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("shownPage");
        QTest::addColumn<QColor>("picture");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("swapped");
        const QColor story1 = BookFixture::storyColor(1);
        const QColor story2 = BookFixture::storyColor(2);
        const QColor story3 = BookFixture::storyColor(3);
        const QString text2 = QStringLiteral("История 2");
        QTest::newRow("next, untouched") << 1 << ""
                                         << "next" << 2 << story2 << text2 << "" << true;
        QTest::newRow("previous, untouched") << 3 << ""
                                             << "prev" << 2 << story2 << text2 << "" << true;
        QTest::newRow("picture deleted") << 1 << "picture deleted"
                                         << "next" << 2 << BookFixture::errorColor() << text2 << "" << false;
        QTest::newRow("picture damaged") << 1 << "picture damaged"
                                         << "next" << 1 << story1 << QStringLiteral("История 1")
                                         << "Bitmap image is not valid" << false;
        QTest::newRow("picture replaced by another") << 3 << "picture replaced"
                                                     << "prev" << 2 << QColor(Qt::darkCyan) << text2 << "" << false;
        QTest::newRow("text deleted") << 1 << "text deleted"
                                      << "next" << 2 << story2 << QStringLiteral("Страница не найдена") << "" << true;
        QTest::newRow("text replaced") << 1 << "text replaced"
                                       << "next" << 2 << story2 << QStringLiteral("Другая 2") << "" << true;
        QTest::newRow("error picture gone, story picture kept") << 1 << "error picture gone"
                                                                << "next" << 2 << story2 << text2 << "" << true;
        QTest::newRow("next at the last page") << 3 << ""
                                               << "next" << 3 << story3 << QStringLiteral("История 3") << "" << false;
        QTest::newRow("previous at the first page")
            << 1 << ""
            << "prev" << 1 << story1 << QStringLiteral("История 1") << "" << false;
        QTest::newRow("contents jump past the neighbours")
            << 1 << ""
            << "pick" << 3 << story3 << QStringLiteral("История 3") << "" << false;
    }

    void readAheadChangesNothingShown()
    {
        QFETCH(int, from);
        QFETCH(QString, change);
        QFETCH(QString, move);
        QFETCH(int, shownPage);
        QFETCH(QColor, picture);
        QFETCH(QString, text);
        QFETCH(QString, error);
        QFETCH(bool, swapped);
        const Outcome held = turn(from, change, move, false);
        const Outcome done = turn(from, change, move, true);
        for (const Outcome &out : { held, done }) {
            QCOMPARE(out.number, QStringLiteral("Страница№ %1").arg(shownPage));
            QCOMPARE(out.picture, picture);
            QCOMPARE(out.text, text);
            QCOMPARE(out.error, error);
        }
        QCOMPARE(done.current, held.current);
        QVERIFY(!held.swapped);
        QCOMPARE(done.swapped, swapped);
    }

    // A page shown before its window is on screen (the start, under the splash) is checked at
    // once, with the errors of a load, and read when first drawn: a file renamed over or
    // removed in between still shows the page checked.
    void pageShownBeforeTheScreen_data()
    {
        QTest::addColumn<QString>("before"); // a change before the page is shown
        QTest::addColumn<QString>("after"); // a change after it is shown, before it is drawn
        QTest::addColumn<QColor>("picture");
        QTest::addColumn<QString>("error");
        const QColor story1 = BookFixture::storyColor(1);
        const QColor story2 = BookFixture::storyColor(2);
        QTest::newRow("untouched") << ""
                                   << "" << story2 << "";
        QTest::newRow("deleted after") << ""
                                       << "picture deleted" << story2 << "";
        QTest::newRow("renamed over after") << ""
                                            << "renamed over" << story2 << "";
        QTest::newRow("damaged before") << "picture damaged"
                                        << "" << story1 << "Bitmap image is not valid";
        QTest::newRow("deleted before") << "picture deleted"
                                        << "" << BookFixture::errorColor() << "";
    }

    void pageShownBeforeTheScreen()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QColor, picture);
        QFETCH(QString, error);
        ControllerFixture f;
        Screen s;
        s.picture->setStretch(true);
        s.picture->resize(20, 25);
        PageView view(f.book, s.controls(), f.click());
        f.book.setCurrentPage(1);
        change(f.files, before);
        QString raised;
        try {
            view.NextPage();
        } catch (const Error &e) {
            raised = e.message();
        }
        QCOMPARE(raised, error);
        if (after == QLatin1String("renamed over")) {
            f.files.writeBitmap(QStringLiteral("pic/b2.new"), Qt::darkCyan);
            QVERIFY(std::rename(qPrintable(f.files.path(QStringLiteral("pic/b2.new"))),
                        qPrintable(f.files.path(QStringLiteral("pic/b2.bmp"))))
                == 0);
        } else {
            change(f.files, after);
        }
        s.parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.parent));
        QCOMPARE(s.pictureColor(), picture);
    }

    // Nothing is read ahead for a page before it is on screen; once painted, its neighbour is.
    void readAheadWaitsForThePaint()
    {
        ControllerFixture f;
        Screen s;
        PageView view(f.book, s.controls(), f.click());
        const auto settled = [&] {
            QCoreApplication::sendPostedEvents();
            view.readAhead().waitUntilDone();
            return view.readAhead().heldFiles();
        };
        f.book.setCurrentPage(1);
        QCOMPARE(settled(), 0);
        s.parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.parent));
        QTRY_COMPARE(settled(), 2);
    }

    // Only the current page's neighbours are held, at the ends of the book too, and a jump
    // reads ahead around the page jumped to.
    void readAheadHoldsTheNeighbours()
    {
        ControllerFixture f;
        Screen s;
        s.parent.show();
        PageView view(f.book, s.controls(), f.click());
        PageReadAhead &ahead = view.readAhead();
        const auto heldPicture = [&](int page) {
            return ahead.takePicture(f.book.FilesOfPage(page).picture, s.picture->readingFor(s.picture->size()))
                .has_value();
        };
        f.book.setCurrentPage(1);
        QCoreApplication::sendPostedEvents();
        ahead.waitUntilDone();
        QCOMPARE(ahead.heldFiles(), 2);
        QVERIFY(heldPicture(2));
        view.NextPage();
        QCoreApplication::sendPostedEvents();
        ahead.waitUntilDone();
        QCOMPARE(ahead.heldFiles(), 4);
        QVERIFY(heldPicture(1) && heldPicture(3));
        view.LBContentClick(3);
        QCoreApplication::sendPostedEvents();
        ahead.waitUntilDone();
        QCOMPARE(ahead.heldFiles(), 2);
        QVERIFY(heldPicture(2) && !heldPicture(1));
        // A page the index cannot name is read ahead as nothing.
        f.book.setPageIndex({ "1", "x", "3" });
        f.book.setCurrentPage(3);
        QCoreApplication::sendPostedEvents();
        ahead.waitUntilDone();
        QCOMPARE(ahead.heldFiles(), 0);
    }

    // The contents list names every title and opens on the current page.
    void contents()
    {
        ControllerFixture f;
        Screen s;
        PageView view(f.book, s.controls(), f.click());
        view.FillContents();
        QCOMPARE(s.contents->count(), f.book.titles().size());
        f.book.setCurrentPage(3);
        view.SelectCurrentInContents();
        QCOMPARE(s.contents->currentRow(), 2);
        view.ShowContentsTitle();
        QCOMPARE(s.title->caption(), QStringLiteral("Содержание:"));
    }
};

QTEST_MAIN(TestPageView)
#include "tst_pageview.moc"
