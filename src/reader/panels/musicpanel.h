// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The music panel: the music list, "Отключить", "Включить" and "Закрыть", and the player
// the background music sounds through.

#include "platform/widgets/panel.h"

#include <memory>

namespace Lumora {

class AudioEngine;
class BitBtn;
class ComboBox;
class MediaPlayer;

class MusicPanel : public Panel
{
    Q_OBJECT

public:
    // The player sounds through audio.
    MusicPanel(std::shared_ptr<AudioEngine> audio, QWidget *parent = nullptr);

    MediaPlayer *MPMus = nullptr;
    ComboBox *CBMus = nullptr;
    BitBtn *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;

signals:
    void offRequested(); // "Отключить"
    // "Включить", or an entry picked in the list.
    void playRequested();
    void closeRequested(); // "Закрыть"
};

} // namespace Lumora
