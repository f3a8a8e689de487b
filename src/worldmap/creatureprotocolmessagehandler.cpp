/*
 * Applies the server's creature messages to the creature storage and the map. Messages with a
 * creature record share handleRecordOf, which leads to updateOrCreateCreatureFromProtobuf, where
 * the creature is found or made, and on to applyCreatureData, which writes the fields the record
 * has. Moves, marks, cleared targets and the player's id have paths of their own. Every slot runs
 * its work through runLoggingExceptions under the message's name, so the helpers report a move
 * they cannot carry out by throwing.
 */
#include "worldmap/creatureprotocolmessagehandler.h"

#include "creatures/appearanceinstancefactory.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "instances/outfitappearanceinstance.h"
#include "protobuf/protocol/gameserver_creatures.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_quests.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "protocol/converters/protocolvalueconverters.h"
#include "shared/clock/clockservice.h"
#include "shared/color/eightbitcolor.h"
#include "shared/logging/slotborder.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmaplogging.h"
#include "worldmap/worldmapstorage.h"

#include <stdexcept>

namespace orvan::creatures {

namespace pp = ::orvan::protobuf::protocol;

namespace {

// Limits that applyOtherIcons checks before it casts a received number to the enum; an icon added
// with a higher number is skipped until its limit is raised.
constexpr std::uint32_t highestPlayerIcon = PLAYERICON_BLOODSTAIN;
constexpr std::uint32_t highestCreatureIcon = CREATUREICON_FIENDISH_MONSTER;
// A mark colour whose low byte has this value removes the PvP frame instead of colouring it, in a
// creature record as well as in a marks message.
constexpr std::uint32_t noPvpFrame = 255;
constexpr std::uint32_t markTypeTemporary = 1;
constexpr std::uint32_t markTypePvpFrame = 2;

worldmap::TWorldMapCoordinate toCoordinate(const pp::Coordinate& coordinate)
{
    return worldmap::TWorldMapCoordinate(static_cast<qint32>(coordinate.x()), static_cast<qint32>(coordinate.y()),
                                         static_cast<qint32>(coordinate.z()));
}

// Replaces the creature's icons with the entries of the record; an icon
// outside the client's table is skipped, so the rest of the record applies.
void applyOtherIcons(TCreature& creature, const pp::CreatureData& record)
{
    // Clearing comes before the loop, so a record that announces icons but lists none leaves the
    // creature without any.
    creature.clearOtherIcons();
    for (const pp::CreatureOtherIcons& entry : record.other_icons()) {
        const auto value = static_cast<std::uint16_t>(entry.number());
        // A creature icon counts only for a creature that is not a player. For a player the entry
        // goes on to the second branch, where it needs a player icon; an entry that fits neither
        // branch is dropped without a log line.
        if (entry.has_creature_icon() && !creature.isPlayer()) {
            const auto icon = static_cast<std::uint32_t>(entry.creature_icon());
            if (icon > highestCreatureIcon) {
                qCWarning(lcCreatureProtocolMessageHandler)
                    << "Creature" << creature.id() << "has creature icon" << icon << "outside the icon table; skipped";
                continue;
            }
            creature.addOtherIcon(TCreatureIcon(static_cast<ECreatureIcon>(icon)), value);
        } else if (entry.has_player_icon()) {
            const auto icon = static_cast<std::uint32_t>(entry.player_icon());
            if (icon > highestPlayerIcon) {
                qCWarning(lcCreatureProtocolMessageHandler)
                    << "Creature" << creature.id() << "has player icon" << icon << "outside the icon table; skipped";
                continue;
            }
            creature.addOtherIcon(TCreatureIcon(static_cast<EPlayerIcon>(icon)), value);
        }
    }
}

} // namespace

TCreatureProtocolMessageHandler::TCreatureProtocolMessageHandler(
    std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage, std::shared_ptr<TCreatureStorage> pCreatureStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory, std::shared_ptr<::shared::IClockService> pClock,
    QObject* pParent)
    : QObject(pParent)
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pFactory(std::move(pFactory))
    , m_pClock(std::move(pClock))
{
    // The methods use these four without checking them again, so the caller must pass none that is
    // null.
    Q_ASSERT(m_pWorldMapStorage && m_pCreatureStorage && m_pFactory && m_pClock);
}

TCreatureProtocolMessageHandler::~TCreatureProtocolMessageHandler() = default;

// Writes a field only when the record has it, so a record with nothing but a health value leaves
// name, outfit and the rest as they were. It does not tell a new creature from a known one;
// updateOrCreateCreatureFromProtobuf has settled that before.
void TCreatureProtocolMessageHandler::applyCreatureData(TCreature& creature, const pp::CreatureData& record)
{
    if (record.has_name())
        creature.setName(QString::fromStdString(record.name()));
    if (record.has_health_percent())
        creature.setHealthPercent(static_cast<std::uint8_t>(record.health_percent()));
    if (record.has_secondary_percent())
        creature.setManaPercent(static_cast<std::uint8_t>(record.secondary_percent()));
    if (record.has_direction())
        creature.setLookDirection(static_cast<std::uint8_t>(record.direction()));
    // The intensity alone decides whether the light is set; a record that has it without a colour
    // uses the colour field's default.
    if (record.has_light_intensity()) {
        TCreatureLight light;
        light.m_Intensity = static_cast<std::uint8_t>(record.light_intensity());
        light.m_Color = shared::createColorFromEightBitRGB(static_cast<int>(record.light_color()));
        creature.setLight(light);
    }
    if (record.has_speed())
        creature.setSpeed(static_cast<std::uint16_t>(record.speed()));
    if (record.has_player_killer_flag())
        creature.setPlayerKillerFlag(static_cast<std::uint8_t>(record.player_killer_flag()));
    if (record.has_party_flag())
        creature.setPartyFlag(static_cast<std::uint8_t>(record.party_flag()));
    if (record.has_inspection_state())
        creature.setInspectionState(static_cast<std::uint8_t>(record.inspection_state()));
    if (record.has_guild_flag())
        creature.setGuildFlag(static_cast<std::uint8_t>(record.guild_flag()));
    if (record.has_creature_type())
        creature.setType(static_cast<std::uint8_t>(record.creature_type()));
    if (record.has_master_id())
        creature.setSummonerId(record.master_id());
    if (record.has_npc_speech_flag())
        creature.setNpcSpeechFlag(static_cast<std::uint8_t>(record.npc_speech_flag()));
    if (record.has_unpassable())
        creature.setUnpassable(record.unpassable());
    if (record.has_mark_color()) {
        // Only the low byte is compared: 0x1FF clears the frame just as 0xFF does, since both end
        // in 255.
        if ((record.mark_color() & 0xFFu) == noPvpFrame)
            creature.clearPvpFrame();
        else
            creature.setPvpFrame(shared::createColorFromEightBitRGB(static_cast<int>(record.mark_color())));
    }
    if (record.has_secondary_flag())
        creature.setInSharedXPDistance(record.secondary_flag());
    if (record.has_vocation())
        creature.setVocation(static_cast<std::uint8_t>(protocol::toClientVocation(record.vocation())));
    // The flag tells "no icons" from "icons not mentioned", which an empty list alone could not:
    // without it the present icons stay.
    if (record.has_icons_present())
        applyOtherIcons(creature, record);
    // Outfit and mount come after the direction, because their new instances are created with the
    // creature's look direction; applied earlier, they would start out facing the old way.
    applyOutfit(record, creature);
    applyMount(record, creature);
}

void TCreatureProtocolMessageHandler::applyOutfit(const pp::CreatureData& record, TCreature& creature)
{
    if (!record.has_outfit())
        return;
    creature.setOutfitInstance(m_pFactory->createOutfitFromMessage(
        record.outfit(), static_cast<ECreatureLookDirection>(creature.lookDirection())));
    // Sent in addition to the general update notice that follows once the whole record is applied.
    // shared_from_this requires that a shared pointer already owns the creature, as it does for
    // those from the storage.
    m_pCreatureStorage->notifyCreatureAppearanceUpdated(creature.shared_from_this(), CREATURE_UPDATE_APPEARANCE_OUTFIT);
}

void TCreatureProtocolMessageHandler::applyMount(const pp::CreatureData& record, TCreature& creature)
{
    if (!record.has_mount_outfit())
        return;
    // A mount outfit with id 0 means dismounted, whereas a record without the field returned above
    // and changes nothing.
    if (record.mount_outfit().outfit_id() != 0) {
        creature.setMountInstance(m_pFactory->createOutfitFromMessage(
            record.mount_outfit(), static_cast<ECreatureLookDirection>(creature.lookDirection())));
        creature.setMounted(true);
    } else {
        // The last mount stays stored for when the creature mounts again.
        creature.setMounted(false);
    }
    // Reached for mounting and dismounting alike, so listeners hear of both.
    m_pCreatureStorage->notifyCreatureAppearanceUpdated(creature.shared_from_this(), CREATURE_UPDATE_APPEARANCE_MOUNT);
}

// Equal creature and replaced ids mark an update: id 7 replacing 7 changes the known creature,
// while id 7 replacing 5 removes 5 and creates 7. The messages for a single property come through
// here too, so their records must carry the id in both fields to count as updates.
void TCreatureProtocolMessageHandler::updateOrCreateCreatureFromProtobuf(const pp::CreatureData& record)
{
    const std::uint32_t id = record.creature_id();
    const bool isUpdate = record.replaced_creature_id() == id;
    std::shared_ptr<TCreature> pCreature;
    if (isUpdate) {
        pCreature = m_pCreatureStorage->creature(id);
        // An update for an unknown creature is logged and dropped; nothing is created from it, as
        // the record may hold only a few fields.
        if (!pCreature) {
            qCWarning(lcCreatureProtocolMessageHandler).noquote()
                << QStringLiteral("updateOrCreateCreatureFromProtobuf: no creature with id %1 found").arg(id);
            return;
        }
    } else {
        // The server decides which known creature the client forgets.
        m_pCreatureStorage->removeCreature(record.replaced_creature_id());
        pCreature = m_pCreatureStorage->createCreature(id);
    }
    applyCreatureData(*pCreature, record);
    // The fields are applied before these notices, so listeners find the creature already filled
    // in. For the own character, the notice that the player was added goes out ahead of the
    // general update.
    if (!isUpdate) {
        pCreature->renewSerialNumber();
        if (pCreature->isOwnCharacter())
            m_pCreatureStorage->notifyPlayerAdded(pCreature);
    }
    m_pCreatureStorage->notifyCreatureUpdated(pCreature);
}

// Moves a creature named in one of two ways. Without an id the message gives a field and a stack
// position, and the map storage does the whole move; with an id the creature is looked up and its
// placeholder is moved here. In the second case an unknown id, a missing placeholder or a missing
// target field throws before the map is changed.
void TCreatureProtocolMessageHandler::moveCreature(const pp::GameserverMessageMoveCreature& message)
{
    const worldmap::TWorldMapCoordinate destination = toCoordinate(message.to_position());
    if (!message.has_creature_id()) {
        const worldmap::TWorldMapCoordinate origin = toCoordinate(message.from_position());
        m_pWorldMapStorage->moveCreature(origin, static_cast<std::uint8_t>(message.from_stack_position()), destination);
        return;
    }
    const std::uint32_t id = message.creature_id();
    const auto pCreature = m_pCreatureStorage->creature(id);
    if (!pCreature)
        throw std::runtime_error(QStringLiteral("no creature with id %1 found").arg(id).toStdString());
    // The placeholder is what the map's fields hold for a creature, so it, not the creature, is
    // searched for, taken off and placed.
    const auto pPlaceholder = pCreature->placeholderInstance();
    if (!pPlaceholder)
        throw std::runtime_error("creature has no CreaturePlaceholderAppearanceInstance");
    // Copied now, because startCreatureMovement still needs the starting point after the
    // placeholder has been placed at the destination.
    const worldmap::TWorldMapCoordinate origin = pCreature->position();
    // A step the client drew ahead for its own character is already where
    // the server puts it: the message confirms it, and the walk animation
    // goes on. Reporting the position settles the field for the walking.
    if (id == m_pCreatureStorage->playerId() && origin == destination && pCreature->isOnMap()) {
        pCreature->setPosition(destination.getX(), destination.getY(), destination.getZ());
        return;
    }
    // The placeholder leaves the field it stood on, or the creature would
    // stand on two fields; a missing destination changes nothing.
    if (!m_pWorldMapStorage->hasField(destination))
        throw std::runtime_error("target field not existing");
    // An origin without a field, or one that does not hold the placeholder, is no error: there is
    // nothing to take off, and the creature is simply placed.
    if (const auto pOriginField = m_pWorldMapStorage->getField(origin)) {
        const worldmap::TStackPosition position = pOriginField->getStackPosition(pPlaceholder);
        if (position != worldmap::noStackPosition)
            pOriginField->takeCreatureAt(position);
    }
    m_pWorldMapStorage->placeCreature(pPlaceholder, destination);
    // The walk starts only once the placeholder stands on the destination, and takes the elevation
    // at both ends.
    m_pWorldMapStorage->startCreatureMovement(pCreature, origin, destination,
                                              m_pWorldMapStorage->getElevationAt(origin),
                                              m_pWorldMapStorage->getElevationAt(destination));
}

// Works for any message type with a creature() record; kind is only the name passed on for the
// log. The template is defined here in the source file, so its callers have to be here as well.
template <class TMessage>
void TCreatureProtocolMessageHandler::handleRecordOf(const TMessage& message, const char* kind)
{
    ::shared::runLoggingExceptions(lcCreatureProtocolMessageHandler, kind,
                                   [&] { updateOrCreateCreatureFromProtobuf(message.creature()); });
}

void TCreatureProtocolMessageHandler::handleMoveCreatureMessage(pp::GameserverMessageMoveCreature message)
{
    ::shared::runLoggingExceptions(lcCreatureProtocolMessageHandler, "MoveCreature", [&] { moveCreature(message); });
}

// This and the session dump's start both supply the id by which moveCreature recognises the
// player's own steps, so one of them must come before such moves.
void TCreatureProtocolMessageHandler::setPlayerIdFromLoginSuccess(pp::GameserverMessageLoginSuccess message)
{
    ::shared::runLoggingExceptions(lcCreatureProtocolMessageHandler, "LoginSuccess",
                                   [&] { m_pCreatureStorage->setPlayerId(message.player_creature_id()); });
}

void TCreatureProtocolMessageHandler::setPlayerIdFromSessionDumpStart(pp::GameserverMessageSessionDumpStart message)
{
    ::shared::runLoggingExceptions(lcCreatureProtocolMessageHandler, "SessionDumpStart",
                                   [&] { m_pCreatureStorage->setPlayerId(message.player_creature_id()); });
}

// The overloads differ only in the message type and the name for the log. The type does not limit
// what is applied: whatever fields the record has are written, even those that another message
// usually brings.
void TCreatureProtocolMessageHandler::handleCreatureDataMessage(pp::GameserverMessageCreatureUpdate message)
{
    handleRecordOf(message, "CreatureUpdate");
}

void TCreatureProtocolMessageHandler::handleCreatureDataMessage(pp::GameserverMessageCreatureOutfit message)
{
    handleRecordOf(message, "CreatureOutfit");
}

void TCreatureProtocolMessageHandler::handleCreatureDataMessage(pp::GameserverMessageCreatureHealth message)
{
    handleRecordOf(message, "CreatureHealth");
}

void TCreatureProtocolMessageHandler::handleCreatureDataMessage(pp::GameserverMessageCreatureSpeed message)
{
    handleRecordOf(message, "CreatureSpeed");
}

void TCreatureProtocolMessageHandler::handleCreatureDataMessage(pp::GameserverMessageCreatureSkull message)
{
    handleRecordOf(message, "CreatureSkull");
}

void TCreatureProtocolMessageHandler::handleCreatureDataMessage(pp::GameserverMessageCreatureParty message)
{
    handleRecordOf(message, "CreatureParty");
}

void TCreatureProtocolMessageHandler::handleCreatureDataMessage(pp::GameserverMessageInspectionState message)
{
    handleRecordOf(message, "InspectionState");
}

void TCreatureProtocolMessageHandler::handleCreatureDataMessage(pp::GameserverMessageCreatureUnpass message)
{
    handleRecordOf(message, "CreatureUnpass");
}

// This message has no creature record, only an id, a mark type and a colour, so the creature is
// looked up here and an unknown one is never created.
void TCreatureProtocolMessageHandler::handleCreatureMarksMessage(pp::GameserverMessageCreatureMarks message)
{
    ::shared::runLoggingExceptions(lcCreatureProtocolMessageHandler, "CreatureMarks", [&] {
        const auto pCreature = m_pCreatureStorage->creature(message.creature_id());
        if (!pCreature) {
            qCWarning(lcCreatureProtocolMessageHandler).noquote()
                << QStringLiteral("handleCreatureMarksMessage: no creature with id %1 found")
                       .arg(message.creature_id());
            return;
        }
        const int color = static_cast<int>(message.color());
        // The type selects between the PvP frame and the temporary mark; a message with another
        // type is ignored without a log line.
        if (message.mark_type() == markTypePvpFrame) {
            if ((message.color() & 0xFFu) == noPvpFrame)
                pCreature->clearPvpFrame();
            else
                pCreature->setPvpFrame(shared::createColorFromEightBitRGB(color));
        } else if (message.mark_type() == markTypeTemporary) {
            // The temporary mark is given the clock's current milliseconds along with its colour,
            // while the frame above takes a colour alone and stays until it is cleared or
            // replaced.
            pCreature->setTemporaryMark(shared::createColorFromEightBitRGB(color), m_pClock->getMilliseconds());
        }
    });
}

void TCreatureProtocolMessageHandler::handleCreatureDataMessage(pp::GameserverMessageCreatureData message)
{
    handleRecordOf(message, "CreatureData");
}

// The record must have an intensity for this to take effect, as applyCreatureData otherwise leaves
// the light alone.
void TCreatureProtocolMessageHandler::handleCreatureDataMessage(pp::GameserverMessageCreatureLight message)
{
    handleRecordOf(message, "CreatureLight");
}

void TCreatureProtocolMessageHandler::handleClearTargetMessage(pp::GameserverMessageClearTarget message)
{
    ::shared::runLoggingExceptions(lcCreatureProtocolMessageHandler, "ClearTarget", [&] {
        const std::uint32_t id = message.creature_id();
        // A target is cleared only if it is still the creature named: if the player attacks
        // creature 9 by the time a message about 7 arrives, the attack goes on. The attack target
        // is compared first, and the follow target only when that does not match.
        if (id == m_pCreatureStorage->attackTargetId())
            m_pCreatureStorage->setAttackTarget(0);
        else if (id == m_pCreatureStorage->followTargetId())
            m_pCreatureStorage->setFollowTarget(0);
    });
}

} // namespace orvan::creatures
