// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds a main window on a fixture content tree, handing it recorders for the desktop, the
// error box and the print preview, the settings in a temporary configuration folder and
// the sound going to the silent output.

#include "bookfixture.h"
#include "recorders.h"

#include "platform/core/error.h"
#include "platform/widgets/picturebox.h"
#include "reader/core/pageview.h"
#include "reader/panels/aboutpanel.h"
#include "reader/panels/closepanel.h"
#include "reader/panels/gallerypanel.h"
#include "reader/panels/musicpanel.h"
#include "reader/panels/printpanel.h"
#include "reader/panels/settingspanel.h"
#include "reader/settings/settingsstore.h"
#include "reader/window/layout.h"
#include "reader/window/tfmmain.h"

#include <QTemporaryDir>
#include <memory>

namespace Lumora::Test {

// The registry store, with writes that fail as a failed disk write does (nothing stored,
// the error raised) for the names writeFault picks.
class FaultySettingsStore final : public RegistrySettingsStore
{
public:
    void writeInteger(const QString &name, qint32 value) override
    {
        if (writeFault && writeFault(name))
            raise(QStringLiteral("Failed to set data for '%1'").arg(name));
        RegistrySettingsStore::writeInteger(name, value);
    }

    std::function<bool(const QString &name)> writeFault;
};

class ReaderHarness
{
public:
    ReaderHarness()
    {
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        qputenv("SDL_AUDIODRIVER", "dummy");
        services.screenSize = QSize(1018, 743);
        services.desktop = &desktop;
        services.errorBox = &recorder;
        services.settings = &settings;
        services.printPreview = &preview;
    }

    // Creates the window and runs its start-up sequence.
    TFmMain &start() { return startAt(book.executable()); }

    // The same for a reader whose executable is elsewhere (its folder is the content folder).
    TFmMain &startAt(const QString &executable)
    {
        services.executablePath = executable;
        // The shared silent engine, unless the test gave its own.
        if (!services.audio)
            services.audio = TestAudioEngine();
        window = std::make_unique<TFmMain>(services);
        window->Start();
        return *window;
    }

    // The colour in the middle of the page picture.
    static QColor pictureColor(const PictureBox *box)
    {
        const QImage &img = box->picture();
        return img.isNull() ? QColor() : img.pixelColor(img.width() / 2, img.height() / 2);
    }

private:
    QTemporaryDir m_config;

public:
    BookFixture book;
    RecordingDesktop desktop;
    ErrorRecorder recorder;
    FaultySettingsStore settings;
    RecordingPreview preview;
    ReaderServices services;
    std::unique_ptr<TFmMain> window;
};

} // namespace Lumora::Test
