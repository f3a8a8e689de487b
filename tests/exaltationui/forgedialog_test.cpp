// The forge dialog's modes, tabs and closing, and the result dialog's stages.
#include "forgedialogtest.h"

#include "exaltationui/exaltationforgedialogcontroller.h"
#include "exaltationui/exaltationforgepages.h"
#include "exaltationui/exaltationresultdialogcontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "qmlcomponents/tooltipquickitems.h"
#include "qmlservices/texthelperqmlservice.h"

#include <QCursor>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;
using exaltation::TExaltationResultInfo;
using input::EGameActionType;
using TTab = TExaltationForgeDialogController::EDialogTab;
using B = exaltation::EFusionBonusEffect;

// Long enough for the result's whole animation on a loaded machine.
constexpr int animationWait = 20000;

// Drives the dialog the way the game does, through game actions, and checks three things: the
// state of the controllers, the QML items found by object name, and the actions that the dialog
// publishes.
class ForgeDialog : public TForgeDialogTest
{
protected:
    // For actions that consist of their type alone, with no further data.
    void handle(EGameActionType type)
    {
        m_pDialog->handleGameAction(std::make_shared<input::gameactions::TGameActionSimple>(type));
    }
    // The result lists, in order: fusion or transfer, convergence, success, the left object with
    // its tier, the right object with its tier, the bonus, the number of cores, and the bonus
    // object with its tier. An open result need not be closed first.
    void showResult(const TExaltationResultInfo& info)
    {
        m_pDialog->handleGameAction(std::make_shared<input::TGameActionShowExaltationResultDialog>(info));
    }
    std::vector<int> publishedTypes() const
    {
        std::vector<int> types;
        for (const auto& pAction : m_Published)
            types.push_back(pAction->type());
        return types;
    }
    // Gives null while no result is shown, so it can be polled in a wait without a crash.
    QQuickItem* resultItem(const char* name) const
    {
        QQuickItem* pDialog = m_pDialog->resultDialog().dialogItem();
        return pDialog ? findItem(pDialog, QString::fromLatin1(name)) : nullptr;
    }
    // Asks for the enabled state as well as the label. The button is disabled while the animation
    // runs, so a true answer also tells that the animation has ended.
    bool resultButtonReads(const char* id) const
    {
        QQuickItem* pButton = resultItem("resultButton");
        return pButton && pButton->isEnabled() && pButton->property("label").toString() == qtTrId(id);
    }

    // Belongs to classification 2, which is why the prices further down are looked up under 2.
    const std::uint16_t forgeObject = exaltation::test::tieredOfClass(2);
};

TEST_F(ForgeDialog, TheButtonBarOpensItReadOnlyOnTheHistoryWithTheBalances)
{
    // A refresh on a closed dialog opens it in normal mode on the first tab.
    handle(EGameActionType::ExaltationForgeDialogRefresh);
    EXPECT_EQ(m_pDialog->dialogTab(), TTab::Fusion);
    EXPECT_FALSE(m_pDialog->readOnlyMode());
    EXPECT_TRUE(m_Published.empty()) << "normal mode asks for no balances";

    // The same dialog is switched over while open, so tab and mode both have to change here, not
    // just be set on creation.
    handle(EGameActionType::OpenExaltationForgeDialog);
    EXPECT_EQ(m_pDialog->dialogTab(), TTab::History);
    EXPECT_TRUE(m_pDialog->readOnlyMode());
    std::vector<int> resources;
    // Showing the history publishes a request of its own, so only the balance requests are picked
    // out. They are compared as a list, which makes their order part of the check.
    for (const auto& pAction : m_Published)
        if (const auto pRequest = std::dynamic_pointer_cast<input::TGameActionRequestResourceBalance>(pAction))
            resources.push_back(pRequest->getValue());
    EXPECT_EQ(resources,
              (std::vector<int>{pp::RESOURCE_BANK_GOLD_BALANCE, pp::RESOURCE_INVENTORY_GOLD_BALANCE,
                                pp::RESOURCE_EXALTED_DUST, pp::RESOURCE_EXALTED_SLIVERS, pp::RESOURCE_EXALTED_CORES}));
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    EXPECT_NE(findItem(root(), QStringLiteral("historyPage")), nullptr);
}

TEST_F(ForgeDialog, ARefreshOfAnOpenDialogKeepsTabAndMode)
{
    m_pSession->deliver(exaltation::test::forgeRefresh);
    handle(EGameActionType::ExaltationForgeDialogRefresh);
    m_pDialog->requestTabSwitch(TTab::Conversion);
    // Kept to compare addresses later: the same item afterwards means that the page was not torn
    // down and built again, which would lose what the player had entered.
    QQuickItem* pItem = m_pDialog->dialogItem();
    handle(EGameActionType::ExaltationForgeDialogRefresh);
    EXPECT_EQ(m_pDialog->dialogTab(), TTab::Conversion);
    EXPECT_FALSE(m_pDialog->readOnlyMode());
    EXPECT_EQ(m_pDialog->dialogItem(), pItem);
}

TEST_F(ForgeDialog, SwitchingToTheCurrentTabNeitherHidesNorShowsIt)
{
    handle(EGameActionType::OpenExaltationForgeDialog);
    QSignalSpy tab(m_pDialog.get(), &TExaltationForgeDialogController::dialogTabChanged);
    // Taken after the opening, which publishes actions itself. Only what the tab switch adds would
    // change the number.
    const auto before = m_Published.size();
    m_pDialog->requestTabSwitch(TTab::History);
    EXPECT_EQ(tab.count(), 0);
    EXPECT_EQ(m_Published.size(), before) << "showing the history asks for its first page";
    // The counterpart: a switch to another tab does signal, so the 0 above does not come from a
    // dead spy.
    m_pDialog->requestTabSwitch(TTab::Transfer);
    EXPECT_EQ(tab.count(), 1);
}

TEST_F(ForgeDialog, ClosingHidesThePageThenClosesTheOwnedDialogsAndOnlyRequestClosePublishes)
{
    // The page needs a selection, or closing would have nothing to clear and the order below could
    // not be seen.
    m_pSession->exaltationStorage->setFusionGroups({{{forgeObject, 1, 1}, {forgeObject, 1, 1}}});
    handle(EGameActionType::ExaltationForgeDialogRefresh);
    m_pDialog->fusionPage().fusionObjectSelected(forgeObject, 1);
    // Leaves a result open, so that closing the forge has an owned dialog to take along.
    showResult({true, false, true, forgeObject, 1, forgeObject, 2, B::FusionBonusEffectNone, 0, 0, 0});
    ASSERT_NE(m_pDialog->resultDialog().dialogItem(), nullptr);

    std::vector<std::string> order;
    // Records the clearing only while the list is still empty. Were the tab reset first, \"page
    // cleared\" would be missing from the list and the comparison would fail.
    QObject::connect(&m_pDialog->fusionPage(), &TExaltationForgeFusionPageController::fusionObjectChanged, [&] {
        if (m_pDialog->fusionPage().fusionObjectTypeId() == 0 && order.empty())
            order.push_back("page cleared");
    });
    QObject::connect(m_pDialog.get(), &TExaltationForgeDialogController::dialogTabChanged,
                     [&] { order.push_back(m_pDialog->dialogTab() == TTab::NoTabInitialState ? "no tab" : "tab"); });
    // The page must let go of its selection while its tab is still current; only then does the tab
    // go back to the initial state.
    handle(EGameActionType::ExaltationForgeDialogClosedByServer);
    EXPECT_EQ(order, (std::vector<std::string>{"page cleared", "no tab"}));
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    EXPECT_EQ(m_pDialog->resultDialog().dialogItem(), nullptr);
    // A default result means that the old one has been dropped, not just hidden.
    EXPECT_EQ(m_pDialog->resultDialog().result(), TExaltationResultInfo{});
    EXPECT_FALSE(m_pDialog->resultDialog().answerCounts()) << "closed as the forge's, its late answer counts no more";
    EXPECT_TRUE(m_Published.empty()) << "the server's close publishes nothing";

    // Opened again to close it by the other path, the player's request, which must tell the
    // server.
    handle(EGameActionType::ExaltationForgeDialogRefresh);
    m_pDialog->requestClose();
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(m_Published.empty());
    EXPECT_EQ(m_Published.back()->type(), input::toNumber(EGameActionType::ExaltationForgeDialogClosed));
}

TEST_F(ForgeDialog, EveryOpeningSwitchesConvergenceOff)
{
    handle(EGameActionType::ExaltationForgeDialogRefresh);
    // Both switches are turned on, as each page keeps its own and each has to be reset.
    m_pDialog->fusionPage().setConvergenceFusionEnabled(true);
    m_pDialog->transferPage().setConvergenceTransferEnabled(true);
    // The dialog is still open here, so the reset belongs to the opening action and does not
    // depend on the dialog having been closed before.
    handle(EGameActionType::OpenExaltationForgeDialog);
    EXPECT_FALSE(m_pDialog->fusionPage().convergenceFusionEnabled());
    EXPECT_FALSE(m_pDialog->transferPage().convergenceTransferEnabled());
}

TEST_F(ForgeDialog, TheServersForgeErrorsShowInTheMessageDialog)
{
    handle(EGameActionType::ExaltationForgeDialogRefresh);
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionShowMessageDialog>(
        EGameActionType::ShowExaltationMessageDialog, QStringLiteral("Not enough dust.")));
    EXPECT_NE(m_pDialog->messageDialog().dialogItem(), nullptr);
    // Closing the forge takes the message along, although the message was never answered.
    m_pDialog->closeDialog();
    EXPECT_EQ(m_pDialog->messageDialog().dialogItem(), nullptr);

    // The error belongs to the session that sent it: its end closes it.
    beginDialogSession();
    // From here on the same message is shown in a session of its own, and nothing closes the forge
    // by hand. The end of the session alone has to remove the message.
    handle(EGameActionType::ExaltationForgeDialogRefresh);
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionShowMessageDialog>(
        EGameActionType::ShowExaltationMessageDialog, QStringLiteral("Not enough dust.")));
    ASSERT_TRUE(m_pDialog->messageDialog().isShown());
    endDialogSession();
    EXPECT_FALSE(m_pDialog->messageDialog().isShown());
}

// ---- the result dialog --------------------------------------------------------------------

TEST_F(ForgeDialog, ATransferNeverShowsABonusStage)
{
    // The data names a bonus with 2 cores although the first flag makes it a transfer. A check of
    // the bonus alone would open the bonus stage.
    showResult({false, false, true, forgeObject, 3, forgeObject, 2, B::FusionBonusEffectNoCoreCost, 2, 0, 0});
    // The button reads \"next\" here, yet the click must end the dialog instead of leading to
    // another stage.
    ASSERT_TRUE(QTest::qWaitFor([&] { return resultButtonReads("next"); }, animationWait));
    clickItem(resultItem("resultButton"));
    EXPECT_EQ(m_pDialog->resultDialog().dialogItem(), nullptr) << "a transfer's button closes";
}

// Each kind of result: which object stays at the end, the colours of the
// right object's cover and fade, and the tier it shows at the start.
TEST_F(ForgeDialog, EachKindOfResultEndsWithItsObjectsAndColours)
{
    const struct
    {
        const char* kind;
        TExaltationResultInfo info;
        bool leftAtEnd;
        bool rightAtEnd;
        // Qt reads eight digits as alpha first, so #00000000 is fully transparent while #000000 is
        // opaque black. A transfer thus leaves its right object uncovered from the start.
        const char* cover;
        // White for a success and red for a failure.
        const char* fade;
        // A fusion shows the resulting tier at once, behind the cover. The transfer's right object
        // starts at 0 although its result says 2.
        int tierAtStart;
    } rows[] = {
        {"successful fusion",
         {true, false, true, forgeObject, 1, forgeObject, 3, B::FusionBonusEffectNone, 0, 0, 0},
         false,
         true,
         "#000000",
         "#FFFFFF",
         3},
        {"failed fusion",
         {true, false, false, forgeObject, 1, forgeObject, 3, B::FusionBonusEffectNone, 0, 0, 0},
         true,
         false,
         "#000000",
         "#A40F0F",
         3},
        {"transfer",
         {false, false, true, forgeObject, 3, forgeObject, 2, B::FusionBonusEffectNone, 0, 0, 0},
         false,
         true,
         "#00000000",
         "#FFFFFF",
         0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        showResult(row.info);
        QQuickItem* pDialog = m_pDialog->resultDialog().dialogItem();
        ASSERT_NE(pDialog, nullptr);
        // Read straight after the result is shown, before the event loop runs and the animation
        // can change the values.
        EXPECT_EQ(pDialog->property("rightTier").toInt(), row.tierAtStart);
        EXPECT_EQ(pDialog->property("rightCover").value<QColor>(), QColor(QLatin1String(row.cover)));
        EXPECT_EQ(pDialog->property("rightFade").value<QColor>(), QColor(QLatin1String(row.fade)));
        // Either label will do, since only the end of the animation matters for the checks that
        // follow.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return resultButtonReads("close") || resultButtonReads("next"); }, animationWait));
        // Exactly one object stays: the left one after a failure, the right one otherwise.
        EXPECT_EQ(resultItem("leftObject")->isVisible(), row.leftAtEnd);
        EXPECT_EQ(resultItem("rightObject")->isVisible(), row.rightAtEnd);
        clickItem(resultItem("resultButton"));
        // The next row must start without a result, so the closing is waited for.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->resultDialog().dialogItem() == nullptr; }));
    }
}

TEST_F(ForgeDialog, AFailedFusionFlashesRedAndKeepsTheInput)
{
    showResult({true, false, false, forgeObject, 1, forgeObject, 0, B::FusionBonusEffectNone, 0, 0, 0});
    // The flash passes, so the overlay is polled until the red is seen. A single look could come
    // too early or too late.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QQuickItem* pOverlay = resultItem("rightOverlay");
            return pOverlay && pOverlay->property("color").value<QColor>() == QColor(QStringLiteral("#A40F0F"));
        },
        animationWait));
    // One of the two ways of colouring is drawn, the tint following the colour.
    EXPECT_NE(resultItem("rightTint")->isVisible(), resultItem("rightOverlay")->isVisible());
    // Holds even when the tint is the one not drawn, so both ways of colouring agree.
    EXPECT_EQ(resultItem("rightTint")->property("color").value<QColor>(), QColor(QStringLiteral("#A40F0F")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return resultButtonReads("close"); }, animationWait));
    // The left object is the input. The animation may fade it on the way, so it has to be back at
    // full opacity, not just visible.
    EXPECT_TRUE(resultItem("leftObject")->isVisible());
    EXPECT_EQ(resultItem("leftObject")->opacity(), 1.0);
    EXPECT_FALSE(resultItem("rightObject")->isVisible());
    EXPECT_EQ(resultItem("resultText")->property("opacity").toReal(), 1.0);
}

TEST_F(ForgeDialog, TheCoreBonusShowsTheCoresOnItsStage)
{
    showResult({true, false, true, forgeObject, 1, forgeObject, 2, B::FusionBonusEffectNoCoreCost, 2, 0, 0});
    // A fusion with a bonus stops at \"next\" and waits for the player; without one the button
    // reads \"close\" at this point.
    ASSERT_TRUE(QTest::qWaitFor([&] { return resultButtonReads("next"); }, animationWait));
    clickItem(resultItem("resultButton"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return resultItem("bonusStage")->isVisible(); }));
    EXPECT_EQ(resultItem("bonusObject")->property("typeID").toInt(), 37110);
    // Two cores take the plural text, with the number filled in.
    EXPECT_EQ(resultItem("bonusText")->property("text").toString(),
              qtTrId("exaltation_result_bonus_no_core_cost_plural").arg(2));
    // The bonus stage is the last one, so the same button now closes.
    EXPECT_TRUE(resultButtonReads("close"));
    clickItem(resultItem("resultButton"));
    EXPECT_EQ(m_pDialog->resultDialog().dialogItem(), nullptr);
    EXPECT_EQ(m_pDialog->resultDialog().result(), TExaltationResultInfo{});
}

TEST_F(ForgeDialog, EachResultNamesItsKindInCaptionAndText)
{
    const struct
    {
        bool fusion;
        bool convergence;
        bool success;
        const char* caption;
        const char* text;
        // The third row is a transfer marked as not successful and still expects the usual
        // transfer text in green. Only fusions have a text for failure.
        const char* colour;
    } kinds[] = {
        {true, false, true, "exaltation_result_fusion_caption", "exaltation_result_fusion_result_success", "#44AD25"},
        {true, true, false, "exaltation_result_convergence_fusion_caption", "exaltation_result_fusion_result_fail",
         "#D33C3C"},
        {false, false, false, "exaltation_result_transfer_caption", "exaltation_result_transfer_result", "#44AD25"},
        {false, true, true, "exaltation_result_convergence_transfer_caption", "exaltation_result_transfer_result",
         "#44AD25"},
    };
    for (const auto& kind : kinds) {
        // Each result is shown over the one before it, so the loop also depends on the new one
        // replacing the old.
        showResult({kind.fusion, kind.convergence, kind.success, forgeObject, 1, forgeObject, 2,
                    B::FusionBonusEffectNone, 0, 0, 0});
        ASSERT_NE(m_pDialog->resultDialog().dialogItem(), nullptr);
        EXPECT_EQ(m_pDialog->resultDialog().dialogItem()->property("caption").toString(), qtTrId(kind.caption))
            << kind.caption;
        const QString text = resultItem("resultText")->property("text").toString();
        // Only the case of the letters in the colour code may differ. The rest of the text, markup
        // included, has to match.
        EXPECT_EQ(text.compare(qtTrId(kind.text).arg(QString::fromLatin1(kind.colour)), Qt::CaseInsensitive), 0)
            << text.toStdString();
        // Every result stands under the dragon header, over the caption.
        QQuickItem* pHeader = resultItem("dragonHeader");
        QQuickItem* pCaption = resultItem("caption");
        ASSERT_TRUE(pHeader != nullptr && pCaption != nullptr);
        EXPECT_TRUE(pHeader->isVisible()) << kind.caption;
        EXPECT_EQ(pHeader->property("source").toUrl(), QUrl(QStringLiteral("image://dragonheader-animation/0")));
        // The two items may have different parents, so both points are mapped to the scene. The
        // lower edge of the header must not reach below the upper edge of the caption.
        EXPECT_LE(pHeader->mapToScene(QPointF(0, pHeader->height())).y(), pCaption->mapToScene(QPointF(0, 0)).y());
    }
}

// The bonus stage's picture and text for every bonus, read from the page
// without waiting for the animation; the prices are the forge's current ones.
TEST_F(ForgeDialog, EachBonusShowsItsPictureAndText)
{
    const auto pStorage = m_pSession->getExaltationStorage();
    // Classification and tier of the input object. The results below go from tier 1 to tier 2, so
    // the price to expect is that of tier 1.
    const std::uint64_t goldAtInputTier = pStorage->fusionGoldCost(2, 1);
    // With equal prices the test would pass even if the dialog took the price of the resulting
    // tier.
    ASSERT_NE(goldAtInputTier, pStorage->fusionGoldCost(2, 2)) << "the fixture tells the two tiers apart";
    // Passed as the bonus object in each result. The bonuses about an object must show this id,
    // not the fused one.
    constexpr std::uint16_t bonusObject = 4242;
    constexpr int exaltedDust = 37160;
    constexpr int exaltedCore = 37110;
    constexpr int goldCoin = 3031;
    const struct
    {
        B bonus;
        // Matters for the bonus that saves cores only: 1 gives the singular text, 3 the plural
        // with the number.
        std::uint16_t cores;
        // Chooses between the two texts of the tier loss prevention: tier 0 has one of its own,
        // tier 1 takes the general one.
        std::uint8_t bonusTier;
        int picture;
        QString text;
    } bonuses[] = {
        {B::FusionBonusEffectNoDustCost, 0, 0, exaltedDust,
         qtTrId("exaltation_result_bonus_no_dust_cost").arg(pStorage->fusionDustCost())},
        {B::FusionBonusEffectNoCoreCost, 1, 0, exaltedCore, qtTrId("exaltation_result_bonus_no_core_cost_singular")},
        {B::FusionBonusEffectNoCoreCost, 3, 0, exaltedCore,
         qtTrId("exaltation_result_bonus_no_core_cost_plural").arg(3)},
        {B::FusionBonusEffectNoGoldCost, 0, 0, goldCoin,
         qtTrId("exaltation_result_bonus_no_gold_cost")
             .arg(qmlcomponents::TTextHelperQmlService::formatNumberWithThousandSeparators(
                 static_cast<qlonglong>(goldAtInputTier)))},
        {B::FusionBonusEffectDowngradeResourceObject, 0, 1, bonusObject,
         qtTrId("exaltation_result_bonus_downgrade_resource_object")},
        {B::FusionBonusEffectKeepResourceObject, 0, 1, bonusObject,
         qtTrId("exaltation_result_bonus_keep_resource_object")},
        {B::FusionBonusEffectUpgradeResourceObject, 0, 1, bonusObject,
         qtTrId("exaltation_result_bonus_upgrade_resource_object")},
        {B::FusionBonusEffectDoubleUpgrade, 0, 1, bonusObject,
         qtTrId("exaltation_result_bonus_upgrade_double_upgrade")},
        {B::FusionBonusEffectTierLossPreventionTriggered, 0, 0, bonusObject,
         qtTrId("exaltation_result_bonus_tier_loss_prevention_triggered_tier0")},
        {B::FusionBonusEffectTierLossPreventionTriggered, 0, 1, bonusObject,
         qtTrId("exaltation_result_bonus_tier_loss_prevention_triggered")},
        {B::FusionBonusEffectBackfillDust, 0, 0, exaltedDust, qtTrId("exaltation_result_bonus_backfill_dust")},
    };
    for (const auto& entry : bonuses) {
        SCOPED_TRACE(static_cast<int>(entry.bonus));
        // The loop does not close the results. Each new one replaces the last, so text and picture
        // must follow the new data and not stay from the previous row.
        showResult({true, false, true, forgeObject, 1, forgeObject, 2, entry.bonus, entry.cores, bonusObject,
                    entry.bonusTier});
        QQuickItem* pPage = m_pDialog->resultDialog().dialogItem();
        ASSERT_NE(pPage, nullptr);
        QVariant text;
        QVariant picture;
        // A function written in QML returns a QVariant, and the return argument has to be declared
        // as one. The call fails if the page has no such function, so it is asserted.
        ASSERT_TRUE(QMetaObject::invokeMethod(pPage, "bonusText", Q_RETURN_ARG(QVariant, text)));
        ASSERT_TRUE(QMetaObject::invokeMethod(pPage, "bonusTypeId", Q_RETURN_ARG(QVariant, picture)));
        EXPECT_EQ(text.toString(), entry.text);
        EXPECT_EQ(picture.toInt(), entry.picture);
    }
    // The result of the last row is still open. Its input is tier 1, as in the rows before it.
    EXPECT_EQ(m_pDialog->resultDialog().goldCost(), goldAtInputTier) << "the price of the input's tier";

    // Without a session the prices read as unknown dust and no gold.
    m_pDialog->resultDialog().setGameSession(nullptr);
    EXPECT_EQ(m_pDialog->resultDialog().dustCost(), 255);
    EXPECT_EQ(m_pDialog->resultDialog().goldCost(), 0u);
}

TEST_F(ForgeDialog, ASecondResultReplacesTheFirstAndRestarts)
{
    showResult({true, false, true, forgeObject, 1, forgeObject, 2, B::FusionBonusEffectNone, 0, 0, 0});
    // The first result runs to its end, so its button is enabled. That makes the disabled button
    // below a sign of a restart.
    ASSERT_TRUE(QTest::qWaitFor([&] { return resultButtonReads("close"); }, animationWait));
    // Created after the first result is up, so it counts only the closing caused by the second.
    QSignalSpy closed(&m_pDialog->resultDialog(), &TExaltationResultDialogController::dialogClosed);
    showResult({true, false, false, forgeObject, 2, forgeObject, 1, B::FusionBonusEffectNone, 0, 0, 0});
    EXPECT_EQ(closed.count(), 1) << "the first one is closed";
    ASSERT_NE(m_pDialog->resultDialog().dialogItem(), nullptr);
    // Checked without waiting, because the button would be enabled again once the animation is
    // over.
    EXPECT_FALSE(resultItem("resultButton")->isEnabled()) << "the animation starts over";
    EXPECT_FALSE(m_pDialog->resultDialog().wasSuccessful());
}

} // namespace
} // namespace orvan::gamewindow::test

namespace orvan::gamewindow::test {
namespace {

// The tab bar: a click on a tab and the tab keys reach the controller; the
// page shown holds the keyboard focus, and Escape still closes; the four
// balances sit in the row under the pages.
TEST_F(ForgeDialog, TheTabBarAnswersClicksAndTabKeysFromThePage)
{
    handle(EGameActionType::ExaltationForgeDialogRefresh);
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    QQuickItem* pBar = findItem(root(), QStringLiteral("tabBar"));
    ASSERT_NE(pBar, nullptr);
    QQuickItem* pPage = findItem(root(), QStringLiteral("fusionPage"));
    ASSERT_NE(pPage, nullptr);
    // Focus arrives through the event loop. Keys sent earlier could miss the page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPage->hasActiveFocus(); }));

    clickItem(findItem(pBar, QStringLiteral("tab_4")));
    EXPECT_EQ(m_pDialog->dialogTab(), TTab::History);

    // The steps build on each other, starting at the history. Forward from the last tab wraps to
    // the fusion, then goes to the transfer; backward returns to the fusion and wraps to the
    // history. Tab without Control changes nothing.
    const struct
    {
        // Qt reports Shift and Tab together as Key_Backtab, so going back needs that key and not
        // Key_Tab with Shift.
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        TTab expected;
    } keys[] = {{Qt::Key_Tab, Qt::ControlModifier, TTab::Fusion},
                {Qt::Key_Tab, Qt::ControlModifier, TTab::Transfer},
                {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, TTab::Fusion},
                {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, TTab::History},
                {Qt::Key_Tab, Qt::NoModifier, TTab::History}};
    for (const auto& step : keys) {
        QTest::keyClick(m_pWindow.get(), step.key, step.modifiers);
        EXPECT_EQ(m_pDialog->dialogTab(), step.expected) << step.key << " " << int(step.modifiers);
    }

    for (const char* pName : {"goldBalance", "dustBalance", "sliverBalance", "coreBalance"})
        EXPECT_NE(findItem(root(), QString::fromLatin1(pName)), nullptr) << pName;
    for (QQuickItem* pIcon : pBar->findChildren<QQuickItem*>(QStringLiteral("tabIcon")))
        EXPECT_TRUE(pIcon->isVisible());

    // The tab steps have published actions of their own. Counting from here shows that Escape adds
    // exactly one.
    const auto before = m_Published.size();
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_EQ(m_pDialog->dialogTab(), TTab::NoTabInitialState);
    ASSERT_EQ(m_Published.size(), before + 1);
    EXPECT_TRUE(m_Published.back()->hasType(EGameActionType::ExaltationForgeDialogClosed));
}

} // namespace
} // namespace orvan::gamewindow::test

namespace orvan::gamewindow::test {
namespace {

// The fusion page's explanations carry their help texts (rich text for the
// classifications), in both modes, and give way to a hover text.
TEST_F(ForgeDialog, TheFusionExplanationsCarryTheirHelpTexts)
{
    handle(EGameActionType::ExaltationForgeDialogRefresh);
    QQuickItem* pPage = findItem(root(), QStringLiteral("fusionPage"));
    ASSERT_NE(pPage, nullptr);
    // Waits for the button that belongs to a line and returns null if it does not appear in time,
    // so callers have to check the result.
    const auto help = [&](const char* pLine) -> QQuickItem* {
        QQuickItem* pButton = nullptr;
        // The repeater builds its rows when the model changes.
        (void)QTest::qWaitFor([&] {
            pButton = findItem(pPage, QStringLiteral("help_") + QLatin1String(pLine));
            return pButton != nullptr;
        });
        return pButton;
    };
    for (const char* pLine :
         {"exaltation_forge_fusion_what_is_fusion", "exaltation_forge_what_are_upgrade_categories_for",
          "exaltation_forge_fusion_why_use_cores", "exaltation_forge_what_are_tiers_for"}) {
        QQuickItem* pButton = help(pLine);
        ASSERT_NE(pButton, nullptr) << pLine;
        // The help text's id is the id of the line with a suffix:
        // \"exaltation_forge_what_are_tiers_for\" takes its help from
        // \"exaltation_forge_what_are_tiers_for_additional\".
        const QByteArray helpId = QByteArray(pLine) + "_additional";
        EXPECT_EQ(pButton->property("text").toString(), qtTrId(helpId.constData())) << pLine;
        // qtTrId returns the id itself when there is no translation. The comparison above would
        // then still pass, with the bare id on both sides.
        EXPECT_NE(qtTrId(helpId.constData()), QString::fromLatin1(helpId))
            << "no English text for " << helpId.constData();
        EXPECT_EQ(pButton->property("useRichText").toBool(),
                  QByteArray(pLine) == "exaltation_forge_what_are_upgrade_categories_for");
    }

    // Changes the mode and with it the lines, so the buttons found above must not be used any
    // more; each one is looked up again.
    m_pDialog->fusionController()->setProperty("convergenceFusionEnabled", true);
    QQuickItem* pConvergence = help("exaltation_forge_fusion_what_is_convergence_fusion");
    ASSERT_NE(pConvergence, nullptr);
    EXPECT_TRUE(pConvergence->isVisible());
    // The row has its button item even without a help text. It is hidden, not left out, so the
    // test looks at its visibility.
    QQuickItem* pRate = help("exaltation_forge_fusion_convergence_success_rate");
    ASSERT_NE(pRate, nullptr);
    EXPECT_FALSE(pRate->isVisible()) << "a line without help shows no button";

    // Stands in for a hovered element: any text here hides the explanations and shows the
    // information text in their place.
    pPage->setProperty("hoverText", QStringLiteral("hovered"));
    EXPECT_FALSE(findItem(pPage, QStringLiteral("explanations"))->isVisible());
    EXPECT_TRUE(findItem(pPage, QStringLiteral("informationText"))->isVisible());
}

} // namespace
} // namespace orvan::gamewindow::test

namespace orvan::gamewindow::test {
namespace {

// A tab shows its tooltip while the real pointer rests on it.
TEST_F(ForgeDialog, ATabShowsItsTooltipUnderThePointer)
{
    handle(EGameActionType::ExaltationForgeDialogRefresh);
    QQuickItem* pTab = findItem(root(), QStringLiteral("tab_2"));
    ASSERT_NE(pTab, nullptr);
    auto* pTooltip = pTab->findChild<qmlcomponents::TTooltipQuickItem*>();
    // Searched by type among all descendants of the tab, so it does not matter how deep the
    // tooltip sits.
    ASSERT_NE(pTooltip, nullptr);
    // The position goes from the tab to the scene and then to the screen, since QCursor works in
    // screen coordinates.
    const QPointF centre = pTab->mapToScene(QPointF(pTab->width() / 2, pTab->height() / 2));
    // Moves one pixel aside first. If the pointer already rested on the centre, setting it there
    // would be no movement and the tab would get no hover event.
    QCursor::setPos(m_pWindow->mapToGlobal(centre.toPoint() + QPoint(1, 0)));
    QCursor::setPos(m_pWindow->mapToGlobal(centre.toPoint()));
    // The tooltip does not have to be there at once, so it gets up to five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pTooltip->tooltipVisible(); }, 5000));
}

} // namespace
} // namespace orvan::gamewindow::test
