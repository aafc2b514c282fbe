// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reading-aloud controller on bare controls and the silent output: the button and its
// key, a page shown while reading read anew, a page that fails to show ending the reading,
// overlays that stop or pause it, the stored pace reaching the voice, and no voice at all.

#include "controllerfixture.h"
#include "recorders.h"

#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/speech/speechsynthesizer.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"
#include "reader/media/readingcontroller.h"
#include "reader/readaloud/readaloud.h"

#include "reader/book/bookobserver.h"
#include "reader/keys/keymap.h"
#include "reader/readaloud/sentences.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <QtTest>
#include <algorithm>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

struct Rig
{
    explicit Rig(const QString &speechLibrary = {})
    {
        text.setLines({ QByteArrayLiteral("Text") });
        title.setCaption(QStringLiteral("Утро"));
        reading = std::make_unique<ReadingController>(f.book, ReadingController::Controls { &button, &text, &title },
            ReadingController::Services { TestAudioEngine(), speechLibrary, &errors, nullptr }, f.click());
    }
    ReadAloud &voice() { return *reading->findChild<ReadAloud *>(QStringLiteral("ReadAloud")); }

    ControllerFixture f;
    QWidget parent;
    SpeedButton button { &parent };
    Memo text { &parent };
    TextLabel title { &parent };
    ErrorRecorder errors;
    std::unique_ptr<ReadingController> reading;
};

// Each page's text, as the page view would show it.
QList<QByteArray> PageLines(qint32 page)
{
    const QString lines[] = {
        QStringLiteral("Жили-были старик со старухой. Вот и говорит старик: испеки колобок!\nПошла старуха по "
                       "амбару. Намела муки."),
        QStringLiteral("Колобок покатился. Катится, катится."),
        QStringLiteral("Встретил он зайца. Заяц сказал: съем тебя!"),
    };
    QList<QByteArray> out;
    for (const QString &line : lines[std::clamp(page, 1, 3) - 1].split(QLatin1Char('\n')))
        out.append(ToCp1251(line));
    return out;
}

// The page view's part: a page turned by the book is shown, reading told before and after.
struct PageShow : BookObserver
{
    PageShow(Book &book, Memo &text, TextLabel &title, std::unique_ptr<ReadingController> &reading)
        : book(book)
        , text(text)
        , title(title)
        , reading(reading)
    {
        book.addObserver(this);
    }
    ~PageShow() override { book.removeObserver(this); }
    void currentPageChanged(qint32 page) override
    {
        reading->PageAboutToShow();
        text.setLines(PageLines(page));
        title.setCaption(FromCp1251(book.Title(page)));
        reading->PageShown();
    }
    Book &book;
    Memo &text;
    TextLabel &title;
    std::unique_ptr<ReadingController> &reading;
};

// The page on show, at a size, with the page view's part played by PageShow.
struct PageRig
{
    PageRig()
    {
        // The book's own text files hold what the page view shows, as reading takes its
        // text from the book.
        for (qint32 page = 1; page <= 3; ++page)
            f.files.write(QStringLiteral("text/b%1.txt").arg(page), PageLines(page).join("\r\n") + "\r\n");
        parent.resize(640, 480);
        text.setGeometry(10, 10, 420, 300);
        text.setFont(QFont(QStringLiteral("Liberation Serif"), 18));
        text.setScrollBarVertical(true);
        text.setReadOnly(true);
        text.setLines(PageLines(1));
        title.setCaption(QStringLiteral("Утро"));
        reading = std::make_unique<ReadingController>(f.book, ReadingController::Controls { &button, &text, &title },
            ReadingController::Services { TestAudioEngine(), QString(), &errors, nullptr }, f.click());
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
    }
    ReadAloud &voice() { return *reading->findChild<ReadAloud *>(QStringLiteral("ReadAloud")); }
    QString page() const { return text.toPlainText(); }
    int titleLength() const { return int(title.caption().size()) + 1; }
    // What the voice or the recording says, as a piece of the page text.
    QString said() { return page().mid(voice().span().start - titleLength(), voice().span().length); }
    // The centre of the character at position in the viewport.
    QPoint pointOf(int position)
    {
        QTextCursor at(text.document());
        at.setPosition(position);
        const QRect left = text.cursorRect(at);
        at.setPosition(position + 1);
        const QRect right = text.cursorRect(at);
        return QPoint((left.left() + right.left()) / 2, left.center().y());
    }
    // The marks in the text: each as its text and colour.
    QStringList marks()
    {
        QStringList out;
        for (const QTextEdit::ExtraSelection &mark : text.extraSelections())
            out.append(mark.cursor.selectedText() + QLatin1Char('|') + mark.format.background().color().name());
        return out;
    }
    void press(int key)
    {
        switch (WindowKeyCommand(key, Qt::NoModifier)) {
        case KeyCommand::ReadAloud:
            reading->ReadKeyPressed();
            break;
        case KeyCommand::ReplaySentence:
            reading->ReplayKeyPressed();
            break;
        case KeyCommand::PreviousSentence:
            reading->StepKeyPressed(-1);
            break;
        case KeyCommand::NextSentence:
            reading->StepKeyPressed(1);
            break;
        default:
            QFAIL("not a reading key");
        }
    }

    ControllerFixture f;
    QWidget parent;
    SpeedButton button { &parent };
    Memo text { &parent };
    TextLabel title { &parent };
    ErrorRecorder errors;
    std::unique_ptr<ReadingController> reading;
    PageShow show { f.book, text, title, reading };
};

QString mark(const QString &text, const QColor &color)
{
    return text + QLatin1Char('|') + color.name();
}

bool speechWorks()
{
    SpeechSynthesizer probe(TestAudioEngine());
    return probe.availability().available;
}

} // namespace

class TestReadingController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("SDL_AUDIODRIVER", "dummy"); }

    // Without a voice the button is off, its hint says why, and the key does nothing.
    void noVoice()
    {
        Rig r(QStringLiteral("liblumora-no-such-speech.so"));
        r.reading->checkAvailability();
        QTRY_VERIFY(!r.button.isEnabled());
        QVERIFY(r.button.hint().startsWith(QStringLiteral("Чтение вслух недоступно")));
        r.reading->ReadKeyPressed();
        QVERIFY(!r.reading->isReadingOn());
        QCOMPARE(r.f.clicks, 0);
    }

    // The stored pace reaches the voice, clamped by it.
    void paceFollowsTheBook()
    {
        Rig r;
        r.f.book.setStoredValue(QStringLiteral("SpeechRate"), 180);
        QCOMPARE(r.voice().rate(), 180);
    }

    // Reading goes on across a page shown, ends with a page that fails, pauses for the
    // contents list and stops for any other overlay.
    void followsPagesAndOverlays()
    {
        if (!speechWorks())
            QSKIP("no voice on this machine");
        Rig r;
        r.reading->SBReadClick();
        QVERIFY(r.reading->isReadingOn() && r.button.isChecked() && r.voice().isReading());
        QCOMPARE(r.f.clicks, 1);

        r.reading->PageAboutToShow();
        QVERIFY(!r.voice().isReading());
        r.reading->PageShown();
        QVERIFY(r.reading->isReadingOn() && r.voice().isReading());

        r.reading->ReadingMeetsOverlay(true);
        QVERIFY(r.reading->isReadingOn() && !r.voice().isReading());
        r.reading->PageAboutToShow();
        r.reading->PageShown();
        QVERIFY(r.voice().isReading());

        // A show that never completes leaves reading off.
        r.reading->PageAboutToShow();
        QVERIFY(!r.reading->isReadingOn());
        r.reading->PageShown();
        QVERIFY(r.reading->isReadingOn() && r.voice().isReading());
        r.reading->ReadingMeetsOverlay(false);
        QVERIFY(!r.reading->isReadingOn() && !r.button.isChecked() && !r.voice().isReading());
    }

    void clickOnTheText_data()
    {
        QTest::addColumn<QString>("where"); // the word clicked, or a place off the words
        QTest::addColumn<int>("nth"); // which character of the word, or of the line
        QTest::addColumn<QString>("said"); // empty: nothing is said
        QTest::newRow("the first word") << QStringLiteral("Жили") << 0 << QStringLiteral("Жили-были");
        QTest::newRow("a word mid-line") << QStringLiteral("старухой") << 3 << QStringLiteral("старухой");
        QTest::newRow("a hyphenated word, its second half")
            << QStringLiteral("были") << 2 << QStringLiteral("Жили-были");
        QTest::newRow("the last letter of a word") << QStringLiteral("говорит") << 6 << QStringLiteral("говорит");
        QTest::newRow("a word after a line break") << QStringLiteral("Пошла") << 1 << QStringLiteral("Пошла");
        QTest::newRow("the word a line wraps to") << QStringLiteral("wrap") << 1 << QStringLiteral("wrap");
        QTest::newRow("the margin") << QStringLiteral("margin") << 0 << QString();
        QTest::newRow("past a line's end") << QStringLiteral("end of line") << 0 << QString();
        QTest::newRow("the space between words") << QStringLiteral(" со ") << 0 << QString();
        QTest::newRow("the scroll bar") << QStringLiteral("scroll bar") << 0 << QString();
    }

    // A click on a word says that word and marks it alone while it sounds; a click off
    // the words says nothing and marks nothing.
    void clickOnTheText()
    {
        QFETCH(QString, where);
        QFETCH(int, nth);
        QFETCH(QString, said);
        if (!said.isEmpty() && !speechWorks())
            QSKIP("no voice on this machine");
        PageRig r;
        const QString page = r.page();
        if (where == QLatin1String("scroll bar")) {
            QVERIFY(r.text.verticalScrollBar()->isVisible());
            QTest::mouseClick(r.text.verticalScrollBar(), Qt::LeftButton, {}, QPoint(5, 40));
        } else {
            QPoint point;
            if (where == QLatin1String("margin")) {
                point = QPoint(1, r.pointOf(0).y());
            } else if (where == QLatin1String("end of line")) {
                const int end = int(page.indexOf(QLatin1Char('\n')));
                point = r.pointOf(end - 1) + QPoint(60, 0);
                // Still on the same line, past its end.
                QCOMPARE(r.text.characterAt(point), -1);
            } else if (where == QLatin1String("wrap")) {
                // The first word of the first line's second row, wherever the box wraps it.
                const QTextLayout *layout = r.text.document()->firstBlock().layout();
                QVERIFY(layout->lineCount() > 1);
                const int start = layout->lineAt(1).textStart();
                const TextSpan word = TextWords(page.mid(start)).first();
                said = page.mid(start + word.start, word.length);
                point = r.pointOf(start + word.start + nth);
            } else {
                point = r.pointOf(int(page.indexOf(where)) + nth);
            }
            QTest::mouseClick(r.text.viewport(), Qt::LeftButton, {}, point);
        }
        if (said.isEmpty()) {
            QTest::qWait(200);
            QVERIFY(!r.voice().isReading());
            QVERIFY(r.marks().isEmpty());
            return;
        }
        QVERIFY(r.voice().isReading());
        QVERIFY(!r.reading->isReadingOn());
        QCOMPARE(r.said(), said);
        // The word alone is marked, in the word's gold, while it sounds; then nothing.
        QTRY_COMPARE_WITH_TIMEOUT(r.marks(), QStringList { mark(said, ReadingController::WordColor()) }, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!r.voice().isReading(), 10000);
        QVERIFY(r.marks().isEmpty());
    }

    // While the title is read, the title line has the sentence's pale gold and the page
    // text no mark; the text's first word moves the mark there, and the title gets its own
    // look back.
    void titleMarkedWhileRead()
    {
        if (!speechWorks())
            QSKIP("no voice on this machine");
        PageRig r;
        const auto titleMarked = [&r] {
            return r.title.autoFillBackground()
                && r.title.palette().color(QPalette::Window) == ReadingController::SentenceColor();
        };
        QVERIFY(!titleMarked());
        r.reading->SBReadClick();
        QVERIFY(titleMarked());
        QVERIFY(r.marks().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(r.marks().size() == 2, 10000);
        QCOMPARE(r.marks().value(0),
            mark(QStringLiteral("Жили-были старик со старухой."), ReadingController::SentenceColor()));
        QVERIFY(!titleMarked() && !r.title.autoFillBackground());
        r.reading->StopReading();
        r.reading->SBReadClick();
        QVERIFY(titleMarked());
        r.reading->StopReading();
        QVERIFY(!titleMarked() && !r.title.autoFillBackground());
    }

    // A drag selects text as before and says nothing.
    void dragSelects()
    {
        PageRig r;
        const QString page = r.page();
        const QPoint from = r.pointOf(int(page.indexOf(QStringLiteral("старик"))));
        const QPoint to = r.pointOf(int(page.indexOf(QStringLiteral("старухой"))) + 4);
        QTest::mousePress(r.text.viewport(), Qt::LeftButton, {}, from);
        QMouseEvent move(
            QEvent::MouseMove, to, r.text.viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(r.text.viewport(), &move);
        QTest::mouseRelease(r.text.viewport(), Qt::LeftButton, {}, to);
        QVERIFY(r.text.textCursor().selectedText().startsWith(QStringLiteral("старик со стар")));
        QVERIFY(!r.voice().isReading());
    }

    // While reading, the sentence has its light mark and the word its gold one; a click on
    // a word moves the reading there and it goes on from that word.
    void clickWhileReadingMovesTheReading()
    {
        if (!speechWorks())
            QSKIP("no voice on this machine");
        PageRig r;
        const QString page = r.page();
        r.reading->SBReadClick();
        QVERIFY(r.reading->isReadingOn());
        const QString first = QStringLiteral("Жили-были старик со старухой.");
        QTRY_COMPARE_WITH_TIMEOUT(r.marks().value(0), mark(first, ReadingController::SentenceColor()), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(r.marks().size() == 2, 10000);
        QVERIFY(r.marks().at(1).endsWith(ReadingController::WordColor().name()));

        const int at = int(page.indexOf(QStringLiteral("Пошла")));
        QTest::mouseClick(r.text.viewport(), Qt::LeftButton, {}, r.pointOf(at + 2));
        QVERIFY(r.reading->isReadingOn());
        QCOMPARE(r.voice().span().start - r.titleLength(), at);
        // Read on to the page's end, not only the word.
        QCOMPARE(r.said(), page.mid(at));
        QCOMPARE(
            r.marks().value(0), mark(QStringLiteral("Пошла старуха по амбару."), ReadingController::SentenceColor()));
        QTRY_COMPARE_WITH_TIMEOUT(
            r.marks().value(1), mark(QStringLiteral("Пошла"), ReadingController::WordColor()), 10000);
        r.reading->StopReading();
        QVERIFY(r.marks().isEmpty());
    }

    void replayAndStep_data()
    {
        QTest::addColumn<bool>("reading"); // reading on, or off: the one sentence said
        QTest::addColumn<qint32>("page");
        QTest::addColumn<QString>("clicked"); // a word of the sentence read last
        QTest::addColumn<int>("key");
        QTest::addColumn<qint32>("pageAfter");
        QTest::addColumn<QString>("sentenceAfter");
        const int latin[] = { Qt::Key_R, Qt::Key_BracketLeft, Qt::Key_BracketRight };
        const int russian[] = { 0x041A, 0x0425, 0x042A }; // "К", "Х", "Ъ"
        for (const bool on : { false, true }) {
            for (const auto *keys : { latin, russian }) {
                const QString tag = QString::fromLatin1(on ? "reading, " : "not reading, ")
                    + QString::fromLatin1(keys == latin ? "latin" : "russian");
                QTest::addRow("%s: replay", qPrintable(tag)) << on << 1 << QStringLiteral("говорит") << keys[0] << 1
                                                             << QStringLiteral("Вот и говорит старик: испеки колобок!");
                QTest::addRow("%s: previous", qPrintable(tag)) << on << 1 << QStringLiteral("говорит") << keys[1] << 1
                                                               << QStringLiteral("Жили-были старик со старухой.");
                QTest::addRow("%s: next", qPrintable(tag)) << on << 1 << QStringLiteral("говорит") << keys[2] << 1
                                                           << QStringLiteral("Пошла старуха по амбару.");
                QTest::addRow("%s: next past the page's end", qPrintable(tag))
                    << on << 1 << QStringLiteral("Намела") << keys[2] << 2 << QStringLiteral("Колобок покатился.");
                QTest::addRow("%s: previous past the page's start", qPrintable(tag))
                    << on << 2 << QStringLiteral("Колобок") << keys[1] << 1 << QStringLiteral("Намела муки.");
                QTest::addRow("%s: previous on the first page's start", qPrintable(tag))
                    << on << 1 << QStringLiteral("были") << keys[1] << 1
                    << QStringLiteral("Жили-были старик со старухой.");
            }
        }
    }

    // The replay key reads the sentence read last again, the step keys the one before or
    // after, turning the page past either end; reading then goes on, and off reading the
    // one sentence is said.
    void replayAndStep()
    {
        QFETCH(bool, reading);
        QFETCH(qint32, page);
        QFETCH(QString, clicked);
        QFETCH(int, key);
        QFETCH(qint32, pageAfter);
        QFETCH(QString, sentenceAfter);
        if (!speechWorks())
            QSKIP("no voice on this machine");
        PageRig r;
        if (page != 1)
            r.f.book.setCurrentPage(page);
        // The sentence with the clicked word is the one read last.
        if (reading)
            r.reading->SBReadClick();
        QTest::mouseClick(r.text.viewport(), Qt::LeftButton, {}, r.pointOf(int(r.page().indexOf(clicked)) + 1));
        r.press(key);
        QCOMPARE(r.f.book.CurrentPage(), pageAfter);
        QCOMPARE(r.reading->isReadingOn(), reading);
        QVERIFY(r.voice().isReading());
        const QList<TextSpan> sentences = TextSentences(r.page());
        const int sentence = r.reading->currentSentence();
        QVERIFY(sentence >= 0);
        QCOMPARE(r.page().mid(sentences[sentence].start, sentences[sentence].length), sentenceAfter);
        // Reading goes on from the sentence's start to the page's end; off reading, the
        // sentence alone is said.
        const QString from = r.page().mid(sentences[sentence].start);
        QCOMPARE(r.said(), reading ? from : sentenceAfter);
        QCOMPARE(r.marks().value(0), mark(sentenceAfter, ReadingController::SentenceColor()));
        r.reading->StopReading();
    }

    // The keys work where the read-aloud button does: not while it is hidden.
    void keysNeedTheButton()
    {
        PageRig r;
        r.button.hide();
        r.press(Qt::Key_R);
        r.press(Qt::Key_BracketRight);
        QVERIFY(!r.voice().isReading());
        QCOMPARE(r.f.book.CurrentPage(), 1);
    }

    // With the pause after each sentence on, reading stops after the sentence with the
    // next one marked as waiting; the read key, a click on the text or the next-sentence
    // key goes on.
    void pauseAfterEachSentence_data()
    {
        QTest::addColumn<QString>("goOn");
        QTest::newRow("the read key") << QStringLiteral("key");
        QTest::newRow("a click on the page text") << QStringLiteral("click");
        QTest::newRow("the next-sentence key") << QStringLiteral("next");
    }

    void pauseAfterEachSentence()
    {
        QFETCH(QString, goOn);
        if (!speechWorks())
            QSKIP("no voice on this machine");
        PageRig r;
        r.f.book.setStoredValue(QStringLiteral("SentencePause"), 1);
        r.reading->SBReadClick();
        // The title and the first sentence, and no more.
        QCOMPARE(r.said(), QStringLiteral("Жили-были старик со старухой."));
        QTRY_VERIFY_WITH_TIMEOUT(r.reading->isWaiting(), 15000);
        QVERIFY(!r.voice().isReading());
        QVERIFY(r.reading->isReadingOn() && r.button.isChecked());
        QCOMPARE(r.marks(),
            QStringList {
                mark(QStringLiteral("Вот и говорит старик: испеки колобок!"), ReadingController::WaitingColor()) });
        // It waits: nothing more is read.
        QTest::qWait(300);
        QVERIFY(!r.voice().isReading());

        if (goOn == QLatin1String("key"))
            r.press(Qt::Key_X);
        else if (goOn == QLatin1String("click"))
            QTest::mouseClick(r.text.viewport(), Qt::LeftButton, {}, QPoint(1, 1));
        else
            r.press(Qt::Key_BracketRight);
        QVERIFY(!r.reading->isWaiting());
        QVERIFY(r.reading->isReadingOn());
        QCOMPARE(r.said(), QStringLiteral("Вот и говорит старик: испеки колобок!"));
        QTRY_VERIFY_WITH_TIMEOUT(r.reading->isWaiting(), 15000);
        QCOMPARE(r.marks(),
            QStringList { mark(QStringLiteral("Пошла старуха по амбару."), ReadingController::WaitingColor()) });
        // A second press of the button then goes on rather than stopping.
        r.reading->SBReadClick();
        QVERIFY(r.reading->isReadingOn() && !r.reading->isWaiting());
        QCOMPARE(r.said(), QStringLiteral("Пошла старуха по амбару."));
    }
};

QTEST_MAIN(TestReadingController)
#include "tst_readingcontroller.moc"
