// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "readerharness.h"
#include "settingsfixture.h"

#include "platform/core/errorbox.h"
#include "platform/media/mediaplayer.h"
#include "platform/widgets/bitbtn.h"
#include "platform/widgets/checkbox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"
#include "reader/panels/settingspanel.h"

#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

// The three stored values in the order they are written, "SavePage,PageNum,Music", with
// "-" for a missing one.
QString storedTriple()
{
    // Stored gives nothing for a missing key as well as for a missing value, so both cases come
    // out as "-,-,-"; a test that must tell them apart also asks SettingsKeyExists.
    QStringList parts;
    for (const char *name : { "SavePage", "PageNum", "Music" }) {
        const auto v = Stored(QString::fromLatin1(name));
        // The condition asks whether a value is there, not whether it is nonzero, so a stored 0
        // prints as "0" and only an absent value as "-".
        parts << (v ? QString::number(*v) : QStringLiteral("-"));
    }
    return parts.join(u',');
}

// Closes the settings panel the way the user does: open it, then "Закрыть".
void saveThroughPanel(TFmMain &w)
{
    w.control<SpeedButton>("SBSet")->click();
    w.control<BitBtn>("BitBtn7")->click();
}

// A confirmed exit saves the settings twice, once for "Да" and once in the close handler. The
// harness's desktop records the end of the process, so the test goes on and can read the hive
// afterwards.
void exitWithYes(TFmMain &w)
{
    w.control<SpeedButton>("SBClose")->click();
    w.control<BitBtn>("BitBtn4")->click(); // "Да"
}

// Goes forward only: a target at or below the current page clicks nothing. The page must exist in
// the book, because the loop ends only when CurrentPage reaches it.
void turnTo(TFmMain &w, int page)
{
    while (w.book().CurrentPage() < page)
        w.control<SpeedButton>("SBNext")->click();
}

// Error boxes go into the desktop's call list too, so their order against the exit
// steps shows.
void recordErrorsAmongCalls(ReaderHarness &h)
{
    // The lambda keeps a reference to the harness, so the harness must outlive every error
    // reported through it. The "error: " prefix tells these entries from the desktop's own calls.
    h.recorder.observer = [&h](const QString &text) { h.desktop.calls << QStringLiteral("error: ") + text; };
}

} // namespace

// A test puts the hive in place before h.start(), because the start is what reads it. It then
// works the window through its named controls and compares what the window shows, the recorded
// errors and the stored values. Those three must be checked apart: a load can stop halfway with an
// error and still leave some of the controls set.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:

    // With no hive at all the key is created empty: nothing restored, music on, page 1.
    void firstStartCreatesEmptyKey()
    {
        ReaderHarness h;
        // Has to come before the start, which creates the key. It also proves that the harness
        // begins with no hive left over from another test.
        QVERIFY(!QFile::exists(Registry::hivePath()));
        TFmMain &w = h.start();
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
        // This check and the next one need each other: "-,-,-" alone would also be the answer if
        // the key had not been created.
        QVERIFY(SettingsKeyExists());
        QCOMPARE(storedTriple(), QStringLiteral("-,-,-"));
        QVERIFY(!w.control<CheckBox>("PageMem")->isChecked());
        QVERIFY(!w.control<CheckBox>("NoMusic")->isChecked());
        QCOMPARE(w.book().CurrentPage(), 1);
        QCOMPARE(w.control<TextLabel>("LbPNum")->caption(), QStringLiteral("Страница№ 1"));
        QVERIFY(w.control<MediaPlayer>("MPMus")->isPlaying());

        exitWithYes(w);
        // The exit writes the defaults out in full: both boxes unchecked give 0 and 0, and the
        // page on show is 1.
        QCOMPARE(storedTriple(), QStringLiteral("0,1,0"));
    }

    // What a start makes of the stored values; the start itself writes nothing.
    void loadsStoredValues_data()
    {
        // The first column is the raw text put under the reader's key; the others are what the
        // window must show after the start. The expected page also picks the expected title, so it
        // has to stay within the book's three pages.
        QTest::addColumn<QByteArray>("values");
        QTest::addColumn<bool>("pageMem");
        QTest::addColumn<bool>("noMusic");
        QTest::addColumn<int>("page");
        QTest::newRow("empty key") << QByteArray() << false << false << 1;
        QTest::newRow("remembered page 3") << Dword("SavePage", 1) + Dword("PageNum", 3) << true << false << 3;
        // Page 37 is outside the book too, but with remembering off it is not used at all and
        // causes no error.
        QTest::newRow("remembering off, page 37") << Dword("SavePage", 0) + Dword("PageNum", 37) << false << false << 1;
        QTest::newRow("remembering on, no page") << Dword("SavePage", 1) << true << false << 1;
        QTest::newRow("page without remembering") << Dword("PageNum", 2) << false << false << 1;
        // Any nonzero number checks the box, so 5 here and -1 in the next row (0xFFFFFFFF read as
        // a signed 32-bit number) both turn remembering on and page 2 is restored.
        QTest::newRow("SavePage 5") << Dword("SavePage", 5) + Dword("PageNum", 2) << true << false << 2;
        QTest::newRow("SavePage -1") << Dword("SavePage", 0xFFFFFFFF) + Dword("PageNum", 2) << true << false << 2;
        QTest::newRow("Music 1") << Dword("Music", 1) << false << true << 1;
        QTest::newRow("Music 7 with page 2")
            << Dword("Music", 7) + Dword("SavePage", 1) + Dword("PageNum", 2) << true << true << 2;
        QTest::newRow("Music 0") << Dword("Music", 0) << false << false << 1;
        // Written out by hand to get the other spelling of the names; the values must be found
        // whatever the case of their letters.
        QTest::newRow("names in other case")
            << QByteArray("\"savepage\"=dword:00000001\r\n\"PAGENUM\"=dword:00000002\r\n") << true << false << 2;
        // A page the book no longer has is ignored: page 1, and the music starts as usual.
        QTest::newRow("page past the end") << Dword("SavePage", 1) + Dword("PageNum", 4) << true << false << 1;
        QTest::newRow("page 0") << Dword("SavePage", 1) + Dword("PageNum", 0) << true << false << 1;
        // 0xFFFFFFFB is -5 as a signed 32-bit number, so the range check has to look at the lower
        // end as well as the upper one.
        QTest::newRow("negative page") << Dword("SavePage", 1) + Dword("PageNum", 0xFFFFFFFB) << true << false << 1;
        // 0x7FFFFFFF is the largest signed 32-bit number; a range check that added 1 to it first
        // would overflow. Music is still read although the page is ignored.
        QTest::newRow("largest page, no music")
            << Dword("SavePage", 1) + Dword("PageNum", 0x7FFFFFFF) + Dword("Music", 1) << true << true << 1;
    }

    void loadsStoredValues()
    {
        QFETCH(QByteArray, values);
        QFETCH(bool, pageMem);
        QFETCH(bool, noMusic);
        QFETCH(int, page);
        ReaderHarness h;
        WriteHive(SettingsSection(values));
        // Taken between writing the hive and the start, so the comparison at the end shows that
        // loading leaves the file the same byte for byte, odd values and spellings included.
        const QByteArray before = HiveBytes();

        TFmMain &w = h.start();
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
        QCOMPARE(w.control<CheckBox>("PageMem")->isChecked(), pageMem);
        QCOMPARE(w.control<CheckBox>("NoMusic")->isChecked(), noMusic);
        QCOMPARE(w.book().CurrentPage(), page);
        QCOMPARE(w.control<TextLabel>("LbPNum")->caption(), QStringLiteral("Страница№ %1").arg(page));
        // Pages count from 1 and the list from 0, hence page - 1. The outer parentheses are needed
        // because QCOMPARE is a macro and would otherwise take the commas inside the braces as
        // separators between its own arguments.
        QCOMPARE(w.control<TextLabel>("Label")->caption(),
            (QStringList { QStringLiteral("Утро"), QStringLiteral("Дорога"), QStringLiteral("Дом") }.at(page - 1)));
        // The music is opened even when NoMusic is checked; that setting only keeps it from
        // playing.
        QVERIFY(w.control<MediaPlayer>("MPMus")->isOpen());
        QCOMPARE(w.control<MediaPlayer>("MPMus")->isPlaying(), !noMusic);
        QCOMPARE(HiveBytes(), before);
    }

    // A save after a start stores exactly what the window holds: booleans as 0 or 1, the
    // page whatever remembering says.
    void saveAfterLoad_data()
    {
        QTest::addColumn<QByteArray>("values");
        QTest::addColumn<QString>("afterStart");
        QTest::addColumn<QString>("afterSave");
        // Start leaves the stored 37 alone but shows page 1, and Music is absent. The save then
        // writes what the window holds, so 37 becomes 1 and Music appears as 0.
        QTest::newRow("ignored page stays until the save")
            << Dword("SavePage", 0) + Dword("PageNum", 37) << QStringLiteral("0,37,-") << QStringLiteral("0,1,0");
        // 5 and 9 each load as a checked box, and a checked box is saved as 1; page 2 exists, so
        // it is restored and saved unchanged.
        QTest::newRow("SavePage 5 and Music 9 become 1")
            << Dword("SavePage", 5) + Dword("PageNum", 2) + Dword("Music", 9) << QStringLiteral("5,2,9")
            << QStringLiteral("1,2,1");
        // Page 40 is past the end of the book, so the window stays on page 1. The box is still
        // checked, and the save replaces 40 with 1.
        QTest::newRow("remembered page past the end")
            << Dword("SavePage", 1) + Dword("PageNum", 40) << QStringLiteral("1,40,-") << QStringLiteral("1,1,0");
    }

    void saveAfterLoad()
    {
        QFETCH(QByteArray, values);
        QFETCH(QString, afterStart);
        QFETCH(QString, afterSave);
        ReaderHarness h;
        WriteHive(SettingsSection(values));
        TFmMain &w = h.start();
        // Checked before the save, to show that the start itself does not tidy up the stored
        // values.
        QCOMPARE(storedTriple(), afterStart);
        saveThroughPanel(w);
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
        QCOMPARE(storedTriple(), afterSave);
    }

    // All three values go out and come back in the next run.
    void roundTrip_data()
    {
        QTest::addColumn<bool>("pageMem");
        QTest::addColumn<bool>("noMusic");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("byExit");
        QTest::newRow("remember page 3, panel") << true << false << 3 << false;
        QTest::newRow("remember page 2, no music, exit") << true << true << 2 << true;
        QTest::newRow("forget page 3, no music, panel") << false << true << 3 << false;
        QTest::newRow("forget page 2, exit") << false << false << 2 << true;
    }

    void roundTrip()
    {
        QFETCH(bool, pageMem);
        QFETCH(bool, noMusic);
        QFETCH(int, page);
        QFETCH(bool, byExit);
        ReaderHarness h;
        TFmMain &first = h.start();
        // Set after the start, since loading would otherwise decide the state of the boxes.
        first.control<CheckBox>("PageMem")->setChecked(pageMem);
        first.control<CheckBox>("NoMusic")->setChecked(noMusic);
        turnTo(first, page);
        if (byExit) {
            exitWithYes(first);
            QCOMPARE(h.desktop.exitStatus, 1);
        } else {
            saveThroughPanel(first);
        }
        // The page is expected even with remembering off: the row "forget page 3, no music, panel"
        // must store "0,3,1".
        QCOMPARE(storedTriple(), QStringLiteral("%1,%2,%3").arg(pageMem ? 1 : 0).arg(page).arg(noMusic ? 1 : 0));

        // Ends the first run, so the reference first must not be used from here on. The harness
        // itself stays, and with it the hive that the second start reads.
        h.window.reset();
        TFmMain &second = h.start();
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
        QCOMPARE(second.control<CheckBox>("PageMem")->isChecked(), pageMem);
        QCOMPARE(second.control<CheckBox>("NoMusic")->isChecked(), noMusic);
        // Only a remembered page comes back. With "0,3,1" stored the second run opens at page 1,
        // although 3 is in the hive.
        const int shown = pageMem ? page : 1;
        QCOMPARE(second.book().CurrentPage(), shown);
        QCOMPARE(second.control<TextLabel>("LbPNum")->caption(), QStringLiteral("Страница№ %1").arg(shown));
        QCOMPARE(second.control<MediaPlayer>("MPMus")->isPlaying(), !noMusic);
    }

    // With remembering off the page is still written; turned on by hand, it comes back.
    void pageWrittenWithRememberingOff()
    {
        ReaderHarness h;
        // The book has to be written before the start that reads it. The fixture's own three pages
        // would be too few to turn to page 12.
        WriteLongBook(h.book, 15);
        TFmMain &w = h.start();
        // Also guards the next line, which would never finish in a book of fewer than 12 pages.
        QCOMPARE(w.book().PageCount(), 15);
        turnTo(w, 12);
        exitWithYes(w);
        QCOMPARE(storedTriple(), QStringLiteral("0,12,0"));

        h.window.reset();
        QCOMPARE(h.start().book().CurrentPage(), 1);
        h.window.reset();
        // Keeps page 12 and changes only the remembering, as someone editing the hive by hand
        // would. It is written with no window open, and the next start has to read it from the
        // file. Music is left out and counts as off in NoMusic.
        WriteHive(SettingsSection(Dword("SavePage", 1) + Dword("PageNum", 12)));
        TFmMain &again = h.start();
        QCOMPARE(again.book().CurrentPage(), 12);
        QCOMPARE(again.control<TextLabel>("Label")->caption(), QStringLiteral("Глава 12"));
        QCOMPARE(again.control<TextLabel>("LbPNum")->caption(), QStringLiteral("Страница№ 12"));
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
    }

    // A value of the wrong type, or too long, ends the load and the start-up at that value:
    // the values after it stay unread, no page is shown, no music opened, the file kept.
    void badStoredValue_data()
    {
        QTest::addColumn<QByteArray>("values");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("pageMem");
        QTest::addColumn<bool>("noMusic");
        // Good values that follow the bad one. If loading went on after the error, Music 1 would
        // check NoMusic and the first two rows would fail. Loading goes SavePage, Music, PageNum,
        // which is not the order of saving: SavePage, PageNum, Music.
        const QByteArray musicAndPage = Dword("Music", 1) + Dword("PageNum", 2);
        // The text "1" with its terminator still fits into the four bytes of a number, so it is
        // the type that is refused.
        QTest::newRow("SavePage as text")
            << "\"SavePage\"=\"1\"\r\n" + musicAndPage << "Invalid data type for 'SavePage'" << false << false;
        // Eight bytes do not fit into four, and the size is refused before the type is looked at,
        // so the message differs from the one for short text.
        QTest::newRow("SavePage of 8 bytes") << "\"SavePage\"=hex(b):01,00,00,00,00,00,00,00\r\n" + musicAndPage
                                             << "Failed to get data for 'SavePage'" << false << false;
        QTest::newRow("Music as binary") << Dword("SavePage", 1) + "\"Music\"=hex:01,00,00,00\r\n" + Dword("PageNum", 2)
                                         << "Invalid data type for 'Music'" << true << false;
        // "never" is longer than four bytes, so unlike the "1" above it fails on its size.
        // SavePage was read before it, so PageMem is checked.
        QTest::newRow("Music as long text") << Dword("SavePage", 1) + "\"Music\"=\"never\"\r\n" + Dword("PageNum", 2)
                                            << "Failed to get data for 'Music'" << true << false;
        QTest::newRow("PageNum as text") << Dword("SavePage", 1) + Dword("Music", 1) + "\"PageNum\"=\"2\"\r\n"
                                         << "Invalid data type for 'PageNum'" << true << true;
        // Here the type is right, as 4 is the registry's type number for a dword, and only the
        // fifth byte makes it fail.
        QTest::newRow("PageNum dword of 5 bytes")
            << Dword("SavePage", 1) + Dword("Music", 1) + "\"PageNum\"=hex(4):02,00,00,00,00\r\n"
            << "Failed to get data for 'PageNum'" << true << true;
    }

    void badStoredValue()
    {
        QFETCH(QByteArray, values);
        QFETCH(QString, error);
        QFETCH(bool, pageMem);
        QFETCH(bool, noMusic);
        ReaderHarness h;
        WriteHive(SettingsSection(values));
        const QByteArray before = HiveBytes();
        TFmMain &w = h.start();
        // Compares the whole list, so a second error from a later value would fail the test too.
        QCOMPARE(h.recorder.errors, QStringList { error });
        QCOMPARE(w.control<CheckBox>("PageMem")->isChecked(), pageMem);
        QCOMPARE(w.control<CheckBox>("NoMusic")->isChecked(), noMusic);
        QCOMPARE(w.book().CurrentPage(), 1);
        // The label still has the caption it holds before any page is shown; a shown first page
        // would read "Страница№ 1". CurrentPage is 1 in both cases, so only the label tells them
        // apart.
        QCOMPARE(w.control<TextLabel>("LbPNum")->caption(), QStringLiteral("Страница№ 111"));
        // Stricter than music being off: with NoMusic checked after a good load the player is open
        // but silent, while here the start-up ended before opening it.
        QVERIFY(!w.control<MediaPlayer>("MPMus")->isOpen());
        QCOMPARE(HiveBytes(), before);
    }

    // A write that fails names its value: the values before it are written, the ones after
    // it are not, and the panel still closes.
    void writeFailsMidway_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("stored");
        // The hive begins as 0,37,0 and the window holds 1,3,1. Failing at SavePage changes
        // nothing, failing at PageNum leaves 1,37,0, and failing at Music leaves 1,3,0.
        QTest::newRow("SavePage") << "SavePage" << QStringLiteral("0,37,0");
        QTest::newRow("PageNum") << "PageNum" << QStringLiteral("1,37,0");
        QTest::newRow("Music") << "Music" << QStringLiteral("1,3,0");
    }

    void writeFailsMidway()
    {
        QFETCH(QString, failing);
        QFETCH(QString, stored);
        ReaderHarness h;
        // Each stored value differs from what the window will hold at the save, so every write
        // that goes through shows in the result.
        WriteHive(SettingsSection(Dword("SavePage", 0) + Dword("PageNum", 37) + Dword("Music", 0)));
        TFmMain &w = h.start();
        w.control<CheckBox>("PageMem")->setChecked(true);
        w.control<CheckBox>("NoMusic")->setChecked(true);
        turnTo(w, 3);
        // Set only now, right before the save, so that it is the panel's writes that meet it. The
        // name is captured by value, so the function does not depend on the fetched variable.
        h.settings.writeFault = [failing](const QString &name) { return name == failing; };
        w.control<SpeedButton>("SBSet")->click();
        w.control<BitBtn>("BitBtn7")->click();
        QCOMPARE(h.recorder.errors, QStringList { QStringLiteral("Failed to set data for '%1'").arg(failing) });
        QCOMPARE(storedTriple(), stored);
        QVERIFY(w.control<SettingsPanel>("SettingsPan")->isHidden());
        // The page text and the buttons must be back as well, or the reader would be stuck after a
        // failed save.
        QVERIFY(w.control<Memo>("Text")->isEnabled() && !w.control<Memo>("Text")->isHidden());
        QVERIFY(!w.control<SpeedButton>("SBSet")->isHidden() && !w.control<SpeedButton>("SBNext")->isHidden());
    }

    // Without a key (the configuration folder cannot hold the hive) nothing loads, and the
    // first write names "SavePage" with nothing written.
    void keyUnavailable()
    {
        ReaderHarness h;
        const QString folder = QFileInfo(Registry::hivePath()).path();
        QFile blocker(folder); // a file where the hive's folder should be
        // Opening for writing creates the file. It would fail if the folder already existed, so
        // this check also confirms that the blocker is really in the way.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        TFmMain &w = h.start();
        // An unavailable key is passed over in silence at the start; the first error comes with
        // the first write.
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
        QVERIFY(!w.control<CheckBox>("PageMem")->isChecked() && !w.control<CheckBox>("NoMusic")->isChecked());
        QCOMPARE(w.control<TextLabel>("LbPNum")->caption(), QStringLiteral("Страница№ 1"));
        QVERIFY(w.control<MediaPlayer>("MPMus")->isPlaying());

        saveThroughPanel(w);
        // One error and not three: the save gives up at its first failed value.
        QCOMPARE(h.recorder.errors, QStringList { QStringLiteral("Failed to set data for 'SavePage'") });
        QVERIFY(QFileInfo(folder).isFile());
        QVERIFY(w.control<SettingsPanel>("SettingsPan")->isHidden());
    }

    // A damaged hive is reported once, kept aside, and the reader goes on with a fresh one.
    void damagedHive()
    {
        ReaderHarness h;
        // Has no REGEDIT4 line, which is why WriteHive cannot be used here. The second line looks
        // like a good value on purpose: PageMem must stay unchecked, so nothing is picked out of a
        // damaged file.
        const QByteArray garbage = "this is no registry file\r\n\"SavePage\"=dword:00000001\r\n";
        // QFile does not create folders, and no start has run yet that could have made this one.
        QDir().mkpath(QFileInfo(Registry::hivePath()).path());
        {
            // The inner block closes the file, and so flushes it, before the reader opens it.
            QFile f(Registry::hivePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(garbage);
        }
        TFmMain &w = h.start();
        QCOMPARE(h.recorder.errors.size(), 1);
        QVERIFY2(h.recorder.errors.first().contains(QStringLiteral("damaged")), qPrintable(h.recorder.errors.first()));
        QVERIFY(!w.control<CheckBox>("PageMem")->isChecked());
        QCOMPARE(w.control<TextLabel>("LbPNum")->caption(), QStringLiteral("Страница№ 1"));
        QVERIFY(w.control<MediaPlayer>("MPMus")->isPlaying());

        const QDir folder = QFileInfo(Registry::hivePath()).dir();
        const QStringList kept = folder.entryList({ QStringLiteral("registry.reg.damaged-*") }, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QFile backup(folder.filePath(kept.first()));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), garbage);

        // Saves twice, through the panel and then by the exit. The error count and the list of
        // backups must stay as they were, which shows that the fresh hive is read back as a good
        // one.
        w.control<CheckBox>("PageMem")->setChecked(true);
        turnTo(w, 2);
        saveThroughPanel(w);
        exitWithYes(w);
        QCOMPARE(h.recorder.errors.size(), 1);
        QCOMPARE(storedTriple(), QStringLiteral("1,2,0"));
        QCOMPARE(folder.entryList({ QStringLiteral("registry.reg.damaged-*") }, QDir::Files), kept);
    }

    // A save rewrites only the reader's three values: other programs' keys and values, and
    // other values under the reader's own key, stay as they were written.
    void otherKeysSurviveSave()
    {
        ReaderHarness h;
        // Covers a default value, escaped backslashes, an eight-byte value and a key with the
        // reader's own path under another root. That last PageNum is 0x63, or 99, and would change
        // if the save mixed up the roots.
        const QByteArray others = "[HKEY_LOCAL_MACHINE\\Software\\Other]\r\n"
                                  "@=\"default\"\r\n"
                                  "\"Path\"=\"C:\\\\Program Files\\\\Other\"\r\n"
                                  "\"Big\"=hex(b):01,02,03,04,05,06,07,08\r\n"
                                  "\r\n"
                                  "[HKEY_CURRENT_USER\\Software\\Morvane\\Quilleth]\r\n"
                                  "\"PageNum\"=dword:00000063\r\n"
                                  "\r\n";
        const QByteArray sub = "[HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth\\Sub]\r\n"
                               "\"Deep\"=hex:0a,0b\r\n"
                               "\r\n";
        // Extra sits among the reader's own values and Sub right below its key, the two places
        // where rewriting the whole key would lose data.
        WriteHive(others + SettingsSection(Dword("SavePage", 0) + "\"Extra\"=\"keep me\"\r\n") + sub);
        TFmMain &w = h.start();
        w.control<CheckBox>("PageMem")->setChecked(true);
        turnTo(w, 3);
        saveThroughPanel(w);
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
        QCOMPARE(storedTriple(), QStringLiteral("1,3,0"));

        const QByteArray after = HiveBytes();
        // Looks for the text byte for byte, so the sections must also keep their order and their
        // spelling. The reader's own section gains values in the save, so only its Extra line is
        // looked up.
        QVERIFY2(after.contains(others), after.constData());
        QVERIFY2(after.contains(sub), after.constData());
        QVERIFY2(after.contains("\"Extra\"=\"keep me\"\r\n"), after.constData());
    }

    // "Да" with a save that fails: the error box, then the exit all the same.
    void failedSaveInYesStillExits()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        recordErrorsAmongCalls(h);
        h.settings.writeFault = [](const QString &) { return true; };
        w.control<SpeedButton>("SBClose")->click();
        // Drops the calls made by the start and by opening the question, so the list holds only
        // what "Да" sets off.
        h.desktop.calls.clear();
        w.control<BitBtn>("BitBtn4")->click(); // "Да"
        // Every write fails, so each save stops at SavePage, its first value. That makes one
        // message per save, the same both times.
        const QString error = QStringLiteral("error: Failed to set data for 'SavePage'");
        // Both saves of a confirmed exit fail and are reported, each in its own box.
        QCOMPARE(h.desktop.calls,
            (QStringList { error, error, QStringLiteral("showTaskbar"), QStringLiteral("removeFont ./data/co.ttf"),
                QStringLiteral("removeFont ./data/Times.ttf"), QStringLiteral("endProcess 1") }));
        QCOMPARE(h.desktop.exitStatus, 1);
        QVERIFY(w.state().ExitConfirmed);
    }

    // The close handler's own save failing still gives back the taskbar and the fonts and
    // ends with status 1; the first save's values are kept.
    void failedSaveInCloseHandlerStillEnds()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        recordErrorsAmongCalls(h);
        w.control<CheckBox>("PageMem")->setChecked(true);
        turnTo(w, 2);
        int saves = 0;
        // SavePage is the first value of a save, so counting it counts the saves. In the first
        // save the count is 1 and all three writes pass; in the second it becomes 2 at SavePage
        // and that write fails at once.
        h.settings.writeFault = ([&saves](const QString &name) {
            if (name == QLatin1String("SavePage"))
                ++saves;
            return saves >= 2;
        });
        w.control<SpeedButton>("SBClose")->click();
        h.desktop.calls.clear();
        w.control<BitBtn>("BitBtn4")->click(); // "Да"
        // A single error, from the second save, and the steps after it run in the same order as
        // when both saves fail.
        QCOMPARE(h.desktop.calls,
            (QStringList { QStringLiteral("error: Failed to set data for 'SavePage'"), QStringLiteral("showTaskbar"),
                QStringLiteral("removeFont ./data/co.ttf"), QStringLiteral("removeFont ./data/Times.ttf"),
                QStringLiteral("endProcess 1") }));
        QCOMPARE(storedTriple(), QStringLiteral("1,2,0"));
    }
};

// The tests build real widgets and need an application object, which this main creates. The
// include below it is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
