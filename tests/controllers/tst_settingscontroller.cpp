// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings controller with its panel alone and a store in memory: every stored value
// goes into the book and out again in the store's order, the panel's switches and the book
// stay in step both ways, and the text size moves in steps within its bounds.

#include "controllerfixture.h"
#include "recorders.h"

#include "platform/core/error.h"
#include "platform/widgets/checkbox.h"
#include "reader/panels/settingspanel.h"
#include "reader/settings/settingscontroller.h"
#include "reader/settings/settingsstore.h"

#include <QMap>
#include <QSlider>
#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

class MemoryStore final : public SettingsStore
{
public:
    QString open() override
    {
        ++opened;
        return notice;
    }
    bool valueExists(const QString &name) const override { return values.contains(name); }
    qint32 readInteger(const QString &name) const override { return values.value(name); }
    void writeInteger(const QString &name, qint32 value) override
    {
        if (name == failOn)
            raise(QStringLiteral("Failed to set data for '%1'").arg(name));
        values.insert(name, value);
        written << name;
    }

    QMap<QString, qint32> values;
    QStringList written;
    QString notice;
    QString failOn;
    int opened = 0;
};

struct Rig
{
    ControllerFixture f;
    SettingsPanel panel;
    MemoryStore store;
    ErrorRecorder errors;
    SettingsController controller { f.book, panel, store, errors };

    CheckBox *box(const char *name) { return panel.findChild<CheckBox *>(QLatin1String(name)); }
    QSlider *pace() { return panel.findChild<QSlider *>(QStringLiteral("PaceBar")); }
};

} // namespace

class TestSettingsController : public QObject
{
    Q_OBJECT

private slots:
    // Loading: each stored value reaches the book and its check box; the remembered page
    // only when it is remembered and the book has it; a pace out of range is clamped.
    void load_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<bool>("savePage");
        QTest::addColumn<bool>("noMusic");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("rate");
        QTest::newRow("nothing stored") << QVariantMap {} << false << false << 1 << 125;
        QTest::newRow("page remembered") << QVariantMap { { "SavePage", 1 }, { "PageNum", 3 }, { "Music", 1 } } << true
                                         << true << 3 << 125;
        QTest::newRow("page not remembered")
            << QVariantMap { { "SavePage", 0 }, { "PageNum", 3 } } << false << false << 1 << 125;
        QTest::newRow("page the book lacks")
            << QVariantMap { { "SavePage", 1 }, { "PageNum", 9 } } << true << false << 1 << 125;
        QTest::newRow("any nonzero switch is on")
            << QVariantMap { { "SavePage", -7 }, { "PageNum", 2 } } << true << false << 2 << 125;
        QTest::newRow("pace clamped high") << QVariantMap { { "SpeechRate", 5000 } } << false << false << 1 << 400;
        QTest::newRow("pace clamped low") << QVariantMap { { "SpeechRate", 3 } } << false << false << 1 << 80;
    }

    void load()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(bool, savePage);
        QFETCH(bool, noMusic);
        QFETCH(int, page);
        QFETCH(int, rate);
        Rig r;
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            r.store.values.insert(it.key(), it.value().toInt());
        r.controller.LoadSettings();
        QCOMPARE(r.f.book.SavePage(), savePage);
        QCOMPARE(r.box("PageMem")->isChecked(), savePage);
        QCOMPARE(r.f.book.NoMusic(), noMusic);
        QCOMPARE(r.box("NoMusic")->isChecked(), noMusic);
        QCOMPARE(r.f.book.CurrentPage(), page);
        QCOMPARE(r.f.book.SpeechRate(), rate);
        QVERIFY(r.errors.errors.isEmpty());
    }

    // Saving writes every value, in the store's order, from the book.
    void save()
    {
        Rig r;
        r.box("PageMem")->setChecked(true);
        r.f.book.setCurrentPage(2);
        r.f.book.setStoredValue(QStringLiteral("SpeechRate"), 150);
        r.box("SentencePause")->setChecked(true);
        r.f.book.setTextSize(15);
        r.controller.SaveSettings();
        QCOMPARE(r.store.written,
            (QStringList { "SavePage", "PageNum", "Music", "SpeechRate", "SentencePause", "TextSize", "FamilyLock" }));
        QCOMPARE(r.store.values.value("TextSize"), 15);
        QCOMPARE(r.store.values.value("FamilyLock"), 0);
        QCOMPARE(r.store.values.value("SentencePause"), 1);
        QCOMPARE(r.store.values.value("SavePage"), 1);
        QCOMPARE(r.store.values.value("PageNum"), 2);
        QCOMPARE(r.store.values.value("Music"), 0);
        QCOMPARE(r.store.values.value("SpeechRate"), 150);
    }

    // The book's switch moves the check box and the check box moves the book.
    void switchesBothWays()
    {
        Rig r;
        r.f.book.setNoMusic(true);
        QVERIFY(r.box("NoMusic")->isChecked());
        r.box("NoMusic")->setChecked(false);
        QVERIFY(!r.f.book.NoMusic());
    }

    void paceSlider_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("step");
        QTest::newRow("the voice's own pace is the middle") << 125 << 2;
        QTest::newRow("slowest") << 94 << 0;
        QTest::newRow("fastest") << 188 << 4;
        QTest::newRow("between steps: the nearer") << 140 << 2;
        QTest::newRow("below the slowest step") << 80 << 0;
        QTest::newRow("above the fastest step") << 400 << 4;
    }

    // The pace slider shows the stored pace by its nearest step; a pace set by hand
    // between the steps is kept until the slider moves, which stores its step's pace.
    void paceSlider()
    {
        QFETCH(int, stored);
        QFETCH(int, step);
        Rig r;
        QCOMPARE(r.pace()->minimum(), 0);
        QCOMPARE(r.pace()->maximum(), 4);
        QCOMPARE(r.pace()->value(), 2);
        r.store.values.insert(QStringLiteral("SpeechRate"), stored);
        r.controller.LoadSettings();
        QCOMPARE(r.pace()->value(), step);
        QCOMPARE(r.f.book.SpeechRate(), stored);
        const int other = step == 0 ? 1 : step - 1;
        r.pace()->setValue(other);
        const qint32 paces[] = { 94, 109, 125, 156, 188 };
        QCOMPARE(r.f.book.SpeechRate(), paces[other]);
        r.pace()->setValue(step);
        QCOMPARE(r.f.book.SpeechRate(), paces[step]);
    }

    // A damaged store is said once per open; a failed save on closing is reported and the
    // close goes on.
    void storeProblems()
    {
        Rig r;
        r.store.notice = QStringLiteral("The settings file was damaged");
        r.store.failOn = QStringLiteral("PageNum");
        r.controller.SaveOnClose();
        QCOMPARE(
            r.errors.errors, (QStringList { "The settings file was damaged.", "Failed to set data for 'PageNum'" }));
        QVERIFY_THROWS_EXCEPTION(Error, r.controller.SaveSettings());
    }

    // The text size moves in steps of 4 points and stops at its bounds.
    void textSize()
    {
        Rig r;
        r.f.book.setTextSize(11);
        r.controller.Button1Click();
        QCOMPARE(r.f.book.TextSize(), 11);
        r.controller.Button2Click();
        r.controller.Button2Click();
        QCOMPARE(r.f.book.TextSize(), 19);
        r.controller.Button2Click();
        QCOMPARE(r.f.book.TextSize(), 19);
        r.controller.Button1Click();
        QCOMPARE(r.f.book.TextSize(), 15);
    }
};

QTEST_MAIN(TestSettingsController)
#include "tst_settingscontroller.moc"
