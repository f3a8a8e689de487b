/*
 * Turns the server's tracked creature lists into storage entries and sends requests to track a
 * race or stop. An incoming message is first classed as bestiary or bosstiary, which decides both
 * the static data lookup for the names and the list that is replaced. Requests leave the storage
 * alone: what is tracked there changes when a server message arrives.
 */
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"

#include "cyclopedia/creaturetrackerstorage.h"
#include "protobuf/protocol/gameclient_stash.pb.h"
#include "protobuf/protocol/gameserver_analysers.pb.h"
#include "protobuf/protocol/types_bestiary.pb.h"
#include "qmlservices/texthelperqmlservice.h"
#include "shared/logging/slotborder.h"
#include "staticdata/staticdata.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBestiaryTracker, "orvan.cyclopedia.tracker")

namespace orvan::cyclopedia {

namespace pp = protobuf::protocol;

// A null storage is accepted; incoming messages are then ignored, while requests are still sent.
TBestiaryTrackerProtocolMessageHandler::TBestiaryTrackerProtocolMessageHandler(
    std::shared_ptr<TCreatureTrackerStorage> pStorage, QObject* pParent)
    : QObject(pParent)
    , m_pStorage(std::move(pStorage))
{
}

TBestiaryTrackerProtocolMessageHandler::~TBestiaryTrackerProtocolMessageHandler() = default;

void TBestiaryTrackerProtocolMessageHandler::trackBestiaryRace(TMonsterRaceID race, bool track)
{
    pp::GameclientMessageTrackBestiaryRace request;
    request.set_race_id(race);
    request.set_tracked(track);
    emit sendTrackBestiaryRace(request);
}

void TBestiaryTrackerProtocolMessageHandler::handleBestiaryTrackerMessage(
    const pp::GameserverMessageBestiaryTracker& message)
{
    ::shared::runLoggingExceptions(lcBestiaryTracker, "BestiaryTracker", [&] {
        // Leaves the lambda, and with it the whole handling, before any entry is built.
        if (!m_pStorage)
            return;
        // Any kind but the bestiary's is the bosstiary's, also one the
        // reader could not take (it leaves the field unset).
        const bool bosses = !message.has_tracker_type() || message.tracker_type() != pp::CREATURE_TRACKER_TYPE_BESTIARY;
        // Filled completely before the storage is touched, so an exception on the way leaves the
        // old list in place.
        std::vector<TCreatureTrackerEntry> entries;
        entries.reserve(std::size_t(message.entries_size()));
        for (const pp::BestiaryTrackerEntry& entry : message.entries()) {
            const TMonsterRaceID race = raceIdFromWire(entry.race_id());
            // The converted race id serves this lookup alone; fromWire gets the id as it was sent.
            // Nothing is skipped here, so the list has as many entries as the message.
            const staticdata::TMonsterInfo info =
                bosses ? staticdata::findBossMonsterByRaceID(race) : staticdata::findMonsterByRaceID(race);
            entries.push_back(TCreatureTrackerEntry::fromWire(
                entry.race_id(), qmlcomponents::TTextHelperQmlService::capitalizeEachWordInString(info.name),
                entry.current_kills(), entry.kills_for_details_1(), entry.kills_for_details_2(),
                entry.kills_for_details_3(), entry.is_fully_unlocked()));
        }
        // The whole list is replaced, so a message without entries empties it.
        if (bosses)
            m_pStorage->setTrackedBosses(std::move(entries));
        else
            m_pStorage->setTrackedMonsters(std::move(entries));
    });
}

} // namespace orvan::cyclopedia
