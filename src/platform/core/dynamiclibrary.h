// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shared library opened while the program runs rather than linked: opened once, by
// whichever thread asks first (the others wait for it), and kept open for the rest of the
// run. Calls is a struct of function pointers that Fill looks up in the opened library.
//
// calls() raises the user's failure text, a format such as "The sound library %1 cannot be
// loaded (%2)", with %1 the library's file name and %2 the system's reason, when the
// library cannot be opened, or "no function NAME" when it lacks a function.

#include "platform/core/error.h"

#include <QLibrary>
#include <QString>

#include <mutex>

// In a Fill function with parameters library and calls: looks up the function name into
// calls.name, and returns its name when the library has none.
#define LUMORA_RESOLVE_CALL(name)                                                                                      \
    calls.name = reinterpret_cast<decltype(calls.name)>(library.resolve(#name));                                       \
    if (!calls.name)                                                                                                   \
        return #name;

namespace Lumora {

template <typename Calls> class DynamicLibrary
{
public:
    // Looks up every function in library; returns the name of the first one missing, or
    // nullptr when all are there.
    using Fill = const char *(*)(QLibrary &library, Calls &calls);

    // fileName is the library's soname, such as "libm.so.6"; failure is the format of the
    // error (%1 the file name, %2 the reason).
    DynamicLibrary(const QString &fileName, Fill fill, const QString &failure)
        : m_fileName(fileName)
        , m_fill(fill)
        , m_failure(failure)
    {
        // Given "libm.so.6" whole, QLibrary would look for "libm.so.6.so" first; as "libm"
        // with version "6" its first try is the soname itself.
        const qsizetype so = fileName.indexOf(QLatin1String(".so."));
        if (so > 0)
            m_library.setFileNameAndVersion(fileName.left(so), fileName.mid(so + 4));
        else
            m_library.setFileName(fileName);
        // As linking would: every symbol bound at once, none offered to later libraries.
        m_library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    }

    void load()
    {
        std::call_once(m_once, [this] {
            if (!m_library.load()) {
                m_error = m_library.errorString();
                return;
            }
            // QLibrary gives no reason when a symbol is missing: name it here.
            if (const char *missing = m_fill(m_library, m_calls))
                m_error = QStringLiteral("no function %1").arg(QLatin1String(missing));
        });
    }

    const Calls &calls()
    {
        load();
        if (!m_error.isEmpty())
            raise(m_failure.arg(m_fileName, m_error));
        return m_calls;
    }

private:
    const QString m_fileName;
    // Never unloaded: QLibrary leaves the library open when the object goes.
    QLibrary m_library;
    Fill m_fill;
    const QString m_failure;
    std::once_flag m_once;
    Calls m_calls {};
    QString m_error;
};

} // namespace Lumora
