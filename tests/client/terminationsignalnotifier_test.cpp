// The signals that ask the client to end: each becomes one Qt signal through
// the event loop, a second one ends the process at once, an ignored one
// stays ignored, and the actions from before come back.
#include "client/terminationsignalnotifier.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace {

using orvan::client::TTerminationSignalNotifier;

volatile std::sig_atomic_t RecordedSignal = 0;

extern "C" void recordSignal(int signalNumber)
{
    RecordedSignal = signalNumber;
}

void (*handlerOf(int signalNumber))(int)
{
    struct sigaction current
    {};
    ::sigaction(signalNumber, nullptr, &current);
    return current.sa_handler;
}

// Sets a handler for the test and puts the one from before back at its end.
class TScopedHandler
{
public:
    TScopedHandler(int signalNumber, void (*pHandler)(int))
        : m_SignalNumber(signalNumber)
    {
        struct sigaction action
        {};
        action.sa_handler = pHandler;
        sigemptyset(&action.sa_mask);
        ::sigaction(signalNumber, &action, &m_Previous);
    }
    ~TScopedHandler() { ::sigaction(m_SignalNumber, &m_Previous, nullptr); }
    TScopedHandler(const TScopedHandler&) = delete;
    TScopedHandler& operator=(const TScopedHandler&) = delete;

private:
    int m_SignalNumber;
    struct sigaction m_Previous
    {};
};

TEST(TerminationSignalNotifier, EachSignalArrivesOnceThroughTheEventLoopAndTheOldHandlersComeBack)
{
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(TTerminationSignalNotifier::signalName(signalNumber).toStdString());
        const TScopedHandler before(signalNumber, &recordSignal);
        RecordedSignal = 0;
        {
            TTerminationSignalNotifier notifier;
            ASSERT_TRUE(notifier.isInstalled());
            QSignalSpy requested(&notifier, &TTerminationSignalNotifier::terminationRequested);
            ASSERT_EQ(::raise(signalNumber), 0);
            // Nothing happens inside the handler itself.
            EXPECT_EQ(requested.count(), 0);
            ASSERT_TRUE(QTest::qWaitFor([&] { return requested.count() > 0; }));
            EXPECT_EQ(requested.takeFirst().front().toInt(), signalNumber);
            // The next one of any of the three takes its default action.
            for (const int other : {SIGTERM, SIGINT, SIGHUP})
                EXPECT_EQ(handlerOf(other), SIG_DFL) << other;
            QCoreApplication::processEvents();
            EXPECT_EQ(requested.count(), 0);
        }
        EXPECT_EQ(handlerOf(signalNumber), &recordSignal);
        EXPECT_EQ(RecordedSignal, 0);
    }
}

TEST(TerminationSignalNotifier, ASecondSignalEndsTheProcessAtOnceWhenTheFirstWasNotAnsweredYet)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    const auto twice = [](int first, int second) {
        TTerminationSignalNotifier notifier;
        ::raise(first);
        // The event loop never runs here: only the default action ends it.
        ::raise(second);
        std::_Exit(0);
    };
    EXPECT_EXIT(twice(SIGTERM, SIGTERM), ::testing::KilledBySignal(SIGTERM), "");
    EXPECT_EXIT(twice(SIGINT, SIGHUP), ::testing::KilledBySignal(SIGHUP), "");
}

TEST(TerminationSignalNotifier, ASignalIgnoredAtTheStartStaysIgnored)
{
    const TScopedHandler ignored(SIGHUP, SIG_IGN);
    TTerminationSignalNotifier notifier;
    QSignalSpy requested(&notifier, &TTerminationSignalNotifier::terminationRequested);
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
    ASSERT_EQ(::raise(SIGHUP), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(requested.count(), 0);
    // The others are still answered.
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return requested.count() > 0; }));
    EXPECT_EQ(requested.front().front().toInt(), SIGTERM);
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
}

TEST(TerminationSignalNotifier, OnlyTheFirstOfTwoNotifiersInstallsHandlers)
{
    const TScopedHandler before(SIGTERM, &recordSignal);
    TTerminationSignalNotifier first;
    {
        TTerminationSignalNotifier second;
        EXPECT_FALSE(second.isInstalled());
    }
    EXPECT_TRUE(first.isInstalled());
    EXPECT_NE(handlerOf(SIGTERM), &recordSignal);
    EXPECT_NE(handlerOf(SIGTERM), SIG_DFL);
}

} // namespace
