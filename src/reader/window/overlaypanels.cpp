// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the window's overlay panels.

#include "reader/window/overlaypanels.h"

#include "platform/core/guard.h"
#include "reader/media/gallerycontroller.h"
#include "reader/panels/aboutpanel.h"
#include "reader/panels/closepanel.h"
#include "reader/panels/gallerypanel.h"
#include "reader/panels/gatepanel.h"
#include "reader/panels/musicpanel.h"
#include "reader/panels/printpanel.h"
#include "reader/panels/settingspanel.h"
#include "reader/print/printcontroller.h"
#include "reader/settings/familylock.h"
#include "reader/settings/settingscontroller.h"
#include "reader/window/tfmmain.h"

#include <span>

namespace Lumora {

namespace {

// A command of a panel to its handler, through the guard, which shows its error in the error
// box.
template <typename Sender, typename Signal, typename Handler>
void on(TFmMain &w, ErrorBox &box, Sender *sender, Signal signal, Handler handler)
{
    ConnectGuarded(sender, signal, &w, box, handler);
}

} // namespace

// One panel's three functions. They are plain function pointers, so a row's lambdas can capture
// nothing and get the window as an argument at each call.
struct OverlayPanels::Row
{
    // Makes the panel, a child of the window, and keeps it where the window holds it.
    QWidget *(*build)(TFmMain &w);
    // Takes the panel from the window's member as the signals' sender, so build must have run
    // first.
    void (*wire)(TFmMain &w, ErrorBox &box);
    // Esc while it is the topmost panel open; null: Esc passes it by.
    void (*escape)(TFmMain &w);
};

// A row's place counts twice: it gives the stacking, and it is the index of the row's panel in
// m_panels.
std::span<const OverlayPanels::Row> OverlayPanels::Rows()
{
    // Static because the span handed back only points at the array; a plain local would be gone on
    // return.
    static const Row rows[] = {
        {
            [](TFmMain &w) -> QWidget * { return w.PnlMus = new MusicPanel(w.m_services.audio, &w); },
            [](TFmMain &w, ErrorBox &box) {
                // The chosen music starts before the panel is hidden (PlayChosenMusic), so an
                // error there leaves the panel open with the toolbar already back.
                on(w, box, w.PnlMus, &MusicPanel::playRequested, [&w] { w.BtSelectClick(); });
                // CloseMusic has no Own step, so closing does not call the music controller.
                on(w, box, w.PnlMus, &MusicPanel::closeRequested, [&w] { w.BtCloseMusClick(); });
                // "Отключить" drops its own errors; the guard still stands behind it.
                on(w, box, w.PnlMus, &MusicPanel::offRequested, [&w] { w.BtOffMusClick(); });
            },
            [](TFmMain &w) { w.BtOffMusClick(); },
        },
        {
            [](TFmMain &w) -> QWidget * { return w.PnlFoto = new GalleryPanel(&w); },
            [](TFmMain &w, ErrorBox &box) {
                // Turning photos changes no mode, so it goes straight to the controller without
                // RunCommand.
                on(w, box, w.PnlFoto, &GalleryPanel::nextRequested, [&w] { w.m_gallery->SBFNextClick(); });
                on(w, box, w.PnlFoto, &GalleryPanel::previousRequested, [&w] { w.m_gallery->SBFPrevClick(); });
                on(w, box, w.PnlFoto, &GalleryPanel::closeRequested, [&w] { w.SBFCloseClick(); });
                // The print runs as the callback given to the family lock, the same way
                // BtExitClick opens the close confirmation.
                on(w, box, w.PnlFoto, &GalleryPanel::printRequested,
                    [&w] { w.m_lock->Ask([&w] { w.m_print->SBFPrintClick(); }); });
            },
            [](TFmMain &w) { w.SBFCloseClick(); },
        },
        {
            [](TFmMain &w) -> QWidget * { return w.SettingsPan = new SettingsPanel(&w); },
            [](TFmMain &w, ErrorBox &box) {
                // SaveOnClose runs before HideOverlay, so if it throws, the panel stays open.
                on(w, box, w.SettingsPan, &SettingsPanel::closeRequested, [&w] { w.BitBtn7Click(); });
                on(w, box, w.SettingsPan, &SettingsPanel::smallerRequested, [&w] { w.m_settings->Button1Click(); });
                on(w, box, w.SettingsPan, &SettingsPanel::largerRequested, [&w] { w.m_settings->Button2Click(); });
            },
            [](TFmMain &w) { w.BitBtn7Click(); },
        },
        {
            [](TFmMain &w) -> QWidget * { return w.PnlClose = new ClosePanel(&w); },
            [](TFmMain &w, ErrorBox &box) {
                // Goes round the mode table: it saves the settings, sets ExitConfirmed and closes
                // the window, which FormCloseQuery then lets through.
                on(w, box, w.PnlClose, &ClosePanel::confirmed, [&w] { w.BtYesClick(); });
                on(w, box, w.PnlClose, &ClosePanel::declined, [&w] { w.BtNoClick(); });
            },
            // The window answers Esc itself while the confirmation asks.
            nullptr,
        },
        {
            [](TFmMain &w) -> QWidget * { return w.PnlPrint = new PrintPanel(&w); },
            [](TFmMain &w, ErrorBox &box) {
                on(w, box, w.PnlPrint, &PrintPanel::closeRequested, [&w] { w.BitBtn8Click(); });
                on(w, box, w.PnlPrint, &PrintPanel::printRequested, [&w] { w.m_print->BitBtn9Click(); });
            },
            [](TFmMain &w) { w.BitBtn8Click(); },
        },
        {
            [](TFmMain &w) -> QWidget * { return w.PnlAbout = new AboutPanel(&w); },
            [](TFmMain &w, ErrorBox &box) {
                // The About mode writes its own title, so its closing command ends by showing the
                // current page again.
                on(w, box, w.PnlAbout, &AboutPanel::closeRequested, [&w] { w.PnlAboutDblClick(); });
            },
            [](TFmMain &w) { w.PnlAboutDblClick(); },
        },
    };
    return rows;
}

// Qt puts a later child above its earlier siblings, so creation order is stacking order. To be run
// once, as each run appends to m_panels.
void OverlayPanels::Build(TFmMain &w)
{
    for (const Row &row : Rows())
        w.m_panels.append(row.build(w));
    // Kept out of m_panels, so EscapeTopmost never meets it; EscapePressed asks the lock about the
    // gate beforehand.
    w.PnlGate = new GatePanel(&w);
}

void OverlayPanels::Wire(TFmMain &w)
{
    for (const Row &row : Rows())
        row.wire(w, w.errorBox());
}

bool OverlayPanels::EscapeTopmost(TFmMain &w)
{
    const std::span<const Row> rows = Rows();
    // Counts down from the front without an unsigned index passing below zero in the body: six
    // rows give 5, 4, 3, 2, 1, 0.
    for (std::size_t i = rows.size(); i-- > 0;) {
        // isHidden reads the panel's own state, whether or not the window itself is on screen.
        if (rows[i].escape && !w.m_panels.at(qsizetype(i))->isHidden()) {
            rows[i].escape(w);
            return true;
        }
    }
    // EscapePressed then falls back to BtExitClick, which also covers the contents list, as that
    // has no row here.
    return false;
}

} // namespace Lumora
