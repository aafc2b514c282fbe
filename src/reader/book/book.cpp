// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/book/book.h"

#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/core/integer.h"
#include "platform/core/paths.h"
#include "platform/core/textfile.h"
#include "reader/book/contentpaths.h"

#include <algorithm>

namespace Lumora {

namespace {

// An index outside the list, negative ones included, gives an empty array, where QList::at
// requires a valid index. Title(0) asks for index -1 and so gets an empty title.
QByteArray lineAt(const QList<QByteArray> &lines, qint32 index)
{
    return index >= 0 && index < lines.size() ? lines.at(index) : QByteArray();
}

} // namespace

Book::Book(const Book &other)
{
    *this = other;
}

// The observers are left out on purpose: the object assigned to keeps its own, and they hear
// nothing, since the fields are written directly and not through the setters.
Book &Book::operator=(const Book &other)
{
    if (this == &other)
        return *this;
    m_programFolder = other.m_programFolder;
    m_pageIndex = other.m_pageIndex;
    m_titles = other.m_titles;
    m_gallery = other.m_gallery;
    m_music = other.m_music;
    m_currentPage = other.m_currentPage;
    m_photoIndex = other.m_photoIndex;
    m_photoCount = other.m_photoCount;
    m_musicIndex = other.m_musicIndex;
    m_stored = other.m_stored;
    m_textSize = other.m_textSize;
    return *this;
}

// Adding an observer twice has no effect, so it hears each change once. The pointer is not owned:
// an observer has to be removed before it is destroyed.
void Book::addObserver(BookObserver *observer)
{
    if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void Book::removeObserver(BookObserver *observer)
{
    std::erase(m_observers, observer);
}

template <typename Call> void Book::announce(Call call)
{
    // A copy: an observer may add or remove observers while it hears.
    const std::vector<BookObserver *> observers = m_observers;
    // An observer removed during the round is still called from the copy, so it must live until
    // the round ends. An error raised by one ends the loop, and those after it do not hear the
    // change.
    for (BookObserver *observer : observers)
        call(*observer);
}

void Book::setCurrentPage(qint32 page)
{
    // Stored before the announcement, so an observer that asks CurrentPage() gets the new page.
    // The range is not checked here; HasPage is the test for that.
    m_currentPage = page;
    announce([page](BookObserver &o) { o.currentPageChanged(page); });
}

void Book::setMusicIndex(qint32 index)
{
    m_musicIndex = index;
    announce([index](BookObserver &o) { o.musicChosen(index); });
}

void Book::setStoredValue(const QString &name, qint32 value)
{
    // A name never set differs from one stored as 0: the first call with 0 inserts it and is
    // announced, though StoredValue gives 0 before and after.
    const auto found = m_stored.constFind(name);
    if (found != m_stored.constEnd() && *found == value)
        return;
    m_stored.insert(name, value);
    announce([&name, value](BookObserver &o) { o.storedValueChanged(name, value); });
}

void Book::setTextSize(qint32 points)
{
    if (m_textSize == points)
        return;
    m_textSize = points;
    announce([points](BookObserver &o) { o.textSizeChanged(points); });
}

QString Book::contentPath(const QString &relative) const
{
    return JoinPath(m_programFolder, relative);
}

void Book::LoadPageIndex()
{
    // The list is replaced only once LoadLines has returned, which is how a failed load keeps the
    // old one. The current page is not compared with the new count.
    m_pageIndex = LoadLines(contentPath(ContentPaths::PageIndex()));
}

void Book::LoadTitleList()
{
    m_titles = LoadLines(contentPath(ContentPaths::Titles()));
}

void Book::LoadGalleryList()
{
    m_gallery = LoadLines(ContentPaths::GalleryList());
}

void Book::LoadMusicList()
{
    m_music = LoadLines(ContentPaths::MusicList());
}

// With "17" on the third line, page 3 is story 17, and its files are b17.
qint32 Book::StoryNumber(qint32 page) const
{
    // The whole line is the number, however long it is.
    return StrToInt(HasPage(page) ? m_pageIndex.at(page - 1) : QByteArray());
}

QByteArray Book::Title(qint32 page) const
{
    return lineAt(m_titles, page - 1);
}

bool Book::NextPage()
{
    // With no index loaded the count is 0, so this holds from page 0 on and nothing is announced.
    if (m_currentPage >= PageCount())
        return false;
    setCurrentPage(m_currentPage + 1);
    return true;
}

bool Book::PrevPage()
{
    if (m_currentPage <= 1)
        return false;
    setCurrentPage(m_currentPage - 1);
    return true;
}

Book::PageFiles Book::FilesOfPage(qint32 page) const
{
    const qint32 story = StoryNumber(page);
    PageFiles files;
    // Picture and text fall back separately: a story with only its picture missing shows the error
    // picture beside its own text.
    files.picture = contentPath(ContentPaths::PagePicture(story));
    if (!FileExists(files.picture))
        files.picture = contentPath(ContentPaths::ErrorPicture());
    files.text = contentPath(ContentPaths::PageText(story));
    if (!FileExists(files.text))
        files.text = contentPath(ContentPaths::ErrorText());
    return files;
}

QString Book::StoryTextPath(qint32 page) const
{
    return contentPath(ContentPaths::PageText(StoryNumber(page)));
}

QString Book::PictureDescription(qint32 page) const
{
    // Worked out before the try, so a page without a valid story number still raises; only a
    // failure to read the description gives an empty text.
    const QString file = contentPath(ContentPaths::PictureDescription(StoryNumber(page)));
    if (!FileExists(file))
        return {};
    try {
        return FromCp1251(LoadLines(file).join(' ')).simplified();
    } catch (const Error &) {
        // An optional file: the check reports what is wrong with it.
        return {};
    }
}

bool Book::NextPhoto()
{
    // The limit is the count taken by CountPhotos, not the list's present length. With a count of
    // 0 the limit is -1, and index 0 stays.
    if (m_photoIndex >= m_photoCount - 1)
        return false;
    m_photoIndex += 1;
    return true;
}

bool Book::PrevPhoto()
{
    if (m_photoIndex <= 0)
        return false;
    m_photoIndex -= 1;
    return true;
}

QString Book::PhotoBase(qint32 k) const
{
    return contentPath(ContentPaths::PhotoBase(k));
}

QString Book::PrintedPhotoBase(qint32 k) const
{
    return contentPath(ContentPaths::PrintedPhotoBase(k));
}

QByteArray Book::PhotoCaption(qint32 k) const
{
    if (k < 0 || k >= m_gallery.size())
        raise(QStringLiteral("List index out of bounds (%1)").arg(k));
    return m_gallery.at(k);
}

QString Book::MusicPath(qint32 k) const
{
    return contentPath(ContentPaths::MusicFile(FromCp1251(lineAt(m_music, k))));
}

} // namespace Lumora
