// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's construction, its controllers, and the wiring of the window's own
// controls' events to their handlers; the overlay panels are wired by their rows in the
// table of overlay panels (overlaypanels.cpp). Each handler runs through the guard, so an error ends it at
// its step and shows the box.

#include "reader/window/tfmmain.h"

#include "assets/builtinpictures.h"
#include "platform/core/guard.h"
#include "platform/core/paths.h"
#include "platform/widgets/bitbtn.h"
#include "platform/widgets/checkbox.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/dialogkeys.h"
#include "platform/widgets/listbox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/speedbutton.h"
#include "reader/book/bookidentity.h"
#include "reader/core/pageview.h"
#include "reader/media/gallerycontroller.h"
#include "reader/media/musiccontroller.h"
#include "reader/media/readingcontroller.h"
#include "reader/panels/aboutpanel.h"
#include "reader/panels/contentslist.h"
#include "reader/panels/settingspanel.h"
#include "reader/panels/textsizefollower.h"
#include "reader/print/printcontroller.h"
#include "reader/settings/familylock.h"
#include "reader/settings/settingscontroller.h"
#include "reader/window/inputhold.h"
#include "reader/window/overlaypanels.h"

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
    FindOverlays();
    // The book's own name and gallery hint, where its identity file gives them.
    const BookIdentity identity = BookIdentity::Read(FolderOf(services.executablePath));
    if (!identity.isEmpty())
        setWindowTitle(identity.name);
    if (!identity.galleryHint.isEmpty())
        SBFoto->setHint(identity.galleryHint);
    CreateControllers();
    WireEvents();
    InstallDialogKeys(this, DialogKeyOfPress);
}

void TFmMain::FindOverlays()
{
    // Each mode's overlay is the window's child that the mode table names.
    for (const Mode mode : Modes) {
        const char *name = LookOf(mode).overlay;
        if (!name)
            continue;
        m_overlays[std::size_t(mode)] = findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        if (!m_overlays[std::size_t(mode)])
            qFatal("The mode table names an overlay %s that the window does not have", name);
    }
}

TFmMain::~TFmMain()
{
    // Reading stops first; then every controller leaves the book while both it and the
    // controls it drives are still there.
    delete m_reading;
    m_textSize.reset();
    delete m_lock;
    delete m_settings;
    delete m_print;
    delete m_gallery;
    delete m_pageView;
    delete m_music;
}

void TFmMain::CreateControllers()
{
    m_music = new MusicController(m_book, *PnlMus, *MPClick, this);
    const auto click = [this] { ClickSound(); };
    m_pageView = new PageView(m_book, { Img, Text, Label, LbPNum, LBContent }, click, this);
    m_gallery = new GalleryController(m_book, *PnlFoto, *Label, click, this);
    m_print = new PrintController(
        m_book, *PnlPrint, *Label, *Img, *this, { m_services.printPreview, m_services.desktop }, this);
    m_settings = new SettingsController(m_book, *SettingsPan, *m_services.settings, errorBox(), this);
    m_lock = new FamilyLock(m_book, *PnlGate, *SettingsPan->FamilyLock, errorBox(), this);
    // The close confirmation is the only thing that answers while it asks: it holds the
    // contents list and every other panel.
    QWidget *const close = OverlayOf(Mode::Close);
    QList<QWidget *> held { OverlayOf(Mode::Contents) };
    for (QWidget *panel : m_panels) {
        if (panel != close)
            held.append(panel);
    }
    new InputHold(close, held);
    m_textSize = std::make_unique<TextSizeFollower>(
        m_book, Text, std::initializer_list<QWidget *> { PnlAbout->MmA, LBContent });
    m_reading = new ReadingController(m_book, { SBRead, Text, Label },
        { m_services.audio, m_services.speechLibrary, m_services.errorBox, &m_music->musicPlayer() }, click, this);
}

void TFmMain::WireEvents()
{
    // Every command runs through the guard, which shows its error in the error box.
    const auto on = [this](auto *sender, auto signal, auto handler) {
        ConnectGuarded(sender, signal, this, errorBox(), handler);
    };
    // Toolbar.
    on(SBNext, &QAbstractButton::clicked, [this] { m_pageView->ImBtNextClick(); });
    on(SBPrev, &QAbstractButton::clicked, [this] { m_pageView->ImBtPrevClick(); });
    on(SBClose, &QAbstractButton::clicked, [this] { BtExitClick(); });
    on(SBContent, &QAbstractButton::clicked, [this] { ImBtContentClick(); });
    on(SBAbout, &QAbstractButton::clicked, [this] { ImBtAboutClick(); });
    on(SBMus, &QAbstractButton::clicked, [this] { SBMusClick(); });
    on(SBFoto, &QAbstractButton::clicked, [this] { SBFotoClick(); });
    // The settings and printing ask a grown-up first while the family lock is on.
    on(SBPrint, &QAbstractButton::clicked, [this] { m_lock->Ask([this] { SBPrintClick(); }); });
    on(SBSet, &QAbstractButton::clicked, [this] { m_lock->Ask([this] { SBSetClick(); }); });
    on(SBRead, &QAbstractButton::clicked, [this] { m_reading->SBReadClick(); });
    // The page: the contents list's pick and the keys the page text passes on.
    on(LBContent, &ContentsList::pagePicked, [this](qint32 page) { LBContentClick(page); });
    on(Text, &Memo::keyDown, [this](int key, Qt::KeyboardModifiers shift) { FormKeyDown(key, shift); });
    // A swipe turns as the page keys do, where they act.
    on(m_pageView, &PageView::swipedToNext, [this] { RunKeyCommand(KeyCommand::NextPage); });
    on(m_pageView, &PageView::swipedToPrevious, [this] { RunKeyCommand(KeyCommand::PrevPage); });
    // Reading aloud follows every page the page view shows.
    connect(m_pageView, &PageView::pageAboutToShow, m_reading, &ReadingController::PageAboutToShow);
    connect(m_pageView, &PageView::pageShown, m_reading, &ReadingController::PageShown);

    // The overlay panels, each by its row.
    OverlayPanels::Wire(*this);
}

void TFmMain::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    RunKeyCommand(WindowKeyCommand(key, shift));
}

void TFmMain::RunKeyCommand(KeyCommand command)
{
    if (IsPageKey(command) && !PageKeysAct())
        return;
    switch (command) {
    case KeyCommand::NextPage:
        m_pageView->NextPage();
        break;
    case KeyCommand::PrevPage:
        m_pageView->PrevPage();
        break;
    case KeyCommand::FirstPage:
        m_pageView->FirstPage();
        break;
    case KeyCommand::LastPage:
        m_pageView->LastPage();
        break;
    case KeyCommand::Exit:
        EscapePressed();
        break;
    case KeyCommand::ReadAloud:
        m_reading->ReadKeyPressed();
        break;
    case KeyCommand::ReplaySentence:
        m_reading->ReplayKeyPressed();
        break;
    case KeyCommand::PreviousSentence:
        m_reading->StepKeyPressed(-1);
        break;
    case KeyCommand::NextSentence:
        m_reading->StepKeyPressed(1);
        break;
    case KeyCommand::None:
    case KeyCommand::DialogDefault:
    case KeyCommand::DialogCancel:
        break;
    }
}

void TFmMain::OpenClickSound()
{
    m_music->OpenClickSound();
}

void TFmMain::LoadMusicList()
{
    m_music->LoadMusicList();
}

void TFmMain::LoadGalleryList()
{
    m_gallery->LoadGalleryList();
}

// The click callback given to the controllers ends here, so it needs m_music to be set before any
// of them uses it.
void TFmMain::ClickSound()
{
    m_music->ClickSound();
}

// The reference comes from the print controller, which the window deletes, so a caller must not
// keep it beyond the window's life.
const PageReport &TFmMain::pageReport() const
{
    return m_print->pageReport();
}

const PhotoReport &TFmMain::photoReport() const
{
    return m_print->photoReport();
}

void TFmMain::keyPressEvent(QKeyEvent *event)
{
    // Keys that a focused control did not take bubble up here; only keys that reach the
    // window itself count.
    QWidget *focus = focusWidget();
    if (focus == nullptr || focus == this)
        Guarded(errorBox(), [&] { FormKeyDown(event->key(), event->modifiers()); });
    else if (focus != Text && WindowKeyCommand(event->key(), event->modifiers()) == KeyCommand::Exit)
        // Esc that a control of an open panel left alone closes the panel all the same.
        Guarded(errorBox(), [this] { EscapePressed(); });
    QWidget::keyPressEvent(event);
}

void TFmMain::closeEvent(QCloseEvent *event)
{
    // Starts as a refusal, so if FormCloseQuery fails before giving an answer, the error is shown
    // and the window stays open.
    bool canClose = false;
    Guarded(errorBox(), [&] { FormCloseQuery(canClose); });
    if (!canClose) {
        event->ignore();
        return;
    }
    // By now closing is settled: an error in FormClose is shown, and the event is accepted all the
    // same.
    Guarded(errorBox(), [&] { FormClose(); });
    event->accept();
}

void TFmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The splash runs its own loop; start it once the window is on screen.
    if (m_state.FirstShow && !m_firstShowQueued) {
        // Set at once, because the window can be shown again before the timer fires and FormShow
        // must not be queued twice.
        m_firstShowQueued = true;
        // A zero timer fires when control is back in the event loop; with the window as its
        // context, the call is dropped if the window is destroyed first.
        QTimer::singleShot(0, this, [this] { Guarded(errorBox(), [this] { FormShow(); }); });
    }
}

void TFmMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        // Old and new state are compared so that only crossing the minimized state counts. Normal
        // to maximized calls neither handler, while minimized to normal calls OnMaximize, as does
        // minimized to maximized.
        const auto old = static_cast<QWindowStateChangeEvent *>(event)->oldState();
        if ((windowState() & Qt::WindowMinimized) && !(old & Qt::WindowMinimized))
            Guarded(errorBox(), [this] { OnMinimize(); });
        else if (!(windowState() & Qt::WindowMinimized) && (old & Qt::WindowMinimized))
            Guarded(errorBox(), [this] { OnMaximize(); });
    }
    QWidget::changeEvent(event);
}

} // namespace Lumora
