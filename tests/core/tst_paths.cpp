// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/cp1251.h"
#include "platform/core/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Lumora;

// JoinPath only forms a name as text, while FileExists and ResolveOnDisk look at the disk, so the
// lookup tests build real files in a temporary folder that is removed afterwards.
class TestPaths : public QObject
{
    Q_OBJECT

private slots:
    void join_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("literal");
        QTest::addColumn<QString>("formed");
        // The leading "./" is dropped, not kept in the middle of the formed path.
        QTest::newRow("dot slash") << "/book"
                                   << "./pic/b12.bmp"
                                   << "/book/pic/b12.bmp";
        // A leading backslash does not make the literal absolute: it still lands under the folder,
        // with every backslash turned into a slash.
        QTest::newRow("backslashes") << "/book"
                                     << "\\data\\FirstP.bmp"
                                     << "/book/data/FirstP.bmp";
        // The root already ends in a separator, so adding another would give "//text/b1.txt".
        QTest::newRow("root folder") << "/"
                                     << "./text/b1.txt"
                                     << "/text/b1.txt";
        // The folder's own final separator is not doubled, but the one ending the literal is kept,
        // so more can be appended to the result.
        QTest::newRow("trailing separator") << "/book/"
                                            << "./midi/"
                                            << "/book/midi/";
    }

    void join()
    {
        QFETCH(QString, folder);
        QFETCH(QString, literal);
        QFETCH(QString, formed);
        QCOMPARE(JoinPath(folder, literal), formed);
    }

    // The gallery folder is reached whatever the letter case on disk or in the name.
    void caseInsensitiveLookup_data()
    {
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<QString>("asked");
        QTest::newRow("FOTOS display") << "FOTOS/f1.bmp"
                                       << "./fotos/f1.bmp";
        QTest::newRow("FOTOS print") << "FOTOS/f1.bmp"
                                     << "./Fotos/f1.bmp";
        // Folder and file name both differ in case here, so each part of the path has to be
        // matched, not just the last.
        QTest::newRow("Fotos") << "Fotos/F1.BMP"
                               << "./fotos/f1.bmp";
        QTest::newRow("fotos") << "fotos/f1.bmp"
                               << "./Fotos/f1.bmp";
        QTest::newRow("B12.BMP") << "pic/B12.BMP"
                                 << "./pic/b12.bmp";
        QTest::newRow("capitals asked") << "data/topleft.bmp"
                                        << "./data/TopLeft.bmp";
    }

    void caseInsensitiveLookup()
    {
        QFETCH(QString, onDisk);
        QFETCH(QString, asked);
        QTemporaryDir dir;
        // Opening a file for writing does not create its folder, so "Fotos" must exist before
        // "Fotos/F1.BMP" can.
        QVERIFY(QDir(dir.path()).mkpath(QFileInfo(onDisk).path()));
        QFile f(dir.path() + QLatin1Char('/') + onDisk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QString formed = JoinPath(dir.path(), asked);
        QVERIFY(FileExists(formed));
        // The answer carries the spelling on disk: asking for "./fotos/f1.bmp" where
        // "Fotos/F1.BMP" exists gives the latter under the temporary folder.
        QCOMPARE(ResolveOnDisk(formed), dir.path() + QLatin1Char('/') + onDisk);
    }

    void fileTest()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("b1.txt"));
        QVERIFY(!FileExists(dir.path() + QStringLiteral("/b1.txt"))); // a folder does not count
        QVERIFY(!FileExists(dir.path() + QStringLiteral("/missing.txt")));
        QVERIFY(!FileExists(QString()));
    }

    void folderOf()
    {
        QCOMPARE(FolderOf(QStringLiteral("/opt/book/Lumora")), QStringLiteral("/opt/book"));
        // Cutting at the last slash would leave an empty string here; the root must stay "/".
        QCOMPARE(FolderOf(QStringLiteral("/Lumora")), QStringLiteral("/"));
    }

    void cp1251RoundTrip()
    {
        const QString text = QStringLiteral("Страница№ 12 «Ёлка» — ё");
        // A round trip alone would also pass if both directions shared one wrong table, so the
        // next checks pin single bytes in each direction.
        QCOMPARE(FromCp1251(ToCp1251(text)), text);
        QCOMPARE(ToCp1251(QStringLiteral("№")), QByteArray("\xB9"));
        QCOMPARE(FromCp1251(QByteArray("\xC0\xFF")), QStringLiteral("Ая"));
    }
};

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
