// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings panel: the text size ("Мельче", "Крупнее"), the switches to remember the
// page and to start without music, and "Закрыть"; in the corners beside "Закрыть",
// the pace of reading aloud (a slider of five steps) and the pause after each sentence; in
// the free corner right of the title "Настройки", the family lock's switch.

#include "platform/widgets/panel.h"

class QSlider;

namespace Lumora {

class BitBtn;
class Button;
class CheckBox;
class TextLabel;

class SettingsPanel : public Panel
{
    Q_OBJECT

public:
    explicit SettingsPanel(QWidget *parent = nullptr);

    CheckBox *PageMem = nullptr;
    BitBtn *BitBtn7 = nullptr;
    CheckBox *NoMusic = nullptr;
    Button *Button1 = nullptr, *Button2 = nullptr;
    TextLabel *LbPace = nullptr;
    QSlider *PaceBar = nullptr;
    CheckBox *SentencePause = nullptr;
    // The family lock's switch, in the free corner right of the title.
    CheckBox *FamilyLock = nullptr;

signals:
    void closeRequested(); // "Закрыть"
    void smallerRequested(); // "Мельче"
    void largerRequested(); // "Крупнее"
};

} // namespace Lumora
