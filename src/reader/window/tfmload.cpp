#include "reader/window/tfmload.h"

#include "platform/core/error.h"
#include "platform/core/errorbox.h"
#include "platform/core/guard.h"
#include "platform/core/paths.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/picturebox.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace Lumora {

TFmLoad::TFmLoad(const QString &executablePath, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Dialog)
    , m_executablePath(executablePath)
{
    setObjectName(QStringLiteral("FmLoad"));
    setWindowTitle(QStringLiteral("FmLoad"));
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 14));
    setModal(true);
    resize(399, 492);

    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 399, 492);
    Image1->setAutoSize(true);
    Image1->setCursor(Qt::PointingHandCursor);
    connect(Image1, &PictureBox::clicked, this, [this] { Guarded([this] { Image1Click(); }); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, [this] { Guarded([this] { Timer1Timer(); }); });
    Timer1->start();
    // Once closed the splash is never shown again; its ticks would change nothing.
    connect(this, &QDialog::finished, Timer1, &QTimer::stop);

    try {
        FormCreate();
    } catch (const Error &e) {
        ShowError(e.message());
    }
}

void TFmLoad::FormCreate()
{
    Image1->loadFromFile(JoinPath(FolderOf(m_executablePath), QStringLiteral("\\data\\FirstP.bmp")));
    fitToPicture();
}

void TFmLoad::fitToPicture()
{
    resize(Image1->size());
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void TFmLoad::Timer1Timer()
{
    if (SplashTicks >= 2)
        accept();
    else
        SplashTicks += 1;
}

void TFmLoad::Image1Click()
{
    accept();
}

} // namespace Lumora
