// The player's two lists of object types that quick loot filters by, of
// which one is active, per character. Stored under "lootBlackWhitelist".
// Only the active list is looked up or changed; the other keeps its ids
// until the player switches to it.
#pragma once

#include "config/characterconfigurationbase.h"

#include <unordered_set>

namespace orvan::quickloot {

class TQuickLootBlackWhitelistStorage : public orvan::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    static constexpr int blacklistMode = 0;
    static constexpr int whitelistMode = 1;
    static constexpr std::size_t maximumListSize = 500;

    explicit TQuickLootBlackWhitelistStorage(QObject* parent = nullptr);
    ~TQuickLootBlackWhitelistStorage() override;

    QString configurationKey() const override;
    // Throws std::runtime_error for a list mode other than 0 or 1.
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& object) override;

    // False when the active list is full or holds the id already.
    bool add(quint16 typeId);
    bool contains(quint16 typeId) const;
    void remove(quint16 typeId);
    void clearActiveList();

    const std::unordered_set<quint16>& activeList() const;
    const std::unordered_set<quint16>& blacklist() const { return m_Blacklist; }
    const std::unordered_set<quint16>& whitelist() const { return m_Whitelist; }

    // Written directly by its users, who announce a change themselves.
    int listMode = blacklistMode;

private:
    std::unordered_set<quint16>& activeListForChange();

    std::unordered_set<quint16> m_Blacklist;
    std::unordered_set<quint16> m_Whitelist;
};

} // namespace orvan::quickloot
