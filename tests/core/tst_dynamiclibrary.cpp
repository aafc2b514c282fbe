// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a library while the program runs: the functions it finds, the errors for a
// missing library or function, and one opening however many threads ask at once.

#include "platform/core/dynamiclibrary.h"
#include "platform/core/error.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace Lumora;

namespace {

struct MathCalls
{
    double (*cos)(double) = nullptr;
};

std::atomic<int> Fills { 0 };

const char *fillCos(QLibrary &library, MathCalls &calls)
{
    ++Fills;
    calls.cos = reinterpret_cast<double (*)(double)>(library.resolve("cos"));
    return calls.cos ? nullptr : "cos";
}

const char *fillMissing(QLibrary &library, MathCalls &calls)
{
    ++Fills;
    calls.cos = reinterpret_cast<double (*)(double)>(library.resolve("lumora_no_such_function"));
    return calls.cos ? nullptr : "lumora_no_such_function";
}

const QString Failure = QStringLiteral("The test library %1 cannot be loaded (%2)");

QString errorOf(DynamicLibrary<MathCalls> &library)
{
    try {
        library.calls();
    } catch (const Error &e) {
        return e.message();
    }
    return QString();
}

} // namespace

class TestDynamicLibrary : public QObject
{
    Q_OBJECT

private slots:
    void init() { Fills = 0; }

    void findsTheFunctions()
    {
        DynamicLibrary<MathCalls> library(QStringLiteral("libm.so.6"), fillCos, Failure);
        QCOMPARE(library.calls().cos(0.0), 1.0);
        QCOMPARE(Fills.load(), 1);
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("fileName");
        QTest::addColumn<bool>("missingFunction");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such library") << QByteArray("liblumora-none.so.0") << false
                                         << QStringLiteral("liblumora-none.so.0");
        QTest::newRow("no such function")
            << QByteArray("libm.so.6") << true << QStringLiteral("lumora_no_such_function");
    }

    // The error is the user's text with the library and the system's reason, and stays: a
    // second call does not try again.
    void failures()
    {
        QFETCH(QByteArray, fileName);
        QFETCH(bool, missingFunction);
        QFETCH(QString, reason);
        DynamicLibrary<MathCalls> library(
            QString::fromLatin1(fileName), missingFunction ? fillMissing : fillCos, Failure);
        const QString error = errorOf(library);
        QVERIFY2(error.startsWith(
                     QStringLiteral("The test library %1 cannot be loaded (").arg(QString::fromLatin1(fileName))),
            qPrintable(error));
        QVERIFY2(error.contains(reason) && error.endsWith(QLatin1Char(')')), qPrintable(error));
        if (missingFunction)
            QCOMPARE(error, Failure.arg(QString::fromLatin1(fileName), QStringLiteral("no function ") + reason));
        QCOMPARE(errorOf(library), error);
        QCOMPARE(Fills.load(), missingFunction ? 1 : 0);
    }

    // Threads that ask at the same moment share one opening.
    void opensOnceForManyThreads()
    {
        DynamicLibrary<MathCalls> library(QStringLiteral("libm.so.6"), fillCos, Failure);
        std::vector<std::thread> threads;
        std::vector<const MathCalls *> seen(8, nullptr);
        for (size_t i = 0; i < seen.size(); ++i)
            threads.emplace_back([&library, &seen, i] { seen[i] = &library.calls(); });
        for (std::thread &t : threads)
            t.join();
        QCOMPARE(Fills.load(), 1);
        for (const MathCalls *calls : seen)
            QCOMPARE(calls, seen.front());
    }
};

QTEST_GUILESS_MAIN(TestDynamicLibrary)
#include "tst_dynamiclibrary.moc"
