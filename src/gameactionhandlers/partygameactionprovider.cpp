/*
 * Builds the party and inspection entries for one creature by turning the flags held in the
 * creature storage into actions appended to the caller's list. Both providers look the creature up
 * anew on each call and append nothing when it is unknown. For parties, the pair of own flag and
 * target flag selects at most one management action, and the free flag tests supply the groupings
 * that this choice rests on. For inspection, single bits of the creature's inspection state pick
 * the entries, and a client option can suppress the second one.
 */
#include "gameactionhandlers/partygameactionprovider.h"

#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/playerdata.h"
#include "gameactionhandlers/gameactionslogging.h"
#include "input/creaturegameactions.h"

namespace orvan::creatures {

namespace {

using input::EGameActionType;

// Which party action the own flag o offers on another player's flag t.
std::optional<EGameActionType> partyActionFor(std::uint8_t o, std::uint8_t t)
{
    // Both own flags take the same path: a target with PARTY_FLAG_LEADER can be joined, one with
    // PARTY_FLAG_OTHER gets nothing, and the rest, PARTY_FLAG_NONE included, can be invited.
    if (o == PARTY_FLAG_NONE || o == PARTY_FLAG_MEMBER) {
        if (t == PARTY_FLAG_LEADER)
            return EGameActionType::JoinParty;
        if (t == PARTY_FLAG_OTHER)
            return std::nullopt;
        return EGameActionType::InviteToParty;
    }
    // Tested ahead of the wider leader branch, because isPartyLeader accepts PARTY_FLAG_LEADER
    // too. With this own flag, only a target with PARTY_FLAG_MEMBER gets an entry.
    if (o == PARTY_FLAG_LEADER)
        return t == PARTY_FLAG_MEMBER ? std::optional(EGameActionType::RevokePartyInvitation) : std::nullopt;
    if (o <= PARTY_FLAG_LEADER_SHARED_EXPERIENCE_INACTIVE_INNOCENT && isPartyLeader(o)) {
        if (t == PARTY_FLAG_MEMBER)
            return EGameActionType::RevokePartyInvitation;
        // The second test is needed because the range in isPartyMember ends on a leader flag.
        if (isPartyMember(t) && !isPartyLeader(t))
            return EGameActionType::PassPartyLeadership;
        if (t == PARTY_FLAG_OTHER)
            return std::nullopt;
        return EGameActionType::InviteToParty;
    }
    // Reached, for example, with PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_OFF as the own flag: an
    // ordinary member manages nobody.
    return std::nullopt;
}

// Bits count from 0 at the low end: state 5 is binary 101, so bits 0 and 2 are set and bit 3 is
// not.
bool hasBit(std::uint8_t state, int bit)
{
    return (state >> bit) & 1U;
}

} // namespace

// A range test, so it depends on the numeric order of the flag constants: a flag inserted between
// the two ends would count as a member.
bool isPartyMember(std::uint8_t partyFlag)
{
    return partyFlag >= PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_OFF &&
           partyFlag <= PARTY_FLAG_LEADER_SHARED_EXPERIENCE_INACTIVE_INNOCENT;
}

// The leader flags are listed one by one, so a new one has to be added here as well.
bool isPartyLeader(std::uint8_t partyFlag)
{
    switch (partyFlag) {
    case PARTY_FLAG_LEADER:
    case PARTY_FLAG_LEADER_SHARED_EXPERIENCE_OFF:
    case PARTY_FLAG_LEADER_SHARED_EXPERIENCE_ACTIVE:
    case PARTY_FLAG_LEADER_SHARED_EXPERIENCE_INACTIVE_GUILTY:
    case PARTY_FLAG_LEADER_SHARED_EXPERIENCE_INACTIVE_INNOCENT:
        return true;
    default:
        return false;
    }
}

bool isInParty(std::uint8_t partyFlag)
{
    return partyFlag == PARTY_FLAG_LEADER || isPartyMember(partyFlag);
}

// The range takes in inactive flags too, so a true result does not mean that sharing is currently
// active.
bool isSharedExperienceOn(std::uint8_t partyFlag)
{
    return partyFlag >= PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_ACTIVE &&
           partyFlag <= PARTY_FLAG_LEADER_SHARED_EXPERIENCE_INACTIVE_INNOCENT;
}

TPartyGameActionProvider::TPartyGameActionProvider(std::shared_ptr<TCreatureStorage> pCreatureStorage,
                                                   std::shared_ptr<game::TPlayerData> pPlayerData)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pPlayerData(std::move(pPlayerData))
{
}

TPartyGameActionProvider::~TPartyGameActionProvider() = default;

void TPartyGameActionProvider::getPartyGameActions(std::vector<input::TGameActionPtr>& actions,
                                                   std::uint32_t creatureId) const
{
    const auto pCreature = m_pCreatureStorage->creature(creatureId);
    const auto pOwn = m_pCreatureStorage->player();
    if (!pCreature || !pOwn) {
        qCDebug(lcGameActionProviders) << "no party actions: creature" << creatureId
                                       << (pCreature ? "known" : "unknown") << "own character"
                                       << (pOwn ? "known" : "unknown");
        return;
    }
    const std::uint8_t own = pOwn->partyFlag();
    const std::uint8_t other = pCreature->partyFlag();
    const QString name = pCreature->displayName();
    // The shared pointers compare by address, so the own character is recognised only if both
    // lookups return the same object. For it, both entries are withheld during a fight; missing
    // player data counts as not fighting.
    if (pCreature != pOwn) {
        if (const auto type = partyActionFor(own, other))
            actions.push_back(std::make_shared<input::TGameActionCreatureWithName>(*type, creatureId, name));
    } else if (isInParty(own) && !(m_pPlayerData && m_pPlayerData->isFighting())) {
        // The action carries the opposite of the present setting:
        // PARTY_FLAG_LEADER_SHARED_EXPERIENCE_INACTIVE_INNOCENT counts as on, so the entry passes
        // false.
        if (isPartyLeader(own))
            actions.push_back(std::make_shared<input::TGameActionSetSharedExperience>(!isSharedExperienceOn(own)));
        actions.push_back(std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::LeaveParty));
    }
    // Independent of the own flag, so it can follow a management action: a shared-experience
    // leader gets PassPartyLeadership and then JoinAggression on an ordinary member.
    if (pCreature != pOwn && isPartyMember(other))
        actions.push_back(
            std::make_shared<input::TGameActionCreatureWithName>(EGameActionType::JoinAggression, creatureId, name));
}

TInspectPlayerGameActionProvider::TInspectPlayerGameActionProvider(
    std::shared_ptr<TCreatureStorage> pCreatureStorage, std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TInspectPlayerGameActionProvider::~TInspectPlayerGameActionProvider() = default;

void TInspectPlayerGameActionProvider::getInspectPlayerGameActions(std::vector<input::TGameActionPtr>& actions,
                                                                   std::uint32_t creatureId) const
{
    const auto pCreature = m_pCreatureStorage->creature(creatureId);
    if (!pCreature || pCreature->type() != CREATURE_TYPE_PLAYER)
        return;
    const QString name = pCreature->displayName();
    const auto add = [&](EGameActionType type) {
        actions.push_back(std::make_shared<input::TGameActionCreatureWithName>(type, creatureId, name));
    };
    // The own character needs no permission, so its state bits are not read and one entry is
    // enough.
    if (pCreature->isOwnCharacter()) {
        add(EGameActionType::InspectPlayer);
        return;
    }
    const std::uint8_t state = pCreature->inspectionState();
    // State 4 has bit 2 set and offers InspectPlayer; state 8 does not and offers
    // AskToInspectPlayer.
    add(hasBit(state, 2) ? EGameActionType::InspectPlayer : EGameActionType::AskToInspectPlayer);
    // With the allow-all option on, the entries for a single player's permission are left out.
    // Missing client options count as off.
    if (m_pClientOptions && m_pClientOptions->getBoolOption(config::inspectPlayerAllowAllEnabled))
        return;
    // Bit 3 takes precedence over bit 0: state 9 has both set and offers AllowInspectPlayer, state
    // 1 offers RevokeInspectPlayer, and state 0 offers InviteToInspectPlayer.
    if (hasBit(state, 3))
        add(EGameActionType::AllowInspectPlayer);
    else if (hasBit(state, 0))
        add(EGameActionType::RevokeInspectPlayer);
    else
        add(EGameActionType::InviteToInspectPlayer);
}

} // namespace orvan::creatures
