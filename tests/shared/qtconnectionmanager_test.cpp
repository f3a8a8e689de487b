#include "shared/qtconnection/qtconnectionmanager.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

namespace {

class TEmitter : public QObject
{
    Q_OBJECT
signals:
    void fired();
};

class TCounter : public QObject
{
    Q_OBJECT
public:
    int count = 0;
public slots:
    void onFired() { ++count; }
};

TEST(QtConnectionManager, DisconnectAllCutsEveryConnectionAndStaysUsable)
{
    TEmitter emitter;
    TCounter counter;
    shared::TQtConnectionManager manager;
    manager.add(QObject::connect(&emitter, &TEmitter::fired, &counter, &TCounter::onFired));
    manager.add(QObject::connect(&emitter, &TEmitter::fired, &counter, &TCounter::onFired));
    emit emitter.fired();
    EXPECT_EQ(counter.count, 2);

    manager.disconnectAll();
    EXPECT_EQ(manager.size(), 0u);
    emit emitter.fired();
    EXPECT_EQ(counter.count, 2);

    manager.add(QObject::connect(&emitter, &TEmitter::fired, &counter, &TCounter::onFired));
    emit emitter.fired();
    EXPECT_EQ(counter.count, 3);
}

TEST(QtConnectionManager, DestructionDisconnectsAndSkipsDeadSenders)
{
    TCounter counter;
    TEmitter survivor;
    {
        auto gone = std::make_unique<TEmitter>();
        shared::TQtConnectionManager manager;
        manager.add(QObject::connect(gone.get(), &TEmitter::fired, &counter, &TCounter::onFired));
        manager.add(QObject::connect(&survivor, &TEmitter::fired, &counter, &TCounter::onFired));
        gone.reset();
    }
    emit survivor.fired();
    EXPECT_EQ(counter.count, 0);
}

TEST(QtConnectionWrapper, BurstGivesOneDeferredSignalThenNothingUntilReset)
{
    TEmitter emitter;
    shared::TQtConnectionWrapper wrapper;
    QSignalSpy spy(&wrapper, &shared::TQtConnectionWrapper::signal);
    wrapper.connect(&emitter, &TEmitter::fired);

    emit emitter.fired();
    emit emitter.fired();
    emit emitter.fired();
    EXPECT_EQ(spy.count(), 0) << "never delivered inside the emitter's call";
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);

    emit emitter.fired();
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);

    wrapper.reset();
    emit emitter.fired();
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 2);
}

TEST(QtConnectionWrapper, FollowsOnlyTheNewSenderAfterReconnect)
{
    TEmitter oldSender;
    TEmitter newSender;
    shared::TQtConnectionWrapper wrapper;
    QSignalSpy spy(&wrapper, &shared::TQtConnectionWrapper::signal);
    wrapper.connect(&oldSender, &TEmitter::fired);

    wrapper.disconnectAll();
    wrapper.connect(&newSender, &TEmitter::fired);
    wrapper.reset();

    emit oldSender.fired();
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 0);
    emit newSender.fired();
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);
}

TEST(QtConnectionWrapper, PendingSignalSurvivesResetAndDisconnect)
{
    TEmitter emitter;
    shared::TQtConnectionWrapper wrapper;
    QSignalSpy spy(&wrapper, &shared::TQtConnectionWrapper::signal);
    wrapper.connect(&emitter, &TEmitter::fired);
    emit emitter.fired();
    wrapper.disconnectAll();
    wrapper.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);
}

} // namespace

#include "qtconnectionmanager_test.moc"
