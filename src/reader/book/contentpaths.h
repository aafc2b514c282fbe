// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every file of the content tree that the reader opens, spelled exactly as the reader forms
// it: relative to the content folder and starting "./", except the splash picture, which is
// joined to the program's folder with its own separators. The loaders and the content check
// both take their paths from here, and a path as formed is what an error message names, so
// a spelling here is never tidied (the gallery is "./fotos" when shown and "./Fotos" when
// printed).
//
// Who joins the content folder in front: the page index, the titles, the page files, the
// gallery items, the music pieces and the recordings are joined to it by the book model; the
// decorations, the About text, the click sound, the fonts and the gallery and music lists are
// opened as written, relative to the current directory, which start-up has made the content
// folder.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Lumora::ContentPaths {

// The folders of a content tree; files elsewhere (the programs beside it) are not content.
QStringList Folders();

// The lists.
QString PageIndex(); // "./data/pages.dat"
QString Titles(); // "./label/label.dat"
QString GalleryList(); // "./fotos/list.dat"
QString MusicList(); // "./midi/mus.lst"

// The window's decorations (layout/windowpicture.h places them and gives their order).
QString Background(); // "./data/bg.bmp"
QString GreenMark();
QString HorizontalRule();
QString VerticalRule();
QString FrameTop();
QString FrameBottom();
QString FrameLeft();
QString FrameRight();
QString CornerTopLeft();
QString CornerTopRight();
QString CornerBottomLeft();
QString CornerBottomRight();
QString OrnamentTop();
QString OrnamentBottom();

QString AboutText(); // "./data/about.txt"
QString ClickSound(); // "./snd/click.wav"

// The private fonts, in the order start-up adds them: the title's face, then the text's.
QString TitleFont(); // "./data/co.ttf"
QString TextFont(); // "./data/Times.ttf"
QStringList FontFiles();

// The splash picture, "\data\FirstP.bmp", joined to the program's folder.
QString SplashPicture();

// A story's picture and text, "./pic/b<N>.bmp" and "./text/b<N>.txt" with the story number N
// in decimal, and the pictures and texts shown where a story has none.
QString PagePicture(qint32 story);
QString PageText(qint32 story);
QString ErrorPicture(); // "./pic/berror.bmp"
QString ErrorText(); // "./text/berror.txt"

// Gallery item k (from 0): its files without their extension, "./fotos/f<k + 1>", the same as
// printing spells it, "./Fotos/f<k + 1>", and a base's picture and caption text.
QString PhotoBase(qint32 k);
QString PrintedPhotoBase(qint32 k);
QString PhotoPicture(const QString &base); // base + ".bmp"
QString PhotoText(const QString &base); // base + ".txt"

// A music list entry's file: "./midi/" + the entry unchanged.
QString MusicFile(const QString &entry);

// The book maker's reading of a story and its labels: "./voice/b<N>.wav" and ".txt".
QString Recording(qint32 story);
QString RecordingLabels(qint32 story);
// The book maker's description of story N's picture, for those who cannot see it: "./pic/b<N>.txt".
QString PictureDescription(qint32 story);

} // namespace Lumora::ContentPaths
