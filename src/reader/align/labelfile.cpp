// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/align/labelfile.h"

#include <QSaveFile>

namespace Lumora {

QByteArray LabelFile::format(const QString &text, const QList<TextSpan> &words, const WordAligner::Result &alignment)
{
    QByteArray out;
    const size_t count = std::min(size_t(words.size()), alignment.words.size());
    for (size_t k = 0; k < count; ++k) {
        const WordAligner::Word &word = alignment.words[k];
        if (!word.placed)
            continue;
        const TextSpan span = words[qsizetype(k)];
        out += QByteArray::number(word.start, 'f', 6) + '\t' + QByteArray::number(word.end, 'f', 6) + '\t'
            + text.mid(span.start, span.length).toUtf8() + '\n';
    }
    return out;
}

bool LabelFile::write(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // Unbuffered: a buffered write that fails only when commit() flushes it (a full disk,
    // a size limit) is not seen by QSaveFile, which then puts the cut-short file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace Lumora
