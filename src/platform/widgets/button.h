// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plain push button. Qt's own default-button mechanism is off: Enter and Esc are dealt
// with by InstallDialogKeys (dialogkeys.h), which also honours the default and cancel marks.

#include <QPushButton>

namespace Lumora {

class Button : public QPushButton
{
    Q_OBJECT

public:
    explicit Button(QWidget *parent = nullptr);
    explicit Button(const QString &caption, QWidget *parent = nullptr);

    // A default button takes Enter and a cancel button Esc (see dialogkeys.h).
    void setDefaultButton(bool on) { m_default = on; }
    bool isDefaultButton() const { return m_default; }
    void setCancelButton(bool on) { m_cancel = on; }
    bool isCancelButton() const { return m_cancel; }

private:
    bool m_default = false;
    bool m_cancel = false;
};

} // namespace Lumora
