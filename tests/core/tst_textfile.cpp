#include "platform/core/error.h"
#include "platform/core/textfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Lumora;

class TestTextfile : public QObject
{
    Q_OBJECT

private slots:
    void splitLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QByteArray>>("lines");
        using L = QList<QByteArray>;
        QTest::newRow("crlf") << QByteArray("1\r\n2\r\n3\r\n") << L { "1", "2", "3" };
        QTest::newRow("no final end") << QByteArray("1\r\n2\r\n3") << L { "1", "2", "3" };
        QTest::newRow("two final ends") << QByteArray("1\r\n2\r\n3\r\n\r\n") << L { "1", "2", "3", "" };
        QTest::newRow("lf") << QByteArray("1\n2\n3\n") << L { "1", "2", "3" };
        QTest::newRow("cr") << QByteArray("1\r2\r3\r") << L { "1", "2", "3" };
        QTest::newRow("lf cr is two ends") << QByteArray("a\n\rb") << L { "a", "", "b" };
        QTest::newRow("empty file") << QByteArray() << L {};
        QTest::newRow("only a line end") << QByteArray("\r\n") << L { "" };
        QTest::newRow("empty middle line counts") << QByteArray("a\r\n\r\nb") << L { "a", "", "b" };
        QTest::newRow("nul ends the text") << QByteArray("a\r\nb\0c\r\nd", 9) << L { "a", "b" };
        QTest::newRow("nul first") << QByteArray("\0abc", 4) << L {};
        QTest::newRow("spaces and tabs kept") << QByteArray(" a \t\r\n\tb ") << L { " a \t", "\tb " };
        QTest::newRow("bom kept in first line") << QByteArray("\xEF\xBB\xBF"
                                                              "1\r\n")
                                                << L { "\xEF\xBB\xBF"
                                                       "1" };
        QTest::newRow("high bytes unchanged") << QByteArray("\xC7\xEE\xF0\xE5\r\n") << L { "\xC7\xEE\xF0\xE5" };
    }

    void splitLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QByteArray>, lines);
        QCOMPARE(SplitLines(bytes), lines);
    }

    // A file that cannot be read names the path exactly as it was formed.
    void loadLines_errors()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("folder"));
        for (const QString &formed :
            { dir.path() + QStringLiteral("/./data/pages.dat"), dir.path() + QStringLiteral("/folder") }) {
            try {
                LoadLines(formed);
                QFAIL("no error raised");
            } catch (const Error &e) {
                QCOMPARE(e.message(), QStringLiteral("Cannot open file %1").arg(formed));
            }
        }
    }

    void loadLines_ignoresLetterCase()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("DATA"));
        QFile f(dir.path() + QStringLiteral("/DATA/Pages.DAT"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("5\r\n3\r\n5\r\n");
        f.close();
        QCOMPARE(LoadLines(dir.path() + QStringLiteral("/data/pages.dat")), (QList<QByteArray> { "5", "3", "5" }));
    }
};

QTEST_GUILESS_MAIN(TestTextfile)
#include "tst_textfile.moc"
