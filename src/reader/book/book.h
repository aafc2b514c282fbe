// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The book as the reader sees it, with no window: the content folder, the page index (one
// page per line of data/pages.dat, whatever the line holds), the page titles, the gallery
// and music lists, where the reader stands in each, and the values kept between runs (the
// table of them is the settings' storedvalues.h). It links Qt Core only; the views show what
// it says and tell it what the user chose.
//
// The Load* calls read one list file each and raise "Cannot open file %s" with the path as
// formed; a failed load leaves the list as it was. StoryNumber raises the integer
// conversion's error for a line that is not a number and for a page outside the index
// (which reads as empty text). Everything else is arithmetic on the values below: signed
// 32-bit, pages counted from 1, gallery items and music entries from 0.
//
// The book announces what the views show: every observer added hears of each change to the
// current page, the text size, the music choice and the values kept between runs,
// in the order the observers were added, before the setter returns. An error an observer
// raises (a page that cannot be shown) leaves the value set and reaches the setter's caller.

#include "reader/book/bookobserver.h"
#include "reader/book/storednames.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <vector>

namespace Lumora {

class Book
{
public:
    Book() = default;
    // A copy has the values, not the observers.
    Book(const Book &other);
    Book &operator=(const Book &other);

    void addObserver(BookObserver *observer);
    void removeObserver(BookObserver *observer);

    // A page's two files, the fallbacks chosen where the story's own file is missing.
    struct PageFiles
    {
        QString picture;
        QString text;
    };

    // The first music entry that plays when nothing else was chosen.
    static constexpr qint32 StartMusicIndex = 4;

    const QString &ProgramFolder() const { return m_programFolder; }
    void setProgramFolder(const QString &folder) { m_programFolder = folder; }
    // relative ("./pic/b1.bmp") joined to the content folder.
    QString contentPath(const QString &relative) const;

    // The page index and the titles, from the content folder.
    void LoadPageIndex();
    void LoadTitleList();
    // The gallery and music lists, from the current directory (which start-up has made the
    // content folder).
    void LoadGalleryList();
    void LoadMusicList();

    void setPageIndex(const QList<QByteArray> &lines) { m_pageIndex = lines; }
    void setTitles(const QList<QByteArray> &lines) { m_titles = lines; }
    void setGalleryList(const QList<QByteArray> &lines) { m_gallery = lines; }
    void setMusicList(const QList<QByteArray> &lines) { m_music = lines; }
    const QList<QByteArray> &pageIndex() const { return m_pageIndex; }
    const QList<QByteArray> &titles() const { return m_titles; }
    const QList<QByteArray> &galleryList() const { return m_gallery; }
    const QList<QByteArray> &musicList() const { return m_music; }

    // Pages.
    qint32 PageCount() const { return qint32(m_pageIndex.size()); }
    qint32 CurrentPage() const { return m_currentPage; }
    // Announced on every call, the same page included: choosing a page shows it afresh.
    void setCurrentPage(qint32 page);
    // The reading position before anything is read: page 1, announced to no one, since no
    // page can be shown before the page index is loaded.
    void startAtFirstPage() { m_currentPage = 1; }
    qint32 StoryNumber(qint32 page) const;
    // The page's title as stored; empty for a page without one.
    QByteArray Title(qint32 page) const;
    // Each turns one page within the first and the last, announced; false when it stays.
    bool NextPage();
    bool PrevPage();
    // The story's picture and text, or the error picture and text where either is missing.
    PageFiles FilesOfPage(qint32 page) const;
    // The story's own text, for printing (no fallback: a missing file is an error there).
    QString StoryTextPath(qint32 page) const;
    // The book maker's description of the page's picture (pic/b<N>.txt), on one line, for
    // those who cannot see it; empty where there is none or it cannot be read.
    QString PictureDescription(qint32 page) const;
    // A stored page is taken only when the book has it.
    bool HasPage(qint32 page) const { return page >= 1 && page <= PageCount(); }

    // The gallery. PhotoCount is the list's length when start-up counted it.
    qint32 PhotoIndex() const { return m_photoIndex; }
    void setPhotoIndex(qint32 index) { m_photoIndex = index; }
    qint32 PhotoCount() const { return m_photoCount; }
    void CountPhotos() { m_photoCount = qint32(m_gallery.size()); }
    bool NextPhoto();
    bool PrevPhoto();
    // Item k's files without their extension, "<folder>/fotos/f<k + 1>".
    QString PhotoBase(qint32 k) const;
    // The same as the print command forms it, with its own spelling of the folder.
    QString PrintedPhotoBase(qint32 k) const;
    // Item k's caption; raises "List index out of bounds (%d)" outside the list.
    QByteArray PhotoCaption(qint32 k) const;

    // Music.
    qint32 MusicIndex() const { return m_musicIndex; }
    // Announced on every call: choosing a piece plays it from its start.
    void setMusicIndex(qint32 index);
    // Entry k's file; an entry outside the list reads as empty and names the music folder
    // itself, whose open then fails with the player's own text.
    QString MusicPath(qint32 k) const;

    // The values kept between runs, by their stored names (storednames.h): 0 until set. Announced when one changes. The
    // two switches and the voice's pace have their own names here too.
    qint32 StoredValue(const QString &name) const { return m_stored.value(name, 0); }
    void setStoredValue(const QString &name, qint32 value);
    // Remember the page; no music at start; the voice's words a minute.
    bool SavePage() const { return StoredValue(QLatin1String(StoredNames::SavePage)) != 0; }
    bool NoMusic() const { return StoredValue(QLatin1String(StoredNames::Music)) != 0; }
    void setNoMusic(bool on) { setStoredValue(QLatin1String(StoredNames::Music), on ? 1 : 0); }
    qint32 SpeechRate() const { return StoredValue(QLatin1String(StoredNames::SpeechRate)); }

    // The size of the page text in points; 0 until the window reports its starting size.
    // Announced when it changes.
    qint32 TextSize() const { return m_textSize; }
    void setTextSize(qint32 points);

private:
    template <typename Call> void announce(Call call);

    std::vector<BookObserver *> m_observers;
    QString m_programFolder;
    QList<QByteArray> m_pageIndex;
    QList<QByteArray> m_titles;
    QList<QByteArray> m_gallery;
    QList<QByteArray> m_music;
    qint32 m_currentPage = 0;
    qint32 m_photoIndex = 0;
    qint32 m_photoCount = 0;
    qint32 m_musicIndex = StartMusicIndex;
    QHash<QString, qint32> m_stored;
    qint32 m_textSize = 0;
};

} // namespace Lumora
