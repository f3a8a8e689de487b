/*
 * Translates boss messages between the game protocol and the bosstiary and tracker storages. The
 * public slots wrap their work in an exception border, and the two larger ones delegate to
 * readBosstiary and readBossSlots, which let errors through. Helpers reduce wire ids to race ids,
 * look up names and outfits in the static data and refuse unset enum values. Records are built in
 * local variables and moved into a storage at the end, so a refused value changes nothing there.
 * Requests go out as signals and leave the storages untouched.
 */
#include "cyclopedia/bossbestiaryprotocolmessagehandler.h"

#include "cyclopedia/bosstiarystorage.h"
#include "cyclopedia/bosstrackerstorage.h"
#include "input/dialoggameactions.h"
#include "input/gameactiontype.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_bestiary.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "qmlservices/texthelperqmlservice.h"
#include "shared/logging/slotborder.h"
#include "staticdata/staticdata.h"

#include <QLoggingCategory>

#include <stdexcept>

Q_LOGGING_CATEGORY(lcBossBestiaryProtocol, "orvan.bossbestiary.protocol")

namespace orvan::bossbestiary {
namespace {

namespace pp = orvan::protobuf::protocol;

// The podium notice among the result dialogs.
constexpr int kPodiumReceivedDialogType = 60;

// Keeps the low 16 bits: 0x10005 becomes 5, and 0x10000 becomes 0, which bossSlotOf takes for an
// empty slot.
TMonsterRaceID raceIdOf(std::uint32_t wire)
{
    return static_cast<TMonsterRaceID>(wire & 0xFFFFu);
}

QString bossNameOf(TMonsterRaceID raceId)
{
    const auto record = staticdata::findBossMonsterByRaceID(raceId);
    // A record with race id 0 means the lookup found no boss. The name then stays empty, but the
    // callers still keep their entry.
    if (record.raceId == 0)
        return {};
    return qmlcomponents::TTextHelperQmlService::capitalizeEachWordInString(record.name);
}

// An unknown race gets a default outfit instead of an error.
protocol::TClientOutfit bossOutfitOf(TMonsterRaceID raceId)
{
    protocol::TClientOutfit outfit;
    const auto record = staticdata::findBossMonsterByRaceID(raceId);
    if (record.raceId == 0)
        return outfit;
    // Only one of the two looks is set; the larger is that one.
    outfit.m_OutfitID = std::max(record.lookType, record.objectTypeId);
    outfit.m_Head = record.outfit.m_Head;
    outfit.m_Torso = record.outfit.m_Torso;
    outfit.m_Legs = record.outfit.m_Legs;
    outfit.m_Detail = record.outfit.m_Detail;
    outfit.m_FirstAddon = record.outfit.m_FirstAddon;
    outfit.m_SecondAddon = record.outfit.m_SecondAddon;
    // Tells which of the two looks supplied the id. With lookType 0 and objectTypeId 3000 the id
    // becomes 3000 and this is true; with 120 and 0 it becomes 120 and this is false.
    outfit.m_IsObjectOutfit = record.objectTypeId != 0;
    return outfit;
}

// A rarity or grade the wire did not know arrives unset; read as its
// default it would be a bane boss without a grade, so it is refused.
EBossRarity rarityOf(const pp::BosstiaryBossDetail& boss)
{
    if (!boss.has_rarity())
        throw std::runtime_error("unhandled enum value");
    // A value that is set but outside the table throws as well, in bossRarityFromProtocol.
    return bossRarityFromProtocol(boss.rarity());
}

// Called by bossSlotOf for a slot that holds a boss, so an unset grade in a locked or empty slot
// does no harm.
EBossUnlockGrade unlockGradeOf(const pp::BossSlotData& data)
{
    if (!data.has_unlock_grade())
        throw std::runtime_error("unhandled enum value");
    return bossUnlockGradeFromProtocol(data.unlock_grade());
}

// A template, so that it takes any message type with these three getters. The values are
// positional: prowess, expertise, mastery.
template <class TValues>
TBossGradeValues gradeValuesOf(const TValues& values)
{
    return {values.prowess(), values.expertise(), values.mastery()};
}

// A slot has three states, tested in this order: locked, with just the points that unlock it;
// unlocked but empty, with race id 0 and no details; and filled, with name and details. The early
// returns come before rarityOf and unlockGradeOf, which would otherwise throw for a slot whose
// boss fields are unset.
TBossSlot bossSlotOf(const pp::BossSlotData& data)
{
    TBossSlot slot;
    slot.unlocked = data.is_unlocked();
    if (!slot.unlocked) {
        // Filled for a locked slot alone; an unlocked one keeps the default.
        slot.unlockBossPoints = data.unlock_boss_points();
        return slot;
    }
    slot.raceId = raceIdOf(data.boss().race_id());
    if (slot.raceId == 0)
        return slot;
    slot.name = bossNameOf(slot.raceId);
    TBossSlotDetails details;
    details.rarity = rarityOf(data.boss());
    details.kills = data.kill_count();
    details.currentLootBonus = data.loot_bonus();
    details.killBonus = data.kill_bonus();
    details.unlockGrade = unlockGradeOf(data);
    details.resetPrice = data.reset_price();
    details.isInBoostedSlot = data.in_boosted_slot();
    // Set last and just for a filled slot, so the presence of details tells a filled slot from an
    // empty one.
    slot.details = details;
    return slot;
}

} // namespace

// The tracker and bosstiary storages may be null; the handlers check them before writing.
TBossBestiaryProtocolMessageHandler::TBossBestiaryProtocolMessageHandler(
    std::shared_ptr<cyclopedia::TMonsterRaceStorage> pMonsterRaceStorage,
    std::shared_ptr<TBossTrackerStorage> pBossTrackerStorage, std::shared_ptr<TBosstiaryStorage> pBosstiaryStorage,
    QObject* pParent)
    : QObject(pParent)
    , m_pMonsterRaceStorage(std::move(pMonsterRaceStorage))
    , m_pBossTrackerStorage(std::move(pBossTrackerStorage))
    , m_pBosstiaryStorage(std::move(pBosstiaryStorage))
{
}

TBossBestiaryProtocolMessageHandler::~TBossBestiaryProtocolMessageHandler() = default;

void TBossBestiaryProtocolMessageHandler::handleBossTrackingMessage(const pp::GameserverMessageBossTracking& message)
{
    ::shared::runLoggingExceptions(lcBossBestiaryProtocol, "GameserverMessageBossTracking", [&] {
        std::vector<TBossTrackingEntry> entries;
        entries.reserve(static_cast<std::size_t>(message.entries_size()));
        for (const auto& wire : message.entries()) {
            TBossTrackingEntry entry;
            entry.raceId = raceIdOf(wire.race_id());
            entry.name = bossNameOf(entry.raceId);
            entry.outfit = bossOutfitOf(entry.raceId);
            // Keeps the low 32 bits of the wire value.
            entry.cooldownEnd = static_cast<std::uint32_t>(wire.cooldown_end() & 0xFFFFFFFFu);
            entries.push_back(std::move(entry));
        }
        // The list replaces the earlier one as a whole, in the order of the message.
        if (m_pBossTrackerStorage)
            m_pBossTrackerStorage->setBossEntries(std::move(entries));
    });
}

void TBossBestiaryProtocolMessageHandler::handleBosstiaryHighlightMessage(
    const pp::GameserverMessageBosstiaryHighlight& message)
{
    ::shared::runLoggingExceptions(lcBossBestiaryProtocol, "GameserverMessageBosstiaryHighlight",
                                   [&] { emit requestBosstiaryButtonHighlight(raceIdOf(message.race_id())); });
}

void TBossBestiaryProtocolMessageHandler::handleBosstiaryStaticDataMessage(
    const pp::GameserverMessageBosstiaryStaticData& message)
{
    ::shared::runLoggingExceptions(lcBossBestiaryProtocol, "GameserverMessageBosstiaryStaticData", [&] {
        // Without a storage neither table is read.
        if (!m_pBosstiaryStorage)
            return;
        // The rows must stand in the order bane, archfoe, nemesis, because unlockKillsOfCategory
        // picks them by the indexes 0, 1 and 2. The kill and point tables are stored one after the
        // other, so a listener to the first change can still see the old points.
        m_pBosstiaryStorage->setUnlockKillRequirements({gradeValuesOf(message.bane_unlock_kills()),
                                                        gradeValuesOf(message.archfoe_unlock_kills()),
                                                        gradeValuesOf(message.nemesis_unlock_kills())});
        m_pBosstiaryStorage->setBossPointsGranted({gradeValuesOf(message.bane_boss_points()),
                                                   gradeValuesOf(message.archfoe_boss_points()),
                                                   gradeValuesOf(message.nemesis_boss_points())});
    });
}

void TBossBestiaryProtocolMessageHandler::handleBosstiaryMessage(const pp::GameserverMessageBosstiary& message)
{
    ::shared::runLoggingExceptions(lcBossBestiaryProtocol, "GameserverMessageBosstiary",
                                   [&] { readBosstiary(message); });
}

// Throws on the first boss whose rarity is unset or unknown, which discards the whole message
// rather than that one entry. This happens even when there is no storage to write to.
void TBossBestiaryProtocolMessageHandler::readBosstiary(const pp::GameserverMessageBosstiary& message)
{
    std::vector<TBosstiaryEntry> entries;
    entries.reserve(static_cast<std::size_t>(message.entries_size()));
    for (const auto& wire : message.entries()) {
        TBosstiaryEntry entry;
        entry.raceId = raceIdOf(wire.boss().race_id());
        entry.name = bossNameOf(entry.raceId);
        entry.rarity = rarityOf(wire.boss());
        // The count becomes signed here, the type in which the filter compares it with its
        // thresholds.
        entry.kills = static_cast<std::int32_t>(wire.kill_count());
        entry.tracked = wire.is_tracked();
        entries.push_back(std::move(entry));
    }
    if (m_pBosstiaryStorage)
        m_pBosstiaryStorage->setBosstiaryEntries(std::move(entries));
}

void TBossBestiaryProtocolMessageHandler::handleBossSlotsMessage(const pp::GameserverMessageBossSlots& message)
{
    ::shared::runLoggingExceptions(lcBossBestiaryProtocol, "GameserverMessageBossSlots",
                                   [&] { readBossSlots(message); });
}

// Any refused rarity or grade, in a slot or among the selectable bosses, throws before the storage
// is reached, so slots and points never come from two different messages.
void TBossBestiaryProtocolMessageHandler::readBossSlots(const pp::GameserverMessageBossSlots& message)
{
    TBossSlotsMessageData data;
    data.currentBossPoints = message.current_boss_points();
    data.maximumBossPoints = message.maximum_boss_points();
    data.currentLootBonus = message.current_loot_bonus();
    data.nextLootBonus = message.next_loot_bonus();
    data.firstSlot = bossSlotOf(message.first_slot());
    data.secondSlot = bossSlotOf(message.second_slot());
    data.boostedSlot = bossSlotOf(message.boosted_slot());
    for (const auto& wire : message.selectable_bosses()) {
        TAssignableBoss boss;
        boss.raceId = raceIdOf(wire.race_id());
        boss.rarity = rarityOf(wire);
        boss.name = bossNameOf(boss.raceId);
        data.assignableBosses.push_back(std::move(boss));
    }
    // Derived from the list and not sent by the server: false exactly when no selectable boss
    // arrived.
    data.hasAssignableBosses = !data.assignableBosses.empty();
    if (m_pBosstiaryStorage)
        m_pBosstiaryStorage->setBossSlotsMessageData(std::move(data));
}

void TBossBestiaryProtocolMessageHandler::handleShowMessageDialogMessage(
    const pp::GameserverMessageShowMessageDialog& message)
{
    ::shared::runLoggingExceptions(lcBossBestiaryProtocol, "GameserverMessageShowMessageDialog", [&] {
        // Dialogs of other types are dropped here without a log entry.
        if (static_cast<int>(message.dialog_type()) != kPodiumReceivedDialogType)
            return;
        emit publishGameAction(std::make_shared<input::TGameActionShowMessageDialog>(
            input::EGameActionType::ShowBosstiaryMessageDialog, QString::fromStdString(message.text())));
    });
}

void TBossBestiaryProtocolMessageHandler::requestOpenBosstiary()
{
    emit sendOpenBosstiary(pp::GameclientMessageOpenBosstiary());
}

void TBossBestiaryProtocolMessageHandler::requestOpenBossSlots()
{
    emit sendOpenBossSlots(pp::GameclientMessageOpenBossSlots());
}

// Both numbers are sent as given, with no check of slot or race here. The storage keeps the old
// slots until a new boss slots message is read.
void TBossBestiaryProtocolMessageHandler::requestEditBossSlot(std::uint32_t slot, std::uint32_t raceId)
{
    pp::GameclientMessageEditBossSlot message;
    message.set_slot(slot);
    message.set_boss_race_id(raceId);
    emit sendEditBossSlot(message);
}

} // namespace orvan::bossbestiary
