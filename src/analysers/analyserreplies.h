// What the cyclopedia's protocol handler hands the analysers for the server's
// analyser messages: each function turns one message into the storage's
// input and calls the storage, stamped with the time it is given. The
// handler's slots call these in one line each, so that the conversion lives
// and is tested with the storages.
#pragma once

#include "analysers/itempricestorage.h"
#include "shared/timeunits/timeunits.h"

#include <QDateTime>
#include <QString>

namespace orvan::protobuf::protocol {
class AppearanceInstance;
class GameserverMessageImpactTracking;
class GameserverMessageItemLooted;
class GameserverMessageItemWasted;
class GameserverMessageKillTracking;
class GameserverMessageMarketStatistics;
class GameserverMessagePartyHuntAnalyser;
class GameserverMessageXpChanged;
} // namespace orvan::protobuf::protocol

namespace orvan::appearances {
class TAppearanceInstanceFactory;
}

namespace orvan::cyclopedia {

class TGainWasteStorage;
class TImpactStorage;
class TDamageInputStorage;
class TItemTrackingStorage;
class TPartyHuntStorage;
class TProgressStorage;

// The pieces a dropped object stands for, read from the message and its
// type as the object's instance would count them (piecesOfInstance): a
// stack of a cumulative type counts its amount, anything else one piece.
// A kill's drops need no instance of their own.
std::uint32_t piecesOfDroppedObject(const protobuf::protocol::AppearanceInstance& loot,
                                    const appearances::TAppearanceInstanceFactory& factory);

// The kill's drops, all under one new kill id, go to the item tracking
// storage in message order (an empty list when nothing dropped). Returns the
// monster's name, whose kill the hunting session counts.
QString applyKillTracking(const protobuf::protocol::GameserverMessageKillTracking& message,
                          appearances::TAppearanceInstanceFactory& factory, TItemTrackingStorage& tracking,
                          ::shared::TMilliseconds now, qint64 nowSeconds);
// The same with the monster's name already made from the message's.
void applyKillTracking(const protobuf::protocol::GameserverMessageKillTracking& message, const QString& monster,
                       appearances::TAppearanceInstanceFactory& factory, TItemTrackingStorage& tracking,
                       ::shared::TMilliseconds now, qint64 nowSeconds);

// Healing and damage done go to the impact storage; damage taken and other
// kinds are not the impact analyser's (returns false). A damage message
// without a known element is dropped with one log line.
bool applyImpactTracking(const protobuf::protocol::GameserverMessageImpactTracking& message, TImpactStorage& impact,
                         ::shared::TMilliseconds now);

// One used-up piece of the object type, without a name.
void applyItemWasted(const protobuf::protocol::GameserverMessageItemWasted& message,
                     appearances::TAppearanceInstanceFactory& factory, TGainWasteStorage& gainWaste,
                     ::shared::TMilliseconds now);

// The looted object (its stack counts for a cumulative type) with its name.
void applyItemLooted(const protobuf::protocol::GameserverMessageItemLooted& message,
                     appearances::TAppearanceInstanceFactory& factory, TGainWasteStorage& gainWaste,
                     ::shared::TMilliseconds now);

// Damage taken goes to the damage input (returns false for other kinds); a
// message without a known element is dropped with one log line.
bool applyDamageTaken(const protobuf::protocol::GameserverMessageImpactTracking& message,
                      TDamageInputStorage& damageInput, ::shared::TMilliseconds now);

// The party's report: session start (from the current time in seconds),
// price mode (0 or 1; another value keeps the stored one), leader, then the
// members with the first name given for each id.
void applyPartyHuntAnalyser(const protobuf::protocol::GameserverMessagePartyHuntAnalyser& message,
                            TPartyHuntStorage& partyHunt, qint64 nowSeconds);

void applyXpChanged(const protobuf::protocol::GameserverMessageXpChanged& message, TProgressStorage& progress,
                    ::shared::TMilliseconds now);

// The average prices of the message, leaving out the entries of a tier.
TItemPriceStorage::TMarketPrices marketPricesOf(const protobuf::protocol::GameserverMessageMarketStatistics& message);

} // namespace orvan::cyclopedia
