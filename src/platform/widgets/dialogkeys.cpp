// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/dialogkeys.h"

#include "platform/widgets/button.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace Lumora {

namespace {

// True when a lies above b in the form's stacking: at their closest common ancestor, a's
// branch comes later among the children (raise() moves a widget to the end).
bool stackedAbove(const QWidget *a, const QWidget *b)
{
    QList<const QWidget *> chainA, chainB;
    for (const QWidget *w = a; w; w = w->parentWidget())
        chainA.prepend(w);
    for (const QWidget *w = b; w; w = w->parentWidget())
        chainB.prepend(w);
    int i = 0;
    while (i < chainA.size() && i < chainB.size() && chainA[i] == chainB[i])
        ++i;
    if (i == 0 || i >= chainA.size() || i >= chainB.size())
        return false;
    const QObjectList &siblings = chainA[i - 1]->children();
    return siblings.indexOf(const_cast<QWidget *>(chainA[i])) > siblings.indexOf(const_cast<QWidget *>(chainB[i]));
}

class DialogKeys : public QObject
{
public:
    DialogKeys(QWidget *form, DialogKeyOf dialogKeyOf)
        : QObject(form)
        , m_form(form)
        , m_dialogKeyOf(std::move(dialogKeyOf))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->window() != m_form)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const DialogKey meaning = m_dialogKeyOf(*key);
        if (meaning == DialogKey::None)
            return false;
        const bool enter = meaning == DialogKey::Default;

        QWidget *focus = m_form->focusWidget();
        if (focus && !m_form->isAncestorOf(focus))
            focus = nullptr;
        if (focus && usesKeyItself(focus, enter))
            return false;

        Button *target = nullptr;
        if (enter && qobject_cast<QPushButton *>(focus)) {
            // A push button with the focus answers Enter itself, in place of the default.
            target = qobject_cast<Button *>(focus);
        } else {
            target = topMost(enter);
        }
        if (!target || !target->isEnabled())
            return false;
        target->click();
        return true;
    }

private:
    // Controls that take Enter or Esc for themselves: text boxes, and a drop-down list while
    // its list is open.
    static bool usesKeyItself(QWidget *focus, bool enter)
    {
        if (qobject_cast<QPlainTextEdit *>(focus))
            return true;
        if (auto *combo = qobject_cast<QComboBox *>(focus)) {
            if (combo->view() && combo->view()->isVisible())
                return true;
        }
        return enter && focus->inherits("QLineEdit");
    }

    Button *topMost(bool wantDefault) const
    {
        Button *best = nullptr;
        const QList<Button *> buttons = m_form->findChildren<Button *>();
        for (Button *b : buttons) {
            if (!(wantDefault ? b->isDefaultButton() : b->isCancelButton()))
                continue;
            if (!b->isVisibleTo(m_form) || !b->isEnabled())
                continue;
            if (!best || stackedAbove(b, best))
                best = b;
        }
        return best;
    }

    QWidget *m_form;
    DialogKeyOf m_dialogKeyOf;
};

} // namespace

void InstallDialogKeys(QWidget *form, DialogKeyOf dialogKeyOf)
{
    new DialogKeys(form, std::move(dialogKeyOf));
}

} // namespace Lumora
