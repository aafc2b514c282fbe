// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/bitbtn.h"
#include "platform/widgets/checkbox.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/dialogkeys.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "reader/keys/keymap.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

using namespace Lumora;

namespace {

class Form : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

// A form like the reader's: a close confirmation panel with "Да" (OK) and "Нет" (Cancel),
// an About panel above it with "Закрыть" (Cancel), and a plain button.
struct Fixture
{
    Form form;
    Panel *closePanel;
    Panel *aboutPanel;
    BitBtn *yes;
    BitBtn *no;
    BitBtn *aboutClose;
    Button *plain;
    std::unique_ptr<QSignalSpy> yesSpy, noSpy, aboutSpy, plainSpy;

    Fixture()
    {
        form.resize(400, 300);
        form.setFocusPolicy(Qt::StrongFocus);
        plain = new Button(QStringLiteral("Мельче"), &form);
        plain->setGeometry(300, 250, 80, 25);
        closePanel = new Panel(&form);
        closePanel->setGeometry(10, 10, 200, 100);
        yes = new BitBtn(QStringLiteral("Да"), closePanel);
        yes->setKind(BitBtnKind::OK);
        yes->setGeometry(10, 60, 80, 30);
        no = new BitBtn(QStringLiteral("Нет"), closePanel);
        no->setKind(BitBtnKind::Cancel);
        no->setGeometry(100, 60, 80, 30);
        aboutPanel = new Panel(&form);
        aboutPanel->setGeometry(50, 50, 200, 100);
        aboutClose = new BitBtn(QStringLiteral("Закрыть"), aboutPanel);
        aboutClose->setKind(BitBtnKind::Cancel);
        aboutClose->setGeometry(10, 60, 80, 30);
        aboutPanel->hide();
        InstallDialogKeys(&form, DialogKeyOfPress);
        yesSpy = std::make_unique<QSignalSpy>(yes, &QPushButton::clicked);
        noSpy = std::make_unique<QSignalSpy>(no, &QPushButton::clicked);
        aboutSpy = std::make_unique<QSignalSpy>(aboutClose, &QPushButton::clicked);
        plainSpy = std::make_unique<QSignalSpy>(plain, &QPushButton::clicked);
        form.show();
        form.activateWindow();
        form.setFocus();
    }

    int clicks() const { return yesSpy->size() + noSpy->size() + aboutSpy->size() + plainSpy->size(); }
};

} // namespace

class TestDialogKeys : public QObject
{
    Q_OBJECT

private slots:
    void stockKinds()
    {
        // The stock glyph comes from the caller: a strip of a normal and a disabled image
        // whose bottom-left colour is transparent.
        QImage strip(36, 18, QImage::Format_RGB32);
        strip.fill(Qt::white);
        strip.setPixelColor(9, 9, Qt::darkGreen);
        BitBtn ok, cancel, retry, abort, custom;
        ok.setKind(BitBtnKind::OK, strip);
        cancel.setKind(BitBtnKind::Cancel, strip);
        retry.setKind(BitBtnKind::Retry, strip);
        abort.setKind(BitBtnKind::Abort, strip);
        QVERIFY(ok.isDefaultButton() && !ok.isCancelButton());
        QVERIFY(cancel.isCancelButton() && !cancel.isDefaultButton());
        QVERIFY(!retry.isDefaultButton() && !retry.isCancelButton());
        QVERIFY(!abort.isDefaultButton() && !abort.isCancelButton());
        for (BitBtn *b : { &ok, &cancel, &retry, &abort }) {
            // Each stock kind shows a glyph; Qt's own default mechanism stays off.
            QVERIFY(!b->icon().isNull());
            QVERIFY(!b->autoDefault());
            QVERIFY(!b->isDefault());
        }
        QVERIFY(custom.icon().isNull());
    }

    void accessibleNameIsCaption()
    {
        BitBtn b(QStringLiteral("Отключить"));
        b.setKind(BitBtnKind::Cancel);
        QCheckBox *box = new CheckBox(QStringLiteral("Печатать текст"), &b);
        QCOMPARE(QAccessible::queryAccessibleInterface(&b)->text(QAccessible::Name), QStringLiteral("Отключить"));
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), QStringLiteral("Печатать текст"));
    }

    // With the focus on the form, Enter and Esc go to the showing default and cancel buttons
    // and never reach the form's own key handler; with Alt they are left alone.
    void keysOnForm_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("yes");
        QTest::addColumn<int>("no");
        QTest::addColumn<bool>("formSeesKey");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1 << 0 << false;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1 << 0 << false;
        QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 1 << 0 << false;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << 0 << 1 << false;
        QTest::newRow("Alt+Return") << int(Qt::Key_Return) << int(Qt::AltModifier) << 0 << 0 << true;
        QTest::newRow("Alt+Esc") << int(Qt::Key_Escape) << int(Qt::AltModifier) << 0 << 0 << true;
        QTest::newRow("Space passes") << int(Qt::Key_Space) << int(Qt::NoModifier) << 0 << 0 << true;
        QTest::newRow("Right passes") << int(Qt::Key_Right) << int(Qt::NoModifier) << 0 << 0 << true;
    }

    void keysOnForm()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, yes);
        QFETCH(int, no);
        QFETCH(bool, formSeesKey);
        Fixture f;
        QTest::keyClick(&f.form, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.yesSpy->size(), yes);
        QCOMPARE(f.noSpy->size(), no);
        QCOMPARE(f.form.keys.contains(key), formSeesKey);
    }

    // A default or cancel button acts only while it and its panel are showing and enabled.
    void hiddenOrDisabledButtons_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("panel hidden") << QStringLiteral("panel hidden");
        QTest::newRow("buttons hidden") << QStringLiteral("buttons hidden");
        QTest::newRow("buttons disabled") << QStringLiteral("buttons disabled");
        QTest::newRow("panel disabled") << QStringLiteral("panel disabled");
    }

    void hiddenOrDisabledButtons()
    {
        QFETCH(QString, change);
        Fixture f;
        if (change == QLatin1String("panel hidden"))
            f.closePanel->hide();
        else if (change == QLatin1String("buttons hidden"))
            f.yes->hide(), f.no->hide();
        else if (change == QLatin1String("buttons disabled"))
            f.yes->setEnabled(false), f.no->setEnabled(false);
        else
            f.closePanel->setEnabled(false);
        f.form.setFocus();
        QTest::keyClick(&f.form, Qt::Key_Return);
        QTest::keyClick(&f.form, Qt::Key_Escape);
        QCOMPARE(f.clicks(), 0);
        QCOMPARE(f.form.keys, (QList<int> { Qt::Key_Return, Qt::Key_Escape }));
    }

    // A default button is ready as soon as its panel is first shown.
    void readyWhenPanelShown()
    {
        Fixture f;
        f.closePanel->hide();
        QTest::keyClick(&f.form, Qt::Key_Return);
        QCOMPARE(f.yesSpy->size(), 0);
        f.closePanel->show();
        QTest::keyClick(&f.form, Qt::Key_Return);
        QCOMPARE(f.yesSpy->size(), 1);
    }

    // While a push button holds the focus, Enter presses it instead of the default button.
    void enterOnFocusedPushButton()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        f.plain->setFocus();
        QVERIFY(f.plain->hasFocus());
        QTest::keyClick(f.plain, Qt::Key_Return);
        QCOMPARE(f.plainSpy->size(), 1);
        QCOMPARE(f.yesSpy->size(), 0);
        QVERIFY(f.form.keys.isEmpty());
        // Esc still goes to the cancel button.
        QTest::keyClick(f.plain, Qt::Key_Escape);
        QCOMPARE(f.noSpy->size(), 1);
        QCOMPARE(f.plainSpy->size(), 1);
        // Once the focus leaves the push buttons the default button is ready again.
        f.form.setFocus();
        QTest::keyClick(&f.form, Qt::Key_Return);
        QCOMPARE(f.yesSpy->size(), 1);
    }

    // The button on the top-most showing panel wins.
    void topMostPanelWins()
    {
        Fixture f;
        f.aboutPanel->show();
        QTest::keyClick(&f.form, Qt::Key_Escape);
        QCOMPARE(f.aboutSpy->size(), 1);
        QCOMPARE(f.noSpy->size(), 0);
        f.closePanel->raise();
        QTest::keyClick(&f.form, Qt::Key_Escape);
        QCOMPARE(f.noSpy->size(), 1);
        QCOMPARE(f.aboutSpy->size(), 1);
        f.closePanel->hide();
        QTest::keyClick(&f.form, Qt::Key_Escape);
        QCOMPARE(f.aboutSpy->size(), 2);
        QVERIFY(f.form.keys.isEmpty());
    }

    // An open drop-down list takes Esc itself; a text box keeps Enter for itself.
    void controlsThatUseTheKey()
    {
        Fixture f;
        ComboBox *combo = new ComboBox(f.closePanel);
        combo->setLines({ "a", "b" });
        combo->setGeometry(10, 10, 100, 25);
        combo->show();
        combo->setFocus();
        combo->showPopup();
        QTRY_VERIFY(combo->view()->isVisible());
        QTest::keyClick(combo->view(), Qt::Key_Escape);
        QCOMPARE(f.noSpy->size(), 0);
        QTRY_VERIFY(!combo->view()->isVisible());

        Memo *memo = new Memo(&f.form);
        memo->setGeometry(220, 10, 100, 100);
        memo->show();
        QSignalSpy memoKeys(memo, &Memo::keyDown);
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(memoKeys.size(), 1);
        QCOMPARE(f.yesSpy->size(), 0);
    }
};

QTEST_MAIN(TestDialogKeys)
#include "tst_dialogkeys.moc"
