// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bookwriter.h"

#include "clicksound.h"
#include "decoration.h"
#include "galleryscenes.h"
#include "music.h"
#include "pagescenes.h"
#include "platform/bitmap/bmpwriter.h"
#include "voicerecording.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace Lumora::Book {

BookWriter::BookWriter(QString discFolder)
    : m_disc(std::move(discFolder))
{
}

// Compares the name case-sensitively and runs the matching writer. error must point to a string,
// because the branch for an unknown name writes through it without a check.
bool BookWriter::write(const QString &part, QString *error)
{
    if (part == QLatin1String("pictures"))
        return writePictures(error);
    if (part == QLatin1String("gallery"))
        return writeGallery(error);
    if (part == QLatin1String("decoration"))
        return writeDecoration(error);
    if (part == QLatin1String("music"))
        return writeMusic(error);
    if (part == QLatin1String("click"))
        return writeClick(error);
    if (part == QLatin1String("voice"))
        return writeVoiceRecordings(m_disc, error);
    *error = QStringLiteral("unknown part %1").arg(part);
    return false;
}

// Lets draw work in design units whatever the output size: 800 x 980 pixels for a 400 x 490 design
// scales both axes by 2. Different ratios on the two axes would stretch the scene.
QImage BookWriter::render(
    int pixelW, int pixelH, qreal designW, qreal designH, const std::function<void(QPainter &)> &draw)
{
    QImage image(pixelW, pixelH, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(pixelW / designW, pixelH / designH);
    // Set after scale(), so the rectangle is in design units and covers the full image.
    p.setClipRect(QRectF(0, 0, designW, designH));
    draw(p);
    // Detaches the painter before the image leaves the function.
    p.end();
    return image;
}

bool BookWriter::save(const QImage &image, const QString &relativePath, QString *error)
{
    const QString path = m_disc + QLatin1Char('/') + relativePath;
    // mkpath() also succeeds when the folder already exists, so repeated runs pass here.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QStringLiteral("cannot create the folder of %1").arg(path);
        return false;
    }
    return WriteBmp(image, path, 24, error);
}

bool BookWriter::writePictures(QString *error)
{
    // Page pictures keep the 400 : 490 proportions of the page picture box at twice the design size.
    for (const PageScene &scene : pageScenes()) {
        // The file name comes from scene.story, so two scenes with the same value would overwrite
        // each other. The first failure ends the loop, and pictures saved before it stay on disk.
        if (!save(render(800, 980, 400, 490, scene.draw), QStringLiteral("pic/b%1.bmp").arg(scene.story), error))
            return false;
    }
    return save(render(800, 980, 400, 490, drawErrorPicture), QStringLiteral("pic/berror.bmp"), error);
}

bool BookWriter::writeGallery(QString *error)
{
    const QList<GalleryScene> scenes = galleryScenes();
    for (int i = 0; i < scenes.size(); ++i) {
        // Names follow list position, counted from 1: the first scene becomes f1.bmp. Reordering
        // the list therefore renames the pictures.
        if (!save(render(800, 550, 400, 275, scenes[i].draw), QStringLiteral("fotos/f%1.bmp").arg(i + 1), error))
            return false;
    }
    return true;
}

bool BookWriter::writeDecoration(QString *error)
{
    for (const DecorationPiece &piece : decorationPieces()) {
        // These pieces arrive as finished images, so they go to save() without passing through
        // render().
        if (!save(piece.image, QStringLiteral("data/") + piece.fileName, error))
            return false;
    }
    return true;
}

bool BookWriter::writeMusic(QString *error)
{
    return writeMusicFolder(m_disc + QStringLiteral("/midi"), error);
}

bool BookWriter::writeClick(QString *error)
{
    const QString folder = m_disc + QStringLiteral("/snd");
    // The folder must exist first, since writeClickWave() opens its file directly and creates no
    // folders.
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create %1").arg(folder);
        return false;
    }
    return writeClickWave(folder + QStringLiteral("/click.wav"), error);
}

} // namespace Lumora::Book
