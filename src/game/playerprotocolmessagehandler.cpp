/*
 * Turns each server message about the own character into setter calls on the shared player data,
 * cooldown and outfit-dialog stores, or into a signal when a dialog or a game action is wanted.
 * Every handler body runs inside runLoggingExceptions, so a value that throws ends only its own
 * message, and the order of checks and setters decides what has been stored by then. Delays from
 * the server become end times on the injected clock. A refused step or a server stop goes to the
 * movement control once one is set. The other way round, the go, rotate, stop and cancel methods
 * each emit one client message and change nothing locally.
 */
#include "game/playerprotocolmessagehandler.h"

#include "game/playermovementcontrol.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/gamelogging.h"
#include "game/outfitdialogdata.h"
#include "game/outfitdialogstorage.h"
#include "game/playerdata.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "protocol/converters/protocolvalueconverters.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"
#include "spells/cooldownstorage.h"

#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameserver_creatures.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_imbuing.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_outfits.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_quests.pb.h"
#include "protobuf/protocol/types_character.pb.h"
#include "protobuf/protocol/types_general.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

#include <set>
#include <stdexcept>

namespace orvan::game {

namespace pp = orvan::protobuf::protocol;

namespace {

// For a number outside the range a handler accepts. The exception is caught by
// runLoggingExceptions around the calling handler, so the rest of that message is skipped.
[[noreturn]] void throwUnhandled()
{
    throw std::runtime_error("unhandled enum value");
}

// Fills the record by position: level, base level, base level with loyalty, progress. setSkill
// reads the same fields by name, so the order here must follow the record's members.
TPlayerSkillRecord skillRecord(const pp::SkillInfo& info)
{
    return {double(info.level()), double(info.base_level()), double(info.base_level_with_loyalty()),
            double(info.progress())};
}

// A percentage skill has no separate loyalty value and no progress, so the base value fills both
// base fields and progress is 0. A value of 12 with a base of 10 gives {12, 10, 10, 0}.
TPlayerSkillRecord percentRecord(const pp::PercentSkillInfo& info)
{
    return {double(info.value()), double(info.base_value()), double(info.base_value()), 0.0};
}

// Unpacks a record into the player data's separate arguments, so that level skills and percentage
// skills are stored through the same call.
void setSkill(TPlayerData& playerData, qint32 skillType, const TPlayerSkillRecord& record)
{
    playerData.setSkill(skillType, record.level, record.baseLevel, record.baseLevelWithLoyalty, record.progress);
}

// The message's values as the player data stores them; the rates are the
// message's four gain percentages divided by 100. Brace-initialised in member
// order: a default-constructed record followed by assignments made the
// compiler clear the whole block first, which cost more than the rest of an
// unchanged message.
inline TPlayerCurrentData currentDataOf(const pp::GameserverMessagePlayerDataCurrent& message,
                                        const std::array<double, 4>& gainRates)
{
    // The same function builds the record that is compared and the one that is stored, so both are
    // narrowed alike: the level and base speed to 16 bits, the level percent and soul points to 8.
    // Without that, an unchanged message could look changed. The units differ by field: food and
    // the XP boost count seconds, offline training counts minutes.
    return TPlayerCurrentData{
        message.hit_points(),
        message.max_hit_points(),
        message.free_capacity(),
        static_cast<qint64>(message.experience()),
        static_cast<quint16>(message.level()),
        static_cast<quint8>(message.level_percent()),
        TExperienceGainInfo{gainRates[0], gainRates[1], gainRates[2], gainRates[3]},
        message.mana(),
        message.max_mana(),
        static_cast<quint8>(message.soul_points()),
        static_cast<quint16>(message.base_speed()),
        message.stamina_minutes(),
        std::chrono::seconds(qint64(message.food_seconds())),
        std::chrono::minutes(message.offline_training_minutes()),
        std::chrono::seconds(qint64(message.xp_boost_remaining_seconds())),
        message.can_buy_xp_boost(),
        message.mana_shield(),
        message.max_mana_shield(),
    };
}

} // namespace

// The movement control is not among the arguments and stays empty until setMovementIntentHandler
// is called; the message handlers cope with both states.
TPlayerProtocolMessageHandler::TPlayerProtocolMessageHandler(
    std::shared_ptr<TPlayerData> pPlayerData, std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<TCooldownStorage> pCooldownStorage, std::shared_ptr<TOutfitDialogStorage> pOutfitDialogStorage,
    std::shared_ptr<::shared::IClockService> pClock, bool allowInspection, QObject* pParent)
    : QObject(pParent)
    , m_pPlayerData(std::move(pPlayerData))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pCooldownStorage(std::move(pCooldownStorage))
    , m_pOutfitDialogStorage(std::move(pOutfitDialogStorage))
    , m_pClock(std::move(pClock))
    , m_AllowInspection(allowInspection)
{
    // The handlers use these five pointers without a null check, so the caller must pass all of
    // them. Q_ASSERT tests that only in builds where Qt's assertions are enabled.
    Q_ASSERT(m_pPlayerData && m_pCreatureStorage && m_pCooldownStorage && m_pOutfitDialogStorage && m_pClock);
    // Registration lets Qt carry this shared pointer type through queued connections and find it
    // by name. The static local makes it run once per process, however many handlers are built.
    static const int outfitDataTypeId = qRegisterMetaType<std::shared_ptr<TSelectOutfitDialogData>>(
        "std::shared_ptr<orvan::game::TSelectOutfitDialogData>");
    // Only the registration matters, not the returned id; this keeps the compiler from warning
    // about it.
    Q_UNUSED(outfitDataTypeId)
}

TPlayerProtocolMessageHandler::~TPlayerProtocolMessageHandler() = default;

// The time base of the cooldown ends computed below, in milliseconds. Code that compares against
// those ends has to read the same kind of clock.
qint64 TPlayerProtocolMessageHandler::now() const
{
    return m_pClock->getMilliseconds();
}

void TPlayerProtocolMessageHandler::handlePlayerDataBasicMessage(const pp::GameserverMessagePlayerDataBasic& message)
{
    ::shared::runLoggingExceptions(lcPlayerProtocolMessageHandler, "PlayerDataBasic", [&] {
        // The protocol's vocation is mapped to the client's numbering first; only the mapped value
        // is narrowed to 8 bits.
        m_pPlayerData->setVocation(static_cast<quint8>(orvan::protocol::toClientVocation(message.vocation())));
        m_pPlayerData->setPromoted(message.is_promoted());
        m_pPlayerData->setReachedMain(message.has_reached_main());
        m_pPlayerData->setShowManaShield(message.show_mana_shield());
        // The message's list replaces the known spells. Without clearing first, a spell missing
        // from the new list would stay known; an empty list leaves no known spells.
        m_pPlayerData->clearKnownSpells();
        for (const quint32 spellId : message.known_spell_ids())
            m_pPlayerData->addKnownSpell(static_cast<quint16>(spellId));
    });
}

void TPlayerProtocolMessageHandler::handlePlayerDataCurrentMessage(
    const pp::GameserverMessagePlayerDataCurrent& message)
{
    ::shared::runLoggingExceptions(lcPlayerProtocolMessageHandler, "PlayerDataCurrent", [&] {
        // The order is fixed: updateExperienceGainRates keeps the index, and currentDataOf reads
        // the rates by position as base gain, low level bonus, XP boost and stamina multiplier.
        const std::array<quint32, 4> gainPercentages{message.base_xp_gain(), message.low_level_bonus(),
                                                     message.xp_boost(), message.stamina_multiplier()};
        // The rates must be brought up to date before currentDataOf reads them below. Percentages
        // and rates both start at zero, so a first message of four zeros rightly needs no
        // conversion.
        if (gainPercentages != m_ExperienceGainPercentages)
            updateExperienceGainRates(gainPercentages);
        // setCurrentData would find nothing to store; asking inline spares
        // the virtual call and the copy on the commonest message of a fight.
        if (currentDataOf(message, m_ExperienceGainRates) == m_pPlayerData->currentData())
            m_pPlayerData->keepCurrentData();
        else
            storeCurrentData(message);
    });
}

// Expects m_ExperienceGainRates to match this message already, which
// handlePlayerDataCurrentMessage ensures before calling. The record is built anew from the message
// instead of being passed in.
void TPlayerProtocolMessageHandler::storeCurrentData(const pp::GameserverMessagePlayerDataCurrent& message)
{
    m_pPlayerData->setCurrentData(currentDataOf(message, m_ExperienceGainRates));
}

void TPlayerProtocolMessageHandler::updateExperienceGainRates(const std::array<quint32, 4>& percentages)
{
    // The percentages are the key to the cached rates, so both arrays change together. If only one
    // were updated, a later message with equal percentages would be stored with the wrong rates.
    m_ExperienceGainPercentages = percentages;
    // Dividing by 100.0 keeps the fraction: 150 becomes 1.5 and 50 becomes 0.5, where an integer
    // division would give 1 and 0.
    for (std::size_t index = 0; index < percentages.size(); ++index)
        m_ExperienceGainRates[index] = percentages[index] / 100.0;
}

void TPlayerProtocolMessageHandler::handlePlayerStateMessage(const pp::GameserverMessagePlayerState& message)
{
    ::shared::runLoggingExceptions(lcPlayerProtocolMessageHandler, "PlayerState", [&] {
        // The list is handed over whole, not merged with the earlier states, so an empty message
        // passes an empty list.
        m_pPlayerData->setPlayerStates(std::vector<qint32>(message.states().begin(), message.states().end()));
    });
}

void TPlayerProtocolMessageHandler::handleCreatureSpeedMessage(const pp::GameserverMessageCreatureSpeed& message)
{
    ::shared::runLoggingExceptions(lcPlayerProtocolMessageHandler, "CreatureSpeed", [&] {
        // The message can name any creature, but only the own character's speed belongs in the
        // player data. While no own creature is known, the message is dropped without a log entry.
        const auto pOwnCreature = m_pCreatureStorage->player();
        if (!pOwnCreature || pOwnCreature->id() != message.creature().creature_id())
            return;
        m_pPlayerData->setSpeedInfo(static_cast<quint16>(message.creature().speed()),
                                    static_cast<quint16>(message.base_speed()));
    });
}

void TPlayerProtocolMessageHandler::handleSnapBackMessage(const pp::GameserverMessageSnapBack& message)
{
    ::shared::runLoggingExceptions(lcPlayerProtocolMessageHandler, "SnapBack", [&] {
        // With a movement control set, the refusal is entirely its business: the return keeps this
        // handler from also stopping and turning the creature.
        if (m_pMovementControl) {
            m_pMovementControl->onStepRefused(static_cast<quint8>(message.direction()));
            return;
        }
        // The way without a movement control. The creature is stopped before it is turned, so the
        // server's direction is the last thing applied to it.
        if (const auto pOwnCreature = m_pCreatureStorage->player()) {
            pOwnCreature->stopMovement();
            pOwnCreature->setLookDirection(static_cast<std::uint8_t>(message.direction()));
        }
    });
}

void TPlayerProtocolMessageHandler::handleStopMessage(const pp::GameserverMessageStop&)
{
    ::shared::runLoggingExceptions(lcPlayerProtocolMessageHandler, "Stop", [&] {
        // The walking first: the creature's stop reports its position, which
        // the walking would take for one the server confirmed.
        if (m_pMovementControl)
            m_pMovementControl->onWalkStoppedByServer();
        // This runs whether or not a movement control is set, unlike in handleSnapBackMessage,
        // where the control takes the place of the creature calls.
        if (const auto pOwnCreature = m_pCreatureStorage->player())
            pOwnCreature->stopMovement();
    });
}

void TPlayerProtocolMessageHandler::setMovementIntentHandler(std::shared_ptr<IPlayerMovementControl> pMovementControl)
{
    // Replaces any earlier control and shares ownership of the new one. A null pointer brings back
    // the direct handling of the own creature.
    m_pMovementControl = std::move(pMovementControl);
}

void TPlayerProtocolMessageHandler::handleSetTacticsMessage(const pp::GameserverMessageSetTactics& message)
{
    ::shared::runLoggingExceptions(lcPlayerProtocolMessageHandler, "SetTactics", [&] {
        // Both modes are read and checked before the first setter, so a bad message changes none
        // of the four settings: attack mode 2 with PvP mode 4 stores nothing.
        const int attackMode = message.attack_mode();
        const int pvpMode = message.pvp_mode();
        if (attackMode < 1 || attackMode > 3 || pvpMode < 0 || pvpMode > 3)
            throwUnhandled();
        // The modes are stored with the protocol's own numbers, 1 to 3 for attack and 0 to 3 for
        // PvP, without the shift that handleBlessingsMessage applies to its completion.
        m_pPlayerData->setAttackMode(attackMode);
        m_pPlayerData->setChaseMode(message.chase_opponents());
        m_pPlayerData->setSecureMode(message.secure_mode());
        m_pPlayerData->setPvpMode(pvpMode);
    });
}

void TPlayerProtocolMessageHandler::handleWorldEnteredMessage(const pp::GameserverMessageWorldEntered&)
{
    ::shared::runLoggingExceptions(lcPlayerProtocolMessageHandler, "WorldEntered", [&] {
        // The inspection choice given at construction is published on every world entry, and ahead
        // of worldEntered, so directly connected receivers get it first.
        emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(
            m_AllowInspection ? input::EGameActionType::SetAllowAllToInspect
                              : input::EGameActionType::UnsetAllowAllToInspect));
        emit worldEntered();
    });
}

void TPlayerProtocolMessageHandler::handleOutfitMessage(const pp::GameserverMessageOutfit& message)
{
    ::shared::runLoggingExceptions(lcPlayerProtocolMessageHandler, "Outfit", [&] {
        // The offer must be in the storage before the signal goes out: the signal carries no data,
        // so a receiver has to fetch the offer from there.
        m_pOutfitDialogStorage->setOutfitDialogData(
            std::make_shared<TSelectOutfitDialogData>(TSelectOutfitDialogData::fromMessage(message)));
        emit showSelectOutfitDialog();
    });
}

void TPlayerProtocolMessageHandler::handleConfigureCreaturePodiumMessage(
    const pp::GameserverMessageConfigureCreaturePodium& message)
{
    ::shared::runLoggingExceptions(lcPlayerProtocolMessageHandler, "ConfigureCreaturePodium", [&] {
        // Stored before the signal for the same reason as the outfit offer, but in a place of its
        // own.
        m_pOutfitDialogStorage->setPodiumDialogData(
            std::make_shared<TConfigureCreaturePodiumData>(TConfigureCreaturePodiumData::fromMessage(message)));
        emit showConfigureCreaturePodiumDialog();
    });
}

void TPlayerProtocolMessageHandler::handlePlayerSkillsMessage(const pp::GameserverMessagePlayerSkills& message)
{
    ::shared::runLoggingExceptions(lcPlayerProtocolMessageHandler, "PlayerSkills", [&] {
        TPlayerData& data = *m_pPlayerData;
        setSkill(data, skilltype::magicLevel, skillRecord(message.magic_level()));
        setSkill(data, skilltype::axeFighting, skillRecord(message.axe_fighting()));
        setSkill(data, skilltype::clubFighting, skillRecord(message.club_fighting()));
        setSkill(data, skilltype::distanceFighting, skillRecord(message.distance_fighting()));
        setSkill(data, skilltype::fistFighting, skillRecord(message.fist_fighting()));
        setSkill(data, skilltype::shielding, skillRecord(message.shielding()));
        setSkill(data, skilltype::swordFighting, skillRecord(message.sword_fighting()));
        setSkill(data, skilltype::fishing, skillRecord(message.fishing()));

        // These four are percentages, yet share the skill table with the levels above, so they go
        // through percentRecord.
        setSkill(data, skilltype::criticalHitChance, percentRecord(message.critical_hit_chance()));
        setSkill(data, skilltype::criticalExtraDamage, percentRecord(message.critical_extra_damage()));
        setSkill(data, skilltype::lifeLeech, percentRecord(message.life_leech()));
        setSkill(data, skilltype::manaLeech, percentRecord(message.mana_leech()));

        // These four have setters of their own instead of a skill type number, and take the whole
        // record.
        data.setOnslaught(percentRecord(message.onslaught()));
        data.setRuse(percentRecord(message.ruse()));
        data.setMomentum(percentRecord(message.momentum()));
        data.setTranscendence(percentRecord(message.transcendence()));

        // Capacity arrives in the shape of a skill: its level is the total capacity and its base
        // level the base capacity. The loyalty and progress fields are not used.
        data.setTotalCapacity(message.capacity().level());
        data.setBaseCapacity(message.capacity().base_level());

        // The boosts are collected first and handed over in one piece at the end. If a damage type
        // throws, the earlier boosts stay in place, while the skills and capacities set above are
        // already new.
        TSpecialMagicSkillBoosts boosts;
        boosts.reserve(static_cast<std::size_t>(message.magic_boosts_size()));
        for (const auto& boost : message.magic_boosts()) {
            const int damageType = boost.damage_type();
            // Accepts 0 to 11. The check comes before the cast to quint32, which would turn a
            // negative number into a large positive one.
            if (damageType < 0 || damageType > 11)
                throwUnhandled();
            boosts.emplace_back(static_cast<quint32>(damageType), boost.boost());
        }
        data.setSpecialMagicSkillBoosts(std::move(boosts));
    });
}

void TPlayerProtocolMessageHandler::handleSpellDelayMessage(const pp::GameserverMessageSpellDelay& message)
{
    ::shared::runLoggingExceptions(lcPlayerProtocolMessageHandler, "SpellDelay", [&] {
        const qint64 time = now();
        const auto spellId = static_cast<quint16>(message.spell_id());
        // A delay of 0 ends the cooldown at once instead of starting one. Otherwise the store gets
        // the end time: at 10000 ms a delay of 2000 gives 12000.
        if (message.delay() == 0)
            m_pCooldownStorage->endSpellCooldown(spellId, time);
        else
            m_pCooldownStorage->startSpellCooldown(spellId, time + message.delay());
    });
}

void TPlayerProtocolMessageHandler::handleSpellGroupDelayMessage(const pp::GameserverMessageSpellGroupDelay& message)
{
    ::shared::runLoggingExceptions(lcPlayerProtocolMessageHandler, "SpellGroupDelay", [&] {
        const qint64 time = now();
        // Groups need no case for a zero delay: start and end are both passed, so at 5000 ms a
        // delay of 0 gives a span from 5000 to 5000.
        m_pCooldownStorage->setSpellGroupCooldown(static_cast<quint8>(message.spell_group()), time,
                                                  time + message.delay());
    });
}

void TPlayerProtocolMessageHandler::handleMultiUseDelayMessage(const pp::GameserverMessageMultiUseDelay& message)
{
    ::shared::runLoggingExceptions(lcPlayerProtocolMessageHandler, "MultiUseDelay", [&] {
        const qint64 time = now();
        // There is one multi-use cooldown for the character, so no id is passed, only the start
        // and the end.
        m_pCooldownStorage->setMultiUseCooldown(time, time + message.delay());
    });
}

void TPlayerProtocolMessageHandler::handlePassiveAbilityDataMessage(
    const pp::GameserverMessagePassiveAbilityData& message)
{
    ::shared::runLoggingExceptions(lcPlayerProtocolMessageHandler, "PassiveAbilityData", [&] {
        const auto abilityId = static_cast<quint8>(message.passive_ability());
        // The data type tells which fields of the message count: 0 the cooldown fields, 1 the
        // counter fields.
        switch (message.data_type()) {
        case 0: {
            // The seconds become milliseconds in 32 bits, as the server's
            // values are meant; a product past 2^32 wraps there.
            const quint32 remaining = message.cooldown_remaining() * 1000u;
            const quint32 total = message.cooldown_total() * 1000u;
            // Both values are durations in milliseconds, not end times as for spells, so the clock
            // is not read here: 30 seconds remaining is passed as 30000.
            m_pCooldownStorage->setPassiveAbilityCooldown(abilityId, qint64(remaining), qint64(total),
                                                          message.cooldown_flag());
            break;
        }
        case 1:
            m_pCooldownStorage->setPassiveAbilityCounter(abilityId, message.counter(), message.counter_limit());
            break;
        // An unknown data type is ignored without a log entry, unlike the out-of-range values
        // elsewhere that throw.
        default:
            break;
        }
    });
}

void TPlayerProtocolMessageHandler::handleBlessingsMessage(const pp::GameserverMessageBlessings& message)
{
    ::shared::runLoggingExceptions(lcPlayerProtocolMessageHandler, "Blessings", [&] {
        // The set drops duplicates, so a blessing listed twice counts once.
        std::set<qint32> blessings;
        for (const int blessing : message.active_blessings())
            blessings.insert(orvan::protocol::fromProtobufBlessing(static_cast<pp::EBlessing>(blessing)));
        // Stored ahead of the completion check: a message with completion 0 is logged, the new
        // blessings stay, and the earlier completion is kept.
        m_pPlayerData->setBlessings(std::move(blessings));
        const int completion = message.completion();
        if (completion < 1 || completion > 3)
            throw std::invalid_argument("invalid enum value");
        // The protocol counts from 1 and the player data from 0, so 1 to 3 become 0 to 2.
        m_pPlayerData->setBlessingCompletion(completion - 1);
    });
}

void TPlayerProtocolMessageHandler::handleSwitchPresetMessage(const pp::GameserverMessageSwitchPreset& message)
{
    ::shared::runLoggingExceptions(lcPlayerProtocolMessageHandler, "SwitchPreset", [&] {
        QString hotkeySet;
        switch (message.vocation()) {
        case 1:
            hotkeySet = QStringLiteral("Knight");
            break;
        case 2:
            hotkeySet = QStringLiteral("Paladin");
            break;
        case 3:
            hotkeySet = QStringLiteral("Sorcerer");
            break;
        case 4:
            hotkeySet = QStringLiteral("Druid");
            break;
        // Any other vocation has no hotkey set here. The return leaves the lambda before the
        // signal, so no action is published and nothing is logged.
        default:
            return;
        }
        // The action names the set by its text, so these strings have to match the names of the
        // hotkey sets exactly.
        emit publishGameAction(std::make_shared<input::TGameActionTryToSwitchHotkeySet>(hotkeySet, true));
    });
}

void TPlayerProtocolMessageHandler::handleLoginSuccessMessage(const pp::GameserverMessageLoginSuccess& message)
{
    ::shared::runLoggingExceptions(lcPlayerProtocolMessageHandler, "LoginSuccess", [&] {
        // This flag is the only part of the login message that is used here.
        m_pPlayerData->setExpertModeButtonEnabled(message.expert_mode_button_enabled());
    });
}

void TPlayerProtocolMessageHandler::handleResourceBalanceMessage(const pp::GameserverMessageResourceBalance& message)
{
    ::shared::runLoggingExceptions(lcPlayerProtocolMessageHandler, "ResourceBalance", [&] {
        const auto amount = static_cast<qint64>(message.balance());
        // The message carries one resource at a time, and its balance replaces the stored amount;
        // the other two amounts keep their values.
        switch (message.resource()) {
        case 0:
            m_pPlayerData->setBankGold(amount);
            break;
        case 1:
            m_pPlayerData->setInventoryGold(amount);
            break;
        case 2:
            m_pPlayerData->setGuildBankGold(amount);
            break;
        default:
            // Other handlers keep the other resources.
            break;
        }
    });
}

void TPlayerProtocolMessageHandler::handleHirelingNameChangeMessage(
    const pp::GameserverMessageHirelingNameChange& message)
{
    ::shared::runLoggingExceptions(lcPlayerProtocolMessageHandler, "HirelingNameChange", [&] {
        // Nothing is stored: the receiver gets both ids with the signal and has to keep them
        // itself if the answer needs them.
        emit showHirelingNameChangeConfiguration(message.creature_id(), message.object_id());
    });
}

void TPlayerProtocolMessageHandler::goNorth()
{
    // The message is a temporary that ends with this statement, so a directly connected receiver
    // must copy what it wants to keep. This holds for the other request methods too.
    emit sendGoNorth(pp::GameclientMessageGoNorth());
}

void TPlayerProtocolMessageHandler::goEast()
{
    emit sendGoEast(pp::GameclientMessageGoEast());
}

void TPlayerProtocolMessageHandler::goSouth()
{
    emit sendGoSouth(pp::GameclientMessageGoSouth());
}

void TPlayerProtocolMessageHandler::goWest()
{
    emit sendGoWest(pp::GameclientMessageGoWest());
}

// Only asks the server. The own creature is not stopped here; handleStopMessage does that when the
// server's stop arrives.
void TPlayerProtocolMessageHandler::stop()
{
    emit sendStop(pp::GameclientMessageStop());
}

void TPlayerProtocolMessageHandler::cancel()
{
    emit sendCancel(pp::GameclientMessageCancel());
}

// A diagonal step is one message of its own, not two straight steps.
void TPlayerProtocolMessageHandler::goNorthEast()
{
    emit sendGoNorthEast(pp::GameclientMessageGoNorthEast());
}

void TPlayerProtocolMessageHandler::goSouthEast()
{
    emit sendGoSouthEast(pp::GameclientMessageGoSouthEast());
}

void TPlayerProtocolMessageHandler::goSouthWest()
{
    emit sendGoSouthWest(pp::GameclientMessageGoSouthWest());
}

void TPlayerProtocolMessageHandler::goNorthWest()
{
    emit sendGoNorthWest(pp::GameclientMessageGoNorthWest());
}

int TPlayerProtocolMessageHandler::toStepDirection(creatures::ECreatureMoveDirection direction)
{
    using D = creatures::ECreatureMoveDirection;
    // There is no default case, so the compiler can warn when a direction is added to the enum but
    // not here. A value cast from some other number matches no case and reaches the throw below.
    switch (direction) {
    case D::North:
        return pp::STEP_DIRECTION_NORTH;
    case D::NorthEast:
        return pp::STEP_DIRECTION_NORTHEAST;
    case D::East:
        return pp::STEP_DIRECTION_EAST;
    case D::SouthEast:
        return pp::STEP_DIRECTION_SOUTHEAST;
    case D::South:
        return pp::STEP_DIRECTION_SOUTH;
    case D::SouthWest:
        return pp::STEP_DIRECTION_SOUTHWEST;
    case D::West:
        return pp::STEP_DIRECTION_WEST;
    case D::NorthWest:
        return pp::STEP_DIRECTION_NORTHWEST;
    }
    throw std::invalid_argument("Invalid direction");
}

void TPlayerProtocolMessageHandler::goPath(const std::vector<creatures::ECreatureMoveDirection>& directions)
{
    // Called through the input's signals: a bad element must not cross them.
    ::shared::runLoggingExceptions(lcPlayerProtocolMessageHandler, "GoPath request", [&] {
        pp::GameclientMessageGoPath message;
        // Sets aside room for all steps at once, so adding them does not grow the field
        // repeatedly. It adds no steps itself.
        message.mutable_steps()->Reserve(static_cast<int>(directions.size()));
        // The message stays local until every step is converted. If the third of five directions
        // is bad, toStepDirection throws, the emit is not reached, and no partial path goes out.
        for (const auto direction : directions)
            message.add_steps(static_cast<pp::EStepDirection>(toStepDirection(direction)));
        emit sendGoPath(message);
    });
}

// The rotate methods only ask for a turn; the look direction of the own creature is not changed
// here.
void TPlayerProtocolMessageHandler::rotateNorth()
{
    emit sendRotateNorth(pp::GameclientMessageRotateNorth());
}

void TPlayerProtocolMessageHandler::rotateEast()
{
    emit sendRotateEast(pp::GameclientMessageRotateEast());
}

void TPlayerProtocolMessageHandler::rotateSouth()
{
    emit sendRotateSouth(pp::GameclientMessageRotateSouth());
}

void TPlayerProtocolMessageHandler::rotateWest()
{
    emit sendRotateWest(pp::GameclientMessageRotateWest());
}

} // namespace orvan::game
