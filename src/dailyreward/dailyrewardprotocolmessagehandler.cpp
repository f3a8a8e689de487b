/*
 * Turns daily-reward messages from the server into writes to TDailyRewardStorage and published
 * game actions, and builds the requests that go back as protobuf messages handed out through
 * signals. Each server message slot runs its body inside runLoggingExceptions, so the apply
 * methods throw on values they refuse instead of returning an error. TDailyRewardGameActionHandler
 * works in the other direction: it selects on the number of a game action and calls the protocol
 * handler's request methods. Both classes share the storage, which the protocol handler fills and
 * the game-action handler reads for the reward shrine state.
 */
#include "dailyreward/dailyrewardprotocolmessagehandler.h"

#include "container/stashstorages.h"
#include "creatures/appearanceinstancefactory.h"
#include "dailyreward/dailyrewardgameactions.h"
#include "dailyreward/dailyrewardstorage.h"
#include "game/playerdata.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "shared/logging/slotborder.h"

#include <QLoggingCategory>

#include <algorithm>
#include <limits>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcDailyRewardProtocol, "orvan.dailyreward.protocol")

namespace orvan::dailyreward {
namespace {

namespace pp = orvan::protobuf::protocol;

// Counts, amounts and streak lengths narrowed to a smaller field keep its
// largest value instead of wrapping.
template <class TNarrow, class TWide>
TNarrow saturate(TWide value)
{
    // The comparison is made in the wide type, which must therefore be able to hold the narrow
    // maximum: 300 for a std::uint8_t is compared with 255 and gives 255, while 200 passes
    // unchanged. Only the upper bound is clamped.
    return static_cast<TNarrow>(std::min<TWide>(value, std::numeric_limits<TNarrow>::max()));
}

// Common exit for enum fields that are missing or hold an unlisted number. It does not return, so
// code after such a check can rely on a listed value.
[[noreturn]] void invalidEnumValue()
{
    throw std::invalid_argument("invalid enum value");
}

QString fromUtf8(const std::string& text)
{
    // fromStdString decodes UTF-8, the encoding of protobuf string fields, so names and texts
    // outside ASCII survive.
    return QString::fromStdString(text);
}

} // namespace

// The info storage may be null, and convertReward then skips names and weights. The storage and
// the factory are dereferenced without a check and must be set.
TDailyRewardProtocolMessageHandler::TDailyRewardProtocolMessageHandler(
    std::shared_ptr<TDailyRewardStorage> pStorage, std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> pInfoStorage)
    : m_pStorage(std::move(pStorage))
    , m_pFactory(std::move(pFactory))
    , m_pInfoStorage(std::move(pInfoStorage))
{
}

TDailyRewardProtocolMessageHandler::~TDailyRewardProtocolMessageHandler() = default;

void TDailyRewardProtocolMessageHandler::requestOpenRewardWall()
{
    // The message goes out with no field set. Nothing is stored at this point; the wall's data
    // changes when handleOpenRewardWallMessage runs.
    emit sendOpenRewardWall(pp::GameclientMessageOpenRewardWall());
}

void TDailyRewardProtocolMessageHandler::requestDailyRewardHistory()
{
    emit sendDailyRewardHistory(pp::GameclientMessageDailyRewardHistory());
}

void TDailyRewardProtocolMessageHandler::collectFixedItemsReward(bool useInstantRewardAccess)
{
    // A fixed bundle leaves the player nothing to choose, so it takes the same path as a pick with
    // an empty object list.
    collectDailyReward(useInstantRewardAccess, {});
}

void TDailyRewardProtocolMessageHandler::collectDailyReward(bool useInstantRewardAccess,
                                                            const TDailyRewardItemWithCountList& items)
{
    pp::GameclientMessageCollectDailyReward request;
    request.set_using_reward_shrine(useInstantRewardAccess);
    // Adds one entry per picked item in list order, without merging duplicates. Only the type and
    // the count are sent; the key's detail kind stays local.
    for (const TDailyRewardItemWithCount& item : items) {
        pp::DailyRewardObjectInfo* pObject = request.add_objects();
        pObject->mutable_object()->set_type_id(item.key.m_TypeID);
        pObject->set_count(item.count);
    }
    emit sendCollectDailyReward(request);
}

// For actions that consist of nothing but their number; the dialog action, which carries a text,
// is built by its own slot.
void TDailyRewardProtocolMessageHandler::publish(std::int32_t type)
{
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(type));
}

void TDailyRewardProtocolMessageHandler::handleRestingAreaStateMessage(
    const pp::GameserverMessageRestingAreaState& message)
{
    ::shared::runLoggingExceptions(lcDailyRewardProtocol, "a RestingAreaState message", [&] {
        // The resting state goes straight to the signal's receivers and is not kept in the
        // storage, so a receiver connected later learns it only from the next message.
        emit restingAreaStateChanged(message.in_resting_area(), message.has_bonus(), fromUtf8(message.bonus_text()));
    });
}

void TDailyRewardProtocolMessageHandler::handleOpenRewardWallMessage(const pp::GameserverMessageOpenRewardWall& message)
{
    ::shared::runLoggingExceptions(lcDailyRewardProtocol, "an OpenRewardWall message",
                                   [&] { applyOpenRewardWall(message); });
}

void TDailyRewardProtocolMessageHandler::applyOpenRewardWall(const pp::GameserverMessageOpenRewardWall& message)
{
    // A position keeps its low bits; readers check it against the wall.
    m_pStorage->setNextDailyRewardPosition(static_cast<std::uint8_t>(message.next_reward_position()));
    m_pStorage->setDailyRewardUnlockTime(message.next_reward_unlock_time());
    m_pStorage->setUsingRewardShrine(message.is_using_reward_shrine());
    // An unset protobuf enum field reads as its default value, so without this test a missing
    // state would pass for a real one.
    if (!message.has_collectable())
        invalidEnumValue();
    // Lists the accepted numbers because the cast below would let any other number through as a
    // value without an enumerator. A new protocol state needs a case here and an enumerator in
    // EDailyRewardCollectableState.
    switch (message.collectable()) {
    case pp::DAILY_REWARD_FULLY_COLLECTABLE:
    case pp::DAILY_REWARD_PARTIAL_COLLECTABLE:
    case pp::DAILY_REWARD_NOT_COLLECTABLE:
        break;
    default:
        invalidEnumValue();
    }
    m_pStorage->setCollectableState(static_cast<EDailyRewardCollectableState>(message.collectable()),
                                    fromUtf8(message.not_collectable_text()));
    // Starting values for a missing or unlisted streak state. Unlike the collectable state it does
    // not throw, but is stored as Frozen with expiry 0 and no jokers.
    auto state = EDailyRewardStreakState::Frozen;
    std::uint32_t expiry = 0;
    std::uint16_t jokers = 0;
    // The -1 for a missing field matches no case and ends in the default. The extra fields are
    // read only where the state uses them: Expired with 2 jokers needed stores jokers 2 and expiry
    // 0, whatever streak_end_time holds, while Running stores both.
    switch (message.has_streak_state() ? static_cast<int>(message.streak_state()) : -1) {
    case pp::DAILY_REWARD_STREAK_ALREADY_COLLECTED:
        state = EDailyRewardStreakState::AlreadyCollected;
        break;
    case pp::DAILY_REWARD_STREAK_EXPIRED:
        state = EDailyRewardStreakState::Expired;
        jokers = saturate<std::uint16_t>(message.jokers_needed());
        break;
    case pp::DAILY_REWARD_STREAK_RUNNING:
        state = EDailyRewardStreakState::Running;
        expiry = message.streak_end_time();
        jokers = saturate<std::uint16_t>(message.jokers_needed());
        break;
    case pp::DAILY_REWARD_STREAK_NEVER_COLLECTED:
        state = EDailyRewardStreakState::NeverCollected;
        break;
    default:
        break;
    }
    // State, expiry and jokers are written together in every case, so going from Running to
    // AlreadyCollected also resets the old expiry time and joker count to 0.
    m_pStorage->setDailyRewardStreakState(state);
    m_pStorage->setRewardStreakExpiryTime(expiry);
    m_pStorage->setJokersNeededForCollecting(jokers);
    m_pStorage->setRewardStreakLength(saturate<std::uint16_t>(message.reward_streak_length()));
    // Comes after the last setter, so a receiver that reads the storage on this action finds the
    // values of this message.
    publish(input::toNumber(input::EGameActionType::RewardWallOpened));
}

void TDailyRewardProtocolMessageHandler::handleCloseRewardWallMessage(const pp::GameserverMessageCloseRewardWall&)
{
    ::shared::runLoggingExceptions(lcDailyRewardProtocol, "a CloseRewardWall message",
                                   [&] { publish(input::toNumber(input::EGameActionType::RewardWallClosed)); });
}

void TDailyRewardProtocolMessageHandler::handleResourceBalanceMessage(
    const pp::GameserverMessageResourceBalance& message)
{
    ::shared::runLoggingExceptions(lcDailyRewardProtocol, "a ResourceBalance message", [&] {
        if (!message.has_resource())
            return;
        // Balances of other resources come in the same message kind and are ignored here.
        switch (message.resource()) {
        case pp::RESOURCE_INSTANT_REWARD_ACCESS:
            m_pStorage->setInstantRewardAccessAmount(saturate<std::uint32_t>(message.balance()));
            break;
        case pp::RESOURCE_DAILY_REWARD_JOKERS:
            // Kept in 16 bits, so a balance of 70000 is stored as 65535.
            m_pStorage->setDailyRewardJokerAmount(saturate<std::uint16_t>(message.balance()));
            break;
        default:
            break;
        }
    });
}

void TDailyRewardProtocolMessageHandler::handleDailyRewardBasicMessage(
    const pp::GameserverMessageDailyRewardBasic& message)
{
    ::shared::runLoggingExceptions(lcDailyRewardProtocol, "a DailyRewardBasic message",
                                   [&] { applyDailyRewardBasic(message); });
}

void TDailyRewardProtocolMessageHandler::applyDailyRewardBasic(const pp::GameserverMessageDailyRewardBasic& message)
{
    // A slot the storage would refuse drops the whole message before anything
    // is written, so the wall keeps what it showed.
    const auto storable = [](const pp::DailyReward& reward) {
        return reward.has_type() &&
               (reward.type() == pp::DAILY_REWARD_PICK_ITEMS || reward.type() == pp::DAILY_REWARD_FIXED_ITEMS);
    };
    // A reward left out of a set reads as an empty DailyReward whose has_type() is false, so a set
    // with only one half is refused too. The filling loop below depends on this pass, because
    // convertReward sets nothing for a type it does not know and reports no error.
    for (const pp::DailyRewardSet& set : message.reward_sets()) {
        if (!storable(set.free_reward()) || !storable(set.premium_reward()))
            throw std::runtime_error("Both free and premium reward must be set before finishAddReward");
    }
    // Bonuses and rewards are replaced, not merged: each list is cleared before it is refilled, so
    // a message without sets leaves a wall without slots.
    m_pStorage->clearRestingAreaBonuses();
    for (const pp::RestingAreaBonusEntry& bonus : message.resting_area_bonuses())
        m_pStorage->addRestingAreaBonus(saturate<std::uint16_t>(bonus.required_reward_streak_length()),
                                        fromUtf8(bonus.name()));
    m_pStorage->setMaxFreeRewardStreakLength(saturate<std::uint16_t>(message.max_free_reward_streak_length()));
    m_pStorage->clearDailyRewards();
    for (const pp::DailyRewardSet& set : message.reward_sets()) {
        // Both halves of a slot must be set between beginAddReward and finishAddReward, since
        // convertReward writes to the slot that is currently being built.
        m_pStorage->beginAddReward();
        convertReward(set.free_reward(), false);
        convertReward(set.premium_reward(), true);
        m_pStorage->finishAddReward();
    }
}

// Collects the objects of one half of a slot and passes them to the storage with the setter that
// fits the reward's type.
void TDailyRewardProtocolMessageHandler::convertReward(const pp::DailyReward& reward, bool premium)
{
    std::vector<TObjectInfoKey> items;
    std::vector<std::uint8_t> counts;
    const bool pickItems = reward.has_type() && reward.type() == pp::DAILY_REWARD_PICK_ITEMS;
    const bool fixedItems = reward.has_type() && reward.type() == pp::DAILY_REWARD_FIXED_ITEMS;
    for (const pp::DailyRewardObjectInfo& object : reward.objects()) {
        const auto typeId = static_cast<appearances::TAppearanceType::ID>(object.object().type_id());
        const appearances::TAppearanceType& type =
            m_pFactory->getAppearanceType(appearances::EAppearanceKind::Object, typeId);
        // Liquids are skipped before either list grows, so counts[i] keeps belonging to items[i].
        // Of three fixed objects with a liquid container in the middle, both lists end up with two
        // entries.
        if (type.isLiquidPool() || type.isLiquidContainer())
            continue;
        // The detail kind has to be final before the key is used, because the same key goes into
        // the reward and into the info storage, where the name is later looked up by it.
        TObjectInfoKey key = TObjectInfoKey::plain(type.id());
        if (type.isCumulative())
            key.m_DetailKind = TObjectInfoKey::Cumulative;
        items.push_back(key);
        if (m_pInfoStorage)
            m_pInfoStorage->setName(key, fromUtf8(object.name()));
        // Weights are recorded for pick rewards only; from here the objects of a fixed bundle get
        // just a name.
        if (pickItems && m_pInfoStorage)
            m_pInfoStorage->setWeight(key, object.weight());
        // A pick reward has one pick_count for the whole list instead, so counts stays empty for
        // it. A count of 300 is stored as 255.
        if (fixedItems)
            counts.push_back(saturate<std::uint8_t>(object.count()));
    }
    if (pickItems)
        m_pStorage->setPickItemsReward(premium, saturate<std::uint8_t>(reward.pick_count()), std::move(items));
    else if (fixedItems)
        m_pStorage->setFixedItemsReward(premium, reward.prey_wildcards(), static_cast<std::int32_t>(reward.xp_boost()),
                                        items, counts);
}

void TDailyRewardProtocolMessageHandler::handleDailyRewardHistoryMessage(
    const pp::GameserverMessageDailyRewardHistory& message)
{
    ::shared::runLoggingExceptions(lcDailyRewardProtocol, "a DailyRewardHistory message",
                                   [&] { applyDailyRewardHistory(message); });
}

void TDailyRewardProtocolMessageHandler::applyDailyRewardHistory(const pp::GameserverMessageDailyRewardHistory& message)
{
    // Filled locally and stored in one step: an entry with a bad type throws before the storage is
    // touched, so the earlier history stays whole. A message without entries stores an empty
    // history.
    std::vector<TDailyRewardHistoryEntry> history;
    for (const pp::DailyRewardHistoryEntry& entry : message.entries()) {
        if (!entry.has_type())
            invalidEnumValue();
        // Guards the cast below, which relies on EDailyRewardHistoryKind using the protocol's
        // numbers.
        switch (entry.type()) {
        case pp::DAILY_REWARD_HISTORY_COLLECTION:
        case pp::DAILY_REWARD_HISTORY_SUPPORTTOOL:
        case pp::DAILY_REWARD_HISTORY_GAINJOKER:
            break;
        default:
            invalidEnumValue();
        }
        history.push_back({entry.time(), static_cast<EDailyRewardHistoryKind>(entry.type()),
                           fromUtf8(entry.description()), saturate<std::uint16_t>(entry.reward_streak_length())});
    }
    m_pStorage->setDailyRewardHistory(std::move(history));
}

void TDailyRewardProtocolMessageHandler::handleDailyRewardCollectionStateMessage(
    const pp::GameserverMessageDailyRewardCollectionState& message)
{
    ::shared::runLoggingExceptions(lcDailyRewardProtocol, "a DailyRewardCollectionState message", [&] {
        const bool ready = message.reward_ready();
        publish(input::toNumber(ready ? input::EGameActionType::DailyRewardCollectable
                                      : input::EGameActionType::DailyRewardNotCollectable));
        m_pStorage->setDailyRewardReadyToPickUp(ready);
    });
}

void TDailyRewardProtocolMessageHandler::handleShowMessageDialogMessage(
    const pp::GameserverMessageShowMessageDialog& message)
{
    ::shared::runLoggingExceptions(lcDailyRewardProtocol, "a ShowMessageDialog message", [&] {
        // Only the notice that daily rewards are disabled is taken up; a dialog of another type,
        // or of none, is left alone.
        if (!message.has_dialog_type() || message.dialog_type() != pp::MESSAGE_DAILY_REWARDS_DISABLED)
            return;
        emit publishGameAction(std::make_shared<input::TGameActionShowMessageDialog>(
            input::EGameActionType::ShowDailyRewardMessageDialog, fromUtf8(message.text())));
    });
}

// The protocol handler and the storage are used without a check and must be set. Null player data
// is accepted and treated like a player who has not reached main.
TDailyRewardGameActionHandler::TDailyRewardGameActionHandler(
    std::shared_ptr<TDailyRewardProtocolMessageHandler> pProtocolHandler, std::shared_ptr<TDailyRewardStorage> pStorage,
    std::shared_ptr<game::TPlayerData> pPlayerData)
    : m_pProtocolHandler(std::move(pProtocolHandler))
    , m_pStorage(std::move(pStorage))
    , m_pPlayerData(std::move(pPlayerData))
{
}

TDailyRewardGameActionHandler::~TDailyRewardGameActionHandler() = default;

void TDailyRewardGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    ::shared::runLoggingExceptions(
        lcDailyRewardProtocol, QStringLiteral("game action %1").arg(pGameAction->type()), [&] {
            switch (pGameAction->type()) {
            case input::toNumber(input::EGameActionType::RequestOpenRewardWall):
                handleRequestOpenRewardWallGameAction();
                break;
            case input::toNumber(input::EGameActionType::RequestDailyRewardHistory):
                handleRequestDailyRewardHistoryGameAction();
                break;
            case input::toNumber(input::EGameActionType::CollectFixedItemsDailyReward):
                handleCollectFixedItemsDailyRewardGameAction();
                break;
            case input::toNumber(input::EGameActionType::CollectPickItemsDailyReward):
                // The action's number does not prove its class. If the object is of another class
                // the cast gives null, and the method called here returns without sending a
                // request.
                handleCollectPickItemsDailyRewardGameAction(
                    std::dynamic_pointer_cast<input::TGameActionCollectPickItemsDailyReward>(pGameAction));
                break;
            // Kinds that this feature publishes itself, such as RewardWallOpenRequested, fall
            // through here. Giving one of them a case that publishes it again could loop if the
            // router delivers it back.
            default:
                break;
            }
        });
}

void TDailyRewardGameActionHandler::handleRequestOpenRewardWallGameAction()
{
    // Only a player who has reached main sends the request to the server directly. Otherwise the
    // wish is published as RewardWallOpenRequested, for another receiver to act on, and no message
    // is sent.
    if (m_pPlayerData && m_pPlayerData->hasReachedMain()) {
        m_pProtocolHandler->requestOpenRewardWall();
        return;
    }
    emit publishGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::RewardWallOpenRequested));
}

void TDailyRewardGameActionHandler::handleRequestDailyRewardHistoryGameAction()
{
    m_pProtocolHandler->requestDailyRewardHistory();
}

void TDailyRewardGameActionHandler::handleCollectFixedItemsDailyRewardGameAction()
{
    m_pProtocolHandler->collectFixedItemsReward(!m_pStorage->isUsingRewardShrine());
}

void TDailyRewardGameActionHandler::handleCollectPickItemsDailyRewardGameAction(
    std::shared_ptr<input::TGameActionCollectPickItemsDailyReward> pGameAction)
{
    if (!pGameAction)
        return;
    m_pProtocolHandler->collectDailyReward(!m_pStorage->isUsingRewardShrine(), pGameAction->getItems());
}

} // namespace orvan::dailyreward
