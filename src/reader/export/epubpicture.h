// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A content picture in a format reading systems show: read with the reader's own bitmap
// loader (so a damaged file fails with the reader's text), shrunk to at most the given size
// with its proportions kept, and written as JPEG where it is a photograph or painting (many
// colours, no hard flat areas) or PNG where it is drawn in few colours, which JPEG would
// smear and PNG keeps exactly in fewer bytes.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace Lumora {

struct EpubPicture
{
    QByteArray bytes;
    QString mediaType; // "image/jpeg" or "image/png"
    QString extension; // "jpg" or "png"
    QSize size;
};

// limit: the largest size it is kept at (each side), an empty size for its own.
EpubPicture ConvertPicture(const QString &formedPath, QSize limit);
EpubPicture EncodePicture(QImage image, QSize limit);

} // namespace Lumora
