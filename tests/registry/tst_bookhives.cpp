// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Each book keeps its stored values in a hive of its own, named for the book; the hive all
// books shared before is taken over by the first book to start, once.

#include "readerharness.h"
#include "settingsfixture.h"

#include "reader/settings/settingsstore.h"

#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

void store(const QString &folder, qint32 page)
{
    RegistrySettingsStore settings(folder);
    settings.open();
    settings.writeInteger(QStringLiteral("SavePage"), 1);
    settings.writeInteger(QStringLiteral("PageNum"), page);
}

// The page a reader on the harness's book opens at with the store of folder.
qint32 startedPage(ReaderHarness &h, RegistrySettingsStore &settings)
{
    h.services.settings = &settings;
    TFmMain &w = h.start();
    return w.book().CurrentPage();
}

} // namespace

class TestBookHives : public QObject
{
    Q_OBJECT

private slots:
    void folderNames_data()
    {
        QTest::addColumn<QByteArray>("identity"); // empty: none
        QTest::addColumn<QString>("expected"); // %D: the content folder's own name
        QTest::newRow("no identity: the folder's name") << QByteArray() << QStringLiteral("%D");
        QTest::newRow("the identity's name")
            << ToCp1251(QStringLiteral(" Ёжик Тимоша\r\n")) << QStringLiteral("Ёжик Тимоша");
        QTest::newRow("a name that would climb out") << QByteArray("../../etc\r\n") << QStringLiteral("_.._etc");
        QTest::newRow("dots only") << QByteArray("..\r\n") << QStringLiteral("book");
        QTest::newRow("an empty name: the folder's") << QByteArray("\r\n./data/c.bmp\r\n") << QStringLiteral("%D");
    }

    void folderNames()
    {
        QFETCH(QByteArray, identity);
        QFETCH(QString, expected);
        BookFixture book;
        if (!identity.isEmpty())
            book.write(QStringLiteral("data/book.dat"), identity);
        QCOMPARE(RegistrySettingsStore::BookFolderName(book.folder()),
            QString(expected).replace(QStringLiteral("%D"), QFileInfo(book.folder()).fileName()));
    }

    // Two books on one machine, started in turn, each open at its own remembered page.
    void twoBooksKeepTheirOwnPages()
    {
        ReaderHarness first;
        ReaderHarness second; // its configuration folder is the one in force now
        first.book.write(QStringLiteral("data/book.dat"), ToCp1251(QStringLiteral("Ёжик\r\n")));
        store(first.book.folder(), 2);
        store(second.book.folder(), 3);
        RegistrySettingsStore a(first.book.folder()), b(second.book.folder());
        QCOMPARE(startedPage(first, a), 2);
        QCOMPARE(startedPage(second, b), 3);
        QVERIFY(QFileInfo::exists(Registry::hivePath(QStringLiteral("Ёжик"))));
        QVERIFY(!QFileInfo::exists(Registry::hivePath()));
    }

    // A family's values from before every book had its own stay with the first book to
    // start; the next book starts afresh.
    void sharedHiveTakenOverOnce()
    {
        ReaderHarness first;
        ReaderHarness second;
        WriteHive(SettingsSection(Dword("SavePage", 1) + Dword("PageNum", 3))
            + "[HKEY_CURRENT_USER\\Software\\Other]\r\n\"Kept\"=dword:00000007\r\n\r\n");
        const QByteArray before = HiveBytes();
        RegistrySettingsStore a(first.book.folder()), b(second.book.folder());
        QCOMPARE(startedPage(first, a), 3);
        QVERIFY(!QFileInfo::exists(Registry::hivePath()));
        QFile taken(Registry::hivePath(RegistrySettingsStore::BookFolderName(first.book.folder())));
        QVERIFY(taken.open(QIODevice::ReadOnly));
        QCOMPARE(taken.readAll(), before);
        QCOMPARE(startedPage(second, b), 1);
        // The first book's values are its own from now on.
        RegistrySettingsStore again(first.book.folder());
        again.open();
        QCOMPARE(again.readInteger(QStringLiteral("PageNum")), 3);
    }
};

QTEST_MAIN(TestBookHives)
#include "tst_bookhives.moc"
