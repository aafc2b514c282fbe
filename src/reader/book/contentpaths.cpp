// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/book/contentpaths.h"

namespace Lumora::ContentPaths {

namespace {

// The number is written in plain decimal with no padding: 7 with the page picture's prefix and
// extension gives "./pic/b7.bmp".
QString story(const char *prefix, qint32 number, const char *extension)
{
    return QLatin1String(prefix) + QString::number(number) + QLatin1String(extension);
}

} // namespace

// Bare names, without the "./" that the file paths below carry. Each folder those paths use is
// listed here once, in lower case.
QStringList Folders()
{
    return { QStringLiteral("data"), QStringLiteral("label"), QStringLiteral("pic"), QStringLiteral("text"),
        QStringLiteral("fotos"), QStringLiteral("midi"), QStringLiteral("snd"), QStringLiteral("voice") };
}

QString PageIndex()
{
    return QStringLiteral("./data/pages.dat");
}

QString Titles()
{
    return QStringLiteral("./label/label.dat");
}

// Book hands this path to LoadLines as it stands, so it is resolved against the current directory,
// while the page index and titles are first joined to the content folder.
QString GalleryList()
{
    return QStringLiteral("./fotos/list.dat");
}

QString MusicList()
{
    return QStringLiteral("./midi/mus.lst");
}

QString Background()
{
    return QStringLiteral("./data/bg.bmp");
}

QString GreenMark()
{
    return QStringLiteral("./data/green.bmp");
}

QString HorizontalRule()
{
    return QStringLiteral("./data/MiddleHor.bmp");
}

QString VerticalRule()
{
    return QStringLiteral("./data/MiddleVert.bmp");
}

QString FrameTop()
{
    return QStringLiteral("./data/Top.bmp");
}

QString FrameBottom()
{
    return QStringLiteral("./data/Bottom.bmp");
}

QString FrameLeft()
{
    return QStringLiteral("./data/Left.bmp");
}

QString FrameRight()
{
    return QStringLiteral("./data/Right.bmp");
}

QString CornerTopLeft()
{
    return QStringLiteral("./data/TopLeft.bmp");
}

QString CornerTopRight()
{
    return QStringLiteral("./data/TopRight.bmp");
}

QString CornerBottomLeft()
{
    return QStringLiteral("./data/BottomLeft.bmp");
}

QString CornerBottomRight()
{
    return QStringLiteral("./data/BottomRight.bmp");
}

QString OrnamentTop()
{
    return QStringLiteral("./data/rusht.bmp");
}

QString OrnamentBottom()
{
    return QStringLiteral("./data/rushb.bmp");
}

QString AboutText()
{
    return QStringLiteral("./data/about.txt");
}

QString ClickSound()
{
    return QStringLiteral("./snd/click.wav");
}

QString TitleFont()
{
    return QStringLiteral("./data/co.ttf");
}

QString TextFont()
{
    return QStringLiteral("./data/Times.ttf");
}

// Built from the two functions above, so a changed font path needs changing in one place only.
QStringList FontFiles()
{
    return { TitleFont(), TextFont() };
}

// Unlike the other file paths here, this one has backslashes and no leading dot, so code that
// expects a "./" prefix cannot take it.
QString SplashPicture()
{
    return QStringLiteral("\\data\\FirstP.bmp");
}

QString PagePicture(qint32 number)
{
    return story("./pic/b", number, ".bmp");
}

QString PageText(qint32 number)
{
    return story("./text/b", number, ".txt");
}

// The name cannot clash with a story's picture, since story() puts only a number after the "b".
QString ErrorPicture()
{
    return QStringLiteral("./pic/berror.bmp");
}

QString ErrorText()
{
    return QStringLiteral("./text/berror.txt");
}

QString PhotoBase(qint32 k)
{
    // File names count from 1 and items from 0, so item 0 is f1. Widening to 64 bits before adding
    // keeps the largest qint32 from overflowing: 2147483647 gives f2147483648.
    return QStringLiteral("./fotos/f") + QString::number(qint64(k) + 1);
}

QString PrintedPhotoBase(qint32 k)
{
    return QStringLiteral("./Fotos/f") + QString::number(qint64(k) + 1);
}

// Only the extension is added, so base may be the relative path or one already joined to the
// content folder.
QString PhotoPicture(const QString &base)
{
    return base + QStringLiteral(".bmp");
}

QString PhotoText(const QString &base)
{
    return base + QStringLiteral(".txt");
}

// The entry supplies the whole file name, extension included; an empty one leaves "./midi/".
QString MusicFile(const QString &entry)
{
    return QStringLiteral("./midi/") + entry;
}

QString Recording(qint32 number)
{
    return story("./voice/b", number, ".wav");
}

// Differs from the recording's path in the extension alone: story 12 has b12.wav and b12.txt side
// by side.
QString RecordingLabels(qint32 number)
{
    return story("./voice/b", number, ".txt");
}

// Shares its name with the story's text file; only the folder, pic or text, tells them apart.
QString PictureDescription(qint32 number)
{
    return story("./pic/b", number, ".txt");
}

} // namespace Lumora::ContentPaths
