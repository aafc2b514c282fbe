// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The import over a fixture base book: a source with faults writes nothing and names each
// fault; a good source gives a tree the check passes, its lists and texts in the book's
// form, its pictures undistorted; importing again replaces the tree whole, keeps what lies
// beside it, and the same source gives the same bytes.

#include "checkfixture.h"

#include "platform/core/cp1251.h"
#include "reader/import/importcommand.h"

#include <QBuffer>
#include <QDirIterator>
#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

using Setup = void (*)(QDir &);

// Parent folders are made on the way, and WriteOnly truncates, so a second put on the same path
// replaces the first; the fault rows rely on this to spoil one file of a good source. A failed
// QVERIFY marks the test as failed but returns only from this helper, so the calling test runs on.
void put(const QDir &dir, const QString &relative, const QByteArray &bytes)
{
    const QString path = dir.filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The format sets how the bytes are encoded, whatever file name the caller later gives them. One
// solid colour is enough, since the tests look only at sizes and at where the picture ends and the
// paper begins.
QByteArray picture(const char *format, QSize size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Two pages and a gallery item, as a maker saves them.
void goodSource(QDir &s)
{
    // The files differ on purpose: this text is UTF-8 with LF ends beside a capital .PNG, page 2
    // is Windows-1251 with CRLF ends and a blank line under its title, and the gallery text starts
    // with a byte order mark. The pictures are wide, tall and wide again.
    put(s, QStringLiteral("pages/01 Утро.txt"), QStringLiteral("Утро\nЁжик проснулся — «рано».\n").toUtf8());
    put(s, QStringLiteral("pages/01 Утро.PNG"), picture("PNG", QSize(800, 600), Qt::red));
    put(s, QStringLiteral("pages/2.txt"), ToCp1251(QStringLiteral("Дорога\r\n\r\nОн пошёл…\r\n")));
    put(s, QStringLiteral("pages/2.jpg"), picture("JPEG", QSize(300, 900), Qt::blue));
    put(s, QStringLiteral("Gallery/lake.txt"), QStringLiteral("\uFEFFОзеро\nБольшое.\n").toUtf8());
    put(s, QStringLiteral("Gallery/lake.png"), picture("PNG", QSize(1000, 500), Qt::cyan));
}

// Hands back everything the command printed, with blank lines dropped, and its exit status through
// the pointer. The base argument goes to RunImport separately from any --base among the arguments.
QStringList run(const QStringList &arguments, const QString &base, int *status)
{
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    *status = RunImport(QStringList { QStringLiteral("--import") } + arguments, base, out, err);
    // The ordinary output comes first and the error output after it, so the order between the two
    // streams is not kept. Tests that look at the first or last line depend on this joining.
    return (outText + errText).split(u'\n', Qt::SkipEmptyParts);
}

// Every file below folder with its bytes, by its path there.
QMap<QString, QByteArray> treeOf(const QString &folder)
{
    // The map sorts by path, so two trees compare equal whatever order the iterator met their
    // files in. Hidden files are included, but an empty folder leaves no entry.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        f.open(QIODevice::ReadOnly);
        files.insert(QDir(folder).relativeFilePath(f.fileName()), f.readAll());
    }
    return files;
}

} // namespace

// Lets the function pointer travel through a test data column and QFETCH. Only lambdas without
// captures convert to it, so each setup gets what it needs from the folder passed in.
Q_DECLARE_METATYPE(Setup)

class TestImport : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, so every import finds the fonts already in the shared base book.
    void initTestCase() { AddFonts(m_base); }

    // Apart from the empty folder, each row starts from goodSource and spoils it in one way, so
    // the expected list holds just the faults of that change, in the order they are printed.
    void sourceFaults_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("empty folder") << Setup([](QDir &) {})
                                      << QStringList {
                                             "error: .: source: no pages: give each page a text and a picture "
                                             "in the folder pages/ (see Lumora --help)"
                                         };
        QTest::newRow("a character Windows-1251 lacks") << Setup([](QDir &s) {
            goodSource(s);
            put(s, QStringLiteral("pages/2.txt"), QStringLiteral("Дорога\nраз\nдва ✓\n").toUtf8());
        }) << QStringList { "error: pages/2.txt: line 3: the character \"✓\" (U+2713) has no Windows-1251 form" };
        // The bytes begin with the PNG signature and then break off into plain text, so the file
        // is recognised as a picture but fails on decoding. The end of the expected message is
        // Qt's own error text.
        QTest::newRow("a picture that cannot be read") << Setup([](QDir &s) {
            goodSource(s);
            put(s, QStringLiteral("Gallery/lake.png"), "\x89PNG\r\n\x1A\n broken");
        }) << QStringList { "error: Gallery/lake.png: source: cannot be read as a picture: Unable to read image data" };
        QTest::newRow("a page text without its picture, and the reverse")
            << Setup([](QDir &s) {
                   goodSource(s);
                   put(s, QStringLiteral("pages/3.txt"), "Dom\r\n");
                   // The bytes are PNG under a .gif name because Qt reads GIF but does not write
                   // it. The expected fault is only the missing text, so the mismatch raises no
                   // second one.
                   put(s, QStringLiteral("pages/4.gif"), picture("PNG", QSize(10, 10), Qt::red));
               })
            << QStringList { "error: pages/4.gif: source: a picture without its text (4.txt)",
                   "error: pages/3.txt: source: a text without its picture (3 with .png, .jpg, .bmp or .gif)" };
        QTest::newRow("a page saved as a document")
            << Setup([](QDir &s) {
                   goodSource(s);
                   put(s, QStringLiteral("pages/3.docx"), "PK");
               })
            << QStringList { "error: pages/3.docx: source: neither a text (.txt) nor a picture (.png, .jpg, .bmp, "
                             ".gif): save it as one" };
        // Spaces count as blank here: a text with line ends and two spaces has no title.
        QTest::newRow("an empty page text") << Setup([](QDir &s) {
            goodSource(s);
            put(s, QStringLiteral("pages/2.txt"), "\r\n  \r\n");
        }) << QStringList { "error: pages/2.txt: source: the text is empty: its first line is the title" };
        // The good source has a page 2 but no page 3, so the recording fails for its name, while
        // the labels match a page and fail only for want of 2.wav.
        QTest::newRow("a recording named for no page, labels without a recording")
            << Setup([](QDir &s) {
                   goodSource(s);
                   put(s, QStringLiteral("voice/3.wav"), ToneWave(100));
                   put(s, QStringLiteral("voice/2.txt"), "0\t0.1\tДорога\n");
               })
            << QStringList { "error: voice/3.wav: source: no page is named 3: a recording and its labels take the "
                             "name of their page's text",
                   "error: voice/2.txt: source: labels without their recording (2.wav)" };
        QTest::newRow("a cover without the book's name")
            << Setup([](QDir &s) {
                   goodSource(s);
                   put(s, QStringLiteral("cover.jpg"), picture("JPEG", QSize(40, 45), Qt::yellow));
               })
            << QStringList { "error: cover.jpg: source: a cover needs the book's name: write it on the first line of "
                             "book.txt" };
    }

    // A faulty source names every fault and writes nothing: a book already in the folder
    // stays as it was, and nothing is left beside it.
    void sourceFaults()
    {
        QFETCH(Setup, setup);
        QFETCH(QStringList, expected);
        QTemporaryDir work;
        QDir source(work.filePath(QStringLiteral("source")));
        QDir().mkpath(source.path());
        setup(source);
        BookFixture old;
        const QString target = work.filePath(QStringLiteral("book"));
        // The fixture's folder is moved to become the book already standing at the target, and its
        // bytes are taken before the import so that any change shows.
        QVERIFY(QDir().rename(old.folder(), target));
        const QMap<QString, QByteArray> before = treeOf(target);

        // Starts at 0, a value the test does not accept, so the 1 below must come from the run.
        int status = 0;
        const QStringList lines
            = run({ source.path(), target, QStringLiteral("--base"), m_base.folder() }, m_base.folder(), &status);
        QCOMPARE(status, 1);
        // The last line is the closing summary, checked on its own below; all lines before it must
        // be the expected faults and nothing more.
        QCOMPARE(lines.mid(0, lines.size() - 1), expected);
        QVERIFY(lines.last().startsWith(QStringLiteral("nothing was written: ")));
        QCOMPARE(treeOf(target), before);
        // treeOf sees only inside the book, so this looks beside it, hidden entries included, for
        // a working folder the import might have left.
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({ QStringLiteral("book"), QStringLiteral("source") }));
        // Puts the folder back where the fixture made it before the fixture is destroyed. After an
        // earlier failed check this is not reached, and the folder goes with the temporary one.
        QDir().rename(target, old.folder());
    }

    // A good source gives a book the check passes, in the book's own forms.
    void importsAndChecksClean()
    {
        QTemporaryDir work;
        QDir source(work.filePath(QStringLiteral("source")));
        goodSource(source);
        put(source, QStringLiteral("book.txt"), QStringLiteral("Ёжик Тимоша\nФото\n").toUtf8());
        put(source, QStringLiteral("cover.png"), picture("PNG", QSize(200, 200), Qt::yellow));
        const QString target = work.filePath(QStringLiteral("book"));
        int status = -1;
        const QStringList lines
            = run({ source.path(), target, QStringLiteral("--base"), m_base.folder() }, m_base.folder(), &status);
        // Comparing the whole output means that one extra warning line fails the test. The source
        // brings no music, so the six entries counted are the base book's.
        QCOMPARE(lines,
            QStringList { QStringLiteral("imported: %1: 2 pages, 1 gallery item, 0 recordings, 6 music entries; from "
                                         "the base book: music, About text, greeting picture, decoration, fonts, "
                                         "click, error page")
                              .arg(target) });
        QCOMPARE(status, 0);
        const QMap<QString, QByteArray> tree = treeOf(target);
        // Pages are renumbered from 1, so "01 Утро" becomes b1. Each title goes to label.dat and
        // the rest to its text file; the blank line under the title of page 2 is dropped.
        QCOMPARE(tree.value(QStringLiteral("data/pages.dat")), QByteArray("1\r\n2\r\n"));
        QCOMPARE(tree.value(QStringLiteral("label/label.dat")), ToCp1251(QStringLiteral("Утро\r\nДорога\r\n")));
        QCOMPARE(tree.value(QStringLiteral("text/b1.txt")), ToCp1251(QStringLiteral("Ёжик проснулся — «рано».\r\n")));
        QCOMPARE(tree.value(QStringLiteral("text/b2.txt")), ToCp1251(QStringLiteral("Он пошёл…\r\n")));
        QCOMPARE(tree.value(QStringLiteral("fotos/list.dat")), ToCp1251(QStringLiteral("Озеро\r\n")));
        QCOMPARE(tree.value(QStringLiteral("data/book.dat")),
            ToCp1251(QStringLiteral("Ёжик Тимоша\r\n./data/cover.bmp\r\nФото\r\n")));
        // The wide picture keeps its proportions on the paper: 800 × 600 in an 800 × 980 box.
        const QImage page = QImage::fromData(tree.value(QStringLiteral("pic/b1.bmp")));
        // The picture already fills the width, so it is not scaled: 980 − 600 leaves 380 rows, 190
        // above and 190 below. Red therefore covers rows 190 to 789, and rows 189 and 790 still
        // show the paper colour.
        QCOMPARE(page.size(), QSize(800, 980));
        QCOMPARE(page.pixelColor(400, 189), QColor(255, 255, 225));
        QCOMPARE(page.pixelColor(400, 190), QColor(Qt::red));
        QCOMPARE(page.pixelColor(400, 789), QColor(Qt::red));
        QCOMPARE(page.pixelColor(400, 790), QColor(255, 255, 225));
        QCOMPARE(QImage::fromData(tree.value(QStringLiteral("fotos/f1.bmp"))).size(), QSize(1000, 688));
        QCOMPARE(QImage::fromData(tree.value(QStringLiteral("data/cover.bmp"))).size(), QSize(200, 227));
    }

    // Importing again replaces the tree whole: nothing of the first import stays, what lies
    // beside the tree does, and the same source gives the same bytes.
    void reimportReplacesWhole()
    {
        QTemporaryDir work;
        QDir first(work.filePath(QStringLiteral("first")));
        goodSource(first);
        put(first, QStringLiteral("pages/3.txt"), "Third\r\ntext\r\n");
        // 40 × 49 has the same proportions as the 800 × 980 page, a twentieth of each side.
        put(first, QStringLiteral("pages/3.bmp"), picture("BMP", QSize(40, 49), Qt::green));
        QDir second(work.filePath(QStringLiteral("second")));
        goodSource(second);
        const QString target = work.filePath(QStringLiteral("book"));
        QDir().mkpath(target);
        put(QDir(target), QStringLiteral("Lumora"), "the program");
        int status = -1;
        run({ first.path(), target, QStringLiteral("--base"), m_base.folder() }, m_base.folder(), &status);
        QCOMPARE(status, 0);
        // Proves that the third page was really written, since its absence after the second import
        // would otherwise show nothing.
        QVERIFY(QFileInfo::exists(target + QStringLiteral("/pic/b3.bmp")));

        run({ second.path(), target, QStringLiteral("--base"), m_base.folder() }, m_base.folder(), &status);
        QCOMPARE(status, 0);
        const QMap<QString, QByteArray> tree = treeOf(target);
        QVERIFY(!tree.contains(QStringLiteral("pic/b3.bmp")));
        QVERIFY(!tree.contains(QStringLiteral("text/b3.txt")));
        QCOMPARE(tree.value(QStringLiteral("Lumora")), QByteArray("the program"));
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({ QStringLiteral("book"), QStringLiteral("first"), QStringLiteral("second") }));

        const QString again = work.filePath(QStringLiteral("again"));
        run({ second.path(), again, QStringLiteral("--base"), m_base.folder() }, m_base.folder(), &status);
        QMap<QString, QByteArray> expected = tree;
        // The program file was put there by hand, so a fresh folder lacks it. Everything else must
        // match, although one tree replaced an older book and the other began from nothing.
        expected.remove(QStringLiteral("Lumora"));
        QCOMPARE(treeOf(again), expected);
    }

    // Folders that only share a content folder's name are never emptied to make room for a
    // book.
    void refusesAFolderThatIsNoBook()
    {
        QTemporaryDir work;
        QDir source(work.filePath(QStringLiteral("source")));
        goodSource(source);
        QDir target(work.filePath(QStringLiteral("project")));
        put(target, QStringLiteral("text/notes.txt"), "mine");
        int status = -1;
        // Without --base, the base book comes only from the second parameter. The refusal gives
        // status 2, where a faulty source gives 1.
        const QStringList lines = run({ source.path(), target.path() }, m_base.folder(), &status);
        QCOMPARE(status, 2);
        QCOMPARE(lines.first(),
            QStringLiteral("Lumora: %1 holds text/ but no book (no data/pages.dat): import into a new folder or a "
                           "book's folder")
                .arg(target.path()));
        // Comparing the full list of paths shows both that the maker's file survived and that no
        // book file was added.
        QCOMPARE(treeOf(target.path()).keys(), QStringList { QStringLiteral("text/notes.txt") });
    }

private:
    // Shared by all tests as the base book; they import from it and write only into their own
    // temporary folders.
    BookFixture m_base;
};

QTEST_MAIN(TestImport)
#include "tst_import.moc"
