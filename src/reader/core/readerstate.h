#pragma once
// The program-wide values of the reader, owned by the main window so that tests can build
// independent windows. Plain signed 32-bit integers, as the content format counts.

#include <QString>
#include <QtGlobal>

namespace Lumora {

struct ReaderState
{
    QString ProgramFolder;
    qint32 CurrentPage = 0;
    qint32 PageCount = 0;
    qint32 PhotoIndex = 0;
    qint32 PhotoCount = 0;
    qint32 MusicIndex = 4;
    bool ExitConfirmed = false;
    bool FirstShow = true;
    // The screen layout, computed once at start.
    qint32 AreaWidth = 0;
    qint32 AreaHeight = 0;
    qint32 OrnamentWidth = 0;
    qint32 OrnamentHeight = 0;
    qint32 PictureHeight = 0;
    qint32 PictureWidth = 0;
};

} // namespace Lumora
