// Lumora: the reader's entry. Everything it runs lives in the reader library.

#include "platform/core/desktop.h"
#include "platform/core/fontwarmup.h"
#include "platform/media/soundlibraries.h"
#include "reader/window/layout.h"
#include "reader/window/tfmload.h"
#include "reader/window/tfmmain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Both run beside the start-up of the toolkit and the main window.
    Lumora::StartFontWarmUp();
    Lumora::StartLoadingSoundLibraries();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    Lumora::InstallRussianTranslations(app);
    Lumora::ReadScreenSize();

    const QString executable = QApplication::applicationFilePath();
    Lumora::TFmMain FmMain(executable);
    Lumora::TFmLoad FmLoad(executable, &FmMain);
    FmMain.setSplash(&FmLoad);
    FmMain.show();
    app.exec();
    return 0;
}
