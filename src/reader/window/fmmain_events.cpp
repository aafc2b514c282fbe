// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's construction and the wiring of every control's events to its handler.
// Each handler runs through the guard, so an error ends it at its step and shows the box.

#include "reader/window/tfmmain.h"

#include "assets/builtinpictures.h"
#include "platform/core/guard.h"
#include "platform/widgets/bitbtn.h"
#include "platform/widgets/checkbox.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/dialogkeys.h"
#include "platform/widgets/listbox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/speedbutton.h"
#include "reader/panels/aboutpanel.h"
#include "reader/panels/closepanel.h"
#include "reader/panels/gallerypanel.h"
#include "reader/panels/musicpanel.h"
#include "reader/panels/printpanel.h"
#include "reader/panels/settingspanel.h"
#include "reader/print/reportlayouts.h"
#include "reader/readaloud/readaloud.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace Lumora {

TFmMain::TFmMain(const ReaderServices &services, QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_services(services)
{
    setObjectName(QStringLiteral("FmMain"));
    setWindowTitle(QStringLiteral("Зорелия"));
    setWindowIcon(QIcon(QPixmap::fromImage(BuiltinPicture(QStringLiteral("ProgramIcon")))));
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(798, 525);
    move(216, 81);
    CreateControls();
    CreateReadAloud();
    WireEvents();
    InstallDialogKeys(this);
}

TFmMain::~TFmMain()
{
    // Reading stops before the controls it marks go.
    disconnect(m_readAloud, nullptr, this, nullptr);
    delete m_readAloud;
}

void TFmMain::WireEvents()
{
    // Every command runs through the guard, which shows its error in the error box.
    const auto on = [this](auto *sender, auto signal, void (TFmMain::*handler)()) {
        ConnectGuarded(sender, signal, this, errorBox(), [this, handler] { (this->*handler)(); });
    };
    on(SBNext, &QAbstractButton::clicked, &TFmMain::ImBtNextClick);
    on(SBPrev, &QAbstractButton::clicked, &TFmMain::ImBtPrevClick);
    on(SBClose, &QAbstractButton::clicked, &TFmMain::BtExitClick);
    on(SBContent, &QAbstractButton::clicked, &TFmMain::ImBtContentClick);
    on(SBAbout, &QAbstractButton::clicked, &TFmMain::ImBtAboutClick);
    on(SBMus, &QAbstractButton::clicked, &TFmMain::SBMusClick);
    on(SBFoto, &QAbstractButton::clicked, &TFmMain::SBFotoClick);
    on(SBPrint, &QAbstractButton::clicked, &TFmMain::SBPrintClick);
    on(SBSet, &QAbstractButton::clicked, &TFmMain::SBSetClick);
    on(SBRead, &QAbstractButton::clicked, &TFmMain::SBReadClick);
    ConnectGuarded(
        LBContent, &ContentsList::pagePicked, this, errorBox(), [this](qint32 page) { LBContentClick(page); });
    ConnectGuarded(Text, &Memo::keyDown, this, errorBox(),
        [this](int key, Qt::KeyboardModifiers shift) { FormKeyDown(key, shift); });

    on(PnlAbout, &AboutPanel::closeRequested, &TFmMain::PnlAboutDblClick);
    on(PnlClose, &ClosePanel::confirmed, &TFmMain::BtYesClick);
    on(PnlClose, &ClosePanel::declined, &TFmMain::BtNoClick);
    on(PnlMus, &MusicPanel::playRequested, &TFmMain::BtSelectClick);
    on(PnlMus, &MusicPanel::closeRequested, &TFmMain::BtCloseMusClick);
    // "Отключить" drops its own errors; the guard still stands behind it.
    on(PnlMus, &MusicPanel::offRequested, &TFmMain::BtOffMusClick);
    on(PnlFoto, &GalleryPanel::nextRequested, &TFmMain::SBFNextClick);
    on(PnlFoto, &GalleryPanel::previousRequested, &TFmMain::SBFPrevClick);
    on(PnlFoto, &GalleryPanel::closeRequested, &TFmMain::SBFCloseClick);
    on(PnlFoto, &GalleryPanel::printRequested, &TFmMain::SBFPrintClick);
    on(PnlPrint, &PrintPanel::closeRequested, &TFmMain::BitBtn8Click);
    on(PnlPrint, &PrintPanel::printRequested, &TFmMain::BitBtn9Click);
    on(SettingsPan, &SettingsPanel::closeRequested, &TFmMain::BitBtn7Click);
    on(SettingsPan, &SettingsPanel::smallerRequested, &TFmMain::Button1Click);
    on(SettingsPan, &SettingsPanel::largerRequested, &TFmMain::Button2Click);

    // The two stored switches follow their check boxes.
    connect(SettingsPan, &SettingsPanel::savePageChanged, this, [this](bool on) { m_book.setSavePage(on); });
    connect(SettingsPan, &SettingsPanel::noMusicChanged, this, [this](bool on) { m_book.setNoMusic(on); });
}

void TFmMain::keyPressEvent(QKeyEvent *event)
{
    // Keys that a focused control did not take bubble up here; only keys that reach the
    // window itself count.
    QWidget *focus = focusWidget();
    if (focus == nullptr || focus == this)
        Guarded(errorBox(), [&] { FormKeyDown(event->key(), event->modifiers()); });
    QWidget::keyPressEvent(event);
}

void TFmMain::closeEvent(QCloseEvent *event)
{
    bool canClose = false;
    Guarded(errorBox(), [&] { FormCloseQuery(canClose); });
    if (!canClose) {
        event->ignore();
        return;
    }
    Guarded(errorBox(), [&] { FormClose(); });
    event->accept();
}

void TFmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The splash runs its own loop; start it once the window is on screen.
    if (m_state.FirstShow && !m_firstShowQueued) {
        m_firstShowQueued = true;
        QTimer::singleShot(0, this, [this] { Guarded(errorBox(), [this] { FormShow(); }); });
    }
}

void TFmMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const auto old = static_cast<QWindowStateChangeEvent *>(event)->oldState();
        if ((windowState() & Qt::WindowMinimized) && !(old & Qt::WindowMinimized))
            Guarded(errorBox(), [this] { OnMinimize(); });
        else if (!(windowState() & Qt::WindowMinimized) && (old & Qt::WindowMinimized))
            Guarded(errorBox(), [this] { OnMaximize(); });
    }
    QWidget::changeEvent(event);
}

} // namespace Lumora
