// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The background music: entry 4 at start unless the settings forbid it, the music panel's
// four commands, the failures of opening a piece, and a piece that ends stays ended.

#include "mediaprobe.h"

#include "platform/core/cp1251.h"
#include "platform/media/audioengine.h"
#include "platform/registry/registry.h"
#include "platform/widgets/bitbtn.h"
#include "platform/widgets/checkbox.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

// Stores the "no music at start" box in the settings file the reader reads at start.
void StoreNoMusic(quint32 value)
{
    const QString path = Registry::hivePath();
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write("REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Morvane\\Quilleth]\r\n\"Music\"=dword:"
        + QByteArray::number(value, 16).rightJustified(8, '0') + "\r\n\r\n");
}

QString MusicList(int entries)
{
    QString list;
    for (int i = 1; i <= entries; ++i)
        list += QStringLiteral("tune%1.mid\r\n").arg(i);
    return list;
}

} // namespace

class TestMusic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Positions advance only once the synthesizer has its SoundFont.
        qputenv("SDL_AUDIODRIVER", "dummy");
        QVERIFY(TestAudioEngine()->waitForSoundFont());
    }

    // Entry 4 is opened at start and plays unless "no music at start" is ticked; the list
    // shows entry 0 all the same.
    void startMusic_data()
    {
        QTest::addColumn<int>("stored"); // -1: no settings stored
        QTest::addColumn<bool>("plays");
        QTest::newRow("no settings") << -1 << true;
        QTest::newRow("music allowed") << 0 << true;
        QTest::newRow("no music at start") << 1 << false;
    }

    void startMusic()
    {
        QFETCH(int, stored);
        QFETCH(bool, plays);
        ReaderHarness h;
        if (stored >= 0)
            StoreNoMusic(quint32(stored));
        TFmMain &w = h.start();
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
        QCOMPARE(w.control<CheckBox>("NoMusic")->isChecked(), !plays);
        QCOMPARE(w.book().MusicIndex(), 4);
        QCOMPARE(w.control<MediaPlayer>("MPMus")->fileName(), h.book.folder() + QStringLiteral("/midi/tune5.mid"));
        QVERIFY(w.control<MediaPlayer>("MPMus")->isOpen());
        QCOMPARE(w.control<MediaPlayer>("MPMus")->isPlaying(), plays);
        QCOMPARE(w.control<ComboBox>("CBMus")->itemIndex(), 0);
        QCOMPARE(w.control<ComboBox>("CBMus")->currentText(), QStringLiteral("tune1.mid"));
        QCOMPARE(w.control<ComboBox>("CBMus")->count(), 6);
        if (plays)
            QTRY_VERIFY(w.control<MediaPlayer>("MPMus")->position() > 0);
        else
            QCOMPARE(w.control<MediaPlayer>("MPMus")->positionFrames(), 0);
    }

    // "Включить" plays the entry shown in the list from its beginning, the one playing too.
    void switchOnPlaysTheSelectedEntry()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        ActAll(w, QStringLiteral("SBMus BitBtn2"));
        QCOMPARE(WindowState(w),
            QStringLiteral("toolbar all | text enabled shown | over none | title Утро | page 1 | photo 0 | music 0 "
                           "tune1.mid on | exit no"));
        QCOMPARE(w.control<MediaPlayer>("MPMus")->fileName(), h.book.folder() + QStringLiteral("/midi/tune1.mid"));

        QTRY_VERIFY(w.control<MediaPlayer>("MPMus")->position() >= 300);
        ActAll(w, QStringLiteral("SBMus BitBtn2"));
        QVERIFY(w.control<MediaPlayer>("MPMus")->isPlaying());
        QVERIFY(w.control<MediaPlayer>("MPMus")->position() < 300);
        QVERIFY(h.recorder.errors.isEmpty());
    }

    // A pick in the list starts that piece at once and closes the panel; reopening the
    // panel shows it selected.
    void pickStartsThePiece()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        ActAll(w, QStringLiteral("SBMus pick:CBMus"));
        QCOMPARE(WindowState(w),
            QStringLiteral("toolbar all | text enabled shown | over none | title Утро | page 1 | photo 0 | music 1 "
                           "tune2.mid on | exit no"));
        Act(w, QStringLiteral("SBMus"));
        QCOMPARE(w.control<ComboBox>("CBMus")->itemIndex(), 1);
        QCOMPARE(w.control<ComboBox>("CBMus")->currentText(), QStringLiteral("tune2.mid"));
        Act(w, QStringLiteral("pick:CBMus"));
        QCOMPARE(MusicState(w), QStringLiteral("tune3.mid on"));
        QCOMPARE(w.book().MusicIndex(), 2);
        QVERIFY(w.control<MusicPanel>("PnlMus")->isHidden());
        QVERIFY(h.recorder.errors.isEmpty());
    }

    // "Отключить" silences the piece where it is and closes the panel without a message;
    // "Включить" then starts the selected entry from its beginning.
    void switchOff_data()
    {
        QTest::addColumn<bool>("noMusic");
        QTest::newRow("playing") << false;
        QTest::newRow("silent since start") << true;
    }

    void switchOff()
    {
        QFETCH(bool, noMusic);
        ReaderHarness h;
        if (noMusic)
            StoreNoMusic(1);
        TFmMain &w = h.start();
        if (!noMusic)
            QTRY_VERIFY(w.control<MediaPlayer>("MPMus")->position() >= 300);
        const qint64 reached = w.control<MediaPlayer>("MPMus")->positionFrames();
        ActAll(w, QStringLiteral("SBMus BitBtn1"));
        QVERIFY(h.recorder.errors.isEmpty());
        QCOMPARE(WindowState(w),
            QStringLiteral("toolbar all | text enabled shown | over none | title Утро | page 1 | photo 0 | music 4 "
                           "tune5.mid off | exit no"));
        QVERIFY(w.control<MediaPlayer>("MPMus")->positionFrames() >= reached);
        if (noMusic)
            QCOMPARE(w.control<MediaPlayer>("MPMus")->positionFrames(), 0);

        ActAll(w, QStringLiteral("SBMus pick:CBMus"));
        QTRY_VERIFY(w.control<MediaPlayer>("MPMus")->position() >= 300);
        ActAll(w, QStringLiteral("SBMus BitBtn1"));
        const qint64 stopped = w.control<MediaPlayer>("MPMus")->position();
        QVERIFY(stopped >= 300);
        ActAll(w, QStringLiteral("SBMus BitBtn2"));
        QCOMPARE(MusicState(w), QStringLiteral("tune2.mid on"));
        QVERIFY(w.control<MediaPlayer>("MPMus")->position() < stopped);
    }

    // "Отключить" with no music device: no message, the panel stays up over the disabled
    // text with the toolbar shown; "Закрыть" still closes it.
    void switchOffWithoutDevice()
    {
        ReaderHarness h;
        h.book.write(QStringLiteral("midi/mus.lst"), MusicList(4).toLatin1());
        TFmMain &w = h.start();
        QCOMPARE(h.recorder.errors.size(), 1);
        ActAll(w, QStringLiteral("SBMus BitBtn1"));
        QCOMPARE(h.recorder.errors.size(), 1);
        QCOMPARE(WindowState(w),
            QStringLiteral("toolbar all | text disabled shown | over PnlMus | title Утро | page 1 | photo 0 | music 4 "
                           "closed | exit no"));
        Act(w, QStringLiteral("BitBtn3"));
        QCOMPARE(WindowState(w),
            QStringLiteral("toolbar all | text enabled shown | over none | title Утро | page 1 | photo 0 | music 4 "
                           "closed | exit no"));
        QCOMPARE(h.recorder.errors.size(), 1);
    }

    // "Закрыть" leaves the music exactly as it was.
    void closeLeavesTheMusic_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("music");
        QTest::newRow("playing") << ""
                                 << "music 4 tune5.mid on";
        QTest::newRow("switched off") << "SBMus BitBtn1"
                                      << "music 4 tune5.mid off";
        QTest::newRow("another piece") << "SBMus pick:CBMus"
                                       << "music 1 tune2.mid on";
    }

    void closeLeavesTheMusic()
    {
        QFETCH(QString, before);
        QFETCH(QString, music);
        ReaderHarness h;
        TFmMain &w = h.start();
        ActAll(w, before);
        if (w.control<MediaPlayer>("MPMus")->isPlaying())
            QTRY_VERIFY(w.control<MediaPlayer>("MPMus")->position() >= 200);
        const qint64 reached = w.control<MediaPlayer>("MPMus")->positionFrames();
        const QString file = w.control<MediaPlayer>("MPMus")->fileName();
        ActAll(w, QStringLiteral("SBMus BitBtn3"));
        QCOMPARE(WindowState(w),
            QStringLiteral(
                "toolbar all | text enabled shown | over none | title Утро | page 1 | photo 0 | %1 | exit no")
                .arg(music));
        QCOMPARE(w.control<MediaPlayer>("MPMus")->fileName(), file);
        QVERIFY(w.control<MediaPlayer>("MPMus")->positionFrames() >= reached);
        QVERIFY(h.recorder.errors.isEmpty());
    }

    // With fewer than five entries the start opens the music folder itself: the player's
    // error ends the start-up after the first page, and no music plays.
    void fewerThanFiveEntries_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("selected");
        QTest::newRow("four") << 4 << 0;
        QTest::newRow("none") << 0 << -1;
    }

    void fewerThanFiveEntries()
    {
        QFETCH(int, entries);
        QFETCH(int, selected);
        ReaderHarness h;
        h.book.write(QStringLiteral("midi/mus.lst"), MusicList(entries).toLatin1());
        TFmMain &w = h.start();
        const QString folderError = QStringLiteral("\"%1/midi/\" is a folder, not a sound file.").arg(h.book.folder());
        QCOMPARE(h.recorder.errors, QStringList { folderError });
        QCOMPARE(w.control<TextLabel>("LbPNum")->caption(), QStringLiteral("Страница№ 1"));
        QCOMPARE(MusicState(w), QStringLiteral("closed"));
        QCOMPARE(w.control<ComboBox>("CBMus")->count(), entries);
        QCOMPARE(w.control<ComboBox>("CBMus")->itemIndex(), selected);

        // "Включить" plays the entry shown; with none shown it opens the folder again and
        // fails the same way, after the toolbar has come back and MusicIndex has been set.
        ActAll(w, QStringLiteral("SBMus BitBtn2"));
        if (selected < 0) {
            QCOMPARE(h.recorder.errors, (QStringList { folderError, folderError }));
            QCOMPARE(WindowState(w),
                QStringLiteral(
                    "toolbar all | text disabled shown | over PnlMus | title Утро | page 1 | photo 0 | music "
                    "-1 closed | exit no"));
        } else {
            QCOMPARE(h.recorder.errors, QStringList { folderError });
            QCOMPARE(MusicState(w), QStringLiteral("tune1.mid on"));
        }
    }

    // A piece that cannot be opened: the previous piece is already closed, the panel stays
    // up with the toolbar shown and MusicIndex set.
    void pieceThatCannotOpen()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        h.book.remove(QStringLiteral("midi/tune1.mid"));
        ActAll(w, QStringLiteral("SBMus BitBtn2"));
        QCOMPARE(h.recorder.errors,
            QStringList { QStringLiteral("The file \"%1/midi/tune1.mid\" was not found.").arg(h.book.folder()) });
        QCOMPARE(WindowState(w),
            QStringLiteral("toolbar all | text disabled shown | over PnlMus | title Утро | page 1 | photo 0 | music 0 "
                           "closed | exit no"));
        ActAll(w, QStringLiteral("BitBtn1"));
        QVERIFY(!w.control<MusicPanel>("PnlMus")->isHidden());
        QCOMPARE(h.recorder.errors.size(), 1);
        ActAll(w, QStringLiteral("BitBtn3"));
        QVERIFY(w.control<MusicPanel>("PnlMus")->isHidden());
        QVERIFY(w.control<Memo>("Text")->isEnabled());
    }

    // A Windows-1251 entry finds its file under its UTF-8 name, whatever the letter case; the
    // list shows the entry as written.
    void entryNamesFindTheirFiles()
    {
        ReaderHarness h;
        h.book.write(
            QStringLiteral("midi/mus.lst"), ToCp1251(QStringLiteral("Утро.MID\r\n")) + MusicList(5).toLatin1());
        h.book.writeMidi(QStringLiteral("midi/утро.mid"));
        TFmMain &w = h.start();
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
        QCOMPARE(w.control<ComboBox>("CBMus")->currentText(), QStringLiteral("Утро.MID"));
        QCOMPARE(MusicState(w), QStringLiteral("tune4.mid on"));
        ActAll(w, QStringLiteral("SBMus BitBtn2"));
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
        QCOMPARE(w.control<MediaPlayer>("MPMus")->fileName(), h.book.folder() + QStringLiteral("/midi/Утро.MID"));
        QVERIFY(w.control<MediaPlayer>("MPMus")->isPlaying());
        QCOMPARE(w.control<MediaPlayer>("MPMus")->device(), MediaPlayer::Device::Midi);
    }

    // A piece that reaches its end stays there, open and silent; nothing else follows.
    void pieceEndsAndStays()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        ActAll(w, QStringLiteral("SBMus BitBtn2"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.control<MediaPlayer>("MPMus")->isPlaying(), 15000);
        QCOMPARE(MusicState(w), QStringLiteral("tune1.mid off"));
        QCOMPARE(w.control<MediaPlayer>("MPMus")->positionFrames(), w.control<MediaPlayer>("MPMus")->lengthFrames());
        QCOMPARE(w.book().MusicIndex(), 0);
        QCOMPARE(w.control<ComboBox>("CBMus")->itemIndex(), 0);
    }
};

QTEST_MAIN(TestMusic)
#include "tst_music.moc"
