// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recorders.h"

#include "platform/media/audioengine.h"

#include <QDir>

namespace Lumora::Test {

bool RecordingDesktop::setCurrentDirectory(const QString &path)
{
    note(QStringLiteral("setCurrentDirectory ") + path);
    m_current = path;
    // Relative content paths are resolved against the real current directory.
    return QDir::setCurrent(path);
}

std::shared_ptr<AudioEngine> TestAudioEngine()
{
    static const std::shared_ptr<AudioEngine> engine = std::make_shared<AudioEngine>();
    return engine;
}

} // namespace Lumora::Test
