// The dialog base and the one dialog stack: only the top dialog and its
// shield show, the keyboard layer follows the stack, and a dialog never
// stays on the stack after it is gone.
#include "dialogtestfixture.h"

#include "gamewindowbase/dialogstackcontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"

#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>

namespace orvan::gamewindow::test {
namespace {

// Each test builds its dialogs as locals, so they are gone before the base fixture tears down the
// stack and the engine they point to.
class DialogStack : public TDialogTest
{
protected:
    // Builds the items but does not show them. Tests about a dialog without items construct
    // TStubDialog directly instead.
    std::unique_ptr<TStubDialog> createdDialog()
    {
        auto pDialog = std::make_unique<TStubDialog>(m_pEngine.get(), root());
        pDialog->createQmlObject();
        return pDialog;
    }

    // The null checks come first because a closed dialog has neither shield nor item. QQuickItem
    // reports effective visibility, so a hidden parent also makes this false.
    static bool showsOnItsOwn(const TDialogControllerBase& dialog)
    {
        return dialog.shieldItem() != nullptr && dialog.shieldItem()->isVisible() && dialog.dialogItem() != nullptr &&
               dialog.dialogItem()->isVisible();
    }
};

TEST_F(DialogStack, OnlyTheTopDialogAndItsShieldShowAndHidingItBringsBackTheOneBelow)
{
    auto pA = createdDialog();
    auto pB = createdDialog();
    EXPECT_FALSE(pA->shieldItem()->isVisible()) << "a created dialog waits for show";

    pA->show();
    EXPECT_TRUE(showsOnItsOwn(*pA));
    pB->show();
    EXPECT_TRUE(showsOnItsOwn(*pB));
    EXPECT_FALSE(pA->shieldItem()->isVisible());
    EXPECT_FALSE(pA->dialogItem()->isVisible());
    // Being covered only switches visibility off: the item keeps its parent, so it can come back
    // without being built again.
    EXPECT_TRUE(pA->dialogItem()->parentItem() == pA->placeholderItem());

    // Taken while pB covers pA, so the check below counts just the one report caused by uncovering
    // pA, whatever came before.
    const int aTopCount = pA->topDialogShownCount;
    pB->hide();
    EXPECT_TRUE(showsOnItsOwn(*pA));
    EXPECT_EQ(pA->topDialogShownCount, aTopCount + 1);
    EXPECT_FALSE(pB->isShown());
    EXPECT_FALSE(pB->shieldItem()->isVisible());
    EXPECT_NE(pB->dialogItem(), nullptr) << "hide keeps the items";
}

// Two server notices arrive at once over an open dialog (a bosstiary page):
// the player answers them by their keys, one after the other, and the
// dialog comes back with its shield, so the next clicks do not reach the map.
TEST_F(DialogStack, NoticesOverADialogAnsweredByKeyBringTheDialogBack)
{
    auto pPage = createdDialog();
    pPage->show();
    // The notice shown last lies on top, so other is answered first and podium second.
    TMessageDialogController podium(m_pEngine.get(), root());
    TMessageDialogController other(m_pEngine.get(), root());
    podium.setCloseOnClick(true);
    other.setCloseOnClick(true);
    podium.showMessage(QStringLiteral("Podium Received"), QStringLiteral("A podium."),
                       TMessageDialogButton::okButtons());
    other.showMessage(QStringLiteral("Information"), QStringLiteral("A notice of another kind."),
                      TMessageDialogButton::okButtons());
    EXPECT_TRUE(showsOnItsOwn(other));
    EXPECT_FALSE(pPage->dialogItem()->isVisible());
    EXPECT_FALSE(podium.dialogItem()->isVisible());

    // Key events reach the item with active focus, and that needs an active window. Focus may
    // arrive only after some turns of the event loop, so it is polled before the key is sent.
    m_pWindow->requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.dialogItem()->hasActiveFocus(); }));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    EXPECT_FALSE(other.isShown());
    EXPECT_TRUE(showsOnItsOwn(podium));
    // Focus has to move on to the uncovered notice before Escape is sent, or the key could go
    // elsewhere.
    ASSERT_TRUE(QTest::qWaitFor([&] { return podium.dialogItem()->hasActiveFocus(); }));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_FALSE(podium.isShown());
    EXPECT_TRUE(pPage->isShown()) << "the notices never close the dialog below them";
    EXPECT_TRUE(showsOnItsOwn(*pPage));
    // The size is asserted first because back() on an empty container is undefined.
    ASSERT_EQ(m_pDialogStack->dialogs().size(), 1u);
    EXPECT_EQ(m_pDialogStack->dialogs().back(), pPage.get());
}

// Showing a dialog that is already on the stack moves it rather than adding it again: A, B, A, A
// leaves B below A, two entries, with the top one at the back.
TEST_F(DialogStack, ShowingTwiceKeepsOneEntryOnTop)
{
    auto pA = createdDialog();
    auto pB = createdDialog();
    pA->show();
    pB->show();
    pA->show();
    pA->show();
    ASSERT_EQ(m_pDialogStack->dialogs().size(), 2U);
    EXPECT_EQ(m_pDialogStack->dialogs().back(), pA.get());
    EXPECT_TRUE(showsOnItsOwn(*pA));
    EXPECT_FALSE(pB->shieldItem()->isVisible());
}

// Traced: show, show, hide and the direct update give true, true, false, false. Each true requests
// the dialog focus and each false releases it, hence two of both signals.
TEST_F(DialogStack, EveryUpdateReportsVisibilityAndSetsTheKeyboardLayer)
{
    QSignalSpy visible(m_pDialogStack.get(), &TDialogStackController::dialogVisible);
    QSignalSpy request(m_pEventFilterManager.get(), &orvan::input::TEventFilterManager::requestDialogFocus);
    QSignalSpy release(m_pEventFilterManager.get(), &orvan::input::TEventFilterManager::releaseDialogFocus);
    // The spies are connected before the dialog is created, so the exact count of four also proves
    // that creating items reports nothing.
    auto pA = createdDialog();

    pA->show();
    pA->show();
    EXPECT_TRUE(m_pShortcutSource->dialogHasFocus());
    pA->hide();
    EXPECT_FALSE(m_pShortcutSource->dialogHasFocus());
    // The stack is already empty here; the update still reports false and releases the focus a
    // second time.
    m_pDialogStack->updateDialogVisibility();

    ASSERT_EQ(visible.count(), 4) << "also when the value did not change";
    EXPECT_EQ(visible.at(0).at(0).toBool(), true);
    EXPECT_EQ(visible.at(1).at(0).toBool(), true);
    EXPECT_EQ(visible.at(2).at(0).toBool(), false);
    EXPECT_EQ(visible.at(3).at(0).toBool(), false);
    EXPECT_EQ(request.count(), 2);
    EXPECT_EQ(release.count(), 2);
}

TEST_F(DialogStack, CloseTakesTheDialogOffReleasesItsItemsLaterAndSignalsOnce)
{
    auto pA = createdDialog();
    auto pB = createdDialog();
    pA->show();
    pB->show();
    QSignalSpy closed(pB.get(), &TDialogControllerBase::dialogClosed);
    // A QPointer turns null when the item itself is deleted, which tells real deletion apart from
    // the controller merely dropping its pointer.
    const QPointer<QQuickItem> pOldItem = pB->dialogItem();

    pB->close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(pB->isShown());
    EXPECT_EQ(pB->dialogItem(), nullptr);
    EXPECT_EQ(pB->shieldItem(), nullptr);
    EXPECT_TRUE(showsOnItsOwn(*pA));
    // The controller forgets the item at once, but the deletion waits for the event loop, which
    // this wait runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pOldItem.isNull(); }));
}

// Membership of the stack depends on show, not on items, so updates of the stack must cope with a
// dialog whose item and shield are null.
TEST_F(DialogStack, ADialogShownBeforeItsItemsExistStillGoesOnTheStackAndLeavesIt)
{
    auto pA = createdDialog();
    pA->show();
    auto pEmpty = std::make_unique<TStubDialog>(m_pEngine.get(), root());
    pEmpty->show();
    EXPECT_TRUE(pEmpty->isShown());
    EXPECT_TRUE(m_pShortcutSource->dialogHasFocus());
    EXPECT_FALSE(pA->shieldItem()->isVisible()) << "dialogs below are hidden all the same";

    // Creating its items later shows them, since it is on top.
    pEmpty->createQmlObject();
    EXPECT_TRUE(showsOnItsOwn(*pEmpty));

    // The fault: close and destruction must take it off the stack.
    pEmpty->destroyQmlObject();
    pEmpty->show();
    pEmpty->close();
    EXPECT_FALSE(pEmpty->isShown());
    pEmpty->show();
    // Destroyed while still shown: the stack holds plain pointers, so an entry left behind would
    // dangle at the next update.
    pEmpty.reset();
    ASSERT_EQ(m_pDialogStack->dialogs().size(), 1U);
    EXPECT_EQ(m_pDialogStack->dialogs().front(), pA.get());
    EXPECT_TRUE(showsOnItsOwn(*pA));

    pA.reset();
    EXPECT_TRUE(m_pDialogStack->dialogs().empty());
    EXPECT_FALSE(m_pShortcutSource->dialogHasFocus()) << "the keyboard leaves dialog mode";
}

// isShown means being on the stack, so without one it stays false even while the items are
// visible. The dialog still gets its top-dialog call.
TEST_F(DialogStack, WithoutAStackDialogsShowOnTheirOwnAndAreNeverShown)
{
    dropDialogStack();
    auto pA = createdDialog();
    pA->show();
    EXPECT_TRUE(showsOnItsOwn(*pA));
    EXPECT_EQ(pA->topDialogShownCount, 1);
    EXPECT_FALSE(pA->isShown());
    pA->hide();
    EXPECT_FALSE(pA->shieldItem()->isVisible());
    EXPECT_FALSE(pA->isShown());
}

TEST_F(DialogStack, TheShieldFlagDarkensOnlyAnExistingShieldAndSurvivesRecreation)
{
    auto pA = std::make_unique<TStubDialog>(m_pEngine.get(), root());
    pA->setMouseShieldVisible(true);
    pA->createQmlObject();
    // The darkening is visible only while its shield is: read it shown.
    pA->show();
    EXPECT_FALSE(pA->shieldItem()->property("mouseShieldVisible").toBool()) << "no shield yet: no effect";

    // The same value as in the first call, yet now it must reach the shield; an early return for
    // an unchanged flag would break this.
    pA->setMouseShieldVisible(true);
    EXPECT_TRUE(pA->shieldItem()->property("mouseShieldVisible").toBool());
    // Closing drops the shield, so the new one below can only get the darkening from what the
    // controller remembers.
    pA->close();
    pA->createQmlObject();
    pA->show();
    EXPECT_TRUE(pA->shieldItem()->property("mouseShieldVisible").toBool());
}

// The pages' check for QML warnings, on a page that warns.
class QmlWarningCheck : public TDialogTest
{
protected:
    // The page warns from Component.onCompleted, so the warning has been raised by the time
    // create() returns. A second call replaces the earlier page and warns afresh.
    void createWarningPage()
    {
        QQmlComponent component(m_pEngine.get());
        component.setData("import QtQuick 2.15\n"
                          "Item { Component.onCompleted: console.warn(\"the page warns\") }",
                          QUrl(QStringLiteral("qrc:/tests/WarningPage.qml")));
        m_pPage.reset(component.create());
        ASSERT_TRUE(m_pPage) << component.errorString().toStdString();
    }

    std::unique_ptr<QObject> m_pPage;
};

TEST_F(QmlWarningCheck, AFailureNamesTheWarningsAndTakesThem)
{
    createWarningPage();
    // Kept in a variable rather than checked in place, because the message of the result is
    // examined too.
    const ::testing::AssertionResult found = noQmlWarnings();
    EXPECT_FALSE(found);
    EXPECT_NE(std::string(found.message()).find("the page warns"), std::string::npos) << found.message();
    EXPECT_TRUE(noQmlWarnings()) << "the first check took them";
}

// The part selects what fails the check, not what is taken: asking for OtherPage.qml passes and
// still empties the list. A new page is therefore needed before the last check can find a warning.
TEST_F(QmlWarningCheck, WithAPartOnlyTheWarningsHoldingItCount)
{
    createWarningPage();
    EXPECT_TRUE(noQmlWarnings(QStringLiteral("OtherPage.qml")));
    EXPECT_TRUE(noQmlWarnings()) << "the check took the others too";
    createWarningPage();
    EXPECT_FALSE(noQmlWarnings(QStringLiteral("the page")));
}

} // namespace
} // namespace orvan::gamewindow::test
