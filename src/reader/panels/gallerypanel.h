// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gallery: one picture or map at a time with its description, the buttons to the next
// and previous item, to close and to print, and the item list kept out of sight.

#include "platform/widgets/panel.h"

namespace Lumora {

class ListBox;
class Memo;
class PictureBox;
class SpeedButton;

class GalleryPanel : public Panel
{
    Q_OBJECT

public:
    explicit GalleryPanel(QWidget *parent = nullptr);

    SpeedButton *SBFNext = nullptr, *SBFPrev = nullptr, *SBFClose = nullptr;
    PictureBox *ImFoto = nullptr;
    SpeedButton *SBFPrint = nullptr;
    ListBox *LBFList = nullptr;
    Memo *MmFDiz = nullptr;

signals:
    void nextRequested();
    void previousRequested();
    void closeRequested();
    void printRequested();
};

} // namespace Lumora
