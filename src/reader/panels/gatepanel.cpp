// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/panels/gatepanel.h"

#include "platform/widgets/bitbtn.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/textlabel.h"
#include "reader/look/describe.h"
#include "reader/look/palette.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace Lumora {

namespace {

// Puts a question over the window and hands the typed digits on without judging them: the right
// answer is not known here. Ask fills in the question, spreads the shield, lifts the gate above it
// and focuses the field. From there key presses in the field go through eventFilter and the
// buttons through their clicks, and both ways end in answered or abandoned. Neither signal takes
// the gate down; that needs a call of Close, which also hides the shield and gives the focus back
// to the window.
constexpr int Width = 408;
constexpr int Height = 190;

// Takes every mouse and touch event on the window under the gate; draws nothing.
class Shield : public QWidget
{
public:
    explicit Shield(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("GateShield"));
        // Together with the empty paintEvent this leaves the window visible through the shield.
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        // A click on the shield must not take the focus from the answer field, or typing would
        // stop reaching it.
        setFocusPolicy(Qt::NoFocus);
        // Hidden from the start, so that building the gate blocks nothing before the first Ask.
        hide();
    }

protected:
    bool event(QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
            // An ignored mouse event would travel on to the parent, which is the very window being
            // shielded.
            e->accept();
            return true;
        default:
            return QWidget::event(e);
        }
    }
    void paintEvent(QPaintEvent *) override { }
};

} // namespace

GatePanel::GatePanel(QWidget *parent)
    : Panel(parent)
{
    DescribeOverlay(this, "PnlGate", { 0, 0, Width, Height }, QString(), false);
    setFont(TimesFont(16, true));
    MakePicture(this, "ImBgGate", { 4, 4, Width - 8, Height - 8 },
        { .stretch = true, .align = Align::Client, .builtin = "PanelBackground" });
    MakePicture(this, "ImGateRush", { 4, 6, 400, 41 },
        { .center = true, .transparent = true, .autoSize = true, .builtin = "PanelBand" });
    MakeLabel(this, "LbGateCaption", { 8, 44, Width - 16, 30 }, QStringLiteral("Спросите взрослого"),
        TimesFont(25, true), false, Qt::AlignHCenter | Qt::AlignTop);
    LbGateQuestion = MakeLabel(this, "LbGateQuestion", { 8, 80, Width - 16, 26 }, QString(), TimesFont(21, true), false,
        Qt::AlignHCenter | Qt::AlignTop, NavyColor());
    MakeLabel(this, "LbGateHint", { 8, 108, Width - 16, 20 }, QStringLiteral("Ответ цифрами, затем Enter"),
        TimesFont(16), false, Qt::AlignHCenter | Qt::AlignTop, NavyColor());
    GateAnswer = Make<QLineEdit>(this, "GateAnswer", { 164, 140, 80, 34 });
    GateAnswer->setFont(TimesFont(22, true));
    GateAnswer->setAlignment(Qt::AlignCenter);
    GateAnswer->setMaxLength(3);
    // The key filter does not see text that comes from the field's context menu, but the validator
    // does. The star also admits no digits at all, so answered can carry an empty string.
    GateAnswer->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    GateAnswer->setAccessibleName(QStringLiteral("Ответ"));
    GateAnswer->installEventFilter(this);
    GateOk = MakeBitBtn(
        this, "GateOk", { 264, 140, 128, 34 }, QStringLiteral("Готово"), BitBtnKind::Custom, TimesFont(16, true));
    GateCancel = MakeBitBtn(
        this, "GateCancel", { 16, 140, 128, 34 }, QStringLiteral("Отмена"), BitBtnKind::Cancel, TimesFont(16, true));
    setTabOrder(GateAnswer, GateOk);
    setTabOrder(GateOk, GateCancel);

    // The shield lies on the window beside the gate; a gate built alone has none.
    if (parent)
        m_shield = new Shield(parent);

    // text() returns a string of its own, so a slot may call Close, which clears the field, and
    // still use the digits it was given.
    connect(GateOk, &QAbstractButton::clicked, this, [this] { emit answered(GateAnswer->text()); });
    connect(GateCancel, &QAbstractButton::clicked, this, &GatePanel::abandoned);
}

void GatePanel::Ask(const QString &question)
{
    // Null for a gate built without a parent. It is used only under the shield check below, and a
    // shield is made only when there is a parent.
    QWidget *window = parentWidget();
    LbGateQuestion->setCaption(question);
    GateAnswer->clear();
    // Over the whole window and whatever of it lies past its edges.
    if (m_shield) {
        // Worked out at each Ask, since childrenRect leaves hidden children out and the result
        // depends on what is showing. In a window 800 wide, a visible child reaching to 900 makes
        // the shield 900 wide.
        m_shield->setGeometry(window->rect().united(window->childrenRect()));
        m_shield->show();
        // The shield goes up first and the gate after it; the other way round the shield would
        // swallow clicks on the gate's own buttons.
        m_shield->raise();
    }
    show();
    raise();
    GateAnswer->setFocus(Qt::OtherFocusReason);
}

void GatePanel::Close()
{
    hide();
    if (m_shield)
        m_shield->hide();
    GateAnswer->clear();
    // Hiding the focused field makes Qt pass the focus along the tab chain; this puts it on the
    // window instead of some control there.
    if (QWidget *window = parentWidget())
        window->setFocus(Qt::OtherFocusReason);
}

// Runs before the field sees the key. Returning true keeps the key from the field; digits,
// Backspace and lone modifiers fall through to the base class and are then handled by the field.
bool GatePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == GateAnswer && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int k = key->key();
        // Enter ends here: passed on, it would reach the window and whatever the answer
        // opened (the confirmation's "Да", a page turn).
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            emit answered(GateAnswer->text());
            return true;
        }
        const bool counts
            = (k >= Qt::Key_0 && k <= Qt::Key_9) || k == Qt::Key_Backspace || k == Qt::Key_Return || k == Qt::Key_Enter;
        // Shift, Ctrl and the like alone are not a key of their own.
        const bool modifierOnly = k == Qt::Key_Shift || k == Qt::Key_Control || k == Qt::Key_Alt || k == Qt::Key_Meta
            || k == Qt::Key_AltGr || k == Qt::Key_CapsLock || k == Qt::Key_NumLock;
        // This includes Tab, Delete and the arrow keys: pressed in the field, they give up instead
        // of moving or editing.
        if (!counts && !modifierOnly) {
            emit abandoned();
            return true;
        }
    }
    return Panel::eventFilter(watched, event);
}

} // namespace Lumora
