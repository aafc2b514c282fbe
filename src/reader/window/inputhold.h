// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// While one overlay is up, others take no input: shown, the holder disables each of them
// (clicks and keys then pass them by, and their buttons are no default or cancel button);
// hidden, it enables them again. The close confirmation holds every other overlay so, so
// that it is the only thing that answers while it asks.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace Lumora {

class InputHold : public QObject
{
    Q_OBJECT

public:
    InputHold(QWidget *holder, const QList<QWidget *> &held);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_holder;
    QList<QPointer<QWidget>> m_held;
};

} // namespace Lumora
