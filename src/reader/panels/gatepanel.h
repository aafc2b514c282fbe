// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grown-up's gate: a question ("Сколько будет семь плюс пять?", the numbers written as
// words), a field for the answer in digits, "Готово" and "Отмена". While it shows it lies
// above every other control of the window and a shield under it takes every click on
// the rest of the window. In the field only digits, Backspace and Enter count: Enter (or
// "Готово") hands in what is typed; any other key gives up, as "Отмена" and Esc do.

#include "platform/widgets/panel.h"

class QLineEdit;

namespace Lumora {

class BitBtn;
class TextLabel;

class GatePanel : public Panel
{
    Q_OBJECT

public:
    explicit GatePanel(QWidget *parent = nullptr);

    // Puts the question up over the whole window, the field empty and focused.
    void Ask(const QString &question);
    // Takes the gate down with its shield.
    void Close();

    TextLabel *LbGateQuestion = nullptr;
    QLineEdit *GateAnswer = nullptr;
    BitBtn *GateOk = nullptr, *GateCancel = nullptr;

signals:
    void answered(const QString &digits);
    void abandoned();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_shield = nullptr;
};

} // namespace Lumora
