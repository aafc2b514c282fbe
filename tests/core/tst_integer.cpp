// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/error.h"
#include "platform/core/integer.h"

#include <QtTest>

using namespace Lumora;

// Accepted texts are compared by value, and each rejected text is put through both entry points:
// TryStrToInt must give no value and StrToInt must raise.
class TestInteger : public QObject
{
    Q_OBJECT

private slots:
    void valid_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint32>("value");
        // Every spelling here means 12. "012" is decimal, since octal would give 10, and 0C is
        // hexadecimal after '$', 'x' or "0x" in either case.
        for (const char *t : { "12", "+12", "012", "$0C", "x0c", "X0C", "0x0C", "0X0c", "   12", "000000000012" })
            QTest::newRow(t) << QByteArray(t) << 12;
        QTest::newRow("zero") << QByteArray("0") << 0;
        QTest::newRow("negative") << QByteArray("-3") << -3;
        QTest::newRow("max") << QByteArray("2147483647") << 2147483647;
        // Written as a subtraction because 2147483648 does not fit in a 32-bit int, so negating
        // that literal would start from a wider type.
        QTest::newRow("min") << QByteArray("-2147483648") << qint32(-2147483647 - 1);
        // Hexadecimal digits fill the 32 bits directly: the top bit alone is the minimum, and all
        // ones is -1. A value needing a 33rd bit, "$100000000", is rejected.
        QTest::newRow("hex sign bit") << QByteArray("$80000000") << qint32(-2147483647 - 1);
        QTest::newRow("hex all ones") << QByteArray("$FFFFFFFF") << -1;
        QTest::newRow("hex leading zeros") << QByteArray("$000000000001") << 1;
        QTest::newRow("spaces then sign") << QByteArray("  -7") << -7;
    }

    void valid()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint32, value);
        QCOMPARE(StrToInt(text), value);
    }

    // Every rejected text raises the conversion error naming the text itself.
    void invalid_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Spaces are allowed only in front, a tab not even there; a sign must touch its digits and
        // cannot go with hexadecimal.
        for (const char *t : { "12 ", "\t12", "1 2", "-$0C", "+", "-", "", "$", "0x", "x", "2147483648", "-2147483649",
                 "$100000000", "99999999999", "+ 1", "- 1", "+$1", "1e3", "0x-1", "12\r", "\xC0" })
            QTest::newRow(t[0] ? t : "empty") << QByteArray(t);
    }

    void invalid()
    {
        QFETCH(QByteArray, text);
        QVERIFY(!TryStrToInt(text).has_value());
        try {
            StrToInt(text);
            QFAIL("no error raised");
        } catch (const Error &e) {
            // Only the two ends are compared, because a raw byte such as 0xC0 appears decoded in
            // the middle.
            QVERIFY(e.message().startsWith(QLatin1Char('\'')));
            QVERIFY(e.message().endsWith(QStringLiteral("' is not a valid integer value")));
        }
    }

    void errorTextDecodesWindows1251()
    {
        try {
            StrToInt(QByteArray("\xEF\xFF\xF2\xFC"));
            QFAIL("no error raised");
        } catch (const Error &e) {
            QCOMPARE(e.message(), QStringLiteral("'пять' is not a valid integer value"));
        }
    }
};

QTEST_GUILESS_MAIN(TestInteger)
#include "tst_integer.moc"
