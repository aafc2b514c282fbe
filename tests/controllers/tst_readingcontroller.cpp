// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reading-aloud controller on bare controls and the silent output: the button and its
// key, a page shown while reading read anew, a page that fails to show ending the reading,
// overlays that stop or pause it, the stored pace reaching the voice, and no voice at all.

#include "controllerfixture.h"
#include "recorders.h"

#include "platform/core/error.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"
#include "reader/media/readingcontroller.h"
#include "reader/readaloud/readaloud.h"

#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

struct Rig
{
    explicit Rig(const QString &speechLibrary = {})
    {
        text.setLines({ QByteArrayLiteral("Text") });
        title.setCaption(QStringLiteral("Утро"));
        reading = std::make_unique<ReadingController>(f.book, ReadingController::Controls { &button, &text, &title },
            ReadingController::Services { TestAudioEngine(), speechLibrary, &errors, nullptr }, f.click());
    }
    ReadAloud &voice() { return *reading->findChild<ReadAloud *>(QStringLiteral("ReadAloud")); }

    ControllerFixture f;
    QWidget parent;
    SpeedButton button { &parent };
    Memo text { &parent };
    TextLabel title { &parent };
    ErrorRecorder errors;
    std::unique_ptr<ReadingController> reading;
};

bool speechWorks()
{
    ReadAloud probe(TestAudioEngine());
    return probe.availability().available;
}

} // namespace

class TestReadingController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("SDL_AUDIODRIVER", "dummy"); }

    // Without a voice the button is off, its hint says why, and the key does nothing.
    void noVoice()
    {
        Rig r(QStringLiteral("liblumora-no-such-speech.so"));
        r.reading->checkAvailability();
        QTRY_VERIFY(!r.button.isEnabled());
        QVERIFY(r.button.hint().startsWith(QStringLiteral("Чтение вслух недоступно")));
        r.reading->ReadKeyPressed();
        QVERIFY(!r.reading->isReadingOn());
        QCOMPARE(r.f.clicks, 0);
    }

    // The stored pace reaches the voice, clamped by it.
    void paceFollowsTheBook()
    {
        Rig r;
        r.f.book.setStoredValue(QStringLiteral("SpeechRate"), 180);
        QCOMPARE(r.voice().rate(), 180);
    }

    // Reading goes on across a page shown, ends with a page that fails, pauses for the
    // contents list and stops for any other overlay.
    void followsPagesAndOverlays()
    {
        if (!speechWorks())
            QSKIP("no voice on this machine");
        Rig r;
        r.reading->SBReadClick();
        QVERIFY(r.reading->isReadingOn() && r.button.isChecked() && r.voice().isReading());
        QCOMPARE(r.f.clicks, 1);

        r.reading->PageAboutToShow();
        QVERIFY(!r.voice().isReading());
        r.reading->PageShown();
        QVERIFY(r.reading->isReadingOn() && r.voice().isReading());

        r.reading->ReadingMeetsOverlay(true);
        QVERIFY(r.reading->isReadingOn() && !r.voice().isReading());
        r.reading->PageAboutToShow();
        r.reading->PageShown();
        QVERIFY(r.voice().isReading());

        // A show that never completes leaves reading off.
        r.reading->PageAboutToShow();
        QVERIFY(!r.reading->isReadingOn());
        r.reading->PageShown();
        r.reading->StartReading();
        r.reading->ReadingMeetsOverlay(false);
        QVERIFY(!r.reading->isReadingOn() && !r.button.isChecked() && !r.voice().isReading());
    }
};

QTEST_MAIN(TestReadingController)
#include "tst_readingcontroller.moc"
