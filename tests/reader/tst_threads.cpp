// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The threads of the reader: after reading aloud across a page turn with the music playing,
// every thread of ours has its name while it runs, and none is left when the close ends the
// process. A process of its own, with its own sound engine, so that no other test's threads
// are counted.

#include "readerharness.h"

#include "platform/media/audioengine.h"
#include "platform/media/mediaplayer.h"
#include "platform/speech/speechsynthesizer.h"
#include "platform/widgets/bitbtn.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/speedbutton.h"
#include "reader/readaloud/readaloud.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

// The names of the process's threads but the first, from the system's own list.
QStringList OtherThreads()
{
    QStringList names;
    const QString main = QString::number(QCoreApplication::applicationPid());
    for (const QString &task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (task == main)
            continue;
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(comm.readAll()).trimmed();
    }
    return names;
}

QStringList Ours(const QStringList &threads)
{
    return threads.filter(QRegularExpression(QStringLiteral("^lumora-")));
}

} // namespace

class TestThreads : public QObject
{
    Q_OBJECT

private slots:
    void everyThreadEndsBeforeTheProcess()
    {
        ReaderHarness h;
        const auto audio = std::make_shared<AudioEngine>();
        {
            SpeechSynthesizer probe(audio);
            if (!probe.availability().available)
                QSKIP("no voice on this machine");
        }
        h.services.audio = audio;
        h.services.closeSound = [audio] { audio->shutdown(); };
        TFmMain &w = h.start();
        QVERIFY(w.control<MediaPlayer>("MPMus")->isPlaying());
        auto *read = w.control<SpeedButton>("SBRead");
        auto &voice = *w.findChild<ReadAloud *>(QStringLiteral("ReadAloud"));
        read->click();
        QTRY_VERIFY_WITH_TIMEOUT(w.control<Memo>("Text")->hasMark(), 10000);
        w.control<SpeedButton>("SBNext")->click();
        QCOMPARE(w.book().CurrentPage(), 2);
        QVERIFY(voice.isReading());
        const QStringList running = OtherThreads();
        QVERIFY2(Ours(running).contains(QStringLiteral("lumora-speech")), qPrintable(running.join(',')));
        // A thread that bears the program's name is one nobody named.
        const QString unnamed = QFileInfo(QCoreApplication::applicationFilePath()).fileName().left(15);
        QVERIFY2(!running.contains(unnamed), qPrintable(running.join(',')));

        QStringList atEnd;
        h.desktop.observer = [&](const QString &call) {
            if (call.startsWith(QStringLiteral("endProcess")))
                atEnd = OtherThreads();
        };
        w.control<SpeedButton>("SBClose")->click();
        w.control<BitBtn>("BitBtn4")->click(); // "Да"
        QCOMPARE(h.desktop.exitStatus, 1);
        // Only the speech library's own queue is left, made once for the process and idle.
        QVERIFY2(Ours(atEnd).isEmpty() || Ours(atEnd) == QStringList { QStringLiteral("lumora-espeak") },
            qPrintable(QStringLiteral("running: %1; at the end: %2").arg(running.join(','), atEnd.join(','))));
    }
};

QTEST_MAIN(TestThreads)
#include "tst_threads.moc"
