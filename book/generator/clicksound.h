#pragma once
// The click sound: a short synthesized wooden tap, 16-bit mono PCM wave.

#include <QString>

namespace Lumora::Book {

bool writeClickWave(const QString &path, QString *error);

} // namespace Lumora::Book
