#pragma once
// Builds a main window on a fixture content tree, with the desktop and the error box
// replaced by recorders, the settings in a temporary configuration folder and the sound
// going to the silent output.

#include "bookfixture.h"
#include "recorders.h"

#include "platform/widgets/picturebox.h"
#include "reader/window/layout.h"
#include "reader/window/tfmmain.h"

#include <QTemporaryDir>
#include <memory>

namespace Lumora::Test {

class ReaderHarness
{
public:
    ReaderHarness()
    {
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        qputenv("SDL_AUDIODRIVER", "dummy");
        ScreenWidth = 1018;
        ScreenHeight = 743;
    }

    // Creates the window, which runs its start-up sequence.
    TFmMain &start()
    {
        window = std::make_unique<TFmMain>(book.executable());
        return *window;
    }

    // The colour in the middle of the page picture.
    static QColor pictureColor(const PictureBox *box)
    {
        const QImage &img = box->picture();
        return img.isNull() ? QColor() : img.pixelColor(img.width() / 2, img.height() / 2);
    }

    BookFixture book;
    RecordingDesktop desktop;
    ErrorRecorder recorder;
    std::unique_ptr<TFmMain> window;

private:
    QTemporaryDir m_config;
};

} // namespace Lumora::Test
