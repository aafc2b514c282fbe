// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The book model from tables: the page index read one line per page, the integer rule
// over whole lines, the page walk and its limits, the file fallbacks, gallery and music
// choice. Nothing here builds a widget or an application object.

#include "reader/book/book.h"

#include "platform/core/error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace Lumora;

namespace {

// The story number, or the conversion's error text.
QString storyOrError(const Book &book, qint32 page)
{
    try {
        return QString::number(book.StoryNumber(page));
    } catch (const Error &e) {
        return e.message();
    }
}

template <typename F> QString errorOf(F f)
{
    try {
        f();
    } catch (const Error &e) {
        return e.message();
    }
    return QString();
}

// A content folder in a temporary directory; files are written by relative path.
class Folder
{
public:
    QString path() const { return m_dir.path(); }
    void write(const QString &relative, const QByteArray &bytes)
    {
        const QString full = m_dir.path() + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(full).path());
        QFile f(full);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(full));
        f.write(bytes);
    }

private:
    QTemporaryDir m_dir;
};

Book threePages()
{
    Book book;
    book.setPageIndex({ "1", "2", "3" });
    book.setTitles({ "one", "two", "three" });
    book.setCurrentPage(1);
    return book;
}

} // namespace

class TestBookModel : public QObject
{
    Q_OBJECT

private slots:
    // Each line of pages.dat is one page, however long, and names its story as a whole.
    void pageIndexLinePerPage_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("stories");
        const QByteArray spaces(120, ' ');
        QTest::newRow("crlf") << QByteArray("3\r\n1\r\n2\r\n") << QStringList { "3", "1", "2" };
        QTest::newRow("no end at the end") << QByteArray("3\r\n1") << QStringList { "3", "1" };
        QTest::newRow("long number keeps its place")
            << QByteArray("2147483647\r\n2\r\n") << QStringList { "2147483647", "2" };
        QTest::newRow("long line of spaces and digits")
            << QByteArray(spaces + "7\r\n2\r\n") << QStringList { "7", "2" };
        QTest::newRow("tab and number") << QByteArray("\t12\r\n2\r\n")
                                        << QStringList { "'\t12' is not a valid integer value", "2" };
        QTest::newRow("empty line is a page")
            << QByteArray("1\r\n\r\n3\r\n") << QStringList { "1", "'' is not a valid integer value", "3" };
        QTest::newRow("empty file") << QByteArray() << QStringList {};
    }

    void pageIndexLinePerPage()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, stories);
        Folder folder;
        folder.write(QStringLiteral("data/pages.dat"), file);
        Book book;
        book.setProgramFolder(folder.path());
        book.LoadPageIndex();
        QCOMPARE(book.PageCount(), stories.size());
        QStringList got;
        for (qint32 page = 1; page <= book.PageCount(); ++page)
            got << storyOrError(book, page);
        QCOMPARE(got, stories);
    }

    // The integer rule applies to the whole line.
    void integerRuleOverWholeLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("story");
        QTest::newRow("largest") << QByteArray("2147483647") << "2147483647";
        QTest::newRow("smallest") << QByteArray("-2147483648") << "-2147483648";
        QTest::newRow("one past largest") << QByteArray("2147483648") << "'2147483648' is not a valid integer value";
        QTest::newRow("hex too wide") << QByteArray("$100000000") << "'$100000000' is not a valid integer value";
        QTest::newRow("hex pattern") << QByteArray("$FFFFFFFF") << "-1";
        QTest::newRow("leading spaces") << QByteArray("   12") << "12";
        QTest::newRow("leading tab") << QByteArray("\t12") << "'\t12' is not a valid integer value";
        QTest::newRow("trailing space") << QByteArray("12 ") << "'12 ' is not a valid integer value";
    }

    void integerRuleOverWholeLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, story);
        Book book;
        book.setPageIndex({ "1", line, "3" });
        QCOMPARE(storyOrError(book, 2), story);
        // The pages around it keep their own stories.
        QCOMPARE(storyOrError(book, 1), QStringLiteral("1"));
        QCOMPARE(storyOrError(book, 3), QStringLiteral("3"));
    }

    // A page outside the index reads as empty text, which the conversion rejects.
    void storyOutsideIndex_data()
    {
        QTest::addColumn<qint32>("page");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -1;
        QTest::newRow("past the end") << 4;
        QTest::newRow("largest") << std::numeric_limits<qint32>::max();
    }

    void storyOutsideIndex()
    {
        QFETCH(qint32, page);
        const Book book = threePages();
        QCOMPARE(storyOrError(book, page), QStringLiteral("'' is not a valid integer value"));
    }

    // Turning stays within the first and the last page; a book without pages never turns.
    void pageWalk_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("visited");
        QTest::newRow("forward to the end") << 3 << 1 << "n n n n"
                                            << "2 3 3 3";
        QTest::newRow("back to the start") << 3 << 3 << "p p p"
                                           << "2 1 1";
        QTest::newRow("there and back") << 3 << 1 << "n p p n"
                                        << "2 1 1 2";
        QTest::newRow("one page") << 1 << 1 << "n p"
                                  << "1 1";
        QTest::newRow("no pages") << 0 << 1 << "n p"
                                  << "1 1";
        QTest::newRow("beyond the end steps back") << 3 << 7 << "n p"
                                                   << "7 6";
    }

    void pageWalk()
    {
        QFETCH(int, pages);
        QFETCH(int, start);
        QFETCH(QString, moves);
        QFETCH(QString, visited);
        Book book;
        QList<QByteArray> index;
        for (int p = 1; p <= pages; ++p)
            index << QByteArray::number(p);
        book.setPageIndex(index);
        book.setCurrentPage(start);
        QStringList got;
        for (const QString &move : moves.split(QLatin1Char(' '))) {
            const qint32 before = book.CurrentPage();
            const bool moved = move == QLatin1String("n") ? book.NextPage() : book.PrevPage();
            // A move reports whether the page changed.
            QCOMPARE(moved, book.CurrentPage() != before);
            got << QString::number(book.CurrentPage());
        }
        QCOMPARE(got.join(QLatin1Char(' ')), visited);
    }

    // A stored page counts only when the book has it.
    void hasPage_data()
    {
        QTest::addColumn<qint32>("page");
        QTest::addColumn<bool>("has");
        QTest::newRow("first") << 1 << true;
        QTest::newRow("last") << 3 << true;
        QTest::newRow("zero") << 0 << false;
        QTest::newRow("past the end") << 4 << false;
        QTest::newRow("smallest") << std::numeric_limits<qint32>::min() << false;
    }

    void hasPage()
    {
        QFETCH(qint32, page);
        QFETCH(bool, has);
        QCOMPARE(threePages().HasPage(page), has);
    }

    void titles()
    {
        const Book book = threePages();
        QCOMPARE(book.Title(1), QByteArray("one"));
        QCOMPARE(book.Title(3), QByteArray("three"));
        // A page without a title line has an empty title.
        QCOMPARE(book.Title(0), QByteArray());
        QCOMPARE(book.Title(4), QByteArray());
    }

    // A story's own picture and text where they exist, else the error picture and text,
    // each chosen by itself.
    void pageFilesFallBack_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("text");
        QTest::newRow("both") << QStringList { "pic/b2.bmp", "text/b2.txt" } << "pic/b2.bmp"
                              << "text/b2.txt";
        QTest::newRow("no picture") << QStringList { "text/b2.txt" } << "pic/berror.bmp"
                                    << "text/b2.txt";
        QTest::newRow("no text") << QStringList { "pic/b2.bmp" } << "pic/b2.bmp"
                                 << "text/berror.txt";
        QTest::newRow("neither") << QStringList {} << "pic/berror.bmp"
                                 << "text/berror.txt";
        QTest::newRow("letter case ignored") << QStringList { "PIC/B2.BMP", "Text/B2.TXT" } << "pic/b2.bmp"
                                             << "text/b2.txt";
    }

    void pageFilesFallBack()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, picture);
        QFETCH(QString, text);
        Folder folder;
        for (const QString &f : present)
            folder.write(f, "x");
        Book book = threePages();
        book.setProgramFolder(folder.path());
        const Book::PageFiles files = book.FilesOfPage(2);
        // The paths are formed as the reader names them; lookup on disk ignores case.
        QCOMPARE(files.picture, folder.path() + QLatin1Char('/') + picture);
        QCOMPARE(files.text, folder.path() + QLatin1Char('/') + text);
        QCOMPARE(book.StoryTextPath(2), folder.path() + QStringLiteral("/text/b2.txt"));
    }

    // A page whose line is no number names no file: the conversion error comes first.
    void pageFilesOfBadLine()
    {
        Book book;
        book.setPageIndex({ "x" });
        QCOMPARE(errorOf([&] { book.FilesOfPage(1); }), QStringLiteral("'x' is not a valid integer value"));
    }

    // A list that cannot be read raises with its path as formed and keeps the old list.
    void failedLoadKeepsList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("page index") << "data/pages.dat";
        QTest::newRow("title list") << "label/label.dat";
    }

    void failedLoadKeepsList()
    {
        QFETCH(QString, list);
        Folder folder;
        Book book = threePages();
        book.setProgramFolder(folder.path());
        const QString error = errorOf([&] {
            if (list.startsWith(QLatin1String("data")))
                book.LoadPageIndex();
            else
                book.LoadTitleList();
        });
        QCOMPARE(error, QStringLiteral("Cannot open file %1/%2").arg(folder.path(), list));
        QCOMPARE(book.PageCount(), 3);
        QCOMPARE(book.titles().size(), 3);
    }

    // The gallery and music lists come from the current directory.
    void listsFromCurrentDirectory()
    {
        Folder folder;
        folder.write(QStringLiteral("fotos/list.dat"), "Sea\r\nHill\r\n");
        folder.write(QStringLiteral("midi/mus.lst"), "a.mid\r\nb.mid\r\nc.mid\r\n");
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        Book book;
        book.LoadGalleryList();
        book.LoadMusicList();
        QDir::setCurrent(before);
        QCOMPARE(book.galleryList(), (QList<QByteArray> { "Sea", "Hill" }));
        QCOMPARE(book.musicList().size(), 3);
    }

    // The gallery walks within its items as counted at start; captions outside the list
    // are an error.
    void galleryWalk_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("visited");
        QTest::newRow("forward to the end") << 3 << "n n n"
                                            << "1 2 2";
        QTest::newRow("back from the start") << 3 << "p n p p"
                                             << "0 1 0 0";
        QTest::newRow("one item") << 1 << "n p"
                                  << "0 0";
        QTest::newRow("no items") << 0 << "n p"
                                  << "0 0";
    }

    void galleryWalk()
    {
        QFETCH(int, items);
        QFETCH(QString, moves);
        QFETCH(QString, visited);
        Book book;
        QList<QByteArray> list;
        for (int i = 0; i < items; ++i)
            list << QByteArray::number(i);
        book.setGalleryList(list);
        book.CountPhotos();
        QCOMPARE(book.PhotoCount(), items);
        QStringList got;
        for (const QString &move : moves.split(QLatin1Char(' '))) {
            move == QLatin1String("n") ? book.NextPhoto() : book.PrevPhoto();
            got << QString::number(book.PhotoIndex());
        }
        QCOMPARE(got.join(QLatin1Char(' ')), visited);
    }

    void galleryItems()
    {
        Book book;
        book.setProgramFolder(QStringLiteral("/book"));
        book.setGalleryList({ "Sea", "Hill" });
        QCOMPARE(book.PhotoBase(0), QStringLiteral("/book/fotos/f1"));
        QCOMPARE(book.PrintedPhotoBase(1), QStringLiteral("/book/Fotos/f2"));
        QCOMPARE(book.PhotoCaption(1), QByteArray("Hill"));
        QCOMPARE(errorOf([&] { book.PhotoCaption(2); }), QStringLiteral("List index out of bounds (2)"));
        QCOMPARE(errorOf([&] { book.PhotoCaption(-1); }), QStringLiteral("List index out of bounds (-1)"));
    }

    // A music entry names its file in the music folder; an entry outside the list names
    // the folder itself. The entries are Windows-1251.
    void musicChoice_data()
    {
        QTest::addColumn<qint32>("index");
        QTest::addColumn<QString>("path");
        QTest::newRow("first") << 0 << "/book/midi/a.mid";
        QTest::newRow("cyrillic") << 1 << "/book/midi/\u0431.mid";
        QTest::newRow("past the end") << 2 << "/book/midi/";
        QTest::newRow("none chosen") << -1 << "/book/midi/";
    }

    void musicChoice()
    {
        QFETCH(qint32, index);
        QFETCH(QString, path);
        Book book;
        book.setProgramFolder(QStringLiteral("/book"));
        book.setMusicList({ "a.mid", "\xE1.mid" });
        QCOMPARE(book.MusicPath(index), path);
    }

    void startValues()
    {
        const Book book;
        QCOMPARE(book.MusicIndex(), 4);
        QCOMPARE(book.CurrentPage(), 0);
        QCOMPARE(book.PageCount(), 0);
        QVERIFY(!book.SavePage() && !book.NoMusic());
    }
};

QTEST_GUILESS_MAIN(TestBookModel)
#include "tst_bookmodel.moc"
