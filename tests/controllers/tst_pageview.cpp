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
#include "reader/core/pageview.h"
#include "reader/panels/contentslist.h"

#include <QSignalSpy>
#include <QtTest>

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
