// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window: its size and place from the picture, closing at the third tick or on a
// click, ticks counted from creation, a missing picture, and its one showing per run.

#include "readerharness.h"

#include "reader/window/tfmload.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

// The splash's controls, by their object names.
QTimer *timer(TFmLoad &splash)
{
    return splash.findChild<QTimer *>(QStringLiteral("Timer1"));
}

PictureBox *image(TFmLoad &splash)
{
    return splash.findChild<PictureBox *>(QStringLiteral("Image1"));
}

// The place that centres a window of this size on the whole primary screen.
QPoint centredFor(QSize size)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return { screen.x() + (screen.width() - size.width()) / 2, screen.y() + (screen.height() - size.height()) / 2 };
}

// Counts the splash's showings and closes each with a click from inside its modal loop,
// noting whether the taskbar was already hidden while it was up.
class SplashWatcher : public QObject
{
public:
    SplashWatcher(TFmLoad *splash, const RecordingDesktop *desktop)
        : m_splash(splash)
        , m_desktop(desktop)
    {
        splash->installEventFilter(this);
    }

    int shows = 0;
    bool taskbarHiddenWhileUp = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_splash && event->type() == QEvent::Show) {
            ++shows;
            taskbarHiddenWhileUp = taskbarHiddenWhileUp || m_desktop->taskbarHidden;
            QMetaObject::invokeMethod(
                m_splash, [s = m_splash] { s->closeOnClick(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    TFmLoad *m_splash;
    const RecordingDesktop *m_desktop;
};

// Notes the order in which the splash and the main window first paint, and closes the
// splash with a click once the main window has painted under it.
class PaintOrder : public QObject
{
public:
    PaintOrder(TFmLoad *splash, QWidget *window)
        : m_splash(splash)
        , m_window(window)
    {
        splash->installEventFilter(this);
        // The window's own background may be left unpainted where opaque pictures cover it:
        // a paint of any of its controls is the window painting.
        window->installEventFilter(this);
        for (QWidget *control : window->findChildren<QWidget *>())
            control->installEventFilter(this);
    }

    QStringList order;
    bool windowPaintedUnderSplash = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        // The splash is the window's child: its own controls are the splash, not the window.
        const auto *widget = static_cast<QWidget *>(watched);
        const QString who = widget->window() == m_window ? QStringLiteral("window") : QStringLiteral("splash");
        if (!order.contains(who))
            order << who;
        if (who == QLatin1String("window") && m_splash->isVisible() && !windowPaintedUnderSplash) {
            windowPaintedUnderSplash = true;
            QMetaObject::invokeMethod(
                m_splash, [s = m_splash] { s->closeOnClick(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    TFmLoad *m_splash;
    QWidget *m_window;
};

} // namespace

class TestSplash : public QObject
{
    Q_OBJECT

private slots:
    // The timer runs from creation; the first two ticks count, the third closes the splash.
    void closesOnThirdTick()
    {
        BookFixture book;
        ErrorRecorder recorder;
        TFmLoad splash(recorder);
        splash.Start(book.executable());
        QVERIFY(timer(splash)->isActive());
        QCOMPARE(timer(splash)->interval(), 2000);
        QSignalSpy accepted(&splash, &QDialog::accepted);
        splash.open();
        QVERIFY(splash.isVisible());
        splash.countTick();
        splash.countTick();
        QVERIFY(splash.isVisible());
        QCOMPARE(splash.splashTicks(), 2);
        splash.countTick();
        QVERIFY(!splash.isVisible());
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(splash.result(), int(QDialog::Accepted));
        // Closed for good: its timer no longer runs.
        QVERIFY(!timer(splash)->isActive());
        QVERIFY(recorder.errors.isEmpty());
    }

    // The picture covers the window, so a click anywhere closes it before any tick.
    void clickCloses_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("centre") << QPoint(200, 245);
        QTest::newRow("top left corner") << QPoint(0, 0);
        QTest::newRow("bottom right corner") << QPoint(399, 489);
    }

    void clickCloses()
    {
        QFETCH(QPoint, at);
        BookFixture book;
        ErrorRecorder recorder;
        TFmLoad splash(recorder);
        splash.Start(book.executable());
        splash.open();
        QVERIFY(splash.rect().contains(at));
        QTest::mouseClick(image(splash), Qt::LeftButton, {}, at);
        QVERIFY(!splash.isVisible());
        QCOMPARE(splash.result(), int(QDialog::Accepted));
        QCOMPARE(splash.splashTicks(), 0);
    }

    // Ticks that come before the splash is shown count toward its three, so a late show
    // closes it that much sooner; a third tick before the show (while an error box was up)
    // still leaves it to close by itself once shown.
    void lateFirstShow_data()
    {
        QTest::addColumn<int>("ticksBeforeShow");
        QTest::addColumn<int>("ticksWhileUp");
        QTest::newRow("none") << 0 << 3;
        QTest::newRow("one") << 1 << 2;
        QTest::newRow("two") << 2 << 1;
        QTest::newRow("three") << 3 << 1;
    }

    void lateFirstShow()
    {
        QFETCH(int, ticksBeforeShow);
        QFETCH(int, ticksWhileUp);
        BookFixture book;
        ErrorRecorder recorder;
        TFmLoad splash(recorder);
        splash.Start(book.executable());
        for (int i = 0; i < ticksBeforeShow; ++i)
            splash.countTick();
        QVERIFY(timer(splash)->isActive());
        splash.open();
        for (int i = 1; i < ticksWhileUp; ++i) {
            splash.countTick();
            QVERIFY(splash.isVisible());
        }
        splash.countTick();
        QVERIFY(!splash.isVisible());
        QCOMPARE(splash.result(), int(QDialog::Accepted));
    }

    // The window takes the picture's exact size, whatever its design size, and is centred
    // on the screen for that size; it has no border and stays on top.
    void takesThePictureSize_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::newRow("300x200") << QSize(300, 200);
        QTest::newRow("design size") << QSize(399, 492);
        QTest::newRow("tall") << QSize(120, 560);
        QTest::newRow("odd") << QSize(401, 301);
    }

    void takesThePictureSize()
    {
        QFETCH(QSize, picture);
        BookFixture book;
        ErrorRecorder recorder;
        book.writeBitmap(QStringLiteral("data/FirstP.bmp"), QColor(30, 120, 200), picture);
        TFmLoad splash(recorder);
        splash.Start(book.executable());
        QVERIFY(recorder.errors.isEmpty());
        QCOMPARE(splash.size(), picture);
        QCOMPARE(image(splash)->geometry(), QRect(QPoint(0, 0), picture));
        splash.open();
        QCOMPARE(splash.pos(), centredFor(picture));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(image(splash)->cursor().shape(), Qt::PointingHandCursor);
    }

    // A missing picture is reported; the empty window keeps its design size, is centred
    // and closes as usual.
    void missingPicture()
    {
        BookFixture book;
        ErrorRecorder recorder;
        book.remove(QStringLiteral("data/FirstP.bmp"));
        TFmLoad splash(recorder);
        splash.Start(book.executable());
        QCOMPARE(
            recorder.errors, QStringList { QStringLiteral("Cannot open file %1/data/FirstP.bmp.").arg(book.folder()) });
        QCOMPARE(splash.size(), QSize(399, 492));
        splash.open();
        QVERIFY(splash.isVisible());
        QCOMPARE(splash.pos(), centredFor(QSize(399, 492)));
        for (int i = 0; i < 3; ++i)
            splash.countTick();
        QVERIFY(!splash.isVisible());
    }

    // Only a tick or a click closes it: it has no cancel button for Esc.
    void escapeDoesNotClose()
    {
        BookFixture book;
        ErrorRecorder recorder;
        TFmLoad splash(recorder);
        splash.Start(book.executable());
        splash.open();
        QTest::keyClick(&splash, Qt::Key_Escape);
        QVERIFY(splash.isVisible());
    }

    // The main window shows the splash on its first showing only; the taskbar is hidden
    // once the splash has gone, not before.
    void shownOncePerRun()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        TFmLoad splash(h.recorder, &w);
        splash.Start(h.book.executable());
        w.setSplash(&splash);
        SplashWatcher watcher(&splash, &h.desktop);
        w.show();
        QTRY_VERIFY(!w.state().FirstShow);
        QCOMPARE(watcher.shows, 1);
        QVERIFY(!watcher.taskbarHiddenWhileUp);
        QVERIFY(h.desktop.taskbarHidden);

        w.hide();
        w.show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(watcher.shows, 1);
        QCOMPARE(h.desktop.calls.count(QStringLiteral("hideTaskbar")), 1);
    }

    // On the first showing the splash paints first; the main window then paints under it
    // while it is still up, and paints as usual after it.
    void splashPaintsFirst()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        TFmLoad splash(h.recorder, &w);
        splash.Start(h.book.executable());
        w.setSplash(&splash);
        PaintOrder paints(&splash, &w);
        w.show();
        QTRY_VERIFY_WITH_TIMEOUT(!w.state().FirstShow, 10000);
        QCOMPARE(paints.order, QStringList({ QStringLiteral("splash"), QStringLiteral("window") }));
        QVERIFY(paints.windowPaintedUnderSplash);
        QVERIFY(w.updatesEnabled());
    }
};

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
