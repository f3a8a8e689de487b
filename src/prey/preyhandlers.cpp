/*
 * Checks and converts incoming prey and hunting-task messages, writes the results to two storages,
 * and emits outgoing requests as signals. Each handle slot of the protocol handler works inside
 * runLoggingExceptions, so the small converters can refuse a value simply by throwing. Data for a
 * prey or task slot ends by exchanging races, so that each storage knows which ones the other is
 * using. Task data looks up difficulties and rewards in the task storage, so base data has to be
 * stored before it. In the other direction, a game action is matched by type number and class,
 * then passed to a request method.
 */
#include "prey/preyhandlers.h"

#include "creatures/appearanceinstancefactory.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "instances/outfitappearanceinstance.h"
#include "prey/preystorage.h"
#include "protocol/converters/protocolvalueconverters.h"
#include "qmlservices/texthelperqmlservice.h"
#include "shared/arithmetic/saturating.h"
#include "shared/logging/slotborder.h"
#include "staticdata/staticdata.h"

#include <QLoggingCategory>

#include <limits>
#include <stdexcept>
#include <unordered_map>

// The game-action handler logs under this category too, so one Qt logging rule for it covers both
// directions of traffic.
Q_LOGGING_CATEGORY(lcPreyProtocol, "orvan.prey.protocol")

namespace orvan::prey {
namespace {

namespace pp = orvan::protobuf::protocol;
using input::EGameActionType;

// Common exit of the enum checks. Inside a handle slot the exception abandons the rest of the
// message, so a check protects only the writes that come after it.
[[noreturn]] void throwInvalidEnumValue()
{
    throw std::invalid_argument("Invalid enum value");
}

// A field that was left unset (the reader drops values outside the schema's
// enumeration) takes the same path as a value outside the client's table.
template <typename TMessage, typename TValue>
TValue presentEnum(const TMessage& message, bool (TMessage::*has)() const, TValue (TMessage::*get)() const)
{
    // Presence is tested first because the getter of an unset protobuf field returns the field's
    // default, which could not be told from a value that was sent.
    if (!(message.*has)())
        throwInvalidEnumValue();
    return (message.*get)();
}

// The number is cast straight to the client's enum, so both enumerations have to keep the same
// numbering. 0, 1 and 2 pass; an unset field or a 3 throws.
EPreyAutomaticExtendType extendTypeOf(const pp::GameserverMessagePreyData& message)
{
    const int wire = presentEnum(message, &pp::GameserverMessagePreyData::has_automatic_extend_type,
                                 &pp::GameserverMessagePreyData::automatic_extend_type);
    if (wire < 0 || wire > 2)
        throwInvalidEnumValue();
    return static_cast<EPreyAutomaticExtendType>(wire);
}

// Presence and number come in separately because two unrelated message types use this check, the
// prey data and the hunting-task data. Only 0 and 1 pass.
EPreyUnlockOption unlockOptionOf(bool present, int wire)
{
    if (!present || wire < 0 || wire > 1)
        throwInvalidEnumValue();
    return static_cast<EPreyUnlockOption>(wire);
}

// Called just for the states that carry a bonus, since a missing bonus type throws. Value and
// grade have no presence check and read as the field default when unset.
TPreyBonus bonusOf(const pp::GameserverMessagePreyData& message)
{
    const int wire = presentEnum(message, &pp::GameserverMessagePreyData::has_bonus_type,
                                 &pp::GameserverMessagePreyData::bonus_type);
    // The cast to unsigned turns a negative number into a very large one: -1 becomes 4294967295,
    // far outside 0 to 3.
    const quint32 bonusType = orvan::protocol::checkEnumValue0To3(static_cast<quint32>(wire));
    // Oversized numbers stop at the type's limit instead of wrapping: a value of 70000 is kept as
    // 65535 and a grade of 300 as 255.
    return {static_cast<EPreyBonusType>(bonusType), shared::saturatingNarrow<std::uint16_t>(message.bonus_value()),
            shared::saturatingNarrow<std::uint8_t>(message.bonus_grade())};
}

// Accepts 0 to 5 and returns the number itself, not an enum. A refusal throws std::runtime_error,
// so it differs in type and text from the other enum checks.
std::int32_t difficultyOf(bool present, int wire)
{
    if (!present || wire < 0 || wire > 5)
        throw std::runtime_error("unhandled enum value");
    return wire;
}

// Race ids keep their low 16 bits.
TMonsterRaceID raceOf(std::uint32_t wire)
{
    // For example 65541, which is 65536 + 5, reads as race 5.
    return static_cast<TMonsterRaceID>(wire);
}

// Slot numbers keep their low 8 bits; the storages ignore slots past the third.
TPreyId slotOf(std::uint32_t wire)
{
    return static_cast<TPreyId>(wire);
}

// Keeps the order and any duplicates of the message; no ids give an empty vector.
std::vector<TMonsterRaceID> racesOf(const pp::GameserverMessagePreyData& message)
{
    std::vector<TMonsterRaceID> races;
    races.reserve(static_cast<std::size_t>(message.monster_race_ids_size()));
    for (const auto race : message.monster_race_ids())
        races.push_back(raceOf(race));
    return races;
}

} // namespace

// Both storages must be non-null, as the message slots dereference them without a test. The
// factory may be null: monsters then get a name but no appearance instance.
TPreyProtocolMessageHandler::TPreyProtocolMessageHandler(
    std::shared_ptr<TPreyStorage> pPreyStorage, std::shared_ptr<TPreyHuntingTaskStorage> pHuntingTaskStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory, QObject* parent)
    : QObject(parent)
    , m_pPreyStorage(std::move(pPreyStorage))
    , m_pHuntingTaskStorage(std::move(pHuntingTaskStorage))
    , m_pFactory(std::move(pFactory))
{
}

TPreyProtocolMessageHandler::~TPreyProtocolMessageHandler() = default;

// Needs no slot and touches no storage. Without a factory the appearance pointer keeps its initial
// value, which monsterInformationFor takes into account when it compares.
TPreyMonsterInformation TPreyProtocolMessageHandler::createMonsterInformation(const pp::NameAndOutfit& monster)
{
    TPreyMonsterInformation information;
    information.name =
        qmlcomponents::TTextHelperQmlService::capitalizeEachWordInString(QString::fromStdString(monster.name()));
    // The unchanged server spelling is kept beside the display name because monsterInformationFor
    // compares against it; the capitalised name would fail to match a lower-case one.
    information.serverName = monster.name();
    if (m_pFactory)
        information.pAppearanceInstance = m_pFactory->createOutfitFromMessage(monster.outfit(), creatures::SOUTH);
    return information;
}

// Has to run before the slot is rewritten, because pShown points at the record the storage holds
// at that moment. A match returns a copy of that record; a null pShown, for a slot or list
// position with nothing to compare, leads to a new record.
TPreyMonsterInformation TPreyProtocolMessageHandler::monsterInformationFor(const pp::NameAndOutfit& monster,
                                                                           const TPreyMonsterInformation* pShown)
{
    // The server repeats its reports: the monster the slot shows already, by
    // name and look, stays with its instance, and no equal one is built.
    if (pShown && pShown->serverName == monster.name() &&
        (m_pFactory ? m_pFactory->outfitFromMessageLooksLike(monster.outfit(), creatures::SOUTH,
                                                             pShown->pAppearanceInstance.get())
                    : !pShown->pAppearanceInstance))
        return *pShown;
    // Reached when there is no record to compare, or when the name or the look differs. The same
    // name in another outfit therefore gets a new instance.
    return createMonsterInformation(monster);
}

// Single exit for prey requests. The request is taken by value, so a caller can pass one with its
// extra fields filled in, or leave it out when slot and action are enough.
void TPreyProtocolMessageHandler::sendPrey(TPreyId slot, pp::EPreyAction action,
                                           pp::GameclientMessagePreyAction request)
{
    // Slot and action are set last and here alone, so they replace whatever the caller put in
    // those two fields.
    request.set_slot(slot);
    request.set_action(action);
    emit sendPreyAction(request);
}

// Counterpart of sendPrey for hunting tasks, with its own message type, action enumeration and
// signal.
void TPreyProtocolMessageHandler::sendHuntingTask(TPreyHuntingTaskID slot, pp::EPreyHuntingTaskAction action,
                                                  pp::GameclientMessagePreyHuntingTaskAction request)
{
    request.set_slot(slot);
    request.set_action(action);
    emit sendPreyHuntingTaskAction(request);
}

void TPreyProtocolMessageHandler::requestBonusReroll(TPreyId slot)
{
    sendPrey(slot, pp::PREY_BONUS_REROLL);
}

void TPreyProtocolMessageHandler::requestListReroll(TPreyId slot)
{
    sendPrey(slot, pp::PREY_LIST_REROLL);
}

// Identifies the monster by its position, not by its race, so the choice depends on the list order
// that applyPreyData preserves.
void TPreyProtocolMessageHandler::requestSelectMonsterFromList(TPreyId slot, std::uint8_t index)
{
    pp::GameclientMessagePreyAction request;
    request.set_list_index(index);
    sendPrey(slot, pp::PREY_SELECT_MONSTER_FROM_LIST, std::move(request));
}

void TPreyProtocolMessageHandler::requestFreezeAndShowBestiaryMonsters(TPreyId slot)
{
    sendPrey(slot, pp::PREY_FREEZE_AND_SHOW_BESTIARY_MONSTER);
}

// Names the monster by race id, as the bestiary states deliver race ids and no positions are
// agreed on in the request.
void TPreyProtocolMessageHandler::requestSelectBestiaryMonster(TPreyId slot, TMonsterRaceID race)
{
    pp::GameclientMessagePreyAction request;
    request.set_race_id(race);
    sendPrey(slot, pp::PREY_SELECT_BESTIARY_MONSTER, std::move(request));
}

void TPreyProtocolMessageHandler::requestChangeAutoPreyExtendType(TPreyId slot, const EPreyAutomaticExtendType& type)
{
    const auto wire = static_cast<int>(type);
    // Tested against the protocol's own enumeration before a request exists, so the cast below can
    // only produce one of its members and a refused type emits nothing.
    if (!pp::EPreyAutoExtendType_IsValid(wire))
        throwInvalidEnumValue();
    pp::GameclientMessagePreyAction request;
    request.set_auto_extend(static_cast<pp::EPreyAutoExtendType>(wire));
    sendPrey(slot, pp::PREY_SET_AUTO_PREY_EXTEND_TYPE, std::move(request));
}

void TPreyProtocolMessageHandler::requestHuntingTaskListReroll(TPreyHuntingTaskID slot)
{
    sendHuntingTask(slot, pp::PREY_HUNTING_TASK_LIST_REROLL);
}

void TPreyProtocolMessageHandler::requestHuntingTaskRaceSelection(TPreyHuntingTaskID slot)
{
    sendHuntingTask(slot, pp::PREY_HUNTING_TASK_ENABLE_RACE_SELECTION);
}

// Race and amount travel together in one request; the slot itself is not marked as running here
// but when the server's task data says so.
void TPreyProtocolMessageHandler::requestHuntingTaskStart(TPreyHuntingTaskID slot, TMonsterRaceID race, bool bigAmount)
{
    pp::GameclientMessagePreyHuntingTaskAction request;
    request.set_big_amount(bigAmount);
    request.set_race_id(race);
    sendHuntingTask(slot, pp::PREY_HUNTING_TASK_START_TASK, std::move(request));
}

void TPreyProtocolMessageHandler::requestHuntingTaskCancel(TPreyHuntingTaskID slot)
{
    sendHuntingTask(slot, pp::PREY_HUNTING_TASK_CANCEL_TASK);
}

void TPreyProtocolMessageHandler::requestHuntingTaskRewardReroll(TPreyHuntingTaskID slot)
{
    sendHuntingTask(slot, pp::PREY_HUNTING_TASK_REWARD_REROLL);
}

void TPreyProtocolMessageHandler::requestHuntingTaskClaimReward(TPreyHuntingTaskID slot)
{
    sendHuntingTask(slot, pp::PREY_HUNTING_TASK_CLAIM_REWARD);
}

void TPreyProtocolMessageHandler::handlePreyTimeLeftMessage(const pp::GameserverMessagePreyTimeLeft& message)
{
    ::shared::runLoggingExceptions(lcPreyProtocol, "a PreyTimeLeft message", [&] {
        // No race exchange follows, because this message carries just a slot and a time and names
        // no monster.
        m_pPreyStorage->setTimeLeft(slotOf(message.slot_id()), message.time_left());
    });
}

void TPreyProtocolMessageHandler::handlePreyDataMessage(const pp::GameserverMessagePreyData& message)
{
    ::shared::runLoggingExceptions(lcPreyProtocol, "a PreyData message", [&] { applyPreyData(message); });
}

// The values that can be refused are checked before the first storage call of their branch, so a
// message with a bad enum leaves the slot as it was. The order is: check, build the monsters,
// write the state, then write what all states share.
void TPreyProtocolMessageHandler::applyPreyData(const pp::GameserverMessagePreyData& message)
{
    const TPreyId slot = slotOf(message.slot_id());
    // Read ahead of the switch although it is stored at the end: if it were checked there, a bad
    // extend type would leave the new state written without its remaining fields.
    const EPreyAutomaticExtendType extendType = extendTypeOf(message);
    if (!message.has_state())
        throwInvalidEnumValue();
    auto& storage = *m_pPreyStorage;
    // Fetched before any setter runs, as the monsters being built are compared with what the slot
    // still shows. It can be null, so each use below tests it.
    const TPreyData* pShown = storage.preyData(slot);
    switch (message.state()) {
    case pp::PREY_STATE_LOCKED:
        // The unlock option is an argument, so its check finishes before setLocked is entered and
        // a bad option does not lock the slot.
        storage.setLocked(slot, unlockOptionOf(message.has_unlock_option(), message.unlock_option()));
        break;
    case pp::PREY_STATE_INACTIVE:
        storage.setInactive(slot);
        break;
    case pp::PREY_STATE_ACTIVE: {
        // The bonus is checked first, so a bad type throws before any appearance instance is
        // created.
        const TPreyBonus bonus = bonusOf(message);
        TPreyMonsterInformation monster;
        if (message.monsters_size() > 0)
            monster = monsterInformationFor(message.monsters(0), pShown ? &pShown->getMonsterInformation() : nullptr);
        else
            qCWarning(lcPreyProtocol) << "PreyData of slot" << slot << "is active without a monster";
        // Also reached without a monster: after the warning the slot becomes active with a default
        // record, keeping its bonus and time.
        storage.setActive(slot, bonus.type, bonus.value, bonus.grade, monster, message.time_left());
        break;
    }
    // Both grid states share the monster list. Only the change-monster one has a bonus, and for
    // the plain one the bonus fields are not read, so their absence does not throw.
    case pp::PREY_STATE_GRID_SELECTION:
    case pp::PREY_STATE_GRID_SELECTION_CHANGE_MONSTER: {
        const bool changeMonster = message.state() == pp::PREY_STATE_GRID_SELECTION_CHANGE_MONSTER;
        const TPreyBonus bonus = changeMonster ? bonusOf(message) : TPreyBonus{};
        std::vector<TPreyMonsterInformation> monsters;
        monsters.reserve(static_cast<std::size_t>(message.monsters_size()));
        const std::vector<TPreyMonsterInformation>* pShownList = pShown ? &pShown->getMonsterList() : nullptr;
        for (const auto& monster : message.monsters()) {
            // New monsters are compared with the shown ones position by position. With rat and
            // wolf shown and rat, bear, wolf arriving, an unchanged rat at 0 is kept, bear at 1
            // differs from wolf, and wolf at 2 lies past the old list, so the last two are built
            // anew.
            const std::size_t index = monsters.size();
            monsters.push_back(monsterInformationFor(
                monster, pShownList && index < pShownList->size() ? &(*pShownList)[index] : nullptr));
        }
        // The new list is complete by now and its records are copies, so the setter may replace
        // the list that pShownList points into.
        if (changeMonster)
            storage.setGridSelectionChangeMonster(slot, bonus.type, bonus.value, bonus.grade, std::move(monsters));
        else
            storage.setGridSelection(slot, std::move(monsters));
        break;
    }
    // The bestiary states bring race ids only, so no outfit is compared and no appearance instance
    // is built.
    case pp::PREY_STATE_BESTIARY_SELECTION:
        storage.setBestiarySelection(slot, racesOf(message));
        break;
    case pp::PREY_STATE_BESTIARY_SELECTION_CHANGE_MONSTER: {
        const TPreyBonus bonus = bonusOf(message);
        storage.setBestiarySelectionChangeMonster(slot, bonus.type, bonus.value, bonus.grade, racesOf(message));
        break;
    }
    // A state the schema knows but this switch does not is refused like an unset one, which also
    // skips the writes below.
    default:
        throwInvalidEnumValue();
    }
    // Common to all accepted states. The state setters above are not given these values, so
    // leaving this out would keep the numbers of the previous message.
    storage.setTimeUntilFreeListReroll(slot, message.time_until_free_list_reroll());
    storage.setAutomaticExtendType(slot, extendType);
    // Comes after the state is written, because the active prey races are read back from the
    // storage.
    exchangeRaces();
}

// Copies the races of running tasks into the prey storage and those of active preys into the task
// storage. Both directions run each time, so callers need not know which side changed; they only
// have to write their own storage first.
void TPreyProtocolMessageHandler::exchangeRaces()
{
    m_pPreyStorage->setHuntingTaskRaceIDs(m_pHuntingTaskStorage->getRunningTaskRaceIDs());
    m_pHuntingTaskStorage->setActivePreyRaceIDs(m_pPreyStorage->getActivePreyRaceIDs());
}

void TPreyProtocolMessageHandler::handlePreyPricesMessage(const pp::GameserverMessagePreyPrices& message)
{
    ::shared::runLoggingExceptions(lcPreyProtocol, "a PreyPrices message", [&] {
        // One message prices both features, so three amounts go to the prey storage and the other
        // four, in a fixed argument order, to the task storage.
        m_pPreyStorage->setListRerollPrice(message.list_reroll_price());
        m_pPreyStorage->setBonusRerollPrice(message.bonus_reroll_price());
        m_pPreyStorage->setChoosePreyPrice(message.choose_prey_price());
        m_pHuntingTaskStorage->setPrices(
            message.hunting_task_list_reroll_price(), message.hunting_task_race_selection_price(),
            message.hunting_task_cancel_price(), message.hunting_task_reward_reroll_price());
    });
}

void TPreyProtocolMessageHandler::handleResourceBalanceMessage(const pp::GameserverMessageResourceBalance& message)
{
    ::shared::runLoggingExceptions(lcPreyProtocol, "a ResourceBalance message", [&] {
        // Amounts beyond 32 bits read as the largest one.
        const auto amount = shared::saturatingNarrow<std::uint32_t>(message.balance());
        // The balance message serves many resources through one field; those other than the two
        // below belong elsewhere and pass without a log entry.
        switch (message.resource()) {
        case pp::RESOURCE_PREY_WILDCARDS:
            m_pPreyStorage->setPreyWildcardAmount(amount);
            break;
        case pp::RESOURCE_PREY_HUNTING_TASK_TOKENS:
            m_pHuntingTaskStorage->setPreyHuntingTaskTokenAmount(amount);
            break;
        default:
            break;
        }
    });
}

void TPreyProtocolMessageHandler::handleShowMessageDialogMessage(const pp::GameserverMessageShowMessageDialog& message)
{
    ::shared::runLoggingExceptions(lcPreyProtocol, "a ShowMessageDialog message", [&] {
        // Dialogs of other types are ignored here, so they do not cause a prey dialog as well.
        if (message.dialog_type() == pp::MESSAGE_PREY_MESSAGE || message.dialog_type() == pp::MESSAGE_PREY_ERROR)
            emit requestShowMessageDialog(QString::fromStdString(message.text()));
    });
}

void TPreyProtocolMessageHandler::handlePreyHuntingTaskBaseDataMessage(
    const pp::GameserverMessagePreyHuntingTaskBaseData& message)
{
    ::shared::runLoggingExceptions(lcPreyProtocol, "a PreyHuntingTaskBaseData message",
                                   [&] { applyHuntingTaskBaseData(message); });
}

// Stores two tables one after the other. If a reward row has a bad difficulty, the new race
// difficulties are already in place while the previous reward table remains.
void TPreyProtocolMessageHandler::applyHuntingTaskBaseData(const pp::GameserverMessagePreyHuntingTaskBaseData& message)
{
    std::unordered_map<TMonsterRaceID, std::int32_t> difficulties;
    // A race listed twice keeps its first difficulty, because insert does not overwrite. The
    // repeated entry is still checked, and a bad difficulty in it drops the whole map.
    for (const auto& entry : message.race_difficulties())
        difficulties.insert({raceOf(entry.race_id()), difficultyOf(entry.has_difficulty(), entry.difficulty())});
    m_pHuntingTaskStorage->setRaceDifficulties(std::move(difficulties));

    std::vector<TPreyHuntingTaskReward> table;
    table.reserve(static_cast<std::size_t>(message.reward_ratings_size()));
    for (const auto& entry : message.reward_ratings()) {
        // One row covers a difficulty and rating pair for both hunt sizes; the small hunt fills
        // the normal fields. A hunt left out of the message reads as protobuf's default, and
        // amounts above 65535 are held at that limit.
        TPreyHuntingTaskReward row;
        row.difficulty = difficultyOf(entry.has_difficulty(), entry.difficulty());
        row.rating = shared::saturatingNarrow<std::uint8_t>(entry.reward_rating());
        row.normalAmount = shared::saturatingNarrow<std::uint16_t>(entry.small_hunt().amount());
        row.normalReward = shared::saturatingNarrow<std::uint16_t>(entry.small_hunt().reward());
        row.bigAmount = shared::saturatingNarrow<std::uint16_t>(entry.big_hunt().amount());
        row.bigReward = shared::saturatingNarrow<std::uint16_t>(entry.big_hunt().reward());
        table.push_back(row);
    }
    m_pHuntingTaskStorage->setRewardTable(std::move(table));
}

// Combines the message's races with monster names from the static data and rewards from the task
// storage. The rewards are looked up as the tables stand now, so they are only as complete as the
// base data received earlier.
std::vector<TPreyHuntingTaskRaceInfo>
TPreyProtocolMessageHandler::createHuntingTaskRaceInfos(const pp::GameserverMessagePreyHuntingTaskData& message) const
{
    std::vector<TPreyHuntingTaskRaceInfo> races;
    races.reserve(static_cast<std::size_t>(message.races_size()));
    for (const auto& entry : message.races()) {
        TPreyHuntingTaskRaceInfo info;
        info.raceId = raceOf(entry.race_id());
        info.name = qmlcomponents::TTextHelperQmlService::capitalizeEachWordInString(
            staticdata::findMonsterByRaceID(info.raceId).name);
        info.bigAmountUnlocked = entry.big_hunt_amount_unlocked();
        // The message carries no difficulty; it comes from the race table and, paired with a
        // rating, selects the reward row.
        const std::int32_t difficulty = m_pHuntingTaskStorage->getRaceDifficulty(info.raceId);
        // Ratings run from 1 to 5 and are used as the index unchanged, so the reward for rating 3
        // is at rewards[3], not at rewards[2].
        for (int rating = 1; rating <= 5; ++rating)
            info.rewards[rating] = m_pHuntingTaskStorage->getReward(difficulty, static_cast<std::uint8_t>(rating));
        races.push_back(std::move(info));
    }
    return races;
}

void TPreyProtocolMessageHandler::handlePreyHuntingTaskDataMessage(
    const pp::GameserverMessagePreyHuntingTaskData& message)
{
    ::shared::runLoggingExceptions(lcPreyProtocol, "a PreyHuntingTaskData message",
                                   [&] { applyHuntingTaskData(message); });
}

// Unlike applyPreyData it does not throw on an unknown state. Only a bad unlock option of a locked
// slot is refused here, and that ends the message before the race exchange.
void TPreyProtocolMessageHandler::applyHuntingTaskData(const pp::GameserverMessagePreyHuntingTaskData& message)
{
    const TPreyHuntingTaskID slot = slotOf(message.slot_id());
    auto& storage = *m_pHuntingTaskStorage;
    // A state outside the schema arrives unset and, like any other unknown
    // state, changes no slot.
    const int state = message.has_state() ? static_cast<int>(message.state()) : -1;
    // An unset state is -1, which matches no case and falls to the default.
    switch (state) {
    case pp::PREY_HUNTING_TASK_STATE_LOCKED:
        storage.setLocked(slot, unlockOptionOf(message.has_unlock_option(), message.unlock_option()));
        break;
    case pp::PREY_HUNTING_TASK_STATE_EXHAUSTED:
        storage.setExhausted(slot);
        break;
    // Both selection states store the same kind of race list; the flag is true for the grid and
    // false for the full list.
    case pp::PREY_HUNTING_TASK_STATE_SELECTION_GRID:
    case pp::PREY_HUNTING_TASK_STATE_SELECTION_ALL:
        storage.setSelection(slot, createHuntingTaskRaceInfos(message),
                             state == pp::PREY_HUNTING_TASK_STATE_SELECTION_GRID);
        break;
    // Running and finished tasks carry the same fields and differ in the last argument only.
    case pp::PREY_HUNTING_TASK_STATE_RUNNING:
    case pp::PREY_HUNTING_TASK_STATE_FINISHED: {
        auto races = createHuntingTaskRaceInfos(message);
        // Just the first race counts. Without one the task is stored with a default record, so its
        // progress is still kept.
        const TPreyHuntingTaskRaceInfo race = races.empty() ? TPreyHuntingTaskRaceInfo{} : races.front();
        storage.setRunningOrFinished(slot, race, message.big_hunt_amount_selected(),
                                     shared::saturatingNarrow<std::uint16_t>(message.amount_to_hunt()),
                                     shared::saturatingNarrow<std::uint16_t>(message.amount_hunted()),
                                     shared::saturatingNarrow<std::uint8_t>(message.reward_rating()),
                                     state == pp::PREY_HUNTING_TASK_STATE_FINISHED);
        break;
    }
    default:
        break;
    }
    // Follows the switch so that a task just started, finished or removed is reflected in the race
    // ids handed to the prey storage.
    exchangeRaces();
    storage.setTimeUntilFreeListReroll(slot, message.time_until_free_list_reroll());
}

// Shares ownership of the protocol handler, which must be non-null because the slots call it
// without a test.
TPreyGameActionHandler::TPreyGameActionHandler(std::shared_ptr<TPreyProtocolMessageHandler> pProtocolHandler,
                                               QObject* parent)
    : QObject(parent)
    , m_pProtocolHandler(std::move(pProtocolHandler))
{
}

TPreyGameActionHandler::~TPreyGameActionHandler() = default;

// The type number picks the branch and the cast then confirms the class. An action whose class
// does not fit its number is dropped silently, as are null actions and foreign types.
void TPreyGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    ::shared::runLoggingExceptions(lcPreyProtocol, "a prey game action", [&] {
        if (!pGameAction)
            return;
        switch (static_cast<EGameActionType>(pGameAction->type())) {
        // The list reroll, bonus reroll and bestiary actions share one class, so only the type
        // number tells them apart.
        case EGameActionType::RequestPreyListReroll:
            if (auto p = std::dynamic_pointer_cast<input::TGameActionPreySystem>(pGameAction))
                handleRequestListRerollGameAction(p);
            break;
        case EGameActionType::SelectPreyMonsterFromList:
            if (auto p = std::dynamic_pointer_cast<input::TGameActionSelectPreyMonsterFromList>(pGameAction))
                handleSelectMonsterFromListGameAction(p);
            break;
        case EGameActionType::RequestPreyBonusReroll:
            if (auto p = std::dynamic_pointer_cast<input::TGameActionPreySystem>(pGameAction))
                handleRequestBonusRerollGameAction(p);
            break;
        case EGameActionType::ChangeAutoPreyExtendType:
            if (auto p = std::dynamic_pointer_cast<input::TGameActionChangeAutoPreyExtendType>(pGameAction))
                handleRequestChangeAutoPreyExtendTypeGameAction(p);
            break;
        case EGameActionType::RequestFreezeAndShowBestiaryMonsters:
            if (auto p = std::dynamic_pointer_cast<input::TGameActionPreySystem>(pGameAction))
                handleRequestFreezeAndShowBestiaryMonstersGameAction(p);
            break;
        case EGameActionType::SelectPreyMonsterFromBestiary:
            if (auto p = std::dynamic_pointer_cast<input::TGameActionSelectPreyMonsterFromBestiary>(pGameAction))
                handleSelectPreyMonsterFromBestiaryGameAction(p);
            break;
        default:
            break;
        }
    });
}

// Like the other public slots below, tests for null itself, since it can be called without passing
// through handleGameAction.
void TPreyGameActionHandler::handleRequestListRerollGameAction(
    std::shared_ptr<input::TGameActionPreySystem> pGameAction)
{
    if (pGameAction)
        m_pProtocolHandler->requestListReroll(pGameAction->getPreySlot());
}

void TPreyGameActionHandler::handleSelectMonsterFromListGameAction(
    std::shared_ptr<input::TGameActionSelectPreyMonsterFromList> pGameAction)
{
    if (pGameAction)
        m_pProtocolHandler->requestSelectMonsterFromList(pGameAction->getPreySlot(), pGameAction->getListIndex());
}

void TPreyGameActionHandler::handleRequestBonusRerollGameAction(
    std::shared_ptr<input::TGameActionPreySystem> pGameAction)
{
    if (pGameAction)
        m_pProtocolHandler->requestBonusReroll(pGameAction->getPreySlot());
}

void TPreyGameActionHandler::handleRequestFreezeAndShowBestiaryMonstersGameAction(
    std::shared_ptr<input::TGameActionPreySystem> pGameAction)
{
    if (pGameAction)
        m_pProtocolHandler->requestFreezeAndShowBestiaryMonsters(pGameAction->getPreySlot());
}

void TPreyGameActionHandler::handleSelectPreyMonsterFromBestiaryGameAction(
    std::shared_ptr<input::TGameActionSelectPreyMonsterFromBestiary> pGameAction)
{
    if (pGameAction)
        m_pProtocolHandler->requestSelectBestiaryMonster(pGameAction->getPreySlot(), pGameAction->getRace());
}

void TPreyGameActionHandler::handleRequestChangeAutoPreyExtendTypeGameAction(
    std::shared_ptr<input::TGameActionChangeAutoPreyExtendType> pGameAction)
{
    if (!pGameAction)
        return;
    // An option outside 0 to 2 is refused by the request and sends nothing.
    const auto option = pGameAction->getOption();
    const auto type = static_cast<EPreyAutomaticExtendType>(static_cast<std::uint8_t>(option));
    // The range test reads the option, not the narrowed type, because the cast to eight bits would
    // turn 257 into 1 and let it through. Stopping here gives a warning with the number instead of
    // an exception from the request.
    if (option < 0 || option > 2) {
        qCWarning(lcPreyProtocol) << "Ignoring an automatic prey extension of" << option;
        return;
    }
    m_pProtocolHandler->requestChangeAutoPreyExtendType(pGameAction->getPreySlot(), type);
}

} // namespace orvan::prey
