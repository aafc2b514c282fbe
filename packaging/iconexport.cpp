// Writes the program's built-in icon as a PNG file, the form desktops read for menu icons.

#include "assets/builtinpictures.h"

#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <icon.png>\n", argv[0]);
        return 2;
    }
    const QImage icon = Lumora::BuiltinPicture(QStringLiteral("ProgramIcon"));
    if (icon.isNull() || !icon.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
