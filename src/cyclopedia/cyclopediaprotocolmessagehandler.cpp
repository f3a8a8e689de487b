#include "cyclopedia/cyclopediaprotocolmessagehandler.h"

#include "cyclopedia/cyclopediamapstorage.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"

#include <QLoggingCategory>

#include <exception>
#include <limits>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcCyclopediaProtocol, "orvan.cyclopedia.protocol")

namespace orvan::cyclopedia {

namespace {

std::uint16_t lowId(std::uint32_t value)
{
    return static_cast<std::uint16_t>(value & 0xffffu);
}

} // namespace

TCyclopediaProtocolMessageHandler::TCyclopediaProtocolMessageHandler(std::shared_ptr<TCyclopediaMapStorage> pMapStorage,
                                                                     QObject* pParent)
    : QObject(pParent)
    , m_pMapStorage(std::move(pMapStorage))
{
}

TCyclopediaProtocolMessageHandler::~TCyclopediaProtocolMessageHandler() = default;

void TCyclopediaProtocolMessageHandler::setCyclopediaMapStaticDataStorage(
    std::shared_ptr<TCyclopediaMapStaticDataStorage> pStaticData)
{
    m_pStaticData = std::move(pStaticData);
}

void TCyclopediaProtocolMessageHandler::resetCyclopediaMapViewpoints(std::uint16_t AreaID)
{
    protobuf::protocol::GameclientMessageCyclopediaMapAction request;
    request.set_reset_area_id(AreaID);
    emit sendCyclopediaMapAction(request);
}

void TCyclopediaProtocolMessageHandler::donateForCyclopediaMapArea(std::uint16_t AreaID, std::uint64_t Amount)
{
    // The amount goes out in 32 bits: one that does not fit, or nothing, is
    // refused rather than sent as its low bits.
    if (Amount == 0 || Amount > std::numeric_limits<std::uint32_t>::max()) {
        qCWarning(lcCyclopediaProtocol) << "Refused a cyclopedia map donation of" << Amount << "to area" << AreaID
                                        << ": the request carries 1 to" << std::numeric_limits<std::uint32_t>::max();
        return;
    }
    protobuf::protocol::GameclientMessageCyclopediaMapAction request;
    request.set_donation_area_id(AreaID);
    request.set_donation_amount(Amount);
    emit sendCyclopediaMapAction(request);
}

void TCyclopediaProtocolMessageHandler::handleCyclopediaMapMessage(
    const orvan::protobuf::protocol::GameserverMessageCyclopediaMapData& message)
{
    try {
        applyCyclopediaMapData(message);
    } catch (const std::exception& error) {
        // What was applied before the failure stays; the rest is dropped.
        qCCritical(lcCyclopediaProtocol) << "Handling a CyclopediaMapData message failed:" << error.what();
    }
}

void TCyclopediaProtocolMessageHandler::applyCyclopediaMapData(
    const orvan::protobuf::protocol::GameserverMessageCyclopediaMapData& message)
{
    if (!m_pMapStorage)
        return;
    TCyclopediaMapStorage& storage = *m_pMapStorage;
    // Of the unlock, raid and imminent raid parts only the first present one
    // counts.
    if (message.has_area_unlock()) {
        storage.setAreaUnlocks(message.area_unlock());
    } else if (message.has_raid()) {
        const auto& raid = message.raid();
        const auto field = fieldOfPosition(raid.position());
        // An unset change is no change the server meant.
        if (!raid.has_raid_change())
            throw std::runtime_error("unhandled enum value");
        if (raid.raid_change() == protobuf::protocol::RAID_CHANGE_ADD)
            storage.addActiveRaid(field);
        else if (raid.raid_change() == protobuf::protocol::RAID_CHANGE_REMOVE)
            storage.removeActiveRaid(field);
    } else if (message.has_imminent_raid()) {
        const auto& raid = message.imminent_raid();
        const bool isSubArea = raid.has_subarea_id();
        storage.setImminentRaidCount(lowId(isSubArea ? raid.subarea_id() : raid.area_id()), isSubArea,
                                     static_cast<std::uint8_t>(raid.raid_stage() & 0xffu));
    }
    if (message.has_viewpoints())
        storage.setViewpoints(message.viewpoints());
    for (const auto& passage : message.passages()) {
        std::vector<std::uint16_t> subAreaIds;
        for (const std::uint32_t id : passage.reachable_race_ids())
            subAreaIds.push_back(lowId(id));
        storage.addPassage(fieldOfPosition(passage.position()), subAreaIds);
    }
    for (const auto& subArea : message.subarea_monsters()) {
        std::vector<std::pair<TCyclopediaMapStorage::TSubAreaCreature, bool>> races;
        for (const auto& race : subArea.races())
            races.push_back({{lowId(race.race_id()), static_cast<std::uint8_t>(race.occurrence())}, race.race_flag()});
        storage.setSubAreaCreatures(lowId(subArea.subarea_id()), races);
    }
    if (message.has_monster_knowledge())
        storage.setRaceKnown(lowId(message.monster_knowledge().race_id()), message.monster_knowledge().is_known());
    if (message.has_area_donations())
        storage.setAreaDonations(message.area_donations());
    if (message.has_player_area())
        storage.setPlayerArea(lowId(message.player_area().area_id()));
}

} // namespace orvan::cyclopedia
