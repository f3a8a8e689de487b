// The enter-text and wait dialogs on their real pages.
#include "dialogtestfixture.h"

#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "gamewindowbase/waitdialogcontroller.h"
#include "support/settableclockservice.h"

#include <QSignalSpy>
#include <QTest>

namespace orvan::gamewindow::test {
namespace {

class EnterTextDialog : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        m_pDialog = std::make_unique<TGenericEnterTextDialogController>(
            QStringLiteral("Caption"), QStringLiteral("Say something"), 20, m_pEngine.get(), root());
    }
    void TearDown() override
    {
        m_pDialog.reset();
        TDialogTest::TearDown();
    }

    QQuickItem* textField() const { return findItem(m_pDialog->dialogItem(), QStringLiteral("textField")); }
    void typeText(const QString& text)
    {
        for (const QChar character : text)
            QTest::keyClick(m_pWindow.get(), character.toLatin1());
    }
    bool textFieldHasFocus() const { return textField() != nullptr && textField()->hasActiveFocus(); }

    std::unique_ptr<TGenericEnterTextDialogController> m_pDialog;
};

TEST_F(EnterTextDialog, ConfirmingAnEmptyFieldClosesThenAborts)
{
    std::vector<QString> events;
    QObject::connect(m_pDialog.get(), &TDialogControllerBase::dialogClosed, m_pDialog.get(),
                     [&] { events.push_back(QStringLiteral("closed")); });
    QObject::connect(m_pDialog.get(), &TDialogControllerBase::abort, m_pDialog.get(),
                     [&] { events.push_back(QStringLiteral("abort")); });
    QSignalSpy entered(m_pDialog.get(), &TGenericEnterTextDialogController::textEntered);
    m_pDialog->showWithText(QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return textFieldHasFocus(); }));

    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("closed"), QStringLiteral("abort")}));
    EXPECT_EQ(entered.count(), 0);
    EXPECT_FALSE(m_pDialog->isShown());

    // An owner that accepts empty texts gets one.
    m_pDialog->setAcceptEmptyText(true);
    m_pDialog->showWithText(QString());
    clickItem(findItem(m_pDialog->dialogItem(), QStringLiteral("confirmButton")));
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0).at(0).toString(), QString());
}

TEST_F(EnterTextDialog, TypedTextIsEnteredAndCancelAborts)
{
    QSignalSpy entered(m_pDialog.get(), &TGenericEnterTextDialogController::textEntered);
    QSignalSpy aborted(m_pDialog.get(), &TDialogControllerBase::abort);
    m_pDialog->showWithText(QStringLiteral("ab"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return textFieldHasFocus(); }));
    typeText(QStringLiteral("cd"));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Enter);
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0).at(0).toString(), QStringLiteral("abcd"));
    EXPECT_EQ(m_pDialog->enteredText(), QStringLiteral("abcd"));

    m_pDialog->showWithText(QStringLiteral("x"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return textFieldHasFocus(); }));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_FALSE(m_pDialog->isShown());
}

TEST_F(EnterTextDialog, NumbersOnlyShowTheParsedNumberAndTakeAtMostNineDigits)
{
    QSignalSpy changed(m_pDialog.get(), &TGenericEnterTextDialogController::changed);
    m_pDialog->setIntOnly(true);
    m_pDialog->setIntOnly(true);
    EXPECT_EQ(changed.count(), 1) << "setting the same value emits nothing";

    m_pDialog->showWithText(QStringLiteral("007"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return textFieldHasFocus(); }));
    EXPECT_EQ(textField()->property("text").toString(), QStringLiteral("7"));

    typeText(QStringLiteral("x12345678"));
    EXPECT_EQ(textField()->property("text").toString(), QStringLiteral("712345678")) << "letters are refused";
    QTest::keyClick(m_pWindow.get(), Qt::Key_9);
    EXPECT_EQ(textField()->property("text").toString(), QStringLiteral("712345678")) << "no tenth digit";
}

TEST_F(EnterTextDialog, FinishTakesTheDialogAwayWithoutASignal)
{
    QSignalSpy closed(m_pDialog.get(), &TDialogControllerBase::dialogClosed);
    QSignalSpy aborted(m_pDialog.get(), &TDialogControllerBase::abort);
    m_pDialog->showWithText(QStringLiteral("x"));
    m_pDialog->onControllerFinished();
    EXPECT_FALSE(m_pDialog->isShown());
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    EXPECT_EQ(closed.count() + aborted.count(), 0);
}

class WaitDialog : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        m_pDialog = std::make_unique<TWaitDialogController>(m_pEngine.get(), root(), nullptr, m_pClock);
    }
    void TearDown() override
    {
        m_pDialog.reset();
        TDialogTest::TearDown();
    }

    // One countdown step, as the timer's timeout runs it after the given
    // time has passed (the timer's interval when it runs on time).
    void step(qint64 milliseconds = TWaitDialogController::stepMilliseconds)
    {
        m_pClock->set(m_pClock->getMilliseconds() + milliseconds);
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pDialog.get(), "reduceRemainingWaitDurationByOneSecond"));
    }

    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        std::make_shared<orvan::testsupport::TSettableClockService>(1'000'000);
    std::unique_ptr<TWaitDialogController> m_pDialog;
};

TEST_F(WaitDialog, ATwoSecondWaitChangesNineteenTimesThenElapsesOnce)
{
    QSignalSpy changed(m_pDialog.get(), &TWaitDialogController::remainingWaitDurationChanged);
    QSignalSpy elapsed(m_pDialog.get(), &TWaitDialogController::waitTimeElapsed);
    m_pDialog->startWait(QStringLiteral("Connection lost"), QStringLiteral("Trying again."),
                         QStringLiteral("Next try in %1"), 2);
    EXPECT_TRUE(m_pDialog->isShown());
    EXPECT_DOUBLE_EQ(m_pDialog->fillPercentage(), 0.0);
    QQuickItem* pWaitText = findItem(m_pDialog->dialogItem(), QStringLiteral("waitText"));
    ASSERT_NE(pWaitText, nullptr);
    EXPECT_EQ(pWaitText->property("text").toString(), m_pDialog->waitTextWithRemainingDuration());

    for (int i = 0; i < 10; ++i)
        step();
    EXPECT_DOUBLE_EQ(m_pDialog->fillPercentage(), 0.5);
    EXPECT_EQ(pWaitText->property("text").toString(), m_pDialog->waitTextWithRemainingDuration());
    for (int i = 0; i < 10; ++i)
        step();
    EXPECT_EQ(changed.count(), 19);
    EXPECT_EQ(elapsed.count(), 1);
    EXPECT_FALSE(m_pDialog->isShown());
    EXPECT_FALSE(m_pDialog->isWaiting());
}

TEST_F(WaitDialog, LateStepsCountTheTimeThatReallyPassed)
{
    QSignalSpy changed(m_pDialog.get(), &TWaitDialogController::remainingWaitDurationChanged);
    QSignalSpy elapsed(m_pDialog.get(), &TWaitDialogController::waitTimeElapsed);
    m_pDialog->startWait(QStringLiteral("C"), QStringLiteral("T"), QStringLiteral("%1"), 2);

    // On a busy machine the steps come 250 ms apart instead of 100: four of
    // them take half of a 2-second wait, not a fifth.
    for (int i = 0; i < 4; ++i)
        step(250);
    EXPECT_EQ(m_pDialog->remainingWaitDuration(), 1000);
    EXPECT_DOUBLE_EQ(m_pDialog->fillPercentage(), 0.5);
    // Part of a millisecond is carried, not lost: three steps of 333.4 ms
    // take 1000 ms, not 999.
    for (int i = 0; i < 2; ++i) {
        m_pClock->setNanoseconds(m_pClock->getNanoseconds() + 333'400'000);
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pDialog.get(), "reduceRemainingWaitDurationByOneSecond"));
    }
    EXPECT_EQ(elapsed.count(), 0);
    m_pClock->setNanoseconds(m_pClock->getNanoseconds() + 333'400'000);
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pDialog.get(), "reduceRemainingWaitDurationByOneSecond"));
    EXPECT_EQ(elapsed.count(), 1);
    EXPECT_EQ(changed.count(), 6);
    EXPECT_FALSE(m_pDialog->isShown());

    // A step that comes with no time passed changes nothing but the display.
    m_pDialog->startWait(QStringLiteral("C"), QStringLiteral("T"), QStringLiteral("%1"), 1);
    step(0);
    EXPECT_EQ(m_pDialog->remainingWaitDuration(), 1000);
    EXPECT_TRUE(m_pDialog->isWaiting());
}

TEST_F(WaitDialog, AZeroWaitShowsAndElapsesAfterOneStep)
{
    QSignalSpy elapsed(m_pDialog.get(), &TWaitDialogController::waitTimeElapsed);
    m_pDialog->startWait(QStringLiteral("C"), QStringLiteral("T"), QStringLiteral("%1"), 0);
    EXPECT_TRUE(m_pDialog->isShown());
    EXPECT_DOUBLE_EQ(m_pDialog->fillPercentage(), 0.0);
    // Left to its own timer here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return elapsed.count() == 1; }));
    EXPECT_FALSE(m_pDialog->isShown());
}

TEST_F(WaitDialog, AbortEndsTheWaitWithoutElapsing)
{
    QSignalSpy elapsed(m_pDialog.get(), &TWaitDialogController::waitTimeElapsed);
    QSignalSpy aborted(m_pDialog.get(), &TWaitDialogController::waitAborted);
    m_pDialog->startWait(QStringLiteral("C"), QStringLiteral("T"), QStringLiteral("%1"), 5);
    step();
    clickItem(findItem(m_pDialog->dialogItem(), QStringLiteral("abortButton")));
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_EQ(elapsed.count(), 0);
    EXPECT_FALSE(m_pDialog->isWaiting());
    EXPECT_FALSE(m_pDialog->isShown());
}

TEST_F(WaitDialog, ANegativeWaitNeverElapses)
{
    QSignalSpy elapsed(m_pDialog.get(), &TWaitDialogController::waitTimeElapsed);
    m_pDialog->startWait(QStringLiteral("C"), QStringLiteral("T"), QStringLiteral("%1"), -1);
    for (int i = 0; i < 50; ++i)
        step();
    EXPECT_EQ(elapsed.count(), 0);
    EXPECT_TRUE(m_pDialog->isWaiting());
    m_pDialog->close();
    EXPECT_FALSE(m_pDialog->isWaiting());
}

} // namespace
} // namespace orvan::gamewindow::test
