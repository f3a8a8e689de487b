// The object type ids whose wire form carries extra fields (counts, liquid
// colours, container data, tiers, charges, durations...). The server-message
// reader and the request writer decide from these sets which fields follow an
// object id; the appearances manager fills them from the loaded appearances.
#pragma once

#include <cstdint>
#include <unordered_set>

namespace orvan::appearances {

using TAppearanceTypeID = std::uint16_t;
using TAppearanceTypeIDSet = std::unordered_set<TAppearanceTypeID>;

class TSpecialAppearancesForProtocolParsing
{
public:
    TSpecialAppearancesForProtocolParsing() = default;

    // Throws std::invalid_argument when an id stands in two of the classes
    // that must be disjoint (every class but the deco item kits).
    TSpecialAppearancesForProtocolParsing(TAppearanceTypeIDSet cumulative, TAppearanceTypeIDSet liquid,
                                          TAppearanceTypeIDSet container, TAppearanceTypeIDSet showOffSocket,
                                          TAppearanceTypeIDSet upgradeable, TAppearanceTypeIDSet wearout,
                                          TAppearanceTypeIDSet expire, TAppearanceTypeIDSet expireStop,
                                          TAppearanceTypeIDSet decoItemKit);

    [[nodiscard]] const TAppearanceTypeIDSet& cumulative() const { return m_Cumulative; }
    [[nodiscard]] const TAppearanceTypeIDSet& liquid() const { return m_Liquid; }
    [[nodiscard]] const TAppearanceTypeIDSet& container() const { return m_Container; }
    [[nodiscard]] const TAppearanceTypeIDSet& showOffSocket() const { return m_ShowOffSocket; }
    [[nodiscard]] const TAppearanceTypeIDSet& upgradeable() const { return m_Upgradeable; }
    [[nodiscard]] const TAppearanceTypeIDSet& wearout() const { return m_Wearout; }
    [[nodiscard]] const TAppearanceTypeIDSet& expire() const { return m_Expire; }
    [[nodiscard]] const TAppearanceTypeIDSet& expireStop() const { return m_ExpireStop; }
    [[nodiscard]] const TAppearanceTypeIDSet& decoItemKit() const { return m_DecoItemKit; }

    [[nodiscard]] bool isCumulative(TAppearanceTypeID id) const { return m_Cumulative.count(id) != 0; }
    [[nodiscard]] bool isLiquid(TAppearanceTypeID id) const { return m_Liquid.count(id) != 0; }
    [[nodiscard]] bool isContainer(TAppearanceTypeID id) const { return m_Container.count(id) != 0; }
    [[nodiscard]] bool isShowOffSocket(TAppearanceTypeID id) const { return m_ShowOffSocket.count(id) != 0; }
    [[nodiscard]] bool isUpgradeable(TAppearanceTypeID id) const { return m_Upgradeable.count(id) != 0; }
    [[nodiscard]] bool isWearout(TAppearanceTypeID id) const { return m_Wearout.count(id) != 0; }
    [[nodiscard]] bool isExpire(TAppearanceTypeID id) const { return m_Expire.count(id) != 0; }
    [[nodiscard]] bool isExpireStop(TAppearanceTypeID id) const { return m_ExpireStop.count(id) != 0; }
    [[nodiscard]] bool isDecoItemKit(TAppearanceTypeID id) const { return m_DecoItemKit.count(id) != 0; }

    // The instance with nine empty sets, used before any appearances are loaded.
    static const TSpecialAppearancesForProtocolParsing& empty();

private:
    TAppearanceTypeIDSet m_Cumulative;
    TAppearanceTypeIDSet m_Liquid;
    TAppearanceTypeIDSet m_Container;
    TAppearanceTypeIDSet m_ShowOffSocket;
    TAppearanceTypeIDSet m_Upgradeable;
    TAppearanceTypeIDSet m_Wearout;
    TAppearanceTypeIDSet m_Expire;
    TAppearanceTypeIDSet m_ExpireStop;
    TAppearanceTypeIDSet m_DecoItemKit;
};

// The upstream name of the same record.
using TObjectTypeCategories = TSpecialAppearancesForProtocolParsing;

} // namespace orvan::appearances
