// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The family lock, kept as "FamilyLock" beside the other stored values and shown by the
// settings panel's switch "Детский замок". While it is on, what would take a child out of
// the book (leaving it, the settings, printing) asks a grown-up first: the gate puts a sum
// with its numbers written as words ("Сколько будет семь плюс пять?"), to be answered in
// digits. The right answer runs what was asked for; a wrong one, a key that is no digit,
// "Отмена", Esc or GateTimeout without an answer take the gate down and leave the book as
// it was. With the lock off, Ask runs what is asked for at once.
//
// The switch itself is behind the gate: turning it off asks first, and without the right
// answer it stays on.

#include "reader/book/bookobserver.h"
#include "reader/book/storednames.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <utility>

class QTimer;

namespace Lumora {

class Book;
class CheckBox;
class ErrorBox;
class GatePanel;

class FamilyLock : public QObject, public BookObserver
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds GateTimeout { 20 };
    static constexpr const char *StoredName = StoredNames::FamilyLock;

    FamilyLock(Book &book, GatePanel &gate, CheckBox &lockSwitch, ErrorBox &errorBox, QObject *parent = nullptr);
    ~FamilyLock() override;

    bool isOn() const;
    // Runs then at once with the lock off; with it on, once the gate is passed. While the
    // gate is up a second ask is dropped. then runs through the error box's guard.
    void Ask(std::function<void()> then);
    bool gateShowing() const;

    // The two numbers of the next question, each 2 to 9 and summing to 10 or more; tests
    // hand in their own.
    using Question = std::pair<int, int>;
    void setQuestionSource(std::function<Question()> source) { m_questionSource = std::move(source); }
    // The gate's time ran out: as "Отмена". The timer calls it; tests may too.
    void GiveUp();

    // "Сколько будет семь плюс пять?"
    static QString QuestionText(Question q);

private:
    void storedValueChanged(const QString &name, qint32 value) override;
    void answered(const QString &digits);
    void switchToggled(bool on);

    Book &m_book;
    GatePanel &m_gate;
    CheckBox &m_switch;
    ErrorBox &m_errorBox;
    QTimer *m_timer = nullptr;
    std::function<Question()> m_questionSource;
    Question m_question { 0, 0 };
    std::function<void()> m_then;
};

} // namespace Lumora
