/*
 * Holds the state of a party hunt and signals changes to it. The setters return early when the
 * value they compare is unchanged, and otherwise store it before they signal. Member names and
 * balances and the three totals are derived in recompute, which runs before the signal so that
 * listeners read finished figures.
 */
#include "analysers/partyhuntstorage.h"

#include "shared/arithmetic/saturating.h"

namespace orvan::cyclopedia {

TPartyHuntStorage::TPartyHuntStorage(QObject* parent)
    : QObject(parent)
{
}

TPartyHuntStorage::~TPartyHuntStorage() = default;

void TPartyHuntStorage::setSessionStart(std::int32_t seconds)
{
    if (seconds == m_SessionStart)
        return;
    m_SessionStart = seconds;
    emit sessionStartChanged();
}

void TPartyHuntStorage::setLootType(std::uint32_t lootType)
{
    if (lootType == m_LootType)
        return;
    m_LootType = lootType;
    emit lootTypeChanged();
}

void TPartyHuntStorage::setLeaderID(std::uint32_t characterID)
{
    if (characterID == m_LeaderID)
        return;
    m_LeaderID = characterID;
    recompute();
    emit partyLeaderIDChanged();
}

void TPartyHuntStorage::setMembers(std::vector<TPartyMemberData> members, TNames names)
{
    // An empty name table with members present means no new names, so the known ones stay. An
    // empty member list drops them.
    if (!names.empty() && names != m_Names)
        m_Names = std::move(names);
    if (members.empty())
        m_Names.clear();
    // The balance is left out because recompute derives it. Members are compared by position, so a
    // changed order counts as a change.
    const auto same = [](const TPartyMemberData& a, const TPartyMemberData& b) {
        return a.characterID == b.characterID && a.name == b.name && a.isInParty == b.isInParty && a.gain == b.gain &&
               a.waste == b.waste && a.damage == b.damage && a.healing == b.healing;
    };
    if (members.size() == m_Members.size() && std::equal(members.begin(), members.end(), m_Members.begin(), same))
        return;
    m_Members = std::move(members);
    recompute();
    emit partyHuntDataChanged();
}

void TPartyHuntStorage::resetLocal()
{
    setMembers({}, {});
    setLootType(0);
    setSessionStart(0);
    setLeaderID(0);
}

void TPartyHuntStorage::recompute()
{
    m_TotalGain = 0;
    m_TotalWaste = 0;
    m_TotalBalance = 0;
    for (TPartyMemberData& member : m_Members) {
        const auto name = m_Names.find(member.characterID);
        // Replaces whatever name the caller put in the member; an id without an entry gets the
        // text for unknown.
        member.name = name != m_Names.end() ? name->second : qtTrId("dummy_unknown");
        // A gain of 500 and a waste of 800 give -300.
        member.balance = shared::saturatingDifference(member.gain, member.waste);
        m_TotalGain = shared::saturatingAdd(m_TotalGain, member.gain);
        m_TotalWaste = shared::saturatingAdd(m_TotalWaste, member.waste);
        m_TotalBalance = shared::saturatingAddSigned(m_TotalBalance, member.balance);
    }
}

} // namespace orvan::cyclopedia
