// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings panel and the three stored values: remember the page, the page itself, and
// no music at start. The text-size buttons change three fonts together in steps of 4 points.

#include "reader/window/tfmmain.h"

#include "platform/core/error.h"
#include "platform/core/errorbox.h"
#include "platform/widgets/checkbox.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/listbox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "reader/readaloud/readaloud.h"
#include "reader/settings/settingsstore.h"

namespace Lumora {

namespace {

void openSettingsKey(SettingsStore &store, ErrorBox &errorBox)
{
    // A damaged settings file was set aside and a fresh one started: say so once.
    const QString problem = store.open();
    if (!problem.isEmpty())
        errorBox.show(problem);
}

} // namespace

void TFmMain::SaveSettings()
{
    SettingsStore &registry = *m_services.settings;
    openSettingsKey(registry, errorBox());
    registry.writeInteger(QStringLiteral("SavePage"), m_book.SavePage() ? 1 : 0);
    registry.writeInteger(QStringLiteral("PageNum"), m_book.CurrentPage());
    registry.writeInteger(QStringLiteral("Music"), m_book.NoMusic() ? 1 : 0);
    registry.writeInteger(QStringLiteral("SpeechRate"), m_readAloud->rate());
}

void TFmMain::LoadSettings()
{
    SettingsStore &registry = *m_services.settings;
    openSettingsKey(registry, errorBox());
    if (registry.valueExists(QStringLiteral("SavePage")))
        SettingsPan->PageMem->setChecked(registry.readInteger(QStringLiteral("SavePage")) != 0);
    if (registry.valueExists(QStringLiteral("Music")))
        SettingsPan->NoMusic->setChecked(registry.readInteger(QStringLiteral("Music")) != 0);
    // The voice's words per minute; the reader clamps a stored value to the voice's range.
    if (registry.valueExists(QStringLiteral("SpeechRate")))
        m_readAloud->setRate(registry.readInteger(QStringLiteral("SpeechRate")));
    if (registry.valueExists(QStringLiteral("PageNum")) && m_book.SavePage()) {
        const qint32 page = registry.readInteger(QStringLiteral("PageNum"));
        // A page the book no longer has is ignored: the reader opens at page 1 as usual.
        if (m_book.HasPage(page)) {
            m_book.setCurrentPage(page);
            ShowPage(m_book.CurrentPage());
        }
    }
}

void TFmMain::Button1Click()
{
    if (FontPoints(Text) <= 11)
        return;
    SetFontPoints(Text, FontPoints(Text) - 4);
    SetFontPoints(PnlAbout->MmA, FontPoints(PnlAbout->MmA) - 4);
    SetFontPoints(LBContent, FontPoints(LBContent) - 4);
}

void TFmMain::Button2Click()
{
    if (FontPoints(Text) >= 19)
        return;
    SetFontPoints(Text, FontPoints(Text) + 4);
    SetFontPoints(PnlAbout->MmA, FontPoints(PnlAbout->MmA) + 4);
    SetFontPoints(LBContent, FontPoints(LBContent) + 4);
}

} // namespace Lumora
