// The party's shared hunting analysis as the game server last reported it:
// every member's loot value, supplies, damage and healing, the leader, how
// loot is valued and when the shared session began. The storage derives each
// member's balance and the party's totals (sums that stop at their limits;
// a loss stays negative).
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace orvan::cyclopedia {

struct TPartyMemberData
{
    // 0 stands for the members beyond the server's limit.
    std::uint32_t characterID = 0;
    QString name;
    bool isInParty = false;
    std::uint64_t gain = 0;
    std::uint64_t waste = 0;
    std::int64_t balance = 0;
    std::uint64_t damage = 0;
    std::uint64_t healing = 0;
};

class TPartyHuntStorage : public QObject
{
    Q_OBJECT

public:
    using TNames = std::unordered_map<std::uint32_t, QString>;

    explicit TPartyHuntStorage(QObject* parent = nullptr);
    ~TPartyHuntStorage() override;

    void setSessionStart(std::int32_t seconds);
    // 0: market prices, 1: the leader's prices.
    void setLootType(std::uint32_t lootType);
    void setLeaderID(std::uint32_t characterID);
    void setMembers(std::vector<TPartyMemberData> members, TNames names);
    // Forgets the report: what the widget's local reset does.
    void resetLocal();

    std::vector<TPartyMemberData> copyMembers() const { return m_Members; }
    const std::vector<TPartyMemberData>& members() const { return m_Members; }
    const TNames& names() const { return m_Names; }
    std::uint32_t lootType() const { return m_LootType; }
    std::int32_t sessionStart() const { return m_SessionStart; }
    std::uint32_t leaderID() const { return m_LeaderID; }
    std::uint64_t totalGain() const { return m_TotalGain; }
    std::uint64_t totalWaste() const { return m_TotalWaste; }
    std::int64_t totalBalance() const { return m_TotalBalance; }

signals:
    void partyHuntDataChanged();
    void lootTypeChanged();
    void sessionStartChanged();
    void partyLeaderIDChanged();

private:
    void recompute();

    std::vector<TPartyMemberData> m_Members;
    TNames m_Names;
    std::uint32_t m_LootType = 0;
    std::int32_t m_SessionStart = 0;
    std::uint32_t m_LeaderID = 0;
    std::uint64_t m_TotalGain = 0;
    std::uint64_t m_TotalWaste = 0;
    std::int64_t m_TotalBalance = 0;
};

} // namespace orvan::cyclopedia
