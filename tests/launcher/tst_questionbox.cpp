// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/questionbox.h"

#include "platform/core/desktop.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace Lumora;

namespace {

const QString Text = QStringLiteral("Вопрос?");
const QString Caption = QStringLiteral("Заголовок");

// Runs during the question: what the box looked like and what it was answered with.
struct Seen
{
    bool shown = false;
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool hasParent = true;
    bool modal = true;
    QString yesText;
    QString noText;
};

// Asks through box and, once the box is up, records it and then acts on it.
bool askAndAct(QuestionBox &box, Seen &seen, const std::function<void(QMessageBox *)> &act)
{
    QTimer::singleShot(0, [&] {
        const QList<QMessageBox *> open = box.openBoxes();
        QMessageBox *b = open.isEmpty() ? nullptr : open.last();
        if (!b)
            return;
        seen.shown = b->isVisible();
        seen.text = b->text();
        seen.caption = b->windowTitle();
        seen.icon = b->icon();
        seen.buttons = b->standardButtons();
        seen.defaultButton = b->defaultButton() ? b->standardButton(b->defaultButton()) : QMessageBox::NoButton;
        seen.hasParent = b->parentWidget() != nullptr;
        seen.modal = b->isModal() || QApplication::activeModalWidget() != nullptr;
        seen.yesText = b->button(QMessageBox::Yes) ? b->button(QMessageBox::Yes)->text() : QString();
        seen.noText = b->button(QMessageBox::No) ? b->button(QMessageBox::No)->text() : QString();
        act(b);
    });
    return box.ask(Text, Caption);
}

} // namespace

class TestQuestionBox : public QObject
{
    Q_OBJECT

private slots:
    // Only Yes is a Yes; every other way out of the box is a No.
    void answers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes button") << "yes" << true;
        QTest::newRow("No button") << "no" << false;
        QTest::newRow("Enter takes the default, Yes") << "enter" << true;
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("closed by the window manager") << "close" << false;
        QTest::newRow("withdrawn") << "withdraw" << false;
    }
    void answers()
    {
        QFETCH(QString, how);
        QFETCH(bool, yes);
        QuestionBox box;
        Seen seen;
        const bool answer = askAndAct(box, seen, [&](QMessageBox *b) {
            if (how == QLatin1String("yes"))
                b->button(QMessageBox::Yes)->click();
            else if (how == QLatin1String("no"))
                b->button(QMessageBox::No)->click();
            else if (how == QLatin1String("enter"))
                QTest::keyClick(b, Qt::Key_Return);
            else if (how == QLatin1String("escape"))
                QTest::keyClick(b, Qt::Key_Escape);
            else if (how == QLatin1String("close"))
                b->close();
            else
                box.withdraw();
        });
        QVERIFY(seen.shown);
        QCOMPARE(answer, yes);
        QVERIFY(box.openBoxes().isEmpty());
    }

    // The box shows the text and caption as given, Yes and No with Yes the default, and
    // the information icon; it has no owner window and is not modal.
    void looks()
    {
        QuestionBox box;
        Seen seen;
        askAndAct(box, seen, [](QMessageBox *b) { b->button(QMessageBox::No)->click(); });
        QCOMPARE(seen.text, Text);
        QCOMPARE(seen.caption, Caption);
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(seen.defaultButton, QMessageBox::Yes);
        QVERIFY(!seen.hasParent);
        QVERIFY(!seen.modal);
    }

    // While the question waits, another window of the program still takes a real click,
    // delivered through the window system as a user's would be (a modal box blocks that).
    void otherWindowsKeepTakingClicks()
    {
        QWidget window;
        window.resize(200, 100);
        QPushButton *button = new QPushButton(QStringLiteral("Читать"), &window);
        button->setGeometry(10, 10, 100, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicked(button, &QPushButton::clicked);

        QuestionBox box;
        Seen seen;
        int clicksDuringQuestion = -1;
        askAndAct(box, seen, [&](QMessageBox *b) {
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
            clicksDuringQuestion = int(clicked.size());
            b->button(QMessageBox::No)->click();
        });
        QCOMPARE(clicksDuringQuestion, 1);
    }

    // Withdrawing closes every question open, the inner and the outer one.
    void withdrawClosesNestedQuestions()
    {
        QuestionBox box;
        int openAtInner = 0;
        bool inner = true;
        QTimer::singleShot(0, [&] { inner = box.ask(Text, Caption); });
        QTimer::singleShot(0, [&] {
            // Runs inside the inner question's loop, with both boxes up.
            QTimer::singleShot(0, [&] {
                openAtInner = int(box.openBoxes().size());
                box.withdraw();
            });
        });
        const bool outer = box.ask(Text, Caption);
        QCOMPARE(openAtInner, 2);
        QVERIFY(!outer);
        QVERIFY(!inner);
        QVERIFY(box.openBoxes().isEmpty());
    }

    // With the toolkit's translations installed the buttons speak Russian.
    void russianButtons()
    {
        InstallRussianTranslations(*qApp);
        QuestionBox box;
        Seen seen;
        askAndAct(box, seen, [](QMessageBox *b) { b->button(QMessageBox::No)->click(); });
        QCOMPARE(seen.yesText.remove(QLatin1Char('&')), QStringLiteral("Да"));
        QCOMPARE(seen.noText.remove(QLatin1Char('&')), QStringLiteral("Нет"));
    }
};

QTEST_MAIN(TestQuestionBox)
#include "tst_questionbox.moc"
