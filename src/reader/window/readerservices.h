// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the reader is handed rather than reaching for it: its own executable (whose folder
// is the content folder), the screen's full size as read once at program start, and the
// services it talks to. The program passes the real ones; tests pass recorders. None is
// owned; each outlives the windows given it.

#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace Lumora {

class AudioEngine;
class Desktop;
class ErrorBox;
class ReportPreview;
class SettingsStore;

struct ReaderServices
{
    QString executablePath;
    QSize screenSize;
    Desktop *desktop = nullptr;
    ErrorBox *errorBox = nullptr;
    SettingsStore *settings = nullptr;
    ReportPreview *printPreview = nullptr;
    // The mixer the click and the music play through.
    std::shared_ptr<AudioEngine> audio;
    // The speech library reading aloud opens; empty for the system's own.
    QString speechLibrary;
    // Closes the sound output for good; the exit runs it just before the process ends, since
    // nothing after that runs. The program passes the mixer's shutdown.
    std::function<void()> closeSound;
};

} // namespace Lumora
