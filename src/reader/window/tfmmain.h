// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reader's main window. It composes: it builds the controls from the window
// description, runs the layout pass, the start-up sequence and the mode commands, and wires
// the subsystems' controllers together in one place (fmmain_events.cpp). The controllers
// do the work: the page view and navigation (core/), music and the click, the gallery and
// reading aloud (media/), printing (print/) and settings (settings/). Each is handed the
// book model, the controls it drives and the services it needs.
//
// Every control carries the name the window description gives it as its object name, so
// control<T>("SBNext") finds it from outside; those the window and its controllers drive are
// private members of that name.

#include "reader/book/book.h"
#include "reader/core/readerstate.h"
#include "reader/keys/keymap.h"
#include "reader/window/modes.h"
#include "reader/window/readerservices.h"

#include <QList>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>

namespace Lumora {

enum class StartStep;
class AboutPanel;
class ClosePanel;
class ContentsList;
class FamilyLock;
class GalleryController;
class GalleryPanel;
class GatePanel;
class Memo;
class MediaPlayer;
class MusicController;
class MusicPanel;
class PageView;
class PictureBox;
class PrintController;
class PrintPanel;
class ReadingController;
class SettingsController;
class SettingsPanel;
class SpeedButton;
class TextLabel;
class TextSizeFollower;
class TFmLoad;
struct LayoutPass;
struct OverlayPanels;
struct WindowDescription;
struct PageReport;
struct PhotoReport;

class TFmMain : public QWidget
{
    Q_OBJECT

public:
    // Builds the window and its controls; nothing is read from disk until Start.
    explicit TFmMain(const ReaderServices &services, QWidget *parent = nullptr);
    ~TFmMain() override;

    // The start-up sequence: an error ends it at its step and is shown; the window is
    // still shown afterwards.
    void Start();

    ReaderState &state() { return m_state; }
    const ReaderState &state() const { return m_state; }
    Book &book() { return m_book; }
    const Book &book() const { return m_book; }
    void setSplash(TFmLoad *splash) { m_splash = splash; }

    // A control of the window or of one of its panels by its object name; null when none.
    template <typename T> T *control(const char *name) const { return findChild<T *>(QLatin1String(name)); }

    // The two report layouts the print commands fill.
    const PageReport &pageReport() const;
    const PhotoReport &photoReport() const;

    // The page view and navigation, which tests and benchmarks drive directly.
    PageView &pageView() const { return *m_pageView; }
    // The family lock and its gate.
    FamilyLock &familyLock() const { return *m_lock; }

    // A key that reaches the window: the page keys where the mode lets them act, and the
    // read-aloud key where its button is.
    void FormKeyDown(int key, Qt::KeyboardModifiers shift);
    // A command of the key map, from a key or a touch.
    void RunKeyCommand(KeyCommand command);
    void FormShow();
    void OnMinimize();
    void OnMaximize();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend struct LayoutPass;
    friend struct OverlayPanels;
    friend struct WindowDescription;

    // Window decoration and page area.
    PictureBox *ImBG = nullptr, *ImRushT = nullptr, *ImBottom = nullptr, *ImTop = nullptr, *ImLeft = nullptr,
               *ImRight = nullptr, *ImMiddleBottom = nullptr, *ImTopMiddle = nullptr, *ImMiddle = nullptr,
               *ImRushB = nullptr, *Img = nullptr, *ImGreen = nullptr, *ImRushTT = nullptr, *ImRushBT = nullptr,
               *ImBottomRight = nullptr, *ImBottomLeft = nullptr, *ImTopRight = nullptr, *ImTopLeft = nullptr;
    TextLabel *Label = nullptr, *LbPNum = nullptr;

    // Toolbar.
    SpeedButton *SBAbout = nullptr, *SBMus = nullptr, *SBPrev = nullptr, *SBContent = nullptr, *SBNext = nullptr,
                *SBClose = nullptr, *SBFoto = nullptr, *SBSet = nullptr, *SBPrint = nullptr, *SBRead = nullptr;

    // Windowed children of the window.
    Memo *Text = nullptr;
    ContentsList *LBContent = nullptr;
    MediaPlayer *MPClick = nullptr;

    // The overlays, each a panel with its own controls, built by the table of overlay panels
    // (overlaypanels.cpp), which keeps them here back to front; the controllers take theirs.
    QList<QWidget *> m_panels;
    MusicPanel *PnlMus = nullptr;
    GalleryPanel *PnlFoto = nullptr;
    SettingsPanel *SettingsPan = nullptr;
    ClosePanel *PnlClose = nullptr;
    PrintPanel *PnlPrint = nullptr;
    AboutPanel *PnlAbout = nullptr;
    // Above them all, the grown-up's gate of the family lock.
    GatePanel *PnlGate = nullptr;

    // Steps of the layout pass (layout.cpp) that read the click and the two lists.
    void OpenClickSound();
    void LoadMusicList();
    void LoadGalleryList();

    Desktop &desktop() const { return *m_services.desktop; }
    ErrorBox &errorBox() const { return *m_services.errorBox; }

    // The start-up sequence's steps, shutdown and the exit confirmation.
    void FormCreate();
    void RunStartStep(StartStep step);
    void FormCloseQuery(bool &canClose);
    void FormClose();
    void RegisterFonts();
    void UnregisterFonts();
    void BtExitClick();
    void BtYesClick();
    void BtNoClick();
    void ClickSound();

    // Modes (window/modes.cpp): the toolbar, the overlay of a mode, whether the page keys
    // act under the overlays now open, and the interpreter of a command's steps, handed
    // the command's own steps in order. The handlers open and close the overlays.
    QList<SpeedButton *> Toolbar() const;
    void HideToolbar();
    void ShowToolbar();
    QWidget *OverlayOf(Mode mode) const { return m_overlays[std::size_t(mode)]; }
    bool PageKeysAct() const;
    void RunCommand(Command command, std::initializer_list<std::function<void()>> own = {});
    // Esc that no panel's cancel button took: the overlay on top closes as its own close
    // button closes it; on the bare page it asks to leave, as the Exit button does.
    void EscapePressed();
    void ImBtContentClick();
    void LBContentClick(qint32 page);
    void ImBtAboutClick();
    void PnlAboutDblClick();
    void SBMusClick();
    void BtSelectClick();
    void BtOffMusClick();
    void BtCloseMusClick();
    void SBFotoClick();
    void SBFCloseClick();
    void SBSetClick();
    void BitBtn7Click();
    void SBPrintClick();
    void BitBtn8Click();

    // Screen layout.
    void LayoutMainWindow();

    void CreateControls();
    void FindOverlays();
    void CreateControllers();
    void WireEvents();

    ReaderServices m_services;
    ReaderState m_state;
    Book m_book;
    TFmLoad *m_splash = nullptr;
    bool m_firstShowQueued = false;
    // Each mode's overlay, found by the name the mode table gives it; null for the page.
    std::array<QWidget *, ModeCount> m_overlays {};

    // The subsystems, each handed the book and its controls.
    PageView *m_pageView = nullptr;
    MusicController *m_music = nullptr;
    GalleryController *m_gallery = nullptr;
    PrintController *m_print = nullptr;
    SettingsController *m_settings = nullptr;
    ReadingController *m_reading = nullptr;
    std::unique_ptr<TextSizeFollower> m_textSize;
    FamilyLock *m_lock = nullptr;
};

} // namespace Lumora
