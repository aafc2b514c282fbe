// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The state of reading aloud with no widget and no voice: every state met by every event,
// the next state, what is said and what is marked; the page turns reading and stepping make;
// the title marked while it is read; a text file gone since its page showed.

#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "reader/book/book.h"
#include "reader/book/bookobserver.h"
#include "reader/readaloud/readingsession.h"

#include <QTest>

#include <functional>

using namespace Lumora;

namespace {

using State = ReadingSession::State;

// Index 0 is page 1, so both tables are read with page - 1. Page 1 is the one most rows run on: it
// has three sentences, "курочка" stands first in the second and "яичко" only in the third. Rows
// that click a word count on that, and the expected strings further down repeat these texts letter
// for letter, so a change here must be made there too.
const QString kTitles[] = { QStringLiteral("Утро"), QStringLiteral("Дорога"), QStringLiteral("Дом") };
const QString kTexts[] = {
    QStringLiteral("Жили-были дед и баба. Была у них курочка Ряба.\nСнесла курочка яичко."),
    QStringLiteral("Покатился колобок. Катится он."),
    QStringLiteral("Конец сказки."),
};

// Gives the names the tables use in their "to" and "state" columns. "reading the title" is not
// among them: it is only a way to enter Reading, so its rows expect "reading".
QString StateName(State state)
{
    switch (state) {
    case State::Idle:
        return QStringLiteral("idle");
    case State::Reading:
        return QStringLiteral("reading");
    case State::Waiting:
        return QStringLiteral("waiting");
    case State::SayingWord:
        return QStringLiteral("saying a word");
    case State::SayingSentence:
        return QStringLiteral("saying a sentence");
    case State::Paused:
        return QStringLiteral("paused");
    case State::Turning:
        return QStringLiteral("turning");
    }
    // Reached only by a value outside the enumerators; the empty name equals no expected state, so
    // the comparison fails.
    return {};
}

// A book of three pages whose texts come from the table above, and a page view's part: a
// page the book turns to is shown, the session told before and after, as the window does.
struct Reader : BookObserver
{
    // The session keeps no table of texts: it asks pageText() through this callback, which looks
    // at unreadable and emptyTitle at the moment of the call. A test can therefore change what a
    // page holds while the session lives.
    Reader()
        : session(book, [this](qint32 page) { return pageText(page); })
    {
        book.setPageIndex({ "1", "2", "3" });
        book.setTitles({ ToCp1251(kTitles[0]), ToCp1251(kTitles[1]), ToCp1251(kTitles[2]) });
        // The book is put on page 1 before the observer is added, so the start itself does not
        // pass through currentPageChanged(). The tests tell the session of the first page
        // themselves, with pageShown().
        book.startAtFirstPage();
        book.addObserver(this);
    }
    // Runs before the members are destroyed, so the book is still alive when the observer is taken
    // off it.
    ~Reader() override { book.removeObserver(this); }

    // Pages count from 1. For the unreadable page an error is raised in place of a text, as for a
    // file that cannot be opened, and the session has to cope with it.
    ReadAloudText pageText(qint32 page)
    {
        if (page == unreadable)
            raise(QStringLiteral("Cannot open file text/b%1.txt").arg(page));
        return ReadAloudText::of(emptyTitle ? QString() : kTitles[page - 1], kTexts[page - 1]);
    }
    // Called by the book when a turn changes the page, also from inside run(). The order matters:
    // pageAboutToShow() silences the old page and takes Reading to Turning, and only from Turning
    // does pageShown() start reading the new page from its title.
    void currentPageChanged(qint32) override
    {
        run(session.pageAboutToShow());
        run(session.pageShown());
    }
    // Carries the effect out as far as the session's side goes: the page turn. Returns the
    // last effect of the chain, what the reader then hears.
    ReadingSession::Effect run(const ReadingSession::Effect &effect)
    {
        // Stored before any turn, because turning re-enters run() through currentPageChanged() and
        // overwrites it. After "ended" on page 1, last is first the request to turn, then the stop
        // from pageAboutToShow(), then the reading of page 2 from pageShown(). Hence last is
        // returned rather than the argument.
        last = effect;
        if (!turns)
            return last;
        // Only the sign counts: one effect turns one page back or on, and zero leaves the book
        // where it is.
        if (effect.turnPage < 0)
            book.PrevPage();
        else if (effect.turnPage > 0)
            book.NextPage();
        return last;
    }
    // The place of the word's first occurrence in the current page's text, without the title. The
    // word must be in that text: a missing one gives -1, which clickOn() would turn into a click
    // at position 0.
    int at(const QString &word) { return int(kTexts[book.CurrentPage() - 1].indexOf(word)); }
    // Clicks inside the word, one past its first letter: "курочка" starts at 33 on page 1, so the
    // click falls at 34. Clicks are given in page text positions, with no title counted.
    void clickOn(const QString &word) { run(session.click(at(word) + 1)); }
    void hear(const QString &word)
    {
        // Puts an empty effect in last, so the speech of the event before does not linger there.
        run({});
        // Words heard are placed in the whole text, so the title and its line break are added. On
        // page 1 "Утро" and the break make 5, and "курочка" at 33 is heard at 38 with length 7.
        session.heard(session.text().titleLength + at(word), int(word.size()));
    }

    // Brings the session into a state from a fresh start on page 1, through events alone.
    void enter(const QString &state)
    {
        // "idle" has no branch below: the session simply stays as a shown page leaves it, and so
        // it would for a name that matches none.
        run(session.pageShown());
        if (state == QLatin1String("reading the title")) {
            run(session.press());
        } else if (state == QLatin1String("reading")) {
            run(session.press());
            // Moves the reading from the title into the second sentence, so that stepping has a
            // neighbour on both sides.
            clickOn(QStringLiteral("курочка"));
        } else if (state == QLatin1String("waiting")) {
            // The setting must be in the book before the press, so that the first span ends after
            // the first sentence. The end of that span then leaves the second sentence waiting.
            book.setStoredValue(QStringLiteral("SentencePause"), 1);
            run(session.press());
            run(session.ended());
        } else if (state == QLatin1String("saying a word")) {
            clickOn(QStringLiteral("курочка"));
            // A click alone marks nothing; the mark on the word comes when it is heard, and the
            // rows from this state expect it.
            hear(QStringLiteral("курочка"));
        } else if (state == QLatin1String("saying a sentence")) {
            clickOn(QStringLiteral("курочка"));
            // The word's end returns the session to idle, but its place is remembered: replay then
            // says the whole sentence around "курочка", the second.
            run(session.ended());
            run(session.replay());
        } else if (state == QLatin1String("paused")) {
            run(session.press());
            clickOn(QStringLiteral("курочка"));
            // true stands for the contents list, which pauses reading; with false, as for other
            // overlays, reading would end in idle.
            run(session.overlayOpened(true));
        } else if (state == QLatin1String("turning")) {
            run(session.press());
            clickOn(QStringLiteral("курочка"));
            // pageShown() is left out on purpose: the session stays between the two calls.
            run(session.pageAboutToShow());
        }
    }

    void fire(const QString &event)
    {
        // Each event replaces last with its own effect, which the checks then look at. An unknown
        // name fails the test, though QFAIL returns from this function alone and the caller goes
        // on.
        if (event == QLatin1String("press"))
            run(session.press());
        else if (event == QLatin1String("click a word"))
            clickOn(QStringLiteral("яичко"));
        else if (event == QLatin1String("click off the words"))
            run(session.click(-1));
        else if (event == QLatin1String("page about to show"))
            run(session.pageAboutToShow());
        else if (event == QLatin1String("page shown"))
            run(session.pageShown());
        else if (event == QLatin1String("contents opened"))
            run(session.overlayOpened(true));
        else if (event == QLatin1String("overlay opened"))
            run(session.overlayOpened(false));
        else if (event == QLatin1String("ended"))
            run(session.ended());
        else if (event == QLatin1String("step on"))
            run(session.step(1));
        else if (event == QLatin1String("step back"))
            run(session.step(-1));
        else if (event == QLatin1String("replay"))
            run(session.replay());
        else if (event == QLatin1String("pace"))
            run(session.paceChanged(150));
        else
            QFAIL("no such event");
    }

    // What the last effect says: "" goes on as it was, "stop", "read:<text>", "word:<text>".
    QString spoken()
    {
        using Kind = ReadingSession::Speech::Kind;
        const ReadingSession::Speech &s = last.speech;
        const QString &text = session.text().text;
        // A negative end means up to the end of the text. Positions of speech count the title, so
        // they are cut from the whole text: a press on page 1 begins at 0, with "Утро".
        const int to = s.to < 0 ? int(text.size()) : s.to;
        switch (s.kind) {
        case Kind::Keep:
            return {};
        case Kind::Stop:
            return QStringLiteral("stop");
        case Kind::Read:
            return QStringLiteral("read:") + text.mid(s.from, to - s.from);
        case Kind::Word:
            return QStringLiteral("word:") + text.mid(s.from, to - s.from);
        }
        return {};
    }
    // The marks as words: "title", "sentence:<text>", "waiting:<text>", "word:<text>".
    QStringList marked()
    {
        // Marks, unlike speech, are placed in the page text without the title, so they are cut
        // from pageText(). A length of zero means no mark. The order of the list is fixed as
        // title, sentence, word, and expected lists must follow it.
        const ReadingSession::Marks &m = session.marks();
        const QString page = session.text().pageText();
        QStringList out;
        if (m.title)
            out << QStringLiteral("title");
        if (m.sentence.length > 0)
            out << (m.waiting ? QStringLiteral("waiting:") : QStringLiteral("sentence:"))
                    + page.mid(m.sentence.start, m.sentence.length);
        if (m.word.length > 0)
            out << QStringLiteral("word:") + page.mid(m.word.start, m.word.length);
        return out;
    }

    // Declared before the session, which is built with it: members are constructed in this order
    // and destroyed in reverse, so the book outlives the session.
    Book book;
    ReadingSession session;
    ReadingSession::Effect last;
    bool turns = true; // the book turns the pages the session asks for
    // Zero matches no page, as pages count from 1, so every page can be read by default.
    qint32 unreadable = 0;
    bool emptyTitle = false;
};

// The whole of page 1 as a press reads it: title, line break, text. The constants after it are its
// three sentences, then the text from the first and from the second sentence to the page's end,
// since reading runs on while a sentence said alone stops at its full stop.
const QString kAll = QStringLiteral("Утро\nЖили-были дед и баба. Была у них курочка Ряба.\nСнесла курочка яичко.");
const QString kS0 = QStringLiteral("Жили-были дед и баба.");
const QString kS1 = QStringLiteral("Была у них курочка Ряба.");
const QString kS2 = QStringLiteral("Снесла курочка яичко.");
const QString kFromS0 = QStringLiteral("Жили-были дед и баба. Была у них курочка Ряба.\nСнесла курочка яичко.");
const QString kFromS1 = QStringLiteral("Была у них курочка Ряба.\nСнесла курочка яичко.");

// The prefix has to match the one spoken() writes, as that of Sentence() has to match marked().
QString Read(const QString &text)
{
    return QStringLiteral("read:") + text;
}

QString Sentence(const QString &text)
{
    return QStringLiteral("sentence:") + text;
}

} // namespace

// Tests the session in two ways. One table fires a single event in each state with page turns held
// back, so the bare effect is seen; the other plays chains of events with the turns carried out,
// so the effect that remains at the end is seen. Both build a fresh Reader for each row, so no row
// depends on another.
class TestReadingSession : public QObject
{
    Q_OBJECT

private slots:
    // Eight ways in, Reading having two of them, by twelve events: 96 rows. A new state or event
    // needs its whole set of rows here, and a new event also a branch in Reader::fire().
    void everyStateByEveryEvent_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<int>("turn");

        const QString stop = QStringLiteral("stop");
        const QStringList none;
        const QStringList title { QStringLiteral("title") };
        // The turn is zero unless a row says otherwise; only the end of a page's reading gives
        // one. The values must go in the order of the columns above.
        const auto row = [](const QString &from, const QString &event, const QString &to, const QString &spoken,
                             const QStringList &marked, int turn = 0) {
            QTest::addRow("%s, %s", qPrintable(from), qPrintable(event))
                << from << event << to << spoken << marked << turn;
        };
        const QString yaichko = QStringLiteral("word:яичко");
        const QStringList s0 { Sentence(kS0) }, s1 { Sentence(kS1) }, s2 { Sentence(kS2) };

        // Nothing said: the read key reads from the title; a word clicked is said alone.
        QString from = QStringLiteral("idle");
        row(from, "press", "reading", Read(kAll), title);
        // Nothing is marked yet: the word's mark waits until the voice reports it.
        row(from, "click a word", "saying a word", yaichko, none);
        row(from, "click off the words", "idle", {}, none);
        row(from, "page about to show", "idle", {}, none);
        row(from, "page shown", "idle", {}, none);
        row(from, "contents opened", "idle", {}, none);
        row(from, "overlay opened", "idle", {}, none);
        row(from, "ended", "idle", {}, none);
        // Nothing has been said on this page, so there is no place to step from, and stepping
        // either way or replaying starts at the first sentence.
        row(from, "step on", "saying a sentence", Read(kS0), s0);
        row(from, "step back", "saying a sentence", Read(kS0), s0);
        row(from, "replay", "saying a sentence", Read(kS0), s0);
        row(from, "pace", "idle", {}, none);

        // The title being read is marked, not the first sentence.
        from = QStringLiteral("reading the title");
        row(from, "press", "idle", stop, none);
        // Reading goes from the clicked word, not from the start of its sentence, yet the whole
        // sentence is marked.
        row(from, "click a word", "reading", Read(QStringLiteral("яичко.")), s2);
        row(from, "click off the words", "reading", {}, title);
        row(from, "page about to show", "turning", stop, none);
        row(from, "page shown", "reading", {}, title);
        row(from, "contents opened", "paused", stop, none);
        row(from, "overlay opened", "idle", stop, none);
        // The state stays Reading while the turn is asked for, with the marks gone. That is what
        // lets pageAboutToShow() go on to Turning and pageShown() read the next page; from idle
        // the new page would show in silence.
        row(from, "ended", "reading", {}, none, 1);
        // While the title is read the place counts as the first sentence, so a step on goes to the
        // second, and a step back or a replay to the first.
        row(from, "step on", "reading", Read(kFromS1), s1);
        row(from, "step back", "reading", Read(kFromS0), s0);
        row(from, "replay", "reading", Read(kFromS0), s0);
        row(from, "pace", "reading", {}, title);

        // Reading the second sentence to the page's end.
        from = QStringLiteral("reading");
        row(from, "press", "idle", stop, none);
        row(from, "click a word", "reading", Read(QStringLiteral("яичко.")), s2);
        row(from, "click off the words", "reading", {}, s1);
        row(from, "page about to show", "turning", stop, none);
        row(from, "page shown", "reading", {}, s1);
        row(from, "contents opened", "paused", stop, none);
        row(from, "overlay opened", "idle", stop, none);
        row(from, "ended", "reading", {}, none, 1);
        row(from, "step on", "reading", Read(kS2), s2);
        row(from, "step back", "reading", Read(kFromS0), s0);
        // Reading had begun in mid-sentence, at "курочка"; replay goes back to the sentence's
        // start and then reads on to the page's end.
        row(from, "replay", "reading", Read(kFromS1), s1);
        row(from, "pace", "reading", {}, s1);

        // With the pause after each sentence, after the first: the second waits, and every
        // span read is one sentence.
        from = QStringLiteral("waiting");
        const QStringList waiting { QStringLiteral("waiting:") + kS1 };
        row(from, "press", "reading", Read(kS1), s1);
        row(from, "click a word", "reading", Read(QStringLiteral("яичко.")), s2);
        // A click beside the words lets the waiting sentence be read, just as the press does.
        // Under a pause for the contents list the same click changes nothing.
        row(from, "click off the words", "reading", Read(kS1), s1);
        row(from, "page about to show", "turning", stop, none);
        row(from, "page shown", "waiting", {}, waiting);
        row(from, "contents opened", "paused", stop, none);
        row(from, "overlay opened", "idle", stop, none);
        row(from, "ended", "waiting", {}, waiting);
        // The step goes to the sentence that waits, not past it, while replay repeats the first,
        // the one last heard.
        row(from, "step on", "reading", Read(kS1), s1);
        row(from, "step back", "reading", Read(kS0), s0);
        row(from, "replay", "reading", Read(kS0), s0);
        row(from, "pace", "waiting", {}, waiting);

        // "курочка" said alone, marked alone.
        from = QStringLiteral("saying a word");
        const QStringList kurochka { QStringLiteral("word:курочка") };
        row(from, "press", "reading", Read(kAll), title);
        row(from, "click a word", "saying a word", yaichko, none);
        row(from, "click off the words", "saying a word", {}, kurochka);
        // Goes to idle and not to Turning: reading was not on, so the page that comes is not to be
        // read.
        row(from, "page about to show", "idle", stop, none);
        row(from, "page shown", "saying a word", {}, kurochka);
        row(from, "contents opened", "idle", stop, none);
        row(from, "overlay opened", "idle", stop, none);
        row(from, "ended", "idle", {}, none);
        // The place is the sentence the word stands in: "курочка" is in the second, so the step on
        // says the third, alone.
        row(from, "step on", "saying a sentence", Read(kS2), s2);
        row(from, "step back", "saying a sentence", Read(kS0), s0);
        row(from, "replay", "saying a sentence", Read(kS1), s1);
        row(from, "pace", "saying a word", {}, kurochka);

        // The second sentence said once, reading off.
        from = QStringLiteral("saying a sentence");
        row(from, "press", "reading", Read(kAll), title);
        row(from, "click a word", "saying a word", yaichko, none);
        row(from, "click off the words", "saying a sentence", {}, s1);
        row(from, "page about to show", "idle", stop, none);
        row(from, "page shown", "saying a sentence", {}, s1);
        row(from, "contents opened", "idle", stop, none);
        row(from, "overlay opened", "idle", stop, none);
        row(from, "ended", "idle", {}, none);
        row(from, "step on", "saying a sentence", Read(kS2), s2);
        row(from, "step back", "saying a sentence", Read(kS0), s0);
        row(from, "replay", "saying a sentence", Read(kS1), s1);
        row(from, "pace", "saying a sentence", {}, s1);

        // Silent under the contents list, the button still down.
        from = QStringLiteral("paused");
        row(from, "press", "idle", stop, none);
        row(from, "click a word", "reading", Read(QStringLiteral("яичко.")), s2);
        row(from, "click off the words", "paused", {}, none);
        row(from, "page about to show", "turning", stop, none);
        row(from, "page shown", "paused", {}, none);
        // Stop is said again though the voice is already silent; the state does not change.
        row(from, "contents opened", "paused", stop, none);
        row(from, "overlay opened", "idle", stop, none);
        row(from, "ended", "paused", {}, none);
        // The place is kept through the pause: a step or a replay counts from the second sentence
        // and resumes reading, rather than saying one sentence.
        row(from, "step on", "reading", Read(kS2), s2);
        row(from, "step back", "reading", Read(kFromS0), s0);
        row(from, "replay", "reading", Read(kFromS1), s1);
        row(from, "pace", "paused", {}, none);

        // Between a page's start of show and its end: the page shown is read from its title.
        from = QStringLiteral("turning");
        row(from, "press", "reading", Read(kAll), title);
        row(from, "click a word", "saying a word", yaichko, none);
        row(from, "click off the words", "turning", {}, none);
        // A second page begins to show before the first was shown, so the reading is given up.
        // There is no stop to say, as entering Turning has already said it.
        row(from, "page about to show", "idle", {}, none);
        row(from, "page shown", "reading", Read(kAll), title);
        row(from, "contents opened", "turning", {}, none);
        row(from, "overlay opened", "turning", {}, none);
        row(from, "ended", "turning", {}, none);
        // The place on the old page is forgotten and reading counts as off, so the first sentence
        // is said once.
        row(from, "step on", "saying a sentence", Read(kS0), s0);
        row(from, "step back", "saying a sentence", Read(kS0), s0);
        row(from, "replay", "saying a sentence", Read(kS0), s0);
        row(from, "pace", "turning", {}, none);
    }

    // Each state, met by each event, goes to one next state, says one thing and marks one.
    void everyStateByEveryEvent()
    {
        QFETCH(QString, from);
        QFETCH(QString, event);
        QFETCH(QString, to);
        QFETCH(QString, spoken);
        QFETCH(QStringList, marked);
        QFETCH(int, turn);
        Reader r;
        // Turns are still carried out on the way into the state; they are held back only for the
        // event under test.
        r.enter(from);
        // The event's own effect: a page turn it asks for is not carried out here.
        r.turns = false;
        r.fire(event);
        QCOMPARE(StateName(r.session.state()), to);
        QCOMPARE(r.spoken(), spoken);
        QCOMPARE(r.marked(), marked);
        QCOMPARE(r.last.turnPage, turn);
        // A rate of zero means no change of pace, so any event but "pace" must leave it at zero.
        QCOMPARE(r.last.rate, event == QLatin1String("pace") ? 150 : 0);
        // The button is down in reading, waiting and paused alone.
        QCOMPARE(r.session.isReadingOn(), to == "reading" || to == "waiting" || to == "paused");
    }

    // Here the book does turn, so "spoken" is the last effect of a chain and "marked" is taken on
    // the page where it ends.
    void turnsAndMarks_data()
    {
        QTest::addColumn<qint32>("page");
        QTest::addColumn<QStringList>("events"); // "click:<word>", "hear:<word>", or an event's name
        QTest::addColumn<qint32>("pageAfter");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QStringList>("marked");
        const QStringList title { QStringLiteral("title") };
        // The end of page 1 asks for the turn, the book shows page 2, and its title is read and
        // marked.
        QTest::newRow("the page read to its end: the next one from its title")
            << 1 << QStringList { "press", "ended" } << 2 << "reading"
            << Read(QStringLiteral("Дорога\nПокатился колобок. Катится он.")) << title;
        QTest::newRow("the last page read to its end: reading stops")
            << 3 << QStringList { "press", "ended" } << 3 << "idle"
            << "stop" << QStringList {};
        // Page 2 has two sentences. The first press reads the title with the first sentence, its
        // end leaves the second waiting, the second press reads that, and its end turns to page 3,
        // where again title and first sentence make one span.
        QTest::newRow("the pause's last sentence of a page: the next page")
            << 2 << QStringList { "pause", "press", "ended", "press", "ended" } << 3 << "reading"
            << Read(QStringLiteral("Дом\nКонец сказки.")) << title;
        // A step skips the title of the new page, whereas reading to a page's end goes on from the
        // next title.
        QTest::newRow("step on past the page's end, reading: the next page's first sentence on")
            << 1 << QStringList { "press", "click:яичко", "step on" } << 2 << "reading"
            << Read(QStringLiteral("Покатился колобок. Катится он."))
            << QStringList { Sentence(QStringLiteral("Покатился колобок.")) };
        QTest::newRow("step on past the page's end, not reading: its first sentence said")
            << 1 << QStringList { "click:яичко", "ended", "step on" } << 2 << "saying a sentence"
            << Read(QStringLiteral("Покатился колобок."))
            << QStringList { Sentence(QStringLiteral("Покатился колобок.")) };
        // The step lands on the last sentence of page 1, so reading on to the page's end and
        // saying that sentence alone come to the same text.
        QTest::newRow("step back past the page's start, reading: the last sentence before on")
            << 2 << QStringList { "press", "click:Покатился", "step back" } << 1 << "reading" << Read(kS2)
            << QStringList { Sentence(kS2) };
        QTest::newRow("step back past the page's start, not reading")
            << 2 << QStringList { "click:Покатился", "ended", "step back" } << 1 << "saying a sentence" << Read(kS2)
            << QStringList { Sentence(kS2) };
        QTest::newRow("step on past the book's last sentence: said again")
            << 3 << QStringList { "click:сказки", "ended", "step on" } << 3 << "saying a sentence"
            << Read(QStringLiteral("Конец сказки.")) << QStringList { Sentence(QStringLiteral("Конец сказки.")) };
        // The page never reports itself shown, so the session is left in Turning: silent,
        // unmarked, and with isReadingOn() false.
        QTest::newRow("a page whose show fails: reading ends")
            << 1 << QStringList { "press", "page about to show" } << 1 << "turning"
            << "stop" << QStringList {};
        // The title is marked while its words are heard, and between them; the first word of
        // the text brings the sentence's mark and the word's.
        QTest::newRow("a word of the title heard")
            << 1 << QStringList { "press", "hear:title" } << 1 << "reading" << Read(kAll) << title;
        QTest::newRow("between the title and the text")
            << 1 << QStringList { "press", "hear:title", "hear:" } << 1 << "reading" << Read(kAll) << title;
        QTest::newRow("the text's first word heard")
            << 1 << QStringList { "press", "hear:title", "hear:Жили-были" } << 1 << "reading" << Read(kAll)
            << QStringList { Sentence(kS0), QStringLiteral("word:Жили-были") };
        // A heard length of zero takes the word's mark away but leaves the sentence's.
        QTest::newRow("after the text's first word") << 1 << QStringList { "press", "hear:Жили-были", "hear:" } << 1
                                                     << "reading" << Read(kAll) << QStringList { Sentence(kS0) };
        QTest::newRow("a word heard after reading stopped marks nothing")
            << 1 << QStringList { "press", "press", "hear:Жили-были" } << 1 << "idle"
            << "stop" << QStringList {};
        // The line break after the title stays even when the title is empty, so the span read
        // starts with it. With no title to mark, the first sentence is marked from the start.
        QTest::newRow("a page without a title: its first sentence marked at once")
            << 1 << QStringList { "no title", "press" } << 1 << "reading" << Read(QLatin1Char('\n') + kFromS0)
            << QStringList { Sentence(kS0) };
        QTest::newRow("a text file gone since its page showed: the title alone is read")
            << 2 << QStringList { "unreadable", "press" } << 2 << "reading" << Read(QStringLiteral("Дорога\n"))
            << title;
    }

    // Reading and stepping turn the pages the book has, and the new page is read on.
    void turnsAndMarks()
    {
        QFETCH(qint32, page);
        QFETCH(QStringList, events);
        QFETCH(qint32, pageAfter);
        QFETCH(QString, state);
        QFETCH(QString, spoken);
        QFETCH(QStringList, marked);
        Reader r;
        // The reader already starts on page 1, so only another page has to be set.
        if (page != 1)
            r.book.setCurrentPage(page);
        r.run(r.session.pageShown());
        for (const QString &event : events) {
            if (event.startsWith(QLatin1String("click:"))) {
                // 6 is the length of "click:"; the 5 used below is that of "hear:".
                r.clickOn(event.mid(6));
            } else if (event == QLatin1String("hear:title")) {
                // This and the bare "hear:" must be tested before the general prefix, which would
                // match both and look for "title" in the page's text. The 4 is the length of
                // "Утро", so the event suits page 1 only.
                r.session.heard(0, 4);
            } else if (event == QLatin1String("hear:")) {
                r.session.heard(0, 0);
            } else if (event.startsWith(QLatin1String("hear:"))) {
                // Calls the session directly rather than through Reader::hear(), which would empty
                // last: these rows still expect the speech of the press. For "hear:Жили-были" the
                // place is 5 + 0 and the length 14 - 5 = 9.
                r.session.heard(r.session.text().titleLength + r.at(event.mid(5)), int(event.size()) - 5);
            } else if (event == QLatin1String("pause")) {
                r.book.setStoredValue(QStringLiteral("SentencePause"), 1);
            } else if (event == QLatin1String("no title")) {
                // Set after the page was shown, so it acts only on a text asked for later, as at
                // the press.
                r.emptyTitle = true;
            } else if (event == QLatin1String("unreadable")) {
                r.unreadable = page;
                // The page is shown again after the flag is set, so that the session meets the
                // failing text and not one it got before.
                r.run(r.session.pageAboutToShow());
                r.run(r.session.pageShown());
            } else {
                r.fire(event);
            }
        }
        QCOMPARE(r.book.CurrentPage(), pageAfter);
        QCOMPARE(StateName(r.session.state()), state);
        QCOMPARE(r.spoken(), spoken);
        QCOMPARE(r.marked(), marked);
    }
};

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestReadingSession)
#include "tst_readingsession.moc"
