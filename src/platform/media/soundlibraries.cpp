#include "platform/media/soundlibraries.h"

#include "platform/core/error.h"
#include "platform/media/soundcalls.h"

#include <QString>

#include <dlfcn.h>

#include <mutex>
#include <thread>

namespace Lumora {

namespace {

// One library: opened once, by whichever thread asks first; the others wait for it.
template<typename Calls>
class Library
{
public:
    using Fill = bool (*)(void *handle, Calls &calls);

    Library(const char *fileName, Fill fill)
        : m_fileName(fileName)
        , m_fill(fill)
    {
    }

    void load()
    {
        std::call_once(m_once, [this] {
            // Kept open for the whole run: the program may need it again at any time.
            void *handle = dlopen(m_fileName, RTLD_NOW | RTLD_LOCAL);
            if (!handle) {
                const char *why = dlerror();
                m_error = QString::fromLocal8Bit(why ? why : "not found");
                return;
            }
            if (!m_fill(handle, m_calls)) {
                const char *why = dlerror();
                m_error = QString::fromLocal8Bit(why ? why : "a function is missing");
            }
        });
    }

    const Calls &calls()
    {
        load();
        if (!m_error.isEmpty())
            raise(QStringLiteral("The sound library %1 cannot be loaded (%2)")
                      .arg(QString::fromLatin1(m_fileName), m_error));
        return m_calls;
    }

private:
    const char *m_fileName;
    Fill m_fill;
    std::once_flag m_once;
    Calls m_calls;
    QString m_error;
};

#define LUMORA_RESOLVE(name)                                                                                           \
    calls.name = reinterpret_cast<decltype(calls.name)>(dlsym(handle, #name));                                         \
    if (!calls.name)                                                                                                   \
        return false;

bool fillFluidSynth(void *handle, FluidSynthCalls &calls)
{
    LUMORA_FLUIDSYNTH_CALLS(LUMORA_RESOLVE)
    return true;
}

bool fillSndfile(void *handle, SndfileCalls &calls)
{
    LUMORA_SNDFILE_CALLS(LUMORA_RESOLVE)
    return true;
}

bool fillSdl(void *handle, SdlCalls &calls)
{
    LUMORA_SDL_CALLS(LUMORA_RESOLVE)
    return true;
}

#undef LUMORA_RESOLVE

// The file names are the libraries' sonames, found when the program was configured. The
// objects are never destroyed: the loading thread may still be at work when the program ends.
Library<FluidSynthCalls> &fluidSynthLibrary()
{
    static auto *library = new Library<FluidSynthCalls>(LUMORA_FLUIDSYNTH_SONAME, fillFluidSynth);
    return *library;
}

Library<SndfileCalls> &sndfileLibrary()
{
    static auto *library = new Library<SndfileCalls>(LUMORA_SNDFILE_SONAME, fillSndfile);
    return *library;
}

Library<SdlCalls> &sdlLibrary()
{
    static auto *library = new Library<SdlCalls>(LUMORA_SDL_SONAME, fillSdl);
    return *library;
}

} // namespace

void StartLoadingSoundLibraries()
{
    // The objects exist before the thread starts, so that it never races to create them.
    auto &fluid = fluidSynthLibrary();
    auto &sound = sndfileLibrary();
    auto &output = sdlLibrary();
    std::thread([&fluid, &sound, &output] {
        // libsndfile first: the click sound is the first sound the reader opens.
        sound.load();
        output.load();
        fluid.load();
    }).detach();
}

const FluidSynthCalls &fluidSynth()
{
    return fluidSynthLibrary().calls();
}

const SndfileCalls &sndfile()
{
    return sndfileLibrary().calls();
}

const SdlCalls &sdl()
{
    return sdlLibrary().calls();
}

} // namespace Lumora
