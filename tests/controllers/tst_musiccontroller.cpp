// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The music controller with its panel alone and the silent output: the music list fills
// the drop-down list, a piece the book announces as chosen plays from its start, the
// panel's commands choose and stop, and without a click device the click is silent.

#include "controllerfixture.h"
#include "recorders.h"

#include "platform/core/error.h"
#include "platform/media/mediaplayer.h"
#include "platform/widgets/combobox.h"
#include "reader/media/musiccontroller.h"
#include "reader/panels/musicpanel.h"

#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

struct Rig
{
    ControllerFixture f;
    std::shared_ptr<AudioEngine> audio = TestAudioEngine();
    MusicPanel panel { audio };
    MediaPlayer click { audio };
    MusicController controller { f.book, panel, click };

    MediaPlayer &music() { return controller.musicPlayer(); }
};

} // namespace

class TestMusicController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("SDL_AUDIODRIVER", "dummy"); }

    // The book's choice plays: the entry the drop-down list shows, from its start.
    void chosenPiecePlays()
    {
        Rig r;
        r.controller.LoadMusicList();
        r.controller.SelectFirstEntry();
        r.panel.CBMus->setItemIndex(2);
        r.controller.BtSelectClick();
        QCOMPARE(r.f.book.MusicIndex(), 2);
        QCOMPARE(r.music().fileName(), r.f.book.MusicPath(2));
        QVERIFY(r.music().isPlaying());
        r.controller.BtOffMusClick();
        QVERIFY(!r.music().isPlaying());
        // Choosing the same piece again starts it again.
        r.f.book.setMusicIndex(2);
        QVERIFY(r.music().isPlaying());
    }

    // A piece that cannot open raises the player's error to whoever chose it.
    void missingPieceRaises()
    {
        Rig r;
        r.controller.LoadMusicList();
        r.f.files.remove(QStringLiteral("midi/") + QString::fromLatin1(r.f.book.musicList().value(1)));
        QVERIFY_THROWS_EXCEPTION(Error, r.f.book.setMusicIndex(1));
    }

    // The click sounds only once its device is open; before that it is silent, no error.
    void clickWithoutDevice()
    {
        Rig r;
        r.controller.ClickSound();
        QVERIFY(!r.click.isOpen());
        r.controller.OpenClickSound();
        QVERIFY(r.click.isOpen());
        r.controller.ClickSound();
        QVERIFY(r.click.isPlaying());
    }
};

QTEST_MAIN(TestMusicController)
#include "tst_musiccontroller.moc"
