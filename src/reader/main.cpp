// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lumora: the reader's entry. It makes the services the reader talks to, reads the screen
// size once, builds the main window and the splash and runs their start-up. Everything
// else lives in the reader library.

#include "platform/bitmap/picturepreload.h"
#include "platform/core/desktop.h"
#include "platform/core/displaycheck.h"
#include "platform/core/errorbox.h"
#include "platform/core/fontwarmup.h"
#include "platform/core/paths.h"
#include "platform/core/programlog.h"
#include "platform/core/runtimefolder.h"
#include "platform/core/sessionbus.h"
#include "platform/core/windowclass.h"
#include "platform/media/audioengine.h"
#include "platform/media/soundlibraries.h"
#include "platform/report/reportpreview.h"
#include "reader/align/aligncommand.h"
#include "reader/check/checkcommand.h"
#include "reader/command/readercommand.h"
#include "reader/export/epubcommand.h"
#include "reader/import/importcommand.h"
#include "reader/settings/settingsstore.h"
#include "reader/window/layout.h"
#include "reader/window/tfmload.h"
#include "reader/window/tfmmain.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

namespace {

// The sound starts when the splash has painted, or this long after the window is shown.
constexpr std::chrono::milliseconds SoundStartAtLatest { 1500 };

using CommandMain = int (*)(const QStringList &, const QString &, QTextStream &, QTextStream &);

CommandMain CommandMainFor(Lumora::ReaderCommand::Kind kind)
{
    using K = Lumora::ReaderCommand::Kind;
    switch (kind) {
    case K::Check:
        return Lumora::RunContentCheck;
    case K::Align:
        return [](const QStringList &a, const QString &f, QTextStream &o, QTextStream &e) {
            return Lumora::RunAlign(a, f, o, e);
        };
    case K::ExportEpub:
        return Lumora::RunExportEpub;
    case K::Import:
        return Lumora::RunImport;
    default:
        break;
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    // Decided before anything opens: an option the reader does not know never starts it.
    const Lumora::ReaderCommand command = Lumora::ParseReaderCommand(argc, argv);
    if (command.kind == Lumora::ReaderCommand::Kind::Help) {
        std::fputs(Lumora::ReaderUsage().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (command.kind == Lumora::ReaderCommand::Kind::Version) {
        std::puts("Lumora " LUMORA_VERSION);
        return 0;
    }
    if (command.kind == Lumora::ReaderCommand::Kind::Fault) {
        std::fprintf(stderr, "Lumora: %s\n%s", command.fault.toLocal8Bit().constData(),
            Lumora::ReaderUsage().toLocal8Bit().constData());
        return 2;
    }
    if (const CommandMain commandMain = CommandMainFor(command.kind)) {
        // A run outside a login session gets a private runtime folder instead of a warning.
        Lumora::EnsureRuntimeFolder(QDir::tempPath());
        // No window and no sound output. The check, the import and the export measure the
        // page text with the book's fonts, which needs the font database of a GUI
        // application: the offscreen platform gives it with no display at all.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return commandMain(QCoreApplication::arguments().mid(1),
            QFileInfo(QCoreApplication::applicationFilePath()).absolutePath(), out, err);
    }
    // The toolkit would abort without a display; one line says why instead.
    if (const QString problem = Lumora::DisplayProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "Lumora: %s\n", problem.toLocal8Bit().constData());
        return 1;
    }
    // What the reader notes about its sound and voice goes to its log, not the terminal; a
    // run outside a login session gets a private runtime folder instead of a warning.
    Lumora::StartProgramLog(Lumora::ProgramLogPath(QStringLiteral("lumora")),
        { QStringLiteral("lumora.media."), QStringLiteral("lumora.speech") });
    Lumora::EnsureRuntimeFolder(QDir::tempPath());
    // All three run beside the start-up of the toolkit and the main window; all are done long
    // before the end, which waits for them all the same.
    std::jthread fontWarmUp = Lumora::StartFontWarmUp();
    std::jthread soundLibraries = Lumora::StartLoadingSoundLibraries();
    std::jthread sessionBus = Lumora::StartSessionBusConnection();
    // An X server that does not answer is found by the toolkit as it connects.
    auto displayFailure = std::make_optional<Lumora::DisplayFailureReport>("Lumora");
    QApplication app(argc, argv);
    displayFailure.reset();
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    // Ties the windows to the book's menu entry: desktops show its icon and name on them.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMORA_APP_ID));
    Lumora::SetWindowClass(QStringLiteral(LUMORA_APP_ID));
    Lumora::InstallRussianTranslations(app);

    const std::unique_ptr<Lumora::Desktop> desktop = Lumora::CreateSystemDesktop();
    Lumora::MessageErrorBox errorBox;
    Lumora::RegistrySettingsStore settings(QFileInfo(QApplication::applicationFilePath()).absolutePath());
    Lumora::ReportPreview printPreview;
    // Made before the window, which opens and plays its sounds in the start-up; the output
    // and the SoundFont start once the splash is on screen (below), so that they do not
    // compete with the start for the processor. It stops its output when main returns,
    // before the libraries under it go.
    Lumora::AudioEngine::Options audioOptions;
    audioOptions.startWhenTold = true;
    const auto audio = std::make_shared<Lumora::AudioEngine>(audioOptions);

    Lumora::ReaderServices services;
    services.executablePath = QApplication::applicationFilePath();
    services.screenSize = Lumora::ReadScreenSize();
    // The splash picture is decoded on a worker thread while the window builds its controls;
    // the splash takes it from there. The window's own pictures are read when it first
    // paints, under the splash.
    auto splashPicture = std::make_shared<Lumora::PicturePreload>(Lumora::FolderOf(services.executablePath),
        QList<Lumora::PicturePreload::Job> { { Lumora::TFmLoad::PicturePath(services.executablePath), QSize() } });
    services.desktop = desktop.get();
    services.errorBox = &errorBox;
    services.settings = &settings;
    services.printPreview = &printPreview;
    services.audio = audio;
    // The window's close ends the process at once: the threads end here, before it.
    services.closeSound = [audio, &fontWarmUp, &soundLibraries, &sessionBus] {
        audio->shutdown();
        for (std::jthread *thread : { &fontWarmUp, &soundLibraries, &sessionBus })
            if (thread->joinable())
                thread->join();
    };

    Lumora::TFmMain FmMain(services);
    FmMain.Start();
    Lumora::TFmLoad FmLoad(errorBox, &FmMain);
    FmLoad.Start(services.executablePath, splashPicture.get());
    splashPicture.reset();
    FmMain.setSplash(&FmLoad);
    // Queued, so that the splash's first frame reaches the screen before the sound starts;
    // should the splash never paint, the sound starts a little later all the same.
    QObject::connect(
        &FmLoad, &Lumora::TFmLoad::firstPainted, &FmLoad, [audio] { audio->start(); }, Qt::QueuedConnection);
    QTimer::singleShot(SoundStartAtLatest, &app, [audio] { audio->start(); });
    FmMain.show();
    app.exec();
    audio->shutdown();
    return 0;
}
