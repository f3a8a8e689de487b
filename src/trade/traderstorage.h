// Which object types each NPC buys from players, for the stash dialog's
// trader filter. Filled from the NPC offers of the appearance types once the
// appearances are loaded; read on the GUI thread afterwards.
#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace orvan::appearances {
class TAppearanceType;
}

namespace orvan::game {

class TTraderStorage
{
public:
    using TObjectTypeIDs = std::set<std::uint16_t>;

    TTraderStorage() = default;
    TTraderStorage(const TTraderStorage&) = delete;
    TTraderStorage& operator=(const TTraderStorage&) = delete;
    virtual ~TTraderStorage() = default;

    // Adds every type to the set of each NPC that pays more than 0 for it;
    // nothing is ever removed.
    virtual void fillFromAppearanceTypes(const std::vector<orvan::appearances::TAppearanceType>& types);
    // A copy of the NPC's set; empty for a name that buys nothing. Names are
    // compared case-sensitively.
    virtual TObjectTypeIDs objectTypesBoughtBy(const QString& npcName) const;

private:
    std::map<QString, TObjectTypeIDs> m_ObjectTypesByTrader;
};

} // namespace orvan::game
