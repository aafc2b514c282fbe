#include "readerharness.h"

#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/widgets/bitbtn.h"
#include "platform/widgets/listbox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"

#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

QList<SpeedButton *> toolbar(TFmMain &w)
{
    return { w.SBNext, w.SBPrev, w.SBContent, w.SBAbout, w.SBClose, w.SBFoto, w.SBMus, w.SBSet, w.SBPrint };
}

int visibleToolbarButtons(TFmMain &w)
{
    int n = 0;
    for (SpeedButton *b : toolbar(w))
        n += b->isHidden() ? 0 : 1;
    return n;
}

} // namespace

class TestModes : public QObject
{
    Q_OBJECT

private slots:
    // Each mode's state while open, and the page view back after closing it.
    void modeTable_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("closer");
        QTest::addColumn<QString>("overlay");
        QTest::addColumn<int>("toolbar");
        QTest::addColumn<bool>("textEnabled");
        QTest::addColumn<bool>("textVisible");
        QTest::addColumn<bool>("green");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("keysAct");
        QTest::newRow("close") << "SBClose"
                               << "BitBtn5"
                               << "PnlClose" << 0 << false << true << true << "Утро" << true;
        QTest::newRow("contents") << "SBContent"
                                  << "SBClose"
                                  << "LBContent" << 1 << true << false << true << "Содержание:" << false;
        QTest::newRow("about") << "SBAbout"
                               << "BitBtn6"
                               << "PnlAbout" << 0 << false << true << true << "О программе..." << false;
        QTest::newRow("music") << "SBMus"
                               << "BitBtn3"
                               << "PnlMus" << 0 << false << true << true << "Утро" << true;
        QTest::newRow("gallery") << "SBFoto"
                                 << "SBFClose"
                                 << "PnlFoto" << 0 << true << false << false << "Озеро" << false;
        QTest::newRow("settings") << "SBSet"
                                  << "BitBtn7"
                                  << "SettingsPan" << 0 << false << true << true << "Утро" << true;
        QTest::newRow("print") << "SBPrint"
                               << "BitBtn8"
                               << "PnlPrint" << 0 << false << true << true << "Утро" << true;
    }

    void modeTable()
    {
        QFETCH(QString, opener);
        QFETCH(QString, closer);
        QFETCH(QString, overlay);
        QFETCH(int, toolbar);
        QFETCH(bool, textEnabled);
        QFETCH(bool, textVisible);
        QFETCH(bool, green);
        QFETCH(QString, title);
        QFETCH(bool, keysAct);
        ReaderHarness h;
        TFmMain &w = h.start();
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));

        w.findChild<QAbstractButton *>(opener)->click();
        QVERIFY(!w.findChild<QWidget *>(overlay)->isHidden());
        QCOMPARE(visibleToolbarButtons(w), toolbar);
        if (toolbar == 1)
            QVERIFY(!w.SBClose->isHidden());
        QCOMPARE(w.Text->isEnabled(), textEnabled);
        QCOMPARE(!w.Text->isHidden(), textVisible);
        QCOMPARE(!w.ImGreen->isHidden(), green);
        QCOMPARE(w.Label->caption(), title);
        w.FormKeyDown(Qt::Key_Right, {});
        QCOMPARE(w.book().CurrentPage(), keysAct ? 2 : 1);

        w.findChild<QAbstractButton *>(closer)->click();
        QVERIFY(w.findChild<QWidget *>(overlay)->isHidden());
        QCOMPARE(visibleToolbarButtons(w), 9);
        QVERIFY(w.Text->isEnabled() && !w.Text->isHidden() && !w.ImGreen->isHidden());
        QCOMPARE(w.LbPNum->caption(), QStringLiteral("Страница№ %1").arg(w.book().CurrentPage()));
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
    }

    // Closing a mode that took the title line reloads the page; the others leave it alone.
    void reloadOnClose_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("closer");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("about") << "SBAbout"
                               << "BitBtn6" << true;
        QTest::newRow("contents by exit") << "SBContent"
                                          << "SBClose" << true;
        QTest::newRow("gallery") << "SBFoto"
                                 << "SBFClose" << true;
        QTest::newRow("close confirmation") << "SBClose"
                                            << "BitBtn5" << false;
        QTest::newRow("music") << "SBMus"
                               << "BitBtn3" << false;
        QTest::newRow("settings") << "SBSet"
                                  << "BitBtn7" << false;
        QTest::newRow("print") << "SBPrint"
                               << "BitBtn8" << false;
    }

    void reloadOnClose()
    {
        QFETCH(QString, opener);
        QFETCH(QString, closer);
        QFETCH(bool, reloads);
        ReaderHarness h;
        TFmMain &w = h.start();
        h.book.write(QStringLiteral("text/b1.txt"), ToCp1251(QStringLiteral("Изменено")));
        w.findChild<QAbstractButton *>(opener)->click();
        w.findChild<QAbstractButton *>(closer)->click();
        QCOMPARE(FromCp1251(w.Text->line(0)) == QStringLiteral("Изменено"), reloads);
    }

    // A failing step ends the command there; the steps before it stay done.
    void failingStepLeavesEarlierStepsDone()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        w.SBAbout->click();
        h.book.remove(QStringLiteral("text/b1.txt"));
        h.book.remove(QStringLiteral("text/berror.txt"));
        w.BitBtn6->click();
        QCOMPARE(h.recorder.errors,
            QStringList { QStringLiteral("Cannot open file %1/text/berror.txt.").arg(h.book.folder()) });
        QCOMPARE(visibleToolbarButtons(w), 9);
        QVERIFY(w.Text->isEnabled());
        QVERIFY(w.PnlAbout->isHidden());
    }

    // The About panel closes by its button, a double-click on its text or on its frame,
    // but not by a double-click on its background picture.
    void aboutClosingWays_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("closes");
        QTest::newRow("button") << "BitBtn6" << true;
        QTest::newRow("text") << "MmA" << true;
        QTest::newRow("frame") << "PnlAbout" << true;
        QTest::newRow("background picture") << "Image1" << false;
    }

    void aboutClosingWays()
    {
        QFETCH(QString, target);
        QFETCH(bool, closes);
        ReaderHarness h;
        TFmMain &w = h.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.SBAbout->click();
        QVERIFY(!w.MmA->lines().isEmpty());
        QCOMPARE(FromCp1251(w.MmA->line(0)), QStringLiteral("О книге"));
        QWidget *t = w.findChild<QWidget *>(target);
        if (target == QLatin1String("BitBtn6")) {
            static_cast<QAbstractButton *>(t)->click();
        } else {
            QWidget *receiver = target == QLatin1String("MmA") ? w.MmA->viewport() : t;
            const QPoint at = target == QLatin1String("PnlAbout") ? QPoint(1, 1) : receiver->rect().center();
            QTest::mouseDClick(receiver, Qt::LeftButton, {}, at);
        }
        QCOMPARE(w.PnlAbout->isHidden(), closes);
    }

    // Esc answers the showing cancel button; Enter the showing default button.
    void escapeClosesAbout()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.SBAbout->click();
        w.setFocus();
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.PnlAbout->isHidden());
        QCOMPARE(visibleToolbarButtons(w), 9);
    }

    // With the focus on another push button, Enter presses that button instead of "Да".
    void enterWithFocusOnAnotherButton()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.SBClose->click();
        w.BitBtn5->setFocus();
        QTest::keyClick(w.BitBtn5, Qt::Key_Return);
        QVERIFY(w.PnlClose->isHidden());
        QCOMPARE(h.desktop.exitStatus, -1);
        QCOMPARE(w.book().CurrentPage(), 1);
    }

    // A close request over another panel shows the confirmation too; "Нет" brings the
    // toolbar and the page text back while that panel stays open.
    void noWithAnotherPanelUp_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("panel");
        QTest::newRow("settings") << "SBSet"
                                  << "SettingsPan";
        QTest::newRow("music") << "SBMus"
                               << "PnlMus";
        QTest::newRow("print") << "SBPrint"
                               << "PnlPrint";
        QTest::newRow("about") << "SBAbout"
                               << "PnlAbout";
        QTest::newRow("gallery") << "SBFoto"
                                 << "PnlFoto";
    }

    void noWithAnotherPanelUp()
    {
        QFETCH(QString, opener);
        QFETCH(QString, panel);
        ReaderHarness h;
        TFmMain &w = h.start();
        w.findChild<QAbstractButton *>(opener)->click();
        QVERIFY(!w.close());
        QVERIFY(!w.PnlClose->isHidden());
        QVERIFY(!w.findChild<QWidget *>(panel)->isHidden());
        w.BitBtn5->click();
        QCOMPARE(visibleToolbarButtons(w), 9);
        QVERIFY(w.Text->isEnabled() && !w.Text->isHidden());
        QVERIFY(!w.findChild<QWidget *>(panel)->isHidden());
    }

    // The overlays stack from the contents list up to the About panel.
    void overlayStacking()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        const QObjectList children = w.children();
        QStringList order;
        for (QObject *o : children) {
            const QString n = o->objectName();
            if (QStringList { "LBContent", "PnlMus", "PnlFoto", "SettingsPan", "PnlClose", "PnlPrint", "PnlAbout" }
                    .contains(n))
                order << n;
        }
        QCOMPARE(order,
            (QStringList { "LBContent", "PnlMus", "PnlFoto", "SettingsPan", "PnlClose", "PnlPrint", "PnlAbout" }));
    }

    // Toolbar buttons announce their hints; the gallery's buttons show none as tooltips.
    void spokenNames()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        QCOMPARE(w.SBNext->accessibleName(), QStringLiteral("На следующую страницу"));
        QCOMPARE(w.SBNext->toolTip(), QStringLiteral("На следующую страницу"));
        QCOMPARE(w.SBFoto->toolTip(), QStringLiteral("Фотографии и карты библейских мест"));
        QVERIFY(w.SBFNext->toolTip().isEmpty());
        QVERIFY(!w.SBFNext->accessibleName().isEmpty());
        QCOMPARE(w.BitBtn4->text(), QStringLiteral("Да"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Зорелия"));
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    }
};

QTEST_MAIN(TestModes)
#include "tst_modes.moc"
