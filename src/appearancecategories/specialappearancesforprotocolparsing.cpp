/*
 * Stores nine sets of object type ids and refuses to be built if one id stands in two of the first
 * eight. The sets have no setters, so readers can rely on an id matching at most one of those
 * classes. Deco item kits are left out of the check and may share ids with the others.
 */
#include "appearancecategories/specialappearancesforprotocolparsing.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace orvan::appearances {

// The parameters are moved from once the body runs, so the check has to read the members.
TSpecialAppearancesForProtocolParsing::TSpecialAppearancesForProtocolParsing(
    TAppearanceTypeIDSet cumulative, TAppearanceTypeIDSet liquid, TAppearanceTypeIDSet container,
    TAppearanceTypeIDSet showOffSocket, TAppearanceTypeIDSet upgradeable, TAppearanceTypeIDSet wearout,
    TAppearanceTypeIDSet expire, TAppearanceTypeIDSet expireStop, TAppearanceTypeIDSet decoItemKit)
    : m_Cumulative(std::move(cumulative))
    , m_Liquid(std::move(liquid))
    , m_Container(std::move(container))
    , m_ShowOffSocket(std::move(showOffSocket))
    , m_Upgradeable(std::move(upgradeable))
    , m_Wearout(std::move(wearout))
    , m_Expire(std::move(expire))
    , m_ExpireStop(std::move(expireStop))
    , m_DecoItemKit(std::move(decoItemKit))
{
    // The wire form of an object can carry the extra fields of one class
    // only, so the named classes must not overlap. Checked in name order so
    // that the message for a given file is always the same.
    std::vector<std::pair<std::string, const TAppearanceTypeIDSet*>> named = {
        {"cumulative appearance", &m_Cumulative},    {"liquid appearance", &m_Liquid},
        {"container appearances", &m_Container},     {"showoffplattform appearances", &m_ShowOffSocket},
        {"upgradeable appearances", &m_Upgradeable}, {"wearout appearances", &m_Wearout},
        {"expire appearances", &m_Expire},           {"expirestop appearances", &m_ExpireStop},
    };
    std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    for (const auto& [nameA, setA] : named) {
        for (const auto& [nameB, setB] : named) {
            // Compares addresses, not contents: a set is skipped only against itself, and two
            // classes with the same ids are still rejected.
            if (setA == setB)
                continue;
            // Walks the smaller set and looks up in the larger, so 10 ids against 5000 need at
            // most 10 lookups. Both lines must use the same condition, or a tie would pick one set
            // twice.
            const auto& smaller = setA->size() <= setB->size() ? *setA : *setB;
            const auto& larger = setA->size() <= setB->size() ? *setB : *setA;
            const bool overlap = std::any_of(smaller.begin(), smaller.end(),
                                             [&larger](TAppearanceTypeID id) { return larger.count(id) != 0; });
            // The first overlap in name order ends the construction; an id that is both cumulative
            // and container is reported with the container name first.
            if (overlap)
                throw std::invalid_argument("A " + nameA + " can't be at the same time a " + nameB + " and vice versa");
        }
    }
}

const TSpecialAppearancesForProtocolParsing& TSpecialAppearancesForProtocolParsing::empty()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // after the call.
    static const TSpecialAppearancesForProtocolParsing instance;
    return instance;
}

} // namespace orvan::appearances
