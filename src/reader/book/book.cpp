// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/book/book.h"

#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/core/integer.h"
#include "platform/core/paths.h"
#include "platform/core/textfile.h"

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
    m_pageIndex = LoadLines(contentPath(QStringLiteral("./data/pages.dat")));
}

void Book::LoadTitleList()
{
    m_titles = LoadLines(contentPath(QStringLiteral("./label/label.dat")));
}

void Book::LoadGalleryList()
{
    m_gallery = LoadLines(QStringLiteral("./fotos/list.dat"));
}

void Book::LoadMusicList()
{
    m_music = LoadLines(QStringLiteral("./midi/mus.lst"));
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
    const QString number = QString::number(StoryNumber(page));
    PageFiles files;
    files.picture = contentPath(QStringLiteral("./pic/b") + number + QStringLiteral(".bmp"));
    if (!FileExists(files.picture))
        files.picture = contentPath(QStringLiteral("./pic/berror.bmp"));
    files.text = contentPath(QStringLiteral("./text/b") + number + QStringLiteral(".txt"));
    if (!FileExists(files.text))
        files.text = contentPath(QStringLiteral("./text/berror.txt"));
    return files;
}

QString Book::StoryTextPath(qint32 page) const
{
    return contentPath(QStringLiteral("./text/b") + QString::number(StoryNumber(page)) + QStringLiteral(".txt"));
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
    return contentPath(QStringLiteral("./fotos/f") + QString::number(qint64(k) + 1));
}

QString Book::PrintedPhotoBase(qint32 k) const
{
    return contentPath(QStringLiteral("./Fotos/f") + QString::number(qint64(k) + 1));
}

QByteArray Book::PhotoCaption(qint32 k) const
{
    if (k < 0 || k >= m_gallery.size())
        raise(QStringLiteral("List index out of bounds (%1)").arg(k));
    return m_gallery.at(k);
}

QString Book::MusicPath(qint32 k) const
{
    return contentPath(QStringLiteral("./midi/") + FromCp1251(lineAt(m_music, k)));
}

} // namespace Lumora
