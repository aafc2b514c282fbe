// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/speedbutton.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace Lumora;

namespace {

const QRgb Normal = qRgb(255, 0, 0);
const QRgb Disabled = qRgb(0, 160, 0);
const QRgb Down = qRgb(0, 0, 255);
const QRgb Key = qRgb(255, 0, 255);

// States of 10 x 10 side by side, each a solid colour; the strip's bottom-left pixel is
// the key colour, and so is the same pixel of every state.
QImage strip(const QList<QRgb> &states)
{
    QImage image(10 * states.size(), 10, QImage::Format_RGB32);
    for (int i = 0; i < states.size(); ++i) {
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                image.setPixel(10 * i + x, y, states[i]);
        image.setPixel(10 * i, 9, Key);
    }
    return image;
}

QString accessibleName(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

} // namespace

class TestSpeedButton : public QObject
{
    Q_OBJECT

private slots:
    // A tool button never takes the keyboard focus, not even when clicked.
    void neverTakesFocus()
    {
        QWidget form;
        QLineEdit edit(&form);
        SpeedButton button(&form);
        button.setGeometry(0, 30, 40, 38);
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        edit.setFocus();
        QSignalSpy clicked(&button, &SpeedButton::clicked);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        QVERIFY(edit.hasFocus());
    }

    void hintIsTooltipAndAccessibleName()
    {
        SpeedButton button;
        button.setHint(QStringLiteral("На следующую страницу"));
        QCOMPARE(button.toolTip(), QStringLiteral("На следующую страницу"));
        QCOMPARE(accessibleName(&button), QStringLiteral("На следующую страницу"));
        // Without a hint: no tooltip, and the caption names the button.
        button.setHint(QString());
        button.setText(QStringLiteral("Читать"));
        QVERIFY(button.toolTip().isEmpty());
        QCOMPARE(accessibleName(&button), QStringLiteral("Читать"));
    }

    void programmaticClick()
    {
        SpeedButton button;
        QSignalSpy clicked(&button, &SpeedButton::clicked);
        button.click();
        QCOMPARE(clicked.size(), 1);
    }

    // The image drawn for each state comes from the strip; the key colour is not drawn.
    void glyphStateDrawn_data()
    {
        QTest::addColumn<QList<QRgb>>("states");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QRgb>("centre");
        QTest::newRow("3 states, normal") << QList<QRgb> { Normal, Disabled, Down } << true << false << Normal;
        QTest::newRow("3 states, disabled") << QList<QRgb> { Normal, Disabled, Down } << false << false << Disabled;
        QTest::newRow("3 states, pressed") << QList<QRgb> { Normal, Disabled, Down } << true << true << Down;
        QTest::newRow("2 states, disabled") << QList<QRgb> { Normal, Disabled } << false << false << Disabled;
        QTest::newRow("2 states, pressed uses normal") << QList<QRgb> { Normal, Disabled } << true << true << Normal;
    }

    void glyphStateDrawn()
    {
        QFETCH(QList<QRgb>, states);
        QFETCH(bool, enabled);
        QFETCH(bool, down);
        QFETCH(QRgb, centre);
        SpeedButton button;
        button.setFlat(true);
        button.resize(30, 30);
        button.setGlyph(strip(states), states.size());
        button.setEnabled(enabled);
        button.setDown(down);
        const QImage image = button.grab().toImage();
        QCOMPARE(QColor(image.pixel(15, 15)), QColor(centre));
        // The glyph sits centred: its 10 x 10 box starts at (10, 10), one pixel further
        // down and right while pressed; the key pixel shows the face colour.
        const QPoint keyAt = QPoint(10, 19) + (down ? QPoint(1, 1) : QPoint());
        const QColor face = button.palette().color(QPalette::Active, QPalette::Button);
        QCOMPARE(QColor(image.pixel(keyAt)), face);
    }

    // With one state the toolkit derives a greyed disabled image.
    void derivedDisabledIsGrey()
    {
        SpeedButton button;
        button.setGlyph(strip({ qRgb(20, 20, 20) }), 1);
        const QImage disabled = button.glyphImage(1);
        QCOMPARE(disabled.size(), QSize(10, 10));
        const QColor c = disabled.pixelColor(5, 5);
        QCOMPARE(c.red(), c.green());
        QCOMPARE(c.green(), c.blue());
        QVERIFY(c.red() > 60);
        QVERIFY(c != QColor(20, 20, 20));
        QCOMPARE(button.glyphImage(2).pixelColor(5, 5), QColor(20, 20, 20));
    }

    // Flat: no border until the mouse is over the button.
    void flatBorderOnlyOnHover()
    {
        SpeedButton button;
        button.setFlat(true);
        button.resize(40, 38);
        const QColor face = button.palette().color(QPalette::Active, QPalette::Button);
        QCOMPARE(QColor(button.grab().toImage().pixel(0, 0)), face);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(&button, &enter);
        QVERIFY(QColor(button.grab().toImage().pixel(0, 0)) != face);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&button, &leave);
        QCOMPARE(QColor(button.grab().toImage().pixel(0, 0)), face);
    }

    // The launcher's "Читать" is drawn in its own text colour.
    void captionInTextColour()
    {
        SpeedButton button;
        button.setFlat(true);
        button.resize(129, 33);
        button.setText(QStringLiteral("Читать"));
        button.setTextColor(QColor(255, 0, 0));
        const QImage image = button.grab().toImage();
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                    ++red;
            }
        QVERIFY(red > 10);
    }
};

QTEST_MAIN(TestSpeedButton)
#include "tst_speedbutton.moc"
