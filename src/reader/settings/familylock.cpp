// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/settings/familylock.h"

#include "platform/core/guard.h"
#include "platform/widgets/checkbox.h"
#include "reader/book/book.h"
#include "reader/panels/gatepanel.h"

#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QTimer>

namespace Lumora {

namespace {

// Holds an action back until a sum is answered. Ask parks the action in m_then and the sum in
// m_question, shows the gate and starts the timer; control then comes back by signal, to answered
// or to GiveUp, and both leave m_then empty. The lock's state lives in the book: the switch writes
// it through switchToggled and follows it through storedValueChanged, which blocks the switch's
// signals so that the two do not set each other off.
const char *const kNumberWords[]
    = { "ноль", "один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять" };

FamilyLock::Question randomQuestion()
{
    // Sums of ten and more: two digits to type, so that keys pressed at random almost never
    // make the answer before they make a key that gives up.
    QRandomGenerator *random = QRandomGenerator::global();
    // bounded leaves out its upper end, so each number is 2 to 9. A pair such as 2 and 7 is drawn
    // again; 3 and 7 is kept.
    for (;;) {
        const int a = int(random->bounded(2, 10));
        const int b = int(random->bounded(2, 10));
        if (a + b >= 10)
            return { a, b };
    }
}

} // namespace

FamilyLock::FamilyLock(Book &book, GatePanel &gate, CheckBox &lockSwitch, ErrorBox &errorBox, QObject *parent)
    : QObject(parent)
    , m_book(book)
    , m_gate(gate)
    , m_switch(lockSwitch)
    , m_errorBox(errorBox)
    , m_timer(new QTimer(this))
    , m_questionSource(randomQuestion)
{
    m_timer->setObjectName(QStringLiteral("GateTimer"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(GateTimeout);
    connect(m_timer, &QTimer::timeout, this, &FamilyLock::GiveUp);
    connect(&m_gate, &GatePanel::answered, this, &FamilyLock::answered);
    connect(&m_gate, &GatePanel::abandoned, this, &FamilyLock::GiveUp);
    // Set before toggled is connected, so that showing the stored state does not run
    // switchToggled.
    m_switch.setChecked(isOn());
    connect(&m_switch, &QAbstractButton::toggled, this, &FamilyLock::switchToggled);
    m_book.addObserver(this);
}

FamilyLock::~FamilyLock()
{
    m_book.removeObserver(this);
}

bool FamilyLock::isOn() const
{
    return m_book.StoredValue(QLatin1String(StoredName)) != 0;
}

bool FamilyLock::gateShowing() const
{
    return !m_gate.isHidden();
}

QString FamilyLock::QuestionText(Question q)
{
    const auto word = [](int n) { return QString::fromUtf8(kNumberWords[qBound(0, n, 9)]); };
    return QStringLiteral("Сколько будет %1 плюс %2?").arg(word(q.first), word(q.second));
}

void FamilyLock::Ask(std::function<void()> then)
{
    if (!isOn()) {
        then();
        return;
    }
    if (gateShowing())
        return;
    m_then = std::move(then);
    m_question = m_questionSource();
    m_gate.Ask(QuestionText(m_question));
    m_timer->start();
}

void FamilyLock::GiveUp()
{
    m_timer->stop();
    m_then = nullptr;
    if (gateShowing())
        m_gate.Close();
}

void FamilyLock::answered(const QString &digits)
{
    // Moved out first because GiveUp empties m_then. The gate is down and the timer stopped before
    // the action runs.
    std::function<void()> then = std::move(m_then);
    // Compared as text, not as numbers: for 7 and 5 "12" passes and "012" does not.
    const bool right = digits == QString::number(m_question.first + m_question.second);
    GiveUp();
    if (right && then)
        Guarded(m_errorBox, then);
}

void FamilyLock::switchToggled(bool on)
{
    if (on) {
        m_book.setStoredValue(QLatin1String(StoredName), 1);
        return;
    }
    if (!isOn())
        return;
    // Off only past the gate: until then the switch shows the lock still on.
    {
        const QSignalBlocker quiet(&m_switch);
        m_switch.setChecked(true);
    }
    // The switch stays ticked while the sum is open; the stored 0 unticks it by way of
    // storedValueChanged.
    Ask([this] { m_book.setStoredValue(QLatin1String(StoredName), 0); });
}

void FamilyLock::storedValueChanged(const QString &name, qint32 value)
{
    if (name != QLatin1String(StoredName))
        return;
    const QSignalBlocker quiet(&m_switch);
    m_switch.setChecked(value != 0);
}

} // namespace Lumora
