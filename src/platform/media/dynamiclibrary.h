#pragma once
// A shared library opened while the program runs: opened once, by whichever thread asks
// first (the others wait for it), and kept open for the rest of the run. Calls is a struct
// of function pointers that Fill looks up in the opened library.
//
// calls() raises "The sound library %1 cannot be loaded (%2)", %1 the library's file name
// and %2 the system's reason, when the library cannot be opened or lacks a function.

#include "platform/core/error.h"

#include <QString>

#include <dlfcn.h>

#include <mutex>

namespace Lumora {

template <typename Calls> class DynamicLibrary
{
public:
    // Looks up every function in handle; false when one is missing.
    using Fill = bool (*)(void *handle, Calls &calls);

    DynamicLibrary(const char *fileName, Fill fill)
        : m_fileName(fileName)
        , m_fill(fill)
    {
    }

    void load()
    {
        std::call_once(m_once, [this] {
            void *handle = dlopen(m_fileName, RTLD_NOW | RTLD_LOCAL);
            if (!handle) {
                m_error = reason(QStringLiteral("not found"));
                return;
            }
            if (!m_fill(handle, m_calls))
                m_error = reason(QStringLiteral("a function is missing"));
        });
    }

    const Calls &calls()
    {
        load();
        if (!m_error.isEmpty())
            raise(QStringLiteral("The sound library %1 cannot be loaded (%2)")
                      .arg(QString::fromLocal8Bit(m_fileName), m_error));
        return m_calls;
    }

private:
    static QString reason(const QString &fallback)
    {
        const char *why = dlerror();
        return why ? QString::fromLocal8Bit(why) : fallback;
    }

    const char *m_fileName;
    Fill m_fill;
    std::once_flag m_once;
    Calls m_calls {};
    QString m_error;
};

} // namespace Lumora
