// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/core/pageview.h"

#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/textlabel.h"
#include "reader/book/book.h"
#include "reader/core/pagereadahead.h"
#include "reader/panels/contentslist.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointingDevice>

namespace Lumora {

namespace {

const QEvent::Type ReadAroundEvent = QEvent::Type(QEvent::registerEventType());

} // namespace

PageView::PageView(Book &book, const Controls &controls, std::function<void()> click, QObject *parent)
    : QObject(parent)
    , m_book(book)
    , m_controls(controls)
    , m_click(std::move(click))
    , m_readAhead(std::make_unique<PageReadAhead>())
{
    m_book.addObserver(this);
    m_controls.picture->installEventFilter(this);
    m_controls.text->viewport()->installEventFilter(this);
}

PageView::~PageView()
{
    // The book is still called here, so it has to outlive the view.
    m_book.removeObserver(this);
}

bool PageView::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type == QEvent::Paint && watched == m_controls.picture && m_readAroundOnPaint) {
        m_readAroundOnPaint = false;
        postReadAround();
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    // Only a finger swipes: mouse events the toolkit made from a touch screen's touches.
    const QPointingDevice *device = mouse->pointingDevice();
    if (!device || device->type() != QInputDevice::DeviceType::TouchScreen)
        return QObject::eventFilter(watched, event);
    if (type == QEvent::MouseButtonPress) {
        m_touching = true;
        m_touchStart = mouse->globalPosition();
    } else if (m_touching) {
        m_touching = false;
        const QPointF travel = mouse->globalPosition() - m_touchStart;
        if (qAbs(travel.x()) >= SwipeDistance && qAbs(travel.x()) > 2 * qAbs(travel.y())) {
            if (travel.x() < 0)
                emit swipedToNext();
            else
                emit swipedToPrevious();
        }
    }
    return QObject::eventFilter(watched, event);
}

bool PageView::event(QEvent *event)
{
    if (event->type() != ReadAroundEvent)
        return QObject::event(event);
    m_readAroundPosted = false;
    // A page not yet on screen (the window hidden, or held back under the splash) is read
    // around once its picture has been painted.
    if (onScreen())
        readAround(m_readAroundPage);
    else
        m_readAroundOnPaint = true;
    return true;
}

bool PageView::onScreen() const
{
    const PictureBox &picture = *m_controls.picture;
    return picture.isVisible() && picture.window()->updatesEnabled();
}

void PageView::postReadAround()
{
    // The paint of a show is posted at low priority and this below it: the reading then
    // starts after the paint rather than competing with it.
    if (m_readAroundPosted)
        return;
    m_readAroundPosted = true;
    QCoreApplication::postEvent(this, new QEvent(ReadAroundEvent), Qt::LowEventPriority - 1);
}

void PageView::currentPageChanged(qint32 page)
{
    ShowPage(page);
}

void PageView::ShowPage(qint32 page)
{
    emit pageAboutToShow();
    m_readAroundPage = page;
    postReadAround();
    showFiles(page);
    emit pageShown();
}

void PageView::showFiles(qint32 page)
{
    // The picture and the text are those of the files as they are now: what was read ahead
    // is taken only while its file is untouched, and each load that fails ends the show.
    const Book::PageFiles files = m_book.FilesOfPage(page);
    PictureBox &picture = *m_controls.picture;
    if (std::optional<QImage> ready = m_readAhead->takePicture(files.picture, picture.readingFor(picture.size())))
        picture.setPicture(*ready);
    else if (!onScreen())
        picture.loadWhenDrawn(files.picture, picture.size());
    else
        picture.loadFromFile(files.picture);
    if (std::optional<QList<QByteArray>> ready = m_readAhead->takeText(files.text))
        m_controls.text->setLines(*ready);
    else
        m_controls.text->loadFromFile(files.text);
    m_controls.title->setCaption(FromCp1251(m_book.Title(page)));
    // Told to screen readers with the picture's name.
    picture.setAccessibleDescription(m_book.PictureDescription(page));
    m_controls.pageNumber->setCaption(QStringLiteral("Страница№ ") + QString::number(page));
}

void PageView::readAround(qint32 page)
{
    // The next page first: reading goes forward more often than back.
    QList<PageReadAhead::Page> pages;
    const PictureBox &picture = *m_controls.picture;
    for (const qint32 near : { page + 1, page - 1 }) {
        if (!m_book.HasPage(near))
            continue;
        try {
            const Book::PageFiles files = m_book.FilesOfPage(near);
            pages.append({ files.picture, picture.readingFor(picture.size()), files.text });
        } catch (const Error &) {
            // A page that cannot be shown is read when it is turned to, and fails there.
        }
    }
    m_readAhead->readAhead(pages);
}

void PageView::ShowCurrentPage()
{
    ShowPage(m_book.CurrentPage());
}

void PageView::LoadPageIndex()
{
    // Emptied first, so a load that fails does not leave the old index in place.
    m_book.setPageIndex({});
    m_book.LoadPageIndex();
}

void PageView::NextPage()
{
    m_book.NextPage();
}

void PageView::PrevPage()
{
    m_book.PrevPage();
}

void PageView::FirstPage()
{
    if (m_book.PageCount() > 0 && m_book.CurrentPage() != 1)
        m_book.setCurrentPage(1);
}

void PageView::LastPage()
{
    // Pages count from 1, so the count is also the last page's number. An empty index has no page
    // to go to.
    if (m_book.PageCount() > 0 && m_book.CurrentPage() != m_book.PageCount())
        m_book.setCurrentPage(m_book.PageCount());
}

void PageView::ImBtNextClick()
{
    m_click();
    NextPage();
}

void PageView::ImBtPrevClick()
{
    m_click();
    PrevPage();
}

void PageView::FillContents()
{
    m_controls.contents->fill(m_book.titles());
}

void PageView::ShowContentsTitle()
{
    // This borrows the page title's label, so the next ShowPage puts a page title back over it.
    m_controls.title->setCaption(QStringLiteral("Содержание:"));
}

void PageView::SelectCurrentInContents()
{
    m_controls.contents->selectPage(m_book.CurrentPage());
}

void PageView::LBContentClick(qint32 page)
{
    m_book.setCurrentPage(page);
}

} // namespace Lumora
