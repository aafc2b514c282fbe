// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/tform1.h"

#include "assets/builtinpictures.h"
#include "launcher/questionbox.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace Lumora;

namespace {

struct Start
{
    QString program;
    QString workingDirectory;
};

// A form whose starts are recorded instead of run, and whose question is answered by
// script: ask() runs duringQuestion (as if the user acted while the box was open) and
// returns answer.
class ScriptedQuestion final : public QuestionBox
{
public:
    bool ask(const QString &text, const QString &caption) override
    {
        texts << text;
        captions << caption;
        if (duringQuestion)
            duringQuestion();
        return answer;
    }
    void withdraw() override { ++withdrawn; }

    QStringList texts;
    QStringList captions;
    std::function<void()> duringQuestion;
    bool answer = false;
    int withdrawn = 0;
};

struct Launcher
{
    explicit Launcher(const QString &executable = QStringLiteral("/opt/книга/Porchlet"))
        : form(executable)
    {
        form.setProgramStarter([this](const QString &program, const QString &dir) {
            starts.append({ program, dir });
            return false;
        });
        form.setQuestionBox(&question);
        // Ticks come only from the test: the timer keeps running, but too slowly to matter.
        form.findChild<QTimer *>(QStringLiteral("Timer1"))->setInterval(24 * 3600 * 1000);
        form.show();
    }

    void tick(int times)
    {
        for (int i = 0; i < times; ++i)
            form.countTick();
    }

    // A user's click: delivered to the window through the window system.
    void click(QWidget *control)
    {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, control->geometry().center());
    }

    ScriptedQuestion question;
    TForm1 form;
    QList<Start> starts;
};

QWidget *control(TForm1 &form, const QString &name)
{
    return form.findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
}

SpeedButton *button(TForm1 &form, const char *name)
{
    return form.findChild<SpeedButton *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

QTimer *timer(TForm1 &form)
{
    return form.findChild<QTimer *>(QStringLiteral("Timer1"), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestTForm1 : public QObject
{
    Q_OBJECT

private slots:
    // The window: borderless, a fixed 504 x 425 client area centred on the screen, titled
    // with the application's title, its count at 0 and Timer1 running at 1000 ms.
    void window()
    {
        TForm1 form(QStringLiteral("/opt/Porchlet"));
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(form.size(), QSize(504, 425));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        const QRect screen = form.screen()->geometry();
        QCOMPARE(form.x(), screen.x() + (screen.width() - 504) / 2);
        QCOMPARE(form.y(), screen.y() + (screen.height() - 425) / 2);
        QCOMPARE(form.windowTitle(), QStringLiteral("Lumora"));
        QCOMPARE(form.tickCount(), 0);
        QVERIFY(timer(form)->isActive());
        QCOMPARE(timer(form)->interval(), 1000);
    }

    // Every control in painting order, back to front, at its box, with its picture of the
    // stated size and how the picture is fitted.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QString>("fit");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("hand");
        auto row = [](const char *name, QRect box, const char *picture, QSize size, const char *fit, bool transparent,
                       bool hand) {
            QTest::newRow(name) << QString::fromLatin1(name) << box << QString::fromLatin1(picture) << size
                                << QString::fromLatin1(fit) << transparent << hand;
        };
        row("Image1", { 0, 0, 504, 425 }, "LauncherBackground", { 400, 300 }, "stretch", false, false);
        row("Image2", { 8, 0, 489, 65 }, "LauncherBand", { 400, 41 }, "centre", true, false);
        row("Label1", { 64, 56, 359, 43 }, "", {}, "", true, false);
        row("Image3", { 8, 360, 497, 65 }, "LauncherBand", { 400, 41 }, "centre", true, false);
        row("SpeedButton1", { 360, 288, 129, 33 }, "", {}, "", false, true);
        row("SpeedButton2", { 16, 288, 129, 33 }, "", {}, "", false, true);
        row("Image4", { 0, 0, 505, 9 }, "LauncherEdgeTop", { 400, 12 }, "stretch", false, false);
        row("Image5", { 0, 416, 505, 9 }, "LauncherEdgeBottom", { 400, 12 }, "stretch", false, false);
        row("Image6", { 0, 8, 9, 409 }, "LauncherEdgeLeft", { 12, 400 }, "stretch", false, false);
        row("Image7", { 496, 9, 9, 408 }, "LauncherEdgeRight", { 12, 400 }, "stretch", false, false);
        row("Image8", { 0, 0, 153, 169 }, "LauncherCorner", { 100, 157 }, "topleft", true, false);
        row("Image9", { 152, 112, 201, 233 }, "LauncherCover", { 400, 453 }, "stretch", false, true);
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, box);
        QFETCH(QString, picture);
        QFETCH(QSize, pictureSize);
        QFETCH(QString, fit);
        QFETCH(bool, transparent);
        QFETCH(bool, hand);
        Launcher l;
        QWidget *w = control(l.form, name);
        QVERIFY(w);
        if (name == QLatin1String("Label1")) {
            // The title's box grows down when the font's line is taller, never cutting a letter.
            QCOMPARE(w->geometry().topLeft(), box.topLeft());
            QCOMPARE(w->width(), box.width());
            QCOMPARE(w->height(), qMax(box.height(), w->fontMetrics().height()));
        } else {
            QCOMPARE(w->geometry(), box);
        }
        QCOMPARE(w->cursor().shape(), hand ? Qt::PointingHandCursor : Qt::ArrowCursor);

        // Painting order is the order of the table.
        static const QStringList order = { "Image1", "Image2", "Label1", "Image3", "SpeedButton1", "SpeedButton2",
            "Image4", "Image5", "Image6", "Image7", "Image8", "Image9" };
        QStringList stacked;
        for (QObject *child : l.form.children()) {
            if (child->isWidgetType())
                stacked << child->objectName();
        }
        QCOMPARE(stacked, order);

        if (auto *image = qobject_cast<PictureBox *>(w)) {
            QCOMPARE(image->picture().size(), pictureSize);
            QCOMPARE(image->picture(), BuiltinPicture(picture));
            QCOMPARE(image->stretch(), fit == QLatin1String("stretch"));
            QCOMPARE(image->center(), fit == QLatin1String("centre"));
            QCOMPARE(image->transparent(), transparent);
        }
    }

    // The title and the two buttons: their captions, fonts (family, pixel height, bold,
    // italic) and colours.
    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("color");
        QTest::newRow("Label1") << "Label1" << QStringLiteral(" Зорелия") << "Bookman Old Style" << 37 << true
                                << QColor(0, 0, 255);
        QTest::newRow("SpeedButton1") << "SpeedButton1" << QStringLiteral("Читать") << "Arial" << 20 << false
                                      << QColor(255, 0, 0);
        QTest::newRow("SpeedButton2") << "SpeedButton2" << QStringLiteral("Выход") << "Arial" << 20 << false
                                      << QApplication::palette().color(QPalette::WindowText);
    }
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(QColor, color);
        Launcher l;
        QWidget *w = control(l.form, name);
        QVERIFY(w);
        QCOMPARE(w->font().family(), family);
        QCOMPARE(w->font().pixelSize(), pixels);
        QCOMPARE(w->font().bold(), bold);
        QVERIFY(w->font().italic());
        if (auto *label = qobject_cast<TextLabel *>(w)) {
            QCOMPARE(label->text(), caption);
            QCOMPARE(label->textColor(), color);
            QVERIFY(label->transparent());
        } else {
            auto *button = qobject_cast<SpeedButton *>(w);
            QVERIFY(button);
            QCOMPARE(button->text(), caption);
            QCOMPARE(button->textColor(), color);
        }
    }

    // The book's identity file gives the launcher its title and cover; without one, or with a
    // cover it cannot show, the built-in ones stay.
    void identity_data()
    {
        QTest::addColumn<QByteArray>("identity"); // empty: no file
        QTest::addColumn<bool>("withCover");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("ownCover");
        QTest::newRow("no identity") << QByteArray() << true << QStringLiteral(" Зорелия") << false;
        QTest::newRow("name and cover") << QByteArray("\xc5\xe6\xe8\xea\r\n./DATA/cover.bmp\r\n") << true
                                        << QStringLiteral(" Ежик") << true;
        QTest::newRow("name, cover missing")
            << QByteArray("\xc5\xe6\xe8\xea\r\n./data/cover.bmp\r\n") << false << QStringLiteral(" Ежик") << false;
        QTest::newRow("cover outside the book")
            << QByteArray("Book\r\n../cover.bmp\r\n") << true << QStringLiteral(" Book") << false;
    }
    void identity()
    {
        QFETCH(QByteArray, identity);
        QFETCH(bool, withCover);
        QFETCH(QString, title);
        QFETCH(bool, ownCover);
        QTemporaryDir outside;
        const QDir dir(outside.filePath(QStringLiteral("book")));
        QDir().mkpath(dir.filePath(QStringLiteral("data")));
        if (!identity.isEmpty()) {
            QFile f(dir.filePath(QStringLiteral("data/book.dat")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(identity);
        }
        if (withCover) {
            QImage cover(40, 45, QImage::Format_RGB32);
            cover.fill(QColor(10, 200, 30));
            QVERIFY(cover.save(dir.filePath(QStringLiteral("data/cover.bmp")), "BMP"));
            QVERIFY(cover.save(outside.filePath(QStringLiteral("cover.bmp")), "BMP"));
        }
        Launcher l(dir.filePath(QStringLiteral("Porchlet")));
        QCOMPARE(qobject_cast<TextLabel *>(control(l.form, QStringLiteral("Label1")))->text(), title);
        const QImage shown = qobject_cast<PictureBox *>(control(l.form, QStringLiteral("Image9")))->picture();
        QCOMPARE(shown == BuiltinPicture(QStringLiteral("LauncherCover")), !ownCover);
        if (ownCover)
            QCOMPARE(shown.pixelColor(20, 20), QColor(10, 200, 30));
    }

    // Drawn as a whole, the top of the stack wins: the cover shows whole in its box, and
    // the corner vine lies over the edge strips, whose own pixels show where it is clear.
    void paintingOrder()
    {
        Launcher l;
        const QImage shot = l.form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage cover = BuiltinPicture(QStringLiteral("LauncherCover"))
                                 .scaled(201, 233, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.copy(152, 112, 201, 233), cover);

        const QImage corner = BuiltinPicture(QStringLiteral("LauncherCorner")).convertToFormat(QImage::Format_RGB32);
        const QRgb key = corner.pixel(0, corner.height() - 1);
        int over = 0;
        int clear = 0;
        // Where the corner overlaps the top and left edge strips.
        for (int x = 0; x < corner.width(); ++x) {
            for (int y = 0; y < corner.height(); ++y) {
                if (x >= 9 && y >= 9)
                    continue;
                const QRgb art = corner.pixel(x, y);
                if (art != key) {
                    QCOMPARE(shot.pixel(x, y), art);
                    ++over;
                } else if (shot.pixel(x, y) != art) {
                    ++clear;
                }
            }
        }
        QVERIFY(over > 0);
        QVERIFY(clear > 0);
    }

    // Ticks 1 to 29 start nothing; the tick that makes 30 clicks "Читать", which starts the
    // reader once and closes the window.
    void automaticStart_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("starts");
        QTest::newRow("1 tick") << 1 << 0;
        QTest::newRow("29 ticks") << 29 << 0;
        QTest::newRow("30 ticks") << 30 << 1;
        QTest::newRow("40 ticks") << 40 << 1;
    }
    void automaticStart()
    {
        QFETCH(int, ticks);
        QFETCH(int, starts);
        Launcher l;
        QSignalSpy clicked(button(l.form, "SpeedButton1"), &SpeedButton::clicked);
        l.tick(ticks);
        QCOMPARE(int(l.starts.size()), starts);
        QCOMPARE(int(clicked.size()), starts);
        QCOMPARE(l.form.isVisible(), starts == 0);
        QCOMPARE(timer(l.form)->isActive(), starts == 0);
    }

    // Timer1's own ticks reach countTick.
    void timerIsWired()
    {
        TForm1 form(QStringLiteral("/opt/Porchlet"));
        timer(form)->setInterval(1);
        QTRY_VERIFY(form.tickCount() >= 2);
    }

    // "Читать", the cover and the automatic click all start <folder>/Lumora with the folder
    // as working directory, and close the launcher.
    void starts_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Читать") << "read";
        QTest::newRow("cover") << "cover";
        QTest::newRow("tick 30") << "tick";
    }
    void starts()
    {
        QFETCH(QString, how);
        Launcher l(QStringLiteral("/opt/книга Зорелия/Porchlet"));
        if (how == QLatin1String("read"))
            l.click(button(l.form, "SpeedButton1"));
        else if (how == QLatin1String("cover"))
            l.click(control(l.form, QStringLiteral("Image9")));
        else
            l.tick(30);
        QCOMPARE(l.starts.size(), 1);
        QCOMPARE(l.starts[0].program, QStringLiteral("/opt/книга Зорелия/Lumora"));
        QCOMPARE(l.starts[0].workingDirectory, QStringLiteral("/opt/книга Зорелия"));
        QVERIFY(!l.form.isVisible());
        QVERIFY(l.form.hasEnded());
        QCOMPARE(l.question.texts.size(), 0);
    }

    // A launcher at the root: the folder keeps its separator, so the reader's path has two
    // in a row; the working directory is the root.
    void atTheRoot()
    {
        Launcher l(QStringLiteral("/Porchlet"));
        l.click(button(l.form, "SpeedButton1"));
        QCOMPARE(l.starts.size(), 1);
        QCOMPARE(l.starts[0].program, QStringLiteral("//Lumora"));
        QCOMPARE(l.starts[0].workingDirectory, QStringLiteral("/"));
    }

    // "Выход" at tick 20 asks the exit question with the count back at 0 and the timer
    // stopped; No lets the timer run again and the start then needs 30 fresh ticks.
    void exitThenNoRestartsTheCount()
    {
        Launcher l;
        l.tick(20);
        int tagDuringQuestion = -1;
        bool timerDuringQuestion = true;
        l.question.duringQuestion = [&] {
            tagDuringQuestion = l.form.tickCount();
            timerDuringQuestion = timer(l.form)->isActive();
        };
        l.click(button(l.form, "SpeedButton2"));
        QCOMPARE(l.question.texts,
            QStringList {
                QStringLiteral("Вы действительно хотите выйти из программы, и прекратить знакомство с Зорелией?") });
        QCOMPARE(l.question.captions, QStringList { QStringLiteral("Закрытие программы") });
        QCOMPARE(tagDuringQuestion, 0);
        QVERIFY(!timerDuringQuestion);
        QVERIFY(timer(l.form)->isActive());
        QVERIFY(l.form.isVisible());

        l.tick(29);
        QCOMPARE(l.starts.size(), 0);
        l.tick(1);
        QCOMPARE(l.starts.size(), 1);
    }

    // "Выход" then Yes ends the launcher without starting the reader, and nothing starts
    // later either.
    void exitThenYesEndsWithoutStart()
    {
        Launcher l;
        l.tick(10);
        l.question.answer = true;
        l.click(button(l.form, "SpeedButton2"));
        QVERIFY(!l.form.isVisible());
        QVERIFY(l.form.hasEnded());
        QVERIFY(!timer(l.form)->isActive());
        l.tick(30);
        QCOMPARE(l.starts.size(), 0);
    }

    // The question has no owner, so the window takes clicks while it is open: "Читать" or
    // the cover then starts the reader and the launcher ends, the question with it; the
    // answer that follows changes nothing.
    void readWhileAsking_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("answer");
        QTest::newRow("Читать, then No") << "read" << false;
        QTest::newRow("cover, then No") << "cover" << false;
        QTest::newRow("Читать, then Yes") << "read" << true;
    }
    void readWhileAsking()
    {
        QFETCH(QString, how);
        QFETCH(bool, answer);
        Launcher l;
        l.question.answer = answer;
        l.question.duringQuestion = [&] {
            l.click(how == QLatin1String("read") ? static_cast<QWidget *>(button(l.form, "SpeedButton1"))
                                                 : control(l.form, QStringLiteral("Image9")));
        };
        l.click(button(l.form, "SpeedButton2"));
        QCOMPARE(l.starts.size(), 1);
        QCOMPARE(l.question.withdrawn, 1);
        QVERIFY(!l.form.isVisible());
        QVERIFY(!timer(l.form)->isActive());
        l.tick(30);
        QCOMPARE(l.starts.size(), 1);
    }

    // With the real question box the launcher's window is not blocked: a click on
    // "Читать" delivered through the window system while the box is up starts the reader,
    // and the box goes with the launcher.
    void realQuestionLeavesWindowClickable()
    {
        Launcher l;
        l.form.setQuestionBox(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(&l.form));
        auto openBox = []() -> QMessageBox * {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
                    return box;
            }
            return nullptr;
        };
        bool boxUp = false;
        bool modal = true;
        bool boxOutlivedLauncher = true;
        QTimer::singleShot(0, [&] {
            boxUp = openBox() != nullptr;
            modal = QApplication::activeModalWidget() != nullptr;
            l.click(button(l.form, "SpeedButton1"));
            boxOutlivedLauncher = openBox() != nullptr;
            // Whatever went wrong, the question must not stay open and hang the test.
            if (QMessageBox *box = openBox())
                box->button(QMessageBox::No)->click();
        });
        l.click(button(l.form, "SpeedButton2"));
        QVERIFY(boxUp);
        QVERIFY(!modal);
        QCOMPARE(l.starts.size(), 1);
        QVERIFY(!l.form.isVisible());
        QVERIFY2(!boxOutlivedLauncher, "the question outlived the launcher");
    }

    // A missing reader is not reported and the launcher closes all the same.
    void missingReaderStillCloses()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        TForm1 form(dir.filePath(QStringLiteral("Porchlet")));
        form.show();
        button(form, "SpeedButton1")->click();
        QVERIFY(!form.isVisible());
        QVERIFY(form.hasEnded());
    }

    // A launcher deep in a folder whose path has spaces, Cyrillic letters and more than 100
    // characters starts the reader beside it, in that folder.
    void startsReaderInLongCyrillicFolder()
    {
        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString folder = base.path()
            + QStringLiteral("/Книги для детей/Зорелия и её друзья — полное издание/диск с книгой 'Зорелия' (2024)");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(folder.size() > 100);
        const QString marker = base.filePath(QStringLiteral("started"));

        QFile reader(folder + QStringLiteral("/Lumora"));
        QVERIFY(reader.open(QIODevice::WriteOnly));
        reader.write("#!/bin/sh\npwd > \"$0.tmp\" && mv \"$0.tmp\" '" + QFile::encodeName(marker) + "'\n");
        reader.close();
        reader.setPermissions(reader.permissions() | QFileDevice::ExeOwner);

        TForm1 form(folder + QStringLiteral("/Porchlet"));
        form.show();
        button(form, "SpeedButton1")->click();
        QVERIFY(!form.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
        QFile ran(marker);
        QVERIFY(ran.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(ran.readAll()).trimmed(), folder);
    }
};

QTEST_MAIN(TestTForm1)
#include "tst_tform1.moc"
