// Party management actions for a player creature (invite, join, revoke an
// invitation, pass the leadership, join an aggression, shared experience,
// leave) and the inspection of another player's equipment. The generic
// object provider adds both to every player's list.
#pragma once

#include "input/gameaction.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvan::config {
class TClientOptions;
}

namespace orvan::game {
class TPlayerData;
}

namespace orvan::creatures {

class TCreatureStorage;

// The derived tests of a creature's party flag.
bool isPartyMember(std::uint8_t partyFlag);
bool isPartyLeader(std::uint8_t partyFlag);
bool isInParty(std::uint8_t partyFlag);
bool isSharedExperienceOn(std::uint8_t partyFlag);

class TPartyGameActionProvider
{
public:
    TPartyGameActionProvider(std::shared_ptr<TCreatureStorage> pCreatureStorage,
                             std::shared_ptr<game::TPlayerData> pPlayerData);
    virtual ~TPartyGameActionProvider();

    // Appends nothing while the own character or the creature is unknown.
    virtual void getPartyGameActions(std::vector<input::TGameActionPtr>& actions, std::uint32_t creatureId) const;

private:
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
};

class TInspectPlayerGameActionProvider
{
public:
    TInspectPlayerGameActionProvider(std::shared_ptr<TCreatureStorage> pCreatureStorage,
                                     std::shared_ptr<config::TClientOptions> pClientOptions);
    virtual ~TInspectPlayerGameActionProvider();

    virtual void getInspectPlayerGameActions(std::vector<input::TGameActionPtr>& actions,
                                             std::uint32_t creatureId) const;

private:
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
};

} // namespace orvan::creatures
