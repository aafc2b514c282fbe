// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/book/book.h"

#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/core/integer.h"
#include "platform/core/paths.h"
#include "platform/core/textfile.h"
#include "reader/book/contentpaths.h"

namespace Lumora {

namespace {

QByteArray lineAt(const QList<QByteArray> &lines, qint32 index)
{
    return index >= 0 && index < lines.size() ? lines.at(index) : QByteArray();
}

} // namespace

QString Book::contentPath(const QString &relative) const
{
    return JoinPath(m_programFolder, relative);
}

void Book::LoadPageIndex()
{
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
    if (m_currentPage >= PageCount())
        return false;
    m_currentPage += 1;
    return true;
}

bool Book::PrevPage()
{
    if (m_currentPage <= 1)
        return false;
    m_currentPage -= 1;
    return true;
}

Book::PageFiles Book::FilesOfPage(qint32 page) const
{
    const qint32 story = StoryNumber(page);
    PageFiles files;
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

bool Book::NextPhoto()
{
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
