// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "readerharness.h"
#include "settingsfixture.h"

#include "platform/media/mediaplayer.h"
#include "platform/widgets/bitbtn.h"
#include "platform/widgets/button.h"
#include "platform/widgets/checkbox.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/listbox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"
#include "reader/panels/closepanel.h"
#include "reader/panels/contentslist.h"
#include "reader/panels/settingspanel.h"

#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

// Qt Test cases here drive the reader's settings panel by clicking named controls and reading
// their state back. The helpers ahead of the test class boil a window down to values that compare
// easily: toolbar flags, a snapshot, or a string of three font sizes. A click runs several steps
// before it returns, so PanelWatcher records the state from inside that sequence, and the test
// then sets it against the state after the click. Each test starts its own harness and window.
QList<SpeedButton *> toolbar(TFmMain &w)
{
    return { w.control<SpeedButton>("SBNext"), w.control<SpeedButton>("SBPrev"), w.control<SpeedButton>("SBContent"),
        w.control<SpeedButton>("SBAbout"), w.control<SpeedButton>("SBClose"), w.control<SpeedButton>("SBFoto"),
        w.control<SpeedButton>("SBMus"), w.control<SpeedButton>("SBSet"), w.control<SpeedButton>("SBPrint") };
}

// isHidden() reads the button's own hidden flag. isVisible() would be false throughout here,
// because the parent window is never shown.
bool toolbarHidden(TFmMain &w)
{
    const auto buttons = toolbar(w);
    return std::all_of(buttons.begin(), buttons.end(), [](SpeedButton *b) { return b->isHidden(); });
}

// This is not the negation of toolbarHidden(): with one of the nine buttons hidden, both functions
// return false. Tests therefore assert the one they mean.
bool toolbarShown(TFmMain &w)
{
    const auto buttons = toolbar(w);
    return std::none_of(buttons.begin(), buttons.end(), [](SpeedButton *b) { return b->isHidden(); });
}

// What the window looked like at the moment the settings panel was shown or hidden.
struct Moment
{
    bool clickPlaying = false;
    bool textEnabled = false;
    bool toolbarHidden = false;
    bool toolbarShown = false;
    // Holds the stored number as text, or "-" when there is no stored value, so a missing value
    // differs from a stored 0.
    QString storedSavePage;
};

// Qt delivers the panel's show and hide events synchronously, so the snapshot is taken while the
// click handler is still running. A later event of the same kind overwrites the earlier snapshot,
// which is why tests check the change count too. The watcher keeps a reference to the window and
// must not be used after it.
class PanelWatcher : public QObject
{
public:
    explicit PanelWatcher(TFmMain &w)
        : m_w(w)
    {
        w.control<SettingsPanel>("SettingsPan")->installEventFilter(this);
    }

    Moment shown, hidden;
    int changes = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The window itself is never shown in these tests: the panel's own show and hide
        // arrive as the "to parent" events.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
            const auto v = Stored(QStringLiteral("SavePage"));
            const Moment m { m_w.control<MediaPlayer>("MPClick")->isPlaying(), m_w.control<Memo>("Text")->isEnabled(),
                toolbarHidden(m_w), toolbarShown(m_w), v ? QString::number(*v) : QStringLiteral("-") };
            (event->type() == QEvent::ShowToParent ? shown : hidden) = m;
            ++changes;
        }
        // Returning false lets the panel go on to handle its own event; the watcher only observes.
        return false;
    }

private:
    TFmMain &m_w;
};

struct Sizes
{
    int text, about, contents;
};

Sizes pointSizes(TFmMain &w)
{
    return { FontPoints(w.control<Memo>("Text")), FontPoints(w.control<Memo>("MmA")),
        FontPoints(w.control<ContentsList>("LBContent")) };
}

// QFont::pixelSize() gives -1 for a font set in points, so these checks also require the controls'
// fonts to be set in pixels.
Sizes pixelSizes(TFmMain &w)
{
    return { w.control<Memo>("Text")->font().pixelSize(), w.control<Memo>("MmA")->font().pixelSize(),
        w.control<ContentsList>("LBContent")->font().pixelSize() };
}

QString describe(Sizes s)
{
    return QStringLiteral("%1 %2 %3").arg(s.text).arg(s.about).arg(s.contents);
}

} // namespace

class TestSettingsPanel : public QObject
{
    Q_OBJECT

private slots:
    // Opening: Text disabled, toolbar hidden, then the click, then the panel. Closing:
    // toolbar back and the values saved before the panel hides, the click after it.
    void openAndCloseSteps()
    {
        ReaderHarness h;
        h.book.writeWave(QStringLiteral("snd/click.wav"), 3000); // long enough to be heard playing
        TFmMain &w = h.start();
        // Installed before the first click, so the change count starts from a panel that has not
        // yet been opened by the test.
        PanelWatcher watch(w);
        const QString title = w.control<TextLabel>("Label")->caption();

        // Silences the player first, so a click heard in the snapshot can only have been started
        // by opening the panel.
        w.control<MediaPlayer>("MPClick")->stop();
        w.control<SpeedButton>("SBSet")->click();
        // Proves that the snapshot was filled. The fields of Moment default to false, so the
        // textEnabled check below would pass even if no event had arrived.
        QCOMPARE(watch.changes, 1);
        QVERIFY(!watch.shown.textEnabled);
        QVERIFY(watch.shown.toolbarHidden);
        QVERIFY(watch.shown.clickPlaying);
        QVERIFY(!w.control<SettingsPanel>("SettingsPan")->isHidden());
        QVERIFY(!w.control<Memo>("Text")->isEnabled() && !w.control<Memo>("Text")->isHidden());
        QVERIFY(toolbarHidden(w));
        QVERIFY(!w.control<PictureBox>("ImGreen")->isHidden());
        QCOMPARE(w.control<TextLabel>("Label")->caption(), title);

        // Page keys still turn the page under the panel.
        w.FormKeyDown(Qt::Key_Right, {});
        QCOMPARE(w.control<TextLabel>("LbPNum")->caption(), QStringLiteral("Страница№ 2"));

        // The page is not shown again on closing: a change to its text file stays unseen.
        h.book.write(QStringLiteral("text/b2.txt"), "changed\r\n");
        // Taken after the file was changed but before closing. If closing loaded the page again,
        // the lines compared at the end would differ.
        const QList<QByteArray> text = w.control<Memo>("Text")->lines();

        // Gives closing a value to save: the checked box must already be stored as 1 when the
        // panel hides.
        w.control<CheckBox>("PageMem")->setChecked(true);
        w.control<MediaPlayer>("MPClick")->stop();
        w.control<BitBtn>("BitBtn7")->click();
        QCOMPARE(watch.changes, 2);
        QVERIFY(watch.hidden.toolbarShown);
        QCOMPARE(watch.hidden.storedSavePage, QStringLiteral("1"));
        // Not playing at the moment of hiding, yet playing once the click returns: together the
        // two checks place the sound after the hide. The Text checks do the same for enabling the
        // page text.
        QVERIFY(!watch.hidden.clickPlaying);
        QVERIFY(!watch.hidden.textEnabled);
        QVERIFY(w.control<MediaPlayer>("MPClick")->isPlaying());
        QVERIFY(w.control<SettingsPanel>("SettingsPan")->isHidden());
        QVERIFY(w.control<Memo>("Text")->isEnabled() && !w.control<Memo>("Text")->isHidden());
        QVERIFY(toolbarShown(w));
        QCOMPARE(w.control<Memo>("Text")->lines(), text);
        // The page turned with the key under the panel is the one stored, not the page on which
        // the panel was opened.
        QCOMPARE(Stored(QStringLiteral("PageNum")), std::optional<qint32>(2));
        QVERIFY(h.recorder.errors.isEmpty());
    }

    // A close request over the settings panel puts the confirmation above it; "Нет" brings
    // the toolbar back and leaves the settings panel up.
    void closeRequestOverPanel()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        w.control<SpeedButton>("SBSet")->click();
        // QWidget::close() returns false when the close event is ignored, so the window stays open
        // while the confirmation is up.
        QVERIFY(!w.close());
        QVERIFY(!w.control<ClosePanel>("PnlClose")->isHidden());
        // Qt keeps sibling widgets in children() in stacking order, bottom first, so a higher
        // index means drawn above.
        const QObjectList stack = w.children();
        QVERIFY(
            stack.indexOf(w.control<ClosePanel>("PnlClose")) > stack.indexOf(w.control<SettingsPanel>("SettingsPan")));
        w.control<BitBtn>("BitBtn5")->click(); // "Нет"
        // This state differs from a freshly opened panel: the toolbar is shown and Text is enabled
        // although the settings panel is still up.
        QVERIFY(toolbarShown(w));
        QVERIFY(!w.control<SettingsPanel>("SettingsPan")->isHidden());
        QVERIFY(w.control<Memo>("Text")->isEnabled() && !w.control<Memo>("Text")->isHidden());
    }

    // At 96 dpi: page text 11, 15, 19 points (15, 20, 25 px); the About text and the
    // contents list 12, 16, 20 (16, 21, 27 px). "+" is "Крупнее", "-" is "Мельче".
    void textSizeSteps_data()
    {
        // One character stands for one button press. The other two columns list page text, About
        // text and contents list in the order describe() prints them.
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("pixels");
        QTest::newRow("start") << ""
                               << "11 12 12"
                               << "15 16 16";
        QTest::newRow("smaller at the start") << "-"
                                              << "11 12 12"
                                              << "15 16 16";
        QTest::newRow("larger") << "+"
                                << "15 16 16"
                                << "20 21 21";
        QTest::newRow("larger twice") << "++"
                                      << "19 20 20"
                                      << "25 27 27";
        // The page text goes 11, 15, 19 and stays at 19. The refused third click must leave the
        // other two at 20 as well.
        QTest::newRow("third larger does nothing") << "+++"
                                                   << "19 20 20"
                                                   << "25 27 27";
        QTest::newRow("back one") << "++-"
                                  << "15 16 16"
                                  << "20 21 21";
        QTest::newRow("back to the start") << "++--"
                                           << "11 12 12"
                                           << "15 16 16";
        // The page text goes 11, 15, 19, 15, 11 and the last click is refused, so extra presses
        // are not remembered.
        QTest::newRow("smaller past the start") << "++---"
                                                << "11 12 12"
                                                << "15 16 16";
        QTest::newRow("up, down, up") << "+-+"
                                      << "15 16 16"
                                      << "20 21 21";
    }

    void textSizeSteps()
    {
        QFETCH(QString, clicks);
        QFETCH(QString, points);
        QFETCH(QString, pixels);
        ReaderHarness h;
        TFmMain &w = h.start();
        // The offscreen platform's screens report 96 logical dots per inch.
        QCOMPARE(LogicalDpi(w.control<Memo>("Text")), 96);
        w.control<SpeedButton>("SBSet")->click();
        for (QChar c : clicks)
            (c == u'+' ? w.control<Button>("Button2") : w.control<Button>("Button1"))->click();
        QCOMPARE(describe(pointSizes(w)), points);
        // Pixels are points * 96 / 72, rounded: 11 points is 14.67, so 15 px, and 19 points is
        // 25.33, so 25 px.
        QCOMPARE(describe(pixelSizes(w)), pixels);
        QVERIFY(h.recorder.errors.isEmpty());
    }

    // Only the page text's size is tested; the other two follow by 4 from where they are.
    void limitsTestPageTextOnly()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        QCOMPARE(LogicalDpi(w.control<Memo>("Text")), 96);
        // Moves these two out of step with the page text, so a limit tested on either of them
        // would give different results below.
        SetFontPoints(w.control<Memo>("MmA"), 30);
        SetFontPoints(w.control<ContentsList>("LBContent"), 8);
        w.control<Button>("Button2")->click();
        QCOMPARE(describe(pointSizes(w)), QStringLiteral("15 34 12"));
        // The first of these clicks reaches 19 38 16; the second is refused because the page text
        // is already at 19.
        w.control<Button>("Button2")->click();
        w.control<Button>("Button2")->click();
        QCOMPARE(describe(pointSizes(w)), QStringLiteral("19 38 16"));
        // 12 lies off the usual steps and just above the starting 11, where "smaller" is refused.
        // One click is still accepted and takes off the full 4, giving 8; the next is refused.
        SetFontPoints(w.control<Memo>("Text"), 12);
        w.control<Button>("Button1")->click();
        QCOMPARE(describe(pointSizes(w)), QStringLiteral("8 34 12"));
        w.control<Button>("Button1")->click();
        QCOMPARE(describe(pointSizes(w)), QStringLiteral("8 34 12"));
    }

    // The size buttons play no click and change no mode; the size is stored beside the other
    // values and given back at the next start, the other boxes following the page text.
    void sizesAreKept()
    {
        ReaderHarness h;
        h.book.writeWave(QStringLiteral("snd/click.wav"), 3000);
        TFmMain &w = h.start();
        w.control<SpeedButton>("SBSet")->click();
        w.control<MediaPlayer>("MPClick")->stop();
        w.control<Button>("Button2")->click();
        w.control<Button>("Button2")->click();
        w.control<Button>("Button1")->click();
        QVERIFY(!w.control<MediaPlayer>("MPClick")->isPlaying());
        QVERIFY(!w.control<SettingsPanel>("SettingsPan")->isHidden());
        QVERIFY(toolbarHidden(w));
        QVERIFY(!w.control<Memo>("Text")->isEnabled());
        w.control<BitBtn>("BitBtn7")->click();
        QCOMPARE(describe(pointSizes(w)), QStringLiteral("15 16 16"));

        h.window.reset();
        TFmMain &again = h.start();
        QCOMPARE(describe(pointSizes(again)), QStringLiteral("15 16 16"));
        QVERIFY(HiveBytes().contains("\"TextSize\"=dword:0000000f"));
        // The limits hold from the size given back.
        again.control<Button>("Button2")->click();
        again.control<Button>("Button2")->click();
        QCOMPARE(describe(pointSizes(again)), QStringLiteral("19 20 20"));
    }

    // A stored size the buttons could never reach (set by hand) comes back within their
    // reach; none stored leaves the form's sizes.
    void storedSizeWithinReach_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<quint32>("stored");
        QTest::addColumn<QString>("sizes");
        QTest::newRow("none") << false << 0u << "11 12 12";
        QTest::newRow("huge") << true << 99u << "22 23 23";
        QTest::newRow("negative") << true << 0xffffffffu << "8 9 9";
    }

    void storedSizeWithinReach()
    {
        QFETCH(bool, present);
        QFETCH(quint32, stored);
        QFETCH(QString, sizes);
        ReaderHarness h;
        WriteHive(SettingsSection(present ? Dword("TextSize", stored) : QByteArray()));
        TFmMain &w = h.start();
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
        QCOMPARE(describe(pointSizes(w)), sizes);
    }
};

// The test class with its Q_OBJECT macro is defined in this .cpp, so the generated moc code has to
// be included after it.
QTEST_MAIN(TestSettingsPanel)
#include "tst_settingspanel.moc"
