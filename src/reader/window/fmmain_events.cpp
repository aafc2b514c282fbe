// The main window's construction and the wiring of every control's events to its handler.
// Each handler runs through the guard, so an error ends it at its step and shows the box.

#include "reader/window/tfmmain.h"

#include "assets/builtinpictures.h"
#include "platform/core/guard.h"
#include "platform/widgets/bitbtn.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/dialogkeys.h"
#include "platform/widgets/listbox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/speedbutton.h"
#include "reader/print/reportlayouts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace Lumora {

TFmMain::TFmMain(const QString &executablePath, QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_executablePath(executablePath)
{
    setObjectName(QStringLiteral("FmMain"));
    setWindowTitle(QStringLiteral("Зорелия"));
    setWindowIcon(QIcon(QPixmap::fromImage(BuiltinPicture(QStringLiteral("ProgramIcon")))));
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(798, 525);
    move(216, 81);
    CreateControls();
    WireEvents();
    InstallDialogKeys(this);
    RunStartup();
    // A single fixed border: the window keeps the size the start-up gave it, centred on
    // the desktop.
    setFixedSize(size());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
}

TFmMain::~TFmMain() = default;

void TFmMain::WireEvents()
{
    auto click = [this](auto *sender, void (TFmMain::*handler)()) {
        ConnectGuarded(sender, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    click(SBNext, &TFmMain::ImBtNextClick);
    click(SBPrev, &TFmMain::ImBtPrevClick);
    click(SBClose, &TFmMain::BtExitClick);
    click(SBContent, &TFmMain::ImBtContentClick);
    click(SBAbout, &TFmMain::ImBtAboutClick);
    click(BitBtn6, &TFmMain::PnlAboutDblClick);
    click(BitBtn4, &TFmMain::BtYesClick);
    click(BitBtn5, &TFmMain::BtNoClick);
    click(SBMus, &TFmMain::SBMusClick);
    click(BitBtn2, &TFmMain::BtSelectClick);
    click(BitBtn3, &TFmMain::BtCloseMusClick);
    click(SBFoto, &TFmMain::SBFotoClick);
    click(SBFNext, &TFmMain::SBFNextClick);
    click(SBFPrev, &TFmMain::SBFPrevClick);
    click(SBFClose, &TFmMain::SBFCloseClick);
    click(SBFPrint, &TFmMain::SBFPrintClick);
    click(SBPrint, &TFmMain::SBPrintClick);
    click(BitBtn8, &TFmMain::BitBtn8Click);
    click(BitBtn9, &TFmMain::BitBtn9Click);
    click(SBSet, &TFmMain::SBSetClick);
    click(BitBtn7, &TFmMain::BitBtn7Click);
    click(Button1, &TFmMain::Button1Click);
    click(Button2, &TFmMain::Button2Click);
    // "Отключить" drops its own errors; the guard still stands behind it.
    click(BitBtn1, &TFmMain::BtOffMusClick);

    ConnectGuarded(LBContent, &ListBox::picked, this, [this] { LBContentClick(); });
    ConnectGuarded(CBMus, &ComboBox::userChanged, this, [this] { BtSelectClick(); });
    ConnectGuarded(PnlAbout, &Panel::doubleClicked, this, [this] { PnlAboutDblClick(); });
    ConnectGuarded(MmA, &Memo::doubleClicked, this, [this] { PnlAboutDblClick(); });
    ConnectGuarded(
        Text, &Memo::keyDown, this, [this](int key, Qt::KeyboardModifiers shift) { FormKeyDown(key, shift); });
}

void TFmMain::keyPressEvent(QKeyEvent *event)
{
    // Keys that a focused control did not take bubble up here; only keys that reach the
    // window itself count.
    QWidget *focus = focusWidget();
    if (focus == nullptr || focus == this)
        Guarded([&] { FormKeyDown(event->key(), event->modifiers()); });
    QWidget::keyPressEvent(event);
}

void TFmMain::closeEvent(QCloseEvent *event)
{
    bool canClose = false;
    Guarded([&] { FormCloseQuery(canClose); });
    if (!canClose) {
        event->ignore();
        return;
    }
    Guarded([&] { FormClose(); });
    event->accept();
}

void TFmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The splash runs its own loop; start it once the window is on screen.
    if (m_state.FirstShow && !m_firstShowQueued) {
        m_firstShowQueued = true;
        QTimer::singleShot(0, this, [this] { Guarded([this] { FormShow(); }); });
    }
}

void TFmMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const auto old = static_cast<QWindowStateChangeEvent *>(event)->oldState();
        if ((windowState() & Qt::WindowMinimized) && !(old & Qt::WindowMinimized))
            Guarded([this] { OnMinimize(); });
        else if (!(windowState() & Qt::WindowMinimized) && (old & Qt::WindowMinimized))
            Guarded([this] { OnMaximize(); });
    }
    QWidget::changeEvent(event);
}

} // namespace Lumora
