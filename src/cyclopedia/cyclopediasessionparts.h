// The cyclopedia's part of a game session: its storages (bestiary, charms,
// character information, houses, creature tracker, the cyclopedia map), the
// cyclopedia and creature-tracker handlers and their connections.
#pragma once

#include "game/sessionparts.h"

namespace orvan::bossbestiary {
class TBossBestiaryProtocolMessageHandler;
class TBossTrackerStorage;
class TBosstiaryStorage;
} // namespace orvan::bossbestiary

namespace orvan::cyclopedia {

class TBestiaryTrackerProtocolMessageHandler;
class TCharacterInfoStorage;
class TCreatureTrackerStorage;
class TCyclopediaMapStorage;
class TCyclopediaProtocolMessageHandler;
class THousesStorage;
class TMonsterBonusEffectStorage;
class TMonsterRaceStorage;
class TPartyHuntStorage;

// The cyclopedia's components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TCyclopediaSessionParts
{
    std::shared_ptr<TCyclopediaMapStorage> m_pCyclopediaMapStorage;
    std::shared_ptr<TMonsterRaceStorage> m_pMonsterRaceStorage;
    std::shared_ptr<TMonsterBonusEffectStorage> m_pMonsterBonusEffectStorage;
    std::shared_ptr<THousesStorage> m_pHousesStorage;
    std::shared_ptr<TCreatureTrackerStorage> m_pCreatureTrackerStorage;
    std::shared_ptr<TPartyHuntStorage> m_pPartyHuntStorage;
    std::shared_ptr<TCharacterInfoStorage> m_pCharacterInfoStorage;
    std::shared_ptr<TCyclopediaProtocolMessageHandler> m_pCyclopediaProtocolMessageHandler;
    std::shared_ptr<TBestiaryTrackerProtocolMessageHandler> m_pBestiaryTrackerProtocolMessageHandler;
    std::shared_ptr<bossbestiary::TBossTrackerStorage> m_pBossTrackerStorage;
    std::shared_ptr<bossbestiary::TBosstiaryStorage> m_pBosstiaryStorage;
    std::shared_ptr<bossbestiary::TBossBestiaryProtocolMessageHandler> m_pBossBestiaryProtocolMessageHandler;
};

// The race, map, charm, houses and tracker storages.
void makeCyclopediaStorages(game::TSessionParts& parts, TCyclopediaSessionParts& cyclopedia, game::TSessionRowLog& log);
// The character information's storage, after the exiva options' storage.
void makeCharacterInfoStorages(game::TSessionParts& parts, TCyclopediaSessionParts& cyclopedia,
                               game::TSessionRowLog& log);
// The cyclopedia map's storage learns of the own creature.
void connectCyclopediaStorages(game::TSessionParts& parts, TCyclopediaSessionParts& cyclopedia,
                               game::TSessionRowLog& log);
// The cyclopedia handler, with the analysers' storages of the character's
// parts, and the creature tracker's handler.
void makeCyclopediaProtocolMessageHandlers(game::TSessionParts& parts, TCyclopediaSessionParts& cyclopedia,
                                           game::TSessionRowLog& log);
// Both handlers' received kinds, before the minimap's handler, which
// connects when the client hands over its minimap.
void connectCyclopediaMessages(game::TSessionParts& parts, TCyclopediaSessionParts& cyclopedia,
                               game::TSessionRowLog& log);
// The bosstiary's and the boss tracker's storages, after the character
// information's.
void makeBossBestiaryStorages(game::TSessionParts& parts, TCyclopediaSessionParts& cyclopedia,
                              game::TSessionRowLog& log);
// The boss bestiary handler, after the screenshot handler.
void makeBossBestiaryProtocolMessageHandlers(game::TSessionParts& parts, TCyclopediaSessionParts& cyclopedia,
                                             game::TSessionRowLog& log);
// Its six received kinds, after the screenshot handler's.
void connectBossBestiaryMessages(game::TSessionParts& parts, TCyclopediaSessionParts& cyclopedia,
                                 game::TSessionRowLog& log);
// Its podium notice, a game action, after the chat's publishers.
void publishBossBestiaryGameActions(game::TSessionParts& parts, TCyclopediaSessionParts& cyclopedia,
                                    game::TSessionRowLog& log);
// A live session's step: the handlers' requests.
void connectCyclopediaRequests(game::TSessionParts& parts, TCyclopediaSessionParts& cyclopedia,
                               game::TSessionRowLog& log);

} // namespace orvan::cyclopedia
