// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/error.h"
#include "platform/core/textfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace Lumora;

namespace {

// A file that hands out its first bytes and then fails, as a dropped network folder or a
// failing disk does part-way through a read.
class FailingFile : public QIODevice
{
public:
    // The device opens itself, since ReadLines is handed a device that is ready to read.
    explicit FailingFile(QByteArray goodPart)
        : m_goodPart(std::move(goodPart))
    {
        open(QIODevice::ReadOnly);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // QIODevice takes -1 as a failed read. Returning 0 here would not report an error, and the
        // test depends on the difference.
        if (m_pos == m_goodPart.size())
            return -1;
        // Bounded by both the caller's buffer and what is left: with 9 good bytes and a larger
        // request, the first call gives 9 and the next fails.
        const qint64 n = qMin(maxSize, qint64(m_goodPart.size() - m_pos));
        memcpy(data, m_goodPart.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }
    // A sequential device has no seeking and no fixed size, so a reader finds out how it ends only
    // by reading on.
    bool isSequential() const override { return true; }

private:
    QByteArray m_goodPart;
    qsizetype m_pos = 0;
};

} // namespace

// SplitLines is checked on bytes in memory, ReadLines on devices that fail or run long, and
// LoadLines on real paths, where the error text and the letter case matter.
class TestTextfile : public QObject
{
    Q_OBJECT

private slots:
    void splitLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QByteArray>>("lines");
        using L = QList<QByteArray>;
        // CR LF counts as one end, and a final end closes the last line without opening another.
        QTest::newRow("crlf") << QByteArray("1\r\n2\r\n3\r\n") << L { "1", "2", "3" };
        QTest::newRow("no final end") << QByteArray("1\r\n2\r\n3") << L { "1", "2", "3" };
        // The second final end closes an empty fourth line, so exactly one trailing end is
        // absorbed.
        QTest::newRow("two final ends") << QByteArray("1\r\n2\r\n3\r\n\r\n") << L { "1", "2", "3", "" };
        QTest::newRow("lf") << QByteArray("1\n2\n3\n") << L { "1", "2", "3" };
        QTest::newRow("cr") << QByteArray("1\r2\r3\r") << L { "1", "2", "3" };
        // Only CR followed by LF forms a pair; in the other order the CR ends an empty line of its
        // own.
        QTest::newRow("lf cr is two ends") << QByteArray("a\n\rb") << L { "a", "", "b" };
        QTest::newRow("empty file") << QByteArray() << L {};
        QTest::newRow("only a line end") << QByteArray("\r\n") << L { "" };
        QTest::newRow("empty middle line counts") << QByteArray("a\r\n\r\nb") << L { "a", "", "b" };
        // The explicit length of 9 carries the bytes past the NUL; without it QByteArray would
        // stop there and the rule would go untested.
        QTest::newRow("nul ends the text") << QByteArray("a\r\nb\0c\r\nd", 9) << L { "a", "b" };
        // A NUL at the very start gives no lines at all, not one empty line.
        QTest::newRow("nul first") << QByteArray("\0abc", 4) << L {};
        QTest::newRow("spaces and tabs kept") << QByteArray(" a \t\r\n\tb ") << L { " a \t", "\tb " };
        // The literal is split because a hexadecimal escape takes in every hex digit after it, so
        // "\xBF1" would swallow the 1.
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

    // A file that cannot be read names the path exactly as it was formed; a pipe nobody
    // writes and an endless device are refused at once instead of blocking the reader.
    void loadLines_errors_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("named pipe") << QStringLiteral("fifo");
        QTest::newRow("link to an endless device") << QStringLiteral("device");
    }

    void loadLines_errors()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        // For "missing" nothing more is made: the folder exists but the file does not.
        QDir(dir.path()).mkdir(QStringLiteral("data"));
        const QString onDisk = dir.path() + QStringLiteral("/data/pages.dat");
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(onDisk));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(mkfifo(QFile::encodeName(onDisk).constData(), 0600), 0);
        else if (kind == QLatin1String("device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), onDisk));

        // The extra "/./" shows whether the message repeats the caller's path or a tidied or
        // resolved one.
        const QString formed = dir.path() + QStringLiteral("/./data/pages.dat");
        try {
            LoadLines(formed);
            QFAIL("no error raised");
        } catch (const Error &e) {
            QCOMPARE(e.message(), QStringLiteral("Cannot open file %1").arg(formed));
        }
    }

    // A read that fails after some lines arrived is an error, never a shorter list.
    void readLines_failurePartWay()
    {
        // The failure comes just after a complete third line, so a reader that ignored it would
        // return three plausible lines.
        FailingFile file(QByteArray("1\r\n2\r\n3\r\n"));
        try {
            const auto lines = ReadLines(file, QStringLiteral("./data/pages.dat"));
            QFAIL(qPrintable(QStringLiteral("read as %1 lines").arg(lines.size())));
        } catch (const Error &e) {
            QCOMPARE(e.message(), QStringLiteral("Cannot open file ./data/pages.dat"));
        }
    }

    // A long file arrives whole through many reads.
    void readLines_manyChunks()
    {
        QByteArray bytes;
        // A CR LF pair may fall across two reads; taking its halves as separate ends would push
        // the count above 50000.
        for (int i = 0; i < 50000; ++i)
            bytes += QByteArray::number(i) + "\r\n";
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const auto lines = ReadLines(buffer, QStringLiteral("x"));
        QCOMPARE(lines.size(), 50000);
        QCOMPARE(lines.last(), QByteArray("49999"));
    }

    void loadLines_ignoresLetterCase()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("DATA"));
        QFile f(dir.path() + QStringLiteral("/DATA/Pages.DAT"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The repeated 5 must survive: lines keep their order and duplicates.
        f.write("5\r\n3\r\n5\r\n");
        f.close();
        QCOMPARE(LoadLines(dir.path() + QStringLiteral("/data/pages.dat")), (QList<QByteArray> { "5", "3", "5" }));
    }
};

QTEST_GUILESS_MAIN(TestTextfile)
#include "tst_textfile.moc"
