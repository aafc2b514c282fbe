// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A book maker's text into Windows-1251: every encoding a maker saves in reads as the same
// lines, typographic marks take the code page's forms, and a character it lacks is named.

#include "platform/core/cp1251.h"
#include "reader/import/makertext.h"

#include <QtTest>

using namespace Lumora;

// Both the input and the expected bytes are often built with ToCp1251, so these rows hold
// MakerText to that conversion and not to bytes written out by hand.
class TestMakerText : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString text = QStringLiteral("Ёжик\r\nпошёл «домой»\r\n");
        QTest::newRow("UTF-8") << text.toUtf8();
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        QTest::newRow("Windows-1251") << ToCp1251(text);
        // Dropping the two CRs leaves 19 of the 21 characters, or 38 bytes, which is 21 × 2 − 4.
        // The units are in the host's byte order while the mark FF FE means little-endian, so the
        // row presumes such a host.
        QTest::newRow("UTF-16 with its mark, LF line ends") << QByteArray("\xFF\xFE")
                + QByteArray(reinterpret_cast<const char *>(QString(text).remove(u'\r').utf16()), text.size() * 2 - 4);
        QTest::newRow("CR line ends, no end after the last") << ToCp1251(QStringLiteral("Ёжик\rпошёл «домой»"));
    }

    void decodes()
    {
        QFETCH(QByteArray, bytes);
        MakerTextFault fault;
        const std::optional<QStringList> lines = MakerText::DecodeLines(bytes, &fault);
        QVERIFY2(lines, qPrintable(fault.message));
        // The line end after the last line opens no third, empty line, so texts with and without
        // it give the same two.
        QCOMPARE(*lines, QStringList({ QStringLiteral("Ёжик"), QStringLiteral("пошёл «домой»") }));
    }

    void encodes_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("expected"); // empty: a fault
        QTest::addColumn<QString>("fault");
        QTest::newRow("letters and the code page's own marks")
            << QStringLiteral("Ёж „да“ – «нет» — …№") << ToCp1251(QStringLiteral("Ёж „да“ – «нет» — …№")) << QString();
        QTest::newRow("marks the code page lacks, in its forms")
            << QStringLiteral("a\u2011b\u2010c\u2212d \u2015 e\u2012f \u201Bg\u201F 5\u2032 1\u202F000\u200B!")
            << ToCp1251(QStringLiteral("a-b-c-d — e–f ’g” 5’ 1\u00A0000!")) << QString();
        QTest::newRow("a character it lacks") << QStringLiteral(
            "Готово ✓") << QByteArray() << QStringLiteral("the character \"✓\" (U+2713) has no Windows-1251 form");
        // The character takes two UTF-16 units, yet must be reported once, as one code point.
        QTest::newRow("beyond the first plane") << QStringLiteral(
            "Ёж 🦔") << QByteArray() << QStringLiteral("the character \"🦔\" (U+1F994) has no Windows-1251 form");
        QTest::newRow("a control character") << QStringLiteral(
            "a\u0007b") << QByteArray() << QStringLiteral("the control character U+0007 has no place in a book's text");
    }

    void encodes()
    {
        QFETCH(QString, line);
        QFETCH(QByteArray, expected);
        QFETCH(QString, fault);
        MakerTextFault found;
        const std::optional<QByteArray> bytes = MakerText::Encode(line, &found);
        // A missing result and an empty one look alike here, so the message below tells them
        // apart; on success it must stay empty.
        QCOMPARE(bytes.value_or(QByteArray()), expected);
        QCOMPARE(found.message, fault);
    }

    // The fault names the line it lies on, counted as the maker's file counts them.
    void faultNamesTheLine()
    {
        MakerTextFault fault;
        QVERIFY(
            !MakerText::EncodeLines({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c ✓") }, 4, &fault));
        QCOMPARE(fault.line, 6);
    }
};

QTEST_MAIN(TestMakerText)
#include "tst_makertext.moc"
