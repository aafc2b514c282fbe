// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/audiooutput.h"

#include "platform/core/error.h"
#include "platform/core/threadname.h"
#include "platform/media/audioformat.h"
#include "platform/media/soundcalls.h"

#include <QLoggingCategory>

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <vector>

namespace Lumora {

namespace {

Q_LOGGING_CATEGORY(lcOutput, "lumora.media.output", QtInfoMsg)

// SDL's set-up calls share global state (hints, the subsystem count); engines may start
// on several threads at once.
std::mutex sdlMutex;

// alsa-lib prints every step of a failed probe (a missing card, a missing configuration) to
// stderr, eight lines on a machine without sound. SDL opens the library by its soname; opened
// here first, the same library takes a handler that keeps those lines for the debug log.
using AlsaErrorHandler = void (*)(const char *file, int line, const char *function, int err, const char *fmt, ...);

void alsaMessage(const char *file, int line, const char *function, int, const char *fmt, ...)
{
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    qCDebug(lcOutput, "ALSA %s:%d (%s): %s", file, line, function, text);
}

void quietenAlsa()
{
    static std::once_flag once;
    std::call_once(once, [] {
        void *alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!alsa)
            return;
        using SetHandler = int (*)(AlsaErrorHandler);
        if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler")))
            set(alsaMessage);
        // Kept open: the handler must outlive every use of the library.
    });
}

// Said once a run, however many outputs start.
void noteSilentOutput(const char *reason, const char *detail)
{
    static std::atomic_bool said = false;
    if (!said.exchange(true))
        qCInfo(lcOutput, "no sound output (%s: %s): sound plays into silence, in time", reason, detail);
}

void sdlCallback(void *userData, Uint8 *stream, int bytes)
{
    const auto &pull = *static_cast<AudioOutput::Pull *>(userData);
    pull(reinterpret_cast<float *>(stream), bytes / int(sizeof(float) * Audio::Channels));
}

} // namespace

AudioOutput::AudioOutput(Pull pull)
    : m_pull(std::move(pull))
{
}

AudioOutput::~AudioOutput()
{
    {
        std::lock_guard lock(sdlMutex);
        if (m_device != 0)
            sdl().SDL_CloseAudioDevice(m_device);
        if (m_sdlInitialised)
            sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // SDL keeps its hints until it quits altogether; nothing else in the program uses it.
        if (m_triedSdl && sdl().SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
            sdl().SDL_Quit();
        if (m_triedSdl)
            sdl().SDL_TLSCleanup();
    }
    if (m_thread.joinable()) {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
}

void AudioOutput::start(Kind kind, const QString &applicationName)
{
    const bool onSdl = kind == Kind::Automatic && startSdl(applicationName);
    if (m_triedSdl) {
        // SDL frees a thread's error text by itself only on the threads it made.
        std::lock_guard lock(sdlMutex);
        sdl().SDL_TLSCleanup();
    }
    if (!onSdl)
        startSilent();
}

bool AudioOutput::startSdl(const QString &applicationName)
{
    std::lock_guard lock(sdlMutex);
    try {
        sdl();
    } catch (const Error &e) {
        noteSilentOutput("no SDL", qPrintable(e.message()));
        return false;
    }
    // From here on SDL is loaded, which the clean-up relies on.
    m_triedSdl = true;
    // SDL would otherwise take over SIGINT and SIGTERM, and the program would no longer
    // end on them.
    sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!applicationName.isEmpty())
        sdl().SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, applicationName.toUtf8().constData());
    quietenAlsa();
    if (sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        noteSilentOutput("no SDL audio", sdl().SDL_GetError());
        return false;
    }
    m_sdlInitialised = true;
    const char *driver = sdl().SDL_GetCurrentAudioDriver();
    const QString driverName = QString::fromUtf8(driver ? driver : "");
    // The dummy driver discards samples without keeping time; the silent sink keeps it.
    if (driverName == QLatin1String("dummy")) {
        sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_sdlInitialised = false;
        return false;
    }

    SDL_AudioSpec want {};
    want.freq = Audio::SampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = Audio::Channels;
    want.samples = Audio::BufferFrames;
    want.callback = sdlCallback;
    want.userdata = &m_pull;
    SDL_AudioSpec have {};
    // No changes allowed: SDL converts to whatever the card wants behind the callback.
    m_device = sdl().SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0) {
        noteSilentOutput("no SDL audio device", sdl().SDL_GetError());
        sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_sdlInitialised = false;
        return false;
    }
    m_name = QStringLiteral("SDL ") + driverName;
    sdl().SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void AudioOutput::startSilent()
{
    m_name = QStringLiteral("silent");
    m_thread = std::thread([this] {
        NameThisThread("lumora-silent");
        runSilent();
    });
}

void AudioOutput::runSilent()
{
    using Clock = std::chrono::steady_clock;
    std::vector<float> buffer(size_t(Audio::BufferFrames) * Audio::Channels);
    // Deadlines are counted from one origin so that rounding never accumulates into drift.
    auto origin = Clock::now();
    qint64 buffers = 0;
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        lock.unlock();
        m_pull(buffer.data(), Audio::BufferFrames);
        lock.lock();
        ++buffers;
        auto deadline
            = origin + std::chrono::nanoseconds(buffers * Audio::BufferFrames * 1'000'000'000LL / Audio::SampleRate);
        // After a long stall (a suspended process) start afresh instead of racing to catch up.
        if (Clock::now() - deadline > std::chrono::milliseconds(200)) {
            origin = Clock::now();
            buffers = 0;
            deadline = origin;
        }
        m_wake.wait_until(lock, deadline, [this] { return m_stopping; });
    }
}

} // namespace Lumora
