// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/hive.h"

#include <QRandomGenerator>
#include <QTest>

using Lumora::Hive;

namespace {

// Encodes text as UTF-16 little-endian behind the byte-order mark FF FE, low byte first, so "Д"
// (U+0414) becomes 14 04. No terminator is added, so the result always has an even length, which
// the "UTF-16 of odd length" row breaks by appending one byte.
QByteArray utf16File(const QString &text)
{
    QByteArray out("\xFF\xFE");
    for (QChar c : text) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

// A hive in the form serialize() writes, holding every kind of value.
const QByteArray CanonicalSingleByte
    = "REGEDIT4\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Other]\r\n"
      "@=\"default\"\r\n"
      "\"Path\"=\"C:\\\\Program Files\\\\\\\"Other\\\"\"\r\n"
      "\"Count\"=dword:0000002a\r\n"
      "\"Blob\"=hex:00,01,fe,ff\r\n"
      "\"Big\"=hex(b):01,02,03,04,05,06,07,08\r\n"
      "\"Expand\"=hex(2):25,50,25,00\r\n"
      "\"Multi\"=hex(7):61,00,62,00,00\r\n"
      "\"Empty\"=hex:\r\n"
      "\"Two lines\"=hex(1):61,0d,0a,62,00\r\n"
      "\"\xC8\xEC\xFF\"=\"\xCF\xF0\xE8\xE2\xE5\xF2\"\r\n"
      "\"Long\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\r\n"
      "  16,17,18,19,1a,1b,1c,1d,1e,1f,20,21,22,23,24,25,26,27,28,29,2a,2b,2c,2d,2e,\\\r\n"
      "  2f\r\n"
      "\r\n"
      "[HKEY_CURRENT_USER\\Software\\Other\\Sub key]\r\n"
      "\r\n";

// The wide counterpart of the hive above, already in the exact form serialize() writes. It serves
// as a round-trip input, a source of values to read, a file to damage and a base for the random
// edits, so a change here reaches all four tests.
const QString CanonicalWideText = QStringLiteral("Windows Registry Editor Version 5.00\r\n"
                                                 "\r\n"
                                                 "[HKEY_LOCAL_MACHINE\\Software\\Другая]\r\n"
                                                 "\"Имя\"=\"Значение\"\r\n"
                                                 "\"Count\"=dword:ffffffff\r\n"
                                                 "\r\n");

} // namespace

// Tests Hive on byte arrays alone, with no file on disk. The table-driven tests get their rows
// from the slot of the same name ending in _data, which Qt Test pairs up by name. Between them
// they cover exact round trips, tolerant reading, refusal with a reason, random damage, and a hive
// built through setValue() instead of parse().
class TestHive : public QObject
{
    Q_OBJECT

private slots:
    void roundTripIsExact_data();
    void roundTripIsExact();
    void readsValues_data();
    void readsValues();
    void refusesDamage_data();
    void refusesDamage();
    void hostileBytesNeverBreakIt();
    void writesNamesAndLongData();
};

void TestHive::roundTripIsExact_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("single-byte, every kind of value") << CanonicalSingleByte;
    QTest::newRow("UTF-16") << utf16File(CanonicalWideText);
    // The byte-order mark must come back too, so the hive has to remember which encoding it was
    // read from.
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n"
                      "[HKEY_CURRENT_USER\\X]\r\n\"\xD0\x94\"=\"\xD0\x94\xD0\xB0\"\r\n\r\n");
    // A hive without keys is still a valid file: the header and one blank line.
    QTest::newRow("empty") << QByteArray("REGEDIT4\r\n\r\n");
}

void TestHive::roundTripIsExact()
{
    QFETCH(QByteArray, bytes);
    QString problem;
    // The reason parse() gives goes into the failure message, so a row that is refused shows why.
    const auto hive = Hive::parse(bytes, &problem);
    QVERIFY2(hive, qPrintable(problem));
    // A hive in written form comes back byte for byte.
    QCOMPARE(hive->serialize(), bytes);
}

void TestHive::readsValues_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("type");
    QTest::addColumn<QByteArray>("data");

    // Accepted on reading though never written this way: LF ends, trailing blanks, comments, and a
    // dword of fewer than eight digits. The number is held as four little-endian bytes, so dword:1
    // becomes 01 00 00 00.
    QTest::newRow("LF ends, comments, blanks around =")
        << QByteArray("REGEDIT4  \n; a comment\n\n[HKEY_LOCAL_MACHINE\\A]\n  \"V\" = dword:1  \n")
        << "HKEY_LOCAL_MACHINE\\A"
        << "V" << uint(Hive::RegDword) << QByteArray::fromHex("01000000");
    QTest::newRow("upper-case dword") << QByteArray("REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\A]\r\n\"V\"=DWORD:FFFFFFFE\r\n")
                                      << "HKEY_LOCAL_MACHINE\\A"
                                      << "V" << uint(Hive::RegDword) << QByteArray::fromHex("feffffff");
    // A backslash at the end of a line continues the data, and the blanks or the tab that open the
    // next line are skipped.
    QTest::newRow("hex over three lines")
        << QByteArray("REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\A]\r\n\"V\"=hex:01,\\\r\n   02,\\\r\n\t03\r\n")
        << "HKEY_LOCAL_MACHINE\\A"
        << "V" << uint(Hive::RegBinary) << QByteArray::fromHex("010203");
    // The type does not fix the length: hex(4) with one byte stays a dword of one byte and is not
    // padded to four.
    QTest::newRow("short dword as hex(4)")
        << QByteArray("REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\A]\r\n\"V\"=hex(4):2a\r\n") << "HKEY_LOCAL_MACHINE\\A"
        << "V" << uint(Hive::RegDword) << QByteArray::fromHex("2a");
    // The two sections differ only in case and make one key, where "v" replaces "V" and leaves 2.
    // The lookup uses a third spelling of the key to show that it ignores case as well.
    QTest::newRow("sections merge ignoring case, last value wins")
        << QByteArray("REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\Soft]\r\n\"V\"=dword:1\r\n"
                      "[hkey_local_machine\\SOFT]\r\n\"v\"=dword:2\r\n")
        << "HKEY_LOCAL_MACHINE\\soft"
        << "V" << uint(Hive::RegDword) << QByteArray::fromHex("02000000");
    // String data includes its terminating NUL: the five characters a\b"c give six bytes, hence
    // the explicit length.
    QTest::newRow("escapes in a string") << QByteArray(
        "REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\A]\r\n\"V\"=\"a\\\\b\\\"c\"\r\n")
                                         << "HKEY_LOCAL_MACHINE\\A"
                                         << "V" << uint(Hive::RegSz) << QByteArray("a\\b\"c", 6);
    // The unnamed value, written as @ in the file, is looked up under the empty name.
    QTest::newRow("unnamed value") << QByteArray("REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\A]\r\n@=\"x\"\r\n")
                                   << "HKEY_LOCAL_MACHINE\\A"
                                   << "" << uint(Hive::RegSz) << QByteArray("x", 2);
    // A string from a wide file keeps UTF-16 data: eight letters and a two-byte terminator, 18
    // bytes in all. The key is asked for with a small first letter, so case is ignored beyond
    // ASCII too.
    QTest::newRow("UTF-16 string") << utf16File(CanonicalWideText) << "HKEY_LOCAL_MACHINE\\Software\\другая"
                                   << "Имя" << uint(Hive::RegSz)
                                   << QByteArray::fromHex("17043d043004470435043d04380435040000");
    // The bytes D0 9A are valid UTF-8 and read as the one letter К, even under the single-byte
    // header.
    QTest::newRow("UTF-8 name in a single-byte file")
        << QByteArray("REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\A]\r\n\"\xD0\x9A\"=dword:7\r\n") << "HKEY_LOCAL_MACHINE\\A"
        << "К" << uint(Hive::RegDword) << QByteArray::fromHex("07000000");
}

void TestHive::readsValues()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(uint, type);
    QFETCH(QByteArray, data);
    QString problem;
    const auto hive = Hive::parse(bytes, &problem);
    QVERIFY2(hive, qPrintable(problem));
    // Checked apart from the value, so that a key that was not found is told from a value missing
    // in it.
    QVERIFY(hive->hasKey(key));
    const auto value = hive->value(key, name);
    QVERIFY(value);
    QCOMPARE(value->type, type);
    // Compared as hex so that a mismatch prints readable bytes, NULs included.
    QCOMPARE(value->bytes.toHex(), data.toHex());
}

void TestHive::refusesDamage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A part of the expected message: either a word that names the fault or the number of the line
    // it is on.
    QTest::addColumn<QString>("why");

    const QByteArray head = "REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\A]\r\n";
    QTest::newRow("empty file") << QByteArray() << "header";
    QTest::newRow("no header") << QByteArray("[HKEY_LOCAL_MACHINE\\A]\r\n") << "header";
    QTest::newRow("another header") << QByteArray("WINE REGISTRY Version 2\n") << "header";
    QTest::newRow("free text") << head + "hello\r\n"
                               << "line 3";
    // There is no section before the value, so it belongs to no key.
    QTest::newRow("value outside a key") << QByteArray("REGEDIT4\r\n\"V\"=dword:1\r\n") << "outside";
    QTest::newRow("unclosed name") << head + "\"V=dword:1\r\n"
                                   << "line 3";
    QTest::newRow("unclosed string") << head + "\"V\"=\"abc\r\n"
                                     << "line 3";
    // The file holds a backslash followed by the letter n. The escapes that read back in the rows
    // above are the doubled backslash and the quoted quote; this one is refused, not taken
    // literally.
    QTest::newRow("unknown escape") << head + "\"V\"=\"a\\nb\"\r\n"
                                    << "line 3";
    QTest::newRow("text after a string") << head + "\"V\"=\"a\" x\r\n"
                                         << "line 3";
    // A minus sign is the .reg syntax for deleting a value, or a key in the row after next. Both
    // are refused, not carried out or skipped.
    QTest::newRow("value deletion") << head + "\"V\"=-\r\n"
                                    << "line 3";
    QTest::newRow("key deletion") << QByteArray("REGEDIT4\r\n[-HKEY_LOCAL_MACHINE\\A]\r\n") << "line 2";
    // The number itself would fit, being 1; it is the count of digits that is refused.
    QTest::newRow("dword of nine digits") << head + "\"V\"=dword:000000001\r\n"
                                          << "line 3";
    QTest::newRow("dword not hex") << head + "\"V\"=dword:0000000g\r\n"
                                   << "line 3";
    QTest::newRow("empty dword") << head + "\"V\"=dword:\r\n"
                                 << "line 3";
    QTest::newRow("hex byte of three digits") << head + "\"V\"=hex:001\r\n"
                                              << "line 3";
    QTest::newRow("empty hex item") << head + "\"V\"=hex:01,,02\r\n"
                                    << "line 3";
    QTest::newRow("bad hex type") << head + "\"V\"=hex(z):01\r\n"
                                  << "line 3";
    QTest::newRow("continued past the end") << head + "\"V\"=hex:01,\\\r\n"
                                            << "line 3";
    QTest::newRow("unknown root") << QByteArray("REGEDIT4\r\n[HKEY_NOWHERE\\A]\r\n") << "line 2";
    QTest::newRow("empty key name part") << QByteArray("REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\\\A]\r\n") << "line 2";
    // One part of 256 characters, with everything else in the line well formed.
    QTest::newRow("key name part too long") << "REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\" + QByteArray(256, 'k') + "]\r\n"
                                            << "line 2";
    // Builds a key 513 levels below its root, each part a single letter, so that only the depth
    // can be at fault.
    QByteArray deep = "REGEDIT4\r\n[HKEY_LOCAL_MACHINE";
    for (int i = 0; i < 513; ++i)
        deep += "\\k";
    QTest::newRow("key too deep") << deep + "]\r\n"
                                  << "line 2";
    QTest::newRow("UTF-16 of odd length") << utf16File(CanonicalWideText) + 'x' << "odd";
    // The length is given because the bytes contain a NUL, at which a plain C string would end.
    QTest::newRow("UTF-16 big-endian") << QByteArray("\xFE\xFF\0R", 4) << "header";
    // The filler is one long comment, so the size is the only thing wrong: the ten bytes of the
    // header line take the file past the limit.
    QTest::newRow("too large") << QByteArray("REGEDIT4\r\n") + QByteArray(Hive::MaxFileSize, ';') << "larger";
}

void TestHive::refusesDamage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    QString problem;
    // A file that is not a well-formed hive is refused, with a reason that points at it.
    QVERIFY(!Hive::parse(bytes, &problem));
    // Being refused is not enough: a row that fails for another reason than the one it was written
    // for fails here.
    QVERIFY2(problem.contains(why), qPrintable(problem));
}

void TestHive::hostileBytesNeverBreakIt()
{
    // Random edits of well-formed files either are refused or parse into a hive whose
    // written form parses back to the very same form.
    QRandomGenerator random(20241215);
    const QList<QByteArray> bases = { CanonicalSingleByte, utf16File(CanonicalWideText) };
    const QByteArray special = "\\\"[]=:,;@-\r\n\0\xFF";
    int accepted = 0;
    for (int round = 0; round < 4000; ++round) {
        QByteArray bytes = bases[round % bases.size()];
        const int edits = 1 + random.bounded(4);
        // One to four edits. A truncation at position 0 empties the array, and the loop must then
        // stop because there is no position left to pick.
        for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
            const qsizetype at = random.bounded(bytes.size());
            switch (random.bounded(5)) {
            case 0:
                bytes[at] = char(random.bounded(256));
                break;
            case 1:
                bytes.insert(at, special[random.bounded(int(special.size()))]);
                break;
            case 2:
                bytes.remove(at, 1 + random.bounded(8));
                break;
            case 3:
                // Doubles a stretch of up to 40 bytes in place, which can repeat names, quotes or
                // whole lines.
                bytes.insert(at, bytes.mid(at, 1 + random.bounded(40)));
                break;
            default:
                bytes.truncate(at);
                break;
            }
        }
        const auto hive = Hive::parse(bytes);
        if (!hive)
            continue;
        ++accepted;
        // The edited bytes cannot serve for comparison, since parse() also accepts forms that
        // serialize() does not write, such as dword:1. The first written form is therefore the
        // reference, and writing it again must change nothing.
        const QByteArray written = hive->serialize();
        const auto again = Hive::parse(written);
        QVERIFY2(again, bytes.toHex().constData());
        QCOMPARE(again->serialize(), written);
    }
    // Guards against an empty success: if nearly all 4000 rounds were refused, the round trip
    // above would hardly have been tested.
    QVERIFY(accepted > 100);
}

void TestHive::writesNamesAndLongData()
{
    Hive hive;
    Hive::Data data;
    data.type = Hive::RegQword;
    // 300 bytes, running from 00 to FF and then on from 00 to 2B, so every byte value occurs and
    // the data needs many lines. The length does not suit a qword, and it must survive all the
    // same.
    for (int i = 0; i < 300; ++i)
        data.bytes.append(char(i));
    hive.setValue(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Ключ"), QStringLiteral("Имя"), data);

    // Splitting at LF leaves the CR on each line, which is why the check allows 81 bytes for 80
    // columns.
    const QByteArray written = hive.serialize();
    // Regedit's layout: lines of at most 80 columns.
    for (const QByteArray &line : written.split('\n'))
        QVERIFY2(line.size() <= 81, line.constData());
    // Names are stored as UTF-8 in a single-byte file.
    QVERIFY(written.contains("[HKEY_LOCAL_MACHINE\\Software\\\xD0\x9A\xD0\xBB\xD1\x8E\xD1\x87]"));

    const auto back = Hive::parse(written);
    QVERIFY(back);
    // Root and key are spelled in another case than they were set with, so the lookup must ignore
    // case after a reload too.
    const auto value = back->value(QStringLiteral("hkey_local_machine\\software\\Ключ"), QStringLiteral("Имя"));
    QVERIFY(value);
    QCOMPARE(value->type, uint(Hive::RegQword));
    QCOMPARE(value->bytes, data.bytes);
    // A parent counts as a key although only its child was set. The next check shows that whole
    // parts are compared: "Soft" is merely the beginning of "Software".
    QVERIFY(back->hasKey(QStringLiteral("HKEY_LOCAL_MACHINE\\Software")));
    QVERIFY(!back->hasKey(QStringLiteral("HKEY_LOCAL_MACHINE\\Soft")));
}

// The guiless main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestHive)
#include "tst_hive.moc"
