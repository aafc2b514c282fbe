// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/geometry.h"
#include "platform/widgets/panel.h"

#include <QWidget>
#include <QtTest>

using namespace Lumora;

class TestGeometry : public QObject
{
    Q_OBJECT

private slots:
    void oneEdgePerCall()
    {
        QWidget parent;
        QWidget w(&parent);
        w.setGeometry(10, 20, 30, 40);
        SetLeft(&w, 5);
        QCOMPARE(w.geometry(), QRect(5, 20, 30, 40));
        SetTop(&w, -7);
        QCOMPARE(w.geometry(), QRect(5, -7, 30, 40));
        SetWidth(&w, 100);
        QCOMPARE(w.geometry(), QRect(5, -7, 100, 40));
        SetHeight(&w, 1);
        QCOMPARE(w.geometry(), QRect(5, -7, 100, 1));
    }

    // Client fills what the Top and Bottom siblings leave inside the panel's frame.
    void alignmentFillsClientArea()
    {
        Panel panel;
        panel.setBevels(Panel::BevelKind::Raised, Panel::BevelKind::Lowered, 2, 0);
        panel.setGeometry(0, 0, 200, 100);
        QWidget client(&panel), top(&panel), bottom(&panel);
        top.resize(10, 20);
        bottom.resize(10, 25);
        SetAlign(&client, Align::Client);
        SetAlign(&top, Align::Top);
        SetAlign(&bottom, Align::Bottom);
        QCOMPARE(top.geometry(), QRect(4, 4, 192, 20));
        QCOMPARE(bottom.geometry(), QRect(4, 71, 192, 25));
        QCOMPARE(client.geometry(), QRect(4, 24, 192, 47));

        // Resizing the parent, even while hidden and through the edge setters, re-aligns.
        SetWidth(&panel, 300);
        SetHeight(&panel, 150);
        QCOMPARE(top.geometry(), QRect(4, 4, 292, 20));
        QCOMPARE(bottom.geometry(), QRect(4, 121, 292, 25));
        QCOMPARE(client.geometry(), QRect(4, 24, 292, 97));

        // A hidden sibling leaves its room to the client.
        top.hide();
        QCOMPARE(client.geometry(), QRect(4, 4, 292, 117));
    }

    // A plain resize of a hidden parent is applied when the parent is shown.
    void alignmentAfterHiddenResize()
    {
        QWidget parent;
        parent.resize(100, 100);
        QWidget client(&parent);
        SetAlign(&client, Align::Client);
        parent.resize(250, 80);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QCOMPARE(client.geometry(), QRect(0, 0, 250, 80));
    }

    // The About text: anchored on all sides, its bottom edge stays 49 px above the panel's.
    void anchorsKeepDistances()
    {
        Panel panel;
        panel.setGeometry(-173, -120, 416, 168);
        QWidget text(&panel);
        text.setGeometry(4, 4, 408, 115);
        SetAnchors(&text, true, true, true, true);
        panel.setGeometry(20, 30, 700, 500);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QCOMPARE(text.geometry(), QRect(4, 4, 692, 447));
        QCOMPARE(panel.height() - text.geometry().bottom() - 1, 49);
    }

    void anchorsRightAndBottomOnlyMove()
    {
        QWidget parent;
        parent.resize(100, 100);
        QWidget w(&parent);
        w.setGeometry(70, 80, 20, 10);
        SetAnchors(&w, false, false, true, true);
        SetWidth(&parent, 150);
        SetHeight(&parent, 120);
        QCOMPARE(w.geometry(), QRect(120, 100, 20, 10));
    }

    // A child moved by the caller keeps its new place as the reference for later resizes.
    void anchoredChildMovedExplicitly()
    {
        QWidget parent;
        parent.resize(100, 100);
        QWidget w(&parent);
        w.setGeometry(10, 10, 80, 50);
        SetAnchors(&w, true, true, true, true);
        SetHeight(&w, 30);
        SetHeight(&parent, 200);
        QCOMPARE(w.geometry(), QRect(10, 10, 80, 130));
    }
};

QTEST_MAIN(TestGeometry)
#include "tst_geometry.moc"
