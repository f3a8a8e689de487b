/*
 * Tests the forge's message handler, storage and game action handler together, without a
 * connection. Server messages go in as prepared bytes or built by hand; the outcome is read from
 * the storage, from its change signals, and from the actions and requests that the fixture records
 * off the handler's signals. A second fixture puts the game action handler in front of the same
 * handler and storage, to follow an action to its request. Every test starts with a new fixture,
 * but within a test the records pile up unless cleared, so counts and indices depend on the order
 * of the steps.
 */
#include "exaltation/exaltationhandlers.h"

#include "exaltation/exaltationstorage.h"
#include "forgemessages.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace orvan::exaltation {
namespace {

namespace pp = orvan::protobuf::protocol;
using input::EGameActionType;
using namespace test;

// Joins a handler to a storage of its own and records what the handler emits. Tests look at these
// records instead of at a server or a page.
class ExaltationHandlers : public ::testing::Test
{
protected:
    ExaltationHandlers()
    {
        // Qt calls a lambda connected without a context object directly during the emit. The
        // records are therefore complete as soon as a slot returns, and no test has to run an
        // event loop.
        QObject::connect(m_pHandler.get(), &TExaltationProtocolMessageHandler::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Actions.push_back(pAction); });
        QObject::connect(m_pHandler.get(), &TExaltationProtocolMessageHandler::sendExaltationAction,
                         [this](const pp::GameclientMessageExaltationAction& r) { m_Requests.push_back(r); });
        QObject::connect(
            m_pHandler.get(), &TExaltationProtocolMessageHandler::sendOpenExaltationHistory,
            [this](const pp::GameclientMessageOpenExaltationHistory& r) { m_HistoryRequests.push_back(r); });
    }

    // Reads the stand-in's bytes and hands the message to the slot of its kind,
    // as the queue's routes do.
    void deliver(const std::string& hex)
    {
        // A failed ASSERT_TRUE or FAIL returns from deliver() only; the test itself goes on, and
        // its own expectations then run against an unchanged storage. Both macros also need this
        // function to return void.
        const auto pMessage = readServerMessage(hex);
        ASSERT_TRUE(pMessage);
        // The first extension present decides, so one message reaches one slot. Message dialogs
        // have no branch here: their test calls the slot itself, and sending one through deliver()
        // would end in the FAIL below.
        if (pMessage->HasExtension(pp::gameserver_message_exaltation_base_data))
            m_pHandler->handleExaltationBaseDataMessage(
                pMessage->GetExtension(pp::gameserver_message_exaltation_base_data));
        else if (pMessage->HasExtension(pp::gameserver_message_exaltation_dialog_refresh))
            m_pHandler->handleExaltationDialogRefreshMessage(
                pMessage->GetExtension(pp::gameserver_message_exaltation_dialog_refresh));
        else if (pMessage->HasExtension(pp::gameserver_message_exaltation_history))
            m_pHandler->handleExaltationHistoryMessage(
                pMessage->GetExtension(pp::gameserver_message_exaltation_history));
        else if (pMessage->HasExtension(pp::gameserver_message_exaltation_result))
            m_pHandler->handleExaltationResultMessage(pMessage->GetExtension(pp::gameserver_message_exaltation_result));
        else if (pMessage->HasExtension(pp::gameserver_message_close_exaltation_dialog))
            m_pHandler->handleCloseExaltationDialogMessage(
                pMessage->GetExtension(pp::gameserver_message_close_exaltation_dialog));
        else if (pMessage->HasExtension(pp::gameserver_message_resource_balance))
            m_pHandler->handleResourceBalanceMessage(pMessage->GetExtension(pp::gameserver_message_resource_balance));
        else
            FAIL() << "not a forge message: " << pMessage->type();
    }

    // Reads the newest action only. The result is null when nothing was published or when the
    // newest action is of another class, so callers assert on it before they dereference it.
    std::shared_ptr<TExaltationResultInfo> lastResult() const
    {
        if (m_Actions.empty())
            return nullptr;
        const auto pAction = std::dynamic_pointer_cast<input::TGameActionShowExaltationResultDialog>(m_Actions.back());
        // Returns a copy, which stays valid after m_Actions is cleared.
        return pAction ? std::make_shared<TExaltationResultInfo>(pAction->getResultInfo()) : nullptr;
    }

    // The storage must be declared before the handler, because members are built in this order and
    // the handler's initializer passes the storage on.
    std::shared_ptr<TExaltationStorage> m_pStorage = std::make_shared<TExaltationStorage>();
    std::shared_ptr<TExaltationProtocolMessageHandler> m_pHandler =
        std::make_shared<TExaltationProtocolMessageHandler>(m_pStorage);
    std::vector<std::shared_ptr<input::IGameAction>> m_Actions;
    std::vector<pp::GameclientMessageExaltationAction> m_Requests;
    std::vector<pp::GameclientMessageOpenExaltationHistory> m_HistoryRequests;
};

TEST_F(ExaltationHandlers, TheStandInsBaseDataFillsTheStorage)
{
    QSignalSpy limit(m_pStorage.get(), &TExaltationStorage::currentDustLimitChanged);
    // Moves the limit away from the value the message brings, so that the message has something to
    // change. The two signals counted below are this step to 90 and the message's step to 300.
    m_pStorage->setCurrentDustLimit(90);
    deliver(forgeBaseData);
    EXPECT_EQ(m_pStorage->dustPerSliver(), 3);
    EXPECT_EQ(m_pStorage->sliversPerConversion(), 3);
    EXPECT_EQ(m_pStorage->sliversPerCore(), 50);
    EXPECT_EQ(m_pStorage->dustLimitIncreaseBase(), 250);
    EXPECT_EQ(m_pStorage->currentDustLimit(), 300);
    EXPECT_EQ(limit.count(), 2);
    EXPECT_EQ(m_pStorage->maximumDustLimit(), 325);
    EXPECT_EQ(m_pStorage->convergenceFusionDustCost(), 130);
    EXPECT_EQ(m_pStorage->convergenceTransferDustCost(), 160);
    EXPECT_EQ(m_pStorage->fusionSuccessChanceBonus(), 15);
    EXPECT_EQ(m_pStorage->classifications(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(m_pStorage->fusionGoldCost(4, 3), 400000u);
    EXPECT_EQ(m_pStorage->transferCoreCost(3), 5);
    EXPECT_EQ(m_pStorage->convergenceFusionGoldCost(2), 110000000u);
    EXPECT_EQ(m_pStorage->convergenceTransferGoldCost(1), 65000000u);
    // Base data only fills the storage; no action goes out to the pages.
    EXPECT_TRUE(m_Actions.empty());
}

// The stand-in's values equal the storage's defaults; distinct values show
// each field landing in its own rule.
TEST_F(ExaltationHandlers, EachBaseDataFieldLandsInItsOwnRule)
{
    // The fields get the numbers 2 to 14 in turn, no two alike, so a value stored under the wrong
    // rule cannot pass unnoticed.
    pp::GameserverMessageExaltationBaseData message;
    message.set_dust_per_sliver(2);
    message.set_slivers_per_conversion(3);
    message.set_slivers_per_core(4);
    message.set_dust_limit_cost_offset(5);
    message.set_current_dust_limit(6);
    message.set_maximum_dust_limit(7);
    message.set_fusion_dust_cost(8);
    message.set_convergence_fusion_dust_cost(9);
    message.set_transfer_dust_cost(10);
    message.set_convergence_transfer_dust_cost(11);
    message.set_fusion_success_chance(12);
    message.set_fusion_success_chance_bonus(13);
    message.set_improved_tier_loss_chance(14);
    m_pHandler->handleExaltationBaseDataMessage(message);
    const TExaltationStorage& s = *m_pStorage;
    // The rows must keep the order of the setters above, because a row's place gives its expected
    // value. A new field needs its setter and its row at the same position in both lists.
    const std::pair<const char*, int> read[] = {
        {"dust per sliver", s.dustPerSliver()},
        {"slivers per conversion", s.sliversPerConversion()},
        {"slivers per core", s.sliversPerCore()},
        {"dust-limit increase base", s.dustLimitIncreaseBase()},
        {"current dust limit", s.currentDustLimit()},
        {"maximum dust limit", s.maximumDustLimit()},
        {"fusion dust cost", s.fusionDustCost()},
        {"convergence fusion dust cost", s.convergenceFusionDustCost()},
        {"transfer dust cost", s.transferDustCost()},
        {"convergence transfer dust cost", s.convergenceTransferDustCost()},
        {"fusion success chance", s.fusionSuccessChance()},
        {"fusion success chance bonus", s.fusionSuccessChanceBonus()},
        {"improved tier loss", s.improvedTierLoss()},
    };
    // Row 0 expects 2 and row 12 expects 14. The name is printed on a mismatch, as the number
    // alone would not tell which rule is wrong.
    for (std::size_t field = 0; field < std::size(read); ++field)
        EXPECT_EQ(read[field].second, static_cast<int>(field) + 2) << read[field].first;
    // None of the fields set above feeds this chance, so it has to stay at 100.
    EXPECT_EQ(s.baseTierLoss(), 100);
}

TEST_F(ExaltationHandlers, AmountsAboveSixteenBitsSaturate)
{
    // One signal serves dust, slivers and cores, so the spy counts changes of all three together.
    QSignalSpy currency(m_pStorage.get(), &TExaltationStorage::exaltedCurrencyBalanceChanged);
    deliver(forgeDust70000);
    deliver(forgeDust70000);
    // The balance is held at the largest 16-bit value. Cutting 70000 down to its low sixteen bits
    // would leave 4464 instead, a believable but wrong amount. The second, equal delivery changes
    // nothing and so adds no signal.
    EXPECT_EQ(m_pStorage->exaltedDust(), 65535);
    EXPECT_EQ(currency.count(), 1);

    // Other resources are not the forge's.
    pp::GameserverMessageResourceBalance gold;
    gold.set_resource(pp::RESOURCE_BANK_GOLD_BALANCE);
    gold.set_balance(7);
    m_pHandler->handleResourceBalanceMessage(gold);
    pp::GameserverMessageResourceBalance cores;
    cores.set_resource(pp::RESOURCE_EXALTED_CORES);
    cores.set_balance(4);
    m_pHandler->handleResourceBalanceMessage(cores);
    // The bank gold added no signal and the cores added one, which makes two with the dust from
    // before.
    EXPECT_EQ(currency.count(), 2);
    EXPECT_EQ(m_pStorage->exaltedCores(), 4);
    pp::GameserverMessageResourceBalance slivers;
    slivers.set_resource(pp::RESOURCE_EXALTED_SLIVERS);
    slivers.set_balance(9);
    m_pHandler->handleResourceBalanceMessage(slivers);
    EXPECT_EQ(m_pStorage->exaltedSlivers(), 9);
    // A balance touches its own resource only: after the slivers arrive, cores and dust still hold
    // their earlier amounts.
    EXPECT_EQ(m_pStorage->exaltedCores(), 4);
    EXPECT_EQ(m_pStorage->exaltedDust(), 65535);
}

TEST_F(ExaltationHandlers, EveryRefreshPublishesTheDialogRefresh)
{
    // Separates two effects of a refresh. The action is published each time, even for equal data,
    // while the storage signals only when its groups differ: two deliveries give two actions but
    // one signal.
    QSignalSpy fusion(m_pStorage.get(), &TExaltationStorage::fusionGroupsChanged);
    deliver(forgeRefresh);
    deliver(forgeRefresh);
    ASSERT_EQ(m_Actions.size(), 2u);
    for (const auto& pAction : m_Actions)
        EXPECT_EQ(pAction->type(), input::toNumber(EGameActionType::ExaltationForgeDialogRefresh));
    EXPECT_EQ(fusion.count(), 1);
    // Asserted rather than expected, because the next line indexes into the vector and must not
    // run on an empty one.
    ASSERT_EQ(m_pStorage->fusionGroups().size(), 1u);
    EXPECT_EQ(m_pStorage->fusionGroups()[0], (TExaltationFusionGroup{{forgeObject, 0, 3}}));
    // Two sources and one target of another type, which stands at tier 0.
    ASSERT_EQ(m_pStorage->transferGroups().size(), 1u);
    const auto& group = m_pStorage->transferGroups()[0];
    EXPECT_EQ(group.sources, (std::vector<TExaltationObjectCount>{{forgeObject, 1, 1}, {forgeObject, 2, 1}}));
    constexpr std::uint16_t transferTarget = 40003;
    EXPECT_EQ(group.targets, (std::vector<TExaltationObjectCount>{{transferTarget, 0, 2}}));

    deliver(forgeRefreshWithTransfer);
    // The later refresh replaces the targets instead of adding to them, so type 40003 is gone. The
    // group is fetched again here, since the reference taken above may not outlive the storage's
    // change.
    EXPECT_EQ(m_pStorage->transferGroups()[0].targets, (std::vector<TExaltationObjectCount>{{forgeObject, 0, 1}}));
}

TEST_F(ExaltationHandlers, HistoryEntriesKeepTheirOrderAndTranslateTheirKind)
{
    QSignalSpy history(m_pStorage.get(), &TExaltationStorage::historyChanged);
    deliver(forgeHistoryFirstPage);
    EXPECT_EQ(m_pStorage->historyPage(), 0);
    EXPECT_EQ(m_pStorage->historyPageCount(), 2);
    ASSERT_EQ(m_pStorage->historyEntries().size(), 9u);
    // This reference is used only until the next delivery, which puts other entries into the
    // storage.
    const auto& first = m_pStorage->historyEntries()[0];
    EXPECT_EQ(first.detailsText, "Entry 0");
    EXPECT_EQ(first.actionText, qtTrId("exaltation_forge_fusion_tab_caption"));
    EXPECT_TRUE(first.highlighted);
    // The stand-in's entries cycle through the five kinds.
    const char* const kinds[] = {"exaltation_forge_fusion_tab_caption", "exaltation_forge_transfer_tab_caption",
                                 "exaltation_forge_conversion_tab_caption",
                                 "exaltation_forge_convergence_fusion_action_history_caption",
                                 "exaltation_forge_convergence_transfer_action_history_caption"};
    // With nine entries the cycle starts over at entry 5; entry 7, for example, is 7 % 5 = 2, a
    // conversion. Both sides go through qtTrId, so the comparison holds with or without a loaded
    // translation.
    for (std::size_t entry = 0; entry < m_pStorage->historyEntries().size(); ++entry)
        EXPECT_EQ(m_pStorage->historyEntries()[entry].actionText, qtTrId(kinds[entry % 5])) << entry;

    deliver(forgeHistoryOfKindSeven);
    // One entry is left, not ten: a page replaces the one before it. A kind without a caption of
    // its own keeps its entry and details and gets the unknown text.
    ASSERT_EQ(m_pStorage->historyEntries().size(), 1u);
    EXPECT_EQ(m_pStorage->historyEntries()[0].actionText, qtTrId("dummy_unknown"));
    EXPECT_EQ(m_pStorage->historyEntries()[0].detailsText, "Kind seven");
    // A page past the end is stored as the server sent it.
    deliver(forgeHistoryPastTheEnd);
    EXPECT_EQ(m_pStorage->historyPage(), 9);
    EXPECT_EQ(m_pStorage->historyPageCount(), 2);
    // One signal for each of the three deliveries, as each brought a different page.
    EXPECT_EQ(history.count(), 3);
}

TEST_F(ExaltationHandlers, ResultsBecomeTheResultDialogsAction)
{
    // Holds a pointer to the message bytes, not a copy. The expected result is filled by position,
    // so reordering the fields of TExaltationResultInfo would change what these rows mean.
    struct TCase
    {
        const char* what;
        const std::string* hex;
        TExaltationResultInfo expected;
    };
    using B = EFusionBonusEffect;
    // The transfer expects 255 in the place where both fusions expect 2; that value has to reach
    // the action as it is. The two fusions differ only in their bonus and the values that come
    // with it.
    const TCase cases[] = {
        {"a normal transfer from tier 0",
         &forgeTransferFromTierZero,
         {false, false, true, forgeObject, 0, forgeObject, 255, B::FusionBonusEffectNone, 0, 0, 0}},
        {"a fusion saving two cores",
         &forgeFusionSavingTwoCores,
         {true, false, true, forgeObject, 1, forgeObject, 2, B::FusionBonusEffectNoCoreCost, 2, 0, 0}},
        {"a fusion upgrading the resource",
         &forgeFusionUpgradingTheResource,
         {true, false, true, forgeObject, 1, forgeObject, 2, B::FusionBonusEffectUpgradeResourceObject, 0, forgeObject,
          3}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the size check below would fail from the second case on, as the actions of
        // earlier cases would still be there.
        m_Actions.clear();
        deliver(*c.hex);
        ASSERT_EQ(m_Actions.size(), 1u);
        EXPECT_EQ(m_Actions[0]->type(), input::toNumber(EGameActionType::ShowExaltationResultDialog));
        const auto pInfo = lastResult();
        ASSERT_TRUE(pInfo);
        EXPECT_EQ(*pInfo, c.expected);
    }

    // A convergence result says so.
    pp::GameserverMessageExaltationResult convergence;
    convergence.set_action(pp::EXALTATION_ACTION_TRANSFER);
    convergence.set_fusion_bonus(pp::EXALTATION_FUSION_BONUS_NONE);
    convergence.set_is_convergence(true);
    // The records still end with the last case, a fusion without convergence. Had this message
    // published nothing, lastResult() would return that one and both expectations below would
    // fail.
    m_pHandler->handleExaltationResultMessage(convergence);
    const auto pInfo = lastResult();
    ASSERT_TRUE(pInfo);
    EXPECT_TRUE(pInfo->isConvergence);
    EXPECT_FALSE(pInfo->isFusion);
}

TEST_F(ExaltationHandlers, AResultWithABonusOutsideTheTableShowsNothing)
{
    // The translator leaves the unknown bonus unset; the slot drops the
    // message and logs, and nothing leaves the slot.
    EXPECT_NO_THROW(deliver(forgeFusionWithBonusTwelve));
    EXPECT_TRUE(m_Actions.empty());
    pp::GameserverMessageExaltationResult message;
    // An action without a bonus is as incomplete as a bonus without an action, and each is tried
    // in turn on the same message object. Clearing the action before setting the bonus keeps the
    // second try from being complete.
    message.set_action(pp::EXALTATION_ACTION_FUSE);
    EXPECT_NO_THROW(m_pHandler->handleExaltationResultMessage(message));
    EXPECT_TRUE(m_Actions.empty()) << "no bonus received";
    message.clear_action();
    message.set_fusion_bonus(pp::EXALTATION_FUSION_BONUS_NONE);
    EXPECT_NO_THROW(m_pHandler->handleExaltationResultMessage(message));
    EXPECT_TRUE(m_Actions.empty()) << "no action received";
    // Now both fields are present and the message goes through, which shows that the silence
    // before came from the missing field and not from the rest of the message.
    message.set_action(pp::EXALTATION_ACTION_TRANSFER);
    m_pHandler->handleExaltationResultMessage(message);
    EXPECT_EQ(m_Actions.size(), 1u);
}

TEST_F(ExaltationHandlers, OnlyForgeErrorsBecomeTheForgesMessageDialog)
{
    pp::GameserverMessageShowMessageDialog message;
    // Any dialog type other than the forge's error must be left alone, so the slot publishes
    // nothing for it.
    message.set_dialog_type(static_cast<pp::EMessageDialogType>(20));
    message.set_text("not ours");
    m_pHandler->handleShowMessageDialogMessage(message);
    EXPECT_TRUE(m_Actions.empty());
    message.set_dialog_type(pp::MESSAGE_EXALTATION_ERROR);
    // The two bytes c3 a4 are one character in UTF-8. Reading them as Latin-1 would give two
    // characters and fail the text comparison below.
    message.set_text("Zu wenig Staub \xc3\xa4");
    m_pHandler->handleShowMessageDialogMessage(message);
    ASSERT_EQ(m_Actions.size(), 1u);
    const auto pAction = std::dynamic_pointer_cast<input::TGameActionShowMessageDialog>(m_Actions[0]);
    ASSERT_TRUE(pAction);
    // The action has the class of the general message dialog and differs by its type, so the type
    // has to be checked as well as the cast.
    EXPECT_EQ(pAction->type(), input::toNumber(EGameActionType::ShowExaltationMessageDialog));
    EXPECT_EQ(pAction->getText(), QStringLiteral("Zu wenig Staub \u00e4"));

    deliver(forgeClose);
    // The error's action is still recorded, so the close is the second one, at index 1.
    ASSERT_EQ(m_Actions.size(), 2u);
    EXPECT_EQ(m_Actions[1]->type(), input::toNumber(EGameActionType::ExaltationForgeDialogClosedByServer));
}

TEST_F(ExaltationHandlers, RequestsCarryOnlyTheirFields)
{
    m_pHandler->fuse(1007, 2, 1008, true, false);
    m_pHandler->convergenceFuse(1007, 2, 1009);
    m_pHandler->transfer(1007, 3, 1010, true);
    m_pHandler->createSlivers();
    m_pHandler->createCore();
    m_pHandler->increaseDustLimit();
    m_pHandler->openHistory(3);
    // Seven calls but six requests: the history call leaves through a signal of its own and lands
    // in m_HistoryRequests.
    ASSERT_EQ(m_Requests.size(), 6u);

    const auto& fuse = m_Requests[0];
    EXPECT_EQ(fuse.action(), pp::EXALTATION_ACTION_FUSE);
    EXPECT_EQ(fuse.type_id(), 1007u);
    EXPECT_EQ(fuse.tier(), 2u);
    EXPECT_EQ(fuse.second_type_id(), 1008u);
    EXPECT_TRUE(fuse.success_chance_increased());
    // Tells a false that was sent from a field that was left out; the getter returns false for
    // both. A normal fusion sends its refused options explicitly.
    EXPECT_TRUE(fuse.has_tier_loss_improved());
    EXPECT_FALSE(fuse.tier_loss_improved());
    EXPECT_TRUE(fuse.has_convergence());
    EXPECT_FALSE(fuse.convergence());

    // Shares the fuse action with a normal fusion and is told apart by the convergence flag alone.
    // The two options do not apply, so they must be absent and not merely false.
    const auto& convergence = m_Requests[1];
    EXPECT_EQ(convergence.action(), pp::EXALTATION_ACTION_FUSE);
    EXPECT_FALSE(convergence.has_success_chance_increased());
    EXPECT_FALSE(convergence.has_tier_loss_improved());
    EXPECT_TRUE(convergence.convergence());

    const auto& transfer = m_Requests[2];
    EXPECT_EQ(transfer.action(), pp::EXALTATION_ACTION_TRANSFER);
    EXPECT_EQ(transfer.tier(), 3u);
    EXPECT_EQ(transfer.second_type_id(), 1010u);
    EXPECT_TRUE(transfer.convergence());
    EXPECT_FALSE(transfer.has_success_chance_increased());

    const pp::EExaltationAction conversions[] = {pp::EXALTATION_ACTION_CREATE_SLIVERS,
                                                 pp::EXALTATION_ACTION_CREATE_CORE,
                                                 pp::EXALTATION_ACTION_INCREASE_DUST_LIMIT};
    // The conversions follow the two fusions and the transfer, so they start at index 3: n = 0 is
    // the slivers' request and n = 2, index 5, the dust limit's.
    for (int n = 0; n < 3; ++n) {
        const auto& request = m_Requests[static_cast<std::size_t>(3 + n)];
        EXPECT_EQ(request.action(), conversions[n]);
        EXPECT_FALSE(request.has_type_id() || request.has_tier() || request.has_second_type_id() ||
                     request.has_convergence());
    }
    ASSERT_EQ(m_HistoryRequests.size(), 1u);
    EXPECT_EQ(m_HistoryRequests[0].page(), 3u);
    // The caller gives only the page; the handler adds the page size of nine itself.
    EXPECT_EQ(m_HistoryRequests[0].entries_per_page(), 9u);
}

// The forge pages' game actions.
class ExaltationGameActions : public ExaltationHandlers
{
protected:
    // Passes an action in as the pages would. The overload below wraps a bare type for actions
    // that carry no data.
    void handle(std::shared_ptr<input::IGameAction> pAction) { m_GameActionHandler.handleGameAction(pAction); }
    void handle(EGameActionType type) { handle(std::make_shared<input::gameactions::TGameActionSimple>(type)); }
    // Lists the pages asked for, in order. An empty list means that nothing was sent, which
    // differs from a list holding page 0.
    std::vector<std::uint32_t> requestedPages() const
    {
        std::vector<std::uint32_t> pages;
        for (const auto& request : m_HistoryRequests)
            pages.push_back(request.page());
        return pages;
    }

    // Works on the base fixture's handler and storage, which are already built when this member is
    // initialised, so its requests end up in the same records.
    TExaltationGameActionHandler m_GameActionHandler{m_pHandler, m_pStorage};
};

TEST_F(ExaltationGameActions, HistoryStepsStayWithinThePages)
{
    struct TCase
    {
        std::uint16_t page;
        std::uint16_t count;
        EGameActionType step;
        std::vector<std::uint32_t> sent;
    };
    // Pages count from 0, so the last of five is 4: a step on from 3 asks for 4, and from 4 asks
    // for nothing. A step back from 0 must send nothing either, since page numbers are unsigned
    // and have no value below it.
    const TCase cases[] = {
        {3, 5, EGameActionType::ExaltationForgeHistoryNextPage, {4}},
        {4, 5, EGameActionType::ExaltationForgeHistoryNextPage, {}},
        {0, 1, EGameActionType::ExaltationForgeHistoryNextPage, {}},
        {0, 5, EGameActionType::ExaltationForgeHistoryPreviousPage, {}},
        {1, 5, EGameActionType::ExaltationForgeHistoryPreviousPage, {0}},
        // The first page whatever the storage holds.
        {4, 5, EGameActionType::ExaltationForgeHistoryRequest, {0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << " of " << c.count << ", action " << input::toNumber(c.step));
        m_HistoryRequests.clear();
        // Puts the storage on the case's page directly, with no entries; the steps go by page and
        // count alone.
        m_pStorage->setHistory(c.page, c.count, {});
        handle(c.step);
        EXPECT_EQ(requestedPages(), c.sent);
    }
}

TEST_F(ExaltationGameActions, ClosingTheDialogEmptiesTheGroups)
{
    deliver(forgeRefresh);
    // Created after the refresh, so it counts only the change made by closing. The refresh is
    // needed first, because emptying groups that are already empty would change nothing.
    QSignalSpy fusion(m_pStorage.get(), &TExaltationStorage::fusionGroupsChanged);
    handle(EGameActionType::ExaltationForgeDialogClosed);
    EXPECT_EQ(fusion.count(), 1);
    EXPECT_TRUE(m_pStorage->fusionGroups().empty());
    EXPECT_TRUE(m_pStorage->transferGroups().empty());
    // Closing is settled within the client; no forge request goes to the server.
    EXPECT_TRUE(m_Requests.empty());
}

TEST_F(ExaltationGameActions, FusionAndTransferActionsBecomeRequests)
{
    // The last two numbers become the chance and tier-loss flags. The next line sends them the
    // other way round, so swapped or merged flags would show up in the checks below.
    handle(std::make_shared<input::TGameActionExaltationForgeFusion>(1007, 2, 1008, 1, 0));
    handle(std::make_shared<input::TGameActionExaltationForgeFusion>(1007, 2, 1008, 0, 1));
    handle(std::make_shared<input::TGameActionExaltationForgeConvergenceFusion>(1007, 1, 1009));
    handle(std::make_shared<input::TGameActionExaltationForgeTransfer>(1007, 3, 1010, 0));
    handle(std::make_shared<input::TGameActionExaltationForgeTransfer>(1007, 3, 1010, 1));
    // Another type is not the forge's.
    handle(EGameActionType::OpenExaltationForgeDialog);
    // Six actions went in and five requests came out, as opening the dialog sends none. The
    // indices below follow the order of the calls.
    ASSERT_EQ(m_Requests.size(), 5u);
    EXPECT_TRUE(m_Requests[0].success_chance_increased());
    EXPECT_FALSE(m_Requests[0].tier_loss_improved());
    EXPECT_FALSE(m_Requests[1].success_chance_increased());
    EXPECT_TRUE(m_Requests[1].tier_loss_improved());
    EXPECT_TRUE(m_Requests[2].convergence());
    EXPECT_EQ(m_Requests[2].second_type_id(), 1009u);
    EXPECT_EQ(m_Requests[3].action(), pp::EXALTATION_ACTION_TRANSFER);
    EXPECT_FALSE(m_Requests[3].convergence());
    EXPECT_EQ(m_Requests[4].action(), pp::EXALTATION_ACTION_TRANSFER);
    EXPECT_TRUE(m_Requests[4].convergence());
}

} // namespace
} // namespace orvan::exaltation
