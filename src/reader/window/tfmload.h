#pragma once
// The splash window: one borderless picture, centred on the screen and on top, shown
// modally on the main window's first showing. It closes at the third tick of its two-second
// timer, which runs from the window's creation, or at once when clicked.

#include <QDialog>

class QTimer;

namespace Lumora {

class PictureBox;

class TFmLoad : public QDialog
{
    Q_OBJECT

public:
    explicit TFmLoad(const QString &executablePath, QWidget *parent = nullptr);

    PictureBox *Image1 = nullptr;
    QTimer *Timer1 = nullptr;
    qint32 SplashTicks = 0;

    void FormCreate();
    void Timer1Timer();
    void Image1Click();

private:
    void fitToPicture();
    QString m_executablePath;
};

} // namespace Lumora
