// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the music, click and gallery tests look at: the main window's state in one line, the
// clicks counted with the state at the moment each one starts, and the user's actions by
// name.

#include "readerharness.h"

#include "platform/media/mediaplayer.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/listbox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"
#include "reader/panels/aboutpanel.h"
#include "reader/panels/closepanel.h"
#include "reader/panels/contentslist.h"
#include "reader/panels/gallerypanel.h"
#include "reader/panels/musicpanel.h"
#include "reader/panels/printpanel.h"
#include "reader/panels/settingspanel.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QtTest>

namespace Lumora::Test {

// "all", "none", or the names of the visible toolbar buttons.
inline QString ToolbarState(TFmMain &w)
{
    const QList<SpeedButton *> toolbar
        = { w.control<SpeedButton>("SBNext"), w.control<SpeedButton>("SBPrev"), w.control<SpeedButton>("SBContent"),
              w.control<SpeedButton>("SBAbout"), w.control<SpeedButton>("SBClose"), w.control<SpeedButton>("SBFoto"),
              w.control<SpeedButton>("SBMus"), w.control<SpeedButton>("SBSet"), w.control<SpeedButton>("SBPrint") };
    QStringList shown;
    for (SpeedButton *b : toolbar) {
        if (!b->isHidden())
            shown << b->objectName();
    }
    if (shown.isEmpty())
        return QStringLiteral("none");
    return shown.size() == toolbar.size() ? QStringLiteral("all") : shown.join(QLatin1Char(','));
}

// The music device as the user hears it: the file's name and whether it sounds.
inline QString MusicState(TFmMain &w)
{
    if (!w.control<MediaPlayer>("MPMus")->isOpen())
        return QStringLiteral("closed");
    return QFileInfo(w.control<MediaPlayer>("MPMus")->fileName()).fileName()
        + (w.control<MediaPlayer>("MPMus")->isPlaying() ? QStringLiteral(" on") : QStringLiteral(" off"));
}

// "none", or the names of the visible overlays from the lowest up.
inline QString Overlays(TFmMain &w)
{
    QStringList overlays;
    for (QWidget *o :
        QList<QWidget *> { w.control<ContentsList>("LBContent"), w.control<MusicPanel>("PnlMus"),
            w.control<GalleryPanel>("PnlFoto"), w.control<SettingsPanel>("SettingsPan"),
            w.control<ClosePanel>("PnlClose"), w.control<PrintPanel>("PnlPrint"), w.control<AboutPanel>("PnlAbout") }) {
        if (!o->isHidden())
            overlays << o->objectName();
    }
    return overlays.isEmpty() ? QStringLiteral("none") : overlays.join(QLatin1Char('+'));
}

// The window's mode and values in one line, so a test can state them in one string.
inline QString WindowState(TFmMain &w)
{
    const ReaderState &s = w.state();
    return QStringLiteral("toolbar %1 | text %2 %3 | over %4 | title %5 | page %6 | photo %7 | music %8 %9 | exit %10")
        .arg(ToolbarState(w),
            w.control<Memo>("Text")->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
            w.control<Memo>("Text")->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"), Overlays(w),
            w.control<TextLabel>("Label")->caption())
        .arg(w.book().CurrentPage())
        .arg(w.book().PhotoIndex())
        .arg(w.book().MusicIndex())
        .arg(MusicState(w), s.ExitConfirmed ? QStringLiteral("yes") : QStringLiteral("no"));
}

// Counts the click player's plays and keeps the window's state as each one began.
class ClickLog
{
public:
    explicit ClickLog(TFmMain &w)
        : m_connection(QObject::connect(
            w.control<MediaPlayer>("MPClick"), &MediaPlayer::playRequested, [this, &w] { states << WindowState(w); }))
    {
    }
    ~ClickLog() { QObject::disconnect(m_connection); }
    ClickLog(const ClickLog &) = delete;
    ClickLog &operator=(const ClickLog &) = delete;

    int count() const { return int(states.size()); }
    void clear() { states.clear(); }

    QStringList states;

private:
    QMetaObject::Connection m_connection;
};

inline Qt::Key KeyNamed(const QString &name)
{
    static const QHash<QString, Qt::Key> keys = {
        { QStringLiteral("Right"), Qt::Key_Right },
        { QStringLiteral("Left"), Qt::Key_Left },
        { QStringLiteral("Return"), Qt::Key_Return },
        { QStringLiteral("Enter"), Qt::Key_Enter },
        { QStringLiteral("Space"), Qt::Key_Space },
        { QStringLiteral("Backspace"), Qt::Key_Backspace },
    };
    return keys.value(name, Qt::Key_unknown);
}

// One user action by name: a control's object name clicks it; "close" is a close request;
// "key:<name>" a key that reaches the window; "pick:LBContent:<n>" picks contents entry
// n; "pick:CBMus" moves the music list one entry down from the keyboard; "dbl:<name>"
// double-clicks a panel or memo.
inline void Act(TFmMain &w, const QString &action)
{
    if (action == QLatin1String("close")) {
        w.close();
    } else if (action.startsWith(QLatin1String("key:"))) {
        QTest::keyClick(&w, KeyNamed(action.mid(4)));
    } else if (action.startsWith(QLatin1String("pick:LBContent:"))) {
        w.control<ContentsList>("LBContent")->selectEntry(action.section(QLatin1Char(':'), 2).toInt());
        emit w.control<ContentsList>("LBContent")->picked();
    } else if (action == QLatin1String("pick:CBMus")) {
        QTest::keyClick(w.control<ComboBox>("CBMus"), Qt::Key_Down);
    } else if (action == QLatin1String("dbl:MmA")) {
        emit w.control<Memo>("MmA")->doubleClicked();
    } else if (action == QLatin1String("dbl:PnlAbout")) {
        emit w.control<AboutPanel>("PnlAbout")->doubleClicked();
    } else {
        auto *button = w.findChild<QAbstractButton *>(action);
        QVERIFY2(button, qPrintable(QStringLiteral("no button ") + action));
        button->click();
    }
}

inline void ActAll(TFmMain &w, const QString &actions)
{
    for (const QString &a : actions.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        Act(w, a);
}

} // namespace Lumora::Test
