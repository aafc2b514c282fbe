// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/error.h"
#include "platform/registry/hive.h"
#include "platform/registry/hivefile.h"
#include "platform/registry/registry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <memory>

using Lumora::Hive;
using Lumora::HiveFile;
using Lumora::HiveNotices;
using Lumora::HiveStorage;
using Lumora::Registry;

namespace {

// The leading backslash makes the path start at the root key, whichever key is current; without it
// openKey() goes on from the current key.
const QString KeyPath = QStringLiteral("\\Software\\Morvane\\Quilleth");
// Passed by the kill test when it starts this same program again; main() recognizes it and runs
// saveLoop() in place of the tests.
const QString SaveLoopArgument = QStringLiteral("--save-loop");

// Another program's part of the hive, in written form, that every save must keep.
const QByteArray OtherPrograms = "[HKEY_LOCAL_MACHINE\\Software\\Other]\r\n"
                                 "@=\"default\"\r\n"
                                 "\"Path\"=\"C:\\\\Program Files\\\\\\\"Other\\\"\"\r\n"
                                 "\"Big\"=hex(b):01,02,03,04,05,06,07,08\r\n"
                                 "\"\xC8\xEC\xFF\"=\"\xCF\xF0\xE8\xE2\xE5\xF2\"\r\n"
                                 "\r\n"
                                 "[HKEY_CURRENT_USER\\Software\\Morvane\\Quilleth]\r\n"
                                 "\"PageNum\"=dword:00000063\r\n"
                                 "\r\n";

// Runs the call and returns the message of the Lumora::Error it raised, or an empty string if it
// raised none. Tests can thus compare success and failure alike as strings. Exceptions of other
// types pass through.
QString errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const Lumora::Error &e) {
        return e.message();
    }
    return QString();
}

// The helper process of the kill test: saves two values in a tight loop, forever.
int saveLoop(qint32 start)
{
    Registry registry;
    registry.setRootKey(Registry::RootKey::HKEY_LOCAL_MACHINE);
    if (!registry.openKey(KeyPath, true))
        return 2;
    try {
        for (qint32 n = start;; ++n) {
            // Counter goes first and Check second, each with its own save. The kill test relies on
            // this order when it compares the two numbers.
            registry.writeInteger(QStringLiteral("Counter"), n);
            registry.writeInteger(QStringLiteral("Check"), n);
            // Tells the parent, which waits for output, that the first pair is complete. Announced
            // any earlier, a kill could leave the new Counter beside the Check of the round
            // before, two behind instead of one. The flush is needed because output to a pipe is
            // buffered.
            if (n == start) {
                std::puts("saving");
                std::fflush(stdout);
            }
        }
    } catch (const Lumora::Error &) {
        // Ending with a code is a normal exit, which the parent tells from its own kill and
        // reports as a failure.
        return 3;
    }
}

} // namespace

// Tests Registry against real files in a temporary configuration folder that init() makes anew for
// each test and each data row. The usual path is writeHive() to place a file, open() to get an
// accessor on it, then hiveBytes() to look at the disk without going through Registry. Problems
// found with the file arrive in m_notices, which take() empties, so a test can also prove that
// nothing was reported twice.
class TestRegistry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstOpenCreatesAnEmptyKey();
    void openWithoutCreate();
    void integersRoundTrip_data();
    void integersRoundTrip();
    void namesIgnoreCase();
    void readErrors_data();
    void readErrors();
    void noCurrentKey();
    void keyCannotBeCreated();
    void writeFailingMidway();
    void otherProgramsSurviveASave();
    void saveTooLargeToLoadIsRefused();
    void fullDiskDuringSaveKeepsTheHive();
    void wideHiveStaysWide();
    void damagedHiveIsSetAside_data();
    void damagedHiveIsSetAside();
    void damagedHiveThatCannotMoveIsKept();
    void killDuringSaveNeverDamagesTheHive();

private:
    QString folder() const { return m_dir->path() + QLatin1String("/lumora"); }
    // Must agree with Registry::hivePath(), or the tests would look at a file the registry does
    // not use; firstOpenCreatesAnEmptyKey() compares the two.
    QString hive() const { return folder() + QLatin1String("/registry.reg"); }
    void writeHive(const QByteArray &bytes);
    QByteArray hiveBytes() const;
    QStringList backups() const;
    Registry &open();

    // Removes the folder and everything in it when reset.
    std::unique_ptr<QTemporaryDir> m_dir;
    // What the registries of one test found wrong with the hive file.
    HiveNotices m_notices;
    // Owns the accessor that open() returns by reference. It is declared after m_notices and so
    // destroyed before it.
    std::unique_ptr<Registry> m_registry;
};

// Qt Test calls this before each test function and each data row.
void TestRegistry::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Points the configuration folder at the temporary one, so that the user's own settings are
    // not touched. It has to be set before a registry is made, and the helper process of the kill
    // test inherits it.
    qputenv("XDG_CONFIG_HOME", m_dir->path().toLocal8Bit());
    m_notices = HiveNotices();
}

void TestRegistry::cleanup()
{
    // The accessor goes before the folder its file lives in.
    m_registry.reset();
    qunsetenv("XDG_CONFIG_HOME");
    m_dir.reset();
}

// Creates the folder if needed and replaces what the file held. A failed check in here is recorded
// but returns only from this helper, so the calling test runs on.
void TestRegistry::writeHive(const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(folder()));
    QFile file(hive());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Gives an empty array when the file cannot be opened, so it does not tell a missing hive from an
// empty one; tests that need the difference ask QFile::exists().
QByteArray TestRegistry::hiveBytes() const
{
    QFile file(hive());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lists what was set aside, of whatever kind: the System filter is needed for the pipe, which the
// others would leave out.
QStringList TestRegistry::backups() const
{
    return QDir(folder()).entryList(
        { QStringLiteral("registry.reg.damaged-*") }, QDir::AllEntries | QDir::System | QDir::Hidden);
}

// Makes a fresh accessor with the key open, creating the key if it is missing. The accessor before
// it is destroyed, so a reference from an earlier call must not be used afterwards. Because a new
// one has to read the file, calling this again is how the tests check what was really saved.
Registry &TestRegistry::open()
{
    m_registry = std::make_unique<Registry>(m_notices);
    m_registry->setRootKey(Registry::RootKey::HKEY_LOCAL_MACHINE);
    // The test macros return without a value and cannot be used in a function that returns a
    // reference, hence only a warning; the checks of the calling test then fail.
    if (!m_registry->openKey(KeyPath, true))
        qWarning("the key did not open");
    return *m_registry;
}

void TestRegistry::firstOpenCreatesAnEmptyKey()
{
    QCOMPARE(Registry::hivePath(), hive());
    Registry &registry = open();
    QVERIFY(registry.hasCurrentKey());
    QCOMPARE(registry.currentKey(), QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth"));
    // The key is on disk at once, with no values.
    QCOMPARE(hiveBytes(), QByteArray("REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth]\r\n\r\n"));
    for (const char *name : { "SavePage", "PageNum", "Music" })
        QVERIFY(!registry.valueExists(QString::fromLatin1(name)));
    // A hive that does not exist yet is a normal first start and is not reported as damage.
    QVERIFY(m_notices.take().isEmpty());
}

void TestRegistry::openWithoutCreate()
{
    Registry registry(m_notices);
    registry.setRootKey(Registry::RootKey::HKEY_LOCAL_MACHINE);
    // Without the create flag a missing key is a plain false, and even the file is not made.
    QVERIFY(!registry.openKey(KeyPath, false));
    QVERIFY(!registry.hasCurrentKey());
    QVERIFY(!QFile::exists(hive()));

    QVERIFY(registry.openKey(KeyPath, true));
    // A parent of a key exists, and a relative path goes on from the current key.
    QVERIFY(registry.openKey(QStringLiteral("\\Software\\Morvane"), false));
    // No leading backslash, so this continues from \Software\Morvane opened just above.
    QVERIFY(registry.openKey(QStringLiteral("Quilleth"), false));
    QCOMPARE(registry.currentKey(), QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth"));
    // A failed open keeps the current key; malformed paths fail without raising.
    QVERIFY(!registry.openKey(QStringLiteral("\\Software\\\\Twice"), true));
    // One part of 300 characters, too long for a key name. Creation is allowed in both calls, so
    // it is the path that makes them fail.
    QVERIFY(!registry.openKey(QString(300, u'k'), true));
    QCOMPARE(registry.currentKey(), QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth"));
    // The other root is another tree.
    registry.setRootKey(Registry::RootKey::HKEY_CURRENT_USER);
    // Choosing another root closes the current key, so a relative path cannot carry on in the
    // wrong tree.
    QVERIFY(!registry.hasCurrentKey());
    QVERIFY(!registry.openKey(KeyPath, false));
}

void TestRegistry::integersRoundTrip_data()
{
    QTest::addColumn<qint32>("value");
    // The text expected in the file: eight hex digits of the 32-bit pattern, so -1 is ffffffff and
    // the lowest number 80000000.
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("zero") << 0 << QByteArray("dword:00000000");
    QTest::newRow("twelve") << 12 << QByteArray("dword:0000000c");
    QTest::newRow("minus one") << -1 << QByteArray("dword:ffffffff");
    QTest::newRow("lowest") << qint32(INT_MIN) << QByteArray("dword:80000000");
    QTest::newRow("highest") << qint32(INT_MAX) << QByteArray("dword:7fffffff");
}

void TestRegistry::integersRoundTrip()
{
    QFETCH(qint32, value);
    QFETCH(QByteArray, stored);
    open().writeInteger(QStringLiteral("PageNum"), value);
    // The accessor is still alive here, so the value must have been saved by writeInteger() itself
    // and not on closing.
    QVERIFY(hiveBytes().contains("\"PageNum\"=" + stored + "\r\n"));
    // A fresh accessor reads back what the last one wrote.
    QCOMPARE(open().readInteger(QStringLiteral("PageNum")), value);
}

void TestRegistry::namesIgnoreCase()
{
    open().writeInteger(QStringLiteral("PageNum"), 7);
    Registry registry(m_notices);
    registry.setRootKey(Registry::RootKey::HKEY_LOCAL_MACHINE);
    // Creation is allowed, yet the differently spelled path must find the existing key and not add
    // a second one.
    QVERIFY(registry.openKey(QStringLiteral("\\SOFTWARE\\morvane\\QUILLETH"), true));
    QCOMPARE(registry.readInteger(QStringLiteral("pagenum")), 7);
    registry.writeInteger(QStringLiteral("PAGENUM"), 8);
    // One key, one value: the spelling first written stays.
    QCOMPARE(hiveBytes(),
        QByteArray("REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth]\r\n"
                   "\"PageNum\"=dword:00000008\r\n\r\n"));
}

// The size is judged before the type. Data of more than four bytes fails to be read at all,
// whatever its type; data that fits but is no dword has an invalid type. So "abc", four bytes with
// its NUL, is invalid, while "abcd", five bytes, fails.
void TestRegistry::readErrors_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("error");
    QTest::addColumn<qint32>("value");

    const QString invalid = QStringLiteral("Invalid data type for 'SavePage'");
    const QString failed = QStringLiteral("Failed to get data for 'SavePage'");
    QTest::newRow("string of 4 bytes") << QByteArray("\"SavePage\"=\"abc\"") << invalid << 0;
    QTest::newRow("string of 5 bytes") << QByteArray("\"SavePage\"=\"abcd\"") << failed << 0;
    QTest::newRow("binary of 4 bytes") << QByteArray("\"SavePage\"=hex:01,00,00,00") << invalid << 0;
    QTest::newRow("big-endian dword") << QByteArray("\"SavePage\"=hex(5):00,00,00,01") << invalid << 0;
    // Eight bytes do not fit, so this fails for its size although it is a number.
    QTest::newRow("qword") << QByteArray("\"SavePage\"=hex(b):01,00,00,00,00,00,00,00") << failed << 0;
    QTest::newRow("dword of 5 bytes") << QByteArray("\"SavePage\"=hex(4):01,00,00,00,00") << failed << 0;
    QTest::newRow("missing") << QByteArray("\"Other\"=dword:00000001") << failed << 0;
    // A dword may be short: the single byte 2a reads as 42, the missing upper bytes counting as
    // zero.
    QTest::newRow("dword of 1 byte") << QByteArray("\"SavePage\"=hex(4):2a") << QString() << 42;
    QTest::newRow("any number") << QByteArray("\"SavePage\"=dword:00000005") << QString() << 5;
}

void TestRegistry::readErrors()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, error);
    QFETCH(qint32, value);
    writeHive("REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth]\r\n" + line + "\r\n\r\n");
    Registry &registry = open();
    // Stays 0 when the read raises, which is the value the failing rows expect.
    qint32 read = 0;
    // Each failure names the value; a value that reads is the stored number.
    QCOMPARE(errorOf([&] { read = registry.readInteger(QStringLiteral("SavePage")); }), error);
    QCOMPARE(read, value);
}

void TestRegistry::noCurrentKey()
{
    // Neither a root is chosen nor a key opened. Asking whether a value exists is then quietly
    // false, while reading and writing raise.
    Registry registry(m_notices);
    QVERIFY(!registry.valueExists(QStringLiteral("SavePage")));
    QCOMPARE(errorOf([&] { registry.readInteger(QStringLiteral("SavePage")); }),
        QStringLiteral("Failed to get data for 'SavePage'"));
    QCOMPARE(errorOf([&] { registry.writeInteger(QStringLiteral("SavePage"), 1); }),
        QStringLiteral("Failed to set data for 'SavePage'"));
    // The refused write must not leave a file behind either.
    QVERIFY(!QFile::exists(hive()));
}

void TestRegistry::keyCannotBeCreated()
{
    // A plain file where the folder belongs: nothing can be created, even by root.
    QFile blocker(folder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    Registry registry(m_notices);
    registry.setRootKey(Registry::RootKey::HKEY_LOCAL_MACHINE);
    // openKey() reports the failure by returning false, without raising. No key is current
    // afterwards, so the write below raises.
    QVERIFY(!registry.openKey(KeyPath, true));
    QVERIFY(!registry.valueExists(QStringLiteral("SavePage")));
    QCOMPARE(errorOf([&] { registry.writeInteger(QStringLiteral("SavePage"), 1); }),
        QStringLiteral("Failed to set data for 'SavePage'"));
    // The blocking file is still empty: nothing was written into it.
    QCOMPARE(QFileInfo(folder()).size(), 0);
}

void TestRegistry::writeFailingMidway()
{
    writeHive("REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth]\r\n"
              "\"SavePage\"=dword:00000000\r\n\"PageNum\"=dword:00000025\r\n\"Music\"=dword:00000000\r\n\r\n");
    // The hive file, whose saves fail once the second one (PageNum's) is asked for.
    struct FailingSaves final : HiveStorage
    {
        Hive load() override { return HiveFile(notices).load(); }
        // Counts every request. From the second on the left side is false, so the real file is not
        // even asked to save and keeps the state of the first.
        bool save(const Hive &hive) override { return ++saves < 2 && HiveFile(notices).save(hive); }
        HiveNotices notices;
        int saves = 0;
    } storage;

    Registry registry(storage);
    registry.setRootKey(Registry::RootKey::HKEY_LOCAL_MACHINE);
    // Opening an existing key must not save: one more save here would shift the count, and
    // SavePage would fail in place of PageNum.
    QVERIFY(registry.openKey(QStringLiteral("\\Software\\Morvane\\Quilleth"), false));
    QString error;
    for (const char *name : { "SavePage", "PageNum", "Music" }) {
        error = errorOf([&] { registry.writeInteger(QString::fromLatin1(name), 1); });
        // Stops at the first error, so Music is not attempted.
        if (!error.isEmpty())
            break;
    }
    QCOMPARE(error, QStringLiteral("Failed to set data for 'PageNum'"));
    // The value before the failure is written; the failed one and those after it are not.
    Registry &again = open();
    QCOMPARE(again.readInteger(QStringLiteral("SavePage")), 1);
    // Still the 37 (hex 25) from the prepared file. Reading through a new accessor shows what is
    // on disk, not what the failed one held in memory.
    QCOMPARE(again.readInteger(QStringLiteral("PageNum")), 37);
    QCOMPARE(again.readInteger(QStringLiteral("Music")), 0);
    again.writeInteger(QStringLiteral("PageNum"), 2);
    QCOMPARE(again.readInteger(QStringLiteral("PageNum")), 2);
}

void TestRegistry::otherProgramsSurviveASave()
{
    // The other programs' part holds forms Quilleth does not write, a name in single-byte
    // Cyrillic, and the same key path under HKEY_CURRENT_USER with its own PageNum, which must not
    // be mixed up with ours.
    writeHive("REGEDIT4\r\n\r\n" + OtherPrograms
        + "[HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth]\r\n\"Extra\"=\"kept\"\r\n\r\n");
    Registry &registry = open();
    registry.writeInteger(QStringLiteral("SavePage"), 1);
    registry.writeInteger(QStringLiteral("PageNum"), 12);
    // Every other key and value is kept byte for byte, and ours join the key's own.
    QCOMPARE(hiveBytes(),
        "REGEDIT4\r\n\r\n" + OtherPrograms
            + "[HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth]\r\n\"Extra\"=\"kept\"\r\n"
              "\"SavePage\"=dword:00000001\r\n\"PageNum\"=dword:0000000c\r\n\r\n");
}

void TestRegistry::saveTooLargeToLoadIsRefused()
{
    // Just under the size limit with LF line ends; written with CR LF it would pass it.
    QByteArray bytes = "REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth]\n";
    // Adds short keys until fewer than about 100 bytes are left. Each line is far shorter than
    // that, so the file stays below the limit and loads; the CR and blank line that writing adds
    // for each key are what would take it over.
    for (int n = 0; bytes.size() < Lumora::Hive::MaxFileSize - 100; ++n)
        bytes += "[HKEY_USERS\\k" + QByteArray::number(n) + "]\n";
    writeHive(bytes);
    Registry &registry = open();
    QCOMPARE(errorOf([&] { registry.writeInteger(QStringLiteral("PageNum"), 1); }),
        QStringLiteral("Failed to set data for 'PageNum'"));
    // The file stays as it was rather than becoming one that no longer loads.
    QCOMPARE(hiveBytes(), bytes);
    // The refusal reaches the caller as an error only; it is not reported as a damaged file.
    QVERIFY(m_notices.take().isEmpty());
}

void TestRegistry::fullDiskDuringSaveKeepsTheHive()
{
    QByteArray bytes
        = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth]\r\n\"PageNum\"=dword:00000003\r\n\r\n";
    // Each section takes about 50 bytes, so the file comes to roughly 10 KB and the 2 KiB limit
    // strikes well inside it.
    for (int n = 0; n < 200; ++n)
        bytes += "[HKEY_USERS\\Other\\k" + QByteArray::number(n) + "]\r\n\"Value\"=dword:00000001\r\n\r\n";
    writeHive(bytes);
    Registry &registry = open();
    // The disk fills up part-way through the new file: writing past 2 KiB fails as a full
    // disk does, with the signal that would end the process ignored.
    rlimit before {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Without this, exceeding the limit would end the process by signal; ignored, the write
    // returns an error that the save can handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit is lowered. The hard limit stays, so an ordinary process may raise the
    // soft one again.
    small.rlim_cur = 2048;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Only recorded here and compared after the limit is lifted: a failing check returns at once
    // and would leave the limit in force for the following tests.
    const QString error = errorOf([&] { registry.writeInteger(QStringLiteral("PageNum"), 4); });
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(error, QStringLiteral("Failed to set data for 'PageNum'"));
    // The hive on disk is the one before, whole, not a file cut short.
    QCOMPARE(hiveBytes(), bytes);
}

void TestRegistry::wideHiveStaysWide()
{
    const QString text = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n"
                                        "[HKEY_LOCAL_MACHINE\\Software\\Другая]\r\n\"Имя\"=\"Значение\"\r\n\r\n"
                                        "[HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth]\r\n"
                                        "\"Music\"=\"ab\"\r\n\r\n");
    QByteArray wide("\xFF\xFE");
    for (QChar c : text)
        wide.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    writeHive(wide);

    // The file exists with the key in it, so opening it goes through the wide form from the start.
    Registry &registry = open();
    // A wide string of 2 characters reads as 3 bytes, as a narrow query sees it.
    QCOMPARE(errorOf([&] { registry.readInteger(QStringLiteral("Music")); }),
        QStringLiteral("Invalid data type for 'Music'"));
    // Replaces the string by a dword of the same name, so type and data both change within the
    // wide file.
    registry.writeInteger(QStringLiteral("Music"), 1);
    const QByteArray bytes = hiveBytes();
    // Everything before the Music line, byte-order mark and Cyrillic names included, is unchanged.
    // The pattern is 12 bytes: the quote and five letters, two bytes each.
    QVERIFY(bytes.startsWith(wide.left(wide.indexOf(QByteArray("\"\0M\0u\0s\0i\0c\0", 12)))));
    // An octal escape takes at most three digits, so \0000 is a NUL followed by the character 0.
    // The 28 bytes are the 14 characters of dword:00000001 in UTF-16.
    QVERIFY(bytes.contains(QByteArray("d\0w\0o\0r\0d\0:\0000\0000\0000\0000\0000\0000\0000\0001\0", 28)));
}

void TestRegistry::damagedHiveIsSetAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("no header") << "no header";
    QTest::newRow("a line that does not parse") << "bad line";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a link to a file outside") << "link";
    QTest::newRow("a pipe") << "pipe";
}

void TestRegistry::damagedHiveIsSetAside()
{
    QFETCH(QString, kind);
    // Stays empty for the folder, the link and the pipe, which are made in place; the checks on
    // content below are skipped for them.
    QByteArray content;
    const QString outside = m_dir->path() + QLatin1String("/outside.reg");
    const QByteArray outsideBytes = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Elsewhere]\r\n\r\n";
    QVERIFY(QDir().mkpath(folder()));
    if (kind == QLatin1String("garbage")) {
        // The length is given because the first byte is a NUL, which would otherwise end the
        // string at once.
        content = QByteArray("\x00\x01\x02\xFF garbage", 12);
    } else if (kind == QLatin1String("no header")) {
        content = "[HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth]\r\n\"PageNum\"=dword:00000003\r\n";
    } else if (kind == QLatin1String("bad line")) {
        // The header is good and the last line is cut off in the middle of a word, as in a file
        // that was not written to its end.
        content = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth]\r\n\"PageNum\"=dwor";
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(hive()));
    } else if (kind == QLatin1String("link")) {
        // The target is a well-formed hive, so it is the link itself that gets refused, not what
        // it leads to.
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(outsideBytes);
        file.close();
        QVERIFY(QFile::link(outside, hive()));
    } else {
        // Opening a pipe to read normally waits for a writer, and there is none here. The kind of
        // file therefore has to be looked at before reading, or the test would hang.
        QCOMPARE(mkfifo(QFile::encodeName(hive()).constData(), 0600), 0);
    }
    if (!content.isEmpty())
        writeHive(content);

    Registry &registry = open();
    QVERIFY(registry.hasCurrentKey());
    const QString problem = m_notices.take();
    // Reported once, naming the damaged file and where it was kept.
    QVERIFY2(problem.contains(hive()) && problem.contains(QLatin1String("registry.reg.damaged-")), qPrintable(problem));
    // take() handed the message over and emptied the store, so a second message would show here.
    QVERIFY(m_notices.take().isEmpty());
    const QStringList kept = backups();
    QCOMPARE(kept.size(), 1);
    // For a plain file the backup must hold the damaged bytes unchanged, so that the user can
    // still recover something from them.
    if (!content.isEmpty()) {
        QFile backup(folder() + u'/' + kept.first());
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), content);
    }

    // The fresh hive works and the damage is not reported again.
    registry.writeInteger(QStringLiteral("PageNum"), 4);
    QCOMPARE(open().readInteger(QStringLiteral("PageNum")), 4);
    QCOMPARE(hiveBytes(),
        QByteArray("REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth]\r\n"
                   "\"PageNum\"=dword:00000004\r\n\r\n"));
    QVERIFY(m_notices.take().isEmpty());
    // Still the one backup from the first open: saving and reopening the fresh hive set nothing
    // else aside.
    QCOMPARE(backups().size(), 1);
    if (kind == QLatin1String("link")) {
        // Nothing was written through the link.
        QFile file(outside);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), outsideBytes);
    }
}

void TestRegistry::damagedHiveThatCannotMoveIsKept()
{
    const QByteArray damaged = "not a hive";
    writeHive(damaged);
    // Every name the damaged file could be kept under is taken, for the next few seconds.
    const QDateTime now = QDateTime::currentDateTime();
    // Covers three seconds because the names carry the time, which may move on before the registry
    // tries them.
    for (int s = 0; s < 3; ++s) {
        const QString base
            = hive() + QLatin1String(".damaged-") + now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss"));
        // The first name of a second has no number and the others run from -2 to -100. Folders
        // serve as placeholders here.
        for (int n = 1; n <= 100; ++n)
            QVERIFY(QDir().mkpath(n == 1 ? base : base + u'-' + QString::number(n)));
    }

    Registry registry(m_notices);
    registry.setRootKey(Registry::RootKey::HKEY_LOCAL_MACHINE);
    // The damaged file is neither overwritten nor lost, and said so once.
    QVERIFY(!registry.openKey(KeyPath, true));
    QVERIFY(m_notices.take().contains(QLatin1String("could not be moved aside")));
    // The second attempt fails as well but adds no notice, so a program that keeps trying does not
    // repeat the message.
    QVERIFY(!registry.openKey(KeyPath, true));
    QVERIFY(m_notices.take().isEmpty());
    QCOMPARE(hiveBytes(), damaged);
}

void TestRegistry::killDuringSaveNeverDamagesTheHive()
{
    // Up to 25 rounds, fewer when starting the helper is slow (as under sanitizers).
    const int Rounds = 25;
    QElapsedTimer clock;
    clock.start();
    writeHive("REGEDIT4\r\n\r\n" + OtherPrograms);
    // Differs from run to run, so the kills fall at other moments each time; the failure messages
    // name it.
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    qint32 last = 0;
    int midSave = 0;
    int round = 0;
    // At least five rounds run however slow they are; after that the loop goes on until three
    // seconds have passed or 25 rounds are done.
    for (; round < Rounds && (round < 5 || clock.elapsed() < 3000); ++round) {
        QProcess helper;
        helper.setProgram(QCoreApplication::applicationFilePath());
        // Starts one above the last Counter seen, so each round must raise the stored number.
        helper.setArguments({ SaveLoopArgument, QString::number(last + 1) });
        helper.start();
        // The first output means that the helper has finished one pair of saves and is in its
        // loop.
        QVERIFY2(helper.waitForReadyRead(10000), qPrintable(helper.errorString()));
        // Up to 20 milliseconds, so that the kill falls at an arbitrary point of a save.
        QThread::usleep(random.bounded(20000));
        // On Unix this sends SIGKILL, which the helper cannot catch, so it gets no chance to
        // finish or tidy up a save.
        helper.kill();
        QVERIFY(helper.waitForFinished(10000));
        // Proves that the helper was still saving when killed; had it given up with code 2 or 3,
        // this would be a normal exit.
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);

        // The hive parses, keeps the other programs' part and holds one whole save:
        // "Check" is written right after "Counter", so it equals it or trails it by one.
        const QByteArray bytes = hiveBytes();
        QString problem;
        QVERIFY2(
            Lumora::Hive::parse(bytes, &problem), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(problem)));
        QVERIFY2(bytes.contains(OtherPrograms), qPrintable(QStringLiteral("seed %1").arg(seed)));
        Registry &registry = open();
        const qint32 counter = registry.readInteger(QStringLiteral("Counter"));
        const qint32 check = registry.readInteger(QStringLiteral("Check"));
        // Killed between the two writes, the file may hold Counter 58 and Check 57; killed after
        // both, 58 and 58. Any other pair would mean a lost or mixed save.
        QVERIFY2(check == counter || check == counter - 1, qPrintable(QStringLiteral("seed %1").arg(seed)));
        QVERIFY(counter > last);
        if (check != counter)
            ++midSave;
        // With 58 stored, the next helper begins at 59 and writes both values before it is killed.
        last = counter;
        QVERIFY(m_notices.take().isEmpty());
        QVERIFY(backups().isEmpty());
    }
    // For information only: where the kills fall depends on timing, so no number is required.
    qInfo("%d of %d kills fell between the two writes of one round", midSave, round);
    // Killed saves may leave files of their own beside the hive. They are counted with hidden ones
    // included, but do not fail the test.
    QStringList litter = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
    litter.removeOne(QStringLiteral("registry.reg"));
    qInfo() << "left in the folder:" << litter.size() << "files";
}

int main(int argc, char **argv)
{
    // Comes before Qt Test sees the arguments, which would not know this one. The helper runs no
    // tests and needs no application object; its result is the exit code of saveLoop().
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == SaveLoopArgument)
        return saveLoop(QByteArray(argv[2]).toInt());
    // Needed in the test process for applicationFilePath(), with which the kill test starts this
    // program again.
    QCoreApplication app(argc, argv);
    TestRegistry test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_registry.moc"
