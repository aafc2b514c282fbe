// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reader's main window. It composes the page view, the toolbar and the overlay panels,
// runs the start-up sequence and the mode commands, and hands the book model what the user
// chose. Its controls are private members named as the window description names them, and
// each carries that name as its object name, so control<T>("SBNext") finds it from outside.
// The handlers live in the subsystem folder that owns them (core/navigation.cpp defines
// NextPage, media/music.cpp PlayMusic, window/modes.cpp every command that opens or closes
// an overlay).

#include "reader/book/book.h"
#include "reader/core/readerstate.h"
#include "reader/panels/aboutpanel.h"
#include "reader/panels/closepanel.h"
#include "reader/panels/contentslist.h"
#include "reader/panels/gallerypanel.h"
#include "reader/panels/musicpanel.h"
#include "reader/panels/printpanel.h"
#include "reader/panels/settingspanel.h"
#include "reader/window/modes.h"
#include "reader/window/readerservices.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>

namespace Lumora {

class Bevel;
class BitBtn;
class Button;
class Desktop;
class ErrorBox;
class ReportPreview;
class CheckBox;
class ComboBox;
class ListBox;
class MediaPlayer;
class Memo;
class Panel;
class PictureBox;
class SpeedButton;
class TextLabel;
class ReadAloud;
class Report;
class TFmLoad;
struct LayoutPass;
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
    const PageReport &pageReport() const { return *Reports1; }
    const PhotoReport &photoReport() const { return *Reports2; }

    // Commands that tests and benchmarks drive directly, by their handlers' names.
    void ShowPage(qint32 page);
    void LoadPageIndex();
    void NextPage();
    void PrevPage();
    void ImBtNextClick();
    void ImBtPrevClick();
    void FormKeyDown(int key, Qt::KeyboardModifiers shift);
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
    Panel *Panel1 = nullptr;
    Memo *LabelList = nullptr, *PageIndex = nullptr, *Text = nullptr;
    ContentsList *LBContent = nullptr;
    MediaPlayer *MPClick = nullptr;

    // The overlays, each a panel with its own controls.
    MusicPanel *PnlMus = nullptr;
    GalleryPanel *PnlFoto = nullptr;
    SettingsPanel *SettingsPan = nullptr;
    ClosePanel *PnlClose = nullptr;
    PrintPanel *PnlPrint = nullptr;
    AboutPanel *PnlAbout = nullptr;

    // The two report layouts, kept out of sight.
    std::unique_ptr<PageReport> Reports1;
    std::unique_ptr<PhotoReport> Reports2;

    // Steps of the layout pass (layout.cpp) that read the click and the two lists.
    void OpenClickSound();
    void LoadMusicList();
    void LoadGalleryList();

    Desktop &desktop() const { return *m_services.desktop; }
    ErrorBox &errorBox() const { return *m_services.errorBox; }
    ReportPreview &printPreview() const { return *m_services.printPreview; }

    // The start-up sequence's steps, shutdown and the exit confirmation.
    void FormCreate();
    void FormCloseQuery(bool &canClose);
    void FormClose();
    void RegisterFonts();
    void UnregisterFonts();
    void BtExitClick();
    void BtYesClick();
    void BtNoClick();

    // Contents list.
    void FillContents();
    void ImBtContentClick();
    void LBContentClick(qint32 page);

    // Modes (window/modes.cpp): the toolbar, the overlay of a mode, whether the page keys
    // act under the overlays now open, and the interpreter of a command's steps, handed
    // the command's own steps in order.
    QList<SpeedButton *> Toolbar() const;
    void HideToolbar();
    void ShowToolbar();
    QWidget *OverlayOf(Mode mode) const;
    bool PageKeysAct() const;
    void RunCommand(Command command, std::initializer_list<std::function<void()>> own = {});
    void ImBtAboutClick();
    void PnlAboutDblClick();

    // Music and click.
    void ClickSound();
    void PlayMusic(qint32 k);
    void OpenStartMusic();
    void SBMusClick();
    void BtSelectClick();
    void BtOffMusClick();
    void BtCloseMusClick();

    // Gallery.
    void ShowPhoto(qint32 k);
    void SBFotoClick();
    void SBFNextClick();
    void SBFPrevClick();
    void SBFCloseClick();

    // Printing.
    void ApplyPrintOptions();
    void SBPrintClick();
    void BitBtn8Click();
    void BitBtn9Click();
    void SBFPrintClick();
    void PreviewReport(const Report &report);

    // Settings.
    void SaveSettings();
    void LoadSettings();
    void SBSetClick();
    void BitBtn7Click();
    void Button1Click();
    void Button2Click();

    // Reading aloud (media/reading.cpp).
    static bool IsReadAloudKey(int key, Qt::KeyboardModifiers modifiers);
    void CreateReadAloud();
    void SpeechAvailable(bool available, const QString &reason);
    void SBReadClick();
    void StartReading();
    void StopReading();
    void PauseReading();
    void ReadingMeetsOverlay(Mode mode);
    void PageReadToEnd();
    void MarkHeard(int start, int length);

    // Screen layout.
    void LayoutMainWindow();

    void CreateControls();
    void WireEvents();

    ReaderServices m_services;
    ReaderState m_state;
    Book m_book;
    TFmLoad *m_splash = nullptr;
    bool m_firstShowQueued = false;
    ReadAloud *m_readAloud = nullptr;
    // Reading is on: the button is down and each page shown is read.
    bool m_readingOn = false;
    int m_titleLength = 0;
};

} // namespace Lumora
