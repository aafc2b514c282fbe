// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/tform1.h"

#include "assets/builtinpictures.h"
#include "launcher/programstart.h"
#include "launcher/questionbox.h"
#include "platform/bitmap/bitmap.h"
#include "platform/core/error.h"
#include "platform/core/guard.h"
#include "platform/core/paths.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/geometry.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"
#include "reader/book/bookidentity.h"

#include <QCloseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace Lumora {

namespace {

const int ClientWidth = 504;
const int ClientHeight = 425;
const int AutomaticStartTick = 30;

enum class Fit { TopLeft, Centre, Stretch };

PictureBox *picture(QWidget *form, const char *name, const QRect &box, const char *art, Fit fit, bool transparent)
{
    auto *image = new PictureBox(form);
    image->setObjectName(QLatin1String(name));
    image->setGeometry(box);
    image->setPicture(BuiltinPicture(QLatin1String(art)));
    image->setStretch(fit == Fit::Stretch);
    image->setCenter(fit == Fit::Centre);
    image->setTransparent(transparent);
    return image;
}

SpeedButton *button(QWidget *form, const char *name, const QRect &box, const QString &caption, const QColor &color)
{
    auto *b = new SpeedButton(form);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(box);
    b->setText(caption);
    b->setFont(PixelFont(QStringLiteral("Arial"), 20, false, true));
    b->setTextColor(color);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

TForm1::TForm1(const QString &executablePath, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_executable(executablePath)
    , m_start(StartProgram)
    , m_ownQuestion(std::make_unique<QuestionBox>())
    , m_question(m_ownQuestion.get())
{
    describe();
    wireEvents();
    m_timer->start();
}

TForm1::~TForm1() = default;

QString TForm1::exitQuestion()
{
    return QStringLiteral("Вы действительно хотите выйти из программы, и прекратить знакомство с Зорелией?");
}

QString TForm1::exitCaption()
{
    return QStringLiteral("Закрытие программы");
}

void TForm1::describe()
{
    setObjectName(QStringLiteral("Form1"));
    // The window has no caption bar; its title is what taskbars show, the application's.
    setWindowTitle(QStringLiteral("Lumora"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);

    // Sizes are pixels throughout and the fonts are given in pixels, so nothing here
    // follows the screen's dots per inch.
    setFixedSize(ClientWidth, ClientHeight);
    const QRect area = screen()->geometry();
    move(area.x() + (area.width() - ClientWidth) / 2, area.y() + (area.height() - ClientHeight) / 2);

    // Painting order, back to front: each control is created above the ones before it.
    PictureBox *background = picture(this, "Image1", { 0, 0, 504, 425 }, "LauncherBackground", Fit::Stretch, false);
    SetAlign(background, Align::Client);
    picture(this, "Image2", { 8, 0, 489, 65 }, "LauncherBand", Fit::Centre, true);

    // The book's own name and cover where its identity file gives them.
    const BookIdentity identity = BookIdentity::Read(FolderOf(m_executable));
    auto *title = new TextLabel(identity.isEmpty() ? QStringLiteral(" Зорелия") : u' ' + identity.name, this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setGeometry(64, 56, 359, 43);
    title->setFont(PixelFont(QStringLiteral("Bookman Old Style"), 37, true, true));
    title->setTextColor(QColor(0, 0, 255));
    title->setTransparent(true);
    // The box fits the title in the font it was designed with; a substitute font with a
    // taller line would lose its descenders at the bottom edge, so the box grows down.
    title->resize(title->width(), qMax(title->height(), title->fontMetrics().height()));

    picture(this, "Image3", { 8, 360, 497, 65 }, "LauncherBand", Fit::Centre, true);
    m_readButton = button(this, "SpeedButton1", { 360, 288, 129, 33 }, QStringLiteral("Читать"), QColor(255, 0, 0));
    m_exitButton = button(
        this, "SpeedButton2", { 16, 288, 129, 33 }, QStringLiteral("Выход"), palette().color(QPalette::WindowText));
    picture(this, "Image4", { 0, 0, 505, 9 }, "LauncherEdgeTop", Fit::Stretch, false);
    picture(this, "Image5", { 0, 416, 505, 9 }, "LauncherEdgeBottom", Fit::Stretch, false);
    picture(this, "Image6", { 0, 8, 9, 409 }, "LauncherEdgeLeft", Fit::Stretch, false);
    picture(this, "Image7", { 496, 9, 9, 408 }, "LauncherEdgeRight", Fit::Stretch, false);
    picture(this, "Image8", { 0, 0, 153, 169 }, "LauncherCorner", Fit::TopLeft, true);
    m_cover = picture(this, "Image9", { 152, 112, 201, 233 }, "LauncherCover", Fit::Stretch, false);
    if (!identity.cover.isEmpty()) {
        try {
            m_cover->setPicture(LoadBitmapShrunk(identity.coverPath(FolderOf(m_executable)), QSize(402, 466)));
        } catch (const Error &) {
            // The built-in cover stays; the content check names the fault.
        }
    }
    m_cover->setCursor(Qt::PointingHandCursor);
    m_cover->setAccessibleName(QStringLiteral("Обложка"));

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
}

void TForm1::wireEvents()
{
    ConnectGuarded(m_readButton, &SpeedButton::clicked, this, m_errorBox, [this] { startReader(); });
    ConnectGuarded(m_cover, &PictureBox::clicked, this, m_errorBox, [this] { startReader(); });
    ConnectGuarded(m_exitButton, &SpeedButton::clicked, this, m_errorBox, [this] { askToExit(); });
    ConnectGuarded(m_timer, &QTimer::timeout, this, m_errorBox, [this] { countTick(); });
}

void TForm1::setProgramStarter(ProgramStarter starter)
{
    m_start = starter ? std::move(starter) : ProgramStarter(StartProgram);
}

void TForm1::setQuestionBox(QuestionBox *box)
{
    m_question = box ? box : m_ownQuestion.get();
}

QString TForm1::readerPath() const
{
    // At the root the folder keeps its separator, so the path then has two in a row; it
    // names the same file.
    return FolderOf(m_executable) + QStringLiteral("/Lumora");
}

QString TForm1::readerWorkingDirectory() const
{
    return FolderOf(readerPath());
}

void TForm1::countTick()
{
    ++m_tag;
    if (m_tag == AutomaticStartTick)
        m_readButton->click();
}

void TForm1::startReader()
{
    if (m_ended)
        return;
    // Whether the reader started or not, the launcher's part is done.
    m_start(readerPath(), readerWorkingDirectory());
    close();
}

void TForm1::askToExit()
{
    if (m_ended)
        return;
    m_tag = 0;
    m_timer->stop();
    QPointer<TForm1> self(this);
    const bool yes = m_question->ask(exitQuestion(), exitCaption());
    // While the question was open the window kept taking clicks: "Читать" may have ended
    // the launcher already, and then nothing may start again.
    if (!self || m_ended)
        return;
    if (yes) {
        close();
        return;
    }
    m_timer->start();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // However the window closes, the launcher ends with it: the count stops for good and
    // an open question goes too, so no window is left keeping the program alive.
    m_ended = true;
    m_timer->stop();
    m_question->withdraw();
    event->accept();
}

} // namespace Lumora
