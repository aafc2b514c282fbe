#include "recorders.h"

#include "platform/core/errorbox.h"

#include <QDir>

namespace Lumora::Test {

RecordingDesktop::RecordingDesktop()
{
    SetDesktop(this);
}

RecordingDesktop::~RecordingDesktop()
{
    SetDesktop(nullptr);
}

bool RecordingDesktop::setCurrentDirectory(const QString &path)
{
    calls << QStringLiteral("setCurrentDirectory ") + path;
    m_current = path;
    // Relative content paths are resolved against the real current directory.
    return QDir::setCurrent(path);
}

ErrorRecorder::ErrorRecorder()
{
    SetErrorReporter([this](const QString &text) { errors << text; });
}

ErrorRecorder::~ErrorRecorder()
{
    SetErrorReporter({});
}

} // namespace Lumora::Test
