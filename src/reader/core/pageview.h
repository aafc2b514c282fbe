// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page view and page navigation: the page picture, the page text, the title line and
// the page number show the book's current page, and follow it whenever the book announces
// a new one; the two page buttons and the page keys turn pages through the book; the
// contents list names every page and picks one.
//
// On a touch screen a horizontal swipe across the picture or the text turns the page (right
// to left: the next page); a tap stays a click, and the mouse keeps its own dragging.
//
// A page that cannot be shown raises the platform's error at the step that failed, and the
// controls after that step keep what they showed; the error reaches whoever changed the
// page. pageAboutToShow and pageShown bracket every successful show.
//
// After every show, successful or not, the pages before and after the current one are read
// ahead (see PageReadAhead), starting once the show is painted; a show takes what is ready
// and reads the rest itself.

#include "reader/book/bookobserver.h"

#include <QObject>
#include <QPointF>

#include <functional>
#include <memory>

namespace Lumora {

class Book;
class ContentsList;
class Memo;
class PageReadAhead;
class PictureBox;
class TextLabel;

class PageView : public QObject, public BookObserver
{
    Q_OBJECT

public:
    struct Controls
    {
        PictureBox *picture = nullptr; // Img
        Memo *text = nullptr; // Text
        TextLabel *title = nullptr; // Label
        TextLabel *pageNumber = nullptr; // LbPNum
        ContentsList *contents = nullptr; // LBContent
    };

    // click plays the click sound of the page buttons.
    PageView(Book &book, const Controls &controls, std::function<void()> click, QObject *parent = nullptr);
    ~PageView() override;

    // Shows page: its picture and text (or the error files), its title and its number.
    void ShowPage(qint32 page);
    void ShowCurrentPage();
    // Reads the page index afresh; a failed read leaves no pages.
    void LoadPageIndex();

    // Navigation: the toolbar's page buttons (with the click) and the moves they make;
    // First and Last go to either end.
    void NextPage();
    void PrevPage();
    void FirstPage();
    void LastPage();
    void ImBtNextClick();
    void ImBtPrevClick();

    // The contents list: filled with every title, opened on the current page, picked.
    void FillContents();
    void ShowContentsTitle();
    void SelectCurrentInContents();
    void LBContentClick(qint32 page);

    PageReadAhead &readAhead() const { return *m_readAhead; }

    // The least horizontal travel, in pixels, that makes a touch a swipe.
    static constexpr int SwipeDistance = 60;

signals:
    void pageAboutToShow();
    void pageShown();
    // A swipe asked for a turn; the window decides whether the page may turn now.
    void swipedToNext();
    void swipedToPrevious();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void currentPageChanged(qint32 page) override;
    void showFiles(qint32 page);
    void readAround(qint32 page);
    void postReadAround();
    // The page is on screen: the window shows and paints (it is not held back under the
    // splash). A page shown before that is read when first drawn.
    bool onScreen() const;

    Book &m_book;
    Controls m_controls;
    std::function<void()> m_click;
    QPointF m_touchStart;
    bool m_touching = false;
    std::unique_ptr<PageReadAhead> m_readAhead;
    qint32 m_readAroundPage = 0;
    bool m_readAroundPosted = false;
    bool m_readAroundOnPaint = false;
};

} // namespace Lumora
