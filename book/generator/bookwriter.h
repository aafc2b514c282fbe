// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes one part of the generated book (pictures, gallery, decoration, music, click or
// voice) into the content folders under a disc folder, creating them as needed.

#include <QImage>
#include <QString>

#include <functional>

class QPainter;

namespace Lumora::Book {

class BookWriter
{
public:
    explicit BookWriter(QString discFolder);

    // part: "pictures", "gallery", "decoration", "music", "click" or "voice".
    bool write(const QString &part, QString *error);

private:
    bool writePictures(QString *error);
    bool writeGallery(QString *error);
    bool writeDecoration(QString *error);
    bool writeMusic(QString *error);
    bool writeClick(QString *error);
    // Renders a scene drawn in a design space of designW x designH into pixelW x pixelH.
    static QImage render(
        int pixelW, int pixelH, qreal designW, qreal designH, const std::function<void(QPainter &)> &draw);
    bool save(const QImage &image, const QString &relativePath, QString *error);

    QString m_disc;
};

} // namespace Lumora::Book
